#include "Armed.h"

namespace tavelin {

const SheetDescription ArmedSheet{
    .className = "TArmed2",
    .unit = "Armed",
    .formObject = "Armed2",
    .caption = "Армет",
    .clientSize = {500, 405},
    .placement = Placement::CentredOnScreen,
    .statusText = "Армет",
    .statusWidth = 100,
    .pictures = {{"Image1", {8, 8, 486, 344}, {483, 343}, "Armed.svg"}},
    // clang-format off
    .labels =
        {
            {"Label1", {176, 8}, Background::White, "M + 6", "above the band: its full length",
             "над околышем: его полная длина"},
            {"Label2", {182, 276}, Background::White, "M",
             "beside the circle of the top, from top to bottom",
             "у круга донца, сверху вниз"},
            {"Label3", {396, 114}, Background::White, "O - 3",
             "at the right, band's lower edge to the bottom of the hanging part",
             "справа, от нижнего края околыша до низа назатыльника"},
            {"Label4", {400, 64}, Background::White, "\"7\"", "at the right: height of the band",
             "справа: высота околыша"},
            {"Label5", {328, 128}, Background::White, "\"6\"", "beside the slit: its length",
             "у разреза: его длина"},
            {"Label6", {190, 168}, Background::White, "(M + 6) - (R - 1)",
             "under the hanging part: its width",
             "под назатыльником: его ширина"},
            {"Label7", {16, 152}, Background::White, "1.5",
             "under the left end of the band: spacing of the stitch lines",
             "под левым концом околыша: шаг строчек"},
            {"Label8", {360, 248}, Background::White, "M + 8.5", "length of the roll",
             "длина валика"},
            {"Label9", {385, 301}, Background::White, "3.5",
             "between the two lines of the roll: its width",
             "между двумя линиями валика: его ширина"},
        },
    // clang-format on
    .show =
        ButtonDescription{"Button2", {38, 358, 115, 25}, "Показать размеры", "Показать размеры"},
    .reset = ButtonDescription{"Button4", {38, 358, 115, 25}, "Сброс данных", "Сброс данных"},
    .close = {"Button1", {254, 358, 75, 25}, "Закрыть", "Закрыть"},
    .photo =
        PhotoButtonDescription{{"Button3", {402, 358, 75, 25}, "Фото >>", "Посмотреть фотографию"},
                               8},
    .resetList = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8",
                  "Label9"},
};

}  // namespace tavelin
