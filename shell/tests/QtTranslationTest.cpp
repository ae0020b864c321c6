/*
 * Checks which texts are Russian and which stay English once start-up has run under a Russian
 * locale. The start-up is run a single time before the tests, in an empty directory where it
 * fails, and the translation it leaves loaded is what the later tests rely on. They read texts
 * from Qt's own widgets and from message boxes that a watcher records and answers. A test that
 * expects a box has to take it from the watcher, since any box left over fails the test.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "DBNavigator.h"
#include "DialogWatcher.h"
#include "PatternSheet.h"
#include "SheetCatalogue.h"
#include "Startup.h"

using namespace tavelin;

namespace {

// One Cyrillic letter is enough, so a Russian text that also holds Latin letters or a mnemonic "&"
// passes.
bool isRussian(const QString& text) {
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    return text.contains(cyrillic);
}

}  // namespace

// Start-up in a Russian session: Qt's own texts speak Russian, the English
// texts the program has always shown stay English.
class QtTranslationTest : public QObject {
    Q_OBJECT

private:
    // Renewed for each test by init(). It is still null during initTestCase(), which uses a
    // watcher of its own.
    std::unique_ptr<DialogWatcher> dialogs_;

private slots:
    // Start-up without a store fails with its English box, after it has
    // loaded Qt's translation.
    void initTestCase() {
        QTemporaryDir empty;
        const QString previous = QDir::currentPath();
        // The start-up looks for its store in the working directory, so an empty one makes it
        // fail. The old directory is restored before the temporary one is deleted at the end of
        // the method.
        QDir::setCurrent(empty.path());
        DialogWatcher watcher;
        QCOMPARE(runProgram(), 1);
        QDir::setCurrent(previous);
        QCOMPARE(watcher.dialogs().size(), size_t(1));
        const DialogWatcher::Dialog& failure = watcher.dialogs().front();
        QCOMPARE(failure.title, "Application Error");
        QCOMPARE(failure.buttons, QStringList{"OK"});
    }
    void init() { dialogs_ = std::make_unique<DialogWatcher>(); }
    // Runs after each test and fails it if a recorded box was not taken.
    void cleanup() {
        QVERIFY2(dialogs_->dialogs().empty(),
                 qPrintable(QStringLiteral("unexpected message box: ") + dialogs_->summary()));
        dialogs_.reset();
    }

    void boxesContextMenuIsRussian() {
        QLineEdit box(QStringLiteral("56"));
        std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
        // The English entries serve for their number: seven texts have to turn up, so a missing
        // entry cannot pass unnoticed.
        const QStringList english{"&Undo",  "&Redo",  "Cu&t",      "&Copy",
                                  "&Paste", "Delete", "Select All"};
        QStringList texts;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            // Cuts off the shortcut that follows a tab, so "&Undo" remains of "&Undo\tCtrl+Z".
            const QString text = action->text().section(QLatin1Char('\t'), 0, 0);
            QVERIFY2(isRussian(text), qPrintable(text));
            texts << text;
        }
        QCOMPARE(texts.size(), english.size());
    }

    void standardDialogsAreRussian() {
        QPrinter printer;
        QPrintDialog print(&printer);
        QVERIFY2(isRussian(print.windowTitle()), qPrintable(print.windowTitle()));

        // The box is built to read its button and never shown, so the watcher has nothing to
        // record.
        QMessageBox question(QMessageBox::NoIcon, QStringLiteral("Внимание!!!"),
                             QStringLiteral("Действительно удалить имя - "),
                             QMessageBox::Ok | QMessageBox::Cancel);
        const QString cancel = question.button(QMessageBox::Cancel)->text();
        QVERIFY2(isRussian(cancel), qPrintable(cancel));
    }

    void navigatorAsksInEnglish() {
        // Set beforehand, because confirmRecordDelete() returns only once its question has been
        // answered.
        dialogs_->setAnswer(QMessageBox::Cancel);
        QVERIFY(!confirmRecordDelete(nullptr));
        const std::vector<DialogWatcher::Dialog> asked = dialogs_->take();
        QCOMPARE(asked.size(), size_t(1));
        QCOMPARE(asked.front().title, "Confirm");
        QCOMPARE(asked.front().text, "Delete record?");
        // The parentheses keep the macro from splitting its arguments at the comma inside the
        // braces.
        QCOMPARE(asked.front().buttons, (QStringList{"OK", "Cancel"}));
    }

    void conversionMessagesStayEnglish_data() {
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<QString>("message");
        QTest::newRow("word for a whole number")
            << "M=пять"
            << "Could not convert variant of type (String) into type (Boolean)";
        // M converts in this row, so the message comes from E.
        QTest::newRow("word for a real number")
            << "M=56 E=x"
            << "Could not convert variant of type (String) into type (Double)";
    }
    void conversionMessagesStayEnglish() {
        QFETCH(QString, boxes);
        QFETCH(QString, message);
        MeasurementValues measurements;
        for (const QString& box : boxes.split(QLatin1Char(' '))) {
            // Splits "M=56" into the key 'M' at position 0 and the value "56" from position 2 on.
            // The value stays text, because converting it is what the sheet is to fail at.
            measurements.set(box.at(0).toLatin1(), box.mid(2).toStdString());
        }
        PatternSheet chainse(*findSheet("TShens2"), measurements);
        chainse.button("Button2")->click();
        const std::vector<DialogWatcher::Dialog> shown = dialogs_->take();
        // One box per click: the first failed conversion ends the calculation.
        QCOMPARE(shown.size(), size_t(1));
        QCOMPARE(shown.front().text, message);
    }
};

int main(int argc, char** argv) {
    // Set before QApplication is constructed, since that is when Qt takes up the locale from the
    // environment. LC_ALL takes precedence over the other locale variables.
    qputenv("LC_ALL", "ru_RU.UTF-8");
    qputenv("LANG", "ru_RU.UTF-8");
    QApplication app(argc, argv);
    QtTranslationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "QtTranslationTest.moc"
