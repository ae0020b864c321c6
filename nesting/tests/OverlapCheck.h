#pragma once

// How much two laid pieces overlap, measured with Clipper apart from the
// engine's own arithmetic: the test and the fuzz target check layouts with it.

#include <clipper.hpp>
#include <cmath>

#include "Nesting.h"

namespace tavelin::nesting::check {

// The check's own scale, apart from the engine's.
constexpr double checkUnits = 1e4;

inline ClipperLib::Paths asPaths(const Outline& outline) {
    ClipperLib::Path path;
    for (const Point& p : outline)
        path.emplace_back(std::llround(p.x * checkUnits), std::llround(p.y * checkUnits));
    return {path};
}

// The outline grown by `delta` cm all round (shrunk when negative).
inline ClipperLib::Paths grown(const Outline& outline, double delta) {
    ClipperLib::ClipperOffset offset(2.0, 0.0005 * checkUnits);
    offset.AddPaths(asPaths(outline), ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    ClipperLib::Paths result;
    offset.Execute(result, delta * checkUnits);
    return result;
}

// The area both cover, in cm².
inline double overlapArea(const ClipperLib::Paths& a, const ClipperLib::Paths& b) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(a, ClipperLib::ptSubject, true);
    clipper.AddPaths(b, ClipperLib::ptClip, true);
    ClipperLib::Paths common;
    clipper.Execute(ClipperLib::ctIntersection, common, ClipperLib::pftNonZero,
                    ClipperLib::pftNonZero);
    double area = 0;
    for (const ClipperLib::Path& path : common) area += ClipperLib::Area(path);
    return area / (checkUnits * checkUnits);
}

}  // namespace tavelin::nesting::check
