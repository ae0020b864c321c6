#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "DialogWatcher.h"
#include "ModalDialogAnswer.h"
#include "PatternSheet.h"
#include "SheetCatalogue.h"
#include "SheetExamples.h"
#include "SheetPrint.h"
#include "SheetTestSupport.h"

using namespace tavelin;

namespace {

// Stands in for the main window: the boxes of the person it shows, by name.
class MainWindowStandIn : public MeasurementValues {
public:
    MainWindowStandIn(const QString& boxes, const QString& name)
        : MeasurementValues(person(boxes)), name_(name) {}
    std::string PersonName() const override { return name_.toStdString(); }
    // Changes the name alone; the measurement boxes stay as they were. A test that needs other
    // sizes has to set the boxes as well.
    void showPerson(const QString& name) { name_ = name; }

private:
    QString name_;
};

// Every label gets the same text. The date is fixed so that a layout does not depend on the day,
// and the page points to the sheet, which must outlive it.
SheetPage filledPage(const SheetDescription& sheet, const QString& text) {
    return {&sheet, std::vector<QString>(sheet.labels.size(), text), QStringLiteral("Иван"),
            QDate(2024, 5, 17)};
}

SheetPageLayout layOutA4(const SheetPage& page) {
    // Sizes in the layout are in dots at this resolution, about 47 to the millimetre. The limits
    // in everySheetFitsOnOnePage are worked out from the same 1200.
    constexpr qreal dotsPerInch = 1200;
    return layOutSheetPage(page, sheetPageLayout().paintRectPixels(dotsPerInch).size(),
                           dotsPerInch);
}

ModalDialogAnswer<QPrintDialog> answerPrintDialog(bool accept) {
    return ModalDialogAnswer<QPrintDialog>([accept](QPrintDialog& dialog) {
        if (accept) {
            dialog.accept();
        } else {
            dialog.reject();
        }
    });
}

// A tool that cannot be started, takes over 30 seconds or exits with an error gives an empty
// string. A search for expected text then fails as it should, but a check that some text is absent
// would pass, so it needs a positive check before it.
QString toolOutput(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// What a PDF file says of itself, and the text on its page.
QString pdfInfo(const QString& file) { return toolOutput(QStringLiteral("pdfinfo"), {file}); }
QString pdfText(const QString& file) {
    // The dash sends the text to standard output; without it pdftotext would write a file beside
    // the PDF.
    return toolOutput(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
}

}  // namespace

class SheetPrintTest : public QObject {
    Q_OBJECT

private slots:
    // The longest texts a label gets, on every sheet: nothing may leave the
    // page or overlap, and the drawing keeps its proportions.
    void everySheetFitsOnOnePage_data() {
        QTest::addColumn<const SheetDescription*>("sheet");
        for (const SheetDescription* sheet : sheetDescriptions()) {
            // Rows carry the sheet's class name, so a failure tells which garment does not fit.
            QTest::newRow(sheet->className.data()) << sheet;
        }
    }
    void everySheetFitsOnOnePage() {
        QFETCH(const SheetDescription*, sheet);
        const SheetPage page = filledPage(*sheet, QStringLiteral("8888,8888"));
        const SheetPageLayout layout = layOutA4(page);
        const QRectF& area = layout.page;

        QVERIFY(area.contains(layout.caption));
        // Caption, name and date, drawing, table header and rows are checked as one chain from top
        // to bottom, each beginning no higher than the one before it ends. With the bounds on the
        // page this rules out overlaps as well as overflow.
        QVERIFY(layout.caption.bottom() <= layout.personAndDate.top());
        QVERIFY(layout.personAndDate.bottom() <= layout.drawing.top());
        QVERIFY(area.contains(layout.drawing));
        QVERIFY(qAbs(layout.drawing.width() / layout.drawing.height() -
                     layout.drawingArea.width() / layout.drawingArea.height()) < 1e-6);
        // Every label's drawing stays at least a fifth of a millimetre a pixel.
        QVERIFY(layout.drawing.width() / layout.drawingArea.width() >= 1200 / 25.4 * 0.2);

        QCOMPARE(layout.rows.size(), sheet->labels.size());
        for (const DimensionLabelDescription& label : sheet->labels) {
            QVERIFY2(!label.measuresInRussian.empty(), label.name.data());
        }
        QVERIFY(layout.drawing.bottom() <= layout.header.text.top());
        // top carries the lower edge of the previous row, so the rows must follow the header
        // without gaps. Only the last one then needs comparing with the bottom of the page.
        qreal top = layout.header.text.bottom();
        for (const SheetPageLayout::TableRow& row : layout.rows) {
            QCOMPARE(row.text.top(), top);
            QCOMPARE(row.measures.top(), top);
            QCOMPARE(row.text.right(), row.measures.left());
            QVERIFY(row.text.height() > 0);
            top = row.text.bottom();
        }
        QVERIFY(top <= area.bottom() + 0.01);  // a hundredth of a dot for rounding
        QCOMPARE(layout.header.measures.right(), area.right());
    }

    // A drawing wider than tall fills the width; the labels' texts count
    // towards what is shown, since a label grows to the right.
    void drawingCoversTheLabelsAndFillsTheWidth() {
        const SheetDescription& sheet = *findSheet("TShens2");
        // The two layouts differ only in the labels' text, so any growth of the drawing area comes
        // from the text.
        const SheetPageLayout empty = layOutA4(filledPage(sheet, QString()));
        QCOMPARE(empty.drawing.width(), empty.page.width());
        QCOMPARE(empty.drawingArea.topLeft(), QPointF(8, 8));

        // Label11 lies near the right edge; a long text reaches past the picture.
        const SheetPageLayout filled = layOutA4(filledPage(sheet, QStringLiteral("1234567,25")));
        QVERIFY(filled.drawingArea.right() > empty.drawingArea.right());
        QVERIFY(filled.drawingArea.right() >= 424 + 40);
    }

    void pageFollowsTheWindowAndItsPerson() {
        MainWindowStandIn main(shirtPerson, QStringLiteral("Иван"));
        PatternSheet window(*findSheet("TShens2"), main);
        SheetPage page = window.printedPage();
        QCOMPARE(page.sheet, &window.description());
        QVERIFY(page.personName.isEmpty());
        // Before anything is shown the page still has an entry for each of the sheet's ten labels,
        // all empty, and no name to go with them.
        QCOMPARE(page.labelTexts, std::vector<QString>(10));
        QCOMPARE(page.date, QDate::currentDate());

        window.showDimensions();
        page = window.printedPage();
        QCOMPARE(page.personName, QStringLiteral("Иван"));
        QCOMPARE(page.labelTexts.front(), QStringLiteral("18"));
        QCOMPARE(page.labelTexts.back(), QStringLiteral("105"));

        // The labels keep Иван's sizes while the main window moves on.
        main.showPerson(QStringLiteral("Пётр"));
        QCOMPARE(window.printedPage().personName, QStringLiteral("Иван"));

        window.resetDimensions();
        // Name and sizes have to go together: a page with a name over empty labels, or sizes
        // without their person, would mislead whoever holds the paper.
        page = window.printedPage();
        QVERIFY(page.personName.isEmpty());
        QCOMPARE(page.labelTexts, std::vector<QString>(10));
    }

    void failedShowNamesWhoseSizesShow_data() {
        QTest::addColumn<char>("emptied");
        QTest::addColumn<QString>("printedName");
        // Nothing computed: the labels still hold Иван's sizes.
        QTest::newRow("at the first label") << 'M' << "Иван";
        // The first label already holds Пётр's size.
        QTest::newRow("at a later label") << 'E' << "Пётр";
    }
    void failedShowNamesWhoseSizesShow() {
        QFETCH(char, emptied);
        QFETCH(QString, printedName);
        MainWindowStandIn main(shirtPerson, QStringLiteral("Иван"));
        PatternSheet window(*findSheet("TShens2"), main);
        window.showDimensions();

        main.showPerson(QStringLiteral("Пётр"));
        main.set(emptied, {});
        // showDimensions fills the labels in order and throws at the first it cannot compute,
        // leaving the earlier ones rewritten. The printed name therefore depends on how far it
        // got: with E emptied the first label is already new.
        QVERIFY_THROWS_EXCEPTION(LabelFailure, window.showDimensions());
        QCOMPARE(window.printedPage().personName, printedName);
    }

    void ctrlPOpensThePrintDialog() {
        MainWindowStandIn main(shirtPerson, QStringLiteral("Иван"));
        PatternSheet window(*findSheet("TShens2"), main);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        DialogWatcher errors;
        // Has to be in place before the key press, which returns only once the modal dialog is
        // closed. Cancelling must count as an ordinary end and raise no error dialog.
        auto cancel = answerPrintDialog(false);
        QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(cancel.shown, 1);
        QVERIFY2(errors.dialogs().empty(), qPrintable(errors.summary()));
    }

    // With no printer here, the dialog offers a PDF file in the user's
    // documents, named after the garment and the person.
    void printDialogWritesThePdfIntoTheDocuments() {
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkdir("Documents"));
        const QByteArray previousHome = qgetenv("HOME");
        // The documents folder is looked up under HOME, so pointing it at a temporary folder keeps
        // the test out of the user's real documents.
        qputenv("HOME", home.path().toUtf8());
        MainWindowStandIn main(shirtPerson, QStringLiteral("Иван"));
        PatternSheet window(*findSheet("TShens2"), main);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.showDimensions();
        DialogWatcher errors;
        auto accept = answerPrintDialog(true);
        QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
        // Put back before the results are checked, since a failed check leaves the function at
        // once and later tests would inherit a home that has been deleted.
        qputenv("HOME", previousHome);

        QCOMPARE(accept.shown, 1);
        QVERIFY2(errors.dialogs().empty(), qPrintable(errors.summary()));
        const QString file = home.filePath("Documents/Рубаха, шенс — Иван.pdf");
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.read(5) == "%PDF-");
        // pdfinfo prints one property a line and pads after the colon, hence the multiline anchors
        // and the repeated space.
        QVERIFY2(pdfInfo(file).contains(QRegularExpression("^Creator: +Tavelin$",
                                                           QRegularExpression::MultilineOption)),
                 qPrintable(pdfInfo(file)));
    }

    void printedDimensionRoundsToTheMillimetre_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("printed");
        QTest::newRow("fifteen digits") << "18,6666666666667"
                                        << "18,7";
        QTest::newRow("rounds down") << "16,64"
                                     << "16,6";
        // 10.25 has an exact binary value, so this is a true tie: it must go up to 10,3, where
        // rounding to even would give 10,2.
        QTest::newRow("half a millimetre up") << "10,25"
                                              << "10,3";
        QTest::newRow("up to a whole centimetre") << "16,96"
                                                  << "17";
        QTest::newRow("whole") << "105"
                               << "105";
        QTest::newRow("millimetres kept") << "1,5"
                                          << "1,5";
        QTest::newRow("negative") << "-2,26"
                                  << "-2,3";
        // Rounding leaves a negative zero here, and its sign must not be printed. The two rows
        // after this one hold no number and come back unchanged.
        QTest::newRow("below half a millimetre") << "-0,04"
                                                 << "0";
        QTest::newRow("empty label") << ""
                                     << "";
        QTest::newRow("a text") << "по желанию"
                                << "по желанию";
    }
    void printedDimensionRoundsToTheMillimetre() {
        QFETCH(QString, label);
        QFETCH(QString, printed);
        QCOMPARE(printedDimension(label, Notation{",", " "}), printed);
    }

    // The page shows centimetres to the millimetre, in the drawing and the
    // table; the window's label keeps all its digits.
    void pdfPrintsMillimetresWhileTheLabelKeepsItsDigits() {
        MainWindowStandIn main("M=56", QStringLiteral("Иван"));
        PatternSheet cap(*findSheet("Tcap"), main);
        cap.showDimensions();
        // 56 / 3 to fifteen digits, a value whose rounding shows clearly in the PDF.
        QCOMPARE(cap.label("Label1")->text(), "18,6666666666667");
        QTemporaryDir folder;
        const QString file = folder.filePath("cap.pdf");
        writeSheetPdf(cap.printedPage(), file);
        const QString text = pdfText(file);
        // Once in the drawing and once in the table. This also proves that pdftotext gave some
        // text, without which the next check would pass on an empty string.
        QCOMPARE(text.count(QStringLiteral("18,7")), 2);
        QVERIFY2(!text.contains(QStringLiteral("18,66")), qPrintable(text));
        QCOMPARE(cap.label("Label1")->text(), "18,6666666666667");
    }

    // Right-clicking the drawing offers printing and saving as PDF.
    void contextMenuSavesThePdf() {
        QTemporaryDir folder;
        const QString file = folder.filePath("шенс.pdf");
        MainWindowStandIn main(shirtPerson, QStringLiteral("Иван"));
        PatternSheet window(*findSheet("TShens2"), main);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.showDimensions();
        DialogWatcher errors;
        auto save = saveAs(file);
        QStringList offered;
        // Queued before the click because the open menu holds up sendEvent; the timer fires while
        // the menu is showing. A failed check in here leaves only the lambda, but then offered
        // stays empty and the comparison below fails.
        QTimer::singleShot(0, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu && menu->isVisible());
            for (QAction* action : menu->actions()) offered << action->text();
            QTest::keyClick(menu, Qt::Key_Down);
            // Nothing is selected when the menu opens, so the first Down reaches printing and the
            // second one saving.
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QWidget* drawing = window.findChild<QWidget*>("Image1");
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(100, 100),
                                     drawing->mapToGlobal(QPoint(100, 100)));
        QApplication::sendEvent(drawing, &rightClick);

        QCOMPARE(offered, (QStringList{"&Печать…", "&Сохранить в PDF…"}));
        // The save dialog may come up only after the menu has closed and sendEvent has returned,
        // so its count is waited for.
        QTRY_COMPARE(save.shown, 1);
        QVERIFY2(errors.dialogs().empty(), qPrintable(errors.summary()));
        QVERIFY2(QFileInfo::exists(file), qPrintable(QDir(folder.path()).entryList().join(' ')));
        QVERIFY(pdfText(file).contains(QStringLiteral("Мерки: Иван")));
        QVERIFY(pdfInfo(file).contains(QStringLiteral("Tavelin")));
        QCOMPARE(window.findChild<QAction*>("PrintAction")->shortcut(),
                 QKeySequence(QKeySequence::Print));
    }
};

TAVELIN_SHEET_TEST_MAIN(SheetPrintTest)
#include "SheetPrintTest.moc"
