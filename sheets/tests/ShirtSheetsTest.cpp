/*
 * Drives the shirt windows TShens2, Trubah and Tkamiz through presses of show, reset and close,
 * and checks what a user would see: label texts, message boxes and which of the two stacked
 * buttons lies in front. A test opens its sheet with openSheet over a CountingPerson, whose box
 * texts it can swap between presses, and compares the labels in the order of the sheet's
 * description. Message boxes are gathered by a DialogWatcher made before the test and checked
 * after it, so a test that provokes a box has to take it before it returns.
 */
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <memory>

#include "DialogWatcher.h"
#include "PatternSheet.h"
#include "SheetCatalogue.h"
#include "SheetExamples.h"
#include "SheetTestSupport.h"
#include "kamiz2.h"
#include "rubaha.h"
#include "shens.h"

using namespace tavelin;

namespace {

// The measurement set a window reads, counting how often each box is read.
class CountingPerson : public MeasurementSet {
public:
    explicit CountingPerson(const QString& boxes) : values_(person(boxes)) {}
    std::string MeasurementText(char letter) const override {
        // Counting inside a const method is why reads_ is mutable; operator[] starts a letter not
        // met before at 0.
        ++reads_[letter];
        return values_.MeasurementText(letter);
    }
    // Replaces the whole set, so a letter missing from boxes becomes empty instead of keeping its
    // old text. The read counts run on until forgetReads.
    void set(const QString& boxes) { values_ = person(boxes); }
    int reads(char letter) const { return reads_.value(letter); }
    void forgetReads() { reads_.clear(); }

private:
    MeasurementValues values_;
    mutable QHash<char, int> reads_;
};

struct OpenSheet {
    // Members are destroyed in reverse order, so the window goes before the person it reads from.
    // Swapping the two declarations would leave the window with a dangling reference for a moment.
    std::unique_ptr<CountingPerson> person;
    std::unique_ptr<PatternSheet> window;
};

// The class name has to be one the catalogue knows, such as "Trubah".
OpenSheet openSheet(const QString& className, const QString& boxes) {
    OpenSheet sheet;
    sheet.person = std::make_unique<CountingPerson>(boxes);
    const SheetDescription* description = findSheet(className.toStdString());
    Q_ASSERT(description);
    // The window refers to the person on the heap, so moving OpenSheet out to the caller does not
    // change the address it reads from.
    sheet.window = std::make_unique<PatternSheet>(*description, *sheet.person);
    sheet.window->show();
    return sheet;
}

// The texts follow the description's order, so index 0 is the first label described, whatever
// number its name carries.
QStringList labelTexts(const PatternSheet& window) {
    QStringList texts;
    for (const DimensionLabelDescription& label : window.description().labels) {
        texts << window.label(label.name)->text();
    }
    return texts;
}

// The button names differ between sheets, so the description is asked which one is show. The sheet
// has to have a show button, as show is dereferenced unchecked.
QPushButton* showButton(const PatternSheet& window) {
    return window.button(window.description().show->name);
}
QPushButton* resetButton(const PatternSheet& window) {
    return window.button(window.description().reset->name);
}

}  // namespace

class ShirtSheetsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DialogWatcher> dialogs_;

private slots:
    // Qt Test calls init and cleanup around each test function and each data row, so boxes from
    // one row cannot be counted in the next.
    void init() { dialogs_ = std::make_unique<DialogWatcher>(); }
    void cleanup() {
        // A test that expects a box takes it; any box left over was unexpected.
        QVERIFY2(dialogs_->dialogs().empty(),
                 qPrintable(QStringLiteral("unexpected message box: ") + dialogs_->summary()));
        dialogs_.reset();
    }

    void eachMeasurementIsReadOncePerPress() {
        OpenSheet open = openSheet("TShens2", shirtPerson);
        showButton(*open.window)->click();
        // L, M and the sleeve are used by several labels but read from the box once.
        for (char letter : {'M', 'E', 'J', 'K', 'L', 'P', 'U', 'F', 'T'}) {
            QCOMPARE(open.person->reads(letter), 1);
        }
        // A letter the sheet does not need is not read at all.
        QCOMPARE(open.person->reads('C'), 0);
        // With the counts back at 0, one more read of M proves that the second press asks the box
        // again instead of reusing the value from the first.
        open.person->forgetReads();
        showButton(*open.window)->click();
        QCOMPARE(open.person->reads('M'), 1);
    }

    void emptyLabelIsADotThatGrowsToTheRight() {
        OpenSheet open = openSheet("TShens2", shirtPerson);
        QLabel* label = open.window->label("Label11");
        // An empty label keeps a box of 3 by 13 pixels, and its left edge is the fixed point when
        // text arrives.
        QCOMPARE(label->geometry(), QRect(424, 200, 3, 13));
        showButton(*open.window)->click();
        QCOMPARE(label->pos(), QPoint(424, 200));
        QVERIFY(label->width() > 3);
        QCOMPARE(label->height(), 13);
    }

    void failureKeepsEarlierLabelsAndButtons() {
        // Filled first for a person with another head girth, so that every
        // label holds a value the failed press must not touch.
        OpenSheet open = openSheet("TShens2", shirtPerson);
        open.person->set("M=60 E=70 J=60 K=18 L=44 P=17 U=30 F=50 T=45");
        showButton(*open.window)->click();
        const QStringList before = labelTexts(*open.window);
        QCOMPARE(before.first(), "20");

        // M changes from 60 to 56 and E is now missing. The press rewrites the first label from 20
        // to 18 and then fails, so the other labels must still show the values of the earlier
        // person.
        open.person->set("M=56 J=60 K=18 L=44 P=17 U=30 F=50 T=45");
        showButton(*open.window)->click();

        // Taking the boxes also empties the watcher, without which cleanup would report this
        // expected one.
        std::vector<DialogWatcher::Dialog> shown = dialogs_->take();
        QCOMPARE(shown.size(), size_t(1));
        QCOMPARE(shown.front().text, doubleFailure);
        QCOMPARE(shown.front().title, QStringLiteral("Shirtsheetstest"));
        QCOMPARE(shown.front().icon, QMessageBox::Critical);
        QStringList expected = before;
        expected[0] = "18";
        QCOMPARE(labelTexts(*open.window), expected);
        // The sheet was filled before the failed press, so reset stays in front.
        QCOMPARE(open.window->frontButton(), resetButton(*open.window));
    }

    void failureOnAnEmptySheetKeepsShowInFront() {
        OpenSheet open = openSheet("TShens2", "M=56 J=60 K=18 L=44 P=17 U=30 F=50 T=45");
        showButton(*open.window)->click();
        QCOMPARE(dialogs_->take().size(), size_t(1));
        // Ten entries, one for each label of this sheet; the comparison would also fail on a
        // differing number of labels.
        QStringList expected(10, QString());
        expected[0] = "18";
        QCOMPARE(labelTexts(*open.window), expected);
        // One label is written, yet the buttons swap only after a press that gets through to the
        // end.
        QCOMPARE(open.window->frontButton(), showButton(*open.window));

        // Once the box is filled in, the same press fills every label.
        open.person->set(shirtPerson);
        showButton(*open.window)->click();
        QCOMPARE(labelTexts(*open.window).last(), "105");
        QCOMPARE(open.window->frontButton(), resetButton(*open.window));
    }

    void personWithoutMeasurementsStopsAtTheFirstLabel_data() {
        QTest::addColumn<QString>("sheet");
        QTest::newRow("chainse") << "TShens2";
        QTest::newRow("shirt") << "Trubah";
        QTest::newRow("camisa") << "Tkamiz";
    }
    // With no box filled, the failure comes before the first label is written, and its text is
    // booleanFailure. With E alone missing, the first label is written and the text is
    // doubleFailure.
    void personWithoutMeasurementsStopsAtTheFirstLabel() {
        QFETCH(QString, sheet);
        OpenSheet open = openSheet(sheet, QString());
        showButton(*open.window)->click();
        std::vector<DialogWatcher::Dialog> shown = dialogs_->take();
        QCOMPARE(shown.size(), size_t(1));
        QCOMPARE(shown.front().text, booleanFailure);
        for (const QString& text : labelTexts(*open.window)) QVERIFY(text.isEmpty());
    }

    void resetEmptiesLabelsAndBringsShowBack() {
        OpenSheet open = openSheet("Trubah", shirtPerson);
        showButton(*open.window)->click();
        QTest::mouseClick(resetButton(*open.window), Qt::LeftButton);
        for (const QString& text : labelTexts(*open.window)) QVERIFY(text.isEmpty());
        // Emptying a label also shrinks it back to the size it had before the first press.
        QCOMPARE(open.window->label("Label9")->size(), QSize(3, 13));
        QCOMPARE(open.window->frontButton(), showButton(*open.window));

        // Reset on an empty sheet leaves it empty with show in front.
        resetButton(*open.window)->click();
        QCOMPARE(open.window->frontButton(), showButton(*open.window));
    }

    void showOnAFilledSheetFromTheKeyboardRefills() {
        OpenSheet open = openSheet("Tkamiz", shirtPerson);
        showButton(*open.window)->click();
        open.person->set("M=60 E=70 J=60 K=18 L=44 P=17 U=30 F=50 T=45");
        // Hidden behind the reset button, the show button is still in the tab order.
        QPushButton* show = showButton(*open.window);
        // Without tab focus the button could not be reached while reset covers it, and the key
        // press below would test something no user can do.
        QVERIFY(show->focusPolicy() & Qt::TabFocus);
        show->setFocus();
        QTest::keyClick(show, Qt::Key_Space);
        // The head girth M went from 56 to 60, so a 20 here shows that the second press
        // recalculated without a reset in between.
        QCOMPARE(labelTexts(*open.window).first(), "20");
        QCOMPARE(open.window->frontButton(), resetButton(*open.window));
    }

    void closeHidesAndReopenKeepsLabels() {
        OpenSheet open = openSheet("TShens2", shirtPerson);
        showButton(*open.window)->click();
        open.window->move(40, 50);
        QTest::mouseClick(open.window->button("Button1"), Qt::LeftButton);
        QVERIFY(!open.window->isVisible());
        // The position is read back instead of being taken as 40, 50, because a window manager may
        // place the window elsewhere.
        const QPoint movedTo = open.window->pos();

        open.window->show();
        // Closing hides the window without destroying it, so its labels, front button and position
        // are still there when it is shown again.
        QCOMPARE(labelTexts(*open.window).first(), "18");
        QCOMPARE(open.window->frontButton(), resetButton(*open.window));
        QCOMPARE(open.window->pos(), movedTo);
    }

    // Button names carry no fixed role: Button1 is show on Trubah and close on Tkamiz, so a row
    // gives the sheet as well as the name.
    void buttonsCarryTheirCaptionsAndHints_data() {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("chainse reset") << "TShens2"
                                       << "Button3"
                                       << "Сброс данных"
                                       << "Сброс данных";
        QTest::newRow("shirt show") << "Trubah"
                                    << "Button1"
                                    << "Показать размеры"
                                    << "Показать размеры";
        QTest::newRow("camisa reset") << "Tkamiz"
                                      << "Button3"
                                      << "Сброс"
                                      << "Сброс";
        QTest::newRow("camisa close has no hint") << "Tkamiz"
                                                  << "Button1"
                                                  << "Закрыть"
                                                  << "";
    }
    void buttonsCarryTheirCaptionsAndHints() {
        QFETCH(QString, sheet);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, tooltip);
        OpenSheet open = openSheet(sheet, QString());
        QPushButton* pushButton = open.window->button(button.toStdString());
        QCOMPARE(pushButton->text(), caption);
        QCOMPARE(pushButton->toolTip(), tooltip);
    }

    void windowIsFixedWithItsFrame() {
        OpenSheet open = openSheet("Tkamiz", QString());
        QCOMPARE(open.window->windowTitle(), "Камиза (нижняя рубаха)");
        QCOMPARE(open.window->objectName(), "kamiz");
        QCOMPARE(open.window->size(), QSize(383, 336));
        // Equal minimum and maximum sizes are what make the window impossible to resize.
        QCOMPARE(open.window->minimumSize(), open.window->maximumSize());
        QVERIFY(!(open.window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(open.window->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(open.window->findChild<QLabel*>("Image1")->geometry(), QRect(8, 8, 369, 276));
    }
};

// Expands to main(), which sets the locale before the QApplication exists. The moc file is
// included below because a Q_OBJECT class declared in a .cpp needs its generated code in the same
// translation unit.
TAVELIN_SHEET_TEST_MAIN(ShirtSheetsTest)
#include "ShirtSheetsTest.moc"
