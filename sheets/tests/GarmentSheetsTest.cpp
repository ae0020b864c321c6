/*
 * Opens garment sheets as real windows, presses their buttons and compares labels, notes, geometry
 * and drawings with the expected values. Most tests go through openSheet(), which ties a window to
 * the measurements it reads, and then follow the front button as it changes between show and
 * reset. A DialogWatcher is set up before each test and checked after it, so a message box that no
 * test has taken is a failure. Some tests render a sheet's drawing again and count its pixels, to
 * see what lies beneath a label.
 */
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <memory>

#include "DialogWatcher.h"
#include "PatternSheet.h"
#include "Picture.h"
#include "SheetCatalogue.h"
#include "SheetExamples.h"
#include "SheetTestSupport.h"

using namespace tavelin;

Q_DECLARE_METATYPE(const SheetExample*)
Q_DECLARE_METATYPE(const FailureExample*)

namespace {

// The window works on the measurements held in `person`, and a test may change them between
// presses. Members are destroyed in reverse order, so `person`, declared first, outlives the
// window.
struct OpenSheet {
    std::unique_ptr<MeasurementValues> person;
    std::unique_ptr<PatternSheet> window;

    // Precondition for this and reset(): the description has such a button, because the entry is
    // dereferenced. For a sheet that has neither, such as Tbre2, look the buttons up with
    // findChildren().
    QPushButton* show() const { return window->button(window->description().show->name); }
    QPushButton* reset() const { return window->button(window->description().reset->name); }
    // Returns null when the window has no label of that name, so callers check the result before
    // using it.
    QLabel* note(const QString& name) const { return window->findChild<QLabel*>(name); }

    QStringList labelNames() const {
        QStringList names;
        for (const DimensionLabelDescription& label : window->description().labels) {
            names << toQString(label.name);
        }
        return names;
    }
    // The texts come in the order of labelNames(), so a text and a name at the same index belong
    // together, and the whole list can be compared with an example's texts.
    QStringList labelTexts() const {
        QStringList texts;
        for (const QString& name : labelNames()) texts << window->label(name.toStdString())->text();
        return texts;
    }
};

OpenSheet openSheet(const QString& className, const QString& boxes) {
    OpenSheet sheet;
    // Both objects live on the heap, so returning the OpenSheet by value does not change the
    // address of the measurements that the window was given.
    sheet.person = std::make_unique<MeasurementValues>(person(boxes));
    const SheetDescription* description = findSheet(className.toStdString());
    if (!description) qFatal("no sheet %s", qPrintable(className));
    sheet.window = std::make_unique<PatternSheet>(*description, *sheet.person);
    sheet.window->show();
    return sheet;
}

bool invokeHandler(PatternSheet& window, const QString& button) {
    // Turns a button name into its handler's name, "Button2" into "Button2Click", and calls it
    // through the meta-object. The result is false when the window has no invokable method of that
    // name, so a renamed handler fails the test at run time and not at compile time.
    const QByteArray handler = (button + QStringLiteral("Click")).toLatin1();
    return QMetaObject::invokeMethod(&window, handler.constData());
}

// The drawing of `sheet` under `area` (window coordinates) as the sheet draws it.
QImage drawingUnder(const PatternSheet& sheet, QRect area) {
    for (const PictureDescription& picture : sheet.description().pictures) {
        // The picture is picked by the top left corner of the area alone. If no picture contains
        // that corner, the result is a null image, which callers have to tell apart from blank
        // paper.
        if (!picture.area.contains(area.topLeft())) continue;
        const QImage drawn = drawPicture(toQString(picture.fileName), picture.pictureSize, 1)
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        // Subtracting the picture's corner turns window coordinates into picture coordinates: for
        // a picture at (10, 20), an area at (60, 50) is copied from (50, 30).
        return drawn.copy(area.translated(-picture.area.topLeft()));
    }
    return {};
}

// Pixels of the drawing's lines and words: darker than any fill of a piece.
int inkIn(const QImage& image) {
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Each comparison adds 1 or 0. A grey of 100 counts as ink, and one of 200 does not.
        for (int x = 0; x < image.width(); ++x) ink += qGray(image.pixel(x, y)) < 128;
    }
    return ink;
}

int paperIn(const QImage& image) {
    int paper = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Only pure white counts, so a pixel softened at the edge of a line is not paper, even
        // when it is too light to be ink. The comparison includes alpha, which is opaque on both
        // sides because drawingUnder() converts to RGB32.
        for (int x = 0; x < image.width(); ++x) paper += image.pixel(x, y) == qRgb(255, 255, 255);
    }
    return paper;
}

}  // namespace

// The garment sheets beyond the shirts, pressed as a user presses them.
class GarmentSheetsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DialogWatcher> dialogs_;

    // Taking the dialogs also clears them from the watcher, so cleanup() does not report the
    // expected box as a stray one. The size is compared first because front() needs at least one
    // entry.
    void expectOneFailure(const QString& message) {
        const std::vector<DialogWatcher::Dialog> shown = dialogs_->take();
        QCOMPARE(shown.size(), size_t(1));
        QCOMPARE(shown.front().text, message);
        QCOMPARE(shown.front().icon, QMessageBox::Critical);
    }

private slots:
    // Qt Test calls init() and cleanup() around every data row, so no row sees the boxes of
    // another.
    void init() { dialogs_ = std::make_unique<DialogWatcher>(); }
    void cleanup() {
        // A test that expects a box takes it; any box left over was unexpected.
        QVERIFY2(dialogs_->dialogs().empty(),
                 qPrintable(QStringLiteral("unexpected message box: ") + dialogs_->summary()));
        dialogs_.reset();
    }

    void catalogueFollowsTheMenu() {
        QStringList classes;
        for (const SheetDescription* sheet : sheetDescriptions()) {
            classes << QString::fromUtf8(sheet->className.data(),
                                         qsizetype(sheet->className.size()));
        }
        QCOMPARE(classes, sheetsInMenuOrder);
    }

    void showFillsLabelsInOrder_data() {
        QTest::addColumn<const SheetExample*>("example");
        // The row stores the address of the example, so the loop variable has to be a reference.
        // With a copy, the pointer would dangle by the time the row runs.
        for (const SheetExample& example : sheetExamples) QTest::newRow(example.name) << &example;
    }
    void showFillsLabelsInOrder() {
        QFETCH(const SheetExample*, example);
        OpenSheet open = openSheet(example->sheet, example->boxes);
        // Show and reset can lie on top of each other: on Tshose2 they are the same size and one
        // pixel apart. The front button is therefore the one a user can press, and it has to
        // change with every successful press.
        QCOMPARE(open.window->frontButton(), open.show());

        QTest::mouseClick(open.show(), Qt::LeftButton);

        QCOMPARE(open.labelTexts(), example->texts);
        QCOMPARE(open.window->frontButton(), open.reset());
        // Each label as wide as its text in its font, from where it stands.
        for (const DimensionLabelDescription& shown : open.window->description().labels) {
            const QLabel* label = open.window->label(shown.name);
            const int width = label->fontMetrics().horizontalAdvance(label->text());
            // A text 40 pixels wide at (100, 50) must give the rectangle (100, 50, 40, 13). The
            // lower limit of 3 applies to very narrow or empty texts, whose advance would
            // otherwise leave a label with almost no width.
            QCOMPARE(label->geometry(), QRect(shown.position, QSize(std::max(width, 3), 13)));
        }

        QTest::mouseClick(open.reset(), Qt::LeftButton);
        // Reset must leave the labels in place and empty them, so one empty string is expected for
        // each text of the example.
        QCOMPARE(open.labelTexts(), QStringList(example->texts.size(), QString()));
        QCOMPARE(open.window->frontButton(), open.show());
    }

    void badMeasurementStopsAtItsFirstLabel_data() {
        QTest::addColumn<const FailureExample*>("failure");
        for (const FailureExample& failure : failureExamples) {
            QTest::newRow(qPrintable(failureRowName(failure))) << &failure;
        }
    }
    void badMeasurementStopsAtItsFirstLabel() {
        QFETCH(const FailureExample*, failure);
        const SheetExample& sample = sampleOf(failure->sheet);
        OpenSheet open = openSheet(failure->sheet, withEmptyBox(sample.boxes, failure->emptyBox));
        // Texts of an earlier press, which the labels from the failing one on keep.
        const QStringList names = open.labelNames();
        // The marker separates a label the press left alone from one it cleared: an untouched
        // label still says "old", a cleared one would be empty.
        for (const QString& name : names) open.window->label(name.toStdString())->setText("old");

        open.show()->click();

        expectOneFailure(failure->message);
        const qsizetype changed = failure->changed.size();
        QCOMPARE(names.mid(0, changed), failure->changed);
        // The labels before the failing one have their new texts, and the rest are filled up with
        // the marker. With two changed labels out of five, the list is the first two sample texts
        // and then "old" three times.
        QStringList expected = sample.texts.mid(0, changed);
        while (expected.size() < names.size()) expected << "old";
        QCOMPARE(open.labelTexts(), expected);
        // A failed press must not bring reset to the front, so that the user can correct the
        // measurement and press show again.
        QCOMPARE(open.window->frontButton(), open.show());
    }

    void handlersFollowTheRoleTable_data() {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("show");
        QTest::addColumn<QString>("reset");
        QTest::addColumn<QString>("close");
        const auto row = [](const char* sheet, const char* show, const char* reset,
                            const char* close) {
            QTest::newRow(sheet) << sheet << show << reset << close;
        };
        // The same button name has different roles on different sheets: Button1 shows the sizes on
        // Tbre4 and Tsteg3 but closes the window on the others. The three sheets that reset with
        // Button4 are those whose Button3 opens the photo.
        row("Tbre4", "Button1", "Button3", "Button2");
        row("Tshtani", "Button2", "Button3", "Button1");
        row("TSurco2", "Button2", "Button3", "Button1");
        row("TKotta2", "Button2", "Button3", "Button1");
        row("TMantia2", "Button2", "Button3", "Button1");
        row("TGarnash2", "Button2", "Button3", "Button1");
        row("Tcoat", "Button2", "Button3", "Button1");
        row("Tcap", "Button2", "Button3", "Button1");
        row("TSteg2", "Button2", "Button3", "Button1");
        row("Tsteg3", "Button1", "Button3", "Button2");
        row("TAketon2", "Button2", "Button3", "Button1");
        row("TLeg2", "Button2", "Button3", "Button1");
        row("Tshose2", "Button2", "Button4", "Button1");
        row("TArmed2", "Button2", "Button4", "Button1");
        row("Tchepes", "Button2", "Button3", "Button1");
        row("TStegVorot", "Button2", "Button3", "Button1");
        row("THud2", "Button2", "Button3", "Button1");
        row("Thuds", "Button2", "Button3", "Button1");
        row("Tvar2", "Button2", "Button4", "Button1");
    }
    void handlersFollowTheRoleTable() {
        QFETCH(QString, sheet);
        QFETCH(QString, show);
        QFETCH(QString, reset);
        QFETCH(QString, close);
        const SheetExample& sample = sampleOf(sheet);
        OpenSheet open = openSheet(sheet, sample.boxes);
        QPushButton* showButton = open.window->button(show.toStdString());
        QPushButton* resetButton = open.window->button(reset.toStdString());
        QVERIFY(showButton && resetButton);
        QCOMPARE(open.window->frontButton(), showButton);

        // The handlers are called by name and not through a click, so this checks that each name
        // does the job the table gives it, apart from how the buttons are connected. Close comes
        // last because it hides the window.
        QVERIFY(invokeHandler(*open.window, show));
        QCOMPARE(open.labelTexts(), sample.texts);
        QCOMPARE(open.window->frontButton(), resetButton);

        QVERIFY(invokeHandler(*open.window, reset));
        QCOMPARE(open.labelTexts(), QStringList(sample.texts.size(), QString()));
        QCOMPARE(open.window->frontButton(), showButton);

        QVERIFY(invokeHandler(*open.window, close));
        QVERIFY(!open.window->isVisible());
    }

    void buttonsCarryTheirCaptionsAndHints_data() {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::newRow("ports reset") << "Tshtani"
                                     << "Button3" << QRect(16, 272, 121, 25) << "Сброс"
                                     << "Сброс";
        QTest::newRow("cap reset") << "Tcap"
                                   << "Button3" << QRect(8, 160, 109, 25) << "Сброс"
                                   << "Сброс";
        QTest::newRow("new coat closes with Button2")
            << "Tsteg3"
            << "Button2" << QRect(416, 444, 75, 25) << "Закрыть"
            << "Закрыть";
        QTest::newRow("thigh pieces show")
            << "Tshose2"
            << "Button2" << QRect(24, 373, 115, 25) << "Показать размеры"
            << "Размеры";
        QTest::newRow("thigh pieces reset one pixel lower")
            << "Tshose2"
            << "Button4" << QRect(24, 374, 115, 25) << "Сброс данных"
            << "Сброс данных";
        QTest::newRow("thigh pieces photo") << "Tshose2"
                                            << "Button3" << QRect(160, 392, 75, 25) << "Фото >>"
                                            << "Фотография";
        QTest::newRow("arming cap photo") << "TArmed2"
                                          << "Button3" << QRect(402, 358, 75, 25) << "Фото >>"
                                          << "Посмотреть фотографию";
        QTest::newRow("coif show") << "Tchepes"
                                   << "Button2" << QRect(8, 224, 113, 25) << "Показать размеры"
                                   << "Размеры";
        QTest::newRow("mittens photo") << "Tvar2"
                                       << "Button3" << QRect(402, 294, 75, 25) << "Фото >>"
                                       << "Фотография";
        QTest::newRow("braies static close") << "Tbre2"
                                             << "Button1" << QRect(256, 264, 75, 25) << "Закрыть"
                                             << "Закрыть";
    }
    void buttonsCarryTheirCaptionsAndHints() {
        QFETCH(QString, sheet);
        QFETCH(QString, button);
        QFETCH(QRect, area);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        // Nothing is pressed in this test, so the sheet needs no measurements.
        OpenSheet open = openSheet(sheet, QString());
        QPushButton* pushButton = open.window->button(button.toStdString());
        QVERIFY(pushButton);
        QCOMPARE(pushButton->geometry(), area);
        QCOMPARE(pushButton->text(), caption);
        QCOMPARE(pushButton->toolTip(), hint);
        QCOMPARE(hintOf(pushButton), hint);
    }

    void photoButtonsNameTheirCompanionEntry_data() {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("entry");
        QTest::newRow("thigh pieces") << "Tshose2" << 6;
        QTest::newRow("mittens") << "Tvar2" << 7;
        QTest::newRow("arming cap") << "TArmed2" << 8;
    }
    void photoButtonsNameTheirCompanionEntry() {
        QFETCH(QString, sheet);
        QFETCH(int, entry);
        const SheetDescription* description = findSheet(sheet.toStdString());
        // Null is ruled out first, and the photo entry is checked before it is dereferenced below.
        // This test reads the description alone and opens no window.
        QVERIFY(description && description->photo);
        QCOMPARE(description->photo->button.name, std::string_view("Button3"));
        QCOMPARE(description->photo->companionEntry, entry);
    }

    void notesSurviveShowAndReset_data() {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("text");
        QTest::newRow("cloak, first line") << "Tcoat"
                                           << "Label3"
                                           << "Кол-во клиньев зависит ";
        QTest::newRow("cloak, second line") << "Tcoat"
                                            << "Label4"
                                            << "от ширины ткани";
        QTest::newRow("laced hood gores") << "THud2"
                                          << "Label1"
                                          << "Ширина клиньев от 15 до 25 см";
        QTest::newRow("laced hood count") << "THud2"
                                          << "Label2"
                                          << "возможно 2 шт";
        QTest::newRow("unlaced hood gores") << "Thuds"
                                            << "Label1"
                                            << "Ширина клиньев от 15 до 25 см";
        QTest::newRow("unlaced hood count") << "Thuds"
                                            << "Label2"
                                            << "возможно 2 шт";
        QTest::newRow("quilted coat sleeve") << "TSteg2"
                                             << "Label23"
                                             << "Рукав";
        QTest::newRow("quilted coat collar") << "TSteg2"
                                             << "Label22"
                                             << "Воротник";
        QTest::newRow("mittens thumb") << "Tvar2"
                                       << "Label12"
                                       << "Длина большого";
        QTest::newRow("mittens thumb, second line") << "Tvar2"
                                                    << "Label13"
                                                    << "пальца";
        QTest::newRow("mittens width") << "Tvar2"
                                       << "Label15"
                                       << "Ширина";
    }
    void notesSurviveShowAndReset() {
        QFETCH(QString, sheet);
        QFETCH(QString, note);
        QFETCH(QString, text);
        OpenSheet open = openSheet(sheet, sampleOf(sheet).boxes);
        // The pointer is taken before the presses and read again after them, so the same label
        // object has to keep its text; one that was deleted and made anew would not do.
        QLabel* label = open.note(note);
        QVERIFY(label);
        QCOMPARE(label->text(), text);

        open.show()->click();
        open.reset()->click();

        QCOMPARE(label->text(), text);
        // Shows that the reset did clear the dimension labels, so the unchanged note was not
        // simply left by a reset that did nothing.
        for (const QString& dimension : open.labelTexts()) QVERIFY(dimension.isEmpty());
    }

    void quiltedCoatCaptionsAreBoldOnTheWindow() {
        OpenSheet open = openSheet("TSteg2", QString());
        QLabel* sleeve = open.note("Label23");
        QVERIFY(sleeve);
        QCOMPARE(sleeve->geometry(), QRect(560, 16, 49, 20));
        QVERIFY(sleeve->font().bold());
        QCOMPARE(sleeve->font().pixelSize(), 16);
        // With no fill of its own, the caption lets the window's background show through.
        QVERIFY(!sleeve->autoFillBackground());
        // The pattern is anchored at both ends, so it matches Image1, Image2 and Image3 but not a
        // name such as Image12.
        QCOMPARE(open.window->findChildren<QLabel*>(QRegularExpression("^Image[123]$")).size(), 3);
    }

    void portsKeepTheCasingDepthWhenThePressFails() {
        // The first show and reset leave the labels empty, as after normal use. The measurements
        // are then replaced in place, so the open window meets blank values at its next press.
        OpenSheet open = openSheet("Tshtani", sampleOf("Tshtani").boxes);
        open.show()->click();
        open.reset()->click();
        *open.person = MeasurementValues();

        open.show()->click();

        expectOneFailure(doubleFailure);
        // The first label, "3", needs no measurement and is written before the failure. The other
        // five keep the empty texts that the reset gave them.
        QCOMPARE(open.labelTexts(), QStringList({"3", "", "", "", "", ""}));
        QCOMPARE(open.window->frontButton(), open.show());
    }

    void portsOpenAtTheirDesignedPlace() {
        OpenSheet open = openSheet("Tshtani", QString());
        QCOMPARE(open.window->pos(), QPoint(191, 107));
    }

    void staticBraiesShowOnlyDrawings() {
        OpenSheet open = openSheet("Tbre2", sampleOf("Tbre4").boxes);
        QCOMPARE(open.window->windowTitle(), "Брэ, ревет");
        QCOMPARE(open.window->size(), QSize(610, 313));
        QVERIFY(open.window->description().labels.empty());
        // With neither show nor reset on this sheet there is no front button, and the measurements
        // passed in above have no labels to fill.
        QCOMPARE(open.window->frontButton(), nullptr);
        const QList<QPushButton*> buttons = open.window->findChildren<QPushButton*>();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.front()->objectName(), "Button1");

        QLabel* appearance = open.window->findChild<QLabel*>("Image2");
        QVERIFY(appearance);
        QCOMPARE(appearance->parentWidget()->objectName(), "Panel1");
        QCOMPARE(appearance->parentWidget()->geometry(), QRect(440, 48, 161, 201));
        // This geometry is relative to Panel1, not to the window. The picture is centred in the
        // 161x201 panel: 12 pixels are left on each side (12 + 137 + 12) and 16 above and below
        // (16 + 169 + 16).
        QCOMPARE(appearance->geometry(), QRect(12, 16, 137, 169));
        QCOMPARE(appearance->toolTip(), "Внешний вид");
        for (const char* heading : {"Label1", "Label2"}) {
            QLabel* label = open.note(heading);
            QVERIFY(label);
            QVERIFY(label->font().bold());
            QCOMPARE(label->font().pixelSize(), 13);
        }

        QTest::mouseClick(buttons.front(), Qt::LeftButton);
        QVERIFY(!open.window->isVisible());
    }

    // Both windows are open at the same time with equal measurements. Pressing show on one must
    // leave the labels and the front button of the other as they were, so neither may be kept in
    // state that the windows share.
    void hoodsAreIndependent() {
        OpenSheet laced = openSheet("THud2", hoodPerson);
        OpenSheet unlaced = openSheet("Thuds", hoodPerson);
        laced.show()->click();
        for (const QString& text : unlaced.labelTexts()) QVERIFY(text.isEmpty());
        QCOMPARE(unlaced.window->frontButton(), unlaced.show());
    }

    // A filled label lies on blank paper where the drawing has nothing to hide.
    void filledLabelLiesOnBlankPaper_data() {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        // This row brings its own measurements in place of the sample's, to get the text "4,5" for
        // this label.
        QTest::newRow("quilted coat, slant of the back")
            << "TSteg2"
            << "A=48 E=70 F=50 J=30 K=15 L=44 M=56 O=25 P=16 T=45 U=30"
            << "Label3"
            << "4,5";
        QTest::newRow("mantle, total top width")
            << "TGarnash2" << sampleOf("TGarnash2").boxes << "Label6"
            << "114";
    }
    void filledLabelLiesOnBlankPaper() {
        QFETCH(QString, sheet);
        QFETCH(QString, boxes);
        QFETCH(QString, label);
        QFETCH(QString, text);
        OpenSheet open = openSheet(sheet, boxes);
        open.show()->click();
        QLabel* filled = open.window->label(label.toStdString());
        QCOMPARE(filled->text(), text);
        // The drawing is rendered afresh from its picture and not grabbed from the window, so the
        // label's own text is not counted as something lying beneath it.
        const QImage under = drawingUnder(*open.window, filled->geometry());
        // Needed before the count: a null image has no width and no height, so the comparison
        // below would be 0 with 0 and would pass.
        QVERIFY(!under.isNull());
        QCOMPARE(paperIn(under), under.width() * under.height());
    }

    // A label that stands beside a line of its drawing is no more than 4 pixels from it.
    void labelTouchesItsArrow_data() {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("label");
        QTest::newRow("mantle, total top width") << "TGarnash2"
                                                 << "Label6";
        QTest::newRow("mantle, front neck width") << "TGarnash2"
                                                  << "Label7";
        QTest::newRow("quilted coat, slant of the back") << "TSteg2"
                                                         << "Label3";
    }
    void labelTouchesItsArrow() {
        QFETCH(QString, sheet);
        QFETCH(QString, label);
        const SheetExample& sample = sampleOf(sheet);
        OpenSheet open = openSheet(sheet, sample.boxes);
        open.show()->click();
        const QRect area = open.window->label(label.toStdString())->geometry();
        const int gap = 4;
        // Grows the area by 4 pixels on every side, so a 20x13 label gives a 28x21 rectangle
        // around it.
        const QRect around = area.adjusted(-gap, -gap, gap, gap);
        // The larger area contains the smaller one, so it can have more ink only if some dark
        // pixel lies in the ring between them. Ink beneath the label itself counts on both sides
        // and cannot make the test pass.
        QVERIFY(inkIn(drawingUnder(*open.window, around)) >
                inkIn(drawingUnder(*open.window, area)));
    }

    // Every note shows its whole text in the font the windows use here.
    void notesShowTheirWholeText_data() {
        QTest::addColumn<const SheetDescription*>("sheet");
        for (const SheetDescription* sheet : sheetDescriptions()) {
            if (!sheet->notes.empty()) QTest::newRow(sheet->className.data()) << sheet;
        }
    }
    void notesShowTheirWholeText() {
        QFETCH(const SheetDescription*, sheet);
        MeasurementValues nobody;
        PatternSheet window(*sheet, nobody);
        // Widgets get their final style and font when they are first shown, so the texts are
        // measured after this.
        window.show();
        for (const NoteDescription& description : sheet->notes) {
            auto* note = window.findChild<QLabel*>(toQString(description.name));
            QVERIFY2(note, description.name.data());
            const QString name = toQString(description.name) + QLatin1Char(' ') + note->text();
            // A wrapped note has its width fixed and may run out of height, while an unwrapped one
            // stays on a single line and may run out of width.
            if (note->wordWrap()) {
                QVERIFY2(note->heightForWidth(note->contentsRect().width()) <= note->height(),
                         qPrintable(name));
            } else {
                QVERIFY2(note->fontMetrics().horizontalAdvance(note->text()) <=
                             note->contentsRect().width(),
                         qPrintable(name));
            }
            QVERIFY2(window.rect().contains(note->geometry()), qPrintable(name));
        }
    }

    // The shirt's note breaks before its last word.
    void shirtNoteBreaksBeforeItsLastWord() {
        QFile drawing(QStringLiteral(":/pictures/rubaha.svg"));
        QVERIFY(drawing.open(QIODevice::ReadOnly));
        QXmlStreamReader svg(&drawing);
        QStringList words;
        while (!svg.atEnd()) {
            // readElementText() stops at the closing tag, so the loop goes on with the next
            // element. It raises an error if a text element has child elements, which ends the
            // loop and is caught by the check after it.
            if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() == u"text")
                words << svg.readElementText();
        }
        QVERIFY(!svg.hasError());
        // The line break is two text elements in a row in the drawing, so the first must match
        // exactly and the next must hold the last word alone.
        const qsizetype first = words.indexOf(QStringLiteral("на 6-7 см выше"));
        QVERIFY2(first >= 0, qPrintable(words.join(QLatin1Char('|'))));
        // value() gives an empty string past the end of the list, so a missing second line fails
        // the comparison instead of reading out of range.
        QCOMPARE(words.value(first + 1), QStringLiteral("талии"));
    }
};

TAVELIN_SHEET_TEST_MAIN(GarmentSheetsTest)
#include "GarmentSheetsTest.moc"
