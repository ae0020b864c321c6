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
    // One whole cloth with the lettered points of the drawing and its
    // printed sizes, the cloth's length along the waist. How far the legs'
    // bottom corners reach out past the sides is not printed: the sides curve
    // out as a quarter ellipse to that reach, a parameter.
    // clang-format off
    .pieces = {
        .parameters = {
            {"flare", "Вынос низа штанины", 40, 10, 70},
        },
        .pieces = {
            {.name = "брэ", .count = 1,
             .points = {{"A", "0", "0"},
                        {"C", "100", "0"},
                        {"D", "150", "0"},
                        {"B", "250", "0"},
                        {"J", "B.x", "7.5"},
                        {"K", "B.x", "J.y + 40"},
                        {"K1", "B.x + flare * (1 - 0.866)", "K.y + (90 - K.y) * 0.5"},
                        {"K2", "B.x + flare * 0.5", "K.y + (90 - K.y) * 0.866"},
                        {"F", "B.x + flare", "90"},
                        {"G", "D.x", "90"},
                        {"H", "D.x", "G.y - 40"},
                        {"GE", "D.x", "G.y + 7.5"},
                        {"E", "C.x", "GE.y"},
                        {"I", "C.x", "G.y"},
                        {"FL", "-flare", "G.y"},
                        {"KL2", "-flare * 0.5", "K2.y"},
                        {"KL1", "-flare * (1 - 0.866)", "K1.y"},
                        {"KL", "0", "K.y"},
                        {"JL", "0", "J.y"}},
             .outline = {{"A", geometry::EdgeKind::Hem},
                         {"B", geometry::EdgeKind::Opening},
                         {"J", geometry::EdgeKind::Seam},
                         {"K", geometry::EdgeKind::Hem, CurveShape::Smooth, {"K1", "K2"}},
                         {"F", geometry::EdgeKind::Hem},
                         {"G", geometry::EdgeKind::Hem},
                         {"GE", geometry::EdgeKind::Hem},
                         {"E", geometry::EdgeKind::Hem},
                         {"I", geometry::EdgeKind::Hem},
                         {"FL", geometry::EdgeKind::Hem, CurveShape::Smooth, {"KL2", "KL1"}},
                         {"KL", geometry::EdgeKind::Seam},
                         {"JL", geometry::EdgeKind::Opening}},
             .grainFrom = "JL", .grainTo = "J",
             .lines = {{"JL", "J", "пояс"},
                       {"C", "I", "зад"},
                       {"D", "G", ""},
                       {"I", "G", "перед"}}},
        },
    },
    // clang-format on
};

}  // namespace tavelin
