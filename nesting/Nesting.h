#pragma once

// Pieces laid out on a strip of cloth: "place these outlines on a strip of
// width W" in, the placements and the length used out. Centimetres throughout;
// x runs across the width from 0 to W, y along the length from 0. Nothing here
// says how the layout is found, so another engine can stand behind nest().

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tavelin::nesting {

struct Point {
    double x = 0;
    double y = 0;
};

// A simple polygon, in either direction, anywhere in the plane.
using Outline = std::vector<Point>;

struct NestItem {
    std::string name;
    Outline outline;
    int count = 1;
    // Allowed turns in degrees, counter-clockwise; a grain line along the
    // length stays along it under 0 and 180.
    std::vector<double> rotations{0};
    // Every second copy (the 2nd, 4th, …) is cut mirrored, left against right.
    bool mirrored = false;
    // Every copy lies with its leftmost point on x = 0, in whichever turn: on
    // folded cloth the fold runs there, and a piece cut on it keeps its fold edge
    // there while the other pieces nest around it.
    bool atLeftEdge = false;
};

struct NestRequest {
    double width = 0;
    // The least distance between two pieces; pieces may touch the edges.
    double gap = 0;
    std::vector<NestItem> items;
    // How many orders of the pieces are laid out in search of the shortest;
    // the time grows with it, the result stays the same for the same input.
    // None: as many as a fixed amount of work allows, more for fewer pieces.
    int searches = 0;
    // How many times that work (or that many orders) to search, 1–100: more
    // searches longer and never gives a longer layout than 1.
    int effort = 1;
    // Whether the layout found is then shortened by letting its pieces overlap
    // on a shorter strip and moving them apart; off only to measure that.
    bool shrinkStrip = true;
    // Whether two copies that fill their bounding box much better together
    // (two gores head to tail) are also tried as one piece; off only to
    // measure that.
    bool joinPairs = true;
};

// The effort of a search for a better layout than the default one.
inline constexpr int thoroughEffort = 10;

// A copy as laid: its item's outline mirrored (x → −x) when `mirrored`, then
// turned by `rotation` degrees about the origin, then moved by `translation`.
struct Placement {
    std::size_t item = 0;
    int copy = 0;  // 0-based
    double rotation = 0;
    bool mirrored = false;
    Point translation;
    Outline outline;
};

// An item none of whose copies can lie on the strip in any allowed turn.
struct TooWide {
    std::size_t item = 0;
    double narrowest = 0;  // its least width across the strip over the allowed turns
};

struct NestResult {
    std::vector<Placement> placements;
    std::vector<TooWide> tooWide;
    double length = 0;
    double used = 0;  // the placed pieces' area over width × length, 0–1
    bool cancelled = false;
};

// A worker thread's link to whoever waits: `cancel` is read between pieces;
// `progress` hears after each finished layout how far the search is (done of
// total: layouts when their number is given, else thousandths of its work,
// times the effort), on the thread that runs nest().
struct NestControl {
    const std::atomic<bool>* cancel = nullptr;
    std::function<void(int done, int total)> progress;
};

// Lays out every copy of every item that fits the width. Cancelled, it returns
// the best layout finished so far (none when even the first was not). Throws
// std::invalid_argument for a width, gap, count, turn list or outline that
// cannot be laid out (fewer than three corners, no area).
NestResult nest(const NestRequest& request, const NestControl& control = {});

// The area of a polygon, positive counter-clockwise.
double signedArea(const Outline& outline);

}  // namespace tavelin::nesting
