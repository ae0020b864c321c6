#include "SeamAllowance.h"

#include <clipper.hpp>
#include <cmath>

#include "Curves.h"

namespace tavelin::geometry {
namespace {

// Clipper works on whole numbers: a hundredth of a millimetre each.
constexpr double clipperUnitsPerCm = 1000;
// A square corner may reach this many allowances out from the piece's corner.
constexpr double mitreLimit = 2;
// How far a square corner's fill reaches back over the bands beside it.
constexpr double cornerOverlap = 0.05;  // cm

ClipperLib::IntPoint toClipper(Point p) {
    return {static_cast<ClipperLib::cInt>(std::llround(p.x * clipperUnitsPerCm)),
            static_cast<ClipperLib::cInt>(std::llround(p.y * clipperUnitsPerCm))};
}

ClipperLib::Path toClipper(const std::vector<Point>& points) {
    ClipperLib::Path path;
    for (Point p : points) path.push_back(toClipper(p));
    return path;
}

Polygon fromClipper(const ClipperLib::Path& path) {
    Polygon polygon;
    for (const ClipperLib::IntPoint& p : path) {
        polygon.push_back({p.X / clipperUnitsPerCm, p.Y / clipperUnitsPerCm});
    }
    return polygon;
}

// The side of the fold line the piece lies on, as a large rectangle.
ClipperLib::Path insideOfFold(const Edge& fold, double reach) {
    const Point a = fold.start(), b = fold.end();
    const Point along = (b - a) * (1 / distance(a, b));
    // Clockwise outlines have their inside to the right of each edge's direction.
    const Point inward{-along.y, along.x};
    const Point far = along * reach;
    return toClipper(
        std::vector<Point>{a - far, b + far, b + far + inward * reach, a - far + inward * reach});
}

// Where the cut lines of two edges meet beyond their shared corner: at the
// crossing of the two lines, each its edge's allowance out, as a tailor cuts a
// square corner, unless that lies far out (a narrow gore's tip); there the
// corner is rounded with the smaller allowance instead.
std::vector<Point> cornerFill(const Edge& before, double a, const Edge& after, double b) {
    const Point p = before.end();
    const Point d1 = before.points.back() - before.points[before.points.size() - 2];
    const Point d2 = after.points[1] - after.points.front();
    if (cross(d1, d2) <= 0 || (a <= 0 && b <= 0)) return {};  // an inner corner, or none
    auto outward = [](Point d) { return Point{d.y, -d.x} * (1 / std::hypot(d.x, d.y)); };
    const Point n1 = outward(d1), n2 = outward(d2);
    const Point q1 = p + n1 * a, q2 = p + n2 * b;
    // q1 + t·d1 = q2 + s·d2
    const double t = cross(q2 - q1, d2) / cross(d1, d2);
    const Point mitre = q1 + d1 * t;
    if (distance(mitre, p) <= mitreLimit * std::max(a, b)) {
        // Reaching a little into both bands: a fill that only shares their end
        // lines can stay apart from them in the union, and the corner is lost.
        const Point back = d1 * (cornerOverlap / std::hypot(d1.x, d1.y));
        const Point on = d2 * (cornerOverlap / std::hypot(d2.x, d2.y));
        return {p - back, q1 - back, mitre, q2 + on, p + on};
    }
    const double radius = std::min(a, b);
    if (radius <= 0) return {};
    // Drawn round the circle, so that no point of the cut comes inside the allowance.
    constexpr double pi = 3.14159265358979323846;
    constexpr int steps = 180;
    std::vector<Point> disk;
    for (int k = 0; k < steps; ++k) {
        const double angle = 2 * pi * k / steps;
        disk.push_back(p +
                       Point{std::cos(angle), std::sin(angle)} * (radius / std::cos(pi / steps)));
    }
    return disk;
}

}  // namespace

double Allowances::of(EdgeKind kind) const {
    switch (kind) {
        case EdgeKind::Seam:
            return seam;
        case EdgeKind::Hem:
            return hem;
        case EdgeKind::Opening:
            return opening;
        case EdgeKind::Fold:
            return 0;
    }
    return 0;
}

Polygon cutOutline(const Outline& outline, const Allowances& allowances) {
    const Polygon net = polygonOf(outline);
    double reach = 0;
    for (const Edge& edge : outline) reach += edge.length();

    // Strictly simple: where the bands meet at a point, the outline must not pinch there.
    ClipperLib::Clipper unite;
    unite.StrictlySimple(true);
    unite.AddPath(toClipper(net), ClipperLib::ptSubject, true);
    // Each edge gets a band as wide as its allowance, ending square at its corners.
    for (const Edge& edge : outline) {
        const double allowance = allowances.of(edge.kind);
        if (allowance <= 0) continue;
        ClipperLib::ClipperOffset offset;
        offset.ArcTolerance = flatteningTolerance * clipperUnitsPerCm;
        offset.AddPath(toClipper(edge.points), ClipperLib::jtRound, ClipperLib::etOpenButt);
        ClipperLib::Paths band;
        offset.Execute(band, allowance * clipperUnitsPerCm);
        unite.AddPaths(band, ClipperLib::ptClip, true);
    }
    // The outer corners between two bands.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Edge& before = outline[i];
        const Edge& after = outline[(i + 1) % outline.size()];
        const std::vector<Point> corner =
            cornerFill(before, allowances.of(before.kind), after, allowances.of(after.kind));
        if (corner.empty()) continue;
        // Every region counts once however its corners run.
        ClipperLib::Path path = toClipper(corner);
        if (!ClipperLib::Orientation(path)) ClipperLib::ReversePath(path);
        unite.AddPath(path, ClipperLib::ptClip, true);
    }
    ClipperLib::Paths cut;
    unite.Execute(ClipperLib::ctUnion, cut, ClipperLib::pftNonZero, ClipperLib::pftNonZero);

    for (const Edge& edge : outline) {
        if (edge.kind != EdgeKind::Fold) continue;
        ClipperLib::Clipper clip;
        clip.StrictlySimple(true);
        clip.AddPaths(cut, ClipperLib::ptSubject, true);
        clip.AddPath(insideOfFold(edge, reach + 100), ClipperLib::ptClip, true);
        clip.Execute(ClipperLib::ctIntersection, cut, ClipperLib::pftNonZero,
                     ClipperLib::pftNonZero);
    }

    // The allowances of one piece make one outline; keep its outer boundary.
    const ClipperLib::Path* outer = nullptr;
    for (const ClipperLib::Path& path : cut) {
        if (!outer || std::abs(ClipperLib::Area(path)) > std::abs(ClipperLib::Area(*outer))) {
            outer = &path;
        }
    }
    if (!outer) return net;
    ClipperLib::Path result = *outer;
    ClipperLib::CleanPolygon(result);
    if (!ClipperLib::Orientation(result)) ClipperLib::ReversePath(result);
    return fromClipper(result);
}

}  // namespace tavelin::geometry
