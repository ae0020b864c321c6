#include "PlacedSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "NestingParts.h"
#include "OutlineCuts.h"

namespace tavelin::nesting::detail {
namespace {

// Outlines laid out by the engine may reach this far past either edge.
constexpr double slack = 1e-3;
// Two pieces count as overlapping only when one reaches this far into the
// other: the engine lets touching pieces overlap by far less.
constexpr double margin = 1e-3;
// The lengths tried lie this far apart, from the longest already shown.
constexpr double step = 0.5;
// A box of places this small on both axes is not split further: the pieces
// seem to fit there.
constexpr double smallest = 0.25;
// The most pieces taken, and the most bands of a piece its parts are cut from.
constexpr std::size_t mostPieces = 8;
constexpr std::size_t mostBands = 12;

double along(Point p, int axis) { return axis == 0 ? p.x : p.y; }

double cross(Point o, Point a, Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

std::vector<Point> hull(std::vector<Point> points) {
    std::sort(points.begin(), points.end(),
              [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3) return points;
    std::vector<Point> corners(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(corners[k - 2], corners[k - 1], points[i]) <= 0) --k;
        corners[k++] = points[i];
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && cross(corners[k - 2], corners[k - 1], points[i - 1]) <= 0) --k;
        corners[k++] = points[i - 1];
    }
    corners.resize(k - 1);
    return corners;
}

double areaOf(const std::vector<Point>& corners) {
    return corners.size() < 3 ? 0 : std::abs(signedArea(corners));
}

// Where the line at `value` on the other axis runs inside the convex polygon:
// the open interval on `axis` it cuts.
template <class Convex>
bool chord(const Convex& c, int axis, double value, double& from, double& to) {
    const int other = 1 - axis;
    if (value <= c.lo[std::size_t(other)] || value >= c.hi[std::size_t(other)]) return false;
    from = std::numeric_limits<double>::infinity();
    to = -from;
    for (std::size_t i = 0; i < c.corners.size(); ++i) {
        const Point p = c.corners[i], q = c.corners[(i + 1) % c.corners.size()];
        const double pv = along(p, other), qv = along(q, other);
        if ((pv <= value) == (qv <= value)) continue;
        const double at =
            along(p, axis) + (value - pv) / (qv - pv) * (along(q, axis) - along(p, axis));
        from = std::min(from, at);
        to = std::max(to, at);
    }
    return from < to;
}

// Convex shapes inside the outline between heights y0 and y1, which it spans.
// Any shape inside a piece may stand for it: two pieces apart keep every part
// of one apart from every part of the other, so a length too short for the
// parts is too short for the pieces.
std::vector<std::vector<Point>> partsBetween(const Outline& outline, double y0, double y1) {
    struct Sample {
        double y = 0;
        Interval cut;
    };
    std::vector<Sample> samples;
    bool single = true;
    const auto sample = [&](double y, bool above) {
        const std::vector<Interval> cuts = cutsAt(outline, y, above);
        single &= cuts.size() == 1;
        if (cuts.size() == 1) samples.push_back({y, cuts[0]});
    };
    sample(y0, true);
    sample(y1, false);
    for (const Point& p : outline) {
        if (p.y <= y0 || p.y >= y1) continue;
        sample(p.y, true);
        sample(p.y, false);
    }
    std::vector<std::vector<Point>> parts;
    // The cuts just above y0 less every stretch an edge sweeps between the two
    // heights: each line along the strip through what is left stays inside.
    std::vector<Interval> free = cutsAt(outline, y0, true);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point a = outline[i], b = outline[(i + 1) % outline.size()];
        if (std::max(a.y, b.y) <= y0 || std::min(a.y, b.y) >= y1) continue;
        // The stretch across that the edge sweeps within the band.
        const auto at = [&](double y) {
            y = std::clamp(y, std::min(a.y, b.y), std::max(a.y, b.y));
            return a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x);
        };
        const double from = a.y == b.y ? std::min(a.x, b.x) : std::min(at(y0), at(y1));
        const double to = a.y == b.y ? std::max(a.x, b.x) : std::max(at(y0), at(y1));
        std::vector<Interval> left;
        for (const Interval& piece : free) {
            if (piece.to <= from || piece.from >= to) {
                left.push_back(piece);
                continue;
            }
            if (piece.from < from) left.push_back({piece.from, from});
            if (piece.to > to) left.push_back({to, piece.to});
        }
        free = std::move(left);
    }
    std::vector<Point> best;
    for (const Interval& piece : free) {
        if (piece.to - piece.from < 1e-6) continue;
        std::vector<Point> rectangle{
            {piece.from, y0}, {piece.to, y0}, {piece.to, y1}, {piece.from, y1}};
        if (single) {
            if (areaOf(rectangle) > areaOf(best)) best = rectangle;
        } else {
            parts.push_back(rectangle);
        }
    }
    if (single && !samples.empty()) {
        // One cut at every height: a trapezoid whose sides are lines between the
        // cuts' ends, moved inwards until every corner's height has it inside.
        const Interval bottom = samples[0].cut, top = samples[1].cut;
        const auto onLine = [&](double atBottom, double atTop, double y) {
            return atBottom + (atTop - atBottom) * (y - y0) / (y1 - y0);
        };
        double left = 0, right = 0;
        for (const Sample& s : samples) {
            left = std::max(left, s.cut.from - onLine(bottom.from, top.from, s.y));
            right = std::max(right, onLine(bottom.to, top.to, s.y) - s.cut.to);
        }
        const double l0 = bottom.from + left, l1 = top.from + left;
        const double r0 = bottom.to - right, r1 = top.to - right;
        if (r0 >= l0 && r1 >= l1) {
            std::vector<Point> trapezoid = hull({{l0, y0}, {r0, y0}, {r1, y1}, {l1, y1}});
            if (areaOf(trapezoid) > areaOf(best)) best = std::move(trapezoid);
        }
    }
    if (areaOf(best) > 0) parts.push_back(std::move(best));
    return parts;
}

// The bands along a piece's height the cuts are looked at in.
constexpr double band = 0.5;

bool insideConvex(const std::vector<Point>& outer, Point p) {
    for (std::size_t i = 0; i < outer.size(); ++i)
        if (cross(outer[i], outer[(i + 1) % outer.size()], p) < -1e-9) return false;
    return true;
}

// Parts of a piece lying with its lowest, leftmost bounds at 0: the bands
// between its corners' heights (or even bands where it has many), and every
// run of them halved down from the whole, so that large parts keep what bands
// alone lose; parts inside another are left out.
std::vector<std::vector<Point>> partsOf(const Outline& outline, double height) {
    std::vector<double> heights;
    for (const Point& p : outline) heights.push_back(p.y);
    std::sort(heights.begin(), heights.end());
    heights.erase(std::unique(heights.begin(), heights.end(),
                              [](double a, double b) { return std::abs(a - b) < 1e-9; }),
                  heights.end());
    // Too many corners: half the bands even, half between every so many of the
    // corners' heights, so that the ends of a piece where its curves lie (a neck,
    // a sleeve head) are not lost in one band. Any bands keep the parts inside.
    if (heights.size() > mostBands + 1) {
        std::vector<double> chosen;
        for (std::size_t k = 0; k <= mostBands / 2; ++k) {
            chosen.push_back(heights[k * (heights.size() - 1) / (mostBands / 2)]);
            chosen.push_back(height * double(k) / double(mostBands / 2));
        }
        std::sort(chosen.begin(), chosen.end());
        chosen.erase(std::unique(chosen.begin(), chosen.end(),
                                 [](double a, double b) { return std::abs(a - b) < 1e-9; }),
                     chosen.end());
        heights = std::move(chosen);
    }
    std::vector<std::vector<Point>> parts;
    const auto halve = [&](auto&& self, std::size_t from, std::size_t to) -> void {
        for (auto& part : partsBetween(outline, heights[from], heights[to]))
            parts.push_back(std::move(part));
        if (to - from < 2) return;
        const std::size_t middle = (from + to) / 2;
        self(self, from, middle);
        self(self, middle, to);
    };
    halve(halve, 0, heights.size() - 1);
    std::vector<std::vector<Point>> kept;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        bool within = false;
        for (std::size_t j = 0; j < parts.size() && !within; ++j) {
            if (j == i || (j > i && areaOf(parts[j]) == areaOf(parts[i]))) continue;
            within = std::all_of(parts[i].begin(), parts[i].end(),
                                 [&](Point p) { return insideConvex(parts[j], p); });
        }
        if (!within) kept.push_back(parts[i]);
    }
    return kept;
}

// The outline turned by a half turn within its bounds.
Outline turned(Outline outline, double w, double h) {
    for (Point& p : outline) p = {w - p.x, h - p.y};
    return outline;
}

// Whether two outlines lying at the same place cover the same area, to within
// a sliver far thinner than the margin.
bool sameShape(const Outline& a, const Outline& b) {
    const auto path = [](const Outline& outline) {
        Path p;
        for (const Point& point : outline) p.push_back({toUnits(point.x), toUnits(point.y)});
        return p;
    };
    ClipperLib::Clipper clipper;
    clipper.AddPath(path(a), ClipperLib::ptSubject, true);
    clipper.AddPath(path(b), ClipperLib::ptClip, true);
    Paths difference;
    clipper.Execute(ClipperLib::ctXor, difference, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    double area = 0;
    for (const Path& p : difference) area += std::abs(ClipperLib::Area(p));
    return area / (unitsPerCm * unitsPerCm) < 1e-4;
}

}  // namespace

PlacedSearch::PlacedSearch(const std::vector<Outline>& outlines, double width, bool endOverEnd,
                           long work)
    : width_(width + 2 * slack), turns_(endOverEnd ? 2 : 1), work_(work) {
    struct Laid {
        Outline outline;
        Piece piece;
    };
    std::vector<Laid> laid;
    for (const Outline& original : outlines) {
        Laid one{normalised(original), {}};
        for (const Point& p : one.outline) {
            one.piece.size[0] = std::max(one.piece.size[0], p.x);
            one.piece.size[1] = std::max(one.piece.size[1], p.y);
        }
        one.piece.area = std::abs(signedArea(one.outline));
        Outline mirrored = one.outline;
        for (Point& p : mirrored) p.x = one.piece.size[0] - p.x;
        one.piece.symmetric = sameShape(one.outline, mirrored);
        laid.push_back(std::move(one));
    }
    std::stable_sort(laid.begin(), laid.end(),
                     [](const Laid& a, const Laid& b) { return a.piece.area > b.piece.area; });
    // Copies of one shape next to each other, each turned as the first of them.
    for (std::size_t i = 0; i < laid.size(); ++i) {
        for (std::size_t j = i + 1; j < laid.size(); ++j) {
            const Piece& a = laid[i].piece;
            if (std::abs(laid[j].piece.size[0] - a.size[0]) > 1e-6 ||
                std::abs(laid[j].piece.size[1] - a.size[1]) > 1e-6)
                continue;
            const Outline other = laid[j].outline;
            if (!sameShape(laid[i].outline, other)) {
                const Outline back = turned(other, a.size[0], a.size[1]);
                if (turns_ < 2 || !sameShape(laid[i].outline, back)) continue;
                laid[j].outline = back;
            }
            std::rotate(laid.begin() + long(i) + 1, laid.begin() + long(j),
                        laid.begin() + long(j) + 1);
            laid[++i].piece.likePrevious = true;
        }
    }
    if (laid.size() > mostPieces) laid.resize(mostPieces);
    for (Laid& one : laid) {
        Piece& piece = one.piece;
        for (int turn = 0; turn < turns_; ++turn) {
            Outline outline =
                turn == 0 ? one.outline : turned(one.outline, piece.size[0], piece.size[1]);
            piece.cuts[std::size_t(turn)][1] = narrowestInBands(outline, band);
            for (Point& p : outline) p = {p.y, p.x};
            piece.cuts[std::size_t(turn)][0] = narrowestInBands(outline, band);
        }
        for (auto& corners : partsOf(one.outline, piece.size[1])) {
            for (int turn = 0; turn < turns_; ++turn) {
                Convex part;
                part.corners = corners;
                if (turn == 1)
                    for (Point& p : part.corners) p = {piece.size[0] - p.x, piece.size[1] - p.y};
                piece.parts[std::size_t(turn)].push_back(std::move(part));
            }
        }
        pieces_.push_back(std::move(piece));
    }
    // Piece j overlaps piece i where j's offset from i lies inside some part of
    // i less some part of j.
    const std::size_t n = pieces_.size();
    apart_.resize(n * n * 4);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            if (i == j) continue;
            for (int u = 0; u < turns_; ++u) {
                for (int t = 0; t < turns_; ++t) {
                    std::vector<Convex>& offsets =
                        apart_[((i * n + j) * 2 + std::size_t(u)) * 2 + std::size_t(t)];
                    for (const Convex& p : pieces_[i].parts[std::size_t(u)]) {
                        for (const Convex& q : pieces_[j].parts[std::size_t(t)]) {
                            std::vector<Point> sums;
                            for (const Point& a : p.corners)
                                for (const Point& b : q.corners)
                                    sums.push_back({a.x - b.x, a.y - b.y});
                            Convex c;
                            c.corners = hull(std::move(sums));
                            if (c.corners.size() < 3) continue;
                            c.lo = {c.corners[0].x, c.corners[0].y};
                            c.hi = c.lo;
                            for (const Point& corner : c.corners) {
                                c.lo = {std::min(c.lo[0], corner.x), std::min(c.lo[1], corner.y)};
                                c.hi = {std::max(c.hi[0], corner.x), std::max(c.hi[1], corner.y)};
                            }
                            offsets.push_back(std::move(c));
                        }
                    }
                }
            }
        }
    }
}

const std::vector<PlacedSearch::Convex>& PlacedSearch::apart(std::size_t i, int turnI,
                                                             std::size_t j, int turnJ) const {
    const std::size_t n = pieces_.size();
    return apart_[((i * n + j) * 2 + std::size_t(turnI)) * 2 + std::size_t(turnJ)];
}

void PlacedSearch::raise(double& proven, std::size_t& taken) {
    for (std::size_t count = 2; count <= pieces_.size(); ++count) {
        // Ever longer lengths shown impossible, until one is not; then halved
        // down to the step between the two.
        double possible = 0;
        for (double ahead = step;; ahead *= 2) {
            const Outcome outcome = attempt(count, proven + ahead);
            if (outcome == Outcome::outOfWork) return;
            if (outcome == Outcome::possible) {
                possible = proven + ahead;
                break;
            }
            proven += ahead;
        }
        while (possible - proven > step * 1.5) {
            const double middle = proven + step * std::floor((possible - proven) / (2 * step));
            const Outcome outcome = attempt(count, middle);
            if (outcome == Outcome::outOfWork) return;
            (outcome == Outcome::refuted ? proven : possible) = middle;
        }
        taken = count;
    }
}

// Copies of one shape are taken in order of turn and, lying the same way, of
// place along the strip: relabelling copies changes no layout. The first piece
// lies unturned, as a whole layout turned end over end is one too.
PlacedSearch::Outcome PlacedSearch::attempt(std::size_t count, double length) {
    std::vector<Place> places(count);
    bool symmetric = true;
    for (std::size_t i = 0; i < count; ++i) {
        for (int turn = 0; turn < (i == 0 ? 1 : turns_); ++turn) {
            Box& box = places[i].box[std::size_t(turn)];
            box.hi = {width_ - pieces_[i].size[0], length - pieces_[i].size[1]};
            places[i].live[std::size_t(turn)] = box.hi[1] >= 0;
        }
        if (!places[i].live[0] && !places[i].live[1]) return Outcome::refuted;
        symmetric &= pieces_[i].symmetric;
    }
    // Pieces each its own mirror image: a layout mirrored across the strip is
    // one too, so the first piece lies in the left half. Mirroring keeps every
    // piece's turn and height, so it keeps the order of copies as well.
    if (symmetric) places[0].box[0].hi[0] /= 2;
    length_ = length;
    return refute(places);
}

PlacedSearch::Outcome PlacedSearch::refute(std::vector<Place>& places) {
    if (!propagate(places) || !cutsFit(places)) return Outcome::refuted;
    if (work_ < 0) return Outcome::outOfWork;
    if (seemApart(places)) return Outcome::possible;
    // Halves where a piece may lie in any turn across its widest span, the
    // larger pieces first: where they lie decides the most.
    std::size_t widest = 0;
    std::size_t axis = 0;
    double extent = -1, score = -1, middle = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        for (std::size_t a = 0; a < 2; ++a) {
            double lo = std::numeric_limits<double>::infinity(), hi = -lo;
            for (std::size_t t = 0; t < 2; ++t) {
                if (!places[i].live[t]) continue;
                lo = std::min(lo, places[i].box[t].lo[a]);
                hi = std::max(hi, places[i].box[t].hi[a]);
            }
            extent = std::max(extent, hi - lo);
            const double weighed =
                hi - lo < smallest ? -1 : (hi - lo) * (pieces_[i].size[0] + pieces_[i].size[1]);
            if (weighed > score) score = weighed, widest = i, axis = a, middle = (lo + hi) / 2;
        }
    }
    std::vector<Place> half;
    if (extent < smallest) {
        // Every place known closely: what is left open is a piece's turn.
        const auto open = std::find_if(places.begin(), places.end(), [](const Place& place) {
            return place.live[0] && place.live[1];
        });
        if (open == places.end()) return Outcome::possible;
        for (std::size_t t = 0; t < 2; ++t) {
            half = places;
            half[std::size_t(open - places.begin())].live[1 - t] = false;
            if (const Outcome outcome = refute(half); outcome != Outcome::refuted) return outcome;
        }
        return Outcome::refuted;
    }
    for (const bool lower : {true, false}) {
        half = places;
        Place& place = half[widest];
        for (std::size_t t = 0; t < 2; ++t) {
            Box& box = place.box[t];
            (lower ? box.hi[axis] : box.lo[axis]) = middle;
            place.live[t] = place.live[t] && box.lo[axis] <= box.hi[axis];
        }
        if (place.live[0] || place.live[1])
            if (const Outcome outcome = refute(half); outcome != Outcome::refuted) return outcome;
    }
    return Outcome::refuted;
}

// Narrows `box` to the places some place of `other` leaves apart: a place
// goes when, wherever the other piece lies in its box, the offset between
// them lies inside one of `apart`. Whole slabs of the box go, so it only ever
// loses places no layout uses. False when the box is left empty.
bool PlacedSearch::keepApart(Box& box, const Box& other, const std::vector<Convex>& apart) {
    --work_;
    for (const Convex& c : apart) {
        --work_;
        for (std::size_t a = 0; a < 2; ++a) {
            const std::size_t b = 1 - a;
            // The offsets of a slab of the box across axis a from all of the other box.
            const double lowB = box.lo[b] - other.hi[b], highB = box.hi[b] - other.lo[b];
            if (lowB <= c.lo[b] + margin || highB >= c.hi[b] - margin) continue;
            if (box.hi[a] - other.lo[a] <= c.lo[a] || box.lo[a] - other.hi[a] >= c.hi[a]) continue;
            double u1 = 0, v1 = 0, u2 = 0, v2 = 0;
            if (!chord(c, int(a), lowB, u1, v1) || !chord(c, int(a), highB, u2, v2)) continue;
            const double from = std::max(u1, u2) + margin + other.hi[a];
            const double to = std::min(v1, v2) - margin + other.lo[a];
            if (from >= to) continue;
            if (from < box.lo[a]) {
                if (to > box.hi[a]) return false;
                box.lo[a] = std::max(box.lo[a], to);
            } else if (from < box.hi[a] && to > box.hi[a]) {
                box.hi[a] = from;
            }
        }
    }
    return true;
}

// Copies of one shape in order: the second turned only if the first is, and
// lying the same way, not before it along the strip.
bool PlacedSearch::keepInOrder(Place& first, Place& second) {
    if (!first.live[0]) second.live[0] = false;
    if (!second.live[1]) first.live[1] = false;
    const auto notBelow = [](Box& later, const Box& earlier) {
        later.lo[1] = std::max(later.lo[1], earlier.lo[1]);
    };
    const auto notAbove = [](Box& earlier, const Box& later) {
        earlier.hi[1] = std::min(earlier.hi[1], later.hi[1]);
    };
    // The second unturned has the first unturned; the first turned, the second.
    if (first.live[0] && second.live[0]) notBelow(second.box[0], first.box[0]);
    if (first.live[1] && second.live[1]) notAbove(first.box[1], second.box[1]);
    if (!first.live[0] && first.live[1] && second.live[1]) notBelow(second.box[1], first.box[1]);
    if (!second.live[1] && second.live[0] && first.live[0]) notAbove(first.box[0], second.box[0]);
    for (Place* place : {&first, &second})
        for (std::size_t t = 0; t < 2; ++t)
            place->live[t] = place->live[t] && place->box[t].lo[1] <= place->box[t].hi[1];
    return (first.live[0] || first.live[1]) && (second.live[0] || second.live[1]);
}

// Narrows every piece's places in each turn to those left apart from some
// place of every other piece in one of its turns, until little changes.
bool PlacedSearch::propagate(std::vector<Place>& places) {
    const auto size = [](const Place& place) {
        double sum = 0;
        for (std::size_t t = 0; t < 2; ++t)
            if (place.live[t])
                sum += place.box[t].hi[0] - place.box[t].lo[0] + place.box[t].hi[1] -
                       place.box[t].lo[1] + 1;
        return sum;
    };
    for (int pass = 0; pass < 20; ++pass) {
        double before = 0, after = 0;
        for (const Place& place : places) before += size(place);
        for (std::size_t j = 0; j < places.size(); ++j) {
            for (std::size_t i = 0; i < places.size(); ++i) {
                if (i == j) continue;
                Place& place = places[j];
                for (std::size_t t = 0; t < 2; ++t) {
                    if (!place.live[t]) continue;
                    // Kept: what some turn of the other piece leaves.
                    Box kept;
                    bool any = false;
                    for (std::size_t u = 0; u < 2; ++u) {
                        if (!places[i].live[u]) continue;
                        Box box = place.box[t];
                        if (!keepApart(box, places[i].box[u], apart(i, int(u), j, int(t))))
                            continue;
                        if (!any) {
                            kept = box;
                        } else {
                            for (std::size_t a = 0; a < 2; ++a) {
                                kept.lo[a] = std::min(kept.lo[a], box.lo[a]);
                                kept.hi[a] = std::max(kept.hi[a], box.hi[a]);
                            }
                        }
                        any = true;
                    }
                    place.live[t] = any;
                    if (any) place.box[t] = kept;
                }
                if (!place.live[0] && !place.live[1]) return false;
                if (work_ < 0) return true;
            }
            if (j > 0 && pieces_[j].likePrevious && !keepInOrder(places[j - 1], places[j]))
                return false;
        }
        for (const Place& place : places) after += size(place);
        if (before - after < 1e-3) break;
    }
    return true;
}

// Whether the pieces' parts lie apart somewhere in their boxes, each piece in
// turn at the first of its boxes' corners and middles clear of those before:
// then no length is shown impossible here.
bool PlacedSearch::seemApart(const std::vector<Place>& places) {
    std::vector<std::pair<std::size_t, Point>> laid;
    for (std::size_t i = 0; i < places.size(); ++i) {
        bool found = false;
        for (std::size_t t = 0; t < 2 && !found; ++t) {
            if (!places[i].live[t]) continue;
            const Box& box = places[i].box[t];
            const Point middle{(box.lo[0] + box.hi[0]) / 2, (box.lo[1] + box.hi[1]) / 2};
            for (const Point at :
                 {Point{box.lo[0], box.lo[1]}, Point{box.hi[0], box.lo[1]},
                  Point{box.lo[0], box.hi[1]}, Point{box.hi[0], box.hi[1]}, middle}) {
                found = std::all_of(laid.begin(), laid.end(), [&](const auto& before) {
                    const auto& [turn, point] = before;
                    const std::size_t j = &before - laid.data();
                    const Point offset{at.x - point.x, at.y - point.y};
                    --work_;
                    for (const Convex& c : apart(j, int(turn), i, int(t))) {
                        --work_;
                        double from = 0, to = 0;
                        if (chord(c, 0, offset.y, from, to) && offset.x > from + margin &&
                            offset.x < to - margin)
                            return false;
                    }
                    return true;
                });
                if (found) {
                    laid.emplace_back(t, at);
                    break;
                }
            }
        }
        if (!found) return false;
    }
    return true;
}

// Whether every line across the strip cuts the pieces it meets wherever they
// lie in their boxes within the width, and every line along it within the
// length: tried at the ends of the stretches each piece covers wherever it lies.
bool PlacedSearch::cutsFit(const std::vector<Place>& places) {
    for (const std::size_t axis : {1, 0}) {
        const double room = (axis == 1 ? width_ : length_) + 1e-6;
        std::vector<Interval> covered(places.size());
        for (std::size_t i = 0; i < places.size(); ++i) {
            double lo = std::numeric_limits<double>::infinity(), hi = -lo;
            for (std::size_t t = 0; t < 2; ++t) {
                if (!places[i].live[t]) continue;
                lo = std::min(lo, places[i].box[t].lo[axis]);
                hi = std::max(hi, places[i].box[t].hi[axis]);
            }
            covered[i] = {hi, lo + pieces_[i].size[axis]};
        }
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (covered[i].to - covered[i].from < 2e-6) continue;
            for (const double at : {covered[i].from + 1e-6, covered[i].to - 1e-6}) {
                double load = 0;
                for (std::size_t j = 0; j < places.size(); ++j) {
                    if (at < covered[j].from || at > covered[j].to) continue;
                    double least = std::numeric_limits<double>::infinity();
                    for (std::size_t t = 0; t < 2; ++t) {
                        if (!places[j].live[t]) continue;
                        const std::vector<double>& cuts = pieces_[j].cuts[t][axis];
                        const Box& box = places[j].box[t];
                        const auto bandAt = [&](double local) {
                            return std::min(cuts.size() - 1,
                                            std::size_t(std::max(0.0, local) / band));
                        };
                        const std::size_t last = bandAt(at - box.lo[axis]);
                        for (std::size_t k = bandAt(at - box.hi[axis]); k <= last; ++k)
                            least = std::min(least, cuts[k]);
                        work_ -= long(last) + 1;
                    }
                    load += least;
                }
                if (load > room) return false;
            }
        }
    }
    return true;
}

}  // namespace tavelin::nesting::detail
