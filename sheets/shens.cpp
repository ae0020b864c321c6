#include "shens.h"

namespace tavelin {

const SheetDescription shensSheet{
    .className = "TShens2",
    .unit = "shens",
    .formObject = "Shens2",
    .caption = "Рубаха, шенс",
    .clientSize = {466, 419},
    .placement = Placement::CentredOnDesktop,
    .statusText = "Рубаха, шенс",
    .statusWidth = 100,
    .pictures = {{"Image1", {8, 8, 452, 361}, {450, 359}, "shens.svg"}},
    // clang-format off
    .labels =
        {
            {"Label2", {204, 24}, Background::White, "M div 3", "across the neck opening",
             "поперёк горловины"},
            {"Label3", {196, 152}, Background::Light3D, "E / 2 + 10",
             "across the body above the waist",
             "поперёк стана над талией"},
            {"Label4", {292, 348}, Background::White, "\"12\"", "under the hem of the right gore",
             "под подолом правого клина"},
            {"Label5", {332, 24}, Background::White, "J + K",
             "from the right side of the body to the sleeve end (sleeve length)",
             "от правого бока стана до конца рукава (длина рукава)"},
            {"Label6", {205, 8}, Background::White, "L + shown(Label5) + shown(Label5)",
             "over the whole top, sleeve end to sleeve end",
             "по всему верху, от конца рукава до конца рукава"},
            {"Label7", {417, 74}, Background::White, "P / 2 + 2", "height of the sleeve end",
             "высота рукава на конце"},
            {"Label8", {157, 26}, Background::White, "L / 2 - (M div 6)",
             "from the left side of the body to the neck opening (shoulder)",
             "от левого бока стана до горловины (плечо)"},
            {"Label9", {240, 82}, Background::Light3D, "U / 2 + 8",
             "shoulder line down to the armpit",
             "от линии плеча до подмышки"},
            {"Label10", {195, 108}, Background::Light3D, "\"8\"", "the neck slit",
             "разрез горловины"},
            {"Label11", {424, 200}, Background::White, "F + T + 10",
             "shoulder line to the hem (full length)",
             "от линии плеча до подола (полная длина)"},
        },
    // clang-format on
    .notes = {{.name = "StaticText1",
               .area = {348, 304, 97, 41},
               .text = "Если без клиньев, то должны быть разрезы по бокам",
               .kind = NoteDescription::Kind::StaticText}},
    .show =
        ButtonDescription{"Button2", {64, 370, 111, 28}, "Показать размеры", "Показать размеры"},
    .reset = ButtonDescription{"Button3", {64, 370, 111, 28}, "Сброс данных", "Сброс данных"},
    .close = {"Button1", {320, 372, 81, 25}, "Закрыть", "Закрыть"},
    .resetList = {"Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9",
                  "Label10", "Label11"},
};

}  // namespace tavelin
