/*
 * Describes one sheet window and the garment pieces that belong to it, wholly as data: the
 * formulas are texts, and nothing is computed here. The figures flow one way. Label formulas turn
 * measurements into named lengths, the pieces' points are placed by those lengths and by the
 * parameters belowWaist and flare, outlines join the points, and measures and seams refer back to
 * them by piece and name. Names are thus the links between the parts, and the compiler checks none
 * of them, so renaming a label, point or piece means changing each text that uses it.
 */
#include "Aketon.h"

namespace tavelin {

// Without the header's extern declaration this const would have internal linkage, and other
// sources could not link to it. The designated initialisers must keep the order in which
// SheetDescription declares its members. Button2 and Button3 share one rectangle, so if both were
// visible one would cover the other. All eleven labels are in resetList, and each stands in
// exactly one of measures and unmeasured. Only Label3 is in the latter, and no point uses it: with
// L = 50 and E = 80, Label10 is 60 and Label2 is 50, so Label3 is 10 and each side comes in by 5.
const SheetDescription AketonSheet{
    .className = "TAketon2",
    .unit = "Aketon",
    .formObject = "Aketon2",
    .caption = "Акетон",
    .clientSize = {426, 345},
    .placement = Placement::CentredOnScreen,
    .statusText = "Акетон",
    .statusWidth = 100,
    .pictures = {{"Image1", {6, 8, 415, 282}, {413, 282}, "Aketon.svg"}},
    // clang-format off
    .labels =
        {
            {"Label1", {292, 10}, Background::White, "M div 3",
             "above the back neck: back neck width",
             "над горловиной спинки: ширина горловины спинки"},
            {"Label9", {57, 10}, Background::White, "M div 6",
             "front edge to the shoulder: front neck width",
             "от края полочки до плеча: ширина горловины полочки"},
            {"Label2", {291, 204}, Background::Light3D, "E / 2 + 10",
             "across the back at the waist: back width at the waist",
             "поперёк спинки по талии: ширина спинки по талии"},
            {"Label3", {400, 204}, Background::White, "L - E / 2",
             "at the back's side on the waist line: side inset at the waist",
             "сбоку спинки на линии талии: заужение по талии"},
            {"Label4", {88, 10}, Background::White, "L / 2 - M / 4",
             "above the front shoulder: front shoulder width",
             "над плечом полочки: ширина плеча полочки"},
            {"Label5", {151, 74}, Background::White, "U / 2 + 12",
             "right of the front, shoulder down to the underarm: armhole depth",
             "справа от полочки, от плеча до подмышки: глубина проймы"},
            {"Label6", {40, 46}, Background::White, "7",
             "at the front's top-left corner: front neck depth",
             "в верхнем левом углу полочки: глубина горловины полочки"},
            {"Label8", {310, 76}, Background::Light3D, "6", "in the back neck: back neck depth",
             "в горловине спинки: глубина горловины спинки"},
            {"Label7", {163, 128}, Background::White, "T + 6",
             "right of the front, shoulder to the waist: front length to the waist",
             "справа от полочки, от плеча до талии: длина полочки до талии"},
            {"Label10", {287, 106}, Background::Light3D, "L + 10",
             "across the back at the underarm: back width at the underarm",
             "поперёк спинки на уровне подмышек: ширина спинки под проймой"},
            {"Label11", {214, 62}, Background::White, "14",
             "back's underarm corner to the deepest point of the armhole: armhole width",
             "от угла спинки у подмышки до самой глубокой точки проймы: ширина проймы"},
        },
    // clang-format on
    .show =
        ButtonDescription{"Button2", {72, 297, 115, 25}, "Показать размеры", "Показать размеры"},
    .reset = ButtonDescription{"Button3", {72, 297, 115, 25}, "Сброс данных", "Сброс данных"},
    .close = {"Button1", {280, 297, 75, 25}, "Закрыть", "Закрыть"},
    .resetList = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8",
                  "Label9", "Label10", "Label11"},
    // The counts are for one layer: every piece is cut alike from the outer
    // cloth, the lining and the padding (three layers), quilted together.
    // Two fronts, left and right, and the back whole, its slit rising from
    // the hem to the waist line at the centre. The back's shoulders are as
    // long as the fronts' (Label4), so the shoulder seams meet; the fronts
    // stand as wide as the back's half at the underarm and at the waist, so
    // the sides meet. Below the waist both flare a little over the hips,
    // alike so the sides still meet. The back's armholes curve in past the
    // shoulder to their deepest point, as drawn; necks and armholes are
    // bound, there being no collar and no sleeves.
    // clang-format off
    .pieces = {
        .parameters = {
            {"belowWaist", "Длина ниже линии талии", 25, 5, 50},
            {"flare", "Расширение к подолу у бока", 2, 0, 6},
        },
        .pieces = {
            {.name = "перед", .count = 2, .mirrored = true,
             .points = {{"F", "0", "Label6"},
                        {"N", "Label9", "0"},
                        {"S", "N.x + Label4", "0"},
                        {"H", "Label10 / 2", "Label5"},
                        {"W", "Label2 / 2", "Label7"},
                        {"E", "W.x + flare", "Label7 + belowWaist"},
                        {"B", "0", "E.y"},
                        {"WC", "0", "Label7"},
                        {"FN", "N.x * 0.7071", "F.y * 0.7071"},
                        {"SH1", "H.x - (H.x - S.x) * 0.866", "H.y * 0.5"},
                        {"SH2", "H.x - (H.x - S.x) * 0.5", "H.y * 0.866"}},
             .outline = {{"N", geometry::EdgeKind::Seam},
                         {"S", geometry::EdgeKind::Opening, CurveShape::Smooth, {"SH1", "SH2"}},
                         {"H", geometry::EdgeKind::Seam},
                         {"W", geometry::EdgeKind::Seam},
                         {"E", geometry::EdgeKind::Hem},
                         {"B", geometry::EdgeKind::Opening},
                         {"F", geometry::EdgeKind::Opening, CurveShape::Smooth, {"FN"}}},
             .grainFrom = "F", .grainTo = "B",
             .lines = {{"WC", "W", "талия"}}},
            {.name = "спина", .count = 1,
             .points = {{"NR", "Label1 / 2", "0"},
                        {"NL", "-NR.x", "0"},
                        {"C", "0", "Label8"},
                        {"SR", "NR.x + Label4", "0"},
                        {"SL", "-SR.x", "0"},
                        {"HR", "Label10 / 2", "Label5"},
                        {"HL", "-HR.x", "Label5"},
                        {"DL", "HL.x + Label11", "Label5 * 0.45"},
                        {"DR", "-DL.x", "DL.y"},
                        {"WR", "Label2 / 2", "Label7"},
                        {"WL", "-WR.x", "Label7"},
                        {"ER", "WR.x + flare", "Label7 + belowWaist"},
                        {"EM", "0", "ER.y"},
                        {"EL", "-ER.x", "ER.y"},
                        {"ST", "0", "Label7"},
                        {"NC1", "NL.x * 0.7071", "C.y * 0.7071"},
                        {"NC2", "NR.x * 0.7071", "C.y * 0.7071"},
                        {"UR1", "DR.x + (SR.x - DR.x) * 0.4", "DR.y * 0.5"},
                        {"UR2", "HR.x - (HR.x - DR.x) * 0.7071", "DR.y + (HR.y - DR.y) * 0.7071"},
                        {"UL1", "-UR1.x", "UR1.y"},
                        {"UL2", "-UR2.x", "UR2.y"}},
             .outline = {{"SL", geometry::EdgeKind::Seam},
                         {"NL", geometry::EdgeKind::Opening, CurveShape::Smooth, {"NC1", "C", "NC2"}},
                         {"NR", geometry::EdgeKind::Seam},
                         {"SR", geometry::EdgeKind::Opening, CurveShape::Smooth, {"UR1", "DR", "UR2"}},
                         {"HR", geometry::EdgeKind::Seam},
                         {"WR", geometry::EdgeKind::Seam},
                         {"ER", geometry::EdgeKind::Hem},
                         {"EM", geometry::EdgeKind::Hem},
                         {"EL", geometry::EdgeKind::Seam},
                         {"WL", geometry::EdgeKind::Seam},
                         {"HL", geometry::EdgeKind::Opening, CurveShape::Smooth, {"UL2", "DL", "UL1"}}},
             .grainFrom = "C", .grainTo = "ST",
             .lines = {{"EM", "ST", "разрез"}, {"WL", "WR", "талия"}}},
        },
        .measures = {
            {"Label1", "спина", MeasureKind::Across, "NL", "NR"},
            {"Label9", "перед", MeasureKind::Across, "F", "N"},
            {"Label2", "спина", MeasureKind::Across, "WL", "WR"},
            {"Label4", "перед", MeasureKind::Along, "N", "S"},
            {"Label5", "перед", MeasureKind::Down, "S", "H"},
            {"Label6", "перед", MeasureKind::Down, "N", "F"},
            {"Label8", "спина", MeasureKind::Down, "NR", "C"},
            {"Label7", "перед", MeasureKind::Down, "S", "W"},
            {"Label10", "спина", MeasureKind::Across, "HL", "HR"},
            {"Label11", "спина", MeasureKind::Rightward, "HL", "DL"},
        },
        .unmeasured = {
            {"Label3", "L - E / 2 is the back's whole narrowing from the underarm (Label10) to "
                       "the waist (Label2), both sides together; on the one side where its "
                       "arrow stands the back narrows by half of it, so that both widths hold"},
        },
        .seams = {
            {"перед", "N", "S", "спина", "NR", "SR"},
            {"перед", "H", "W", "спина", "HR", "WR"},
            {"перед", "W", "E", "спина", "WR", "ER"},
        },
    },
    // clang-format on
};

}  // namespace tavelin
