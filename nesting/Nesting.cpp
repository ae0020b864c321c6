// The layout engine: no-fit polygons from Clipper's Minkowski sums, each piece
// put at the lowest free place, and a search over the order of the pieces,
// some of them laid two at a time as pairs that fit well together; then the
// layout found is shortened further by the second stage, StripShrinking.
//
// Why this and not libnest2d (the other nesting engine Debian offers): its
// no-fit polygons are exact only for convex shapes, so concave pieces (an
// L-shaped gusset, a curved sleeve head) overlapped; it may leave a piece
// unplaced without saying so; and it is heavy to build. A Minkowski sum of two
// polygons is exact for concave ones too, and a bottom-left placement over the
// sums is small enough to read whole.

#include "Nesting.h"

#include <algorithm>
#include <clipper.hpp>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <random>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

#include "NestingParts.h"
#include "NoFitPolygons.h"
#include "StripShrinking.h"

namespace tavelin::nesting {

namespace {

using namespace detail;

constexpr double largestCoordinate = 1e6;  // cm
// Without a number of searches given, the search goes on until it has cut
// this many corners of no-fit polygons from free areas (the bulk of its time,
// and the same for the same input on any machine).
constexpr double searchBudget = 2.5e5;
constexpr int mostBudgetedSearches = 5000;
// …or until this many layouts in a row found nothing shorter.
constexpr int budgetedPatience = 400;
// The second stage's work, in corners of no-fit polygons looked at: by
// default this, and what the first stage left of its budget at about the same
// time per corner cut; a longer search this much more per effort.
constexpr double shrinkingBudget = 2e5;
constexpr double shrinkingWorkPerCorner = 12;
constexpr double thoroughShrinking = 2.4e6;
// Of a longer search's progress, the share its walks take.
constexpr double walksShare = 0.7;
// A hundred times the default search: minutes for a garment.
constexpr int largestEffort = 100;
// Far beyond any order of garments, and still laid out in minutes.
constexpr long long largestPieceCount = 5000;
// Two copies are offered as one piece when together they fill their bounding
// box by this much more than either alone fills its own.
constexpr double leastPairGain = 0.1;
// The kinds of copy (an item, mirrored or not) each kind is paired with, at most.
constexpr int partnersPerKind = 4;
// A start with pairs joined must be this share shorter than the start without.
constexpr double pairedLead = 0.01;
// The orders a search starts from, each tried once with the pairs apart and
// once joined.
constexpr int startingOrders = 3;

// What the search varies: the order the copies are laid in, and the turn of
// each, or none where each copy takes the turn that lays it best.
struct Plan {
    std::vector<std::size_t> order;
    std::vector<int> turn;  // per copy: an index into its shapes, or −1
    // Per copy: of its lowest places, the one nearest the right edge rather
    // than the left, so that pieces can close up from both selvedges.
    std::vector<char> fromRight;
    // Per copy: the pair it is laid in as one piece (an index into the pairs),
    // or −1. A pair takes the turn and edge of its first copy.
    std::vector<int> pair;
};

// Two copies laid as one piece, in its shapes: each turn of the pair as a whole.
struct Pair {
    std::size_t first = 0, second = 0;  // copies
    std::vector<std::size_t> shapes;
    double gain = 0;  // how much better the two fill their box together than alone
};

std::uint64_t noFitKey(std::size_t fixed, std::size_t orbiting) {
    return (std::uint64_t(fixed) << 32) | std::uint64_t(orbiting);
}

Outline transformed(const Outline& outline, double degrees, bool mirrored) {
    // Whole quarter turns exactly, so that a rectangle stays a rectangle.
    double c = 0, s = 0;
    const double quarters = degrees / 90;
    if (quarters == std::round(quarters)) {
        static constexpr double cosines[] = {1, 0, -1, 0};
        const int q = int(((std::llround(quarters) % 4) + 4) % 4);
        c = cosines[q];
        s = cosines[(q + 3) % 4];
    } else {
        c = std::cos(degrees * std::numbers::pi / 180);
        s = std::sin(degrees * std::numbers::pi / 180);
    }
    Outline result;
    result.reserve(outline.size());
    for (Point p : outline) {
        if (mirrored) p.x = -p.x;
        result.push_back({c * p.x - s * p.y, s * p.x + c * p.y});
    }
    if (signedArea(result) < 0) std::reverse(result.begin(), result.end());
    return result;
}

void validate(const NestRequest& request) {
    const auto finite = [](double v) {
        return std::isfinite(v) && std::abs(v) <= largestCoordinate;
    };
    if (!finite(request.width) || request.width <= 0)
        throw std::invalid_argument("the width must be a positive number of centimetres");
    if (!finite(request.gap) || request.gap < 0)
        throw std::invalid_argument("the gap must not be negative");
    if (request.effort < 1 || request.effort > largestEffort)
        throw std::invalid_argument("the effort must be a whole number from 1 to " +
                                    std::to_string(largestEffort));
    if (request.searches > std::numeric_limits<int>::max() / request.effort)
        throw std::invalid_argument("too many searches for the effort");
    long long pieces = 0;
    for (const NestItem& item : request.items) {
        const std::string which = "item '" + item.name + "': ";
        if (item.count < 0) throw std::invalid_argument(which + "a negative count");
        pieces += item.count;
        if (pieces > largestPieceCount)
            throw std::invalid_argument("more than " + std::to_string(largestPieceCount) +
                                        " pieces");
        if (item.rotations.empty()) throw std::invalid_argument(which + "no allowed turn");
        if (item.rotations.size() > 360) throw std::invalid_argument(which + "more than 360 turns");
        for (double r : item.rotations)
            if (!std::isfinite(r) || std::abs(r) > 3600)
                throw std::invalid_argument(which + "a turn out of range");
        if (item.outline.size() < 3)
            throw std::invalid_argument(which + "fewer than three corners");
        for (const Point& p : item.outline)
            if (!finite(p.x) || !finite(p.y))
                throw std::invalid_argument(which + "a corner out of range");
        if (std::abs(signedArea(item.outline)) * unitsPerCm * unitsPerCm < 1)
            throw std::invalid_argument(which + "an outline without area");
    }
}

class Nester {
public:
    Nester(const NestRequest& request, const NestControl& control)
        : request_(request), control_(control), width_(toUnits(request.width)) {
        makeShapes();
        makePairs();
    }

    // One walk of the search, its random changes drawn from `seed`.
    NestResult run(unsigned seed) {
        NestResult result;
        result.tooWide = tooWide_;
        corners_ = 0;
        std::vector<std::size_t> order(copies_.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        const bool budgeted = request_.searches <= 0;
        const int searches = budgeted ? mostBudgetedSearches : request_.searches;

        // The search walks from layout to layout, now and then to a longer one,
        // less and less often as it goes, so that it does not stay stuck at the
        // first order no single change improves.
        std::optional<Layout> best, current;
        Plan currentPlan;
        std::mt19937 random(seed);
        int lastBetter = 0;
        // How far the search has gone, 0–1: the share of its layouts or of its work.
        const auto gone = [&](int search) {
            return budgeted ? std::min(1.0, corners_ / searchBudget) : double(search) / searches;
        };
        for (int search = 0; search < searches; ++search) {
            std::optional<Plan> start = startingPlan(search, order);
            const bool starting = start.has_value();
            Plan tried = starting ? std::move(*start) : mutated(currentPlan, random);
            const cInt bound =
                current ? current->length + current->length / 20 : std::numeric_limits<cInt>::max();
            std::optional<Layout> layout =
                laidOut(tried, bound, starting || !current ? nullptr : &*current, currentPlan);
            if (cancelled()) {
                result.cancelled = true;
                break;
            }
            if (layout) {
                // A start with pairs joined is searched on from only when
                // clearly shorter, so that where pairs give next to nothing the
                // search goes on as it would without them.
                const bool paired = starting && search >= startingOrders;
                bool accepted = !current || (paired ? double(layout->length) <
                                                          double(current->length) * (1 - pairedLead)
                                                    : !current->betterThan(*layout));
                if (!accepted && !starting) {
                    const double heat = 0.01 * double(current->length) * (1 - gone(search));
                    const double worse = double(layout->length - current->length);
                    accepted =
                        heat > 0 && double(random()) / random.max() < std::exp(-worse / heat);
                }
                if (!best || layout->betterThan(*best)) lastBetter = search;
                if (!best || !best->betterThan(*layout)) best = layout;
                if (accepted || (starting && !paired && best->length == layout->length)) {
                    current = std::move(layout);
                    currentPlan = tried;
                }
            }
            // No layout is shorter than the bound: searching on could not shorten it.
            const bool spent =
                budgeted && ((best && double(best->length) <= shortestPossible() + 1) ||
                             (search >= 2 && (corners_ >= searchBudget ||
                                              search - lastBetter >= budgetedPatience)));
            if (control_.progress) {
                if (budgeted)
                    control_.progress(spent ? 1000 : std::min(999, int(gone(search) * 1000)), 1000);
                else
                    control_.progress(search + 1, searches);
            }
            if (spent) break;
        }
        if (best) describe(*best, result);
        lastBest_ = std::move(best);
        return result;
    }

    // The last walk's shortest layout.
    const std::optional<Layout>& lastBest() const { return lastBest_; }

    // What the last walk's search left of its work, as work of the second stage.
    double workLeft() const {
        if (request_.searches > 0) return 0;
        return std::max(0.0, searchBudget - corners_) * shrinkingWorkPerCorner;
    }

    // The layout shortened by the second stage within `budget`, or none when
    // it found none shorter.
    std::optional<Layout> shortened(const Layout& layout, double budget,
                                    const std::function<void(double)>& progress = {}) {
        const double shortest = shortestPossible();
        if (double(layout.length) <= shortest + 1) return std::nullopt;
        StripShrinking stage(
            request_, shapes_, copies_,
            [this](std::size_t fixed, std::size_t orbiting) -> const Paths& {
                return noFit(fixed, orbiting);
            },
            cInt(std::ceil(shortest)), control_.cancel);
        return stage.shortened(layout, budget, progress);
    }

    NestResult described(const Layout& layout) const {
        NestResult result;
        result.tooWide = tooWide_;
        describe(layout, result);
        return result;
    }

private:
    void makeShapes() {
        for (std::size_t item = 0; item < request_.items.size(); ++item) {
            const NestItem& description = request_.items[item];
            if (description.count == 0) continue;
            const std::vector<std::size_t> plain = shapesOf(item, false);
            std::vector<std::size_t> mirrored;
            if (description.mirrored && description.count > 1) mirrored = shapesOf(item, true);
            if (plain.empty() ||
                (description.mirrored && description.count > 1 && mirrored.empty())) {
                tooWide_.push_back({item, narrowestWidth(description)});
                continue;
            }
            const double area = std::abs(signedArea(description.outline));
            for (int copy = 0; copy < description.count; ++copy) {
                const bool isMirrored = description.mirrored && copy % 2 == 1;
                copies_.push_back({item, copy, isMirrored ? mirrored : plain, area});
            }
        }
    }

    // Pairs of copies that fill their bounding box together much better than
    // alone (two gores head to tail, a gusset in a body's cut-out), found once
    // per pair of kinds of copy (an item, mirrored or not). The best of them,
    // each copy in one, are what the first searches join.
    void makePairs() {
        pairsOf_.assign(copies_.size(), {});
        joinedPairs_.assign(copies_.size(), -1);
        if (!request_.joinPairs) return;
        std::vector<std::vector<std::size_t>> kinds;  // the copies of each kind
        for (std::size_t c = 0; c < copies_.size(); ++c) {
            if (request_.items[copies_[c].item].atLeftEdge) continue;
            const auto same = std::find_if(kinds.begin(), kinds.end(), [&](const auto& kind) {
                const Copy& other = copies_[kind.front()];
                return other.item == copies_[c].item && other.shapes == copies_[c].shapes;
            });
            if (same == kinds.end())
                kinds.push_back({c});
            else
                same->push_back(c);
        }
        std::vector<Fit> fits;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            for (std::size_t j = i; j < kinds.size(); ++j) {
                if (i == j && kinds[i].size() < 2) continue;
                if (std::optional<Fit> fit = bestFit(kinds[i].front(), kinds[j].front())) {
                    fit->first = i;
                    fit->second = j;
                    fits.push_back(*fit);
                }
            }
        }
        // Each kind with its best few partners only, and copies paired off one
        // to one: copies of a kind are alike, and pairs of every two of them
        // would grow with the square of their count.
        std::stable_sort(fits.begin(), fits.end(),
                         [](const Fit& a, const Fit& b) { return a.gain > b.gain; });
        std::vector<int> partners(kinds.size(), 0);
        for (const Fit& fit : fits) {
            if (partners[fit.first] >= partnersPerKind || partners[fit.second] >= partnersPerKind)
                continue;
            ++partners[fit.first];
            ++partners[fit.second];
            const std::vector<std::size_t> shapes = pairShapes(fit);
            const std::vector<std::size_t>&a = kinds[fit.first], &b = kinds[fit.second];
            const auto add = [&](std::size_t first, std::size_t second) {
                pairsOf_[first].push_back(pairs_.size());
                pairsOf_[second].push_back(pairs_.size());
                pairs_.push_back({first, second, shapes, fit.gain});
            };
            if (fit.first == fit.second) {
                for (std::size_t k = 0; k + 1 < a.size(); k += 2) add(a[k], a[k + 1]);
            } else {
                for (std::size_t k = 0; k < std::min(a.size(), b.size()); ++k) add(a[k], b[k]);
            }
        }
        std::vector<std::size_t> byGain(pairs_.size());
        for (std::size_t k = 0; k < byGain.size(); ++k) byGain[k] = k;
        std::stable_sort(byGain.begin(), byGain.end(), [&](std::size_t a, std::size_t b) {
            return pairs_[a].gain > pairs_[b].gain;
        });
        for (const std::size_t k : byGain) {
            const Pair& pair = pairs_[k];
            if (joinedPairs_[pair.first] >= 0 || joinedPairs_[pair.second] >= 0) continue;
            joinedPairs_[pair.first] = joinedPairs_[pair.second] = int(k);
        }
    }

    // How much of its bounding box a shape, or two, fill.
    static double filled(double area, cInt minX, cInt maxX, cInt minY, cInt maxY) {
        return area / (double(maxX - minX) * double(maxY - minY));
    }

    // Two kinds of copy laid together, the first in its first turn: where the
    // second, in which turn, lies from it.
    struct Fit {
        std::size_t first = 0, second = 0;  // kinds
        std::size_t a = 0, b = 0;           // shapes
        IntPoint at;
        double filled = 0;
        double gain = 0;  // how much more of their box the two fill than either alone
    };

    // The shapes of the first copy in its first turn and of the second in any
    // turn where together they fill their bounding box best; none when that is
    // not much better than each alone, or wider than the strip.
    std::optional<Fit> bestFit(std::size_t first, std::size_t second) {
        const std::size_t a = copies_[first].shapes.front();
        const double areaA = copies_[first].area * unitsPerCm * unitsPerCm;
        const double areaB = copies_[second].area * unitsPerCm * unitsPerCm;
        const Shape& sa = shapes_[a];
        if (sa.parts.empty()) return {};
        double alone = filled(areaA, sa.minX, sa.maxX, sa.minY, sa.maxY);
        std::optional<Fit> best;
        for (const std::size_t b : copies_[second].shapes) {
            const Shape& sb = shapes_[b];
            if (sb.parts.empty()) return {};
            alone = std::max(alone, filled(areaB, sb.minX, sb.maxX, sb.minY, sb.maxY));
            // Where the two touch: the no-fit polygon's corners, and where its
            // edges cross the lines on which a side of one's box lines up with
            // the same side of the other's (two gores head to tail).
            std::vector<IntPoint> touching;
            const cInt alignedX[] = {sa.minX - sb.minX, sa.maxX - sb.maxX};
            const cInt alignedY[] = {sa.minY - sb.minY, sa.maxY - sb.maxY};
            for (const Path& path : noFit(a, b)) {
                for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
                    const IntPoint &p = path[j], &q = path[i];
                    touching.push_back(q);
                    for (const cInt x : alignedX)
                        if ((p.X < x) != (q.X < x) && p.X != q.X)
                            touching.emplace_back(
                                x, p.Y + cInt(std::llround(double(x - p.X) * double(q.Y - p.Y) /
                                                           double(q.X - p.X))));
                    for (const cInt y : alignedY)
                        if ((p.Y < y) != (q.Y < y) && p.Y != q.Y)
                            touching.emplace_back(
                                p.X + cInt(std::llround(double(y - p.Y) * double(q.X - p.X) /
                                                        double(q.Y - p.Y))),
                                y);
                }
            }
            for (const IntPoint& at : touching) {
                const cInt minX = std::min(sa.minX, sb.minX + at.X),
                           maxX = std::max(sa.maxX, sb.maxX + at.X);
                if (maxX - minX > width_) continue;
                const double together =
                    filled(areaA + areaB, minX, maxX, std::min(sa.minY, sb.minY + at.Y),
                           std::max(sa.maxY, sb.maxY + at.Y));
                if (!best || together > best->filled) best = Fit{0, 0, a, b, at, together};
            }
        }
        if (!best || best->filled < alone + leastPairGain) return std::nullopt;
        best->gain = best->filled - alone;
        return best;
    }

    // The pair as one shape, and half turned when both its copies may be.
    std::vector<std::size_t> pairShapes(const Fit& fit) {
        std::vector<std::size_t> shapes{joined(fit.a, fit.b, fit.at)};
        const std::optional<std::size_t> oppositeA = shapes_[fit.a].opposite,
                                         oppositeB = shapes_[fit.b].opposite;
        if (oppositeA && oppositeB) {
            const std::size_t opposite =
                joined(*oppositeA, *oppositeB, IntPoint(-fit.at.X, -fit.at.Y));
            shapes_[shapes.front()].opposite = opposite;
            shapes_[opposite].opposite = shapes.front();
            shapes.push_back(opposite);
        }
        return shapes;
    }

    // The shape of `a` at the origin and `b` at `at` laid as one.
    std::size_t joined(std::size_t a, std::size_t b, IntPoint at) {
        const Shape &sa = shapes_[a], &sb = shapes_[b];
        Shape shape;
        shape.item = sa.item;
        shape.rotation = sa.rotation;
        shape.turn = sa.turn;
        shape.members = {{a, IntPoint(0, 0)}, {b, at}};
        shape.minX = std::min(sa.minX, sb.minX + at.X);
        shape.maxX = std::max(sa.maxX, sb.maxX + at.X);
        shape.minY = std::min(sa.minY, sb.minY + at.Y);
        shape.maxY = std::max(sa.maxY, sb.maxY + at.Y);
        shape.parts = sa.parts;
        for (Path part : sb.parts) {
            for (IntPoint& p : part) p = IntPoint(p.X + at.X, p.Y + at.Y);
            shape.parts.push_back(std::move(part));
        }
        for (const Path& part : shape.parts) shape.turnedParts.push_back(turnedAbout(part));
        shape.spacingBottom = std::min(sa.spacingBottom, sb.spacingBottom + at.Y);
        shape.spacingReach =
            std::max(sa.maxY + sa.spacingReach, sb.maxY + sb.spacingReach + at.Y) - shape.maxY;
        reach_ = std::max(reach_, shape.spacingReach);
        shapes_.push_back(std::move(shape));
        return shapes_.size() - 1;
    }

    static double narrowestWidth(const NestItem& item) {
        double narrowest = std::numeric_limits<double>::infinity();
        for (bool mirrored : {false, item.mirrored}) {
            for (double r : item.rotations) {
                const Outline turned = transformed(item.outline, r, mirrored);
                const auto [low, high] =
                    std::minmax_element(turned.begin(), turned.end(),
                                        [](const Point& a, const Point& b) { return a.x < b.x; });
                narrowest = std::min(narrowest, high->x - low->x);
            }
        }
        return narrowest;
    }

    // The shapes of an item in its allowed turns that fit the width, each turn once.
    std::vector<std::size_t> shapesOf(std::size_t item, bool mirrored) {
        const NestItem& description = request_.items[item];
        std::vector<std::size_t> result;
        std::vector<double> seen;
        for (double rotation : description.rotations) {
            const double normal = std::fmod(std::fmod(rotation, 360) + 360, 360);
            if (std::find(seen.begin(), seen.end(), normal) != seen.end()) continue;
            seen.push_back(normal);
            Shape shape;
            shape.item = item;
            shape.rotation = rotation;
            shape.mirrored = mirrored;
            shape.outline = transformed(description.outline, rotation, mirrored);
            // A half turn of a shape already made is its exact negative, and so
            // are their no-fit polygons: computed once for both.
            const auto halfTurned = std::find_if(result.begin(), result.end(), [&](std::size_t i) {
                return shapes_[i].turn == std::fmod(normal + 180, 360);
            });
            if (halfTurned != result.end()) {
                const Shape& other = shapes_[*halfTurned];
                shape.opposite = *halfTurned;
                shape.path = turnedAbout(other.path);
                shape.spacing = turnedAbout(other.spacing);
                shape.parts = other.turnedParts;
                shape.turnedParts = other.parts;
            } else {
                for (const Point& p : shape.outline)
                    shape.path.emplace_back(toUnits(p.x), toUnits(p.y));
                ClipperLib::CleanPolygon(shape.path);
                if (shape.path.size() < 3) continue;
            }
            shape.turn = normal;
            shape.minX = shape.maxX = shape.path[0].X;
            shape.minY = shape.maxY = shape.path[0].Y;
            for (const IntPoint& p : shape.path) {
                shape.minX = std::min(shape.minX, p.X);
                shape.maxX = std::max(shape.maxX, p.X);
                shape.minY = std::min(shape.minY, p.Y);
                shape.maxY = std::max(shape.maxY, p.Y);
            }
            shape.left = shape.right = shape.outline[0].x;
            shape.bottom = shape.outline[0].y;
            for (const Point& p : shape.outline) {
                shape.left = std::min(shape.left, p.x);
                shape.right = std::max(shape.right, p.x);
                shape.bottom = std::min(shape.bottom, p.y);
            }
            if (shape.right - shape.left > request_.width) continue;
            if (!shape.opposite) {
                const auto [simple, deviation] = simplified(shape.path);
                const Paths spaced =
                    grown(simple, request_.gap * unitsPerCm / 2 + deviation - touchingSlack / 2.0);
                if (spaced.empty()) continue;
                shape.spacing = *std::max_element(
                    spaced.begin(), spaced.end(), [](const Path& a, const Path& b) {
                        return std::abs(ClipperLib::Area(a)) < std::abs(ClipperLib::Area(b));
                    });
                shape.parts = convexParts(shape.spacing);
                for (const Path& part : shape.parts) shape.turnedParts.push_back(turnedAbout(part));
            }
            shape.spacingBottom = shape.spacingReach = shape.spacing[0].Y;
            for (const IntPoint& p : shape.spacing) {
                shape.spacingBottom = std::min(shape.spacingBottom, p.Y);
                shape.spacingReach = std::max(shape.spacingReach, p.Y);
            }
            shape.spacingReach -= shape.maxY;
            reach_ = std::max(reach_, shape.spacingReach);
            if (shape.opposite) shapes_[*shape.opposite].opposite = shapes_.size();
            result.push_back(shapes_.size());
            shapes_.push_back(std::move(shape));
        }
        return result;
    }

    bool cancelled() const { return control_.cancel && control_.cancel->load(); }

    // In units: the pieces' area over the width, and the tallest copy in its
    // lowest turn.
    double shortestPossible() const {
        double area = 0, tallest = 0;
        for (const Copy& copy : copies_) {
            area += copy.area * unitsPerCm * unitsPerCm;
            double lowest = std::numeric_limits<double>::infinity();
            for (const std::size_t shape : copy.shapes)
                lowest = std::min(lowest, double(shapes_[shape].maxY - shapes_[shape].minY));
            tallest = std::max(tallest, lowest);
        }
        return std::max(area / double(width_), tallest);
    }

    // The first searches start from orders a cutter would try, first with
    // every copy alone and then with the best pairs joined; none after those.
    std::optional<Plan> startingPlan(int search, const std::vector<std::size_t>& order) const {
        if (search >= (pairs_.empty() ? 1 : 2) * startingOrders) return std::nullopt;
        Plan plan{{},
                  std::vector<int>(copies_.size(), -1),
                  std::vector<char>(copies_.size(), 0),
                  search < startingOrders ? std::vector<int>(copies_.size(), -1) : joinedPairs_};
        plan.order = startingOrder(search % startingOrders, order, plan.pair);
        return plan;
    }

    // The largest pieces first, the tallest first, the widest first; a copy
    // joined in a pair counts as the pair.
    std::vector<std::size_t> startingOrder(int search, std::vector<std::size_t> order,
                                           const std::vector<int>& pair) const {
        const auto shape = [&](std::size_t c) -> const Shape& {
            return shapes_[pair[c] >= 0 ? pairs_[std::size_t(pair[c])].shapes[0]
                                        : copies_[c].shapes[0]];
        };
        const auto area = [&](std::size_t c) {
            if (pair[c] < 0) return copies_[c].area;
            const Pair& p = pairs_[std::size_t(pair[c])];
            return copies_[p.first].area + copies_[p.second].area;
        };
        const auto height = [&](std::size_t c) {
            const Shape& s = shape(c);
            return s.maxY - s.minY;
        };
        const auto width = [&](std::size_t c) {
            const Shape& s = shape(c);
            return s.maxX - s.minX;
        };
        switch (search) {
            case 0:
                std::stable_sort(order.begin(), order.end(),
                                 [&](std::size_t a, std::size_t b) { return area(a) > area(b); });
                return order;
            case 1:
                std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
                    return height(a) > height(b);
                });
                return order;
            case 2:
                std::stable_sort(order.begin(), order.end(),
                                 [&](std::size_t a, std::size_t b) { return width(a) > width(b); });
                return order;
            default:
                return {};
        }
    }

    // The plan changed a little, once to three times: two pieces of different
    // items swapped, one piece moved to another place, one copy's turn fixed
    // or freed, the edge one copy is laid against changed, or a pair joined
    // or split.
    Plan mutated(Plan plan, std::mt19937& random) const {
        std::vector<std::size_t>& order = plan.order;
        if (order.empty()) return plan;
        const int changes = 1 + int(random() % 3);
        // Only a plan with a pair joined changes its pairs: one of copies
        // alone searches on as it would were there no pairs.
        const bool joinedAny =
            std::any_of(plan.pair.begin(), plan.pair.end(), [](int k) { return k >= 0; });
        for (int change = 0; change < changes; ++change) {
            if (joinedAny && random() % 8 == 0) {
                joinedOrSplit(plan, order[random() % order.size()], random);
                continue;
            }
            const std::size_t a = random() % order.size();
            const std::size_t b = random() % order.size();
            // The edge changes seldom: it matters for a few copies only, and
            // changed as often as the rest it crowds out the changes of order.
            const std::size_t kind = random() % 8 == 0 ? 3 : random() % 3;
            const std::size_t lead = leadOf(plan, order[a]);
            if (kind == 3) {
                plan.fromRight[lead] = !plan.fromRight[lead];
                continue;
            }
            if (kind == 2) {
                const std::size_t turns = shapesOf(plan, order[a]).size();
                if (turns > 1) plan.turn[lead] = int(random() % (turns + 1)) - 1;
                continue;
            }
            if (copies_[order[a]].item == copies_[order[b]].item) continue;
            if (kind == 0) {
                std::swap(order[a], order[b]);
            } else {
                const std::size_t moved = order[a];
                order.erase(order.begin() + std::ptrdiff_t(a));
                order.insert(order.begin() + std::ptrdiff_t(b), moved);
            }
        }
        return plan;
    }

    // The copy that holds a pair's turn and edge, or the copy itself when alone.
    std::size_t leadOf(const Plan& plan, std::size_t copy) const {
        return plan.pair[copy] >= 0 ? pairs_[std::size_t(plan.pair[copy])].first : copy;
    }

    // The shapes the copy may be laid in: its own, or its pair's.
    const std::vector<std::size_t>& shapesOf(const Plan& plan, std::size_t copy) const {
        return plan.pair[copy] >= 0 ? pairs_[std::size_t(plan.pair[copy])].shapes
                                    : copies_[copy].shapes;
    }

    // How the copy is laid: alone or in which pair, in which turn, against which edge.
    std::tuple<int, int, char> unitOf(const Plan& plan, std::size_t copy) const {
        const std::size_t lead = leadOf(plan, copy);
        return {plan.pair[copy], plan.turn[lead], plan.fromRight[lead]};
    }

    // A pair split, or the copy joined with a free copy it pairs well with.
    void joinedOrSplit(Plan& plan, std::size_t copy, std::mt19937& random) const {
        if (plan.pair[copy] >= 0) {
            const Pair& pair = pairs_[std::size_t(plan.pair[copy])];
            for (const std::size_t member : {pair.first, pair.second}) {
                plan.pair[member] = -1;
                plan.turn[member] = -1;
            }
            return;
        }
        std::vector<std::size_t> free;
        for (const std::size_t k : pairsOf_[copy]) {
            const Pair& pair = pairs_[k];
            if (plan.pair[pair.first] < 0 && plan.pair[pair.second] < 0) free.push_back(k);
        }
        if (free.empty()) return;
        const std::size_t k = free[random() % free.size()];
        for (const std::size_t member : {pairs_[k].first, pairs_[k].second}) {
            plan.pair[member] = int(k);
            plan.turn[member] = -1;
        }
    }

    const Paths& noFit(std::size_t fixed, std::size_t orbiting) {
        const auto [found, added] = noFitCache_.try_emplace(noFitKey(fixed, orbiting));
        Paths& noFit = found->second;
        if (!added) return noFit;
        const Shape& a = shapes_[fixed];
        const Shape& b = shapes_[orbiting];
        if (a.opposite && b.opposite) {
            const auto known = noFitCache_.find(noFitKey(*a.opposite, *b.opposite));
            if (known != noFitCache_.end()) {
                for (const Path& path : known->second) noFit.push_back(turnedAbout(path));
                return noFit;
            }
        }
        noFit = a.parts.empty() || b.parts.empty() ? noFitPolygon(a.spacing, b.spacing)
                                                   : noFitPolygon(a.parts, b.turnedParts);
        return noFit;
    }

    // Each copy in the plan's order at its lowest free place, in its fixed turn
    // or the best of its turns, a pair at the place of its first copy laid;
    // nothing once the length passes `bound`, or when cancelled. The copies
    // `earlier` (laid out by `earlierPlan`) laid in the same order, turns and
    // pairs lie where they lay there: the same places again.
    std::optional<Layout> laidOut(const Plan& plan, cInt bound, const Layout* earlier,
                                  const Plan& earlierPlan) {
        Layout layout;
        std::vector<char> laid(copies_.size(), 0);
        const auto lay = [&](std::size_t copy, std::size_t shape, IntPoint at) {
            const cInt top = at.Y + shapes_[shape].maxY;
            layout.length = std::max(layout.length, top);
            layout.tops += double(top);
            layout.placed.push_back({copy, shape, at});
            laid[copy] = 1;
        };
        std::size_t index = 0;
        if (earlier) {
            for (std::size_t entry = 0; index < plan.order.size(); ++index) {
                const std::size_t copy = plan.order[index];
                if (copy != earlierPlan.order[index] ||
                    unitOf(plan, copy) != unitOf(earlierPlan, copy))
                    break;
                const std::size_t members = plan.pair[copy] >= 0 ? 2 : 1;
                if (laid[copy]) continue;
                for (std::size_t m = 0; m < members; ++m, ++entry) {
                    const Placed& placed = earlier->placed[entry];
                    lay(placed.copy, placed.shape, placed.at);
                }
            }
        }
        for (; index < plan.order.size(); ++index) {
            const std::size_t copy = plan.order[index];
            if (laid[copy]) continue;
            if (cancelled()) return std::nullopt;
            std::optional<Place> best;
            const std::vector<std::size_t>& shapes = shapesOf(plan, copy);
            const std::size_t lead = leadOf(plan, copy);
            const int turn = plan.turn[lead];
            for (std::size_t i = 0; i < shapes.size(); ++i) {
                if (turn >= 0 && int(i) != turn) continue;
                const std::optional<Place> place =
                    bestPlace(layout, shapes[i], plan.fromRight[lead] != 0);
                if (place && (!best || place->score < best->score)) best = place;
            }
            if (!best) throw std::logic_error("a piece that fits the width found no place");
            const Shape& s = shapes_[best->shape];
            if (plan.pair[copy] < 0) {
                lay(copy, best->shape, best->at);
            } else {
                const Pair& pair = pairs_[std::size_t(plan.pair[copy])];
                const std::size_t members[] = {pair.first, pair.second};
                for (std::size_t m = 0; m < 2; ++m) {
                    const auto& [shape, offset] = s.members[m];
                    lay(members[m], shape, IntPoint(best->at.X + offset.X, best->at.Y + offset.Y));
                }
            }
            if (layout.length > bound) return std::nullopt;
        }
        return layout;
    }

    struct Place {
        std::size_t shape = 0;
        IntPoint at;
        // The shortest cloth so far, then the nearest its start, then the
        // nearest the edge it is laid against.
        std::tuple<cInt, cInt, cInt> score;
    };

    std::optional<Place> bestPlace(const Layout& layout, std::size_t shape, bool fromRight) {
        const Shape& s = shapes_[shape];
        const cInt left = -s.minX;
        const cInt right =
            request_.items[s.item].atLeftEdge ? left : std::max(left, width_ - s.maxX);
        // Free for certain: the piece and its gap above every piece and its gap.
        // (The spacing of an outline that crosses itself need not hold all of it.)
        const cInt bottom = -s.minY,
                   top = layout.length + reach_ - std::min(s.spacingBottom, s.minY) + toUnits(1);
        // A little wider than the strip, so a piece as wide as it has room.
        const Path inside{{left - touchingSlack, bottom - touchingSlack},
                          {right + touchingSlack, bottom - touchingSlack},
                          {right + touchingSlack, top},
                          {left - touchingSlack, top}};
        ClipperLib::Clipper clipper;
        clipper.AddPath(inside, ClipperLib::ptSubject, true);
        Paths taken;
        for (const Placed& placed : layout.placed) {
            for (const Path& path : noFit(placed.shape, shape)) {
                Path moved = path;
                for (IntPoint& p : moved) p = IntPoint(p.X + placed.at.X, p.Y + placed.at.Y);
                taken.push_back(std::move(moved));
            }
        }
        for (const Path& path : taken) corners_ += double(path.size());
        clipper.AddPaths(taken, ClipperLib::ptClip, true);
        Paths free;
        clipper.Execute(ClipperLib::ctDifference, free, ClipperLib::pftNonZero,
                        ClipperLib::pftNonZero);
        std::optional<Place> best;
        for (const Path& path : free) {
            for (IntPoint p : path) {
                p.X = std::clamp(p.X, left, right);
                p.Y = std::max(p.Y, bottom);
                const std::tuple<cInt, cInt, cInt> score{
                    std::max(layout.length, p.Y + s.maxY), p.Y + s.minY,
                    fromRight ? -(p.X + s.maxX) : p.X + s.minX};
                if (!best || score < best->score) best = Place{shape, p, score};
            }
        }
        return best;
    }

    void describe(const Layout& layout, NestResult& result) const {
        double area = 0;
        for (const Placed& placed : layout.placed) {
            const Shape& shape = shapes_[placed.shape];
            Placement placement;
            placement.item = shape.item;
            placement.copy = copies_[placed.copy].copy;
            placement.rotation = shape.rotation;
            placement.mirrored = shape.mirrored;
            // Within a unit of the strip's edges, the edges hold exactly.
            placement.translation = {request_.items[shape.item].atLeftEdge
                                         ? -shape.left
                                         : std::clamp(placed.at.X / unitsPerCm, -shape.left,
                                                      request_.width - shape.right),
                                     std::max(placed.at.Y / unitsPerCm, -shape.bottom)};
            for (const Point& p : shape.outline) {
                placement.outline.push_back(
                    {p.x + placement.translation.x, p.y + placement.translation.y});
                result.length = std::max(result.length, placement.outline.back().y);
            }
            area += copies_[placed.copy].area;
            result.placements.push_back(std::move(placement));
        }
        std::sort(result.placements.begin(), result.placements.end(),
                  [](const Placement& a, const Placement& b) {
                      return std::tie(a.item, a.copy) < std::tie(b.item, b.copy);
                  });
        if (result.length > 0) result.used = area / (request_.width * result.length);
    }

    const NestRequest& request_;
    const NestControl& control_;
    const cInt width_;
    std::vector<Shape> shapes_;
    std::vector<Copy> copies_;
    std::vector<TooWide> tooWide_;
    cInt reach_ = 0;      // the most any piece's gap reaches above it
    double corners_ = 0;  // of the no-fit polygons cut from the free area so far
    std::unordered_map<std::uint64_t, Paths> noFitCache_;
    std::vector<Pair> pairs_;
    std::vector<std::vector<std::size_t>> pairsOf_;  // per copy, the pairs it may be laid in
    std::vector<int> joinedPairs_;                   // per copy, as the first searches join them
    std::optional<Layout> lastBest_;
};

}  // namespace

double signedArea(const Outline& outline) {
    double twice = 0;
    for (std::size_t i = 0, n = outline.size(); i < n; ++i) {
        const Point& a = outline[i];
        const Point& b = outline[(i + 1) % n];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

// The default search is one walk and then the second stage on its layout. A
// longer search goes on from there: more walks of their own random changes,
// the no-fit polygons shared, then the second stage again, longer, on the
// shortest layout so far. A layout is kept only when shorter, so that it
// never lays out longer than the default.
NestResult nest(const NestRequest& request, const NestControl& control) {
    validate(request);
    int walk = 0;
    // A longer budgeted search shows the second stage's last run too: the walks
    // take the first part of the progress, the stage the rest.
    const bool staged = request.searches <= 0 && request.effort > 1 && request.shrinkStrip;
    const int whole = request.effort * 1000;
    int shown = 0;
    NestControl each{control.cancel, {}};
    if (control.progress) {
        each.progress = [&](int done, int total) {
            const int at = walk * total + done;
            shown = staged ? int(at * walksShare) : at;
            control.progress(shown, request.effort * total);
        };
    }
    Nester nester(request, each);
    const auto cancelled = [&] { return control.cancel && control.cancel->load(); };
    NestResult best = nester.run(1);
    std::optional<Layout> bestLayout = nester.lastBest();
    // The second stage on `layout`, kept when shorter than the best so far.
    const auto shorten = [&](const Layout& layout, double budget,
                             const std::function<void(double)>& progress) {
        if (!request.shrinkStrip || best.cancelled) return;
        if (std::optional<Layout> shorter = nester.shortened(layout, budget, progress)) {
            NestResult result = nester.described(*shorter);
            if (result.length < best.length) {
                best = std::move(result);
                bestLayout = std::move(shorter);
            }
        }
        best.cancelled = cancelled();
    };
    if (bestLayout) shorten(*bestLayout, shrinkingBudget + nester.workLeft(), {});
    for (walk = 1; walk < request.effort && !best.cancelled; ++walk) {
        NestResult other = nester.run(1 + walk);
        const bool walkCancelled = other.cancelled;
        if (!other.placements.empty() && other.length < best.length) {
            best = std::move(other);
            bestLayout = nester.lastBest();
        }
        best.cancelled = walkCancelled;
    }
    if (request.effort > 1 && bestLayout) {
        const int from = shown;
        shorten(*bestLayout, double(request.effort - 1) * thoroughShrinking, [&](double spent) {
            const int at = std::min(whole - 1, from + int(spent * (whole - from)));
            if (control.progress && staged && at > shown) control.progress(shown = at, whole);
        });
    }
    if (control.progress && staged && !best.cancelled && shown < whole)
        control.progress(whole, whole);
    return best;
}

}  // namespace tavelin::nesting
