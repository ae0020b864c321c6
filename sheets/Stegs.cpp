#include "Stegs.h"

namespace tavelin {

const SheetDescription StegsSheet{
    .className = "Tsteg3",
    .unit = "Stegs",
    .formObject = "steg3",
    .caption = "Стеганка - новая модель",
    .clientSize = {536, 491},
    .placement = Placement::CentredOnDesktop,
    .statusText = "Стеганка",
    .statusWidth = 120,
    .pictures = {{"Image1", {8, 8, 521, 433}, {521, 432}, "Stegs.svg"}},
    // clang-format off
    .labels =
        {
            {"Label1", {154, 18}, Background::White, "M div 3",
             "across the bodice's neck: neck width"},
            {"Label2", {147, 136}, Background::Light3D, "E / 2 + 15",
             "across the bodice near its lower edge: bodice width"},
            {"Label3", {98, 12}, Background::White, "L / 2 - (M div 6)",
             "above the left shoulder, shoulder point to the neck: shoulder width"},
            {"Label4", {270, 78}, Background::White, "U / 2 + 12",
             "right of the bodice, shoulder down to the underarm: armhole depth"},
            {"Label5", {384, 40}, Background::Light3D, "(U / 2 + 12) * 2",
             "across the sleeve's wide end: sleeve width"},
            {"Label6", {164, 42}, Background::HighlightText, "\"9\"",
             "inside the neck: neck depth"},
            {"Label7", {254, 52}, Background::White, "\"4\"",
             "neck point down to the shoulder point: shoulder slope"},
            {"Label8", {146, 420}, Background::White, "E + 40", "under the skirt: hem width"},
            {"Label9", {60, 12}, Background::White, "\"12\"",
             "above the top left, bodice side to shoulder point: armhole width"},
            {"Label10", {292, 136}, Background::White, "T - 6 - U / 2",
             "right of the bodice, underarm down to its lower edge: side height"},
            {"Label11", {200, 288}, Background::Light3D, "F + 6",
             "inside the skirt, top edge to the hem: skirt length"},
            {"Label12", {326, 166}, Background::White, "J + K",
             "left of the sleeve, crown to cuff: sleeve length"},
            {"Label13", {386, 254}, Background::White, "(P / 2 + 4) * 2",
             "under the sleeve's narrow end: cuff width"},
            {"Label14", {368, 320}, Background::Light3D, "\"8\"",
             "on the front collar strip: its height"},
            {"Label15", {476, 388}, Background::White, "\"10\"",
             "right of the back collar strip: its height"},
            // Real division: a fraction whenever M is not even.
            {"Label16", {378, 418}, Background::White, "M / 2",
             "under the back collar strip: length of a collar strip"},
        },
    // clang-format on
    .show =
        ButtonDescription{"Button1", {48, 444, 145, 25}, "Показать размеры", "Показать размеры"},
    .reset = ButtonDescription{"Button3", {48, 444, 145, 25}, "Сброс данных", "Сброс данных"},
    .close = {"Button2", {416, 444, 75, 25}, "Закрыть", "Закрыть"},
    .resetList = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8",
                  "Label9", "Label10", "Label11", "Label12", "Label13", "Label14", "Label15",
                  "Label16"},
};

}  // namespace tavelin
