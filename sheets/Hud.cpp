#include "Hud.h"

namespace tavelin {

SheetDescription hoodSheet(const HoodDifferences& hood) {
    return {
        .className = hood.className,
        .unit = hood.unit,
        .formObject = hood.formObject,
        .caption = hood.caption,
        .clientSize = {446, hood.clientHeight},
        .placement = hood.placement,
        .statusText = "Худ",
        .statusWidth = hood.statusWidth,
        .pictures = {{"Image1", {8, 8, 433, 336}, {430, 333}, hood.picture}},
        // clang-format off
        .labels =
            {
                {"Label3", hood.faceEdgeLabel, Background::White, "O + 6",
                 "along the straight face edge, top down to the face curve",
                 "по прямому краю лица, от верха до выреза лица"},
                {"Label4", {128, 104}, Background::White, "O + 15",
                 "down the middle of the head part, top edge to the neck line",
                 "посередине капюшона, от верхнего края до линии шеи"},
                {"Label5", hood.neckLabel, Background::White, hood.neckFormula,
                 "along the neck line, face curve to rear curve: width at the neck",
                 "по линии шеи, от выреза лица до заднего выреза: ширина у шеи"},
                {"Label6", {114, 10}, Background::White, "(M div 3) + 11",
                 "above the top edge, face edge to where the tail begins",
                 "над верхним краем, от края лица до начала хвоста"},
                {"Label7", {130, 232}, Background::White, "(L - M / 2) / 2 + 10",
                 "down the middle of the cape, neck line to hem: length of the cape",
                 "посередине оплечья, от линии шеи до подола: длина оплечья"},
                {"Label8", {352, 216}, Background::Grey, "(L - M / 2) / 2 + 10",
                 "up the middle of the gore, base to tip: height of the gore",
                 "посередине клина, от основания до вершины: высота клина"},
            },
        // clang-format on
        // Under the gore of the drawing; the reset list leaves them alone.
        .notes =
            {
                {.name = "Label2", .area = {296, 316, 77, 13}, .text = "возможно 2 шт"},
                {.name = "Label1",
                 .area = {264, 328, 160, 13},
                 .text = "Ширина клиньев от 15 до 25 см"},
            },
        .show =
            ButtonDescription{
                "Button2", {64, 348, 129, 25}, "Показать размеры", "Показать размеры"},
        .reset = ButtonDescription{"Button3", {64, 348, 129, 25}, "Сброс данных", "Сброс данных"},
        .close = {"Button1", {312, 348, 75, 25}, "Закрыть", "Закрыть"},
        .resetList = {"Label3", "Label4", "Label5", "Label6", "Label7", "Label8"},
        // The hood is one piece folded along its straight top and the top of
        // its tail, so the two layers are its sides: seams under the chin (the
        // laced hood's slit), down the front of the cape, up the back of the
        // head and along the tail.
        // The cape's front and back edges spread by a parameter and the hem
        // runs the cape's length from the neck line everywhere; two slits in
        // each side run from the neck line as far as a gore is high, towards
        // where the cape's edges meet, and a gore's base is an arc about its
        // tip, so its sides fit the slits. The tail's length and width, and
        // how far the back of the head bulges, are parameters. Wider than the
        // cloth, it is cut as two sides seamed over the top, as many hoods were.
        // clang-format off
        .pieces = {
            .parameters = {
                {"tailLength", "Длина хвоста", 50, 10, 120},
                {"tailWidth", "Ширина хвоста у основания", 6, 3, 10},
                {"backBulge", "Выпуклость затылка", 3, 1, 6},
                {"capeFlare", "Расширение оплечья", 8, 3, 15},
                {"goreWidth", "Ширина клина", 20, 15, 25},
            },
            .pieces = {
                {.name = "худ", .count = 1,
                 .points = {{"FT", "0", "0"},
                            {"TS", "Label6", "0"},
                            {"TIP", "Label6 + tailLength", "0"},
                            {"TB", "Label6", "tailWidth"},
                            {"RV", "Label6 + backBulge", "(tailWidth + Label4) / 2"},
                            {"NR", "Label6", "Label4"},
                            {"NF", "Label6 - Label5", "Label4"},
                            {"NM", "NF.x + Label5 / 2", "Label4"},
                            {"O", "NM.x", "Label4 - Label5 / 2 * Label7 / capeFlare"},
                            {"CR", "NR.x + Label7 * capeFlare / hypot(capeFlare, Label7)",
                             "Label4 + Label7 * Label7 / hypot(capeFlare, Label7)"},
                            {"CF", "NF.x - (CR.x - NR.x)", "CR.y"},
                            {"S1", "NF.x + Label5 / 4", "Label4"},
                            {"S2", "NR.x - Label5 / 4", "Label4"},
                            {"E1", "S1.x + Label8 * (S1.x - O.x) / hypot(S1.x - O.x, Label4 - O.y)",
                             "Label4 + Label8 * (Label4 - O.y) / hypot(S1.x - O.x, Label4 - O.y)"},
                            {"E2", "NM.x + (NM.x - E1.x)", "E1.y"},
                            {"MH", "NM.x", "Label4 + Label7"},
                            {"FC", "0", "Label3"},
                            {"C1", "NF.x * 0.866", "Label4 - (Label4 - Label3) * 0.5"},
                            {"C2", "NF.x * 0.5", "Label4 - (Label4 - Label3) * 0.866"}},
                 .outline = {{"FT", geometry::EdgeKind::Fold},
                             {"TIP", geometry::EdgeKind::Seam},
                             {"TB", geometry::EdgeKind::Seam, CurveShape::Arc, {"RV"}},
                             {"NR", geometry::EdgeKind::Seam},
                             {"CR", geometry::EdgeKind::Hem, CurveShape::Smooth, {"E2", "MH", "E1"}},
                             {"CF", geometry::EdgeKind::Seam},
                             {"NF", hood.chinEdge, CurveShape::Smooth, {"C1", "C2"}},
                             {"FC", geometry::EdgeKind::Opening}},
                 .grainFrom = "FT", .grainTo = "TIP",
                 .lines = {{"TS", "TB", "хвост"},
                           {"NF", "NR", "линия шеи"},
                           {"S1", "E1", "разрез"},
                           {"S2", "E2", "разрез"}},
                 .piecing = {{"FT", "TIP", "по верху головы и хвоста"}}},
                {.name = "клин", .count = 4,
                 .points = {{"T", "0", "0"},
                            {"R", "goreWidth / 2",
                             "sqrt(Label8 * Label8 - goreWidth * goreWidth / 4)"},
                            {"B", "0", "Label8"},
                            {"L", "-R.x", "R.y"}},
                 .outline = {{"T", geometry::EdgeKind::Seam},
                             {"R", geometry::EdgeKind::Hem, CurveShape::Arc, {"B"}},
                             {"L", geometry::EdgeKind::Seam}},
                 .grainFrom = "T", .grainTo = "B"},
            },
            .measures = {
                {"Label3", "худ", MeasureKind::Down, "FT", "FC"},
                {"Label4", "худ", MeasureKind::Down, "FT", "NM"},
                {"Label5", "худ", MeasureKind::Distance, "NF", "NR"},
                {"Label6", "худ", MeasureKind::Distance, "FT", "TS"},
                {"Label7", "худ", MeasureKind::Distance, "NM", "MH"},
                {"Label8", "клин", MeasureKind::Distance, "T", "B"},
            },
        },
        // clang-format on
    };
}

const SheetDescription HudSheet = hoodSheet({
    .className = "THud2",
    .unit = "Hud",
    .formObject = "Hud2",
    .caption = "Худ (со шнуровкой)",
    .clientHeight = 393,
    .placement = Placement::CentredOnScreen,
    .statusWidth = 100,
    .picture = "Hud.svg",
    .faceEdgeLabel = {8, 88},
    .neckLabel = {128, 160},
    .neckFormula = "(M div 3) + 5",
    .chinEdge = geometry::EdgeKind::Opening,
});

}  // namespace tavelin
