#include "Garnash.h"

namespace tavelin {

// The mantle: the class name is the garnache's, the window is the mantle's.
const SheetDescription GarnashSheet{
    .className = "TGarnash2",
    .unit = "Garnash",
    .formObject = "Garnash2",
    .caption = "Мантия",
    .clientSize = {480, 433},
    .placement = Placement::CentredOnScreen,
    .statusText = "Мантия",
    .statusWidth = 100,
    .pictures = {{"Image1", {8, 8, 465, 369}, {465, 368}, "Garnash.svg"}},
    // clang-format off
    .labels =
        {
            {"Label7", {82, 20}, Background::White, "M div 6",
             "above the left front neck half-curve: front neck width",
             "над левой половиной горловины переда: ширина горловины переда"},
            {"Label1", {236, 38}, Background::White, "M div 3",
             "across the back neck curve: back neck width",
             "поперёк выреза горловины спинки: ширина горловины спинки"},
            {"Label3", {432, 56}, Background::White, "\"9\"",
             "at the right front corner: front neck depth",
             "в правом углу переда: глубина горловины переда"},
            {"Label2", {216, 96}, Background::Light3D, "\"9\"",
             "inside the back neck curve: back neck depth",
             "внутри выреза горловины спинки: глубина горловины спинки"},
            {"Label5", {184, 20}, Background::White, "L / 2 - M / 4",
             "shoulder segment right of the left arm cut-out",
             "участок плеча справа от левого выреза для руки"},
            {"Label4", {120, 20}, Background::White, "L / 2 - M / 4",
             "shoulder segment left of the left arm cut-out",
             "участок плеча слева от левого выреза для руки"},
            // Its own sum, not the sum of the labels along the top edge.
            {"Label6", {224, 20}, Background::White, "(M div 3) * 2 + L * 2 - M + U + 16",
             "over the whole top edge: total top width",
             "по всему верхнему краю: полная ширина по верху"},
            {"Label8", {18, 160}, Background::White, "A + T + F + 15",
             "at the left, top edge to the hem: length",
             "слева, от верхнего края до подола: длина"},
            {"Label9", {320, 88}, Background::White, "U / 2 + 12",
             "inside the right arm cut-out: its depth",
             "внутри правого выреза для руки: его глубина"},
            {"Label10", {152, 48}, Background::White, "U / 2 + 8",
             "across the left arm cut-out: its width",
             "поперёк левого выреза для руки: его ширина"},
            {"Label11", {216, 336}, Background::Light3D, "2 * (L - M / 2) + M + L",
             "along the hem: hem width",
             "по подолу: ширина подола"},
        },
    // clang-format on
    .show =
        ButtonDescription{"Button2", {88, 384, 129, 25}, "Показать размеры", "Показать размеры"},
    .reset = ButtonDescription{"Button3", {88, 384, 129, 25}, "Сброс данных", "Сброс данных"},
    .close = {"Button1", {320, 384, 75, 25}, "Закрыть", "Закрыть"},
    .resetList = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8",
                  "Label9", "Label10", "Label11"},
};

}  // namespace tavelin
