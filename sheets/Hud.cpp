#include "Hud.h"

namespace tavelin {

SheetDescription hoodSheet(const HoodDifferences& hood) {
    return {
        .className = hood.className,
        .unit = hood.unit,
        .formObject = hood.formObject,
        .caption = hood.caption,
        .clientSize = {446, hood.clientHeight},
        .placement = hood.placement,
        .statusText = "Худ",
        .statusWidth = hood.statusWidth,
        .pictures = {{"Image1", {8, 8, 433, 336}, {430, 333}, hood.picture}},
        // clang-format off
        .labels =
            {
                {"Label3", hood.faceEdgeLabel, Background::White, "O + 6",
                 "along the straight face edge, top down to the face curve",
                 "по прямому краю лица, от верха до выреза лица"},
                {"Label4", {128, 104}, Background::White, "O + 15",
                 "down the middle of the head part, top edge to the neck line",
                 "посередине капюшона, от верхнего края до линии шеи"},
                {"Label5", hood.neckLabel, Background::White, hood.neckFormula,
                 "along the neck line, face curve to rear curve: width at the neck",
                 "по линии шеи, от выреза лица до заднего выреза: ширина у шеи"},
                {"Label6", {114, 10}, Background::White, "(M div 3) + 11",
                 "above the top edge, face edge to where the tail begins",
                 "над верхним краем, от края лица до начала хвоста"},
                {"Label7", {130, 232}, Background::White, "(L - M / 2) / 2 + 10",
                 "down the middle of the cape, neck line to hem: length of the cape",
                 "посередине оплечья, от линии шеи до подола: длина оплечья"},
                {"Label8", {352, 216}, Background::Grey, "(L - M / 2) / 2 + 10",
                 "up the middle of the gore, base to tip: height of the gore",
                 "посередине клина, от основания до вершины: высота клина"},
            },
        // clang-format on
        // Under the gore of the drawing; the reset list leaves them alone.
        .notes =
            {
                {.name = "Label2", .area = {296, 316, 77, 13}, .text = "возможно 2 шт"},
                {.name = "Label1",
                 .area = {264, 328, 160, 13},
                 .text = "Ширина клиньев от 15 до 25 см"},
            },
        .show =
            ButtonDescription{
                "Button2", {64, 348, 129, 25}, "Показать размеры", "Показать размеры"},
        .reset = ButtonDescription{"Button3", {64, 348, 129, 25}, "Сброс данных", "Сброс данных"},
        .close = {"Button1", {312, 348, 75, 25}, "Закрыть", "Закрыть"},
        .resetList = {"Label3", "Label4", "Label5", "Label6", "Label7", "Label8"},
    };
}

const SheetDescription HudSheet = hoodSheet({
    .className = "THud2",
    .unit = "Hud",
    .formObject = "Hud2",
    .caption = "Худ (со шнуровкой)",
    .clientHeight = 393,
    .placement = Placement::CentredOnScreen,
    .statusWidth = 100,
    .picture = "Hud.svg",
    .faceEdgeLabel = {8, 88},
    .neckLabel = {128, 160},
    .neckFormula = "(M div 3) + 5",
});

}  // namespace tavelin
