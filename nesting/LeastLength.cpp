#include "LeastLength.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "OrderBound.h"
#include "OutlineCuts.h"
#include "PlacedSearch.h"

namespace tavelin::nesting {
namespace {

// Outlines laid out by the engine may reach this far past the width; allowing
// the pieces that much more only weakens the lengths, never wrongs them.
constexpr double slack = 1e-3;

// A piece in bands of `band` cm along the length, from its lowest point: in
// each band the least it lies across the strip.
constexpr double band = 0.5;
struct Bands {
    double height = 0;
    std::vector<double> narrowest;
};

Bands bandsOf(const Outline& outline) {
    double top = outline[0].y, bottom = top;
    for (const Point& p : outline) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return {bottom - top, detail::narrowestInBands(outline, band)};
}

// The bands that lie whole within the piece; the last, shorter one counts as
// empty, as the band of the strip it falls in is not all of it.
long wholeBands(const Bands& bands) {
    return std::min(long(std::floor(bands.height / band)), long(bands.narrowest.size()));
}

// The least length two pieces can take together on the strip: B lies `shift`
// cm further along than A; a shift is ruled out when at some height the two
// together lie across more than the width wherever within its band the shift
// falls. Of the shifts left, the shortest length.
double leastTogether(const Bands& a, const Bands& b, double width) {
    // Only whole bands: for every shift within the band, each height of A's band
    // then meets B within the two bands looked at.
    const auto at = [](const Bands& bands, long i) {
        return i >= 0 && i < wholeBands(bands) ? bands.narrowest[std::size_t(i)] : 0.0;
    };
    const auto length = [&](double shift) {
        return std::max(a.height, shift + b.height) - std::min(0.0, shift);
    };
    double least = a.height + b.height;
    const long first = -long(b.narrowest.size()), last = long(a.narrowest.size());
    for (long shift = first; shift < last; ++shift) {
        bool apart = false;
        for (long k = 0; k < long(a.narrowest.size()) && !apart; ++k) {
            // B's bands that meet A's band k for a shift within this band.
            const double beside = std::min(at(b, k - shift - 1), at(b, k - shift));
            apart = at(a, k) + beside > width + slack;
        }
        if (apart) continue;
        const double from = double(shift) * band, to = from + band;
        double shortest = std::min(length(from), length(to));
        for (const double corner : {0.0, a.height - b.height})
            if (corner > from && corner < to) shortest = std::min(shortest, length(corner));
        least = std::min(least, shortest);
    }
    return least;
}

Outline turnedEndOverEnd(Outline outline) {
    for (Point& p : outline) p = {-p.x, -p.y};
    return outline;
}

// A piece in one turn as a search lays it: anywhere within a band of the grid,
// its shift in whole bands rounded down, so that the strip's band `shift + d`
// meets its bands d − 1 and d and it lies across that band at least the
// narrower of the two (`within`); the first piece of the chord search exactly
// on the grid, its bottom at 0 (`onGrid`). Every real layout is then among
// those looked at, each band holding no more than the real layout holds at
// some height of it, and the length found for it no more than its own: the
// least length found is never above the least real one.
struct Profile {
    double height = 0;
    long whole = 0;
    std::vector<double> onGrid;  // per whole band
    std::vector<double> within;  // for d = 1 … whole − 1, at d − 1

    explicit Profile(const Bands& bands) : height(bands.height), whole(wholeBands(bands)) {
        onGrid.assign(bands.narrowest.begin(), bands.narrowest.begin() + whole);
        for (long d = 1; d < whole; ++d)
            within.push_back(std::min(onGrid[std::size_t(d - 1)], onGrid[std::size_t(d)]));
    }

    bool operator==(const Profile& other) const {
        const auto near = [](double a, double b) { return std::abs(a - b) < 1e-6; };
        return near(height, other.height) && whole == other.whole &&
               std::equal(onGrid.begin(), onGrid.end(), other.onGrid.begin(), near);
    }
};

// What both searches below share: the largest pieces in their turns, how much
// of each band of the strip they hold, and the work left.
class BandSearch {
protected:
    enum class Outcome { searched, known, outOfWork };

    BandSearch(std::vector<std::array<Profile, 2>> pieces, std::vector<bool> likePrevious,
               int turns, double width, long work)
        : pieces_(std::move(pieces)),
          likePrevious_(std::move(likePrevious)),
          turns_(turns),
          width_(width),
          work_(work) {}

    // The piece's bands added to the strip's from its band `first` on, or taken away.
    void add(const Profile& piece, long first, double sign) {
        double* load = &load_[std::size_t(first)];
        for (std::size_t d = 0; d < piece.within.size(); ++d) load[d] += sign * piece.within[d];
    }

    std::vector<std::array<Profile, 2>> pieces_;
    std::vector<bool> likePrevious_;
    int turns_ = 1;
    double width_ = 0;
    long work_ = 0;
    std::vector<double> load_;
    std::size_t count_ = 0;
    double known_ = 0;
    double shortest_ = 0;
};

// The least length the largest pieces can lie in, every band of the strip
// holding no more across than its width: a depth-first search over each
// piece's turn and shift, the largest piece first, cut short wherever the
// pieces so far already need the shortest length found. Copies alike in every
// band are taken in order of turn and shift, so no layout is looked at twice
// over; the first piece lies unturned at 0, as turning or moving a whole layout
// changes nothing.
class ChordSearch : BandSearch {
public:
    ChordSearch(std::vector<std::array<Profile, 2>> pieces, std::vector<bool> likePrevious,
                int turns, double width, long work)
        : BandSearch(std::move(pieces), std::move(likePrevious), turns, width + slack, work) {
        placed_.resize(pieces_.size());
        candidates_.resize(pieces_.size());
        double heights = 0;
        long whole = 0;
        for (const auto& piece : pieces_) {
            heights += piece[0].height;
            whole = std::max(whole, piece[0].whole);
        }
        // One after another, each within a band after the last, the pieces always
        // fit shorter than this: no length searched is longer.
        longest_ = heights + double(pieces_.size()) * band;
        origin_ = long(std::ceil(longest_ / band)) + 2;
        load_.assign(std::size_t(2 * origin_ + whole + 4), 0.0);
    }

    double longest() const { return longest_; }

    // The least length of the first `count` pieces if it is below `below`, else
    // `below`; nothing when the work ran out first. Lengths up to `known` need no
    // search.
    std::optional<double> least(std::size_t count, double known, double below) {
        count_ = count;
        known_ = known;
        shortest_ = std::min(below, longest_);
        std::fill(load_.begin(), load_.end(), 0.0);
        const Profile& first = pieces_[0][0];
        for (long k = 0; k < first.whole; ++k)
            load_[std::size_t(origin_ + k)] = first.onGrid[std::size_t(k)];
        placed_[0] = {0, 0, first.height, 0, first.height};
        if (place(1) == Outcome::outOfWork) return std::nullopt;
        return shortest_;
    }

private:
    struct Placed {
        int turn = 0;
        long shift = 0;
        double top = 0;     // the highest top, each piece at the least of its band
        double bottom = 0;  // the lowest bottom, each piece at the most of its band
        double length = 0;  // the least length of the pieces so far
    };
    struct Candidate {
        double length = 0;
        int turn = 0;
        long shift = 0;
    };

    // Whether the piece fits the width at that shift; each band looked at is work.
    bool fits(const Profile& piece, long shift) {
        const double* load = &load_[std::size_t(origin_ + shift + 1)];
        for (std::size_t d = 0; d < piece.within.size(); ++d) {
            if (load[d] + piece.within[d] > width_) {
                work_ -= long(d);
                return false;
            }
        }
        work_ -= long(piece.within.size());
        return true;
    }

    Outcome place(std::size_t depth) {
        if (depth == count_) {
            shortest_ = placed_[depth - 1].length;
            return shortest_ <= known_ ? Outcome::known : Outcome::searched;
        }
        const Placed& before = placed_[depth - 1];
        std::vector<Candidate>& candidates = candidates_[depth];
        candidates.clear();
        for (int turn = 0; turn < turns_; ++turn) {
            if (likePrevious_[depth] && turn < before.turn) continue;
            const Profile& piece = pieces_[depth][std::size_t(turn)];
            // The shifts that keep the length below the shortest found.
            long from = long(std::floor((before.top - shortest_) / band - 1)) + 1;
            const long to = long(std::ceil((shortest_ - piece.height + before.bottom) / band)) - 1;
            if (likePrevious_[depth] && turn == before.turn) from = std::max(from, before.shift);
            for (long shift = from; shift <= to; ++shift) {
                if (--work_ < 0) return Outcome::outOfWork;
                const double length =
                    std::max({before.length, double(shift) * band + piece.height - before.bottom,
                              before.top - double(shift + 1) * band});
                if (length >= shortest_ || !fits(piece, shift)) continue;
                candidates.push_back({length, turn, shift});
            }
        }
        std::stable_sort(
            candidates.begin(), candidates.end(),
            [](const Candidate& a, const Candidate& b) { return a.length < b.length; });
        for (const Candidate& candidate : candidates) {
            if (candidate.length >= shortest_) break;
            const Profile& piece = pieces_[depth][std::size_t(candidate.turn)];
            placed_[depth] = {candidate.turn, candidate.shift,
                              std::max(before.top, double(candidate.shift) * band + piece.height),
                              std::min(before.bottom, double(candidate.shift + 1) * band),
                              candidate.length};
            add(piece, origin_ + candidate.shift + 1, 1);
            const Outcome outcome = place(depth + 1);
            add(piece, origin_ + candidate.shift + 1, -1);
            if (outcome != Outcome::searched) return outcome;
        }
        return Outcome::searched;
    }

    double longest_ = 0;
    long origin_ = 0;  // the strip's band 0 in `load_`
    std::vector<Placed> placed_;
    std::vector<std::vector<Candidate>> candidates_;
};

// The same along the strip: no line along it cuts more of the pieces than the
// length, so with the pieces turned a quarter turn (bands across the strip) and
// each somewhere within the width, the most any band holds is a length no
// layout goes below; the search finds the least such most.
class ColumnSearch : BandSearch {
public:
    // Pieces may reach past either edge by the slack.
    ColumnSearch(std::vector<std::array<Profile, 2>> pieces, std::vector<bool> likePrevious,
                 int turns, double width, long work)
        : BandSearch(std::move(pieces), std::move(likePrevious), turns, width + 2 * slack, work) {
        placed_.resize(pieces_.size() + 1);
        candidates_.resize(pieces_.size());
        long whole = 0;
        for (const auto& piece : pieces_) whole = std::max(whole, piece[0].whole);
        load_.assign(std::size_t(std::ceil(width_ / band)) + std::size_t(whole) + 4, 0.0);
    }

    // The least of the most any line along the strip cuts of the first `count`
    // pieces, if it is below `below`, else `below`; nothing when the work ran out
    // first. Lengths up to `known` need no search.
    std::optional<double> least(std::size_t count, double known, double below) {
        count_ = count;
        known_ = known;
        shortest_ = below;
        std::fill(load_.begin(), load_.end(), 0.0);
        placed_[0] = {};
        if (place(0) == Outcome::outOfWork) return std::nullopt;
        return shortest_;
    }

private:
    struct Placed {
        int turn = 0;
        long shift = 0;
        double most = 0;  // the most any band holds
    };
    struct Candidate {
        double most = 0;
        int turn = 0;
        long shift = 0;
    };

    Outcome place(std::size_t depth) {
        const Placed& before = placed_[depth];
        if (depth == count_) {
            shortest_ = before.most;
            return shortest_ <= known_ ? Outcome::known : Outcome::searched;
        }
        std::vector<Candidate>& candidates = candidates_[depth];
        candidates.clear();
        // A whole layout turned by a half turn is as good: the first piece unturned.
        const int turns = depth == 0 ? 1 : turns_;
        const Placed* previous = depth > 0 && likePrevious_[depth] ? &placed_[depth] : nullptr;
        for (int turn = 0; turn < turns; ++turn) {
            if (previous && turn < previous->turn) continue;
            const Profile& piece = pieces_[depth][std::size_t(turn)];
            const long from = previous && turn == previous->turn ? previous->shift : 0;
            const long to = long(std::floor((width_ - piece.height) / band));
            for (long shift = from; shift <= to; ++shift) {
                if (--work_ < 0) return Outcome::outOfWork;
                const double* load = &load_[std::size_t(shift + 1)];
                double most = before.most;
                std::size_t d = 0;
                for (; d < piece.within.size() && most < shortest_; ++d)
                    most = std::max(most, load[d] + piece.within[d]);
                work_ -= long(d);
                if (most < shortest_) candidates.push_back({most, turn, shift});
            }
        }
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate& a, const Candidate& b) { return a.most < b.most; });
        for (const Candidate& candidate : candidates) {
            if (candidate.most >= shortest_) break;
            const Profile& piece = pieces_[depth][std::size_t(candidate.turn)];
            placed_[depth + 1] = {candidate.turn, candidate.shift, candidate.most};
            add(piece, candidate.shift + 1, 1);
            const Outcome outcome = place(depth + 1);
            add(piece, candidate.shift + 1, -1);
            if (outcome != Outcome::searched) return outcome;
        }
        return Outcome::searched;
    }

    std::vector<Placed> placed_;  // before each depth
    std::vector<std::vector<Candidate>> candidates_;
};

// The pieces long enough to count, the largest first, copies alike next to each
// other and each turned as the first of them; and which are alike the one before.
std::pair<std::vector<std::array<Profile, 2>>, std::vector<bool>> largestFirst(
    const std::vector<Bands>& bands, const std::vector<Bands>& turned,
    const std::vector<double>& areas) {
    // Pieces too short for a whole band within a band's shift add nothing.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < bands.size(); ++i)
        if (wholeBands(bands[i]) >= 2) order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return areas[a] > areas[b]; });
    std::vector<std::array<Profile, 2>> pieces;
    for (const std::size_t i : order) pieces.push_back({Profile(bands[i]), Profile(turned[i])});
    std::vector<bool> likePrevious(pieces.size(), false);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            if (!(pieces[j][0] == pieces[i][0]) && pieces[j][1] == pieces[i][0])
                std::swap(pieces[j][0], pieces[j][1]);
            if (!(pieces[j][0] == pieces[i][0]) || !(pieces[j][1] == pieces[i][1])) continue;
            std::rotate(pieces.begin() + long(i) + 1, pieces.begin() + long(j),
                        pieces.begin() + long(j) + 1);
            likePrevious[++i] = true;
        }
    }
    return {std::move(pieces), std::move(likePrevious)};
}

// Raises `proven` to what a search proves for ever more of the largest pieces,
// until its work is spent; `taken`, how many it took in full. Each length
// proven on the way counts: ever longer lengths are ruled out, until one is not
// and the search below it finds the least.
template <class Search>
void searchLargest(Search& search, std::size_t pieces, double longest, double& proven,
                   std::size_t& taken) {
    for (std::size_t count = 1; count <= pieces; ++count) {
        for (double step = band;; step *= 2) {
            const double below = std::min(proven + step, longest);
            const std::optional<double> found = search.least(count, proven, below);
            if (!found) return;
            proven = std::max(proven, *found);
            if (*found < below || below >= longest) break;
        }
        taken = count;
    }
}

Outline quarterTurned(Outline outline) {
    for (Point& p : outline) p = {p.y, p.x};
    return outline;
}

}  // namespace

double LeastLength::least() const {
    return std::max({area, tallest, pairs, apart, overlaps, chords, columns, placed});
}

LeastLength leastLength(const std::vector<Outline>& outlines, double width, bool endOverEnd,
                        long searchWork) {
    if (!(width > 0) || !std::isfinite(width))
        throw std::invalid_argument("the strip's width must be positive");
    LeastLength least;
    std::vector<Bands> bands, turned;
    std::vector<double> areas, narrowest;
    double area = 0;
    for (const Outline& outline : outlines) {
        if (outline.size() < 3 || signedArea(outline) == 0)
            throw std::invalid_argument("an outline needs three corners and an area");
        const auto [left, right] = std::minmax_element(outline.begin(), outline.end(),
                                                       [](Point a, Point b) { return a.x < b.x; });
        if (right->x - left->x > width + slack)
            throw std::invalid_argument("an outline is wider than the strip");
        bands.push_back(bandsOf(outline));
        turned.push_back(bandsOf(turnedEndOverEnd(outline)));
        areas.push_back(std::abs(signedArea(outline)));
        narrowest.push_back(
            *std::min_element(bands.back().narrowest.begin(), bands.back().narrowest.end()));
        least.tallest = std::max(least.tallest, bands.back().height);
        area += areas.back();
    }
    least.area = area / width;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        for (std::size_t j = i + 1; j < bands.size(); ++j) {
            double together = leastTogether(bands[i], bands[j], width);
            if (endOverEnd)
                together = std::min(together, leastTogether(bands[i], turned[j], width));
            least.pairs = std::max(least.pairs, together);
        }
    }
    for (std::size_t first = 0; first < bands.size(); ++first) {
        std::vector<std::size_t> apart{first};
        double stacked = bands[first].height;
        for (std::size_t i = 0; i < bands.size(); ++i) {
            if (i == first) continue;
            if (!std::all_of(apart.begin(), apart.end(), [&](std::size_t other) {
                    return narrowest[other] + narrowest[i] > width + slack;
                }))
                continue;
            apart.push_back(i);
            stacked += bands[i].height;
        }
        least.apart = std::max(least.apart, stacked);
    }
    const detail::OrderBound order = detail::orderBound(outlines, width, endOverEnd);
    least.overlaps = order.length;
    least.overlapPieces = order.pieces;
    least.chords = least.least();
    {
        auto [pieces, likePrevious] = largestFirst(bands, endOverEnd ? turned : bands, areas);
        const std::size_t count = pieces.size();
        ChordSearch search(std::move(pieces), std::move(likePrevious), endOverEnd ? 2 : 1, width,
                           searchWork);
        searchLargest(search, count, search.longest(), least.chords, least.chordPieces);
    }
    least.columns = least.least();
    {
        std::vector<Bands> across, acrossTurned;
        for (const Outline& outline : outlines) {
            across.push_back(bandsOf(quarterTurned(outline)));
            acrossTurned.push_back(bandsOf(quarterTurned(turnedEndOverEnd(outline))));
        }
        auto [pieces, likePrevious] =
            largestFirst(across, endOverEnd ? acrossTurned : across, areas);
        const std::size_t count = pieces.size();
        double longest = 0;
        for (const Bands& piece : bands) longest += piece.height;
        ColumnSearch search(std::move(pieces), std::move(likePrevious), endOverEnd ? 2 : 1, width,
                            searchWork);
        searchLargest(search, count, longest, least.columns, least.columnPieces);
    }
    least.placed = least.least();
    detail::PlacedSearch(outlines, width, endOverEnd, searchWork)
        .raise(least.placed, least.placedPieces);
    return least;
}

}  // namespace tavelin::nesting
