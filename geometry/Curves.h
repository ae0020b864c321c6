#pragma once

#include <vector>

#include "Point.h"

namespace tavelin::geometry {

// Curves are flattened into polylines fine enough that no point strays more
// than this from the true curve; lengths measured on them are then right to
// far better than a millimetre.
constexpr double flatteningTolerance = 0.002;  // cm

// Each path runs from its first point to its last, both included.
std::vector<Point> straightPath(Point from, Point to);
// The circular arc from `from` through `via` to `to`; straight when the three are in line.
std::vector<Point> arcPath(Point from, Point via, Point to);
// A smooth curve through every point in order (a centripetal Catmull-Rom
// spline: it never overshoots into loops between close points).
std::vector<Point> smoothPath(const std::vector<Point>& through);

}  // namespace tavelin::geometry
