#include "Surco.h"

namespace tavelin {
namespace {

// The front and the back differ only at the neck.
// clang-format off
const std::vector<PiecePointDescription> bodyPoints{
    {"N", "Label8 / 2", "0"},
    {"S", "N.x + Label5", "Label10"},
    {"A", "S.x + Label1", "S.y + Label6"},
    {"AV", "A.x - Label1 * 0.7071", "S.y + Label6 * 0.7071"},
    {"WC", "0", "Label7"},
    {"W", "Label2", "Label7"},
    {"HB", "0", "Label7 + F + belowKnee"},
    {"HC", "Label9 / 2", "HB.y - hemRise"},
    // The hem's arc through its middle, square to the fold.
    {"HV", "HC.x / 2 + hemRise / 2 * tan(atan2(hemRise, HC.x) / 2)",
     "HB.y - hemRise / 2 + HC.x / 2 * tan(atan2(hemRise, HC.x) / 2)"},
};

const std::vector<PieceEdgeDescription> bodyOutline{
    {"N", geometry::EdgeKind::Seam},
    {"S", geometry::EdgeKind::Opening, CurveShape::Arc, {"AV"}},
    {"A", geometry::EdgeKind::Seam},
    {"W", geometry::EdgeKind::Opening},
    {"HC", geometry::EdgeKind::Hem, CurveShape::Arc, {"HV"}},
    {"HB", geometry::EdgeKind::Fold},
};
// clang-format on

}  // namespace

const SheetDescription SurcoSheet{
    .className = "TSurco2",
    .unit = "Surco",
    .formObject = "Surco2",
    .caption = "Сюрко",
    .clientSize = {348, 465},
    .placement = Placement::CentredOnScreen,
    .statusText = "Сюрко",
    .statusWidth = 100,
    .pictures = {{"Image1", {8, 8, 334, 401}, {331, 400}, "Surco.svg"}},
    // clang-format off
    .labels =
        {
            {"Label1", {60, 10}, Background::White, "M div 6",
             "above the top left, side edge to shoulder point: armhole width",
             "вверху слева, от бокового края до плечевой точки: ширина проймы"},
            {"Label3", {184, 176}, Background::Grey, "E / 4 + 10", "right half of the waist",
             "правая половина талии"},
            {"Label2", {88, 176}, Background::Grey, "E / 4 + 10", "left half of the waist",
             "левая половина талии"},
            {"Label4", {256, 88}, Background::White, "U / 2 + 15",
             "shoulder line down to the bottom of the neck cut-out: its depth",
             "от линии плеча до низа выреза горловины: его глубина"},
            {"Label6", {32, 56}, Background::White, "\"8\"",
             "shoulder point down to the top of the side edge: armhole depth",
             "от плечевой точки до верха бокового края: глубина проймы"},
            {"Label7", {288, 128}, Background::White, "T + 6", "shoulder line down to the waist",
             "от линии плеча до талии"},
            {"Label5", {92, 10}, Background::White, "L / 2 - (M div 6)",
             "shoulder point to the neck cut-out: shoulder width",
             "от плечевой точки до выреза горловины: ширина плеча"},
            {"Label8", {136, 32}, Background::White, "\"22\"",
             "across the top of the neck cut-out: its width",
             "поперёк верха выреза горловины: его ширина"},
            {"Label9", {136, 390}, Background::White, "E / 2 + 60", "under the hem: hem width",
             "под подолом: ширина подола"},
            {"Label10", {220, 22}, Background::White, "\"3\"",
             "neck edge down to the shoulder point: shoulder slope",
             "от края горловины до плечевой точки: скос плеча"},
        },
    // clang-format on
    .show =
        ButtonDescription{"Button2", {56, 416, 115, 25}, "Показать размеры", "Показать размеры"},
    .reset = ButtonDescription{"Button3", {56, 416, 115, 25}, "Сброс данных", "Сброс данных"},
    .close = {"Button1", {224, 416, 75, 25}, "Закрыть", "Закрыть"},
    .resetList = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8",
                  "Label9", "Label10"},
    // Front and back are each cut on the fold down their middle and sewn at the
    // shoulders and at the sides from the armhole to the waist, as the ticks
    // show; below the waist the sides are left open. The front has the deep
    // neck cut-out, its sides closing in 2 cm to a point 3 cm deep; the back a
    // shallow round neck. The straight side runs from the armhole to the waist
    // whatever their widths; the hem is square to the fold, rising to the sides.
    // On narrow cloth each is pieced down its middle, where riding surcoats
    // were slit.
    // clang-format off
    .pieces = {
        .parameters = {
            {"belowKnee", "Длина ниже колена", 20, -10, 35},
            {"hemRise", "Подъём подола к бокам", 4, 0, 10},
            {"backNeck", "Глубина горловины сзади", 3, 1, 8},
        },
        .pieces = {
            {.name = "перед", .count = 1,
             .points = joined(bodyPoints, {{"P", "0", "Label4"},
                                           {"Q", "N.x - 2", "Label4 - 3"}}),
             .outline = joined({{"P", geometry::EdgeKind::Opening},
                                {"Q", geometry::EdgeKind::Opening}}, bodyOutline),
             .grainFrom = "WC", .grainTo = "HB",
             .lines = {{"WC", "W", "талия"}},
             .piecing = {{"WC", "HB", "по середине переда"}}},
            {.name = "спинка", .count = 1,
             .points = joined(bodyPoints, {{"B", "0", "backNeck"},
                                           {"BV", "N.x / 2 + backNeck / 2 * tan(atan2(backNeck, N.x) / 2)",
                                            "backNeck / 2 + N.x / 2 * tan(atan2(backNeck, N.x) / 2)"}}),
             .outline = joined({{"B", geometry::EdgeKind::Opening, CurveShape::Arc, {"BV"}}},
                               bodyOutline),
             .grainFrom = "WC", .grainTo = "HB",
             .lines = {{"WC", "W", "талия"}},
             .piecing = {{"WC", "HB", "по середине спинки"}}},
        },
        .measures = {
            {"Label1", "перед", MeasureKind::Across, "S", "A"},
            {"Label3", "перед", MeasureKind::Distance, "WC", "W"},
            {"Label2", "перед", MeasureKind::Distance, "WC", "W"},
            {"Label4", "перед", MeasureKind::Down, "N", "P"},
            {"Label6", "перед", MeasureKind::Down, "S", "A"},
            {"Label7", "перед", MeasureKind::Down, "N", "W"},
            {"Label5", "перед", MeasureKind::Across, "N", "S"},
            {"Label8", "перед", MeasureKind::Across, "P", "N", 2},
            {"Label9", "перед", MeasureKind::Across, "HB", "HC", 2},
            {"Label10", "перед", MeasureKind::Down, "N", "S"},
        },
        .seams = {
            {"перед", "N", "S", "спинка", "N", "S"},
            {"перед", "A", "W", "спинка", "A", "W"},
        },
    },
    // clang-format on
};

}  // namespace tavelin
