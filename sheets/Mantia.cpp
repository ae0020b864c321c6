#include "Mantia.h"

namespace tavelin {

// The garnache: the class name is the mantle's, the window is the garnache's.
const SheetDescription MantiaSheet{
    .className = "TMantia2",
    .unit = "Mantia",
    .formObject = "Mantia2",
    .caption = "Гарнаш",
    .clientSize = {656, 443},
    .placement = Placement::CentredOnScreen,
    .statusText = "Гарнаш",
    .statusWidth = 100,
    .pictures = {{"Image1", {8, 8, 641, 385}, {640, 382}, "Mantia.svg"}},
    // clang-format off
    .labels =
        {
            {"Label1", {216, 64}, Background::DarkGrey, "M div 3",
             "inside the face oval, across the neck opening: neck width",
             "в овале лица, поперёк горловины: ширина горловины"},
            {"Label2", {208, 174}, Background::Light3D, "E / 2 + 20",
             "across the body above the waist: body width",
             "поперёк стана над талией: ширина стана"},
            {"Label3", {130, 362}, Background::White, "\"20\"",
             "under the hem of the left gore: gore width at the hem",
             "под подолом левого клина: ширина клина по подолу"},
            {"Label4", {88, 40}, Background::White, "J + K - 10",
             "above the left sleeve, from its end to the body: sleeve length",
             "над левым рукавом, от его конца до стана: длина рукава"},
            {"Label5", {18, 120}, Background::White, "P / 2 + 10",
             "along the left sleeve's end: sleeve-end width",
             "по концу левого рукава: ширина рукава внизу"},
            {"Label6", {168, 92}, Background::Light3D, "L / 2 - (M div 6)",
             "body's side to the neck opening: shoulder width",
             "от бока стана до горловины: ширина плеча"},
            {"Label7", {244, 102}, Background::Light3D, "U / 2 + 8",
             "shoulder line down to the underarm: armhole depth",
             "от линии плеча до подмышки: глубина проймы"},
            {"Label8", {192, 128}, Background::Light3D, "\"8\"", "the front slit: slit length",
             "разрез спереди: длина разреза"},
            {"Label9", {24, 216}, Background::White, "F + T + A + 6",
             "at the far left, shoulder line to the hem: garment length",
             "крайний слева, от линии плеча до подола: длина изделия"},
            {"Label10", {352, 288}, Background::White, "O + 15",
             "hood piece, from its bottom edge to its widest line",
             "капюшон, от нижнего края до самой широкой линии"},
        },
    // clang-format on
    .show =
        ButtonDescription{"Button2", {120, 396, 137, 25}, "Показать размеры", "Показать размеры"},
    .reset = ButtonDescription{"Button3", {120, 396, 137, 25}, "Сброс данных", "Сброс данных"},
    .close = {"Button1", {448, 396, 75, 25}, "Закрыть", "Закрыть"},
    .resetList = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8",
                  "Label9", "Label10"},
};

}  // namespace tavelin
