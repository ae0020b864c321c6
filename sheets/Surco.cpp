#include "Surco.h"

namespace tavelin {

const SheetDescription SurcoSheet{
    .className = "TSurco2",
    .unit = "Surco",
    .formObject = "Surco2",
    .caption = "Сюрко",
    .clientSize = {348, 465},
    .placement = Placement::CentredOnScreen,
    .statusText = "Сюрко",
    .statusWidth = 100,
    .pictures = {{"Image1", {8, 8, 334, 401}, {331, 400}, "Surco.svg"}},
    // clang-format off
    .labels =
        {
            {"Label1", {60, 10}, Background::White, "M div 6",
             "above the top left, side edge to shoulder point: armhole width",
             "вверху слева, от бокового края до плечевой точки: ширина проймы"},
            {"Label3", {184, 176}, Background::Grey, "E / 4 + 10", "right half of the waist",
             "правая половина талии"},
            {"Label2", {88, 176}, Background::Grey, "E / 4 + 10", "left half of the waist",
             "левая половина талии"},
            {"Label4", {256, 88}, Background::White, "U / 2 + 15",
             "shoulder line down to the bottom of the neck cut-out: its depth",
             "от линии плеча до низа выреза горловины: его глубина"},
            {"Label6", {32, 56}, Background::White, "\"8\"",
             "shoulder point down to the top of the side edge: armhole depth",
             "от плечевой точки до верха бокового края: глубина проймы"},
            {"Label7", {288, 128}, Background::White, "T + 6", "shoulder line down to the waist",
             "от линии плеча до талии"},
            {"Label5", {92, 10}, Background::White, "L / 2 - (M div 6)",
             "shoulder point to the neck cut-out: shoulder width",
             "от плечевой точки до выреза горловины: ширина плеча"},
            {"Label8", {136, 32}, Background::White, "\"22\"",
             "across the top of the neck cut-out: its width",
             "поперёк верха выреза горловины: его ширина"},
            {"Label9", {136, 390}, Background::White, "E / 2 + 60", "under the hem: hem width",
             "под подолом: ширина подола"},
            {"Label10", {220, 22}, Background::White, "\"3\"",
             "neck edge down to the shoulder point: shoulder slope",
             "от края горловины до плечевой точки: скос плеча"},
        },
    // clang-format on
    .show =
        ButtonDescription{"Button2", {56, 416, 115, 25}, "Показать размеры", "Показать размеры"},
    .reset = ButtonDescription{"Button3", {56, 416, 115, 25}, "Сброс данных", "Сброс данных"},
    .close = {"Button1", {224, 416, 75, 25}, "Закрыть", "Закрыть"},
    .resetList = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8",
                  "Label9", "Label10"},
};

}  // namespace tavelin
