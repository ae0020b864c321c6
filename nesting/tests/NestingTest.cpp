// Every layout is checked by computations of its own, not the engine's: the
// outlines recomputed from the reported turn, mirror and shift; overlaps and
// gaps measured with Clipper's intersection of round-grown outlines.

#include <QTest>
#include <atomic>
#include <clipper.hpp>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <thread>

#include "Nesting.h"
#include "OverlapCheck.h"
#include "SimpleOutlines.h"

using namespace tavelin::nesting;

namespace {

// A C open at the top by `opening`, its wall `wall` thick.
Outline cShape(double w, double h, double wall, double opening) {
    const double lip = (w - opening) / 2;
    return {{0, 0},
            {w, 0},
            {w, h},
            {w - lip, h},
            {w - lip, h - wall},
            {w - wall, h - wall},
            {w - wall, wall},
            {wall, wall},
            {wall, h - wall},
            {lip, h - wall},
            {lip, h},
            {0, h}};
}
// Between two circle arcs: the outer of radius r, the inner of radius r bulging
// less, both through the horns.
Outline crescent(double r, double thickness, int steps) {
    Outline outline;
    for (int i = 0; i <= steps; ++i) {
        const double a = std::numbers::pi * (0.15 + 0.7 * i / steps);
        outline.push_back({r * std::cos(a), r * std::sin(a)});
    }
    const double hornY = r * std::sin(std::numbers::pi * 0.15);
    const double hornX = r * std::cos(std::numbers::pi * 0.15);
    // The inner arc: a circle through both horns whose top is `thickness` lower.
    const double topY = r - thickness;
    const double centreY = (hornX * hornX + hornY * hornY - topY * topY) / (2 * (hornY - topY));
    const double radius = topY - centreY;
    const double start = std::atan2(hornY - centreY, hornX);
    for (int i = steps - 1; i > 0; --i) {
        const double a = start + (std::numbers::pi - 2 * start) * i / steps;
        outline.push_back({radius * std::cos(a), centreY + radius * std::sin(a)});
    }
    return outline;
}

NestItem item(const std::string& name, Outline outline, int count,
              std::vector<double> rotations = {0, 180}, bool mirrored = false) {
    return {name, std::move(outline), count, std::move(rotations), mirrored};
}

NestItem atLeftEdge(NestItem item) {
    item.atLeftEdge = true;
    return item;
}

// A garment's worth: panels, sleeves, gores, gussets, a collar in an L.
std::vector<NestItem> garment() {
    return {item("стан", trapeze(64, 52, 110), 2),
            item("рукав", rightTrapeze(44, 26, 58), 2, {0, 180}, true),
            item("клин", triangle(28, 85), 4),
            item("боковой клин", rightTrapeze(30, 4, 80), 2, {0, 180}, true),
            item("ластовица", rectangle(12, 12), 2),
            item("ворот", lShape(30, 22, 7), 1),
            item("подол", crescent(40, 9, 24), 2)};
}

Outline expected(const Outline& outline, const Placement& placement) {
    const double a = placement.rotation * std::numbers::pi / 180;
    Outline result;
    for (Point p : outline) {
        if (placement.mirrored) p.x = -p.x;
        result.push_back({std::cos(a) * p.x - std::sin(a) * p.y + placement.translation.x,
                          std::sin(a) * p.x + std::cos(a) * p.y + placement.translation.y});
    }
    return result;
}

bool sameCorners(const Outline& a, const Outline& b) {
    if (a.size() != b.size()) return false;
    for (const Point& p : a) {
        bool found = false;
        for (const Point& q : b) found = found || std::hypot(p.x - q.x, p.y - q.y) < 1e-6;
        if (!found) return false;
    }
    return true;
}

// Every rule a layout obeys, checked on what the engine reported.
void checkLayout(const NestRequest& request, const NestResult& result) {
    constexpr double tolerance = 1e-4;  // cm
    std::vector<std::vector<int>> copiesSeen(request.items.size());
    double area = 0, top = 0;
    for (const Placement& placement : result.placements) {
        QVERIFY(placement.item < request.items.size());
        const NestItem& item = request.items[placement.item];
        copiesSeen[placement.item].push_back(placement.copy);
        QVERIFY2(std::find(item.rotations.begin(), item.rotations.end(), placement.rotation) !=
                     item.rotations.end(),
                 "a turn that is not allowed");
        QCOMPARE(placement.mirrored, item.mirrored && placement.copy % 2 == 1);
        QVERIFY2(sameCorners(placement.outline, expected(item.outline, placement)),
                 "the outline is not the item's under the reported turn, mirror and shift");
        QVERIFY(std::abs(std::abs(signedArea(placement.outline)) -
                         std::abs(signedArea(item.outline))) < 1e-6);
        for (const Point& p : placement.outline) {
            QVERIFY2(p.x >= -tolerance && p.x <= request.width + tolerance,
                     qPrintable(QStringLiteral("outside the width: %1").arg(p.x)));
            QVERIFY2(p.y >= -tolerance,
                     qPrintable(QStringLiteral("before the cloth: %1").arg(p.y)));
            top = std::max(top, p.y);
        }
        area += std::abs(signedArea(item.outline));
    }
    QVERIFY(std::abs(top - result.length) < tolerance);
    for (std::size_t i = 0; i < request.items.size(); ++i) {
        const bool tooWide = std::any_of(result.tooWide.begin(), result.tooWide.end(),
                                         [&](const TooWide& t) { return t.item == i; });
        std::vector<int>& seen = copiesSeen[i];
        std::sort(seen.begin(), seen.end());
        if (tooWide) {
            QVERIFY2(seen.empty(), "a piece reported too wide was placed");
            continue;
        }
        QCOMPARE(int(seen.size()), request.items[i].count);
        for (int copy = 0; copy < int(seen.size()); ++copy) QCOMPARE(seen[copy], copy);
    }
    if (!result.placements.empty()) {
        QVERIFY2(result.length >= area / request.width - tolerance, "shorter than the area allows");
        QVERIFY(std::abs(result.used - area / (request.width * result.length)) < 1e-9);
    }
    // Closer than the gap less 0.2 mm is an overlap: each outline grown by half of that.
    const double grow = (request.gap - 0.02) / 2;
    std::vector<ClipperLib::Paths> grown;
    for (const Placement& placement : result.placements)
        grown.push_back(check::grown(placement.outline, grow));
    for (std::size_t a = 0; a < grown.size(); ++a) {
        for (std::size_t b = a + 1; b < grown.size(); ++b) {
            const double common = check::overlapArea(grown[a], grown[b]);
            if (common > 1e-4) {
                const Placement& pa = result.placements[a];
                const Placement& pb = result.placements[b];
                QFAIL(qPrintable(QStringLiteral("%1 #%2 and %3 #%4 overlap by %5 cm²")
                                     .arg(QString::fromStdString(request.items[pa.item].name))
                                     .arg(pa.copy + 1)
                                     .arg(QString::fromStdString(request.items[pb.item].name))
                                     .arg(pb.copy + 1)
                                     .arg(common)));
            }
        }
    }
}

// Every copy of a piece on the fold lies with its leftmost corner on x = 0
// and a straight edge along it.
void checkAtLeftEdge(const NestRequest& request, const NestResult& result) {
    int atEdge = 0;
    for (const Placement& placement : result.placements) {
        if (!request.items[placement.item].atLeftEdge) continue;
        ++atEdge;
        // Recomputed from the item, not taken from the engine's outline.
        const Outline laid = expected(request.items[placement.item].outline, placement);
        double left = laid[0].x;
        int onEdge = 0;
        for (const Point& p : laid) left = std::min(left, p.x);
        for (const Point& p : laid) onEdge += std::abs(p.x) < 1e-6;
        QVERIFY2(std::abs(left) < 1e-6, qPrintable(QString::number(left)));
        // A straight edge along it, not a corner touching.
        QVERIFY(onEdge >= 2);
    }
    int wanted = 0;
    for (const NestItem& item : request.items) wanted += item.atLeftEdge ? item.count : 0;
    QCOMPARE(atEdge, wanted);
}

bool samePlacements(const NestResult& a, const NestResult& b) {
    if (a.length != b.length || a.placements.size() != b.placements.size()) return false;
    for (std::size_t i = 0; i < a.placements.size(); ++i) {
        const Placement& p = a.placements[i];
        const Placement& q = b.placements[i];
        if (p.item != q.item || p.copy != q.copy || p.rotation != q.rotation ||
            p.mirrored != q.mirrored || p.translation.x != q.translation.x ||
            p.translation.y != q.translation.y)
            return false;
    }
    return true;
}

NestRequest withEffort(NestRequest request, int effort) {
    request.effort = effort;
    return request;
}

NestRequest withoutShrinking(NestRequest request) {
    request.shrinkStrip = false;
    return request;
}

NestRequest withoutPairs(NestRequest request) {
    request.joinPairs = false;
    return request;
}

// Cloth with a nap: no piece turned end over end.
std::vector<NestItem> withNap(std::vector<NestItem> items) {
    for (NestItem& item : items) item.rotations = {0};
    return items;
}

// The garment but for its curved hems: a layout of straight edges only.
std::vector<NestItem> withoutHems(std::vector<NestItem> items) {
    items.pop_back();
    return items;
}

std::vector<NestItem> garmentWithBandsOnTheFold() {
    std::vector<NestItem> items = garment();
    items.push_back(atLeftEdge(item("пояс", rectangle(6, 70), 2, {0})));
    items.push_back(atLeftEdge(item("ворот", lShape(20, 30, 6), 1, {0})));
    return items;
}

}  // namespace

Q_DECLARE_METATYPE(NestRequest)

class NestingTest : public QObject {
    Q_OBJECT

private slots:
    void obeysEveryRule_data();
    void obeysEveryRule();
    void concavePiecesUseTheirHollows_data();
    void concavePiecesUseTheirHollows();
    void piecesAtTheLeftEdgeTouchIt_data();
    void piecesAtTheLeftEdgeTouchIt();
    void tooWidePieceIsReported();
    void crossedOutlineIsStillPlaced();
    void sameInputSameLayout_data();
    void sameInputSameLayout();
    void cancelKeepsTheBestFinishedLayout();
    void cancelFromAnotherThread();
    void searchWithoutACountReportsItsWork();
    void searchEndsAtTheShortestPossible_data();
    void searchEndsAtTheShortestPossible();
    void refusesWhatCannotBeLaidOut_data();
    void refusesWhatCannotBeLaidOut();
    void aLongerSearchIsNeverLonger_data();
    void aLongerSearchIsNeverLonger();
    void aLongerSearchFindsShorterLayouts();
    void aLongerSearchReportsItsWorkOnce_data();
    void aLongerSearchReportsItsWorkOnce();
    void aCancelledLongerSearchKeepsTheDefaultsLayout();
    void shrinkingKeepsEveryRule_data();
    void shrinkingKeepsEveryRule();
    void pairsKeepEveryRule_data();
    void pairsKeepEveryRule();
    void pairsFindShorterLayouts();
};

void NestingTest::obeysEveryRule_data() {
    QTest::addColumn<NestRequest>("request");
    // A length the layout must reach, where the pieces can only lie one way; 0 for none.
    QTest::addColumn<double>("longest");

    QTest::newRow("panels as wide as the cloth together")
        << NestRequest{150, 0, {item("панель", rectangle(50, 80), 6, {0})}} << 160.0;
    QTest::newRow("garment at 150 cm") << NestRequest{150, 0, garment()} << 0.0;
    QTest::newRow("garment at 90 cm, 5 mm apart") << NestRequest{90, 0.5, garment()} << 0.0;
    QTest::newRow("garment at 110 cm, one search") << NestRequest{110, 0.3, garment(), 1} << 0.0;
    QTest::newRow("garment at 150 cm, 3 cm apart") << NestRequest{150, 3, garment()} << 0.0;
    QTest::newRow("L shapes in four turns")
        << NestRequest{60, 0, {item("уголок", lShape(30, 40, 8), 10, {0, 90, 180, 270})}} << 0.0;
    QTest::newRow("crescents") << NestRequest{100, 0.2, {item("серп", crescent(40, 9, 30), 6)}}
                               << 0.0;
    QTest::newRow("mirrored pairs 1 cm apart")
        << NestRequest{70, 1, {item("рукав", rightTrapeze(40, 15, 50), 5, {0, 180}, true)}} << 0.0;
    QTest::newRow("turns of 45 degrees")
        << NestRequest{80, 0, {item("ромб", trapeze(30, 10, 25), 6, {0, 45, 90, 135})}} << 0.0;
    QTest::newRow("too long across, laid along")
        << NestRequest{60, 0, {item("пояс", rectangle(120, 6), 3, {0, 90})}} << 120.0;
}

void NestingTest::obeysEveryRule() {
    QFETCH(NestRequest, request);
    QFETCH(double, longest);
    const NestResult result = nest(request);
    QVERIFY(result.tooWide.empty());
    QVERIFY(!result.cancelled);
    checkLayout(request, result);
    if (longest > 0)
        QVERIFY2(result.length <= longest + 1e-6, qPrintable(QString::number(result.length)));
}

// A piece goes into the hollow of a concave one when that is the lowest place,
// even one it reaches only through a narrower opening.
void NestingTest::concavePiecesUseTheirHollows_data() {
    QTest::addColumn<NestRequest>("request");
    QTest::addColumn<double>("length");

    QTest::newRow("squares inside an open U")
        << NestRequest{40,
                       0,
                       {item("U", cShape(40, 30, 5, 30), 1, {0}),
                        item("квадрат", rectangle(14, 14), 2, {0})}}
        << 30.0;
    QTest::newRow("a square inside a nearly closed C")
        << NestRequest{40,
                       0,
                       {item("C", cShape(40, 30, 5, 6), 1, {0}),
                        item("квадрат", rectangle(18, 14), 1, {0})}}
        << 30.0;
    QTest::newRow("L shapes interlocked")
        << NestRequest{40, 0, {item("L", lShape(40, 30, 10), 2, {0, 180})}} << 40.0;
    // The cloak's gores: side by side only when every second one is turned.
    QTest::newRow("wedges turned against each other")
        << NestRequest{60, 0, {item("клин", triangle(20, 80), 5, {0, 180})}} << 80.0;
}

void NestingTest::concavePiecesUseTheirHollows() {
    QFETCH(NestRequest, request);
    QFETCH(double, length);
    const NestResult result = nest(request);
    checkLayout(request, result);
    // Touching pieces meet to within a micrometre.
    QVERIFY2(std::abs(result.length - length) < 1e-4, qPrintable(QString::number(result.length)));
}

// Pieces on the fold lie with their leftmost corner on x = 0 and their fold
// edge along it; the others nest round them, into their hollows too.
void NestingTest::piecesAtTheLeftEdgeTouchIt_data() {
    QTest::addColumn<NestRequest>("request");
    // The length the layout must reach; 0 for none.
    QTest::addColumn<double>("longest");

    QTest::newRow("squares in the hollows of Ls on the fold")
        << NestRequest{50,
                       0,
                       {atLeftEdge(item("L", lShape(50, 50, 15), 2, {0})),
                        item("квадрат", rectangle(35, 35), 2, {0})}}
        << 100.0;
    QTest::newRow("fold pieces above and below the others")
        << NestRequest{60,
                       0,
                       {atLeftEdge(item("стан", rightTrapeze(40, 15, 90), 2, {0})),
                        item("клин", triangle(20, 80), 4)}}
        << 0.0;
    // Straight up on both sides: either turn lays a side along the edge.
    QTest::newRow("turned end over end, still at the edge")
        << NestRequest{70,
                       0.5,
                       {atLeftEdge(item("стан", {{0, 0}, {30, 0}, {30, 50}, {0, 60}}, 3, {0, 180})),
                        item("рукав", rightTrapeze(40, 15, 50), 4, {0, 180}, true),
                        item("ластовица", rectangle(12, 12), 2)}}
        << 0.0;
    QTest::newRow("garment with its bands on the fold")
        << NestRequest{75, 0.3, garmentWithBandsOnTheFold()} << 0.0;
}

void NestingTest::piecesAtTheLeftEdgeTouchIt() {
    QFETCH(NestRequest, request);
    QFETCH(double, longest);
    const NestResult result = nest(request);
    QVERIFY(result.tooWide.empty());
    checkLayout(request, result);
    checkAtLeftEdge(request, result);
    if (longest > 0)
        QVERIFY2(result.length <= longest + 1e-4, qPrintable(QString::number(result.length)));
}

void NestingTest::tooWidePieceIsReported() {
    NestRequest request{90, 0.5, garment()};
    request.items.push_back(item("полотнище", rectangle(120, 100), 2, {0, 180}));
    // Wider than the cloth lying across, but it may be turned along.
    request.items.push_back(item("пояс", rectangle(100, 5), 1, {0, 90}));
    const NestResult result = nest(request);
    QCOMPARE(int(result.tooWide.size()), 1);
    QCOMPARE(result.tooWide[0].item, request.items.size() - 2);
    QCOMPARE(result.tooWide[0].narrowest, 120.0);
    checkLayout(request, result);

    // Nothing left to lay out, all searches still run.
    const NestRequest alone{90, 0, {request.items[request.items.size() - 2]}};
    const NestResult nothing = nest(alone);
    QCOMPARE(int(nothing.tooWide.size()), 1);
    QVERIFY(nothing.placements.empty());
    QCOMPARE(nothing.length, 0.0);
}

// An outline that crosses itself and repeats a corner, as a hand-made file may
// hold: every copy still lies on the cloth, inside it.
void NestingTest::crossedOutlineIsStillPlaced() {
    NestRequest request{40, 0, {}};
    request.searches = 2;
    request.items.push_back(item("перекрученная",
                                 {{34.75, 1.25},
                                  {10.25, 16},
                                  {22.5, 0.25},
                                  {12, 49.5},
                                  {48, 49.5},
                                  {49.5, 49.5},
                                  {49.5, 49.5},
                                  {49.5, 49.5}},
                                 2, {0, 45, 137.5}));
    request.items.push_back(item("клин", {{24, 0}, {0, 12.5}, {0, 0}}, 1, {0}));
    const NestResult result = nest(request);
    QVERIFY(result.tooWide.empty());
    QCOMPARE(int(result.placements.size()), 3);
    for (const Placement& placement : result.placements) {
        for (const Point& p : placement.outline) {
            QVERIFY2(p.x >= -1e-6 && p.x <= request.width + 1e-6 && p.y >= -1e-6 &&
                         p.y <= result.length + 1e-6,
                     qPrintable(QStringLiteral("%1, %2").arg(p.x).arg(p.y)));
        }
    }
}

void NestingTest::sameInputSameLayout_data() {
    QTest::addColumn<int>("effort");
    QTest::newRow("default search") << 1;
    QTest::newRow("longer search") << thoroughEffort;
}

void NestingTest::sameInputSameLayout() {
    QFETCH(int, effort);
    NestRequest request{110, 0.2, garment()};
    request.effort = effort;
    const NestResult first = nest(request);
    const NestResult second = nest(request);
    QVERIFY(samePlacements(first, second));
}

void NestingTest::cancelKeepsTheBestFinishedLayout() {
    const NestRequest request{150, 0, garment(), 20};
    std::atomic<bool> cancel = false;
    std::vector<int> heard;
    NestControl control{&cancel, [&](int done, int total) {
                            QCOMPARE(total, 20);
                            heard.push_back(done);
                            if (done == 3) cancel = true;
                        }};
    const NestResult result = nest(request, control);
    QVERIFY(result.cancelled);
    QCOMPARE(heard, (std::vector<int>{1, 2, 3}));
    checkLayout(request, result);
    QVERIFY(!result.placements.empty());

    const NestResult early = nest(request, NestControl{&cancel, {}});
    QVERIFY(early.cancelled);
    QVERIFY(early.placements.empty());
}

// As a window runs it: on a worker thread, cancelled from the window's thread
// long before its searches are done.
void NestingTest::cancelFromAnotherThread() {
    const NestRequest request{110, 0.5, garment(), 1000000};
    std::atomic<bool> cancel = false;
    std::atomic<int> done = 0;
    NestResult result;
    std::thread worker([&] {
        result = nest(request, NestControl{&cancel, [&](int finished, int) { done = finished; }});
    });
    QTRY_VERIFY_WITH_TIMEOUT(done >= 2, 30000);
    cancel = true;
    worker.join();
    QVERIFY(result.cancelled);
    QVERIFY(done < 1000000);
    checkLayout(request, result);
    QVERIFY(!result.placements.empty());
}

// Without a number of searches, the search runs until its work is spent or it
// stops finding shorter layouts; what it hears grows to the whole and ends there.
void NestingTest::searchWithoutACountReportsItsWork() {
    const NestRequest request{150, 0.5, garment()};
    QCOMPARE(request.searches, 0);
    std::vector<std::pair<int, int>> heard;
    const NestResult result = nest(request, NestControl{nullptr, [&](int done, int total) {
                                                            heard.push_back({done, total});
                                                        }});
    checkLayout(request, result);
    // More than the three starting orders.
    QVERIFY2(heard.size() > 3, qPrintable(QString::number(heard.size())));
    for (std::size_t i = 0; i < heard.size(); ++i) {
        QCOMPARE(heard[i].second, 1000);
        if (i > 0) QVERIFY(heard[i].first >= heard[i - 1].first);
    }
    QCOMPARE(heard.back().first, 1000);
    // Searching longer never gives a longer layout than the first few orders.
    const NestResult few = nest(NestRequest{150, 0.5, garment(), 3});
    QVERIFY(result.length <= few.length);
}

// A layout no layout can be shorter than (the pieces' area over the width, or
// the tallest piece) ends the search at once; one a little longer does not.
void NestingTest::searchEndsAtTheShortestPossible_data() {
    QTest::addColumn<NestRequest>("request");
    QTest::addColumn<double>("shortest");
    QTest::addColumn<bool>("endsAtOnce");
    QTest::newRow("panels filling the width")
        << NestRequest{30, 0, {item("полотнище", rectangle(10, 20), 3)}} << 20.0 << true;
    QTest::newRow("a band beside the tallest piece")
        << NestRequest{40,
                       0,
                       {item("стан", rectangle(30, 50), 1), item("пояс", rectangle(10, 20), 2)}}
        << 50.0 << true;
    QTest::newRow("panels one row short of the width")
        << NestRequest{25, 0, {item("полотнище", rectangle(10, 20), 3)}} << 40.0 << false;
}

void NestingTest::searchEndsAtTheShortestPossible() {
    QFETCH(NestRequest, request);
    QFETCH(double, shortest);
    QFETCH(bool, endsAtOnce);
    std::vector<int> heard;
    const NestResult result =
        nest(request, NestControl{nullptr, [&](int done, int) { heard.push_back(done); }});
    checkLayout(request, result);
    // Pieces laid touching may overlap by a fraction of a micrometre.
    QVERIFY2(std::abs(result.length - shortest) < 1e-3, qPrintable(QString::number(result.length)));
    QCOMPARE(heard.back(), 1000);
    QCOMPARE(heard.size() == 1, endsAtOnce);
}

void NestingTest::refusesWhatCannotBeLaidOut_data() {
    QTest::addColumn<NestRequest>("request");
    const NestItem square = item("квадрат", rectangle(10, 10), 1);
    QTest::newRow("no width") << NestRequest{0, 0, {square}};
    QTest::newRow("width not a number") << NestRequest{std::nan(""), 0, {square}};
    QTest::newRow("negative gap") << NestRequest{100, -1, {square}};
    QTest::newRow("negative count") << NestRequest{100, 0, {item("x", rectangle(1, 1), -1)}};
    QTest::newRow("no turn") << NestRequest{100, 0, {item("x", rectangle(1, 1), 1, {})}};
    QTest::newRow("two corners") << NestRequest{100, 0, {item("x", {{0, 0}, {1, 1}}, 1)}};
    QTest::newRow("no area") << NestRequest{100, 0, {item("x", {{0, 0}, {1, 1}, {2, 2}}, 1)}};
    QTest::newRow("too many pieces") << NestRequest{
        100, 0, {item("x", rectangle(1, 1), 3000), item("y", rectangle(1, 1), 3000)}};
    QTest::newRow("too many turns")
        << NestRequest{100, 0, {item("x", rectangle(1, 1), 1, std::vector<double>(361, 0))}};
    QTest::newRow("corner far away")
        << NestRequest{100, 0, {item("x", {{0, 0}, {1e300, 0}, {0, 1}}, 1)}};
    QTest::newRow("no effort") << withEffort(NestRequest{100, 0, {square}}, 0);
    QTest::newRow("effort beyond a hundred") << withEffort(NestRequest{100, 0, {square}}, 101);
    QTest::newRow("more searches than can be counted")
        << withEffort(NestRequest{100, 0, {square}, 1 << 30}, 2);
}

void NestingTest::refusesWhatCannotBeLaidOut() {
    QFETCH(NestRequest, request);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, nest(request));
}

// A longer search keeps the default search's layout unless it finds a shorter
// one: never longer, and the same layout when not shorter.
void NestingTest::aLongerSearchIsNeverLonger_data() {
    QTest::addColumn<NestRequest>("request");
    QTest::newRow("garment at 60 cm") << NestRequest{60, 0.5, garment()};
    QTest::newRow("garment at 90 cm") << NestRequest{90, 0, garment()};
    QTest::newRow("garment at 110 cm, 5 mm apart") << NestRequest{110, 0.5, garment()};
    QTest::newRow("garment at 150 cm") << NestRequest{150, 0, garment()};
    QTest::newRow("garment at 140 cm, twenty orders") << NestRequest{140, 0.5, garment(), 20};
    QTest::newRow("L shapes in four turns")
        << NestRequest{60, 0, {item("уголок", lShape(30, 40, 8), 10, {0, 90, 180, 270})}};
    QTest::newRow("mirrored sleeves and gores, with a nap")
        << NestRequest{70,
                       1,
                       {item("рукав", rightTrapeze(40, 15, 50), 5, {0}, true),
                        item("клин", triangle(20, 80), 6, {0})}};
}

void NestingTest::aLongerSearchIsNeverLonger() {
    QFETCH(NestRequest, request);
    const NestResult quick = nest(request);
    const NestResult longer = nest(withEffort(request, thoroughEffort));
    checkLayout(request, longer);
    QVERIFY(!longer.cancelled);
    QVERIFY2(
        longer.length <= quick.length,
        qPrintable(QStringLiteral("%1 cm against %2 cm").arg(longer.length).arg(quick.length)));
    if (longer.length == quick.length) QVERIFY(samePlacements(longer, quick));
}

// Over several cloths the longer search finds shorter layouts, not only the same.
void NestingTest::aLongerSearchFindsShorterLayouts() {
    double quick = 0, longer = 0;
    int shorter = 0;
    for (const double width : {90.0, 110.0, 150.0}) {
        const NestRequest request{width, 0, garment()};
        const double a = nest(request).length;
        const double b = nest(withEffort(request, thoroughEffort)).length;
        quick += a;
        longer += b;
        shorter += b < a;
    }
    QVERIFY2(shorter > 0 && longer < quick,
             qPrintable(QStringLiteral("%1 cm against %2 cm").arg(longer).arg(quick)));
}

// Its progress is one over all its walks, never back, to the end; with a
// number of orders it lays out that many times the effort.
void NestingTest::aLongerSearchReportsItsWorkOnce_data() {
    QTest::addColumn<int>("searches");
    QTest::addColumn<int>("effort");
    QTest::newRow("budgeted, three times") << 0 << 3;
    QTest::newRow("budgeted, the longer search") << 0 << thoroughEffort;
    QTest::newRow("twenty orders, three times") << 20 << 3;
}

void NestingTest::aLongerSearchReportsItsWorkOnce() {
    QFETCH(int, searches);
    QFETCH(int, effort);
    NestRequest request{150, 0.5, garment(), searches};
    request.effort = effort;
    std::vector<std::pair<int, int>> heard;
    const NestResult result = nest(request, NestControl{nullptr, [&](int done, int total) {
                                                            heard.push_back({done, total});
                                                        }});
    checkLayout(request, result);
    QVERIFY(!heard.empty());
    const int total = (searches > 0 ? searches : 1000) * effort;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        QCOMPARE(heard[i].second, total);
        if (i > 0)
            QVERIFY2(
                heard[i].first >= heard[i - 1].first,
                qPrintable(
                    QStringLiteral("%1 after %2").arg(heard[i].first).arg(heard[i - 1].first)));
    }
    QCOMPARE(heard.back().first, total);
    if (searches > 0) {
        QCOMPARE(int(heard.size()), total);
        QCOMPARE(heard.front().first, 1);
    }
}

// Cancelled in its own walk, the longer search gives the best layout so far:
// the default search's, or a shorter one.
void NestingTest::aCancelledLongerSearchKeepsTheDefaultsLayout() {
    const NestRequest request{110, 0.5, garment(), 30};
    const NestResult quick = nest(request);
    std::atomic<bool> cancel = false;
    NestControl control{&cancel, [&](int done, int total) {
                            if (done > total / 2) cancel = true;
                        }};
    const NestResult cut = nest(withEffort(request, 4), control);
    QVERIFY(cut.cancelled);
    checkLayout(request, cut);
    QVERIFY2(cut.length <= quick.length,
             qPrintable(QStringLiteral("%1 cm against %2 cm").arg(cut.length).arg(quick.length)));
}

// The layout shortened by moving its pieces apart on a shorter strip keeps
// every rule, is never longer than the bottom-left layout it started from (the
// same when not shorter), is the same for the same input, and where marked is
// shorter.
void NestingTest::shrinkingKeepsEveryRule_data() {
    QTest::addColumn<NestRequest>("request");
    QTest::addColumn<bool>("shorter");
    // One order of the pieces laid bottom-left leaves the most to shorten.
    QTest::newRow("garment at 90 cm, one order") << NestRequest{90, 0, garment(), 1} << true;
    QTest::newRow("garment at 150 cm, one order") << NestRequest{150, 0, garment(), 1} << true;
    QTest::newRow("garment without its hems, with a nap at 90 cm, one order")
        << NestRequest{90, 0, withNap(withoutHems(garment())), 1} << true;
    QTest::newRow("garment on the fold, one order, the longer search")
        << withEffort(NestRequest{75, 0.3, garmentWithBandsOnTheFold(), 1}, thoroughEffort) << true;
    QTest::newRow("L shapes in four turns, one order")
        << NestRequest{60, 0, {item("уголок", lShape(30, 40, 8), 10, {0, 90, 180, 270})}, 1}
        << true;
    QTest::newRow("mirrored sleeves and gores with a nap, 1 cm apart, one order, the longer search")
        << withEffort(NestRequest{70,
                                  1,
                                  {item("рукав", rightTrapeze(40, 15, 50), 5, {0}, true),
                                   item("клин", triangle(20, 80), 6, {0})},
                                  1},
                      thoroughEffort)
        << true;
    // Laid with pairs, this layout is shorter than shrinking made it alone, and
    // shrinks no further.
    QTest::newRow("garment at 110 cm, 5 mm apart, every copy alone")
        << withoutPairs(NestRequest{110, 0.5, garment()}) << true;
    QTest::newRow("garment on the fold")
        << NestRequest{75, 0.3, garmentWithBandsOnTheFold()} << false;
    QTest::newRow("garment at 90 cm, the longer search")
        << withEffort(NestRequest{90, 0, garment()}, thoroughEffort) << true;
    QTest::newRow("garment at 150 cm") << NestRequest{150, 0, garment()} << false;
    QTest::newRow("garment with a nap at 150 cm")
        << NestRequest{150, 0, withNap(garment())} << false;
    QTest::newRow("crescents 2 mm apart")
        << NestRequest{100, 0.2, {item("серп", crescent(40, 9, 30), 6)}} << false;
}

void NestingTest::shrinkingKeepsEveryRule() {
    QFETCH(NestRequest, request);
    QFETCH(bool, shorter);
    const NestResult bottomLeft = nest(withoutShrinking(request));
    const NestResult result = nest(request);
    checkLayout(request, result);
    checkAtLeftEdge(request, result);
    QVERIFY(samePlacements(result, nest(request)));
    QVERIFY2(result.length <= bottomLeft.length,
             qPrintable(QStringLiteral("%1 cm against %2 cm bottom-left")
                            .arg(result.length)
                            .arg(bottomLeft.length)));
    if (shorter)
        QVERIFY2(result.length < bottomLeft.length - 0.1,
                 qPrintable(QStringLiteral("%1 cm against %2 cm bottom-left")
                                .arg(result.length)
                                .arg(bottomLeft.length)));
    if (result.length == bottomLeft.length) QVERIFY(samePlacements(result, bottomLeft));
}

// Gores and mirrored sleeves, as a cloak is cut, beside two panels.
std::vector<NestItem> cloak(int gores) {
    return {item("клин", triangle(40, 120), gores),
            item("рукав", rightTrapeze(50, 25, 70), 2, {0, 180}, true),
            item("полотнище", rectangle(50, 90), 2)};
}

// Copies laid as one pair keep every rule and are the same for the same input;
// where no two copies fill their box much better together, the layout is the
// one with every copy laid alone.
void NestingTest::pairsKeepEveryRule_data() {
    QTest::addColumn<NestRequest>("request");
    QTest::addColumn<bool>("nothingPairs");
    QTest::newRow("cloak at 150 cm") << NestRequest{150, 0, cloak(8)} << false;
    QTest::newRow("cloak at 110 cm, 5 mm apart") << NestRequest{110, 0.5, cloak(10)} << false;
    QTest::newRow("cloak of forty gores") << NestRequest{150, 0, cloak(40)} << false;
    QTest::newRow("cloak with a nap") << NestRequest{140, 0, withNap(cloak(6))} << false;
    QTest::newRow("cloak, the longer search")
        << withEffort(NestRequest{150, 0, cloak(6)}, thoroughEffort) << false;
    QTest::newRow("garment on the fold")
        << NestRequest{75, 0.3, garmentWithBandsOnTheFold()} << false;
    QTest::newRow("garment at 90 cm, twenty orders") << NestRequest{90, 0, garment(), 20} << false;
    QTest::newRow("L shapes in four turns")
        << NestRequest{60, 0, {item("уголок", lShape(30, 40, 8), 10, {0, 90, 180, 270})}} << false;
    QTest::newRow("gores with a nap")
        << NestRequest{75, 0, {item("клин", triangle(30, 90), 8, {0})}} << true;
    QTest::newRow("rectangles") << NestRequest{100, 0, {item("полотнище", rectangle(40, 70), 5)}}
                                << true;
}

void NestingTest::pairsKeepEveryRule() {
    QFETCH(NestRequest, request);
    QFETCH(bool, nothingPairs);
    const NestResult result = nest(request);
    checkLayout(request, result);
    checkAtLeftEdge(request, result);
    QVERIFY(samePlacements(result, nest(request)));
    if (nothingPairs) QVERIFY(samePlacements(result, nest(withoutPairs(request))));
}

// Over cloaks of several gores on several cloths, copies offered in pairs
// give shorter layouts than every copy laid alone: more shorter than longer,
// and shorter in all.
void NestingTest::pairsFindShorterLayouts() {
    double paired = 0, alone = 0;
    int shorter = 0, longer = 0;
    for (const double width : {110.0, 140.0, 150.0}) {
        for (const int gores : {6, 8, 10}) {
            const NestRequest request{width, 0, cloak(gores)};
            const double a = nest(withoutPairs(request)).length;
            const double b = nest(request).length;
            alone += a;
            paired += b;
            shorter += b < a - 0.1;
            longer += b > a + 0.1;
        }
    }
    QVERIFY2(shorter > longer && paired < alone,
             qPrintable(QStringLiteral("%1 cm against %2 cm alone, %3 shorter, %4 longer")
                            .arg(paired)
                            .arg(alone)
                            .arg(shorter)
                            .arg(longer)));
}

QTEST_GUILESS_MAIN(NestingTest)
#include "NestingTest.moc"
