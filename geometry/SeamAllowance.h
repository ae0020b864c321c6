#pragma once

#include "Outline.h"

namespace tavelin::geometry {

// The allowance added outside each kind of edge, in centimetres; a fold has none.
struct Allowances {
    double seam = 1.5;
    double hem = 1.5;
    double opening = 1.5;

    double of(EdgeKind kind) const;
};

// The line to cut along: each edge's allowance out from it, corners square
// where the cut lines cross near the piece and rounded at sharp tips, and
// never beyond a fold line.
Polygon cutOutline(const Outline& outline, const Allowances& allowances);

}  // namespace tavelin::geometry
