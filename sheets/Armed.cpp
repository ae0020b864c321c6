/*
 * Holds the window layout and the cutting pattern of a head covering in three pieces: a band with
 * a part hanging from it, a round crown and a roll. Label formulas give the lengths, the points
 * are placed from them, and outlines, measures and seams refer to the points by name. There are no
 * parameters, so the labels alone settle the shape; Label7 enters no point. The links are plain
 * texts, so a changed label or point name has to be changed in each formula and list that uses it.
 */
#include "Armed.h"

namespace tavelin {

// The hanging part is centred under the band. With M = 57 and R = 20, Label1 is 63 and Label6 is
// 44, so HLB is at x = 9.5 and HRB at 53.5, leaving 9.5 free on either side. TM halves the top
// edge at 31.5 and also sets the slit's x. The slit rises from SB on the lower edge to ST, so
// Label5 must stay below Label3 or it would reach the band. Button2 and Button4 share one
// rectangle; Button3 is the photo button here. The nine labels are all in resetList, and each is
// in either measures or unmeasured.
const SheetDescription ArmedSheet{
    .className = "TArmed2",
    .unit = "Armed",
    .formObject = "Armed2",
    .caption = "Армет",
    .clientSize = {500, 405},
    .placement = Placement::CentredOnScreen,
    .statusText = "Армет",
    .statusWidth = 100,
    .pictures = {{"Image1", {8, 8, 486, 344}, {483, 343}, "Armed.svg"}},
    // clang-format off
    .labels =
        {
            {"Label1", {176, 8}, Background::White, "M + 6", "above the band: its full length",
             "над околышем: его полная длина"},
            {"Label2", {182, 276}, Background::White, "M",
             "beside the circle of the top, from top to bottom",
             "у круга донца, сверху вниз"},
            {"Label3", {396, 114}, Background::White, "O - 3",
             "at the right, band's lower edge to the bottom of the hanging part",
             "справа, от нижнего края околыша до низа назатыльника"},
            {"Label4", {400, 64}, Background::White, "\"7\"", "at the right: height of the band",
             "справа: высота околыша"},
            {"Label5", {328, 128}, Background::White, "\"6\"", "beside the slit: its length",
             "у разреза: его длина"},
            {"Label6", {190, 168}, Background::White, "(M + 6) - (R - 1)",
             "under the hanging part: its width",
             "под назатыльником: его ширина"},
            {"Label7", {16, 152}, Background::White, "1.5",
             "under the left end of the band: spacing of the stitch lines",
             "под левым концом околыша: шаг строчек"},
            {"Label8", {360, 248}, Background::White, "M + 8.5", "length of the roll",
             "длина валика"},
            {"Label9", {385, 301}, Background::White, "3.5",
             "between the two lines of the roll: its width",
             "между двумя линиями валика: его ширина"},
        },
    // clang-format on
    .show =
        ButtonDescription{"Button2", {38, 358, 115, 25}, "Показать размеры", "Показать размеры"},
    .reset = ButtonDescription{"Button4", {38, 358, 115, 25}, "Сброс данных", "Сброс данных"},
    .close = {"Button1", {254, 358, 75, 25}, "Закрыть", "Закрыть"},
    .photo =
        PhotoButtonDescription{{"Button3", {402, 358, 75, 25}, "Фото >>", "Посмотреть фотографию"},
                               8},
    .resetList = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8",
                  "Label9"},
    // The counts are for one layer: each piece is cut alike from the outer
    // cloth, the lining and the padding (three layers), quilted together. The
    // band and the part hanging from it at the back of the neck are one
    // piece; its top edge is sewn round the crown, its ends overlap at the
    // forehead. The crown is a circle as long round as the head (its
    // diameter M / π); the roll is a strip of its own sewn along the band.
    // clang-format off
    .pieces = {
        .pieces = {
            {.name = "околыш", .count = 1,
             .points = {{"TL", "0", "0"},
                        {"TM", "Label1 / 2", "0"},
                        {"TR", "Label1", "0"},
                        {"BR", "Label1", "Label4"},
                        {"HR", "(Label1 + Label6) / 2", "Label4"},
                        {"HRB", "HR.x", "Label4 + Label3"},
                        {"SB", "TM.x", "HRB.y"},
                        {"HLB", "(Label1 - Label6) / 2", "HRB.y"},
                        {"HL", "HLB.x", "Label4"},
                        {"BL", "0", "Label4"},
                        {"ST", "TM.x", "HRB.y - Label5"}},
             .outline = {{"TL", geometry::EdgeKind::Seam},
                         {"TM", geometry::EdgeKind::Seam},
                         {"TR", geometry::EdgeKind::Hem},
                         {"BR", geometry::EdgeKind::Hem},
                         {"HR", geometry::EdgeKind::Hem},
                         {"HRB", geometry::EdgeKind::Hem},
                         {"SB", geometry::EdgeKind::Hem},
                         {"HLB", geometry::EdgeKind::Hem},
                         {"HL", geometry::EdgeKind::Hem},
                         {"BL", geometry::EdgeKind::Hem}},
             .grainFrom = "TL", .grainTo = "TR",
             .lines = {{"SB", "ST", "разрез"}}},
            {.name = "верх", .count = 1,
             .points = {{"C0", "Label2 / (2 * 3.14159265)", "0"},
                        {"C1", "0", "C0.x"},
                        {"C2", "-C0.x", "0"},
                        {"C3", "0", "-C0.x"},
                        {"Q1", "C0.x * 0.7071", "C0.x * 0.7071"},
                        {"Q2", "-Q1.x", "Q1.y"},
                        {"Q3", "-Q1.x", "-Q1.y"},
                        {"Q4", "Q1.x", "-Q1.y"}},
             .outline = {{"C0", geometry::EdgeKind::Seam, CurveShape::Arc, {"Q1"}},
                         {"C1", geometry::EdgeKind::Seam, CurveShape::Arc, {"Q2"}},
                         {"C2", geometry::EdgeKind::Seam, CurveShape::Arc, {"Q3"}},
                         {"C3", geometry::EdgeKind::Seam, CurveShape::Arc, {"Q4"}}},
             .grainFrom = "C3", .grainTo = "C1",
             .lines = {{"C3", "C1", ""}, {"C2", "C0", ""}}},
            {.name = "валик", .count = 1,
             .points = {{"A", "0", "0"},
                        {"B", "Label8", "0"},
                        {"C", "Label8", "Label9"},
                        {"D", "0", "Label9"}},
             .outline = {{"A", geometry::EdgeKind::Seam},
                         {"B", geometry::EdgeKind::Hem},
                         {"C", geometry::EdgeKind::Seam},
                         {"D", geometry::EdgeKind::Hem}},
             .grainFrom = "A", .grainTo = "B"},
        },
        .measures = {
            {"Label1", "околыш", MeasureKind::Across, "TL", "TR"},
            {"Label3", "околыш", MeasureKind::Down, "HR", "HRB"},
            {"Label4", "околыш", MeasureKind::Down, "TL", "BL"},
            {"Label5", "околыш", MeasureKind::Distance, "SB", "ST"},
            {"Label6", "околыш", MeasureKind::Across, "HLB", "HRB"},
            {"Label8", "валик", MeasureKind::Across, "A", "B"},
            {"Label9", "валик", MeasureKind::Down, "A", "D"},
        },
        .unmeasured = {
            {"Label2", "gives the head girth M across the crown, but a circle M across is "
                       "3.14 M round, three times the band's top edge (Label1) it is sewn "
                       "to; the crown is cut M round, M / 3.14 across, the head's own size"},
            {"Label7", "the spacing of the quilting lines stitched through the layers "
                       "after cutting, not a length of any piece's outline"},
        },
        // The band's ends overlap by its 6 cm more than the crown.
        .seams = {
            {"околыш", "TL", "TM", "верх", "C2", "C0", 3},
        },
    },
    // clang-format on
};

}  // namespace tavelin
