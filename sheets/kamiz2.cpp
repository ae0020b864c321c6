#include "kamiz2.h"

namespace tavelin {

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
};

}  // namespace tavelin
