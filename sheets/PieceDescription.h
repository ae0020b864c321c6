#pragma once

#include <string_view>
#include <vector>

#include "Outline.h"

namespace tavelin {

// A garment's pieces at true size, written beside the labels they come from.
//
// Every coordinate is an expression in centimetres (see geometry::Expression)
// over the sheet's own label values (`Label5`: the label's text as the show
// action writes it, read as a number), the sheet's piece parameters (by name)
// the coordinates of points named before it on the same piece (`A.x`), and,
// where no label gives a place (the waist on a body), the person's
// measurements by letter (`T`).
// x runs to the right, y downwards, as on the drawing.

// A choice the drawing leaves open ("по желанию", a range such as "80-100").
struct PieceParameterDescription {
    std::string_view name;   // used in expressions: "skirtLength"
    std::string_view title;  // shown to the user: «Длина подола»
    double defaultValue;     // what a tailor of the period would choose
    double minimum;
    double maximum;
    bool whole = false;            // a number of pieces: taken to the nearest whole number
    std::string_view unit = "см";  // shown after the value
};

struct PiecePointDescription {
    std::string_view name;
    std::string_view x;
    std::string_view y;
};

enum class CurveShape {
    Straight,
    Arc,     // the circular arc through `via[0]`
    Smooth,  // a smooth curve through every point of `via` in order
};

// One edge of the outline, from its point to the next edge's point; the last
// edge runs back to the first. Outlines go clockwise as seen on the drawing.
struct PieceEdgeDescription {
    std::string_view from;
    geometry::EdgeKind kind = geometry::EdgeKind::Seam;
    CurveShape shape = CurveShape::Straight;
    std::vector<std::string_view> via = {};
};

// A line drawn inside a piece: a slit, the waist, a fold to press.
struct PieceLineDescription {
    std::string_view from;
    std::string_view to;
    std::string_view title;  // «разрез», «талия»; may be empty
};

struct PieceDescription {
    std::string_view name;  // «стан», «рукав», «ластовица»
    int count = 1;          // how many to cut
    bool mirrored = false;  // every second copy is cut as the mirror image
    std::vector<PiecePointDescription> points;
    std::vector<PieceEdgeDescription> outline;
    std::string_view grainFrom;  // the grain line, along the cloth's length
    std::string_view grainTo;
    std::vector<PieceLineDescription> lines = {};
    // Where a parameter decides how many to cut (a cloak's gores): the count as
    // an expression, in place of `count`.
    std::string_view countBy = {};
    // Where the piece may be pieced when it is wider than the cloth: a seam
    // along each of these straight lines, parallel to the grain, as the
    // period pieced skirts and gores; one along the fold turns the fold into
    // a seam. The title says where, for the cutter: «по середине спинки».
    std::vector<PieceLineDescription> piecing = {};
};

// How a label's value is found again on the pieces.
enum class MeasureKind {
    Distance,  // the straight distance between two points
    Along,     // the length along the outline, going forward from one point to another
    Across,    // the difference of the x coordinates
    Down,      // the difference of the y coordinates
    // `to`'s x less `from`'s: negative where a label's own formula can turn
    // negative and the edge then leans the other way (a side that flares out).
    Rightward,
};

struct LabelMeasureDescription {
    std::string_view label;
    std::string_view piece;
    MeasureKind kind;
    std::string_view from;
    std::string_view to;
    double times = 1;  // 2 where the piece is drawn as a half on the fold
};

// A label that no distance on the pieces measures, and why.
struct UnmeasuredLabelDescription {
    std::string_view label;
    std::string_view reason;
};

// Two stretches of outline that are sewn to each other, each measured along
// its piece's outline going forward: they must be equally long, the first
// longer by `ease` where it is eased or gathered in, within `tolerance`.
struct SeamMatchDescription {
    std::string_view piece;
    std::string_view from;
    std::string_view to;
    std::string_view otherPiece;
    std::string_view otherFrom;
    std::string_view otherTo;
    double ease = 0;
    double tolerance = 0.2;
};

struct SheetPiecesDescription {
    std::vector<PieceParameterDescription> parameters = {};
    std::vector<PieceDescription> pieces = {};
    std::vector<LabelMeasureDescription> measures = {};
    std::vector<UnmeasuredLabelDescription> unmeasured = {};
    std::vector<SeamMatchDescription> seams = {};
};

// Pieces that share most of their points or edges (a front and a back) write
// the shared part once and join each piece's own part to it.
template <typename T>
std::vector<T> joined(std::vector<T> first, const std::vector<T>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

}  // namespace tavelin
