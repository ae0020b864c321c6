#include "StegVorot2.h"

namespace tavelin {

const SheetDescription StegVorot2Sheet{
    .className = "TStegVorot",
    .unit = "StegVorot2",
    .formObject = "StegVorot",
    .caption = "Стеганный ворот",
    .clientSize = {378, 244},
    .placement = Placement::CentredOnDesktop,
    .statusText = "Стеганный ворот",
    .statusWidth = 100,
    .pictures = {{"Image1", {8, 8, 364, 179}, {362, 177}, "StegVorot2.svg"}},
    // clang-format off
    .labels =
        {
            {"Label1", {164, 38}, Background::White, "\"9\"",
             "beside the upright band: its height",
             "у стойки: её высота"},
            {"Label3", {271, 51}, Background::Grey, "M div 3",
             "from the arrows in the neck hole: diameter of the hole",
             "по стрелкам в вырезе для шеи: диаметр выреза"},
            {"Label2", {95, 8}, Background::White, "M div 3", "above the upright band: its width",
             "над стойкой: её ширина"},
            {"Label4", {202, 144}, Background::White, "L",
             "from the diagonal across the ring: outer diameter",
             "по диагонали через кольцо: внешний диаметр"},
            {"Label5", {9, 75}, Background::White, "L / 2 - (M div 6)",
             "beside the flared skirt: its height",
             "у расклёшенного оплечья: его высота"},
            {"Label6", {70, 117}, Background::White, "M",
             "above the strip of the strap: its length",
             "над полосой ремня: её длина"},
            {"Label7", {161, 117}, Background::White, "\"10\"",
             "above the end tab of the strap: its length",
             "над концевым язычком ремня: его длина"},
        },
    // clang-format on
    .show =
        ButtonDescription{"Button2", {48, 194, 115, 25}, "Показать размеры", "Показать размеры"},
    .reset = ButtonDescription{"Button3", {48, 194, 115, 25}, "Сброс данных", "Сброс данных"},
    .close = {"Button1", {256, 194, 75, 25}, "Закрыть", "Закрыть"},
    .resetList = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7"},
};

}  // namespace tavelin
