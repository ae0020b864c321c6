#include "cap2.h"

namespace tavelin {

const SheetDescription cap2Sheet{
    .className = "Tcap",
    .unit = "cap2",
    .formObject = "cap",
    .caption = "Шапка (таблетка)",
    .clientSize = {194, 209},
    .placement = Placement::CentredOnDesktop,
    .statusText = "Шапка",
    .statusWidth = 60,
    .pictures = {{"Image1", {11, 8, 173, 145}, {171, 145}, "cap2.svg"}},
    // clang-format off
    .labels =
        {
            // Real division: the crown shows a fraction unless M is a multiple of 3.
            {"Label1", {93, 28}, Background::White, "M / 3", "crown diameter",
             "диаметр донца"},
            {"Label2", {88, 128}, Background::White, "M + 1", "under the band: band length",
             "под околышем: длина околыша"},
            {"Label3", {125, 68}, Background::White, "\"12\"", "band height",
             "высота околыша"},
        },
    // clang-format on
    .show = ButtonDescription{"Button2", {8, 160, 109, 25}, "Показать размеры", "Показать размеры"},
    .reset = ButtonDescription{"Button3", {8, 160, 109, 25}, "Сброс", "Сброс"},
    .close = {"Button1", {123, 160, 64, 25}, "Закрыть", "Закрыть"},
    .resetList = {"Label1", "Label2", "Label3"},
};

}  // namespace tavelin
