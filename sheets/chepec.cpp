#include "chepec.h"

namespace tavelin {

const SheetDescription chepecSheet{
    .className = "Tchepes",
    .unit = "chepec",
    .formObject = "chepes",
    .caption = "Стеганный чепец",
    .clientSize = {208, 273},
    .placement = Placement::CentredOnDesktop,
    .statusText = "Стег. чепец",
    .statusWidth = 70,
    .pictures = {{"Image1", {8, 8, 193, 209}, {189, 206}, "chepec.svg"}},
    // clang-format off
    .labels =
        {
            {"Label1", {12, 94}, Background::White, "O - 10",
             "along the straight left edge: its length",
             "по прямому левому краю: его длина"},
            {"Label2", {104, 96}, Background::Light3D, "M / 2 - R + 4",
             "left edge to the lower right corner: width of the piece",
             "от левого края до нижнего правого угла: ширина детали"},
        },
    // clang-format on
    .show = ButtonDescription{"Button2", {8, 224, 113, 25}, "Показать размеры", "Размеры"},
    .reset = ButtonDescription{"Button3", {8, 224, 113, 25}, "Сброс данных", "Сброс данных"},
    .close = {"Button1", {128, 224, 75, 25}, "Закрыть", "Закрыть"},
    .resetList = {"Label1", "Label2"},
};

}  // namespace tavelin
