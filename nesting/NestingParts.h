#pragma once

// What the engine's stages share: the pieces as they may lie, in Clipper's
// integer units, and a layout of them. Inside the engine only.

#include <clipper.hpp>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "Nesting.h"

namespace tavelin::nesting::detail {

using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

// Clipper computes on integers, exactly; centimetres become whole tenths of a
// micrometre at its door and come back as centimetres. Pieces meant to touch
// then meet to well under a micrometre, and a hundred metres of cloth still
// keep Clipper on its fast 64-bit products (ten kilometres within its range).
constexpr double unitsPerCm = 1e5;

// Pieces meant to touch (three 50 cm panels on 150 cm cloth) leave no free area
// between them, and a free place without area is lost to Clipper; each no-fit
// polygon is drawn this much smaller, so touching pieces may overlap by at most it.
constexpr cInt touchingSlack = 2;  // units

inline cInt toUnits(double cm) { return static_cast<cInt>(std::llround(cm * unitsPerCm)); }

// One way a copy can lie: its item's outline mirrored or not and turned.
struct Shape {
    std::size_t item = 0;
    double rotation = 0;
    bool mirrored = false;
    Outline outline;  // cm, counter-clockwise
    Path path;        // the same in units
    Path spacing;     // the outline grown by half the gap, for the no-fit polygons
    std::vector<Path> parts, turnedParts;  // `spacing` in convex parts, and turned about
    double turn = 0;                       // `rotation` within 0–360°
    std::optional<std::size_t> opposite;   // the same turned by a half turn
    cInt minX = 0, maxX = 0, minY = 0, maxY = 0;
    double left = 0, right = 0, bottom = 0;  // the outline's bounds in cm
    cInt spacingBottom = 0,
         spacingReach = 0;  // `spacing`'s lowest y, and how far above `path` it goes
    // A pair of copies laid as one: the shapes of its two and where each lies
    // from the pair's origin. Such a shape has no outline, path or spacing of
    // its own; its bounds and convex parts are its two's together.
    std::vector<std::pair<std::size_t, IntPoint>> members;
};

struct Copy {
    std::size_t item = 0;
    int copy = 0;
    std::vector<std::size_t> shapes;  // one per allowed turn, those that fit the width
    double area = 0;
};

struct Placed {
    std::size_t copy = 0;
    std::size_t shape = 0;
    IntPoint at;
};

struct Layout {
    std::vector<Placed> placed;
    cInt length = 0;
    // The pieces' tops added up: of two layouts as long, the one lower on the
    // whole leaves more room at the end and is the better start for the search.
    double tops = 0;

    bool betterThan(const Layout& other) const {
        return length < other.length || (length == other.length && tops < other.tops);
    }
};

}  // namespace tavelin::nesting::detail
