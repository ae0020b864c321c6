/*
 * Describes the sheet for quilted legs purely as data: a drawing, labels whose formulas turn
 * measurements into sizes, and the buttons. Four labels hold plain numbers, so they stay the same
 * whatever the measurements. The reset list refers to labels by name, so a label renamed or added
 * must be changed there too. Unlike the mantle and the hoods, this sheet gives no cutting pieces
 * or measures that tie a label to an outline.
 */
#include "Leg.h"

namespace tavelin {

// Related sizes are separate formulas that agree only through their constants, so change them
// together. Along the top, the step and the tab add up to the left strip: at X = 60, Label17's 10
// and Label16's 12 make Label12's 22. Label5 is 17 more than Label4 at any A and F, and Label13
// and Label15 repeat one formula. Label16 falls to zero at X = 36, and Label11 at F = 17. Button2
// and Button3 share one rectangle, so move or resize both.
const SheetDescription LegSheet{
    .className = "TLeg2",
    .unit = "Leg",
    .formObject = "Leg2",
    .caption = "Стеганные ноги",
    .clientSize = {436, 507},
    .placement = Placement::CentredOnScreen,
    .statusText = "Стеганные ноги",
    .statusWidth = 100,
    .pictures = {{"Image1", {8, 8, 425, 452}, {421, 449}, "Leg.svg"}},
    // clang-format off
    .labels =
        {
            {"Label1", {104, 328}, Background::White, "A - 3",
             "along the left side of the shin part: knee to ankle"},
            {"Label2", {178, 274}, Background::White, "D + 5",
             "across the top of the shin part, under the knee piece"},
            {"Label3", {178, 370}, Background::White, "B + 5",
             "across the bottom of the shin part, above the tongues"},
            {"Label4", {38, 216}, Background::White, "A + F - 5",
             "from the top of the tab down to the end of the short tongue"},
            {"Label5", {8, 224}, Background::White, "A + F + 12",
             "from the top of the tab down to the end of the long tongue"},
            {"Label6", {208, 208}, Background::White, "Z + 10", "across the knee piece: its width"},
            {"Label7", {408, 218}, Background::White, "6", "at the end of the strap: its width"},
            {"Label8", {80, 216}, Background::White, "12", "beside the knee piece: its height"},
            {"Label9", {72, 128}, Background::White, "F - 15",
             "top of the left strip down to the knee piece: height of the thigh part"},
            {"Label10", {88, 26}, Background::White, "4", "at the top left: height of the tab"},
            {"Label11", {344, 112}, Background::White, "F - 17",
             "inside the right edge of the wing: height of the wing"},
            {"Label12", {160, 80}, Background::White, "X / 2 - 8",
             "left edge to the dashed line: width of the left strip"},
            {"Label13", {288, 88}, Background::White, "X / 2 + 6",
             "dashed line to the right edge, near the top of the wing"},
            {"Label14", {280, 160}, Background::White, "X / 2 + 3",
             "dashed line to the right edge, near the bottom of the wing"},
            {"Label15", {296, 24}, Background::White, "X / 2 + 6",
             "above the drawing, dashed line to the wing's right end"},
            {"Label16", {184, 24}, Background::White, "X / 2 - 18",
             "above the drawing, across the tab: width of the tab"},
            {"Label17", {134, 26}, Background::White, "10",
             "above the drawing, left edge to the tab: the step beside the tab"},
        },
    // clang-format on
    .show =
        ButtonDescription{"Button2", {80, 462, 115, 25}, "Показать размеры", "Показать размеры"},
    .reset = ButtonDescription{"Button3", {80, 462, 115, 25}, "Сброс данных", "Сброс данных"},
    .close = {"Button1", {296, 462, 75, 25}, "Закрыть", "Закрыть"},
    .resetList = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8",
                  "Label9", "Label10", "Label11", "Label12", "Label13", "Label14", "Label15",
                  "Label16", "Label17"},
};

}  // namespace tavelin
