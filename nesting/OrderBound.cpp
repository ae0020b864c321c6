#include "OrderBound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <numeric>
#include <utility>

#include "NestingParts.h"
#include "NoFitPolygons.h"
#include "OutlineCuts.h"

namespace tavelin::nesting::detail {
namespace {

// Outlines laid out by the engine may reach this far past either edge.
constexpr double slack = 1e-3;
// Each piece stands in by a shape this far inside it: pieces the engine lays
// touching overlap by far less, so they stay clear of each other's no-fit
// polygons; and as two pieces apart keep their insides apart, what the
// insides cannot share the pieces cannot either.
constexpr double inset = 1e-3;
// The shared lengths are found to this much, never below the real ones.
constexpr double precision = 0.01;
// The largest pieces looked at, and the most of them taken at once: the
// search over the sets of n pieces takes 2^n · n² steps.
constexpr std::size_t mostCandidates = 24;
constexpr std::size_t mostPieces = 16;

// A piece in one turn, its lowest, leftmost bounds at 0: its inside in convex
// parts, and whole for when the ear clipping cannot cut it.
struct Inside {
    std::vector<Path> parts, turnedParts;
    Path whole;
};

Inside insideOf(const Outline& outline) {
    Path path;
    for (const Point& p : normalised(outline)) path.emplace_back(toUnits(p.x), toUnits(p.y));
    if (ClipperLib::Area(path) < 0) std::reverse(path.begin(), path.end());
    // Every point the simpler outline holds beyond the piece lies within its
    // deviation of the simpler outline's edges; shrunk by that, it lies inside.
    const auto [simple, deviation] = simplified(path);
    Inside inside;
    double largest = 0;
    bool cut = true;
    for (Path& part : grown(simple, -(deviation + inset * unitsPerCm))) {
        const double area = ClipperLib::Area(part);
        if (area <= 0) continue;
        const std::vector<Path> parts = convexParts(part);
        cut &= !parts.empty();
        for (const Path& convex : parts) {
            inside.parts.push_back(convex);
            inside.turnedParts.push_back(turnedAbout(convex));
        }
        if (area > largest) {
            largest = area;
            inside.whole = std::move(part);
        }
    }
    // Without every part, the largest whole one alone: a shape inside still.
    if (!cut) inside.parts.clear();
    return inside;
}

Outline turnedEndOverEnd(Outline outline) {
    for (Point& p : outline) p = {-p.x, -p.y};
    return outline;
}

struct Piece {
    double width = 0, height = 0;
    std::array<Inside, 2> turns;  // as laid, and turned end over end
    std::size_t kind = 0;         // pieces of one kind have the same outline
};

// The longest length piece `second` can share along the strip with piece
// `first` starting no later, on a strip `width` wide, in the given turns.
// For a length o, the places of `second` against `first` that share at least
// o form a box: along the strip from max(0, o − its length) to the length of
// `first` less o, across it as far as both stay within the width. When the
// whole box lies inside the no-fit polygon, none of those places keeps the
// two apart. Bisected on o, the upper end kept.
class SharedLength {
public:
    SharedLength(const Piece& first, int firstTurn, const Piece& second, int secondTurn,
                 double width)
        : first_(first), second_(second) {
        const Inside& a = first.turns[std::size_t(firstTurn)];
        const Inside& b = second.turns[std::size_t(secondTurn)];
        // A piece too thin to have an inside may lie beside anything.
        if (!a.whole.empty() && !b.whole.empty())
            noFit_ = a.parts.empty() || b.parts.empty() ? noFitPolygon(a.whole, b.whole)
                                                        : noFitPolygon(a.parts, b.turnedParts);
        left_ = cInt(std::floor((first.width - width - 2 * slack) * unitsPerCm)) - 1;
        right_ = cInt(std::ceil((width - second.width + 2 * slack) * unitsPerCm)) + 1;
        bounds_ = {std::numeric_limits<cInt>::max(), std::numeric_limits<cInt>::max(),
                   std::numeric_limits<cInt>::min(), std::numeric_limits<cInt>::min()};
        for (const Path& path : noFit_) {
            for (const IntPoint& p : path) {
                bounds_.left = std::min(bounds_.left, p.X);
                bounds_.top = std::min(bounds_.top, p.Y);
                bounds_.right = std::max(bounds_.right, p.X);
                bounds_.bottom = std::max(bounds_.bottom, p.Y);
            }
        }
    }

    // At least the longest shared length, and at least `atLeast`.
    double longest(double atLeast) const {
        double below = std::min(first_.height, second_.height);
        if (left_ > right_ || atLeast >= below || apartNowhere(atLeast)) return atLeast;
        double above = atLeast;
        while (below - above > precision) {
            const double middle = (above + below) / 2;
            (apartNowhere(middle) ? below : above) = middle;
        }
        return below;
    }

private:
    // Whether no place sharing `shared` keeps the two apart.
    bool apartNowhere(double shared) const {
        const double from = std::max(0.0, shared - second_.height);
        const double to = first_.height - shared;
        const cInt low = cInt(std::floor(from * unitsPerCm)) - 1;
        const cInt high = cInt(std::ceil(to * unitsPerCm)) + 1;
        if (left_ < bounds_.left || right_ > bounds_.right || low < bounds_.top ||
            high > bounds_.bottom)
            return false;
        ClipperLib::Clipper clipper;
        clipper.AddPath({{left_, low}, {right_, low}, {right_, high}, {left_, high}},
                        ClipperLib::ptSubject, true);
        clipper.AddPaths(noFit_, ClipperLib::ptClip, true);
        Paths free;
        clipper.Execute(ClipperLib::ctDifference, free, ClipperLib::pftNonZero,
                        ClipperLib::pftNonZero);
        return std::all_of(free.begin(), free.end(),
                           [](const Path& path) { return ClipperLib::Area(path) == 0; });
    }

    const Piece& first_;
    const Piece& second_;
    Paths noFit_;
    cInt left_ = 0, right_ = 0;     // how far across the second's origin may lie from the first's
    ClipperLib::IntRect bounds_{};  // the no-fit polygon's, top the lowest y
};

}  // namespace

OrderBound orderBound(const std::vector<Outline>& outlines, double width, bool endOverEnd) {
    std::vector<std::size_t> order(outlines.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::vector<double> areas;
    for (const Outline& outline : outlines) areas.push_back(std::abs(signedArea(outline)));
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return areas[a] > areas[b]; });
    order.resize(std::min(order.size(), mostCandidates));

    std::vector<Piece> pieces;
    std::vector<Outline> kinds;
    for (const std::size_t i : order) {
        const Outline& outline = outlines[i];
        const auto [left, right] = std::minmax_element(outline.begin(), outline.end(),
                                                       [](Point a, Point b) { return a.x < b.x; });
        const auto [low, high] = std::minmax_element(outline.begin(), outline.end(),
                                                     [](Point a, Point b) { return a.y < b.y; });
        Piece piece;
        piece.width = right->x - left->x;
        piece.height = high->y - low->y;
        const auto same = [&](const Outline& kind) {
            return std::equal(kind.begin(), kind.end(), outline.begin(), outline.end(),
                              [](Point a, Point b) { return a.x == b.x && a.y == b.y; });
        };
        const auto known = std::find_if(kinds.begin(), kinds.end(), same);
        piece.kind = std::size_t(known - kinds.begin());
        if (known == kinds.end()) kinds.push_back(outline);
        piece.turns[0] = insideOf(outline);
        if (endOverEnd) piece.turns[1] = insideOf(turnedEndOverEnd(outline));
        pieces.push_back(std::move(piece));
    }

    // Between pieces of the same two kinds, once.
    const std::size_t n = pieces.size();
    const int turns = endOverEnd ? 2 : 1;
    std::map<std::pair<std::size_t, std::size_t>, double> known;
    std::vector<std::vector<double>> shared(n, std::vector<double>(n, 0.0));
    for (std::size_t j = 0; j < n; ++j) {
        for (std::size_t k = 0; k < n; ++k) {
            if (j == k) continue;
            const auto [found, added] = known.try_emplace({pieces[j].kind, pieces[k].kind}, 0.0);
            if (added) {
                double longest = 0;
                for (int a = 0; a < turns; ++a)
                    for (int b = 0; b < turns; ++b)
                        longest = SharedLength(pieces[j], a, pieces[k], b, width).longest(longest);
                found->second = longest;
            }
            shared[j][k] = found->second;
        }
    }

    // The least over the orders of the chosen pieces: over each set of them
    // laid first, the least for the set less one and that one last.
    const auto leastOf = [&](const std::vector<std::size_t>& chosen) {
        const std::size_t m = chosen.size();
        std::vector<double> least(std::size_t(1) << m, 0.0);
        for (std::uint32_t set = 1; set < least.size(); ++set) {
            double best = std::numeric_limits<double>::infinity();
            for (std::size_t k = 0; k < m; ++k) {
                if (!(set >> k & 1)) continue;
                const std::uint32_t before = set & ~(std::uint32_t(1) << k);
                double most = 0;
                for (std::size_t j = 0; j < m; ++j)
                    if (before >> j & 1) most = std::max(most, shared[chosen[j]][chosen[k]]);
                best = std::min(best, least[before] + pieces[chosen[k]].height - most);
            }
            least[set] = best;
        }
        return least.back();
    };
    // A piece that can lie beside every other lowers what the others add, so
    // more pieces may prove less: they are taken one at a time, each time the
    // one that proves most, while the length proven grows.
    OrderBound bound;
    std::vector<std::size_t> chosen;
    std::vector<bool> taken(n, false);
    while (chosen.size() < mostPieces) {
        std::size_t best = n;
        double proven = bound.length;
        for (std::size_t i = 0; i < n; ++i) {
            if (taken[i]) continue;
            chosen.push_back(i);
            if (const double length = leastOf(chosen); length > proven) {
                proven = length;
                best = i;
            }
            chosen.pop_back();
        }
        if (best == n) break;
        chosen.push_back(best);
        taken[best] = true;
        bound = {proven, chosen.size()};
    }
    return bound;
}

}  // namespace tavelin::nesting::detail
