#pragma once

#include <string_view>
#include <vector>

#include "PieceDescription.h"

// The pieces several garments cut alike, written once; each garment passes
// the formulas of its own labels. Formulas are kept as views, so they must be
// string literals.

namespace tavelin {

// How deep the neck is cut at the middle, left to the tailor.
inline const PieceParameterDescription frontNeckParameter{"frontNeck", "Глубина горловины спереди",
                                                          9, 4, 14};
inline const PieceParameterDescription backNeckParameter{"backNeck", "Глубина горловины сзади", 2.5,
                                                         1, 6};

// The 15 cm square set into an underarm or a crotch.
inline PieceDescription gusset(int count) {
    return {.name = "ластовица",
            .count = count,
            .points = {{"A", "0", "0"}, {"B", "15", "0"}, {"C", "15", "15"}, {"D", "0", "15"}},
            .outline = {{"A"}, {"B"}, {"C"}, {"D"}},
            .grainFrom = "A",
            .grainTo = "D"};
}

// A straight sleeve drawn folded along its top, cut on that fold: `B` at the
// shoulder on the fold, `End` at its end, `E` at the end's lower corner, `A`
// at the underarm.
struct SleeveOnFold {
    std::string_view length;
    std::string_view endWidth;      // the half of the end that the drawing shows
    std::string_view armholeDepth;  // the half of the top seam set into the armhole
};

inline PieceDescription sleeveOnFold(const SleeveOnFold& sleeve) {
    return {.name = "рукав",
            .count = 2,
            .points = {{"B", "0", "0"},
                       {"End", sleeve.length, "0"},
                       {"E", sleeve.length, sleeve.endWidth},
                       {"A", "0", sleeve.armholeDepth}},
            .outline = {{"B", geometry::EdgeKind::Fold},
                        {"End", geometry::EdgeKind::Hem},
                        {"E", geometry::EdgeKind::Seam},
                        {"A", geometry::EdgeKind::Seam}},
            .grainFrom = "B",
            .grainTo = "End"};
}

// The half of a front or a back cut on the fold down its middle, from the
// neck's corner `N` over the shoulder's end `S`, the underarm `H` and the
// waist `W` (at the person's waist `T`) to the hem's corner `E`; `WC` and
// `EC` are the waist and the hem on the fold. The neck is each piece's own.
struct BodyOnFold {
    std::string_view neckX;      // the neck's corner
    std::string_view shoulderX;  // the shoulder's end
    std::string_view shoulderY;
    std::string_view underarmY;
    std::string_view waistX;
    std::string_view hemY;
};

// clang-format off
inline std::vector<PiecePointDescription> bodyOnFoldPoints(const BodyOnFold& body) {
    return {
        {"N", body.neckX, "0"},
        {"S", body.shoulderX, body.shoulderY},
        {"H", "S.x", body.underarmY},
        {"WC", "0", "T"},
        {"W", body.waistX, "T"},
        {"E", "W.x", body.hemY},
        {"EC", "0", "E.y"},
    };
}

// From the neck's corner round to the hem on the fold; the neck's edge closes it.
inline const std::vector<PieceEdgeDescription> bodyOnFoldOutline{
    {"N", geometry::EdgeKind::Seam},
    {"S", geometry::EdgeKind::Seam},
    {"H", geometry::EdgeKind::Seam},
    {"W", geometry::EdgeKind::Seam},
    {"E", geometry::EdgeKind::Hem},
    {"EC", geometry::EdgeKind::Fold},
};
// clang-format on

// The neck's curve from the middle (`F` in front, `B` behind) to the corner
// `N`: a quarter ellipse square to the fold and upright at the shoulder,
// drawn through its point halfway round, or through its thirds.
struct NeckCurve {
    std::vector<PiecePointDescription> points;
    PieceEdgeDescription edge;
};

inline const NeckCurve frontNeckThroughHalf{
    {{"F", "0", "frontNeck"}, {"FN", "N.x * 0.7071", "frontNeck * 0.7071"}},
    {"F", geometry::EdgeKind::Opening, CurveShape::Smooth, {"FN"}}};
inline const NeckCurve backNeckThroughHalf{
    {{"B", "0", "backNeck"}, {"BN", "N.x * 0.7071", "backNeck * 0.7071"}},
    {"B", geometry::EdgeKind::Opening, CurveShape::Smooth, {"BN"}}};
inline const NeckCurve frontNeckThroughThirds{
    {{"F", "0", "frontNeck"},
     {"F1", "N.x * 0.866", "frontNeck * 0.5"},
     {"F2", "N.x * 0.5", "frontNeck * 0.866"}},
    {"F", geometry::EdgeKind::Opening, CurveShape::Smooth, {"F2", "F1"}}};
inline const NeckCurve backNeckThroughThirds{
    {{"B", "0", "backNeck"},
     {"B1", "N.x * 0.866", "backNeck * 0.5"},
     {"B2", "N.x * 0.5", "backNeck * 0.866"}},
    {"B", geometry::EdgeKind::Opening, CurveShape::Smooth, {"B2", "B1"}}};

// A wedge set into a seam from its tip `Top` down, its hem an arc about the
// tip so that its sides are as long as its middle `H`: `R` and `L` are the
// hem's corners.
struct GoreWithArcHem {
    int count;
    std::string_view length;  // from the tip to the hem, down the middle
    std::string_view halfHem;
    std::string_view cornerY;  // the corners' depth: the root of H.y² less halfHem²
};

inline PieceDescription goreWithArcHem(const GoreWithArcHem& gore) {
    return {.name = "клин",
            .count = gore.count,
            .points = {{"Top", "0", "0"},
                       {"H", "0", gore.length},
                       {"R", gore.halfHem, gore.cornerY},
                       {"L", "-R.x", "R.y"}},
            .outline = {{"Top", geometry::EdgeKind::Seam},
                        {"R", geometry::EdgeKind::Hem, CurveShape::Arc, {"H"}},
                        {"L", geometry::EdgeKind::Seam}},
            .grainFrom = "Top",
            .grainTo = "H"};
}

// The half of a quilted body from the neck's corner `N` over the shoulder's
// end `S`, the armhole curved through its thirds, the underarm `H` and the
// waist `W` to the waist at the middle `B`: a fold, or the front's opening.
// The neck at the middle is each piece's own.
struct BodyWithArmhole {
    std::string_view neckX;
    std::string_view shoulderX;
    std::string_view shoulderY;
    std::string_view underarmX;
    std::string_view underarmY;
    std::string_view waistX;
    std::string_view waistY;
    std::string_view armholeThirdY;  // the armhole's depth a third and two thirds round
    std::string_view armholeTwoThirdsY;
};

// clang-format off
inline std::vector<PiecePointDescription> bodyWithArmholePoints(const BodyWithArmhole& body) {
    return {
        {"N", body.neckX, "0"},
        {"S", body.shoulderX, body.shoulderY},
        {"H", body.underarmX, body.underarmY},
        {"W", body.waistX, body.waistY},
        {"B", "0", "W.y"},
        {"SH1", "H.x - (H.x - S.x) * 0.866", body.armholeThirdY},
        {"SH2", "H.x - (H.x - S.x) * 0.5", body.armholeTwoThirdsY},
    };
}

inline std::vector<PieceEdgeDescription> bodyWithArmholeOutline(geometry::EdgeKind middle) {
    return {
        {"N", geometry::EdgeKind::Seam},
        {"S", geometry::EdgeKind::Seam, CurveShape::Smooth, {"SH1", "SH2"}},
        {"H", geometry::EdgeKind::Seam},
        {"W", geometry::EdgeKind::Seam},
        {"B", middle},
    };
}
// clang-format on

// The neck of a quilted body cut on the fold, from the middle `C`, `depth`
// below the shoulder line, to the corner `N`, through its point halfway round.
inline NeckCurve neckOnFold(std::string_view depth) {
    return {{{"C", "0", depth}, {"CN", "N.x * 0.7071", "C.y * 0.7071"}},
            {"C", geometry::EdgeKind::Seam, CurveShape::Smooth, {"CN"}}};
}

// Where a body with sleeves is sewn: the shoulders, the sleeve's half above
// its fold to the front (the other half meets the back alike), the sides
// down to the waist.
inline const std::vector<SeamMatchDescription> bodyAndSleeveSeams{
    {"перед", "N", "S", "спинка", "N", "S"},
    {"рукав", "A", "B", "перед", "S", "H"},
    {"перед", "H", "W", "спинка", "H", "W"},
};

// Each side of a gore meets one side seam below the waist.
inline const std::vector<SeamMatchDescription> sideGoreSeams{
    {"клин", "Top", "R", "перед", "W", "E"},
    {"клин", "L", "Top", "спинка", "W", "E"},
};

}  // namespace tavelin
