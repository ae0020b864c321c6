#pragma once

// Outlines of simple pieces, their corners counterclockwise from the origin,
// for the layouts and bounds worked out by hand and the engine's benchmarks.

#include "Nesting.h"

namespace tavelin::nesting {

inline Outline rectangle(double w, double h) { return {{0, 0}, {w, 0}, {w, h}, {0, h}}; }
inline Outline triangle(double base, double h) { return {{0, 0}, {base, 0}, {base / 2, h}}; }
inline Outline rightTriangle(double base, double h) { return {{0, 0}, {base, 0}, {0, h}}; }
// Narrowing evenly on both sides from `bottom` to `top`.
inline Outline trapeze(double bottom, double top, double h) {
    return {{0, 0}, {bottom, 0}, {(bottom + top) / 2, h}, {(bottom - top) / 2, h}};
}
// Narrowing on the right side only.
inline Outline rightTrapeze(double bottom, double top, double h) {
    return {{0, 0}, {bottom, 0}, {top, h}, {0, h}};
}
// Two arms `arm` thick along the bottom and the left side.
inline Outline lShape(double w, double h, double arm) {
    return {{0, 0}, {w, 0}, {w, arm}, {arm, arm}, {arm, h}, {0, h}};
}

}  // namespace tavelin::nesting
