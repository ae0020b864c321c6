#pragma once

// The engine's second stage: a finished layout made shorter by letting its
// pieces overlap on a shorter strip and moving them apart again, one piece at a
// time to where it overlaps the others least; overlaps that persist weigh more
// each round, so that the pieces around them give way. A strip on which the
// pieces come apart is kept, and shortened again.

#include <atomic>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "NestingParts.h"

namespace tavelin::nesting::detail {

// The places of `orbiting`'s origin, relative to `fixed`'s, where the two come
// nearer than the gap.
using NoFitPolygons = std::function<const Paths&(std::size_t fixed, std::size_t orbiting)>;

class StripShrinking {
public:
    StripShrinking(const NestRequest& request, const std::vector<Shape>& shapes,
                   const std::vector<Copy>& copies, NoFitPolygons noFit, cInt shortestPossible,
                   const std::atomic<bool>* cancel);

    // A layout shorter than `layout`, its pieces as far apart as the gap and
    // inside the strip, found within about `budget` corners of no-fit polygons
    // looked at; none when not found. `progress` hears the share of the budget
    // spent, 0–1, now and then.
    std::optional<Layout> shortened(const Layout& layout, double budget,
                                    const std::function<void(double)>& progress = {});

    bool cancelled() const { return cancel_ && cancel_->load(); }

private:
    struct NoFit {
        const Paths* paths = nullptr;
        std::vector<char> outer;  // per path: an outer boundary, not a hole
        cInt minX = 0, maxX = 0, minY = 0, maxY = 0;
    };
    // Where a piece may lie on the strip so far shortened: its origin's range.
    struct Range {
        cInt minX = 0, maxX = 0, minY = 0, maxY = 0;
        bool empty() const { return minX > maxX || minY > maxY; }
    };
    struct Candidate {
        std::size_t shape = 0;
        IntPoint at;
        double cost = 0;
    };

    const NoFit& noFit(std::size_t fixed, std::size_t orbiting);
    double depth(const NoFit& noFit, const IntPoint& at, IntPoint* escape);
    Range range(std::size_t shape) const;
    double cost(std::size_t piece, std::size_t shape, const IntPoint& at, double cutoff);
    void updateOverlaps(std::size_t piece);
    double overlapOf(std::size_t piece) const;
    double totalOverlap() const;
    void alongLine(std::size_t piece, std::size_t shape, const Range& inside,
                   const IntPoint& through, bool across, std::vector<IntPoint>& places);
    void move(std::size_t piece);
    bool swapped(std::size_t piece);
    bool separated(double workEnd);
    bool shrunkTo(cInt length);
    bool apart() const;
    Layout layoutNow() const;
    void load(const Layout& layout);

    const NestRequest& request_;
    const std::vector<Shape>& shapes_;
    const std::vector<Copy>& copies_;
    NoFitPolygons noFitPolygons_;
    const cInt shortestPossible_;
    const std::atomic<bool>* cancel_;
    const cInt width_;
    std::vector<std::optional<NoFit>> noFits_;
    // Each shape's outline grown by half the gap, less a little, for the check.
    std::vector<Paths> checked_;
    std::mt19937 random_{1};
    double work_ = 0;
    std::function<void()> heard_;  // tells `progress` how far the work is

    cInt length_ = 0;  // the strip's length being tried
    std::vector<std::size_t> copy_, shape_;
    std::vector<IntPoint> at_;
    std::vector<double> overlap_, weight_;  // per pair of pieces, row by row
};

}  // namespace tavelin::nesting::detail
