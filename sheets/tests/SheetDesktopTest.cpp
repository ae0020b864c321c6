#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRegion>
#include <QRegularExpression>
#include <QStyle>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "DarkDesktopPalette.h"
#include "PatternSheet.h"
#include "SheetCatalogue.h"
#include "SheetExamples.h"
#include "SheetTestSupport.h"

using namespace tavelin;

Q_DECLARE_METATYPE(const SheetDescription*)

namespace {

QString exampleBoxes(const SheetDescription& sheet) {
    for (const SheetExample& example : sheetExamples) {
        if (example.sheet == toQString(sheet.className)) return example.boxes;
    }
    return {};
}

struct FilledSheet {
    MeasurementValues person;
    std::unique_ptr<PatternSheet> window;
};

std::unique_ptr<FilledSheet> filledSheet(const SheetDescription& sheet) {
    auto filled = std::make_unique<FilledSheet>();
    filled->person = person(exampleBoxes(sheet));
    filled->window = std::make_unique<PatternSheet>(sheet, filled->person);
    filled->window->show();
    if (sheet.show) filled->window->showDimensions();
    return filled;
}

// The paper of a sheet: its drawings as drawn and every dimension label and
// note that lies on them or has a background of its own.
QRegion paperOf(const PatternSheet& window) {
    const SheetDescription& sheet = window.description();
    QRegion paper;
    for (const PictureDescription& picture : sheet.pictures) {
        const QWidget* shown = window.findChild<QWidget*>(toQString(picture.name));
        paper += QRect(shown->mapTo(&window, QPoint(0, 0)),
                       picture.pictureSize.boundedTo(shown->size()));
    }
    for (const DimensionLabelDescription& label : sheet.labels) {
        paper += window.label(label.name)->geometry();
    }
    for (const NoteDescription& note : sheet.notes) {
        if (note.background) paper += window.findChild<QLabel*>(toQString(note.name))->geometry();
    }
    return paper;
}

// The drawings' own texts come out a few levels apart from one rendering to
// the next; a text or background that follows the palette is far off.
constexpr int antialiasingNoise = 16;

// The pixels of the region that differ beyond antialiasing.
int differingPixels(const QImage& one, const QImage& other, const QRegion& region) {
    int differing = 0;
    for (const QRect& rect : region) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QColor a = one.pixelColor(x, y);
                const QColor b = other.pixelColor(x, y);
                const int difference =
                    std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                              std::abs(a.blue() - b.blue())});
                if (difference > antialiasingNoise) ++differing;
            }
        }
    }
    return differing;
}

// What a window shows at its first paint: each visible child, by class and
// name, and whether each picture has its drawing.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* window) : window_(window) { window->installEventFilter(this); }

    static QStringList shownIn(const QWidget* window) {
        QStringList shown;
        for (const QWidget* child : window->findChildren<QWidget*>()) {
            if (!child->isVisible()) continue;
            const auto* picture = qobject_cast<const QLabel*>(child);
            const bool drawn = picture && !picture->pixmap().isNull();
            shown << QStringLiteral("%1 %2%3").arg(QLatin1String(child->metaObject()->className()),
                                                   child->objectName(),
                                                   drawn ? QStringLiteral(" drawn") : QString());
        }
        shown.sort();
        return shown;
    }

    bool seen = false;
    QStringList shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint && !seen) {
            seen = true;
            shown = shownIn(window_);
        }
        return false;
    }

private:
    QWidget* window_;
};

}  // namespace

// The sheets as a Linux desktop shows them: under its palette.
class SheetDesktopTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }

    // A drawing and everything on it is paper: under a dark palette it shows
    // exactly as under a light one, while the window around it turns dark.
    void drawingsLookTheSameUnderADarkPalette_data() {
        QTest::addColumn<const SheetDescription*>("sheet");
        for (const SheetDescription* sheet : sheetDescriptions()) {
            QTest::newRow(sheet->className.data()) << sheet;
        }
    }
    void drawingsLookTheSameUnderADarkPalette() {
        QFETCH(const SheetDescription*, sheet);
        const std::unique_ptr<FilledSheet> light = filledSheet(*sheet);
        const QImage lightImage = light->window->grab().toImage();
        const QRegion paper = paperOf(*light->window);

        // A palette that changes while the sheet is open, and one it starts under.
        QApplication::setPalette(darkDesktopPalette());
        const QColor darkFace = darkDesktopPalette().color(QPalette::Button);
        QTRY_COMPARE(light->window->grab().toImage().pixelColor(1, 1), darkFace);
        const QImage changedImage = light->window->grab().toImage();
        const std::unique_ptr<FilledSheet> dark = filledSheet(*sheet);
        const QImage darkImage = dark->window->grab().toImage();

        QCOMPARE(darkImage.size(), lightImage.size());
        QCOMPARE(differingPixels(lightImage, changedImage, paper), 0);
        QCOMPARE(differingPixels(lightImage, darkImage, paper), 0);
        QVERIFY(!paper.contains(QPoint(1, 1)));
        QCOMPARE(darkImage.pixelColor(1, 1), darkFace);
    }

    // A sheet makes its contents when it is first shown, and its first frame
    // already shows all of them, the drawings drawn: nothing comes a frame late.
    void firstFrameShowsTheWholeSheet_data() { drawingsLookTheSameUnderADarkPalette_data(); }
    void firstFrameShowsTheWholeSheet() {
        QFETCH(const SheetDescription*, sheet);
        const MeasurementValues nobody;
        PatternSheet window(*sheet, nobody);
        QVERIFY(window.findChildren<QLabel*>().isEmpty());
        const FirstPaint first(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(first.seen);
        QCoreApplication::processEvents();
        const QStringList settled = FirstPaint::shownIn(&window);
        QCOMPARE(first.shown, settled);
        const auto count = [&](const char* className) {
            return settled.filter(QRegularExpression(QStringLiteral("^%1 ").arg(className))).size();
        };
        QCOMPARE(count("QLabel"), qsizetype(sheet->pictures.size() + sheet->labels.size() +
                                            sheet->notes.size() + 2));
        QCOMPARE(count("QPushButton"),
                 qsizetype(1 + bool(sheet->show) + bool(sheet->reset) + bool(sheet->photo)));
        QCOMPARE(settled.filter(QStringLiteral(" drawn")).size(),
                 qsizetype(sheet->pictures.size()));
    }

    // A screen reader meets each sheet as a window of its own, and hears each
    // value with what it measures.
    void screenReaderHearsWhatEachLabelMeasures_data() {
        drawingsLookTheSameUnderADarkPalette_data();
    }
    void screenReaderHearsWhatEachLabelMeasures() {
        QFETCH(const SheetDescription*, sheet);
        const std::unique_ptr<FilledSheet> filled = filledSheet(*sheet);
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(filled->window.get());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), toQString(sheet->caption));
        for (const DimensionLabelDescription& label : sheet->labels) {
            QAccessibleInterface* spoken =
                QAccessible::queryAccessibleInterface(filled->window->label(label.name));
            QVERIFY2(!spoken->text(QAccessible::Name).isEmpty(), label.name.data());
            QCOMPARE(spoken->text(QAccessible::Name), filled->window->label(label.name)->text());
            QCOMPARE(spoken->text(QAccessible::Description), toQString(label.measuresInRussian));
        }
    }
};

TAVELIN_SHEET_TEST_MAIN(SheetDesktopTest)
#include "SheetDesktopTest.moc"
