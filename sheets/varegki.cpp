#include "varegki.h"

namespace tavelin {

const SheetDescription varegkiSheet{
    .className = "Tvar2",
    .unit = "varegki",
    .formObject = "var2",
    .caption = "Варежки",
    .clientSize = {508, 343},
    .placement = Placement::CentredOnDesktop,
    .statusText = "Варежки",
    .statusWidth = 100,
    .pictures = {{"Image1", {8, 8, 497, 281}, {492, 278}, "varegki.svg"}},
    // clang-format off
    .labels =
        {
            {"Label1", {224, 264}, Background::White, "Q + 6",
             "under the middle piece: width of its bottom edge"},
            {"Label2", {408, 264}, Background::White, "Q + 6",
             "under the right piece: width of its bottom edge"},
            {"Label3", {330, 198}, Background::White, "11",
             "at the left of the right piece's cuff: its length"},
            {"Label4", {242, 94}, Background::Light3D, "N + 2",
             "in the middle piece, top down to the wrist line: length of the hand part"},
            {"Label5", {408, 144}, Background::Light3D, "Q + 2",
             "along the right piece's wrist line: width at the wrist"},
            {"Label6", {248, 144}, Background::Light3D, "Q + 2",
             "along the middle piece's wrist line: width at the wrist"},
            {"Label7", {88, 80}, Background::Light3D, "Q + 2", "across the left piece: its width"},
            {"Label8", {242, 200}, Background::Light3D, "11",
             "in the middle piece's cuff: its length"},
            {"Label9", {424, 208}, Background::Light3D, "11",
             "in the middle of the right piece's cuff: its length"},
            {"Label10", {332, 122}, Background::White, "(N + 2) / 3",
             "at the left of the right piece, wrist line up to where the lobe begins"},
            {"Label11", {16, 72}, Background::White, "(N + 2) / 3 + (N + 2) / 3",
             "at the left of the left piece, top down to the step"},
            {"Label14", {72, 240}, Background::White, "7.5", "thumb length"},
            {"Label16", {72, 256}, Background::White, "3.5", "width"},
        },
    // clang-format on
    // The row captions of the small table whose values are Label14 and Label16.
    .notes =
        {
            {.name = "Label12", .area = {24, 224, 85, 13}, .text = "Длина большого"},
            {.name = "Label13", .area = {24, 240, 36, 13}, .text = "пальца"},
            {.name = "Label15", .area = {24, 256, 39, 13}, .text = "Ширина"},
        },
    .show =
        ButtonDescription{"Button2", {34, 294, 139, 25}, "Показать размеры", "Показать размеры"},
    .reset = ButtonDescription{"Button4", {34, 294, 139, 25}, "Сброс данных", "Сброс данных"},
    .close = {"Button1", {236, 294, 75, 25}, "Закрыть", "Закрыть"},
    .photo = PhotoButtonDescription{{"Button3", {402, 294, 75, 25}, "Фото >>", "Фотография"}, 7},
    .resetList = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8",
                  "Label9", "Label10", "Label11", "Label14", "Label16"},
};

}  // namespace tavelin
