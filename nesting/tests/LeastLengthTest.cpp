// The least length is checked against lengths worked out by hand for small
// sets of pieces, and against real layouts: the engine's and the garments'.

#include <QTest>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "ClothLayout.h"
#include "LeastLength.h"
#include "PersonStore.h"
#include "PlacedSearch.h"
#include "SamplePersons.h"
#include "SheetCatalogue.h"
#include "SimpleOutlines.h"

using namespace tavelin;
using namespace tavelin::nesting;

namespace {

// The searches' unit of length: what they cannot see finer than.
constexpr double band = 0.5;
// Enough work for every set here, little enough to stay quick with the sanitizers.
constexpr long testWork = 50'000'000;

std::vector<Outline> copies(const Outline& outline, int count) {
    return std::vector<Outline>(std::size_t(count), outline);
}

std::vector<Outline> joined(std::vector<Outline> a, const std::vector<Outline>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A chainse's worth: front and back, sleeves narrowing to the wrist, side
// gores, underarm gussets.
std::vector<NestItem> chainse() {
    return {{"стан", trapeze(52, 46, 108), 2, {0, 180}},
            {"рукав", rightTrapeze(48, 25, 80), 2, {0, 180}, true},
            {"клин", triangle(30, 80), 4, {0, 180}},
            {"ластовица", rectangle(12, 12), 2, {0, 180}}};
}

std::vector<NestItem> withNap(std::vector<NestItem> items) {
    for (NestItem& item : items) item.rotations = {0};
    return items;
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<Outline>)
Q_DECLARE_METATYPE(NestRequest)

class LeastLengthTest : public QObject {
    Q_OBJECT

private slots:
    // Pieces whose least length is plain: the bound meets it to within the
    // bands it cannot see (more where a width changes fast along the length)
    // and is never above it.
    void meetsTheLeastKnownByHand_data() {
        QTest::addColumn<std::vector<Outline>>("outlines");
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("endOverEnd");
        QTest::addColumn<double>("known");
        QTest::addColumn<double>("within");
        QTest::addColumn<bool>("sharperThanPairs");
        QTest::newRow("two 40 cm panels across 100 cm, the third after them")
            << copies(rectangle(40, 30), 3) << 100.0 << true << 60.0 << 2 * band << true;
        QTest::newRow("any three 48 cm panels across 150 cm, never four")
            << copies(rectangle(48, 30), 4) << 150.0 << true << 60.0 << 2 * band << true;
        QTest::newRow("two 45 cm panels beside one of 55 cm, the other after")
            << joined(copies(rectangle(45, 30), 2), copies(rectangle(55, 20), 2)) << 150.0 << true
            << 40.0 << 2 * band << true;
        QTest::newRow("three 30 cm panels side by side on 100 cm")
            << copies(rectangle(30, 100), 3) << 100.0 << true << 100.0 << 2 * band << false;
        QTest::newRow("three 30 cm panels side by side on 100 cm with a nap")
            << copies(rectangle(30, 100), 3) << 100.0 << false << 100.0 << 2 * band << false;
        QTest::newRow("two 60 cm panels one after another on 100 cm")
            << copies(rectangle(60, 80), 2) << 100.0 << true << 160.0 << 2 * band << false;
        QTest::newRow("two right triangles make a square, one turned end over end")
            << copies(rightTriangle(100, 100), 2) << 100.0 << true << 100.0 << 4 * band << false;
        QTest::newRow("two right triangles one after another with a nap")
            << copies(rightTriangle(100, 100), 2) << 100.0 << false << 200.0 << 4 * band << false;
        // Turned end over end they would share every height, but not the middle.
        QTest::newRow("two triangles as wide as the cloth one after another")
            << copies(triangle(100, 100), 2) << 100.0 << true << 200.0 << 4 * band << true;
    }

    void meetsTheLeastKnownByHand() {
        QFETCH(std::vector<Outline>, outlines);
        QFETCH(double, width);
        QFETCH(bool, endOverEnd);
        QFETCH(double, known);
        QFETCH(double, within);
        QFETCH(bool, sharperThanPairs);
        const LeastLength least = leastLength(outlines, width, endOverEnd, testWork);
        QVERIFY2(least.least() <= known + 1e-9, qPrintable(QString::number(least.least())));
        QVERIFY2(least.least() >= known - within, qPrintable(QString::number(least.least())));
        QCOMPARE(least.chordPieces, outlines.size());
        if (sharperThanPairs)
            QVERIFY2(least.least() > least.pairs + within,
                     qPrintable(
                         QStringLiteral("pairs %1, least %2").arg(least.pairs).arg(least.least())));
    }

    // Lengths worked out by hand from what two pieces can share along the
    // strip, the least length or where said the bound itself: the bound meets
    // them to within a millimetre and never exceeds them; where noted, the
    // least the pieces need two by two stays well below.
    void orderBoundMeetsTheLeastKnownByHand_data() {
        QTest::addColumn<std::vector<Outline>>("outlines");
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("endOverEnd");
        QTest::addColumn<double>("known");
        QTest::addColumn<bool>("sharperThanPairs");
        // Head to tail, their slanted sides flush, the two lie across 150 less
        // 30/80 of the shift along; on 80 cm the shift is 80/3 at least.
        QTest::newRow("two trapezoids head to tail share two thirds of their length")
            << copies(trapeze(50, 20, 80), 2) << 80.0 << true << 160 - 160 / 3.0 << true;
        // The bound itself: each shares at most that with any one before it,
        // so the third adds 80/3 again.
        QTest::newRow("three trapezoids, each sharing two thirds with one before it")
            << copies(trapeze(50, 20, 80), 3) << 80.0 << true << 240 - 320 / 3.0 << true;
        QTest::newRow("two trapezoids with a nap share nothing")
            << copies(trapeze(50, 20, 80), 2) << 80.0 << false << 160.0 << false;
        QTest::newRow("three panels too wide to share, one after another")
            << std::vector<Outline>{rectangle(60, 30), rectangle(60, 40), rectangle(60, 50)}
            << 100.0 << true << 120.0 << false;
        // Beside the L's arm above its foot, never below it: only the L first.
        QTest::newRow("a panel beside an L's arm, the L first, with a nap")
            << std::vector<Outline>{lShape(100, 100, 20), rectangle(60, 120)} << 100.0 << false
            << 140.0 << false;
        QTest::newRow("a panel beside an L's arm, the panel given first, with a nap")
            << std::vector<Outline>{rectangle(60, 120), lShape(100, 100, 20)} << 100.0 << false
            << 140.0 << false;
        QTest::newRow("a panel beside an L's arm, either first, turned")
            << std::vector<Outline>{rectangle(60, 120), lShape(100, 100, 20)} << 100.0 << true
            << 140.0 << false;
    }

    void orderBoundMeetsTheLeastKnownByHand() {
        QFETCH(std::vector<Outline>, outlines);
        QFETCH(double, width);
        QFETCH(bool, endOverEnd);
        QFETCH(double, known);
        QFETCH(bool, sharperThanPairs);
        const LeastLength least = leastLength(outlines, width, endOverEnd, testWork);
        const QByteArray found =
            QStringLiteral("overlaps %1, pairs %2").arg(least.overlaps).arg(least.pairs).toUtf8();
        QVERIFY2(least.overlaps <= known + 1e-9, found.constData());
        QVERIFY2(least.overlaps >= known - 0.1, found.constData());
        QCOMPARE(least.overlapPieces, outlines.size());
        if (sharperThanPairs) QVERIFY2(least.overlaps > least.pairs + band, found.constData());
    }

    // Pieces whose cuts by lines across or along the strip would fit where the
    // pieces themselves cannot: placing them with their shapes, from what the
    // cuts of any two allow, finds the least.
    void placingMeetsWhatCutsMiss_data() {
        QTest::addColumn<std::vector<Outline>>("outlines");
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("endOverEnd");
        QTest::addColumn<double>("known");
        QTest::addColumn<bool>("cutsMissIt");
        // Head to tail their slanted sides run parallel, 13 cm apart across less
        // 13/80 of the shift along: side by side they need 87 cm, on 80 cm the
        // second lies 7 · 80/13 further along; every line across cuts them 74 cm.
        const std::vector<Outline> sleeves = copies(trapeze(50, 24, 80), 2);
        QTest::newRow("two trapezoids head to tail on 80 cm, shifted along")
            << sleeves << 80.0 << true << 80 + 7 * 80 / 13.0 << true;
        QTest::newRow("two trapezoids head to tail on 86 cm, shifted a little")
            << sleeves << 86.0 << true << 80 + 80 / 13.0 << true;
        QTest::newRow("two trapezoids head to tail on 87 cm, side by side, touching")
            << sleeves << 87.0 << true << 80.0 << false;
        // Lying the same way, beside each other they would need 100 cm.
        QTest::newRow("two trapezoids with a nap on 80 cm, one after another")
            << sleeves << 80.0 << false << 160.0 << true;
    }

    void placingMeetsWhatCutsMiss() {
        QFETCH(std::vector<Outline>, outlines);
        QFETCH(double, width);
        QFETCH(bool, endOverEnd);
        QFETCH(double, known);
        QFETCH(bool, cutsMissIt);
        const LeastLength least = leastLength(outlines, width, endOverEnd, testWork);
        double placed = least.pairs;
        std::size_t taken = 0;
        detail::PlacedSearch(outlines, width, endOverEnd, testWork).raise(placed, taken);
        const QString lengths = QStringLiteral("pairs %1, placed %2, least %3, known %4")
                                    .arg(least.pairs)
                                    .arg(placed)
                                    .arg(least.least())
                                    .arg(known);
        QVERIFY2(least.least() <= known + 1e-9, qPrintable(lengths));
        QVERIFY2(placed <= known + 1e-9, qPrintable(lengths));
        QVERIFY2(placed >= known - band, qPrintable(lengths));
        QCOMPARE(taken, outlines.size());
        if (cutsMissIt) QVERIFY2(least.pairs < known - band, qPrintable(lengths));
    }

    // The engine's layouts of a garment's pieces, at several widths, with and
    // without a nap, are never shorter than the bound over the pieces as laid.
    void neverAboveTheEnginesLayout_data() {
        QTest::addColumn<NestRequest>("request");
        for (const double width : {90.0, 110.0, 150.0}) {
            for (const bool nap : {false, true}) {
                NestRequest request;
                request.width = width;
                request.items = nap ? withNap(chainse()) : chainse();
                QTest::addRow("chainse at %.0f cm%s", width, nap ? ", nap" : "") << request;
            }
        }
    }

    void neverAboveTheEnginesLayout() {
        QFETCH(NestRequest, request);
        const NestResult layout = nest(request);
        QVERIFY(layout.tooWide.empty());
        std::vector<Outline> laid;
        for (const nesting::Placement& placement : layout.placements)
            laid.push_back(placement.outline);
        const bool endOverEnd = request.items.front().rotations.size() > 1;
        const LeastLength least = leastLength(laid, request.width, endOverEnd, testWork);
        QVERIFY2(least.least() <= layout.length,
                 qPrintable(
                     QStringLiteral("least %1, layout %2").arg(least.least()).arg(layout.length)));
    }

    // The same for the program's garments as their layouts lie on the cloth.
    void neverAboveAGarmentsLayout_data() {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("nap");
        QTest::addColumn<bool>("folded");
        for (const char* sheet :
             {"TShens2", "TKotta2", "Tkamiz", "TLeg2", "Trubah", "TSteg2", "TSurco2"}) {
            for (const double width : {90.0, 110.0, 150.0})
                QTest::addRow("%s at %.0f cm", sheet, width) << sheet << width << false << false;
            QTest::addRow("%s at 150 cm, nap", sheet) << sheet << 150.0 << true << false;
            QTest::addRow("%s at 150 cm, folded", sheet) << sheet << 150.0 << false << true;
        }
    }

    void neverAboveAGarmentsLayout() {
        QFETCH(QString, sheet);
        QFETCH(double, width);
        QFETCH(bool, nap);
        QFETCH(bool, folded);
        const SheetDescription& description = *findSheet(sheet.toStdString());
        const std::vector<Piece> pieces = buildPieces(
            description,
            pieceInputs(description, measurementValues(samplePersons().front()), {".", ","}));
        const ClothLayout layout = layOutOnCloth(pieces, {width, 1.5, nap, folded, 1, false});
        QVERIFY(!layout.pieces.empty());
        std::vector<Outline> laid;
        for (const ClothPiece& piece : layout.pieces) laid.push_back(piece.outline);
        const LeastLength least = leastLength(laid, layout.stripWidth, !nap, testWork);
        QVERIFY2(least.least() <= layout.length + 1e-6,
                 qPrintable(
                     QStringLiteral("least %1, layout %2").arg(least.least()).arg(layout.length)));
    }

    // Never below the pieces' area over the width nor the tallest piece, worked
    // out here; the same lengths every time; more work never proves less.
    void neverBelowAreaOrTallestAndRepeatable_data() {
        QTest::addColumn<std::vector<Outline>>("outlines");
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("endOverEnd");
        std::vector<Outline> chainsePieces;
        for (const NestItem& item : chainse()) {
            for (int copy = 0; copy < item.count; ++copy) chainsePieces.push_back(item.outline);
        }
        QTest::newRow("chainse at 150 cm") << chainsePieces << 150.0 << true;
        QTest::newRow("chainse at 110 cm, nap") << chainsePieces << 110.0 << false;
        QTest::newRow("narrow panels, area over the width the most")
            << copies(rectangle(10, 30), 20) << 100.0 << true;
        QTest::newRow("one tall piece the most")
            << joined(copies(rectangle(20, 200), 1), copies(triangle(20, 20), 5)) << 100.0 << true;
    }

    void neverBelowAreaOrTallestAndRepeatable() {
        QFETCH(std::vector<Outline>, outlines);
        QFETCH(double, width);
        QFETCH(bool, endOverEnd);
        double area = 0, tallest = 0;
        for (const Outline& outline : outlines) {
            double shoelace = 0, low = outline[0].y, high = low;
            for (std::size_t i = 0; i < outline.size(); ++i) {
                const Point a = outline[i], b = outline[(i + 1) % outline.size()];
                shoelace += a.x * b.y - b.x * a.y;
                low = std::min(low, a.y);
                high = std::max(high, a.y);
            }
            area += std::abs(shoelace) / 2;
            tallest = std::max(tallest, high - low);
        }
        const LeastLength least = leastLength(outlines, width, endOverEnd, testWork);
        QCOMPARE(least.area, area / width);
        QCOMPARE(least.tallest, tallest);
        QVERIFY(least.least() >= std::max(area / width, tallest));
        const LeastLength again = leastLength(outlines, width, endOverEnd, testWork);
        QCOMPARE(again.least(), least.least());
        QCOMPARE(again.chordPieces, least.chordPieces);
        QCOMPARE(again.placed, least.placed);
        QCOMPARE(again.placedPieces, least.placedPieces);
        const LeastLength less = leastLength(outlines, width, endOverEnd, testWork / 100);
        QVERIFY(less.least() <= least.least());
        QVERIFY(less.chordPieces <= least.chordPieces);
    }

    // Without work for the searches, only the other bounds: here the area over
    // the width, 36 cm, where the panels need 60.
    void theSearchesNeedTheirWork() {
        const std::vector<Outline> outlines = copies(rectangle(40, 30), 3);
        const LeastLength none = leastLength(outlines, 100, true, 0);
        QCOMPARE(none.least(), 36.0);
        QVERIFY(none.chordPieces <= 1 && none.columnPieces <= 1 && none.placedPieces == 0);
        QVERIFY(leastLength(outlines, 100, true, testWork).least() >= 60 - 2 * band);
    }

    void refusesWhatCannotBeLaid_data() {
        QTest::addColumn<std::vector<Outline>>("outlines");
        QTest::addColumn<double>("width");
        QTest::newRow("no width") << copies(rectangle(10, 10), 1) << 0.0;
        QTest::newRow("a negative width") << copies(rectangle(10, 10), 1) << -5.0;
        QTest::newRow("a width not a number") << copies(rectangle(10, 10), 1) << std::nan("");
        QTest::newRow("two corners") << std::vector<Outline>{{{0, 0}, {10, 10}}} << 100.0;
        QTest::newRow("no area") << std::vector<Outline>{{{0, 0}, {5, 5}, {10, 10}}} << 100.0;
        QTest::newRow("wider than the strip") << copies(rectangle(120, 10), 1) << 100.0;
    }

    void refusesWhatCannotBeLaid() {
        QFETCH(std::vector<Outline>, outlines);
        QFETCH(double, width);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, leastLength(outlines, width, true));
    }
};

QTEST_GUILESS_MAIN(LeastLengthTest)
#include "LeastLengthTest.moc"
