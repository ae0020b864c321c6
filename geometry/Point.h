#pragma once

#include <cmath>
#include <vector>

namespace tavelin::geometry {

// A point on a pattern piece in centimetres: x to the right, y downwards, as
// on the drawings.
struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
    friend bool operator==(Point a, Point b) = default;
};

inline double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }
inline double cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }

// A closed polygon; the last point joins the first.
using Polygon = std::vector<Point>;

// The length of a polyline through the points in order.
double pathLength(const std::vector<Point>& points);

// Positive when the points go clockwise as seen on a drawing (y downwards).
double signedArea(const Polygon& polygon);

// True when no two edges of the closed polygon meet except neighbours at
// their shared corner, and no point repeats.
bool isSimple(const Polygon& polygon);

}  // namespace tavelin::geometry
