/*
 * Describes a shirt pattern as constant data: labels placed over a drawing, the pieces to cut, and
 * the ties between the two. Measurements such as M and L feed the label formulas, and the labels
 * then feed the coordinates of the piece points, so a changed formula reshapes the pieces that
 * name its label. The measures run the other way, naming the piece and the two points between
 * which a label's length lies. These names are plain strings that the compiler doesn't check, so
 * renaming a label, point or piece means changing the formulas, outlines, measures and reset list
 * together.
 */
#include "shens.h"

#include "GarmentPieces.h"

namespace tavelin {
namespace {

// The front and the back differ only at the neck; `C` is the neck's middle
// at the shoulder line.
const std::vector<PiecePointDescription> bodyPoints =
    joined({{"C", "0", "0"}}, bodyOnFoldPoints({
                                  .neckX = "Label2 / 2",
                                  .shoulderX = "N.x + Label8",
                                  .shoulderY = "0",
                                  .underarmY = "Label9",
                                  .waistX = "Label3 / 2",
                                  .hemY = "Label11",
                              }));

}  // namespace

// Has to stay below bodyPoints: objects in one file are initialised top to bottom, and the pieces
// read that vector while this one is built. Front and back are halves on a fold, so the points
// halve Label2 and Label3 and their measures end in 2. Label4 is already half the gore's hem: R
// and L lie at 12 and -12, giving a whole hem of 24. With M = 58 and L = 40 the neck is 19 and
// each shoulder 20 - 9 = 11, together 41, while Label6 counts 40 between the sleeves.
const SheetDescription shensSheet{
    .className = "TShens2",
    .unit = "shens",
    .formObject = "Shens2",
    .caption = "Рубаха, шенс",
    .clientSize = {466, 419},
    .placement = Placement::CentredOnDesktop,
    .statusText = "Рубаха, шенс",
    .statusWidth = 100,
    .pictures = {{"Image1", {8, 8, 452, 361}, {450, 359}, "shens.svg"}},
    // clang-format off
    .labels =
        {
            {"Label2", {204, 24}, Background::White, "M div 3", "across the neck opening",
             "поперёк горловины"},
            {"Label3", {196, 152}, Background::Light3D, "E / 2 + 10",
             "across the body above the waist",
             "поперёк стана над талией"},
            {"Label4", {292, 348}, Background::White, "\"12\"", "under the hem of the right gore",
             "под подолом правого клина"},
            {"Label5", {332, 24}, Background::White, "J + K",
             "from the right side of the body to the sleeve end (sleeve length)",
             "от правого бока стана до конца рукава (длина рукава)"},
            {"Label6", {205, 8}, Background::White, "L + shown(Label5) + shown(Label5)",
             "over the whole top, sleeve end to sleeve end",
             "по всему верху, от конца рукава до конца рукава"},
            {"Label7", {417, 74}, Background::White, "P / 2 + 2", "height of the sleeve end",
             "высота рукава на конце"},
            {"Label8", {157, 26}, Background::White, "L / 2 - (M div 6)",
             "from the left side of the body to the neck opening (shoulder)",
             "от левого бока стана до горловины (плечо)"},
            {"Label9", {240, 82}, Background::Light3D, "U / 2 + 8",
             "shoulder line down to the armpit",
             "от линии плеча до подмышки"},
            {"Label10", {195, 108}, Background::Light3D, "\"8\"", "the neck slit",
             "разрез горловины"},
            {"Label11", {424, 200}, Background::White, "F + T + 10",
             "shoulder line to the hem (full length)",
             "от линии плеча до подола (полная длина)"},
        },
    // clang-format on
    .notes = {{.name = "StaticText1",
               .area = {348, 304, 97, 41},
               .text = "Если без клиньев, то должны быть разрезы по бокам",
               .kind = NoteDescription::Kind::StaticText}},
    .show =
        ButtonDescription{"Button2", {64, 370, 111, 28}, "Показать размеры", "Показать размеры"},
    .reset = ButtonDescription{"Button3", {64, 370, 111, 28}, "Сброс данных", "Сброс данных"},
    .close = {"Button1", {320, 372, 81, 25}, "Закрыть", "Закрыть"},
    .resetList = {"Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9",
                  "Label10", "Label11"},
    // The body is cut as front and back, each on the fold down its centre, with
    // seams on the shoulders; the sleeve is drawn folded along its top, so it is
    // cut on that fold; the gores are whole, folded in half along the side when
    // the shirt lies flat, so the drawing shows half of each gore's hem.
    // clang-format off
    .pieces = {
        .parameters = {
            frontNeckParameter,
            backNeckParameter,
        },
        .pieces = {
            {.name = "перед", .count = 1,
             .points = joined(joined(bodyPoints, frontNeckThroughHalf.points),
                              {{"SL", "0", "frontNeck + Label10"}}),
             .outline = joined(bodyOnFoldOutline, {frontNeckThroughHalf.edge}),
             .grainFrom = "WC", .grainTo = "EC",
             .lines = {{"F", "SL", "разрез"}, {"WC", "W", "талия"}}},
            {.name = "спинка", .count = 1,
             .points = joined(bodyPoints, backNeckThroughHalf.points),
             .outline = joined(bodyOnFoldOutline, {backNeckThroughHalf.edge}),
             .grainFrom = "WC", .grainTo = "EC",
             .lines = {{"WC", "W", "талия"}}},
            sleeveOnFold({.length = "Label5", .endWidth = "Label7", .armholeDepth = "Label9"}),
            gusset(2),
            {.name = "клин", .count = 2,
             .points = {{"Top", "0", "0"},
                        {"R", "Label4", "Label11 - T"},
                        {"L", "-Label4", "Label11 - T"},
                        {"H", "0", "Label11 - T"}},
             .outline = {{"Top", geometry::EdgeKind::Seam},
                         {"R", geometry::EdgeKind::Hem},
                         {"L", geometry::EdgeKind::Seam}},
             .grainFrom = "Top", .grainTo = "H",
             .lines = {{"Top", "H", "сгиб на боку"}}},
        },
        .measures = {
            {"Label2", "перед", MeasureKind::Across, "C", "N", 2},
            {"Label3", "перед", MeasureKind::Distance, "WC", "W", 2},
            {"Label4", "клин", MeasureKind::Distance, "H", "R"},
            {"Label5", "рукав", MeasureKind::Along, "B", "End"},
            {"Label7", "рукав", MeasureKind::Along, "End", "E"},
            {"Label8", "перед", MeasureKind::Along, "N", "S"},
            {"Label9", "рукав", MeasureKind::Along, "A", "B"},
            {"Label10", "перед", MeasureKind::Distance, "F", "SL"},
            {"Label11", "перед", MeasureKind::Down, "S", "E"},
        },
        .unmeasured = {
            {"Label6", "spans the body and both sleeves; its parts are the sleeves (Label5), "
                       "the shoulders (Label8) and the neck opening (Label2). Where M div 3 is "
                       "not twice M div 6 it is 1 cm shorter than those parts: the pieces keep "
                       "the neck opening the head must pass through and the shoulders"},
        },
        .seams = bodyAndSleeveSeams,
    },
    // clang-format on
};

}  // namespace tavelin
