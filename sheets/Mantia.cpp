#include "Mantia.h"

#include "GarmentPieces.h"

namespace tavelin {
namespace {

const std::vector<PiecePointDescription> bodyPoints = bodyOnFoldPoints({
    .neckX = "Label1 / 2",
    .shoulderX = "N.x + Label6",
    .shoulderY = "0",
    .underarmY = "Label7",
    .waistX = "Label2 / 2",
    .hemY = "Label9",
});

}  // namespace

// The garnache: the class name is the mantle's, the window is the garnache's.
const SheetDescription MantiaSheet{
    .className = "TMantia2",
    .unit = "Mantia",
    .formObject = "Mantia2",
    .caption = "Гарнаш",
    .clientSize = {656, 443},
    .placement = Placement::CentredOnScreen,
    .statusText = "Гарнаш",
    .statusWidth = 100,
    .pictures = {{"Image1", {8, 8, 641, 385}, {640, 382}, "Mantia.svg"}},
    // clang-format off
    .labels =
        {
            {"Label1", {216, 64}, Background::DarkGrey, "M div 3",
             "inside the face oval, across the neck opening: neck width",
             "в овале лица, поперёк горловины: ширина горловины"},
            {"Label2", {208, 174}, Background::Light3D, "E / 2 + 20",
             "across the body above the waist: body width",
             "поперёк стана над талией: ширина стана"},
            {"Label3", {130, 362}, Background::White, "\"20\"",
             "under the hem of the left gore: gore width at the hem",
             "под подолом левого клина: ширина клина по подолу"},
            {"Label4", {88, 40}, Background::White, "J + K - 10",
             "above the left sleeve, from its end to the body: sleeve length",
             "над левым рукавом, от его конца до стана: длина рукава"},
            {"Label5", {18, 120}, Background::White, "P / 2 + 10",
             "along the left sleeve's end: sleeve-end width",
             "по концу левого рукава: ширина рукава внизу"},
            {"Label6", {168, 92}, Background::Light3D, "L / 2 - (M div 6)",
             "body's side to the neck opening: shoulder width",
             "от бока стана до горловины: ширина плеча"},
            {"Label7", {244, 102}, Background::Light3D, "U / 2 + 8",
             "shoulder line down to the underarm: armhole depth",
             "от линии плеча до подмышки: глубина проймы"},
            {"Label8", {192, 128}, Background::Light3D, "\"8\"", "the front slit: slit length",
             "разрез спереди: длина разреза"},
            {"Label9", {24, 216}, Background::White, "F + T + A + 6",
             "at the far left, shoulder line to the hem: garment length",
             "крайний слева, от линии плеча до подола: длина изделия"},
            {"Label10", {352, 288}, Background::White, "O + 15",
             "hood piece, from its bottom edge to its widest line",
             "капюшон, от нижнего края до самой широкой линии"},
        },
    // clang-format on
    .show =
        ButtonDescription{"Button2", {120, 396, 137, 25}, "Показать размеры", "Показать размеры"},
    .reset = ButtonDescription{"Button3", {120, 396, 137, 25}, "Сброс данных", "Сброс данных"},
    .close = {"Button1", {448, 396, 75, 25}, "Закрыть", "Закрыть"},
    .resetList = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8",
                  "Label9", "Label10"},
    // Front and back are each cut on the fold down their middle; the side runs
    // straight from the underarm to the waist, where the body takes its width,
    // and on to the hem. The sleeve is cut on the fold along its top; the gore
    // is a wedge set into the side seam below the waist, folded along the side
    // when the garnache lies flat, so the drawing shows half its hem, which is
    // curved so that its sides are as long as the body's. The neck is a
    // circular arc square to the fold. The hood is cut in two halves sewn
    // together along the back and over the head; the face edge runs from the
    // throat to the widest line, above it the hood rises to a point. Each
    // half's foot is half the neck's edge, front and back.
    // clang-format off
    .pieces = {
        .parameters = {
            {"frontNeck", "Глубина горловины спереди", 8, 3, 8.5},
            backNeckParameter,
            {"hoodWidth", "Ширина капюшона", 35, 25, 50},
            {"hoodPoint", "Высота кончика капюшона", 30, 10, 90},
        },
        .pieces = {
            {.name = "перед", .count = 1,
             .points = joined(bodyPoints, {{"F", "0", "frontNeck"},
                                           {"FV", "Label1 / 4 + frontNeck / 2 * tan(atan2(frontNeck, Label1 / 2) / 2)",
                                            "frontNeck / 2 + Label1 / 4 * tan(atan2(frontNeck, Label1 / 2) / 2)"},
                                           {"SL", "0", "frontNeck + Label8"}}),
             .outline = joined({{"F", geometry::EdgeKind::Opening, CurveShape::Arc, {"FV"}}},
                               bodyOnFoldOutline),
             .grainFrom = "WC", .grainTo = "EC",
             .lines = {{"F", "SL", "разрез"}, {"WC", "W", "талия"}}},
            {.name = "спинка", .count = 1,
             .points = joined(bodyPoints, {{"B", "0", "backNeck"},
                                           {"BV", "Label1 / 4 + backNeck / 2 * tan(atan2(backNeck, Label1 / 2) / 2)",
                                            "backNeck / 2 + Label1 / 4 * tan(atan2(backNeck, Label1 / 2) / 2)"}}),
             .outline = joined({{"B", geometry::EdgeKind::Opening, CurveShape::Arc, {"BV"}}},
                               bodyOnFoldOutline),
             .grainFrom = "WC", .grainTo = "EC",
             .lines = {{"WC", "W", "талия"}}},
            sleeveOnFold({.length = "Label4", .endWidth = "Label5", .armholeDepth = "Label7"}),
            goreWithArcHem({.count = 2,
                            .length = "Label9 - T",
                            .halfHem = "Label3",
                            .cornerY = "sqrt(H.y * H.y - Label3 * Label3)"}),
            {.name = "капюшон", .count = 2, .mirrored = true,
             .points = {{"W1", "0", "0"},
                        {"W2", "hoodWidth", "0"},
                        {"T1", "hoodWidth * 0.45", "-hoodPoint"},
                        {"T2", "hoodWidth * 0.8", "-hoodPoint"},
                        {"B1", "4", "Label10"},
                        // The foot takes the front neck's arc, then the back's.
                        {"BM", "B1.x + hypot(Label1 / 2, frontNeck) * atan2(frontNeck, Label1 / 2) * 0.01745329 / sin(atan2(frontNeck, Label1 / 2))", "Label10"},
                        {"B2", "BM.x + hypot(Label1 / 2, backNeck) * atan2(backNeck, Label1 / 2) * 0.01745329 / sin(atan2(backNeck, Label1 / 2))", "Label10"}},
             .outline = {{"T1", geometry::EdgeKind::Seam},
                         {"T2", geometry::EdgeKind::Seam},
                         {"W2", geometry::EdgeKind::Seam},
                         {"B2", geometry::EdgeKind::Seam},
                         {"BM", geometry::EdgeKind::Seam},
                         {"B1", geometry::EdgeKind::Opening},
                         {"W1", geometry::EdgeKind::Seam}},
             .grainFrom = "W1", .grainTo = "B1"},
        },
        .measures = {
            {"Label1", "перед", MeasureKind::Across, "F", "N", 2},
            {"Label2", "перед", MeasureKind::Distance, "WC", "W", 2},
            {"Label3", "клин", MeasureKind::Across, "H", "R"},
            {"Label4", "рукав", MeasureKind::Along, "B", "End"},
            {"Label5", "рукав", MeasureKind::Along, "End", "E"},
            {"Label6", "перед", MeasureKind::Along, "N", "S"},
            {"Label7", "перед", MeasureKind::Down, "S", "H"},
            {"Label8", "перед", MeasureKind::Distance, "F", "SL"},
            {"Label9", "перед", MeasureKind::Down, "S", "E"},
            {"Label10", "капюшон", MeasureKind::Down, "W1", "B1"},
        },
        // The hood's foot meets half the neck.
        .seams = joined(joined(bodyAndSleeveSeams, sideGoreSeams),
                        {{"капюшон", "BM", "B1", "перед", "F", "N"},
                         {"капюшон", "B2", "BM", "спинка", "B", "N"}}),
    },
    // clang-format on
};

}  // namespace tavelin
