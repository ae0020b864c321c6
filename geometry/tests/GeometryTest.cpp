/*
 * Checks the geometry code with Qt Test: parsing and evaluating expressions, arcs and smooth
 * curves, polygon checks, cut lines with their allowances, and unfolding, splitting and mirroring
 * of outlines. Most tests take their cases from a table filled by the slot of the same name ending
 * in _data. Small helpers build outlines from corners and measure distances on their own, so that
 * results are judged by geometric properties more than by stored coordinates. The tests share no
 * state and can run in any order.
 */
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>

#include "Curves.h"
#include "Expression.h"
#include "Outline.h"
#include "SeamAllowance.h"

using namespace tavelin::geometry;

// Qt needs these declarations, at global scope, before addColumn and QFETCH can carry the types in
// a table.
Q_DECLARE_METATYPE(Polygon)
Q_DECLARE_METATYPE(Outline)
Q_DECLARE_METATYPE(Point)

namespace {

constexpr double pi = 3.14159265358979323846;

Edge straight(Point a, Point b, EdgeKind kind = EdgeKind::Seam) { return {kind, {a, b}}; }

// A rectangle w × h with its top-left corner at the origin, clockwise on the drawing.
Outline rectangle(double w, double h, EdgeKind left = EdgeKind::Seam) {
    // The edges run top, right, foot, left, so the edge whose kind can be chosen is the last, at
    // index 3.
    return {straight({0, 0}, {w, 0}), straight({w, 0}, {w, h}), straight({w, h}, {0, h}),
            straight({0, h}, {0, 0}, left)};
}

double distanceToSegment(Point p, Point a, Point b) {
    const Point ab = b - a;
    // t is the foot of the perpendicular as a fraction of the way from a to b. Clamping it makes a
    // point beyond either end measure to that end. The two ends must differ, or this divides by
    // zero.
    double t = ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / (ab.x * ab.x + ab.y * ab.y);
    t = std::clamp(t, 0.0, 1.0);
    return distance(p, a + ab * t);
}

// An outline through the corners in order, every edge a seam but the ones named.
Outline through(const std::vector<Point>& corners, std::map<std::size_t, EdgeKind> kinds = {}) {
    // The key in kinds is the index of the corner an edge starts from: {2, Hem} hems the edge from
    // corner 2 to corner 3. The last edge closes the outline back to corner 0.
    Outline outline;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const EdgeKind kind = kinds.count(i) ? kinds[i] : EdgeKind::Seam;
        outline.push_back(straight(corners[i], corners[(i + 1) % corners.size()], kind));
    }
    return outline;
}

// Unlike distanceToSegment, this measures to the endless line: the cross product is the area of
// the parallelogram on a–b, and dividing by its base leaves the height.
double distanceToLine(Point p, Point a, Point b) {
    return std::abs(cross(b - a, p - a)) / distance(a, b);
}

// The distance is to the boundary and carries no sign, so a point within the polygon also gets a
// positive value; tests that care about the side call inside as well.
double distanceToPolygon(Point p, const Polygon& polygon) {
    double nearest = INFINITY;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        nearest =
            std::min(nearest, distanceToSegment(p, polygon[i], polygon[(i + 1) % polygon.size()]));
    }
    return nearest;
}

// Counts the edges crossed by a ray going right from p; an odd number means inside. A point
// exactly on the boundary may come out either way.
bool inside(Point p, const Polygon& polygon) {
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point a = polygon[i], b = polygon[j];
        // Comparing with > at both ends counts a corner at the ray's height once, not twice, and
        // passes over level edges, so the division by b.y - a.y never meets zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            in = !in;
        }
    }
    return in;
}

}  // namespace

// Qt pairs a test with its table by name alone, so a test and its _data slot must be renamed
// together. The test runs once for each row.
class GeometryTest : public QObject {
    Q_OBJECT

private slots:
    void expressions_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<double>("expected");
        QTest::newRow("precedence") << "2 + 3 * 4 - 6 / 2" << 11.0;
        QTest::newRow("brackets") << "(2 + 3) * 4" << 20.0;
        QTest::newRow("left to right") << "20 - 5 - 3" << 12.0;
        // Label3 is 45 in the test's lookup, and dividing whole numbers would give 11 here instead
        // of 11.25.
        QTest::newRow("division is real") << "Label3 / 4" << 11.25;
        // -45 + 50 is 5; a minus that took in the whole sum would give -95.
        QTest::newRow("negation binds tightest") << "-Label3 + 50" << 5.0;
        QTest::newRow("fraction") << ".5 + 0.25" << 0.75;
        QTest::newRow("point coordinates") << "A.x * 2 + A.y" << 7.0;
        QTest::newRow("measurement letter") << "T - 1" << 44.0;
        // The four terms are 4, 2, 2 and 5.
        QTest::newRow("functions") << "sqrt(16) + min(3, 2) + max(1, 2) + hypot(3, 4)" << 13.0;
        QTest::newRow("degrees") << "sin(30) + cos(60) + tan(45)" << 2.0;
        QTest::newRow("atan2 in degrees") << "atan2(1, 1)" << 45.0;
    }
    void expressions() {
        QFETCH(QString, source);
        QFETCH(double, expected);
        const Expression expression = Expression::parse(source.toStdString());
        // Stands in for the values of a piece. A name outside this list throws, and as evaluate
        // lets the exception through, a misread name fails the test instead of passing as zero.
        const double value = expression.evaluate([](const std::string& name) {
            if (name == "Label3") return 45.0;
            if (name == "A.x") return 2.0;
            if (name == "A.y") return 3.0;
            if (name == "T") return 45.0;
            throw std::invalid_argument(name);
        });
        // The tolerance covers the rounding of the angle functions, which work in radians inside.
        QVERIFY2(std::abs(value - expected) < 1e-12, qPrintable(QString::number(value)));
    }

    void expressionNames() {
        const Expression expression = Expression::parse("Label2 / 2 + A.x - Label2 * neck");
        // Label2 is read twice but listed once, and A.x is one name, not two. The extra brackets
        // keep the commas of the list from being taken as separators between the macro's
        // arguments.
        QCOMPARE(expression.names(), (std::vector<std::string>{"Label2", "A.x", "neck"}));
    }

    void malformedExpressions_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("position");
        QTest::newRow("empty") << "" << 0;
        // With nothing left to read the position is the length of the text, 8 here. The unclosed
        // bracket likewise reports 6, one past its last character.
        QTest::newRow("dangling operator") << "Label2 +" << 8;
        QTest::newRow("unclosed bracket") << "(1 + 2" << 6;
        QTest::newRow("trailing text") << "1 2" << 2;
        // Faults in a call are reported at the start of the function's name, so this row and the
        // next expect 0.
        QTest::newRow("unknown function") << "root(4)" << 0;
        QTest::newRow("wrong arity") << "min(1)" << 0;
        // A comma has a meaning only between arguments, so the number ends after the 1 and the
        // comma at position 1 is left over.
        QTest::newRow("comma decimal") << "1,5" << 1;
    }
    void malformedExpressions() {
        QFETCH(QString, source);
        QFETCH(int, position);
        try {
            Expression::parse(source.toStdString());
            // Reached only when parse accepts the text. An exception of another type is not caught
            // below and fails the test too.
            QFAIL("parsed");
        } catch (const ExpressionError& error) {
            QCOMPARE(static_cast<int>(error.position()), position);
        }
    }

    // The length of a flattened curve is what the pattern relies on.
    void arcs_data() {
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("degrees");
        QTest::newRow("neck, quarter of r 9") << 9.0 << 90.0;
        QTest::newRow("cloak hem, half of r 140") << 140.0 << 180.0;
        // More than half a circle, so a path that took the shorter way round would come out with
        // the wrong length.
        QTest::newRow("three quarters of r 20") << 20.0 << 270.0;
        QTest::newRow("shallow 10 degrees of r 300") << 300.0 << 10.0;
    }
    void arcs() {
        QFETCH(double, radius);
        QFETCH(double, degrees);
        const Point centre{5, 7};
        // The point of the circle at d degrees. With the centre away from the origin, a path
        // computed around the origin cannot pass.
        auto at = [&](double d) {
            return centre + Point{std::cos(d * pi / 180), std::sin(d * pi / 180)} * radius;
        };
        // Each arc is walked both ways round, and its middle point sits at a third of the angle,
        // so arcPath may not take that point for the halfway one.
        for (const double direction : {1.0, -1.0}) {
            const std::vector<Point> path =
                arcPath(at(0), at(direction * degrees / 3), at(direction * degrees));
            // Chords are shorter than their arc, so the flattened length may differ by up to 0.01
            // cm. For the quarter of radius 9 the true length is about 14.137.
            QVERIFY(std::abs(pathLength(path) - radius * degrees * pi / 180) < 0.01);
            // Points compare exactly, so both ends have to be the given points themselves, not
            // values recomputed from the circle.
            QCOMPARE(path.front(), at(0));
            QCOMPARE(path.back(), at(direction * degrees));
            for (Point p : path) QVERIFY(std::abs(distance(p, centre) - radius) < 1e-9);
        }
    }

    void arcThroughPointsInLineIsStraight() {
        const std::vector<Point> path = arcPath({0, 0}, {5, 5}, {10, 10});
        // No circle passes through three points in one line; the path is expected to hold the two
        // ends and drop the middle point.
        QCOMPARE(path.size(), std::size_t(2));
    }

    void smoothCurvesPassThroughTheirPoints() {
        // Within this test the name through means this list and hides the helper function.
        const std::vector<Point> through{{0, 0}, {3, 4}, {8, 5}, {12, 2}};
        const std::vector<Point> path = smoothPath(through);
        for (Point p : through) {
            const bool met = std::any_of(path.begin(), path.end(),
                                         [&](Point q) { return distance(p, q) < 1e-9; });
            QVERIFY(met);
        }
        // Through points on a circle, the curve comes close to the circle's arc.
        std::vector<Point> onCircle;
        // Seven points, 15 degrees apart, on a quarter of a circle of radius 20, whose arc is 10π
        // long, about 31.416.
        for (int d = 0; d <= 90; d += 15) {
            onCircle.push_back({20 * std::cos(d * pi / 180), 20 * std::sin(d * pi / 180)});
        }
        QVERIFY(std::abs(pathLength(smoothPath(onCircle)) - 10 * pi) < 0.05);
    }

    void simplePolygons_data() {
        QTest::addColumn<Polygon>("polygon");
        QTest::addColumn<bool>("simple");
        QTest::addColumn<double>("area");
        QTest::newRow("square clockwise on the drawing")
            << Polygon{{0, 0}, {2, 0}, {2, 2}, {0, 2}} << true << 4.0;
        QTest::newRow("square the other way")
            << Polygon{{0, 0}, {0, 2}, {2, 2}, {2, 0}} << true << -4.0;
        QTest::newRow("L shape") << Polygon{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}} << true
                                 << 3.0;
        // The two halves turn opposite ways and their areas cancel to 0, so the area alone says
        // little about an outline that crosses itself.
        QTest::newRow("bow tie") << Polygon{{0, 0}, {2, 2}, {2, 0}, {0, 2}} << false << 0.0;
        QTest::newRow("repeated corner")
            << Polygon{{0, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}} << false << 4.0;
        // The edge from (3, 0) to (1, 0) runs back over the whole edge before it and over half of
        // the first one.
        QTest::newRow("spike back along an edge")
            << Polygon{{0, 0}, {2, 0}, {3, 0}, {1, 0}, {1, 2}} << false << 1.0;
        // The corner (2, 0) lies on the first edge without crossing it, and touching already
        // counts as not simple.
        QTest::newRow("corner touching an edge")
            << Polygon{{0, 0}, {4, 0}, {4, 4}, {2, 0.0}, {0, 4}} << false << 8.0;
        QTest::newRow("two points") << Polygon{{0, 0}, {1, 1}} << false << 0.0;
    }
    void simplePolygons() {
        QFETCH(Polygon, polygon);
        QFETCH(bool, simple);
        QFETCH(double, area);
        QCOMPARE(isSimple(polygon), simple);
        // The area is checked for the polygons that are not simple as well, since signedArea sums
        // the corners whatever their shape.
        QCOMPARE(signedArea(polygon), area);
    }

    void allowanceKeepsItsDistance_data() {
        QTest::addColumn<Polygon>("net");
        QTest::addColumn<double>("allowance");
        QTest::addColumn<double>("topmost");  // how high the cut line reaches
        QTest::newRow("rectangle") << Polygon{{0, 0}, {30, 0}, {30, 50}, {0, 50}} << 1.5 << -1.5;
        // A narrow gore's tip: a square corner would reach 23 cm beyond it.
        QTest::newRow("narrow gore") << Polygon{{0, 0}, {6, 90}, {-6, 90}} << 1.5 << -1.5;
        QTest::newRow("L shape with an inner corner")
            << Polygon{{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}} << 2.0 << -2.0;
    }
    void allowanceKeepsItsDistance() {
        QFETCH(Polygon, net);
        QFETCH(double, allowance);
        QFETCH(double, topmost);
        Outline outline;
        for (std::size_t i = 0; i < net.size(); ++i) {
            outline.push_back(straight(net[i], net[(i + 1) % net.size()]));
        }
        const Polygon cut = cutOutline(outline, {allowance, allowance, allowance});
        QVERIFY(isSimple(cut));
        double top = INFINITY;
        for (Point p : cut) {
            QVERIFY(!inside(p, net));
            const double away = distanceToPolygon(p, net);
            // The upper bound follows from the limit on square corners, which reach at most two
            // allowances from the piece's corner. A right angle reaches about 1.41 allowances; the
            // 0.01 allows for rounding.
            QVERIFY2(away > allowance - 0.01 && away < 2 * allowance + 0.01,
                     qPrintable(QString::number(away)));
            top = std::min(top, p.y);
        }
        QVERIFY2(std::abs(top - topmost) < 0.01, qPrintable(QString::number(top)));
        // Square corners where two edges meet at a right angle.
        QVERIFY(distanceToPolygon({net[1].x + allowance, net[1].y - allowance}, cut) < 0.01 ||
                net.size() == 3);
    }

    // A cloak's gore: the square corners where its slanted sides meet the hem's
    // arc keep their allowance; a corner fill that only touched the bands was lost.
    void cutLineClearsTheCornersOfAGore_data() {
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("halfAngle");
        QTest::newRow("r 167.5, 45 degrees") << 167.5 << 22.5;
        QTest::newRow("r 159, 45 degrees") << 159.0 << 22.5;
        QTest::newRow("r 150, 20 degrees") << 150.0 << 10.0;
    }
    void cutLineClearsTheCornersOfAGore() {
        QFETCH(double, radius);
        QFETCH(double, halfAngle);
        // The gore spreads from the origin about the y axis, so its corners lie at (±r·s, r·c) and
        // (±radius·s, radius·c).
        const double s = std::sin(halfAngle * pi / 180), c = std::cos(halfAngle * pi / 180);
        const double r = 9.5;
        // Runs clockwise on the drawing: along the neck from left to right, down the right side,
        // back along the hem, and up the left side. cornerFill depends on this direction to tell
        // outer corners from inner ones.
        const Outline gore{{EdgeKind::Opening, arcPath({-r * s, r * c}, {0, r}, {r * s, r * c})},
                           straight({r * s, r * c}, {radius * s, radius * c}),
                           {EdgeKind::Hem, arcPath({radius * s, radius * c}, {0, radius},
                                                   {-radius * s, radius * c})},
                           straight({-radius * s, radius * c}, {-r * s, r * c}, EdgeKind::Opening)};
        // Empty braces take the default allowances, 1.5 for each kind; the bounds checked below
        // rest on that.
        const Polygon cut = cutOutline(gore, {});
        QVERIFY(isSimple(cut));
        // Each edge starts where the one before it ends, so the four starts are the four corners
        // of the gore.
        for (const Edge& edge : gore) {
            QVERIFY(inside(edge.start(), cut));
            QVERIFY2(distanceToPolygon(edge.start(), cut) > 1.5 - 0.01,
                     qPrintable(QString("(%1, %2)").arg(edge.start().x).arg(edge.start().y)));
        }
    }

    // Rounding to whole units once left a sliver between a corner's fill and
    // the bands beside it, and the cut lost that corner.
    void cutLineHoldsEveryCorner_data() {
        QTest::addColumn<Polygon>("net");
        QTest::newRow("sleeve tapering to its cuff")
            << Polygon{{0, 0}, {41.2, 13.3}, {41.2, 37.7}, {0, 51}};
        QTest::newRow("sleeve, the head's side in") << Polygon{{0, 0}, {45, 15}, {45, 39}, {0, 54}};
        // At the waist the corners are wider than a right angle and at the foot they are narrower,
        // so both sorts are tried in one net.
        QTest::newRow("skirt flaring out") << Polygon{{-52.5, 0}, {52.5, 0}, {61, 30}, {-61, 30}};
    }
    void cutLineHoldsEveryCorner() {
        QFETCH(Polygon, net);
        Outline outline;
        for (std::size_t i = 0; i < net.size(); ++i) {
            outline.push_back(straight(net[i], net[(i + 1) % net.size()]));
        }
        const Polygon cut = cutOutline(outline, {});
        QVERIFY(isSimple(cut));
        for (Point corner : net) {
            // Both checks are needed: the distance has no sign, so a cut line passing 1.5 inside
            // the corner would satisfy it alone.
            QVERIFY2(inside(corner, cut) && distanceToPolygon(corner, cut) > 1.49,
                     qPrintable(QString("(%1, %2)").arg(corner.x).arg(corner.y)));
        }
    }

    void allowancesFollowTheKindOfEachEdge() {
        // A 20 × 10 piece hemmed along its foot, seamed elsewhere, on the fold at the left.
        Outline outline{straight({0, 0}, {20, 0}), straight({20, 0}, {20, 10}),
                        straight({20, 10}, {0, 10}, EdgeKind::Hem),
                        straight({0, 10}, {0, 0}, EdgeKind::Fold)};
        // The widths differ so that each side of the cut shows whose allowance it got: 20 + 1 on
        // the right, 0 - 1 at the top and 10 + 4 at the foot.
        const Polygon cut = cutOutline(outline, {.seam = 1, .hem = 4, .opening = 1});
        double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
        for (Point p : cut) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        QVERIFY(std::abs(left - 0) < 1e-6);  // nothing is cut beyond the fold
        QVERIFY(std::abs(right - 21) < 0.01);
        QVERIFY(std::abs(top - -1) < 0.01);
        QVERIFY(std::abs(bottom - 14) < 0.01);
        // The side's narrow allowance runs straight down to the wide hem's.
        QVERIFY(distanceToPolygon({21, 14}, cut) < 0.01);
        // Where both edges have the same allowance the corner is square too, one out each way from
        // (20, 0).
        QVERIFY(distanceToPolygon({21, -1}, cut) < 0.01);
        // The fold itself stays whole on the cut line.
        QVERIFY(distanceToPolygon({0, 5}, cut) < 1e-6);
        // The cut goes on in line with the fold through the hem's allowance, down to 14, so a
        // point just short of that must still lie on it.
        QVERIFY(distanceToPolygon({0, 13.9}, cut) < 1e-6);
    }

    void unfoldingMirrorsTheHalfAcrossTheFold() {
        // Half a bodice on a slanted fold: the whole piece has twice the area, no fold edge.
        const Outline half{straight({0, 0}, {10, 0}), straight({10, 0}, {12, 30}, EdgeKind::Hem),
                           straight({12, 30}, {0, 0}, EdgeKind::Fold)};
        // The half is a triangle of area 150, so the whole must have 300. Its two edges other than
        // the fold come first, followed by their two images in reverse order.
        const Outline whole = unfolded(half);
        QCOMPARE(foldEdge(whole), -1);
        const Polygon polygon = polygonOf(whole);
        QVERIFY(isSimple(polygon));
        QVERIFY(std::abs(signedArea(polygon) - 2 * signedArea(polygonOf(half))) < 1e-9);
        for (const Edge& edge : whole) QVERIFY(edge.kind != EdgeKind::Fold);
        // The whole piece starts where the fold ended and comes back to it.
        QCOMPARE(whole.front().start(), (Point{0, 0}));
        // Compares exactly: the origin is an end of the fold, and its reflection comes out as
        // itself without rounding, as the foot is found at t = 1.
        QCOMPARE(whole.back().end(), (Point{0, 0}));
        // An outline without a fold comes back with its four edges.
        QVERIFY(unfolded(rectangle(3, 4)).size() == 4);
    }

    void splittingKeepsTheAreaAndEveryEdgesKind_data() {
        QTest::addColumn<Outline>("outline");
        QTest::addColumn<Point>("a");
        QTest::addColumn<Point>("b");
        QTest::addColumn<double>("smaller");  // the smaller part's area
        using K = EdgeKind;
        // The points a and b lie outside the panel, since only the line through them counts, not
        // the stretch between them. The cut at x = 10 leaves 10 × 10 = 100 and 300.
        QTest::newRow("panel along its grain")
            << through({{0, 0}, {40, 0}, {40, 10}, {0, 10}}, {{2, K::Hem}}) << Point{10, -5}
            << Point{10, 20} << 100.0;
        // The line enters exactly at a corner and leaves through the middle of the hem, so one end
        // of the cut is an existing corner and the other a new one.
        QTest::newRow("gore through its tip")
            << through({{10, 0}, {20, 30}, {0, 30}}, {{1, K::Hem}}) << Point{10, 0} << Point{10, 1}
            << 150.0;
        // Both ends of the cut are corners of the square, so no edge is divided.
        QTest::newRow("square on its diagonal")
            << through({{0, 0}, {10, 0}, {10, 10}, {0, 10}}) << Point{0, 0} << Point{5, 5} << 50.0;
        // The smaller part, 10 × 20, lies away from the fold; the other keeps the fold edge with
        // its kind.
        QTest::newRow("a half on its fold, beside the fold")
            << through({{0, 0}, {30, 0}, {30, 20}, {0, 20}}, {{3, K::Fold}, {2, K::Hem}})
            << Point{20, 0} << Point{20, 20} << 200.0;
        // The curved hem of a skirt, crossed between two of its points.
        Outline skirt{straight({0, 0}, {20, 0}),
                      straight({20, 0}, {30, 40}),
                      {K::Hem, {}},
                      straight({-10, 40}, {0, 0})};
        // Half an ellipse from (30, 40) round to (-10, 40), filled into the empty hem. The points
        // next to the cut lie at x = 10 and about 11.57, so x = 10.3 passes between two of them.
        for (int k = 0; k <= 40; ++k) {
            const double t = pi * k / 40;
            skirt[2].points.push_back({10 + 20 * std::cos(t), 40 + 5 * std::sin(t)});
        }
        // An area of 0 means that the size of the smaller part is not checked for this row; the
        // other checks still apply.
        QTest::newRow("skirt across its curved hem")
            << skirt << Point{10.3, 0} << Point{10.3, 1} << 0.0;
    }
    void splittingKeepsTheAreaAndEveryEdgesKind() {
        QFETCH(Outline, outline);
        QFETCH(Point, a);
        QFETCH(Point, b);
        QFETCH(double, smaller);
        const std::vector<Outline> parts = splitAlong(outline, a, b);
        QCOMPARE(parts.size(), std::size_t(2));
        const double whole = signedArea(polygonOf(outline));
        double sum = 0, least = INFINITY;
        for (const Outline& part : parts) {
            const Polygon polygon = polygonOf(part);
            QVERIFY(isSimple(polygon));
            const double area = signedArea(polygon);
            QVERIFY(area > 0);  // clockwise, as the piece
            sum += area;
            least = std::min(least, area);
            // The corners of one part on one side of the line, none across it.
            double low = INFINITY, high = -INFINITY;
            for (Point p : polygon) {
                const double side = cross(b - a, p - a) / distance(a, b);
                low = std::min(low, side);
                high = std::max(high, side);
            }
            // One bound is enough: a part on the positive side has its lowest offset near 0, and a
            // part on the other side its highest.
            QVERIFY(low > -1e-6 || high < 1e-6);
            // One new seam along the line; every other edge lies on an edge of
            // the piece and keeps its kind.
            int alongTheLine = 0;
            for (const Edge& edge : part) {
                QVERIFY(edge.points.size() >= 2);
                // Both ends on the line and no points between them mark the new seam. Edges that
                // merely start or end at the cut have their other end away from it.
                if (distanceToLine(edge.start(), a, b) < 1e-6 &&
                    distanceToLine(edge.end(), a, b) < 1e-6 && edge.points.size() == 2) {
                    ++alongTheLine;
                    QCOMPARE(edge.kind, EdgeKind::Seam);
                    continue;
                }
                // Halfway along a stretch a point belongs to a single edge of the piece, while a
                // corner would match two and could find the wrong kind.
                const Point middle = (edge.points[0] + edge.points[1]) * 0.5;
                const auto home = std::find_if(outline.begin(), outline.end(), [&](const Edge& e) {
                    for (std::size_t k = 0; k + 1 < e.points.size(); ++k) {
                        if (distanceToSegment(middle, e.points[k], e.points[k + 1]) < 1e-6)
                            return true;
                    }
                    return false;
                });
                QVERIFY(home != outline.end());
                QCOMPARE(edge.kind, home->kind);
            }
            // Each part has to be closed by one seam along the cut, neither missing nor doubled.
            QCOMPARE(alongTheLine, 1);
        }
        // The tolerance is relative to the piece's area, so large pieces are allowed more rounding
        // than small ones.
        QVERIFY(std::abs(sum - whole) < 1e-6 * whole);
        if (smaller > 0) QVERIFY(std::abs(least - smaller) < 1e-6);
    }

    void splittingRefusesWhatItCannotCut_data() {
        QTest::addColumn<Outline>("outline");
        QTest::addColumn<Point>("a");
        QTest::addColumn<Point>("b");
        const Outline square = through({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
        QTest::newRow("the line misses it") << square << Point{20, 0} << Point{20, 1};
        QTest::newRow("the line runs along an edge") << square << Point{10, 0} << Point{10, 1};
        // Both neighbours of the corner (0, 0) lie on the same side of the line, so touching it is
        // no crossing and none are found.
        QTest::newRow("the line only touches a corner") << square << Point{0, 0} << Point{1, -1};
        // A U shape with its notch between x = 10 and x = 20: the line y = 7 crosses its upright
        // edges at x = 0, 10, 20 and 30, four times instead of twice.
        QTest::newRow("in and out twice")
            << through({{0, 0}, {30, 0}, {30, 10}, {20, 10}, {20, 5}, {10, 5}, {10, 10}, {0, 10}})
            << Point{0, 7} << Point{1, 7};
        // Two equal points give no direction, and splitAlong returns before dividing by their
        // distance.
        QTest::newRow("two points the same") << square << Point{5, 5} << Point{5, 5};
    }
    void splittingRefusesWhatItCannotCut() {
        QFETCH(Outline, outline);
        QFETCH(Point, a);
        QFETCH(Point, b);
        QVERIFY(splitAlong(outline, a, b).empty());
    }

    void mirroringKeepsTheOutlineClockwise() {
        // The fold is the last edge of the rectangle. Mirroring reverses the order of the edges,
        // so it becomes the first, and its ends swap to run from (0, 0) to (0, 4).
        const Outline image = mirrored(rectangle(3, 4, EdgeKind::Fold));
        const Polygon polygon = polygonOf(image);
        // Flipping x alone would turn the outline the other way and give -12; the reversed order
        // brings the sign back.
        QCOMPARE(signedArea(polygon), 12.0);
        for (Point p : polygon) QVERIFY(p.x <= 0);
        QCOMPARE(foldEdge(image), 0);
        QCOMPARE(image[0].start(), (Point{0, 0}));
        QCOMPARE(image[0].end(), (Point{0, 4}));
    }
};

// Supplies a main that runs the tests without a graphical application. The moc file included after
// it is needed because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_GUILESS_MAIN(GeometryTest)
#include "GeometryTest.moc"
