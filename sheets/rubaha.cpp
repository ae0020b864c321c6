#include "rubaha.h"

namespace tavelin {

const SheetDescription rubahaSheet{
    .className = "Trubah",
    .unit = "rubaha",
    .formObject = "rubah",
    .caption = "Рубаха",
    .clientSize = {430, 359},
    .placement = Placement::CentredOnDesktop,
    .statusText = "Рубаха",
    .statusWidth = 100,
    .pictures = {{"Image1", {8, 8, 417, 301}, {415, 299}, "rubaha.svg"}},
    // clang-format off
    .labels =
        {
            {"Label1", {192, 12}, Background::White, "M div 3", "across the neck opening",
             "поперёк горловины"},
            {"Label2", {208, 112}, Background::Light3D, "E / 2 + 10",
             "across the bodice at the seam line",
             "поперёк лифа по линии шва"},
            {"Label3", {192, 288}, Background::White, "\"20\"", "under the hem of the centre gore",
             "под подолом среднего клина"},
            {"Label4", {318, 10}, Background::White, "J + K + 2",
             "from the shoulder corner to the sleeve end (sleeve length)",
             "от угла плеча до конца рукава (длина рукава)"},
            {"Label5", {394, 46}, Background::White, "P / 2", "height of the sleeve end",
             "высота рукава на конце"},
            {"Label6", {242, 10}, Background::White, "L / 2 - (M div 6)",
             "from the neck opening to the shoulder corner (shoulder)",
             "от горловины до угла плеча (плечо)"},
            {"Label7", {240, 56}, Background::Light3D, "U / 2 + 8",
             "shoulder line down to the armpit",
             "от линии плеча до подмышки"},
            {"Label8", {190, 42}, Background::White, "\"9\"", "the neck slit",
             "разрез горловины"},
            {"Label9", {400, 160}, Background::White, "F + T + 4",
             "shoulder line to the hem (full length)",
             "от линии плеча до подола (полная длина)"},
            {"Label10", {152, 80}, Background::Light3D, "T + 2",
             "shoulder line to the seam line (bodice length)",
             "от линии плеча до линии шва (длина лифа)"},
            {"Label11", {204, 222}, Background::Grey, "F + 2",
             "along the centre gore from the seam line to the hem",
             "по среднему клину, от линии шва до подола"},
        },
    // clang-format on
    .show =
        ButtonDescription{"Button1", {18, 312, 137, 25}, "Показать размеры", "Показать размеры"},
    .reset = ButtonDescription{"Button3", {18, 312, 137, 25}, "Сброс данных", "Сброс данных"},
    .close = {"Button2", {330, 312, 83, 25}, "Закрыть", "Закрыть"},
    .resetList = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8",
                  "Label9", "Label10", "Label11"},
};

}  // namespace tavelin
