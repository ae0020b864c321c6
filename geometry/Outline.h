#pragma once

#include <vector>

#include "Point.h"

namespace tavelin::geometry {

// What is done with an edge of a piece: sewn to another, hemmed, laid on
// the cloth's fold (no allowance, never cut), or left open (a neck, a slit's
// edge), finished with a narrow allowance.
enum class EdgeKind { Seam, Hem, Fold, Opening };

// One edge of an outline, flattened: from its first point to its last.
struct Edge {
    EdgeKind kind = EdgeKind::Seam;
    std::vector<Point> points;

    Point start() const { return points.front(); }
    Point end() const { return points.back(); }
    double length() const { return pathLength(points); }
};

// A closed outline: each edge starts where the one before it ends, the last
// ends where the first starts.
using Outline = std::vector<Edge>;

// The outline as one polygon, each corner once.
Polygon polygonOf(const Outline& outline);

// The index of the outline's fold edge, or -1 when it has none.
int foldEdge(const Outline& outline);

// The whole piece of an outline drawn as a half on the fold: the half and its
// mirror image across the fold line, joined; the fold edge itself is gone.
// An outline without a fold is returned as it is.
Outline unfolded(const Outline& outline);

// The mirror image left for right (x → −x), still going clockwise.
Outline mirrored(const Outline& outline);

// The outline cut in two along the straight line through a and b: the parts
// on either side, each closed by a seam along the line and going clockwise as
// the outline does, every other edge keeping its kind.
// None where the line does not cross the outline exactly once in and once
// out, runs along one of its edges, or leaves a part that is not simple.
std::vector<Outline> splitAlong(const Outline& outline, Point a, Point b);

// The reflection of a point in the line through a and b.
Point reflect(Point p, Point a, Point b);

}  // namespace tavelin::geometry
