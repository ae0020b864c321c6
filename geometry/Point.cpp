/*
 * Measures polylines and polygons and finds out whether a closed polygon crosses or touches
 * itself. isSimple compares the edges pair by pair, and the sign of a cross product tells on which
 * side of a line a point lies, with a small tolerance for rounding.
 */
#include "Point.h"

#include <algorithm>

namespace tavelin::geometry {
namespace {

// The tolerance scales with both lengths, so it bounds the sine of the angle at a, not a distance.
// Where a equals b or c the result is 0.
int side(Point a, Point b, Point c) {
    const double turn = cross(b - a, c - a);
    const double scale = distance(a, b) * distance(a, c);
    if (std::abs(turn) <= 1e-12 * scale) return 0;
    return turn > 0 ? 1 : -1;
}

// Compares bounding boxes only, so p must already be known to lie on the line through a and b.
bool onSegment(Point a, Point b, Point p) {
    return std::min(a.x, b.x) - 1e-12 <= p.x && p.x <= std::max(a.x, b.x) + 1e-12 &&
           std::min(a.y, b.y) - 1e-12 <= p.y && p.y <= std::max(a.y, b.y) + 1e-12;
}

bool segmentsMeet(Point a, Point b, Point c, Point d) {
    const int abc = side(a, b, c), abd = side(a, b, d), cda = side(c, d, a), cdb = side(c, d, b);
    if (abc * abd < 0 && cda * cdb < 0) return true;
    return (abc == 0 && onSegment(a, b, c)) || (abd == 0 && onSegment(a, b, d)) ||
           (cda == 0 && onSegment(c, d, a)) || (cdb == 0 && onSegment(c, d, b));
}

}  // namespace

double pathLength(const std::vector<Point>& points) {
    double length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += distance(points[i - 1], points[i]);
    return length;
}

double signedArea(const Polygon& polygon) {
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        twice += cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    }
    return twice / 2;
}

bool isSimple(const Polygon& polygon) {
    const std::size_t n = polygon.size();
    if (n < 3) return false;
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = polygon[i], b = polygon[(i + 1) % n];
        if (a == b) return false;
        for (std::size_t j = i + 1; j < n; ++j) {
            const bool neighbours = j == i + 1 || (i == 0 && j == n - 1);
            const Point c = polygon[j], d = polygon[(j + 1) % n];
            if (neighbours) {
                // Neighbours share one corner; they must not run back along each other.
                const Point shared = j == i + 1 ? b : a;
                const Point mine = (j == i + 1 ? a : b) - shared;
                const Point theirs = (j == i + 1 ? d : c) - shared;
                const double along = mine.x * theirs.x + mine.y * theirs.y;
                // Edges in one line may go straight on (along below 0); above 0 the second folds
                // back over the first.
                if (side({}, mine, theirs) == 0 && along > 0) return false;
                continue;
            }
            if (segmentsMeet(a, b, c, d)) return false;
        }
    }
    return true;
}

}  // namespace tavelin::geometry
