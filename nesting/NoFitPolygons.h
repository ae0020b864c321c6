#pragma once

// No-fit polygons of pieces in Clipper's units: where one piece may not lie
// beside another, and the simpler or convex outlines they are built from.
// Inside the engine only.

#include <utility>
#include <vector>

#include "NestingParts.h"

namespace tavelin::nesting::detail {

// The polygon with fewer corners, and how far the dropped ones lay from it.
std::pair<Path, double> simplified(const Path& path);

// The outline grown by `delta` units all round (shrunk when negative), corners mitred.
Paths grown(const Path& path, double delta);

// A counter-clockwise polygon cut into convex parts; nothing when it defeats the
// ear clipping.
std::vector<Path> convexParts(const Path& path);

// The path turned by a half turn about the origin.
Path turnedAbout(const Path& path);

// The places of the orbiting piece's origin where it would come inside the
// fixed one (at the origin), from the convex parts of the fixed one and of the
// orbiting one turned about.
Paths noFitPolygon(const std::vector<Path>& fixed, const std::vector<Path>& orbitingTurned);

// The same from whole outlines, for those the ear clipping cannot cut.
Paths noFitPolygon(const Path& fixed, const Path& orbiting);

}  // namespace tavelin::nesting::detail
