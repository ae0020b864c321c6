#include "rubaha.h"

#include "GarmentPieces.h"

namespace tavelin {
namespace {

// The bodice's front and back differ only at the neck.
// clang-format off
const std::vector<PiecePointDescription> bodicePoints{
    {"C", "0", "0"},
    {"N", "Label1 / 2", "0"},
    {"S", "N.x + Label6", "0"},
    {"H", "S.x", "Label7"},
    {"W", "Label2 / 2", "Label10"},
    {"WC", "0", "Label10"},
};

const std::vector<PieceEdgeDescription> bodiceOutline{
    {"N", geometry::EdgeKind::Seam},
    {"S", geometry::EdgeKind::Seam},
    {"H", geometry::EdgeKind::Seam},
    {"W", geometry::EdgeKind::Seam},
    {"WC", geometry::EdgeKind::Fold},
};
// clang-format on

}  // namespace

const SheetDescription rubahaSheet{
    .className = "Trubah",
    .unit = "rubaha",
    .formObject = "rubah",
    .caption = "Рубаха",
    .clientSize = {430, 359},
    .placement = Placement::CentredOnDesktop,
    .statusText = "Рубаха",
    .statusWidth = 100,
    .pictures = {{"Image1", {8, 8, 417, 301}, {415, 299}, "rubaha.svg"}},
    // clang-format off
    .labels =
        {
            {"Label1", {192, 12}, Background::White, "M div 3", "across the neck opening",
             "поперёк горловины"},
            {"Label2", {208, 112}, Background::Light3D, "E / 2 + 10",
             "across the bodice at the seam line",
             "поперёк лифа по линии шва"},
            {"Label3", {192, 288}, Background::White, "\"20\"", "under the hem of the centre gore",
             "под подолом среднего клина"},
            {"Label4", {318, 10}, Background::White, "J + K + 2",
             "from the shoulder corner to the sleeve end (sleeve length)",
             "от угла плеча до конца рукава (длина рукава)"},
            {"Label5", {394, 46}, Background::White, "P / 2", "height of the sleeve end",
             "высота рукава на конце"},
            {"Label6", {242, 10}, Background::White, "L / 2 - (M div 6)",
             "from the neck opening to the shoulder corner (shoulder)",
             "от горловины до угла плеча (плечо)"},
            {"Label7", {240, 56}, Background::Light3D, "U / 2 + 8",
             "shoulder line down to the armpit",
             "от линии плеча до подмышки"},
            {"Label8", {190, 42}, Background::White, "\"9\"", "the neck slit",
             "разрез горловины"},
            {"Label9", {400, 160}, Background::White, "F + T + 4",
             "shoulder line to the hem (full length)",
             "от линии плеча до подола (полная длина)"},
            {"Label10", {152, 80}, Background::Light3D, "T + 2",
             "shoulder line to the seam line (bodice length)",
             "от линии плеча до линии шва (длина лифа)"},
            {"Label11", {204, 222}, Background::Grey, "F + 2",
             "along the centre gore from the seam line to the hem",
             "по среднему клину, от линии шва до подола"},
        },
    // clang-format on
    .show =
        ButtonDescription{"Button1", {18, 312, 137, 25}, "Показать размеры", "Показать размеры"},
    .reset = ButtonDescription{"Button3", {18, 312, 137, 25}, "Сброс данных", "Сброс данных"},
    .close = {"Button2", {330, 312, 83, 25}, "Закрыть", "Закрыть"},
    .resetList = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8",
                  "Label9", "Label10", "Label11"},
    // The bodice is cut as front and back, each on the fold down its centre,
    // with seams on the shoulders and sides; the sleeve is drawn folded along
    // its top and cut on that fold. The skirt is four straight panels, two
    // in front and two behind, each as wide as half the bodice at the seam
    // line, and four equal gores: one at the centre front, one at the centre
    // back and one in each side seam. A gore's hem is an arc about its tip, so
    // its sides are as long as its middle and meet the panels' square hems
    // without a step; the gussets are the 15 cm squares printed beside them.
    // clang-format off
    .pieces = {
        .parameters = {
            frontNeckParameter,
            backNeckParameter,
        },
        .pieces = {
            {.name = "перед", .count = 1,
             .points = joined(joined(bodicePoints, frontNeckThroughThirds.points),
                              {{"SL", "0", "frontNeck + Label8"}}),
             .outline = joined(bodiceOutline, {frontNeckThroughThirds.edge}),
             .grainFrom = "F", .grainTo = "WC",
             .lines = {{"F", "SL", "разрез"}}},
            {.name = "спинка", .count = 1,
             .points = joined(bodicePoints, backNeckThroughThirds.points),
             .outline = joined(bodiceOutline, {backNeckThroughThirds.edge}),
             .grainFrom = "B", .grainTo = "WC"},
            sleeveOnFold({.length = "Label4", .endWidth = "Label5", .armholeDepth = "Label7"}),
            gusset(2),
            {.name = "полотнище подола", .count = 4,
             .points = {{"A", "0", "0"},
                        {"B", "Label2 / 2", "0"},
                        {"C", "B.x", "Label11"},
                        {"D", "0", "Label11"}},
             .outline = {{"A", geometry::EdgeKind::Seam},
                         {"B", geometry::EdgeKind::Seam},
                         {"C", geometry::EdgeKind::Hem},
                         {"D", geometry::EdgeKind::Seam}},
             .grainFrom = "A", .grainTo = "D"},
            goreWithArcHem({.count = 4,
                            .length = "Label11",
                            .halfHem = "Label3 / 2",
                            .cornerY = "sqrt(H.y * H.y - Label3 * Label3 / 4)"}),
        },
        .measures = {
            {"Label1", "перед", MeasureKind::Across, "C", "N", 2},
            {"Label2", "перед", MeasureKind::Distance, "WC", "W", 2},
            {"Label3", "клин", MeasureKind::Across, "L", "R"},
            {"Label4", "рукав", MeasureKind::Along, "B", "End"},
            {"Label5", "рукав", MeasureKind::Along, "End", "E"},
            {"Label6", "перед", MeasureKind::Along, "N", "S"},
            {"Label7", "рукав", MeasureKind::Along, "A", "B"},
            {"Label8", "перед", MeasureKind::Distance, "F", "SL"},
            {"Label10", "перед", MeasureKind::Down, "S", "WC"},
            {"Label11", "клин", MeasureKind::Distance, "Top", "H"},
        },
        .unmeasured = {
            {"Label9", "spans the bodice and the skirt; its parts are the bodice length "
                       "(Label10) on the front and the skirt length down the centre gore "
                       "(Label11), and their sum is the full length"},
        },
        // A panel's top meets half the bodice's seam line; a gore's sides meet
        // the panels' sides.
        .seams = joined(bodyAndSleeveSeams,
                        {{"перед", "W", "WC", "полотнище подола", "A", "B"},
                         {"клин", "Top", "R", "полотнище подола", "B", "C"}}),
    },
    // clang-format on
};

}  // namespace tavelin
