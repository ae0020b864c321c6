#include "kotta.h"

namespace tavelin {

const SheetDescription kottaSheet{
    .className = "TKotta2",
    .unit = "kotta",
    .formObject = "Kotta2",
    .caption = "Котта",
    .clientSize = {464, 421},
    .placement = Placement::CentredOnScreen,
    .statusText = "Котта",
    .statusWidth = 100,
    .pictures = {{"Image1", {8, 8, 452, 361}, {450, 359}, "kotta.svg"}},
    // clang-format off
    .labels =
        {
            {"Label1", {206, 26}, Background::White, "M div 3",
             "across the neck opening: neck width",
             "поперёк горловины: ширина горловины"},
            {"Label2", {200, 152}, Background::Light3D, "E / 2 + 15",
             "across the body below the gussets: body width",
             "поперёк стана под ластовицами: ширина стана"},
            {"Label3", {298, 348}, Background::White, "\"15\"",
             "under the hem of the right gore: gore width at the hem",
             "под подолом правого клина: ширина клина по подолу"},
            {"Label4", {336, 24}, Background::White, "J + K",
             "body's right side to the sleeve's end: sleeve length",
             "от правого бока стана до конца рукава: длина рукава"},
            // The neck, twice the shoulder and twice the sleeve, as numbers.
            {"Label5", {200, 8}, Background::White,
             "(M div 3) + (L / 2 - (M div 6)) * 2 + (J + K) * 2",
             "over the top, sleeve end to sleeve end: total span",
             "по верху, от конца рукава до конца рукава: полный размах"},
            {"Label6", {420, 82}, Background::White, "P / 2 + 5",
             "along the right sleeve's end: sleeve-end width",
             "по концу правого рукава: ширина рукава внизу"},
            {"Label7", {152, 24}, Background::White, "L / 2 - (M div 6)",
             "body's left side to the neck opening: shoulder width",
             "от левого бока стана до горловины: ширина плеча"},
            {"Label8", {240, 88}, Background::Light3D, "U / 2 + 8",
             "shoulder line down to the underarm: armhole depth",
             "от линии плеча до подмышки: глубина проймы"},
            {"Label9", {168, 88}, Background::Light3D, "\"8\"", "the front slit: slit length",
             "разрез спереди: длина разреза"},
            {"Label10", {424, 192}, Background::White, "F + T + A / 2",
             "at the right, shoulder line to the hem: garment length",
             "справа, от линии плеча до подола: длина изделия"},
            {"Label11", {112, 40}, Background::White, "\"3\"",
             "neck edge down to the sleeve's top edge: shoulder slope",
             "от края горловины до верхнего края рукава: скос плеча"},
        },
    // clang-format on
    .show =
        ButtonDescription{"Button2", {76, 374, 115, 25}, "Показать размеры", "Показать размеры"},
    .reset = ButtonDescription{"Button3", {76, 374, 115, 25}, "Сброс данных", "Сброс данных"},
    .close = {"Button1", {300, 374, 75, 25}, "Закрыть", "Закрыть"},
    .resetList = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8",
                  "Label9", "Label10", "Label11"},
};

}  // namespace tavelin
