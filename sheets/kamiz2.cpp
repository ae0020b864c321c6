#include "kamiz2.h"

#include "GarmentPieces.h"

namespace tavelin {
namespace {

// The front and the back differ only at the neck.
// clang-format off
const std::vector<PiecePointDescription> bodyPoints{
    {"N", "Label1 / 2", "0"},
    {"S", "N.x + Label3", "Label4"},
    {"H", "S.x + Label11", "S.y + Label10"},
    {"AV", "(S.x + H.x) / 2 - 0.15 * Label10", "(S.y + H.y) / 2 + 0.15 * Label11"},
    {"O", "0", "H.y - H.x * (Label9 - H.y) / (hemWidth / 2 - H.x)"},
    {"E", "hemWidth / 2",
     "O.y + sqrt((Label9 - O.y) * (Label9 - O.y) - hemWidth * hemWidth / 4)"},
    {"HV", "hemWidth / 4",
     "O.y + sqrt((Label9 - O.y) * (Label9 - O.y) - hemWidth * hemWidth / 16)"},
    {"EC", "0", "Label9"},
};

const std::vector<PieceEdgeDescription> bodyOutline{
    {"N", geometry::EdgeKind::Seam},
    {"S", geometry::EdgeKind::Seam, CurveShape::Arc, {"AV"}},
    {"H", geometry::EdgeKind::Seam},
    {"E", geometry::EdgeKind::Hem, CurveShape::Arc, {"HV"}},
    {"EC", geometry::EdgeKind::Fold},
};
// clang-format on

}  // namespace

const SheetDescription kamiz2Sheet{
    .className = "Tkamiz",
    .unit = "kamiz2",
    .formObject = "kamiz",
    .caption = "Камиза (нижняя рубаха)",
    .clientSize = {383, 336},
    .placement = Placement::CentredOnDesktop,
    .statusText = "Камиза",
    .statusWidth = 60,
    .pictures = {{"Image1", {8, 8, 369, 276}, {367, 274}, "kamiz2.svg"}},
    // clang-format off
    .labels =
        {
            {"Label1", {116, 29}, Background::White, "M div 3", "across the neck opening",
             "поперёк горловины"},
            {"Label2", {275, 259}, Background::White, "P + 2", "under the sleeve's lower edge",
             "под нижним краем рукава"},
            {"Label3", {86, 13}, Background::White, "L / 2 - (M div 6)", "across the left shoulder",
             "поперёк левого плеча"},
            {"Label4", {52, 25}, Background::White, "\"3\"", "drop of the shoulder",
             "спуск плеча"},
            {"Label5", {272, 64}, Background::White, "U + 10", "across the sleeve head",
             "поперёк оката рукава"},
            {"Label6", {340, 161}, Background::White, "J + K + 2",
             "along the sleeve (sleeve length)",
             "вдоль рукава (длина рукава)"},
            {"Label7", {80, 69}, Background::Grey, "\"8\"", "the neck slit (end of the thin line)",
             "разрез горловины (до конца тонкой линии)"},
            {"Label8", {104, 256}, Background::White, "\"80-100\"", "under the hem (hem width)",
             "под подолом (ширина подола)"},
            {"Label9", {144, 136}, Background::Grey, "F + T - 20",
             "down the body from the top to the hem (body length)",
             "по стану от верха до подола (длина стана)"},
            {"Label10", {221, 59}, Background::White, "U / 2 + 5",
             "shoulder level to armpit level (armhole depth)",
             "от уровня плеча до уровня подмышки (глубина проймы)"},
            {"Label11", {174, 13}, Background::White, "\"14\"",
             "width of the armhole cut at the top right",
             "ширина выреза проймы вверху справа"},
        },
    // clang-format on
    .show =
        ButtonDescription{"Button2", {40, 288, 129, 25}, "Показать размеры", "Показать размеры"},
    .reset = ButtonDescription{"Button3", {40, 288, 129, 25}, "Сброс", "Сброс"},
    .close = {"Button1", {272, 288, 75, 25}, "Закрыть", ""},
    .resetList = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8",
                  "Label9", "Label10", "Label11"},
    // Front and back are each cut on the fold down the centre, widening from
    // the armpits to the hem; the hem is an arc about the point where the
    // sides, carried up, meet the centre line, so it leaves each side square.
    // The armhole is a shallow circular arc. The drawing's sleeve head, as
    // wide as the label across it, must still fill both armholes: it is cut
    // as a circular arc high enough to be exactly as long as they are
    // (`ratio`, and the head's half angle `phi` found by Newton's method).
    // The sleeve is cut on the fold down its dashed centre line.
    // clang-format off
    .pieces = {
        .parameters = {
            {"hemWidth", "Ширина подола", 90, 80, 100},
            frontNeckParameter,
            backNeckParameter,
        },
        .pieces = {
            {.name = "перед", .count = 1,
             .points = joined(joined(bodyPoints, frontNeckThroughThirds.points),
                              {{"SL", "0", "frontNeck + Label7"}}),
             .outline = joined(bodyOutline, {frontNeckThroughThirds.edge}),
             .grainFrom = "F", .grainTo = "EC",
             .lines = {{"F", "SL", "разрез"}}},
            {.name = "спинка", .count = 1,
             .points = joined(bodyPoints, backNeckThroughThirds.points),
             .outline = joined(bodyOutline, {backNeckThroughThirds.edge}),
             .grainFrom = "B", .grainTo = "EC"},
            {.name = "рукав", .count = 2,
             .points = {{"ratio", "2 * hypot(Label11, Label10) / Label5"
                                  " * (2 * atan2(0.3, 1) / 57.29577951308232) / sin(2 * atan2(0.3, 1))",
                         "0"},
                        {"phi0", "sqrt(6 * (ratio.x - 1))", "0"},
                        {"phi1", "phi0.x - (phi0.x - ratio.x * sin(phi0.x * 57.29577951308232))"
                                 " / (1 - ratio.x * cos(phi0.x * 57.29577951308232))", "0"},
                        {"phi", "phi1.x - (phi1.x - ratio.x * sin(phi1.x * 57.29577951308232))"
                                " / (1 - ratio.x * cos(phi1.x * 57.29577951308232))", "0"},
                        {"O", "0", "Label5 / 2 / sin(phi.x * 57.29577951308232)"},
                        {"T", "0", "0"},
                        {"K", "Label5 / 2", "O.y * (1 - cos(phi.x * 57.29577951308232))"},
                        {"V", "O.y * sin(phi.x * 28.64788975654116)",
                         "O.y * (1 - cos(phi.x * 28.64788975654116))"},
                        {"L", "Label2 / 2", "Label6"},
                        {"B", "0", "Label6"}},
             .outline = {{"T", geometry::EdgeKind::Seam, CurveShape::Arc, {"V"}},
                         {"K", geometry::EdgeKind::Seam},
                         {"L", geometry::EdgeKind::Hem},
                         {"B", geometry::EdgeKind::Fold}},
             .grainFrom = "T", .grainTo = "B"},
        },
        .measures = {
            {"Label1", "перед", MeasureKind::Across, "F", "N", 2},
            {"Label2", "рукав", MeasureKind::Across, "B", "L", 2},
            {"Label3", "перед", MeasureKind::Across, "N", "S"},
            {"Label4", "перед", MeasureKind::Down, "N", "S"},
            {"Label5", "рукав", MeasureKind::Across, "T", "K", 2},
            {"Label6", "рукав", MeasureKind::Down, "T", "B"},
            {"Label7", "перед", MeasureKind::Distance, "F", "SL"},
            {"Label9", "перед", MeasureKind::Down, "N", "EC"},
            {"Label10", "перед", MeasureKind::Down, "S", "H"},
            {"Label11", "перед", MeasureKind::Across, "S", "H"},
        },
        .unmeasured = {
            {"Label8", "a range written as text (80-100): the hem width is the parameter "
                       "«Ширина подола», 90 unless the user chooses otherwise"},
        },
        // The sleeve's half head, up to its fold, fills one armhole.
        .seams = {
            {"перед", "N", "S", "спинка", "N", "S"},
            {"перед", "H", "E", "спинка", "H", "E"},
            {"рукав", "T", "K", "перед", "S", "H"},
            {"рукав", "T", "K", "спинка", "S", "H"},
        },
    },
    // clang-format on
};

}  // namespace tavelin
