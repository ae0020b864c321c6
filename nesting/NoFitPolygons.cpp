#include "NoFitPolygons.h"

#include <algorithm>
#include <clipper.hpp>
#include <cmath>
#include <numbers>
#include <tuple>

namespace tavelin::nesting::detail {
namespace {

// Curves come as many short edges; simplified to this deviation, and grown by
// what was cut away, they nest much faster and never closer.
constexpr double simplifyTolerance = 0.1 * unitsPerCm;

double distanceToSegment(const IntPoint& p, const IntPoint& a, const IntPoint& b) {
    const double dx = double(b.X - a.X), dy = double(b.Y - a.Y);
    const double px = double(p.X - a.X), py = double(p.Y - a.Y);
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? (px * dx + py * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - t * dx, py - t * dy);
}

// Douglas–Peucker on the open chain path[first..last] (indices modulo size);
// marks the corners kept and returns the largest distance of one dropped.
double simplifyChain(const Path& path, std::size_t first, std::size_t last,
                     std::vector<bool>& keep) {
    const std::size_t n = path.size();
    double farthest = -1;
    std::size_t farthestAt = first;
    for (std::size_t i = (first + 1) % n; i != last; i = (i + 1) % n) {
        const double d = distanceToSegment(path[i], path[first], path[last]);
        if (d > farthest) {
            farthest = d;
            farthestAt = i;
        }
    }
    if (farthest < 0) return 0;
    if (farthest <= simplifyTolerance) return farthest;
    keep[farthestAt] = true;
    return std::max(simplifyChain(path, first, farthestAt, keep),
                    simplifyChain(path, farthestAt, last, keep));
}

long double cross(const IntPoint& o, const IntPoint& a, const IntPoint& b) {
    // Long doubles hold these products exactly over the whole coordinate range.
    return (long double)(a.X - o.X) * (b.Y - o.Y) - (long double)(a.Y - o.Y) * (b.X - o.X);
}

// Turning left or straight on at every corner, once round: a star turns left
// everywhere too, but twice round.
bool isConvex(const Path& path) {
    const std::size_t n = path.size();
    double turned = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const IntPoint &a = path[i], &b = path[(i + 1) % n], &c = path[(i + 2) % n];
        if (cross(a, b, c) < 0) return false;
        const double in = std::atan2(double(b.Y - a.Y), double(b.X - a.X));
        const double out = std::atan2(double(c.Y - b.Y), double(c.X - b.X));
        double turn = out - in;
        if (turn < 0) turn += 2 * std::numbers::pi;
        if (turn >= 2 * std::numbers::pi) turn -= 2 * std::numbers::pi;
        turned += turn;
    }
    return std::abs(turned - 2 * std::numbers::pi) < 1e-6;
}

// The Minkowski sum of two convex counter-clockwise polygons: their edges
// merged in the order of their directions, starting from both lowest corners.
Path convexSum(const Path& a, const Path& b) {
    const auto lowest = [](const Path& path) {
        return std::size_t(std::min_element(path.begin(), path.end(),
                                            [](const IntPoint& p, const IntPoint& q) {
                                                return std::tie(p.Y, p.X) < std::tie(q.Y, q.X);
                                            }) -
                           path.begin());
    };
    const std::size_t n = a.size(), m = b.size(), startA = lowest(a), startB = lowest(b);
    const auto at = [](const Path& path, std::size_t start, std::size_t i) {
        return path[(start + i) % path.size()];
    };
    Path sum;
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
        const IntPoint p = at(a, startA, i), q = at(b, startB, j);
        sum.emplace_back(p.X + q.X, p.Y + q.Y);
        const IntPoint p1 = at(a, startA, i + 1), q1 = at(b, startB, j + 1);
        const long double turn =
            (long double)(p1.X - p.X) * (q1.Y - q.Y) - (long double)(p1.Y - p.Y) * (q1.X - q.X);
        // One of them used up, the other's edges follow (they can only be
        // what is left of a full turn); each step uses at least one edge.
        if (i == n) {
            ++j;
        } else if (j == m) {
            ++i;
        } else {
            if (turn >= 0) ++i;
            if (turn <= 0) ++j;
        }
    }
    return sum;
}

bool insideTriangle(const IntPoint& p, const IntPoint& a, const IntPoint& b, const IntPoint& c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

}  // namespace

std::pair<Path, double> simplified(const Path& path) {
    const std::size_t n = path.size();
    std::size_t opposite = 0;
    double farthest = -1;
    for (std::size_t i = 1; i < n; ++i) {
        const double d = std::hypot(double(path[i].X - path[0].X), double(path[i].Y - path[0].Y));
        if (d > farthest) {
            farthest = d;
            opposite = i;
        }
    }
    std::vector<bool> keep(n, false);
    keep[0] = keep[opposite] = true;
    const double deviation =
        std::max(simplifyChain(path, 0, opposite, keep), simplifyChain(path, opposite, 0, keep));
    Path result;
    for (std::size_t i = 0; i < n; ++i)
        if (keep[i]) result.push_back(path[i]);
    if (result.size() < 3 || std::abs(ClipperLib::Area(result)) <= 0) return {path, 0};
    return {result, deviation};
}

Paths grown(const Path& path, double delta) {
    ClipperLib::ClipperOffset offset(2.0);
    // Mitred corners lie beyond the round ones, so the distance kept is never less.
    offset.AddPath(path, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    Paths result;
    offset.Execute(result, delta);
    return result;
}

// A counter-clockwise polygon cut into convex parts: cut into triangles by
// clipping ears, then neighbouring parts joined while they stay convex
// (Hertel and Mehlhorn). Nothing when the polygon defeats the ear clipping.
std::vector<Path> convexParts(const Path& path) {
    if (isConvex(path)) return {path};
    std::vector<std::size_t> left(path.size());
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = i;
    std::vector<std::vector<std::size_t>> parts;
    while (left.size() > 3) {
        const std::size_t n = left.size();
        bool clipped = false;
        for (std::size_t k = 0; k < n && !clipped; ++k) {
            const std::size_t a = left[(k + n - 1) % n], b = left[k], c = left[(k + 1) % n];
            if (cross(path[a], path[b], path[c]) <= 0) continue;
            bool empty = true;
            for (std::size_t other : left) {
                if (other == a || other == b || other == c) continue;
                if (insideTriangle(path[other], path[a], path[b], path[c])) empty = false;
            }
            if (!empty) continue;
            parts.push_back({a, b, c});
            left.erase(left.begin() + std::ptrdiff_t(k));
            clipped = true;
        }
        if (!clipped) return {};
    }
    parts.push_back(left);

    const auto convex = [&](const std::vector<std::size_t>& part) {
        const std::size_t n = part.size();
        for (std::size_t i = 0; i < n; ++i)
            if (cross(path[part[i]], path[part[(i + 1) % n]], path[part[(i + 2) % n]]) < 0)
                return false;
        return true;
    };
    // `a` holds the edge u→v and `b` the edge v→u: both joined along it.
    const auto joined = [](const std::vector<std::size_t>& a, std::size_t at,
                           const std::vector<std::size_t>& b, std::size_t from) {
        std::vector<std::size_t> result;
        for (std::size_t i = 1; i <= a.size(); ++i) result.push_back(a[(at + i) % a.size()]);
        for (std::size_t i = 2; i < b.size(); ++i) result.push_back(b[(from + i) % b.size()]);
        return result;
    };
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t p = 0; p < parts.size() && !merged; ++p) {
            for (std::size_t q = p + 1; q < parts.size() && !merged; ++q) {
                const std::vector<std::size_t>& a = parts[p];
                const std::vector<std::size_t>& b = parts[q];
                for (std::size_t i = 0; i < a.size() && !merged; ++i) {
                    const std::size_t u = a[i], v = a[(i + 1) % a.size()];
                    for (std::size_t j = 0; j < b.size() && !merged; ++j) {
                        if (b[j] != v || b[(j + 1) % b.size()] != u) continue;
                        std::vector<std::size_t> whole = joined(a, i, b, j);
                        if (!convex(whole)) continue;
                        parts[p] = std::move(whole);
                        parts.erase(parts.begin() + std::ptrdiff_t(q));
                        merged = true;
                    }
                }
            }
        }
    }
    std::vector<Path> result;
    for (const std::vector<std::size_t>& part : parts) {
        Path convexPart;
        for (std::size_t i : part) convexPart.push_back(path[i]);
        result.push_back(std::move(convexPart));
    }
    return result;
}

Path turnedAbout(const Path& path) {
    Path turned(path.size());
    std::transform(path.begin(), path.end(), turned.begin(),
                   [](const IntPoint& p) { return IntPoint(-p.X, -p.Y); });
    return turned;
}

// The places of `orbiting`'s origin where it would come inside `fixed` (at the
// origin) or nearer than the gap: the Minkowski sum of one with the other
// turned about, the union of the sums of their convex parts.
Paths noFitPolygon(const std::vector<Path>& fixed, const std::vector<Path>& orbitingTurned) {
    if (fixed.size() == 1 && orbitingTurned.size() == 1)
        return {convexSum(fixed[0], orbitingTurned[0])};
    std::vector<Paths> sums;
    for (const Path& a : fixed)
        for (const Path& b : orbitingTurned) sums.push_back({convexSum(a, b)});
    // Joined two by two: the many overlapping sums at once cost Clipper the
    // square of their crossings, the halves already joined far fewer.
    while (sums.size() > 1) {
        std::vector<Paths> joined;
        for (std::size_t i = 0; i + 1 < sums.size(); i += 2) {
            ClipperLib::Clipper clipper;
            clipper.AddPaths(sums[i], ClipperLib::ptSubject, true);
            clipper.AddPaths(sums[i + 1], ClipperLib::ptClip, true);
            Paths result;
            clipper.Execute(ClipperLib::ctUnion, result, ClipperLib::pftNonZero,
                            ClipperLib::pftNonZero);
            joined.push_back(std::move(result));
        }
        if (sums.size() % 2 == 1) joined.push_back(std::move(sums.back()));
        sums = std::move(joined);
    }
    return sums.front();
}

// Clipper's sum of the two boundaries, which leaves out the places where one
// lies wholly inside the other; a copy of each, moved by a corner of the
// other, fills them. For outlines the ear clipping cannot cut.
Paths noFitPolygon(const Path& fixed, const Path& orbiting) {
    const Path turned = turnedAbout(orbiting);
    Paths sum;
    ClipperLib::MinkowskiSum(turned, fixed, sum, true);
    Path fixedInside = fixed, orbitingInside = turned;
    for (IntPoint& p : fixedInside) p = IntPoint(p.X + turned[0].X, p.Y + turned[0].Y);
    for (IntPoint& p : orbitingInside) p = IntPoint(p.X + fixed[0].X, p.Y + fixed[0].Y);
    sum.push_back(fixedInside);
    sum.push_back(orbitingInside);
    ClipperLib::Clipper clipper;
    clipper.AddPaths(sum, ClipperLib::ptSubject, true);
    Paths result;
    clipper.Execute(ClipperLib::ctUnion, result, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return result;
}
}  // namespace tavelin::nesting::detail
