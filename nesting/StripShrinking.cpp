// The overlap of two pieces is measured as how deep one's origin lies inside
// their no-fit polygon: the distance it must move to come free of the other.
// That needs no polygon clipping, only the no-fit polygons the first stage
// already made, so a piece can be tried at many places: where a line through
// it across or along the strip enters or leaves those polygons, and, when no
// such place is better, at every corner of them (where it touches one other
// piece) and on the nearest ways out of the pieces it overlaps.

#include "StripShrinking.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tavelin::nesting::detail {

namespace {

// The first shortening tried, of the length; halved when the pieces do not
// come apart, until a step would be shorter than `finestStep`.
constexpr double firstShrink = 0.005;
constexpr double finestStep = 0.2 * unitsPerCm;
// Of the whole budget, the most one length is tried for.
constexpr double shareOfOneTry = 0.5;
// Overlaps as deep as the slack no-fit polygons are drawn with count as touching.
constexpr double touching = 2.0 * touchingSlack;
// Pieces checked apart after the search must not come nearer than the gap less this.
constexpr double checkedClearance = 0.01 * unitsPerCm;
// A round of moves that lessens the overlaps by less than this share is stuck.
constexpr double leastLessening = 0.01;

// The point of the segment a→b nearest p.
IntPoint nearestOnSegment(const IntPoint& p, const IntPoint& a, const IntPoint& b) {
    const double dx = double(b.X - a.X), dy = double(b.Y - a.Y);
    const double px = double(p.X - a.X), py = double(p.Y - a.Y);
    const double length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0, 1.0) : 0;
    return IntPoint(cInt(std::llround(double(a.X) + t * dx)),
                    cInt(std::llround(double(a.Y) + t * dy)));
}

IntPoint clamped(IntPoint p, cInt minX, cInt maxX, cInt minY, cInt maxY) {
    return IntPoint(std::clamp(p.X, minX, maxX), std::clamp(p.Y, minY, maxY));
}

Paths moved(Paths paths, const IntPoint& by) {
    for (Path& path : paths)
        for (IntPoint& p : path) p = IntPoint(p.X + by.X, p.Y + by.Y);
    return paths;
}

}  // namespace

StripShrinking::StripShrinking(const NestRequest& request, const std::vector<Shape>& shapes,
                               const std::vector<Copy>& copies, NoFitPolygons noFit,
                               cInt shortestPossible, const std::atomic<bool>* cancel)
    : request_(request),
      shapes_(shapes),
      copies_(copies),
      noFitPolygons_(std::move(noFit)),
      shortestPossible_(shortestPossible),
      cancel_(cancel),
      width_(toUnits(request.width)),
      noFits_(shapes.size() * shapes.size()) {
    // Round corners, unlike the mitred ones of the no-fit polygons: the check
    // asks only what the gap asks.
    const double grow = request.gap * unitsPerCm / 2 - checkedClearance / 2;
    for (const Shape& shape : shapes) {
        ClipperLib::ClipperOffset offset(2.0, 0.001 * unitsPerCm);
        offset.AddPath(shape.path, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
        Paths grown;
        offset.Execute(grown, grow);
        checked_.push_back(std::move(grown));
    }
}

const StripShrinking::NoFit& StripShrinking::noFit(std::size_t fixed, std::size_t orbiting) {
    std::optional<NoFit>& known = noFits_[fixed * shapes_.size() + orbiting];
    if (known) return *known;
    NoFit made;
    made.paths = &noFitPolygons_(fixed, orbiting);
    made.minX = made.minY = std::numeric_limits<cInt>::max();
    made.maxX = made.maxY = std::numeric_limits<cInt>::min();
    for (const Path& path : *made.paths) {
        made.outer.push_back(ClipperLib::Orientation(path));
        for (const IntPoint& p : path) {
            made.minX = std::min(made.minX, p.X);
            made.maxX = std::max(made.maxX, p.X);
            made.minY = std::min(made.minY, p.Y);
            made.maxY = std::max(made.maxY, p.Y);
        }
    }
    known = std::move(made);
    return *known;
}

// How far `at` lies inside the no-fit polygon, 0 outside or on its edge; and
// `escape`, the nearest place just outside. One pass over the edges counts the
// crossings of a ray to the right and the least squared distance.
double StripShrinking::depth(const NoFit& noFit, const IntPoint& at, IntPoint* escape) {
    if (at.X <= noFit.minX || at.X >= noFit.maxX || at.Y <= noFit.minY || at.Y >= noFit.maxY)
        return 0;
    int winding = 0;
    double nearest2 = std::numeric_limits<double>::infinity();
    std::size_t nearestPath = 0, nearestEdge = 0;
    const double px = double(at.X), py = double(at.Y);
    for (std::size_t k = 0; k < noFit.paths->size(); ++k) {
        const Path& path = (*noFit.paths)[k];
        work_ += double(path.size());
        bool inside = false;
        for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
            const double ax = double(path[j].X), ay = double(path[j].Y);
            const double bx = double(path[i].X), by = double(path[i].Y);
            if ((ay > py) != (by > py) && px < ax + (py - ay) * (bx - ax) / (by - ay))
                inside = !inside;
            const double dx = bx - ax, dy = by - ay;
            const double length2 = dx * dx + dy * dy;
            const double t =
                length2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / length2, 0.0, 1.0) : 0;
            const double ex = ax + t * dx - px, ey = ay + t * dy - py;
            const double d2 = ex * ex + ey * ey;
            if (d2 < nearest2) {
                nearest2 = d2;
                nearestPath = k;
                nearestEdge = j;
            }
        }
        if (inside) winding += noFit.outer[k] ? 1 : -1;
    }
    const double nearest = std::sqrt(nearest2);
    if (winding <= 0 || nearest <= touching) return 0;
    if (escape) {
        const Path& path = (*noFit.paths)[nearestPath];
        *escape = nearestOnSegment(at, path[nearestEdge], path[(nearestEdge + 1) % path.size()]);
        // A little beyond the edge, so that rounding leaves it outside.
        const double step = (nearest + touching) / nearest;
        *escape = IntPoint(at.X + cInt(std::llround(double(escape->X - at.X) * step)),
                           at.Y + cInt(std::llround(double(escape->Y - at.Y) * step)));
    }
    return nearest;
}

StripShrinking::Range StripShrinking::range(std::size_t shape) const {
    const Shape& s = shapes_[shape];
    const cInt left = -s.minX;
    const cInt right = request_.items[s.item].atLeftEdge ? left : width_ - s.maxX;
    return {left, right, -s.minY, length_ - s.maxY};
}

// The piece's overlaps with all others, weighted, were it laid as `shape` at
// `at`; counting stops once past `cutoff`.
double StripShrinking::cost(std::size_t piece, std::size_t shape, const IntPoint& at,
                            double cutoff) {
    double total = 0;
    for (std::size_t other = 0; other < at_.size() && total <= cutoff; ++other) {
        if (other == piece) continue;
        const IntPoint relative(at.X - at_[other].X, at.Y - at_[other].Y);
        const double d = depth(noFit(shape_[other], shape), relative, nullptr);
        if (d > 0) total += weight_[piece * at_.size() + other] * d;
    }
    return total;
}

void StripShrinking::updateOverlaps(std::size_t piece) {
    const std::size_t n = at_.size();
    for (std::size_t other = 0; other < n; ++other) {
        if (other == piece) continue;
        const IntPoint relative(at_[piece].X - at_[other].X, at_[piece].Y - at_[other].Y);
        const double d = depth(noFit(shape_[other], shape_[piece]), relative, nullptr);
        overlap_[piece * n + other] = overlap_[other * n + piece] = d;
    }
}

double StripShrinking::overlapOf(std::size_t piece) const {
    const std::size_t n = at_.size();
    double total = 0;
    for (std::size_t other = 0; other < n; ++other) total += overlap_[piece * n + other];
    return total;
}

double StripShrinking::totalOverlap() const {
    double total = 0;
    for (const double d : overlap_) total += d;
    return total / 2;
}

// The places along a line through `through`, across the strip or along it,
// where the piece would come out of or into a no-fit polygon with another:
// the depth inside one rises and falls without a dip between, so the least
// overlap along the line lies at one of them or at the strip's edge.
void StripShrinking::alongLine(std::size_t piece, std::size_t shape, const Range& inside,
                               const IntPoint& through, bool across,
                               std::vector<IntPoint>& places) {
    const cInt low = across ? inside.minX : inside.minY, high = across ? inside.maxX : inside.maxY;
    const auto at = [&](cInt v) {
        v = std::clamp(v, low, high);
        return across ? IntPoint(v, through.Y) : IntPoint(through.X, v);
    };
    places.push_back(at(low));
    places.push_back(at(high));
    for (std::size_t other = 0; other < at_.size(); ++other) {
        if (other == piece) continue;
        const NoFit& around = noFit(shape_[other], shape);
        const IntPoint& o = at_[other];
        // The line in the no-fit polygon's own frame.
        const cInt line = across ? through.Y - o.Y : through.X - o.X;
        if (line <= (across ? around.minY : around.minX) ||
            line >= (across ? around.maxY : around.maxX))
            continue;
        const cInt shift = across ? o.X : o.Y;
        for (const Path& path : *around.paths) {
            work_ += double(path.size());
            for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
                const IntPoint &a = path[j], &b = path[i];
                const cInt ac = across ? a.Y : a.X, bc = across ? b.Y : b.X;
                if ((ac > line) == (bc > line)) continue;
                const cInt av = across ? a.X : a.Y, bv = across ? b.X : b.Y;
                const double v = double(av) + double(line - ac) * double(bv - av) / double(bc - ac);
                const cInt crossing = cInt(std::llround(v)) + shift;
                // Either side: just outside is where the overlap ends.
                places.push_back(at(crossing - cInt(touching)));
                places.push_back(at(crossing + cInt(touching)));
            }
        }
    }
}

// The piece moved, in any of its turns, to the place of least weighted overlap
// among those tried: first along the lines through it, across the strip and
// along it; when neither lessens its overlap, at the corners of its no-fit
// polygons with every other piece, and at a free place when there is one.
void StripShrinking::move(std::size_t piece) {
    const std::size_t n = at_.size();
    Candidate best{shape_[piece], at_[piece],
                   cost(piece, shape_[piece], at_[piece], std::numeric_limits<double>::infinity())};
    const double before = best.cost;
    const auto consider = [&](std::size_t shape, const IntPoint& at) {
        const double c = cost(piece, shape, at, best.cost);
        if (c < best.cost ||
            (c == best.cost && std::tie(at.Y, at.X) < std::tie(best.at.Y, best.at.X)))
            best = {shape, at, c};
    };
    const auto considerAll = [&](std::size_t shape, std::vector<IntPoint>& places,
                                 const Range& inside) {
        // Places clamped to the strip's edges often come to the same place.
        std::sort(places.begin(), places.end(), [](const IntPoint& a, const IntPoint& b) {
            return std::tie(a.Y, a.X) < std::tie(b.Y, b.X);
        });
        places.erase(std::unique(places.begin(), places.end()), places.end());
        for (const IntPoint& at : places) {
            consider(shape, at);
            if (best.cost == 0 && best.at.Y == inside.minY) break;
        }
    };
    for (const std::size_t shape : copies_[copy_[piece]].shapes) {
        const Range inside = range(shape);
        if (inside.empty()) continue;
        const IntPoint through =
            clamped(at_[piece], inside.minX, inside.maxX, inside.minY, inside.maxY);
        std::vector<IntPoint> places{through};
        alongLine(piece, shape, inside, through, true, places);
        alongLine(piece, shape, inside, through, false, places);
        considerAll(shape, places, inside);
    }
    if (best.cost >= before) {
        for (const std::size_t shape : copies_[copy_[piece]].shapes) {
            const Range inside = range(shape);
            if (inside.empty()) continue;
            const auto into = [&](const IntPoint& p) {
                return clamped(p, inside.minX, inside.maxX, inside.minY, inside.maxY);
            };
            std::vector<IntPoint> places{{inside.minX, inside.minY},
                                         {inside.maxX, inside.minY},
                                         {inside.minX, inside.maxY},
                                         {inside.maxX, inside.maxY}};
            for (std::size_t other = 0; other < n; ++other) {
                if (other == piece) continue;
                const NoFit& around = noFit(shape_[other], shape);
                const IntPoint& o = at_[other];
                if (shape == shape_[piece] && overlap_[piece * n + other] > 0) {
                    IntPoint escape;
                    const IntPoint relative(at_[piece].X - o.X, at_[piece].Y - o.Y);
                    if (depth(around, relative, &escape) > 0)
                        places.push_back(into(IntPoint(escape.X + o.X, escape.Y + o.Y)));
                }
                // Corners beyond the strip are useless however clamped.
                if (around.maxX + o.X < inside.minX || around.minX + o.X > inside.maxX ||
                    around.maxY + o.Y < inside.minY || around.minY + o.Y > inside.maxY)
                    continue;
                for (const Path& path : *around.paths) {
                    work_ += double(path.size());
                    for (const IntPoint& p : path)
                        places.push_back(into(IntPoint(p.X + o.X, p.Y + o.Y)));
                }
            }
            considerAll(shape, places, inside);
        }
    }
    shape_[piece] = best.shape;
    at_[piece] = best.at;
    updateOverlaps(piece);
}

// The overlapping pieces moved one at a time, in an order drawn at random;
// where a round of moves hardly lessens the overlaps, each tries trading
// places with another piece, and where none gains by it, the pairs still
// overlapping weigh more, the deepest the most. True once no two overlap.
bool StripShrinking::separated(double workEnd) {
    const std::size_t n = at_.size();
    while (work_ < workEnd && !cancelled()) {
        if (heard_) heard_();
        if (totalOverlap() == 0) return true;
        std::vector<std::size_t> overlapping;
        for (std::size_t piece = 0; piece < n; ++piece)
            if (overlapOf(piece) > 0) overlapping.push_back(piece);
        // Drawn by hand: the standard shuffle may differ between libraries.
        for (std::size_t i = overlapping.size(); i > 1; --i)
            std::swap(overlapping[i - 1], overlapping[random_() % i]);
        bool lessened = false;
        for (const std::size_t piece : overlapping) {
            if (overlapOf(piece) == 0) continue;
            const double before =
                cost(piece, shape_[piece], at_[piece], std::numeric_limits<double>::infinity());
            move(piece);
            const double after =
                cost(piece, shape_[piece], at_[piece], std::numeric_limits<double>::infinity());
            lessened = lessened || after < before * (1 - leastLessening);
            if (totalOverlap() == 0) return true;
        }
        if (lessened) continue;
        bool traded = false;
        for (const std::size_t piece : overlapping)
            if (overlapOf(piece) > 0 && swapped(piece)) traded = true;
        if (totalOverlap() == 0) return true;
        if (traded) continue;
        const double deepest = *std::max_element(overlap_.begin(), overlap_.end());
        for (std::size_t k = 0; k < overlap_.size(); ++k)
            if (overlap_[k] > 0) weight_[k] += overlap_[k] / deepest;
    }
    return false;
}

// The piece and one of another item drawn at random trade places, centre for
// centre, and each is moved from there; kept when the two overlap the others
// less, weighted, than before.
bool StripShrinking::swapped(std::size_t piece) {
    const std::size_t n = at_.size();
    std::vector<std::size_t> others;
    for (std::size_t other = 0; other < n; ++other)
        if (copies_[copy_[other]].item != copies_[copy_[piece]].item) others.push_back(other);
    if (others.empty()) return false;
    const std::size_t other = others[random_() % others.size()];
    const auto weighted = [&](std::size_t p) {
        return cost(p, shape_[p], at_[p], std::numeric_limits<double>::infinity());
    };
    const double before = weighted(piece) + weighted(other);
    const std::size_t shapes[] = {shape_[piece], shape_[other]};
    const IntPoint places[] = {at_[piece], at_[other]};
    const auto centre = [&](std::size_t p) {
        const Shape& s = shapes_[shape_[p]];
        return IntPoint(at_[p].X + (s.minX + s.maxX) / 2, at_[p].Y + (s.minY + s.maxY) / 2);
    };
    const auto placeAt = [&](std::size_t p, const IntPoint& c) {
        const Shape& s = shapes_[shape_[p]];
        const Range inside = range(shape_[p]);
        at_[p] = clamped(IntPoint(c.X - (s.minX + s.maxX) / 2, c.Y - (s.minY + s.maxY) / 2),
                         inside.minX, inside.maxX, inside.minY, inside.maxY);
    };
    const IntPoint a = centre(piece), b = centre(other);
    placeAt(piece, b);
    placeAt(other, a);
    updateOverlaps(piece);
    updateOverlaps(other);
    move(piece);
    move(other);
    if (weighted(piece) + weighted(other) < before) return true;
    shape_[piece] = shapes[0];
    shape_[other] = shapes[1];
    at_[piece] = places[0];
    at_[other] = places[1];
    updateOverlaps(piece);
    updateOverlaps(other);
    return false;
}

// The pieces beyond `length` pushed back onto the strip, in a turn that fits
// it; false when some piece is longer than it in every turn.
bool StripShrinking::shrunkTo(cInt length) {
    // The cloth cut across at a height drawn at random and the part beyond it
    // moved back by what is cut away: the overlaps come at the cut only.
    const cInt cut = length_ - length;
    if (cut > 0) {
        const cInt at = cInt(random_() % std::uint64_t(length));
        for (std::size_t piece = 0; piece < at_.size(); ++piece) {
            const Shape& s = shapes_[shape_[piece]];
            if (at_[piece].Y + (s.minY + s.maxY) / 2 > at) at_[piece].Y -= cut;
        }
    }
    length_ = length;
    for (std::size_t piece = 0; piece < at_.size(); ++piece) {
        if (range(shape_[piece]).empty()) {
            const std::vector<std::size_t>& shapes = copies_[copy_[piece]].shapes;
            const auto fits = std::find_if(shapes.begin(), shapes.end(),
                                           [&](std::size_t s) { return !range(s).empty(); });
            if (fits == shapes.end()) return false;
            shape_[piece] = *fits;
        }
        const Range inside = range(shape_[piece]);
        at_[piece] = clamped(at_[piece], inside.minX, inside.maxX, inside.minY, inside.maxY);
    }
    std::fill(weight_.begin(), weight_.end(), 1.0);
    for (std::size_t piece = 0; piece < at_.size(); ++piece) updateOverlaps(piece);
    return true;
}

// Checked apart from the search's own measure: no two pieces' outlines, grown
// by half the gap less a little, share any area, and every piece lies on the
// strip.
bool StripShrinking::apart() const {
    const std::size_t n = at_.size();
    std::vector<Paths> laid;
    for (std::size_t piece = 0; piece < n; ++piece) {
        const Shape& s = shapes_[shape_[piece]];
        for (const IntPoint& p : s.path) {
            const IntPoint at(p.X + at_[piece].X, p.Y + at_[piece].Y);
            if (at.X < -touchingSlack || at.X > width_ + touchingSlack || at.Y < -touchingSlack ||
                at.Y > length_ + touchingSlack)
                return false;
        }
        laid.push_back(moved(checked_[shape_[piece]], at_[piece]));
    }
    for (std::size_t a = 0; a < n; ++a) {
        for (std::size_t b = a + 1; b < n; ++b) {
            const Shape &sa = shapes_[shape_[a]], &sb = shapes_[shape_[b]];
            const cInt reach = toUnits(request_.gap);
            if (sa.maxX + at_[a].X + reach < sb.minX + at_[b].X ||
                sb.maxX + at_[b].X + reach < sa.minX + at_[a].X ||
                sa.maxY + at_[a].Y + reach < sb.minY + at_[b].Y ||
                sb.maxY + at_[b].Y + reach < sa.minY + at_[a].Y)
                continue;
            ClipperLib::Clipper clipper;
            clipper.AddPaths(laid[a], ClipperLib::ptSubject, true);
            clipper.AddPaths(laid[b], ClipperLib::ptClip, true);
            Paths common;
            clipper.Execute(ClipperLib::ctIntersection, common, ClipperLib::pftNonZero,
                            ClipperLib::pftNonZero);
            for (const Path& path : common)
                if (std::abs(ClipperLib::Area(path)) > 0) return false;
        }
    }
    return true;
}

Layout StripShrinking::layoutNow() const {
    Layout layout;
    for (std::size_t piece = 0; piece < at_.size(); ++piece) {
        layout.placed.push_back({copy_[piece], shape_[piece], at_[piece]});
        const cInt top = at_[piece].Y + shapes_[shape_[piece]].maxY;
        layout.length = std::max(layout.length, top);
        layout.tops += double(top);
    }
    return layout;
}

void StripShrinking::load(const Layout& layout) {
    copy_.clear();
    shape_.clear();
    at_.clear();
    for (const Placed& placed : layout.placed) {
        copy_.push_back(placed.copy);
        shape_.push_back(placed.shape);
        at_.push_back(placed.at);
    }
    length_ = layout.length;
    overlap_.assign(at_.size() * at_.size(), 0);
    weight_.assign(at_.size() * at_.size(), 1);
}

std::optional<Layout> StripShrinking::shortened(const Layout& layout, double budget,
                                                const std::function<void(double)>& progress) {
    load(layout);
    std::optional<Layout> best;
    cInt bestLength = layout.length;
    const double start = work_, end = work_ + budget;
    if (progress) heard_ = [&] { progress(std::min(1.0, (work_ - start) / budget)); };
    double shrink = firstShrink;
    while (work_ < end && !cancelled()) {
        const double step = std::max(double(bestLength) * shrink, 1.0);
        if (step < finestStep) break;
        const cInt length = bestLength - cInt(step);
        if (length < shortestPossible_) {
            shrink /= 2;
            continue;
        }
        if (shrunkTo(length) && separated(std::min(end, work_ + budget * shareOfOneTry)) &&
            apart()) {
            Layout found = layoutNow();
            bestLength = length_ = found.length;
            best = std::move(found);
            continue;
        }
        if (cancelled()) break;
        // Not apart on this strip: a longer one from where the pieces are now,
        // or from the last layout that came apart when the check failed.
        if (totalOverlap() == 0) load(best ? *best : layout);
        shrink /= 2;
    }
    heard_ = nullptr;
    return best;
}

}  // namespace tavelin::nesting::detail
