#include "kotta.h"

#include "GarmentPieces.h"

namespace tavelin {
namespace {

const std::vector<PiecePointDescription> bodyPoints = bodyOnFoldPoints({
    .neckX = "Label1 / 2",
    .shoulderX = "N.x + Label7",
    .shoulderY = "Label11",
    .underarmY = "S.y + Label8",
    .waistX = "Label2 / 2",
    .hemY = "S.y + Label10",
});

}  // namespace

const SheetDescription kottaSheet{
    .className = "TKotta2",
    .unit = "kotta",
    .formObject = "Kotta2",
    .caption = "Котта",
    .clientSize = {464, 421},
    .placement = Placement::CentredOnScreen,
    .statusText = "Котта",
    .statusWidth = 100,
    .pictures = {{"Image1", {8, 8, 452, 361}, {450, 359}, "kotta.svg"}},
    // clang-format off
    .labels =
        {
            {"Label1", {206, 26}, Background::White, "M div 3",
             "across the neck opening: neck width",
             "поперёк горловины: ширина горловины"},
            {"Label2", {200, 152}, Background::Light3D, "E / 2 + 15",
             "across the body below the gussets: body width",
             "поперёк стана под ластовицами: ширина стана"},
            {"Label3", {298, 348}, Background::White, "\"15\"",
             "under the hem of the right gore: gore width at the hem",
             "под подолом правого клина: ширина клина по подолу"},
            {"Label4", {336, 24}, Background::White, "J + K",
             "body's right side to the sleeve's end: sleeve length",
             "от правого бока стана до конца рукава: длина рукава"},
            // The neck, twice the shoulder and twice the sleeve, as numbers.
            {"Label5", {200, 8}, Background::White,
             "(M div 3) + (L / 2 - (M div 6)) * 2 + (J + K) * 2",
             "over the top, sleeve end to sleeve end: total span",
             "по верху, от конца рукава до конца рукава: полный размах"},
            {"Label6", {420, 82}, Background::White, "P / 2 + 5",
             "along the right sleeve's end: sleeve-end width",
             "по концу правого рукава: ширина рукава внизу"},
            {"Label7", {152, 24}, Background::White, "L / 2 - (M div 6)",
             "body's left side to the neck opening: shoulder width",
             "от левого бока стана до горловины: ширина плеча"},
            {"Label8", {240, 88}, Background::Light3D, "U / 2 + 8",
             "shoulder line down to the underarm: armhole depth",
             "от линии плеча до подмышки: глубина проймы"},
            {"Label9", {168, 88}, Background::Light3D, "\"8\"", "the front slit: slit length",
             "разрез спереди: длина разреза"},
            {"Label10", {424, 192}, Background::White, "F + T + A / 2",
             "at the right, shoulder line to the hem: garment length",
             "справа, от линии плеча до подола: длина изделия"},
            {"Label11", {112, 40}, Background::White, "\"3\"",
             "neck edge down to the sleeve's top edge: shoulder slope",
             "от края горловины до верхнего края рукава: скос плеча"},
        },
    // clang-format on
    .show =
        ButtonDescription{"Button2", {76, 374, 115, 25}, "Показать размеры", "Показать размеры"},
    .reset = ButtonDescription{"Button3", {76, 374, 115, 25}, "Сброс данных", "Сброс данных"},
    .close = {"Button1", {300, 374, 75, 25}, "Закрыть", "Закрыть"},
    .resetList = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8",
                  "Label9", "Label10", "Label11"},
    // Front and back are each cut on the fold down their middle, with the
    // shoulder sloping to the sleeve's top and the side running straight from
    // the underarm to the waist, where the body takes its width. The sleeve is
    // cut on the fold along its top. The gusset is a square set into the
    // underarm, the gore a wedge set into the side seam below the waist,
    // folded along the side when the cotte lies flat, so the drawing shows half
    // its hem; its hem is curved so that its sides are as long as the body's.
    // Both may be left out. The neck's depths are left to the tailor; its curve
    // is a quarter ellipse, square to the fold, upright at the shoulder.
    // clang-format off
    .pieces = {
        .parameters = {
            frontNeckParameter,
            backNeckParameter,
        },
        .pieces = {
            {.name = "перед", .count = 1,
             .points = joined(joined(bodyPoints, frontNeckThroughHalf.points),
                              {{"SL", "0", "frontNeck + Label9"}}),
             .outline = joined({frontNeckThroughHalf.edge}, bodyOnFoldOutline),
             .grainFrom = "WC", .grainTo = "EC",
             .lines = {{"F", "SL", "разрез"}, {"WC", "W", "талия"}}},
            {.name = "спинка", .count = 1,
             .points = joined(bodyPoints, backNeckThroughHalf.points),
             .outline = joined({backNeckThroughHalf.edge}, bodyOnFoldOutline),
             .grainFrom = "WC", .grainTo = "EC",
             .lines = {{"WC", "W", "талия"}}},
            sleeveOnFold({.length = "Label4", .endWidth = "Label6", .armholeDepth = "Label8"}),
            gusset(2),
            goreWithArcHem({.count = 2,
                            .length = "Label11 + Label10 - T",
                            .halfHem = "Label3",
                            .cornerY = "sqrt(H.y * H.y - Label3 * Label3)"}),
        },
        .measures = {
            {"Label1", "перед", MeasureKind::Across, "F", "N", 2},
            {"Label2", "перед", MeasureKind::Distance, "WC", "W", 2},
            {"Label3", "клин", MeasureKind::Across, "H", "R"},
            {"Label4", "рукав", MeasureKind::Along, "B", "End"},
            {"Label6", "рукав", MeasureKind::Along, "End", "E"},
            {"Label7", "перед", MeasureKind::Across, "N", "S"},
            {"Label8", "перед", MeasureKind::Down, "S", "H"},
            {"Label9", "перед", MeasureKind::Distance, "F", "SL"},
            {"Label10", "перед", MeasureKind::Down, "S", "E"},
            {"Label11", "перед", MeasureKind::Down, "N", "S"},
        },
        .unmeasured = {
            {"Label5", "spans the body and both sleeves laid out straight: it is exactly the "
                       "neck opening (Label1), twice the shoulder (Label7) and twice the sleeve "
                       "(Label4), each measured on its piece"},
        },
        .seams = joined(bodyAndSleeveSeams, sideGoreSeams),
    },
    // clang-format on
};

}  // namespace tavelin
