/*
 * Checks the cloth drawing and its labels by geometry, on the rectangles and arrows that
 * clothLabels reports, and by pixels, on the picture that paintClothLayout draws. The tests lay
 * out sheets from the catalogue for sample persons with layOutGarment, and clothLabels must be
 * given the same pixels per cm as the picture its labels are painted into. On the cloth x runs
 * across the width and y along the length; clothDrawingPoint turns this so that the length runs
 * left to right and x = 0 is the lower edge. A QVERIFY that fails inside a checking function
 * returns from that function alone, so its caller must ask currentTestFailed before going on.
 */
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTest>
#include <clipper.hpp>
#include <cmath>
#include <map>

#include "ClothDrawing.h"
#include "SamplePersons.h"
#include "SheetCatalogue.h"

using namespace tavelin;

namespace {

// Clipper computes on whole numbers, so corners are rounded to 0.001 cm: 12.3456 cm becomes 12346.
constexpr double clipperScale = 1000;  // units to the cm
// 300 / 2.54. The test compares its zooms with this constant by ==, so a data row for print must
// use the constant itself.
constexpr double printed = 118.1;      // pixels per cm at 300 dpi, true size

// Corners listed in either direction come out as a path of one orientation.
ClipperLib::Path toClipper(const std::vector<QPointF>& corners) {
    ClipperLib::Path path;
    for (const QPointF& p : corners) {
        path.push_back({ClipperLib::cInt(std::llround(p.x() * clipperScale)),
                        ClipperLib::cInt(std::llround(p.y() * clipperScale))});
    }
    if (!ClipperLib::Orientation(path)) ClipperLib::ReversePath(path);
    return path;
}
ClipperLib::Path toClipper(const nesting::Outline& outline) {
    std::vector<QPointF> corners;
    for (const nesting::Point& p : outline) corners.emplace_back(p.x, p.y);
    return toClipper(corners);
}
ClipperLib::Path toClipper(const QPolygonF& polygon) {
    return toClipper(std::vector<QPointF>(polygon.begin(), polygon.end()));
}

// cm² of `a` that `operation` with `b` leaves.
double areaOf(const ClipperLib::Path& a, const ClipperLib::Path& b,
              ClipperLib::ClipType operation) {
    // With ctDifference this is the part of `a` outside `b`, so the order of the two counts; with
    // ctIntersection it is their overlap. Contour areas are added without their sign, so they
    // cannot cancel out and the sum is zero just when nothing is left. A square centimetre is
    // 1,000,000 square units.
    ClipperLib::Clipper clipper;
    clipper.AddPath(a, ClipperLib::ptSubject, true);
    clipper.AddPath(b, ClipperLib::ptClip, true);
    ClipperLib::Paths result;
    clipper.Execute(operation, result, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    double area = 0;
    for (const ClipperLib::Path& path : result) area += std::abs(ClipperLib::Area(path));
    return area / (clipperScale * clipperScale);
}

// The glyphs' own extent, as the font draws them, in cm.
QSizeF inkSize(const QString& line, double millimetres) {
    // Measures glyph outlines rather than font metrics, so spacing above, below and beside the
    // letters does not count. Text 4 mm high is set at 400 units, a thousand units to the cm,
    // which the last line divides out.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(static_cast<int>(std::lround(millimetres * 100)));
    QPainterPath path;
    path.addText(0, 0, font, line);
    return path.boundingRect().size() / 1000;
}

// Each text on its own piece, no two touching, each as large as its glyphs;
// a piece with only a mark is named in the legend.
void checkLabels(const ClothLayout& layout, const ClothLabels& labels, const QString& where) {
    // Equal counts, an index in range and no piece met twice together mean that each piece has
    // exactly one label.
    QCOMPARE(labels.labels.size(), layout.pieces.size());
    std::vector<bool> labelled(layout.pieces.size(), false);
    for (const ClothLabel& label : labels.labels) {
        QVERIFY(label.piece < layout.pieces.size());
        QVERIFY(!labelled[label.piece]);
        labelled[label.piece] = true;
        const ClothPiece& laid = layout.pieces[label.piece];
        const QString what = where + ": " + laid.name + QStringLiteral(" № %1").arg(laid.copy);
        // Later steps take the first line and the four corners for granted.
        QVERIFY2(!label.lines.isEmpty() && label.area.size() == 4, qPrintable(what));

        const QRectF box = label.area.boundingRect();
        // Text along the length of the cloth reads along y; turned, along x.
        const bool along = label.degrees == 0;
        QVERIFY2(along || label.degrees == -90, qPrintable(what));
        const double reading = along ? box.height() : box.width();
        const double across = along ? box.width() : box.height();
        double inkHeight = 0;
        for (const QString& line : label.lines) {
            const QSizeF ink = inkSize(line, label.millimetres);
            // The slack of 0.01 cm absorbs the rounding of font size and coordinates.
            QVERIFY2(ink.width() <= reading + 0.01,
                     qPrintable(QString("%1: «%2» is %3 cm long in %4 cm")
                                    .arg(what, line)
                                    .arg(ink.width())
                                    .arg(reading)));
            // Lines are stacked across the reading direction, so their ink heights must fit there
            // in sum.
            inkHeight += ink.height();
        }
        QVERIFY2(inkHeight <= across + 0.01, qPrintable(what));

        // A rectangle flush with a slanted edge may stick out by a sliver once its corners are
        // rounded, hence a small limit instead of zero.
        const double outside =
            areaOf(toClipper(label.area), toClipper(laid.outline), ClipperLib::ctDifference);
        QVERIFY2(outside < 0.01, qPrintable(QString("%1: «%2» lies %3 cm² off its piece")
                                                .arg(what, label.lines.join(' '))
                                                .arg(outside)));
        if (label.marked) {
            // The mark is what stands before the first digit: "B12" gives "B". The legend must
            // hold an entry that is exactly mark, dash and piece name.
            const QString letter = label.lines.front().section(QRegularExpression("\\d"), 0, 0);
            QVERIFY2(labels.legend.contains(letter + QStringLiteral(" — ") + laid.name),
                     qPrintable(what + ": " + labels.legend.join(", ")));
        }
    }
    // Each piece's texts number the pieces its cuts give, each number once,
    // from 1 up: a cut through both layers of folded cloth carries two.
    std::map<QString, std::vector<int>> numbered;
    for (const ClothLabel& label : labels.labels) {
        const ClothPiece& laid = layout.pieces[label.piece];
        const QString text = label.lines.join(' ');
        // Digits in a piece's name must not be taken for copy numbers. A marked text therefore
        // drops everything before its first digit, and a full text keeps just what follows the
        // last №: "клин 2 № 3" gives 3.
        const QString tail = label.marked ? text.section(QRegularExpression("^\\D+"), 1)
                                          : text.section(QStringLiteral("№"), -1);
        std::vector<int> numbers;
        for (const QRegularExpressionMatch& match : QRegularExpression("\\d+").globalMatch(tail))
            numbers.push_back(match.captured().toInt());
        QVERIFY2(int(numbers.size()) == laid.cut,
                 qPrintable(where + ": «" + text + QString("» for a cut of %1").arg(laid.cut)));
        // Collected by name across the whole layout, since the copies of a piece are laid and
        // labelled one by one.
        std::vector<int>& all = numbered[laid.name];
        all.insert(all.end(), numbers.begin(), numbers.end());
    }
    for (auto& [name, numbers] : numbered) {
        std::sort(numbers.begin(), numbers.end());
        // After sorting, position k must hold k + 1. This catches gaps and repeats alike: 1, 3
        // fails at the second number and 1, 2, 2 at the third.
        for (std::size_t k = 0; k < numbers.size(); ++k) {
            QVERIFY2(numbers[k] == int(k) + 1,
                     qPrintable(QString("%1: %2 numbered %3").arg(where, name).arg(numbers[k])));
        }
    }

    // Each arrow along its piece's grain, on the piece, and off every text.
    for (const ClothLabel& label : labels.labels) {
        const ClothPiece& laid = layout.pieces[label.piece];
        const QString what =
            where + ": the arrow of " + laid.name + QStringLiteral(" № %1").arg(laid.copy);
        const QPointF shaft(label.grainTo.x - label.grainFrom.x,
                            label.grainTo.y - label.grainFrom.y);
        const QPointF grain(laid.grainTo.x - laid.grainFrom.x, laid.grainTo.y - laid.grainFrom.y);
        const double length = std::hypot(shaft.x(), shaft.y());
        // Also keeps the division by length below away from zero.
        QVERIFY2(length >= 2, qPrintable(what + QString(" is %1 cm long").arg(length)));
        // The cross product is both lengths times the sine of the angle between them, so dividing
        // the lengths out leaves a limit of 1e-6 on the sine, whatever the arrow's size. An arrow
        // pointing against the grain passes too.
        QVERIFY2(std::abs(shaft.x() * grain.y() - shaft.y() * grain.x()) <=
                     1e-6 * length * std::hypot(grain.x(), grain.y()),
                 qPrintable(what));
        // The arrow is tested as a rectangle as wide as its head over its whole length: the unit
        // normal times the half width gives the step from the shaft to either side.
        const QPointF side = QPointF(-shaft.y(), shaft.x()) / length * grainArrowHalfWidth;
        const QPointF from(label.grainFrom.x, label.grainFrom.y),
            to(label.grainTo.x, label.grainTo.y);
        const ClipperLib::Path arrow =
            toClipper(std::vector<QPointF>{from - side, to - side, to + side, from + side});
        const double off = areaOf(arrow, toClipper(laid.outline), ClipperLib::ctDifference);
        QVERIFY2(off < 0.001, qPrintable(what + QString(" lies %1 cm² off its piece").arg(off)));
        for (const ClothLabel& text : labels.labels) {
            // Zero is exact here: an arrow may share an edge with a text's rectangle, as touching
            // encloses no area, but may not overlap it.
            QVERIFY2(areaOf(arrow, toClipper(text.area), ClipperLib::ctIntersection) == 0,
                     qPrintable(what + " lies under «" + text.lines.join(' ') + "»"));
        }
    }
    for (std::size_t i = 0; i < labels.labels.size(); ++i) {
        // Starting at i + 1 meets each pair once and never sets a label against itself.
        for (std::size_t j = i + 1; j < labels.labels.size(); ++j) {
            const ClothLabel &a = labels.labels[i], &b = labels.labels[j];
            QVERIFY2(areaOf(toClipper(a.area), toClipper(b.area), ClipperLib::ctIntersection) == 0,
                     qPrintable(where + ": «" + a.lines.join(' ') + "» and «" + b.lines.join(' ') +
                                "»"));
        }
    }
}

// Printed at true size, where every text has room, each arrow lies in the
// middle half of its piece across the grain, round its centre of area: not on
// an edge, where it would read as the edge's line.
void checkArrowsReadInTheMiddle(const ClothLayout& layout, const ClothLabels& labels,
                                const QString& where) {
    for (const ClothLabel& label : labels.labels) {
        const nesting::Outline& outline = layout.pieces[label.piece].outline;
        // Sums for the centre of area by the shoelace formula, walking the edges and closing the
        // outline with the modulo. The direction of the outline does not matter, because both sums
        // change sign together.
        double twiceArea = 0, moment = 0, low = INFINITY, high = -INFINITY;
        for (std::size_t k = 0; k < outline.size(); ++k) {
            const nesting::Point p = outline[k], q = outline[(k + 1) % outline.size()];
            const double cross = p.x * q.y - q.x * p.y;
            twiceArea += cross;
            moment += (p.x + q.x) * cross;
            low = std::min(low, p.x);
            high = std::max(high, p.x);
        }
        // For a rectangle 10 cm wide and 4 cm high from the origin, twiceArea is 80 and moment
        // 1200, so the centre is 1200 / 240 = 5.
        const double centre = moment / (3 * twiceArea);
        const double off = std::abs((label.grainFrom.x + label.grainTo.x) / 2 - centre);
        // Just x is compared, as the grain runs along y. On a piece 10 cm wide the arrow may stand
        // up to 2.5 cm to either side of the centre.
        QVERIFY2(off <= (high - low) / 4,
                 qPrintable(QString("%1: the arrow of %2 № %3 lies %4 cm off the middle of a "
                                    "piece %5 cm wide")
                                .arg(where, layout.pieces[label.piece].name)
                                .arg(layout.pieces[label.piece].copy)
                                .arg(off)
                                .arg(high - low)));
    }
}

// The layout drawn on white at a zoom, with the given labels.
QImage paintedLayout(const ClothLayout& layout, double pixelsPerCm,
                     const ClothLabels& labels = {}) {
    // The painter is scaled to centimetres, so positions from clothDrawingPoint times pixelsPerCm
    // are pixels of this image. The format has no alpha, which lets the tests compare pixels
    // directly with opaque white. Without labels the pieces carry neither texts nor arrows.
    const QSizeF size = clothDrawingSize(layout) * pixelsPerCm;
    QImage image(size.toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(pixelsPerCm, pixelsPerCm);
    paintClothLayout(painter, layout, labels);
    return image;
}

}  // namespace

class ClothDrawingTest : public QObject {
    Q_OBJECT

private slots:
    // At true size as printed, and at a window's zooms where a text must be at
    // least ten pixels high; open and folded. Printed, the arrows lie in their
    // pieces' middles.
    void everyGarmentsTextsStandOnTheirPieces_data() {
        // Zooms are a list within a row, so one layout serves several of them. Three widths, open
        // and folded, make six rows.
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("folded");
        QTest::addColumn<QList<double>>("zooms");  // pixels per cm
        for (const double width : {90.0, 110.0, 150.0}) {
            QTest::addRow("%g cm", width) << width << false << QList<double>{printed, 3, 4, 6};
            QTest::addRow("%g cm, folded", width) << width << true << QList<double>{printed, 4};
        }
    }
    void everyGarmentsTextsStandOnTheirPieces() {
        QFETCH(double, width);
        QFETCH(bool, folded);
        QFETCH(QList<double>, zooms);
        const ClothChoice choice{width, 1.5, false, folded, 1};
        const std::vector<PersonRecord> persons = samplePersons();
        int laidOut = 0;
        for (const SheetDescription* sheet : sheetDescriptions()) {
            // Sheets without pieces have nothing to label; they do not count as laid out.
            if (sheet->pieces.pieces.empty()) continue;
            for (const PersonRecord& person : persons) {
                const PieceInputs inputs =
                    pieceInputs(*sheet, measurementValues(person), {".", ","});
                const ClothLayout layout = layOutGarment(*sheet, inputs, choice);
                ++laidOut;
                for (const double pixelsPerCm : zooms) {
                    checkLabels(
                        layout, clothLabels(layout, pixelsPerCm),
                        QString("%1 for %2 at %3 px/cm")
                            .arg(QString::fromUtf8(sheet->className.data()),
                                 QString::fromStdString(person.texts[kNameColumn].value_or("")))
                            .arg(pixelsPerCm));
                    // Stops at the first failure; otherwise the loops would go on and report more
                    // failures for the same row.
                    if (QTest::currentTestFailed()) return;
                    if (pixelsPerCm == printed) {
                        checkArrowsReadInTheMiddle(
                            layout, clothLabels(layout, pixelsPerCm),
                            QString("%1 for %2")
                                .arg(QString::fromUtf8(sheet->className.data()),
                                     QString::fromStdString(
                                         person.texts[kNameColumn].value_or(""))));
                        if (QTest::currentTestFailed()) return;
                    }
                }
            }
        }
        // Guards against passing without having checked anything, as would happen if the catalogue
        // or the list of persons came back empty.
        QVERIFY(laidOut > 10);
    }

    // What to buy only when every piece lies on the cloth; otherwise the
    // summary says first that some do not.
    void theSummarySaysWhatToBuyOnlyForEveryPiece_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("folded");
        QTest::addColumn<bool>("fits");
        QTest::newRow("150 cm") << 150.0 << false << true;
        QTest::newRow("90 cm, folded") << 90.0 << true << true;
        QTest::newRow("30 cm") << 30.0 << false << false;
        QTest::newRow("50 cm, folded") << 50.0 << true << false;
    }
    void theSummarySaysWhatToBuyOnlyForEveryPiece() {
        QFETCH(double, width);
        QFETCH(bool, folded);
        QFETCH(bool, fits);
        // The expected texts have a decimal comma, which the summary takes from the default
        // locale.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        const SheetDescription& sheet = *findSheet("TShens2");
        const ClothLayout layout = layOutGarment(
            sheet, pieceInputs(sheet, measurementValues(samplePersons().front()), {".", ","}),
            {width, 1.5, false, folded, 1});
        const QStringList lines = clothSummaryLines(layout);
        const QString line = clothSummary(layout);
        // Put back before the first check, because a failing one leaves the function at once and
        // the Russian locale would carry over into later tests.
        QLocale::setDefault(QLocale::c());
        QVERIFY(!layout.pieces.empty());
        // Ties the layout's own count to the row: a row marked as fitting must have no piece too
        // wide, and any other row at least one.
        QCOMPARE(layout.piecesTooWide == 0, fits);
        // Must hold before the lines are read by index below.
        QCOMPARE(lines.size(), 3);
        const QString cloth = QString("шириной %1 см").arg(width);
        QVERIFY2(lines[0].contains(cloth) && line.contains(cloth), qPrintable(line));
        QVERIFY2(lines[2].contains(QRegularExpression("^Детали занимают \\d+ %$")),
                 qPrintable(lines[2]));
        if (fits) {
            // The last digit is 0 or 5, so the length to buy comes in steps of 5 cm, such as
            // "1,45".
            QVERIFY2(lines[1].contains(QRegularExpression("^Купить \\d,\\d[05] м$")),
                     qPrintable(lines[1]));
            QVERIFY2(line.startsWith("Нужно "), qPrintable(line));
        } else {
            QVERIFY2(lines[0].startsWith("Не все детали легли"), qPrintable(lines[0]));
            // Without its first letter the word matches whether it is capitalised or not.
            QVERIFY2(!line.contains("упить"), qPrintable(line));
            // The length the laid pieces take is given to the centimetre, not in steps of 5 as the
            // one to buy.
            QVERIFY2(lines[1].contains(QRegularExpression("^Остальным нужно \\d,\\d\\d м$")),
                     qPrintable(lines[1]));
        }
    }

    // The edges' names and the ruler's numbers stand in the margins whole and
    // clear of the edges' lines, however large a screen zoomed out paints them.
    void theMarginsTextsStandClearOfTheEdges_data() {
        QTest::addColumn<bool>("folded");
        QTest::addColumn<double>("pixelsPerCm");
        // Open and folded at four zooms make eight rows, from a coarse window up to 40 pixels to
        // the cm.
        for (const bool folded : {false, true}) {
            for (const double pixelsPerCm : {3.0, 4.0, 6.0, 40.0})
                QTest::addRow("%s, %g px/cm", folded ? "folded" : "open", pixelsPerCm)
                    << folded << pixelsPerCm;
        }
    }
    void theMarginsTextsStandClearOfTheEdges() {
        QFETCH(bool, folded);
        QFETCH(double, pixelsPerCm);
        const SheetDescription& sheet = *findSheet("TShens2");
        const ClothLayout layout = layOutGarment(
            sheet, pieceInputs(sheet, measurementValues(samplePersons().front()), {".", ","}),
            {150, 1.5, false, folded, 1});
        // Painted without labels, so ink above the upper edge or below the lower one comes from
        // the margins' texts, the ruler and the edges' own lines.
        const QImage image = paintedLayout(layout, pixelsPerCm);
        // Pixel rows of the two long edges: the cloth's far side, x = stripWidth, is at the top
        // and x = 0 at the bottom.
        const double top = clothDrawingPoint(layout, {layout.stripWidth, 0}).y() * pixelsPerCm;
        const double bottom = clothDrawingPoint(layout, {0, 0}).y() * pixelsPerCm;
        const double left = clothDrawingPoint(layout, {0, 0}).x() * pixelsPerCm;
        const double end = clothDrawingPoint(layout, {0, layout.length}).x() * pixelsPerCm;
        // At 4 pixels to the cm this is 2 pixels to either side of the edge, at 40 it is 6.5.
        const double line = 0.125 * pixelsPerCm + 1.5;  // half the edge's line, and antialiasing
        // The ruler's ticks hang from the lower edge every 10 cm.
        const auto onTick = [&](int x) {
            // The distance from the column's middle to the nearest multiple of 10 cm, in pixels.
            // With left at 20 and 4 pixels to the cm, column 60 lies at 10.125 cm, half a pixel
            // off the tick, and counts as on it.
            const double cm = (x + 0.5 - left) / pixelsPerCm;
            return std::abs(cm - 10 * std::round(cm / 10)) * pixelsPerCm < 1.5;
        };
        int above = 0, below = 0;
        for (int y = 0; y < image.height(); ++y) {
            // Stops short of the cloth's end, beyond which the length is written;
            // theClothsEndCarriesItsLength looks there.
            for (int x = 0; x < int(end) - 2; ++x) {
                // White, the edges' lines and the ruler's ticks are passed over; what remains
                // outside the cloth must be text.
                if (image.pixel(x, y) == qRgb(255, 255, 255) || std::abs(y + 0.5 - top) <= line ||
                    std::abs(y + 0.5 - bottom) <= line || (y > bottom && onTick(x)))
                    continue;
                if (y > top && y < bottom) continue;
                const QString where = QString("ink at %1, %2; the edges at %3 and %4")
                                          .arg(x)
                                          .arg(y)
                                          .arg(top)
                                          .arg(bottom);
                // The lines themselves were skipped, so this fails on ink in the next pixel beyond
                // them: a text must leave at least that much white.
                QVERIFY2(
                    std::abs(y + 0.5 - top) > line + 1 && std::abs(y + 0.5 - bottom) > line + 1,
                    qPrintable(where + ": touching an edge"));
                // Ink in the last row means that a text may run on below the image.
                QVERIFY2(y < image.height() - 1, qPrintable(where + ": cut off"));
                ++(y < top ? above : below);
            }
        }
        // A picture without any margin text would pass the checks in the loop, so both margins
        // must have shown some ink.
        QVERIFY(above > 0 && below > 0);
    }

    // Past the cloth's end its length stands in the margin, whole, at the
    // zooms of a window and of print.
    void theClothsEndCarriesItsLength() {
        const SheetDescription& sheet = *findSheet("Tvar2");
        const ClothLayout layout = layOutGarment(
            sheet, pieceInputs(sheet, measurementValues(samplePersons().front()), {".", ","}),
            {90, 1.5});
        // Without a length the cloth's end would coincide with its start and the scan below would
        // look in the wrong place.
        QVERIFY(layout.length > 0);
        for (const double pixelsPerCm : {3.0, 5.0, 12.0, 40.0}) {
            const QImage image = paintedLayout(layout, pixelsPerCm);
            // The lower right corner of the cloth; start is the upper left one. Their y values
            // bound the band in which the length must stand.
            const QPointF end = clothDrawingPoint(layout, {0, layout.length}) * pixelsPerCm;
            const QPointF start = clothDrawingPoint(layout, {layout.stripWidth, 0}) * pixelsPerCm;
            // The selvedges' lines run a little past the end, their width and a pixel.
            const double reach = 0.15 * pixelsPerCm + 1;
            int inked = 0;
            for (int y = 0; y < image.height(); ++y) {
                // Begins half a centimetre past the end, clear of the line drawn there: at 40
                // pixels to the cm that skips about 20 columns.
                for (int x = int(end.x() + 0.5 * pixelsPerCm) + 1; x < image.width(); ++x) {
                    if (image.pixel(x, y) == qRgb(255, 255, 255)) continue;
                    ++inked;
                    const QString where =
                        QString("ink at %1, %2 at %3 px/cm").arg(x).arg(y).arg(pixelsPerCm);
                    // Ink in the last column means that the text may run on past the image.
                    QVERIFY2(x < image.width() - 1, qPrintable(where + ": cut off"));
                    QVERIFY2(y >= start.y() - reach && y <= end.y() + reach,
                             qPrintable(where + ": off the cloth's end"));
                }
            }
            // More than a few stray pixels must turn up, so a margin left blank fails.
            QVERIFY2(inked > 20, qPrintable(QString("%1 px/cm").arg(pixelsPerCm)));
        }
    }

    // The ink the texts add to the painted drawing lies in the rectangles
    // they report, turned or not, marks included; and so does the arrows' ink
    // in theirs.
    void textsArePaintedWhereTheySay() {
        const PersonRecord person = samplePersons().front();
        for (const char* name : {"TShens2", "Tsteg3", "Tvar2"}) {
            const SheetDescription& sheet = *findSheet(name);
            const ClothLayout layout = layOutGarment(
                sheet, pieceInputs(sheet, measurementValues(person), {".", ","}), {90, 1.5});
            constexpr double pixelsPerCm = 4;
            // The three pictures below share this layout and zoom, so they match pixel for pixel
            // except for what the labels add. Arrows against bare shows the arrows' ink, and with
            // against arrows shows the texts'.
            const ClothLabels labels = clothLabels(layout, pixelsPerCm);
            ClothLabels arrowsOnly = labels;
            // A label without lines still has its grain arrow, which leaves the arrow as the only
            // thing painted for it.
            for (ClothLabel& label : arrowsOnly.labels) label.lines.clear();
            const QImage with = paintedLayout(layout, pixelsPerCm, labels),
                         arrows = paintedLayout(layout, pixelsPerCm, arrowsOnly),
                         bare = paintedLayout(layout, pixelsPerCm);
            // The arrows' own ink lies on their shafts, heads and all; a stroke
            // thinner than a pixel is drawn a pixel wide, its antialiasing round it.
            std::vector<QRectF> shafts;  // pixels
            for (const ClothLabel& label : labels.labels) {
                const QRectF shaft(clothDrawingPoint(layout, label.grainFrom) * pixelsPerCm,
                                   clothDrawingPoint(layout, label.grainTo) * pixelsPerCm);
                const double reach = grainArrowHalfWidth * pixelsPerCm + 2;
                // The grain may point either way along the cloth, so the rectangle is normalized
                // before it grows. The reach is added above and below because the cloth's length,
                // and with it the shaft, runs left to right in the drawing.
                shafts.push_back(shaft.normalized().adjusted(-2, -reach, 2, reach));
            }
            for (int y = 0; y < arrows.height(); ++y) {
                for (int x = 0; x < arrows.width(); ++x) {
                    // Just pixels that the arrows changed are looked at; the pieces and edges are
                    // the same in both pictures.
                    if (arrows.pixel(x, y) == bare.pixel(x, y)) continue;
                    const QPointF pixel(x + 0.5, y + 0.5);
                    QVERIFY2(
                        std::any_of(shafts.begin(), shafts.end(),
                                    [&](const QRectF& shaft) { return shaft.contains(pixel); }),
                        qPrintable(QString("%1: arrow ink at %2, %3").arg(name).arg(x).arg(y)));
                }
            }
            // The picture with arrows is the base for the texts, so the arrows' ink cancels out
            // and is not held against the texts' rectangles.
            const QImage& without = arrows;
            std::vector<QRectF> drawn;  // pixels, a pixel's antialiasing round each
            for (const ClothLabel& label : labels.labels) {
                QPolygonF corners;
                for (const QPointF& p : label.area)
                    corners << clothDrawingPoint(layout, {p.x(), p.y()}) * pixelsPerCm;
                // The drawing turns the cloth's axes, so the corners are converted one by one and
                // the upright box is taken afterwards.
                drawn.push_back(corners.boundingRect().adjusted(-1, -1, 1, 1));
            }
            std::vector<int> inked(drawn.size(), 0);
            for (int y = 0; y < with.height(); ++y) {
                for (int x = 0; x < with.width(); ++x) {
                    if (with.pixel(x, y) == without.pixel(x, y)) continue;
                    const QPointF pixel(x + 0.5, y + 0.5);
                    bool inside = false;
                    // No early exit: a pixel where two widened boxes meet counts for both labels.
                    for (std::size_t k = 0; k < drawn.size(); ++k) {
                        if (drawn[k].contains(pixel)) {
                            ++inked[k];
                            inside = true;
                        }
                    }
                    QVERIFY2(inside,
                             qPrintable(QString("%1: ink at %2, %3").arg(name).arg(x).arg(y)));
                }
            }
            for (std::size_t k = 0; k < drawn.size(); ++k) {
                // The loop above proves that no ink lies outside the boxes; this proves the
                // converse, that each box has some. A text that was reported but never painted
                // fails here.
                QVERIFY2(inked[k] > 0, qPrintable(QString(name) + ": «" +
                                                  labels.labels[k].lines.join(' ') + "» unseen"));
            }
        }
    }
};

// Runs the slots under a Qt application object, which must exist before fonts and text can be
// used.
QTEST_MAIN(ClothDrawingTest)
#include "ClothDrawingTest.moc"
