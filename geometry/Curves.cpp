/*
 * Turns two end points, three points of an arc or a run of points into a polyline that starts and
 * ends exactly on the given ends. The arc derives its step count from the flattening tolerance
 * through stepsFor, while the smooth curve spaces its steps by the distance between neighbouring
 * points. Both fall back to the straight path when their input defines no curve. The functions
 * share no state.
 */
#include "Curves.h"

#include <algorithm>
#include <cmath>

namespace tavelin::geometry {
namespace {

constexpr double pi = 3.14159265358979323846;

// Enough steps over a stretch of `length` turning by `turn` radians in all.
int stepsFor(double length, double turn) {
    const double radius = turn > 0 ? length / turn : 0;
    double stepAngle = pi / 36;
    if (radius > flatteningTolerance) {
        // A chord over angle s strays radius * (1 - cos(s / 2)) from its arc, solved here for s.
        // At radius 10 that gives about 0.04 rad, so a half turn takes 79 steps.
        stepAngle = std::min(stepAngle, 2 * std::acos(1 - flatteningTolerance / radius));
    }
    return std::max(1, static_cast<int>(std::ceil(turn / stepAngle)));
}

}  // namespace

std::vector<Point> straightPath(Point from, Point to) { return {from, to}; }

std::vector<Point> arcPath(Point from, Point via, Point to) {
    const double d = 2 * cross(via - from, to - from);
    const double chord = distance(from, to);
    // Scaling by the chord squared makes the test independent of size. It also catches `from`
    // equal to `to`, and keeps d from being zero in the divisions below.
    if (std::abs(d) <= 1e-9 * chord * chord) return straightPath(from, to);
    // The centre, from the perpendicular bisectors of the two chords.
    const Point b = via - from, c = to - from;
    const double bb = b.x * b.x + b.y * b.y, cc = c.x * c.x + c.y * c.y;
    const Point centre = from + Point{(c.y * bb - b.y * cc) / d, (b.x * cc - c.x * bb) / d};
    const double radius = distance(centre, from);
    auto angleOf = [&](Point p) { return std::atan2(p.y - centre.y, p.x - centre.x); };
    const double start = angleOf(from);
    auto sweepTo = [&](Point p, double direction) {
        double sweep = direction * (angleOf(p) - start);
        while (sweep < 0) sweep += 2 * pi;
        return sweep;
    };
    // Go the way round that passes through `via`.
    double direction = 1;
    // With `via` at 270° and `to` at 180° from the start, counterclockwise would reach `to` first,
    // so the arc runs clockwise.
    if (sweepTo(via, 1) > sweepTo(to, 1)) direction = -1;
    const double sweep = sweepTo(to, direction);
    const int steps = stepsFor(radius * sweep, sweep);
    std::vector<Point> path{from};
    for (int i = 1; i < steps; ++i) {
        const double angle = start + direction * sweep * i / steps;
        path.push_back(centre + Point{std::cos(angle), std::sin(angle)} * radius);
    }
    path.push_back(to);
    return path;
}

std::vector<Point> smoothPath(const std::vector<Point>& through) {
    if (through.size() < 3) return straightPath(through.front(), through.back());
    // The ends are continued straight, so the curve leaves each end towards its neighbour.
    std::vector<Point> p;
    p.push_back(through[0] * 2 - through[1]);
    p.insert(p.end(), through.begin(), through.end());
    p.push_back(through.back() * 2 - through[through.size() - 2]);

    std::vector<Point> path{through.front()};
    for (std::size_t i = 1; i + 2 < p.size(); ++i) {
        const Point p0 = p[i - 1], p1 = p[i], p2 = p[i + 1], p3 = p[i + 2];
        // The floor keeps knots distinct when points repeat; otherwise lerp would divide by zero.
        auto knot = [](Point a, Point b) { return std::sqrt(std::max(distance(a, b), 1e-9)); };
        const double t0 = 0, t1 = t0 + knot(p0, p1), t2 = t1 + knot(p1, p2), t3 = t2 + knot(p2, p3);
        auto at = [&](double t) {
            auto lerp = [](Point a, Point b, double ta, double tb, double t) {
                return a * ((tb - t) / (tb - ta)) + b * ((t - ta) / (tb - ta));
            };
            const Point a1 = lerp(p0, p1, t0, t1, t), a2 = lerp(p1, p2, t1, t2, t),
                        a3 = lerp(p2, p3, t2, t3, t);
            const Point b1 = lerp(a1, a2, t0, t2, t), b2 = lerp(a2, a3, t1, t3, t);
            return lerp(b1, b2, t1, t2, t);
        };
        // Fine uniform steps: a span of a pattern curve turns by well under a half turn.
        const double span = distance(p1, p2);
        const int steps = std::max(16, static_cast<int>(std::ceil(span / 0.25)));
        // Starts at 1 because the path already holds the span's first point.
        for (int k = 1; k <= steps; ++k) path.push_back(at(t1 + (t2 - t1) * k / steps));
    }
    path.back() = through.back();
    return path;
}

}  // namespace tavelin::geometry
