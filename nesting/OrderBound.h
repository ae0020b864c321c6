#pragma once

// A length no layout of some pieces goes below, from the order in which they
// start along the strip. Take the pieces of any layout in that order: of piece
// k's length, the part that lies beside pieces started before it runs from its
// start to the furthest end among them, as every one of them starts no later;
// so it is the most k shares with any single one of them. The layout is then
// at least as long as the pieces' lengths less, for each, the most it can ever
// share with one piece before it, and the least of that over every order is
// found over the sets of pieces that come first. Inside the engine only.

#include <cstddef>
#include <vector>

#include "Nesting.h"

namespace tavelin::nesting::detail {

struct OrderBound {
    double length = 0;
    std::size_t pieces = 0;  // how many pieces it took, chosen among the largest
};

// Outlines as they lie on a strip `width` wide, their grain along y, each no
// wider than the strip; `endOverEnd`: each may also lie turned by a half turn.
OrderBound orderBound(const std::vector<Outline>& outlines, double width, bool endOverEnd);

}  // namespace tavelin::nesting::detail
