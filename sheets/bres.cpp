#include "bres.h"

#include "GarmentPieces.h"

namespace tavelin {

const SheetDescription bresSheet{
    .className = "Tbre4",
    .unit = "bres",
    .formObject = "bre4",
    .caption = "Брэ",
    .clientSize = {424, 335},
    .placement = Placement::CentredOnDesktop,
    .statusText = "Брэ",
    .statusWidth = 100,
    .pictures = {{"Image1", {8, 8, 409, 276}, {408, 275}, "bres.svg"}},
    // clang-format off
    .labels =
        {
            {"Label1", {276, 260}, Background::White, "D + 3",
             "under the bottom edge, from the cut-out to the slanted side: the leg opening",
             "под нижним краем, от выреза до скошенного бока: отверстие для ноги"},
            {"Label2", {60, 260}, Background::White, "1.5",
             "between the dashed hem line and the bottom edge: hem allowance",
             "между пунктиром подгибки и нижним краем: припуск на подгибку"},
            {"Label3", {395, 40}, Background::Light3D, "3",
             "at the upper right corner: depth of the waist casing",
             "в верхнем правом углу: глубина кулиски на поясе"},
            {"Label4", {380, 234}, Background::White, "(X - D + 13) / 2",
             "from the slanted side out to the right edge's line: how far the side runs in",
             "от скошенного бока до линии правого края: насколько бок уходит внутрь"},
            {"Label5", {48, 136}, Background::Light3D, "F + 15",
             "along the left part, top to bottom: length of the piece",
             "по левой части, сверху донизу: длина детали"},
            {"Label6", {370, 56}, Background::Light3D, "28",
             "at the right, from the top down to where the side starts to slant",
             "справа, от верха до начала скоса бока"},
            {"Label7", {274, 82}, Background::Light3D, "X + 16 + D",
             "from the slit's foot to the right edge: width right of the slit",
             "от низа разреза до правого края: ширина справа от разреза"},
        },
    // clang-format on
    .show =
        ButtonDescription{"Button1", {40, 288, 113, 25}, "Показать размеры", "Показать размеры"},
    .reset = ButtonDescription{"Button3", {40, 288, 113, 25}, "Сброс данных", "Сброс данных"},
    .close = {"Button2", {312, 288, 75, 25}, "Закрыть", "Закрыть"},
    .resetList = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7"},
    // One piece for each leg, the second cut as its mirror image, with the
    // cloth's length along the waist. The triangle under the slit is cut away
    // symmetrically, so its two sides, tied at their feet, are equally long;
    // the drawing breaks the front part off at the left, so its width at the
    // bottom is a parameter. The slit is 15 cm long, as printed beside it,
    // ending at the triangle's apex; the gusset is the printed 15 cm square.
    // The casing and the hem turn-up lie inside the piece, as drawn.
    // clang-format off
    .pieces = {
        .parameters = {
            {"frontHem", "Ширина передней части по низу", 25, 10, 50},
        },
        .pieces = {
            {.name = "брэ", .count = 2, .mirrored = true,
             .points = {{"A", "0", "Label6"},
                        {"R0", "Label7", "0"},
                        {"RS", "Label7", "Label6"},
                        {"RB", "Label7 - Label4", "Label5"},
                        {"RF", "RB.x - Label1", "Label5"},
                        {"LF", "-RF.x", "Label5"},
                        {"LB", "LF.x - frontHem", "Label5"},
                        {"LT", "LB.x", "0"},
                        {"SL", "0", "Label6 - 15"},
                        {"CL1", "LT.x", "Label3"},
                        {"CL2", "R0.x", "Label3"},
                        {"HL1", "LB.x", "Label5 - Label2"},
                        {"HL2", "LF.x * (HL1.y - Label6) / (Label5 - Label6)", "HL1.y"},
                        {"HR1", "-HL2.x", "HL1.y"},
                        {"HR2", "Label7 - Label4 * (HL1.y - Label6) / (Label5 - Label6)", "HL1.y"},
                        {"DT", "RB.x", "0"},
                        {"DB", "RB.x", "Label5"}},
             .outline = {{"LT", geometry::EdgeKind::Hem},
                         {"R0", geometry::EdgeKind::Seam},
                         {"RS", geometry::EdgeKind::Seam},
                         {"RB", geometry::EdgeKind::Hem},
                         {"RF", geometry::EdgeKind::Opening},
                         {"A", geometry::EdgeKind::Opening},
                         {"LF", geometry::EdgeKind::Hem},
                         {"LB", geometry::EdgeKind::Seam}},
             .grainFrom = "CL1", .grainTo = "CL2",
             .lines = {{"SL", "A", "разрез"},
                       {"CL1", "CL2", "пояс"},
                       {"HL1", "HL2", "подгибка"},
                       {"HR1", "HR2", "подгибка"},
                       {"DT", "DB", ""}}},
            gusset(1),
        },
        .measures = {
            {"Label1", "брэ", MeasureKind::Distance, "RF", "RB"},
            {"Label2", "брэ", MeasureKind::Down, "HL1", "LB"},
            {"Label3", "брэ", MeasureKind::Down, "LT", "CL1"},
            {"Label4", "брэ", MeasureKind::Across, "RB", "RS"},
            {"Label5", "брэ", MeasureKind::Down, "LT", "LB"},
            {"Label6", "брэ", MeasureKind::Down, "R0", "RS"},
            {"Label7", "брэ", MeasureKind::Distance, "A", "RS"},
        },
    },
    // clang-format on
};

}  // namespace tavelin
