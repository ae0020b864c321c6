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
};

}  // namespace tavelin
