#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "Nesting.h"

namespace tavelin::bench {

// An outline's bounding box: its height along the strip, its width across.
inline std::pair<double, double> boxOf(const nesting::Outline& outline) {
    double left = outline[0].x, right = left, top = outline[0].y, bottom = top;
    for (const nesting::Point& p : outline) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return {bottom - top, right - left};
}

// Bounding boxes (height, width) in rows across a strip `width` wide, the
// tallest first, each row as tall as its tallest box: what a cutter gets
// without nesting.
inline double shelfLength(std::vector<std::pair<double, double>> boxes, double width) {
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    double length = 0, rowHeight = 0, x = 0;
    for (const auto& [height, boxWidth] : boxes) {
        if (x > 0 && x + boxWidth > width) {
            length += rowHeight;
            x = 0;
            rowHeight = 0;
        }
        rowHeight = std::max(rowHeight, height);
        x += boxWidth;
    }
    return length + rowHeight;
}

}  // namespace tavelin::bench
