#include "shose.h"

namespace tavelin {

const SheetDescription shoseSheet{
    .className = "Tshose2",
    .unit = "shose",
    .formObject = "shose2",
    .caption = "Стеганные набедренники",
    .clientSize = {258, 441},
    .placement = Placement::CentredOnScreen,
    .statusText = "Стег. набедренники",
    .statusWidth = 110,
    .pictures = {{"Image1", {8, 8, 249, 345}, {242, 341}, "shose.svg"}},
    // clang-format off
    .labels =
        {
            {"Label1", {120, 328}, Background::White, "D + 6",
             "under the bottom edge: bottom width",
             "под нижним краем: ширина по низу"},
            {"Label2", {22, 282}, Background::White, "14",
             "at the left, bottom of the knee circle down to the bottom edge",
             "слева, от низа круга колена до нижнего края"},
            // The thigh length, the knee-to-edge distance of Label2, and 2.
            {"Label3", {216, 176}, Background::White, "F + 14 + 2",
             "at the right, top of the arch down to the bottom edge: full length",
             "справа, от верха арки до нижнего края: полная длина"},
            {"Label4", {112, 16}, Background::White, "X + 5", "above the top edge: top width",
             "над верхним краем: ширина по верху"},
            {"Label5", {18, 44}, Background::White, "10",
             "at the top left, top of the arch down to the corners: height of the arch",
             "вверху слева, от верха арки до углов: высота арки"},
            {"Label6", {224, 16}, Background::White, "6",
             "at the top right, foot of the arch to the corner",
             "вверху справа, от основания арки до угла"},
        },
    // clang-format on
    .show = ButtonDescription{"Button2", {24, 373, 115, 25}, "Показать размеры", "Размеры"},
    // One pixel lower than the show button it lies behind.
    .reset = ButtonDescription{"Button4", {24, 374, 115, 25}, "Сброс данных", "Сброс данных"},
    .close = {"Button1", {160, 356, 75, 25}, "Закрыть", "Закрыть"},
    .photo = PhotoButtonDescription{{"Button3", {160, 392, 75, 25}, "Фото >>", "Фотография"}, 6},
    .resetList = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"},
    // The counts are for one layer: each piece is cut alike from the outer
    // cloth, the lining and the padding (three layers), quilted together, and
    // for a pair. The piece is the same either side of its middle, so it is cut
    // on the fold down the middle, along the thigh. The arch and the hem are
    // circular arcs, the hem dipping 1 cm at the middle as drawn; the sides
    // bow out 1.5 cm over the thigh's swell. The knee's lower edge is marked.
    // clang-format off
    .pieces = {
        .pieces = {
            {.name = "набедренник", .count = 2,
             .points = {{"AT", "0", "0"},
                        {"AF", "Label4 / 2 - Label6", "Label5"},
                        {"TR", "Label4 / 2", "Label5"},
                        {"BR", "Label1 / 2", "Label3"},
                        {"BC", "0", "Label3 + 1"},
                        {"AO", "0", "(AF.x * AF.x + Label5 * Label5) / (2 * Label5)"},
                        {"AV", "AF.x / 2", "AO.y - sqrt(AO.y * AO.y - AF.x * AF.x / 4)"},
                        {"SM", "(TR.x + BR.x) / 2 + 1.5", "(TR.y + BR.y) / 2"},
                        {"BO", "0", "BC.y - (BR.x * BR.x + 1) / 2"},
                        {"BV", "BR.x / 2", "BO.y + sqrt((BC.y - BO.y) * (BC.y - BO.y) - BR.x * BR.x / 4)"},
                        {"KB", "0", "Label3 - Label2"},
                        {"KE", "6", "KB.y"}},
             .outline = {{"AT", geometry::EdgeKind::Hem, CurveShape::Arc, {"AV"}},
                         {"AF", geometry::EdgeKind::Hem},
                         {"TR", geometry::EdgeKind::Hem, CurveShape::Smooth, {"SM"}},
                         {"BR", geometry::EdgeKind::Hem, CurveShape::Arc, {"BV"}},
                         {"BC", geometry::EdgeKind::Fold}},
             .grainFrom = "AT", .grainTo = "BC",
             .lines = {{"KB", "KE", "колено"}}},
        },
        .measures = {
            {"Label1", "набедренник", MeasureKind::Across, "BC", "BR", 2},
            {"Label2", "набедренник", MeasureKind::Down, "KB", "BR"},
            {"Label3", "набедренник", MeasureKind::Down, "AT", "BR"},
            {"Label4", "набедренник", MeasureKind::Across, "AT", "TR", 2},
            {"Label5", "набедренник", MeasureKind::Down, "AT", "TR"},
            {"Label6", "набедренник", MeasureKind::Across, "AF", "TR"},
        },
    },
    // clang-format on
};

}  // namespace tavelin
