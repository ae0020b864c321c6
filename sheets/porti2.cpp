#include "porti2.h"

namespace tavelin {

const SheetDescription porti2Sheet{
    .className = "Tshtani",
    .unit = "porti2",
    .formObject = "shtani",
    .caption = "Порты",
    .clientSize = {328, 322},
    .placement = Placement::DesignedPosition,
    .designedPosition = {191, 107},
    .statusText = "Порты",
    .statusWidth = 60,
    .pictures = {{"Image1", {8, 8, 313, 257}, {312, 256}, "porti2.svg"}},
    // clang-format off
    .labels =
        {
            {"Label1", {208, 19}, Background::White, "\"3\"",
             "at the right corner of the waist: depth of the waist casing",
             "в правом углу пояса: глубина кулиски"},
            {"Label2", {153, 18}, Background::White, "E / 4",
             "along the waist of the right half, from the middle tie to the corner",
             "по поясу правой половины, от средней завязки до угла"},
            {"Label3", {176, 96}, Background::Window, "X / 2 + 5",
             "across the right leg below the gusset: width at the top of the thigh",
             "поперёк правой штанины под ластовицей: ширина по верху бедра"},
            {"Label4", {264, 248}, Background::White, "D / 2 + 2",
             "along the hem of the right leg: width of the leg opening",
             "по низу правой штанины: ширина низа штанины"},
            {"Label5", {272, 104}, Background::White, "A + F + 9",
             "beside the outer side of the right leg, waist to hem: leg length",
             "вдоль внешнего бока правой штанины, от пояса до низа: длина штанины"},
            {"Label6", {32, 72}, Background::White, "\"28\"",
             "at the left, from the middle of the waist down to the crotch",
             "слева, от середины пояса до шага"},
        },
    // clang-format on
    .show =
        ButtonDescription{"Button2", {16, 272, 121, 25}, "Показать размеры", "Показать размеры"},
    .reset = ButtonDescription{"Button3", {16, 272, 121, 25}, "Сброс", "Сброс"},
    .close = {"Button1", {232, 272, 75, 25}, "Закрыть", "Закрыть"},
    .resetList = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"},
};

}  // namespace tavelin
