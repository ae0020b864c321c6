/*
 * Cuts a closed outline with horizontal lines: the edge crossings at one height, sorted and
 * paired, give the stretches inside the piece, and their summed lengths are then minimised band by
 * band.
 */
#include "OutlineCuts.h"

#include <algorithm>

namespace tavelin::nesting::detail {

std::vector<Interval> cutsAt(const Outline& outline, double y, bool above) {
    std::vector<double> xs;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point a = outline[i], b = outline[(i + 1) % outline.size()];
        // A corner at exactly y counts as below the line when `above`, else as above it, so level
        // edges never cross and the division is never by zero. For a square from y = 0 to 10, y =
        // 0 gives one cut just above and none just below.
        const bool crosses = above ? (a.y <= y) != (b.y <= y) : (a.y < y) != (b.y < y);
        if (crosses) xs.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(xs.begin(), xs.end());
    std::vector<Interval> cuts;
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2) cuts.push_back({xs[i], xs[i + 1]});
    return cuts;
}

double acrossAt(const Outline& outline, double y, bool above) {
    double across = 0;
    for (const Interval& cut : cutsAt(outline, y, above)) across += cut.to - cut.from;
    return across;
}

std::vector<double> narrowestInBands(const Outline& outline, double band) {
    double bottom = outline[0].y, top = bottom;
    for (const Point& p : outline) {
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    std::vector<double> narrowest;
    // `band` must be positive or this never ends; a height of 25 with bands of 10 gives 0–10,
    // 10–20 and 20–25.
    for (std::size_t k = 0; bottom + double(k) * band < top; ++k) {
        const double from = bottom + double(k) * band, to = std::min(from + band, top);
        // Each end is measured from within the band, so a jump in width there counts only for the
        // side it belongs to.
        double least = std::min(acrossAt(outline, from, true), acrossAt(outline, to, false));
        for (const Point& p : outline)
            if (p.y > from && p.y < to)
                least =
                    std::min({least, acrossAt(outline, p.y, true), acrossAt(outline, p.y, false)});
        narrowest.push_back(least);
    }
    return narrowest;
}

Outline normalised(Outline outline) {
    // Needs at least one point.
    double left = outline[0].x, bottom = outline[0].y;
    for (const Point& p : outline) {
        left = std::min(left, p.x);
        bottom = std::min(bottom, p.y);
    }
    for (Point& p : outline) p = {p.x - left, p.y - bottom};
    return outline;
}

}  // namespace tavelin::nesting::detail
