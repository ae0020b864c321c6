#pragma once

// Where lines across the strip cut a piece, for the least-length bounds: a
// line at height y meets the outline in stretches across. Centimetres, the
// grain along y. Inside the engine only.

#include <vector>

#include "Nesting.h"

namespace tavelin::nesting::detail {

struct Interval {
    double from = 0, to = 0;
};

// The cuts of the outline by the line at height y, just above it (`above`) or
// just below it, left to right. At a corner's height the two differ; between
// corners' heights each cut's ends move linearly.
std::vector<Interval> cutsAt(const Outline& outline, double y, bool above);

// The cuts' lengths added up.
double acrossAt(const Outline& outline, double y, bool above);

// Per band `band` cm along the piece from its lowest point, the least any line
// across within the band cuts of it, added up: met at the band's ends or beside
// a corner's height. The last band may be shorter.
std::vector<double> narrowestInBands(const Outline& outline, double band);

// The outline moved so that its lowest, leftmost bounds lie at 0.
Outline normalised(Outline outline);

}  // namespace tavelin::nesting::detail
