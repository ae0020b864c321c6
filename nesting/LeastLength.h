#pragma once

// How short a layout of some pieces on a strip can possibly be: lengths that no
// layout of them, by this engine or any other, can go below. Centimetres; the
// outlines lie as on the strip, their grain along y.

#include <cstddef>
#include <vector>

#include "Nesting.h"

namespace tavelin::nesting {

// Each a length no layout of the pieces is shorter than.
struct LeastLength {
    double area = 0;     // their area over the width
    double tallest = 0;  // the tallest piece
    double pairs = 0;    // the least any two need together
    double apart = 0;    // pieces no two of which can share a height, one after another
    // Pieces among the largest in the order they start along the strip, each
    // adding its length less the most it can share with one piece started
    // before it; the least over every order.
    double overlaps = 0;
    std::size_t overlapPieces = 0;  // how many pieces it took
    // The largest pieces with every line across the strip cutting them within
    // the width, found by a search over where along the strip each lies; at least
    // the others.
    double chords = 0;
    std::size_t chordPieces = 0;  // how many of the largest that search took in full
    // The same with every line along the strip cutting them within the length,
    // found by a search over where across the strip each lies; at least all above.
    double columns = 0;
    std::size_t columnPieces = 0;
    // The largest pieces placed in both directions at once with their shapes,
    // found by a search over boxes of where each may lie; at least all above.
    double placed = 0;
    std::size_t placedPieces = 0;  // how many of the largest that search took in full

    double least() const;
};

// The work of each search when none is given: a few seconds for a garment.
inline constexpr long defaultSearchWork = 1'000'000'000;

// Lengths no layout of these outlines on a strip `width` wide can go below, the
// gap between pieces left out. `endOverEnd`: a piece may lie turned by a half
// turn (cloth without a nap). Each search stops after `searchWork` steps (along
// one direction, a band of a piece compared with the strip's; placing, two
// pieces' places compared), so the same input always gives the same lengths.
// Throws std::invalid_argument for a width that is not
// positive, an outline of fewer than three corners or no area, or one wider than the
// strip.
LeastLength leastLength(const std::vector<Outline>& outlines, double width, bool endOverEnd,
                        long searchWork = defaultSearchWork);

}  // namespace tavelin::nesting
