#include "bres.h"

namespace tavelin {

const SheetDescription bresSheet{
    .className = "Tbre4",
    .unit = "bres",
    .formObject = "bre4",
    .caption = "Брэ",
    .clientSize = {424, 335},
    .placement = Placement::CentredOnDesktop,
    .statusText = "Брэ",
    .statusWidth = 100,
    .pictures = {{"Image1", {8, 8, 409, 276}, {408, 275}, "bres.svg"}},
    // clang-format off
    .labels =
        {
            {"Label1", {276, 260}, Background::White, "D + 3",
             "under the bottom edge, from the cut-out to the slanted side: the leg opening",
             "под нижним краем, от выреза до скошенного бока: отверстие для ноги"},
            {"Label2", {60, 260}, Background::White, "1.5",
             "between the dashed hem line and the bottom edge: hem allowance",
             "между пунктиром подгибки и нижним краем: припуск на подгибку"},
            {"Label3", {395, 40}, Background::Light3D, "3",
             "at the upper right corner: depth of the waist casing",
             "в верхнем правом углу: глубина кулиски на поясе"},
            {"Label4", {380, 234}, Background::White, "(X - D + 13) / 2",
             "from the slanted side out to the right edge's line: how far the side runs in",
             "от скошенного бока до линии правого края: насколько бок уходит внутрь"},
            {"Label5", {48, 136}, Background::Light3D, "F + 15",
             "along the left part, top to bottom: length of the piece",
             "по левой части, сверху донизу: длина детали"},
            {"Label6", {370, 56}, Background::Light3D, "28",
             "at the right, from the top down to where the side starts to slant",
             "справа, от верха до начала скоса бока"},
            {"Label7", {274, 82}, Background::Light3D, "X + 16 + D",
             "from the slit's foot to the right edge: width right of the slit",
             "от низа разреза до правого края: ширина справа от разреза"},
        },
    // clang-format on
    .show =
        ButtonDescription{"Button1", {40, 288, 113, 25}, "Показать размеры", "Показать размеры"},
    .reset = ButtonDescription{"Button3", {40, 288, 113, 25}, "Сброс данных", "Сброс данных"},
    .close = {"Button2", {312, 288, 75, 25}, "Закрыть", "Закрыть"},
    .resetList = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7"},
};

}  // namespace tavelin
