#pragma once

// A length no layout of some pieces goes below, found by placing the largest of
// them in both directions at once with their real shapes: for a length L, a
// search over boxes of where each piece may lie either shows that no two boxes
// leave the pieces apart anywhere (no layout is L long) or finds places where
// they seem to fit. Inside the engine only.

#include <array>
#include <cstddef>
#include <vector>

#include "Nesting.h"

namespace tavelin::nesting::detail {

class PlacedSearch {
public:
    // Outlines as they lie on a strip `width` wide, their grain along y;
    // `endOverEnd`: each may also lie turned by a half turn. The search stops
    // after `work` steps (two pieces' places, or a part of each, compared).
    PlacedSearch(const std::vector<Outline>& outlines, double width, bool endOverEnd, long work);

    // Raises `proven` to the longest length shown impossible for ever more of
    // the largest pieces, until the work is spent or the pieces are all taken;
    // `taken`, how many the last full search took.
    void raise(double& proven, std::size_t& taken);

private:
    // A convex polygon counter-clockwise, with its bounds per axis (x, y).
    struct Convex {
        std::vector<Point> corners;
        std::array<double, 2> lo{}, hi{};
    };
    // Where a piece's lower left corner may lie.
    struct Box {
        std::array<double, 2> lo{}, hi{};
    };
    struct Piece {
        std::array<double, 2> size{};
        double area = 0;
        // Convex parts inside the piece, as it lies and turned by a half turn.
        std::array<std::vector<Convex>, 2> parts;
        // Per turn and axis, in bands of the piece along that axis: the least
        // the lines across the axis within the band cut of the piece, added up.
        std::array<std::array<std::vector<double>, 2>, 2> cuts;
        bool symmetric = false;     // its mirror image is itself
        bool likePrevious = false;  // the same shape, in both turns, as the piece before
    };
    // Where a piece may lie in each turn; a turn it cannot lie in is not live.
    struct Place {
        std::array<Box, 2> box;
        std::array<bool, 2> live{};
    };
    enum class Outcome { refuted, possible, outOfWork };

    Outcome attempt(std::size_t count, double length);
    Outcome refute(std::vector<Place>& places);
    bool propagate(std::vector<Place>& places);
    bool keepApart(Box& box, const Box& other, const std::vector<Convex>& apart);
    bool keepInOrder(Place& first, Place& second);
    bool seemApart(const std::vector<Place>& places);
    bool cutsFit(const std::vector<Place>& places);
    const std::vector<Convex>& apart(std::size_t i, int turnI, std::size_t j, int turnJ) const;

    std::vector<Piece> pieces_;
    // Per pair of pieces and turns, the offsets at which two parts overlap.
    std::vector<std::vector<Convex>> apart_;
    double width_ = 0;
    double length_ = 0;  // the length tried
    int turns_ = 1;
    long work_ = 0;
};

}  // namespace tavelin::nesting::detail
