#include "bre.h"

namespace tavelin {

// Its sizes are printed in the drawing itself: no dimension labels, no show
// or reset button, and it never reads a measurement.
const SheetDescription breSheet{
    .className = "Tbre2",
    .unit = "bre",
    .formObject = "bre2",
    .caption = "Брэ, ревет",
    .clientSize = {610, 313},
    .placement = Placement::CentredOnScreen,
    .statusText = "Брэ, ревет",
    .statusWidth = 100,
    .panels = {{"Panel1", {440, 48, 161, 201}}},
    .pictures =
        {
            {"Image1", {8, 16, 418, 240}, {413, 235}, "bre.svg"},
            {"Image2",
             {12, 16, 137, 169},
             {135, 163},
             "bre-appearance.svg",
             "Panel1",
             "Внешний вид"},
        },
    .notes =
        {
            {.name = "Label1",
             .area = {480, 8, 0, 0},
             .text = "Внешний",
             .background = std::nullopt,
             .fontPixels = 13,
             .bold = true},
            {.name = "Label2",
             .area = {502, 24, 0, 0},
             .text = "вид",
             .background = std::nullopt,
             .fontPixels = 13,
             .bold = true},
        },
    .close = {"Button1", {256, 264, 75, 25}, "Закрыть", "Закрыть"},
};

}  // namespace tavelin
