/*
 * Describes the mitten sheet purely as data: where the picture, labels, captions and buttons sit,
 * and the formula behind each label. Tvar2 passes the description to PatternSheet, and the main
 * window's menu reaches the finished window through the form object name "var2". A change of
 * measurements or layout is therefore made in this table and needs no new code.
 */
#include "varegki.h"

namespace tavelin {

// Formulas use measurement letters and write decimals with a point. For N = 19 and Q = 10, Label4
// is 21, Label10 is (19 + 2) / 3 = 7, Label11 is 7 + 7 = 14, Label1 is 16 and Label5 is 12. Show
// and reset share one rectangle, so the one in front hides the other. resetList repeats the names
// of the thirteen entries in labels and leaves out the fixed notes Label12, Label13 and Label15; a
// new label belongs in both lists. Designated initialisers must keep the order in which the struct
// declares its members.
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
             "under the middle piece: width of its bottom edge",
             "под средней деталью: ширина её нижнего края"},
            {"Label2", {408, 264}, Background::White, "Q + 6",
             "under the right piece: width of its bottom edge",
             "под правой деталью: ширина её нижнего края"},
            {"Label3", {330, 198}, Background::White, "11",
             "at the left of the right piece's cuff: its length",
             "слева от манжеты правой детали: её длина"},
            {"Label4", {242, 94}, Background::Light3D, "N + 2",
             "in the middle piece, top down to the wrist line: length of the hand part",
             "в средней детали, от верха до линии запястья: длина кисти"},
            {"Label5", {408, 144}, Background::Light3D, "Q + 2",
             "along the right piece's wrist line: width at the wrist",
             "по линии запястья правой детали: ширина у запястья"},
            {"Label6", {248, 144}, Background::Light3D, "Q + 2",
             "along the middle piece's wrist line: width at the wrist",
             "по линии запястья средней детали: ширина у запястья"},
            {"Label7", {88, 80}, Background::Light3D, "Q + 2", "across the left piece: its width",
             "поперёк левой детали: её ширина"},
            {"Label8", {242, 200}, Background::Light3D, "11",
             "in the middle piece's cuff: its length",
             "в манжете средней детали: её длина"},
            {"Label9", {424, 208}, Background::Light3D, "11",
             "in the middle of the right piece's cuff: its length",
             "посередине манжеты правой детали: её длина"},
            {"Label10", {332, 122}, Background::White, "(N + 2) / 3",
             "at the left of the right piece, wrist line up to where the lobe begins",
             "слева от правой детали, от линии запястья до начала выступа"},
            {"Label11", {16, 72}, Background::White, "(N + 2) / 3 + (N + 2) / 3",
             "at the left of the left piece, top down to the step",
             "слева от левой детали, от верха до уступа"},
            {"Label14", {72, 240}, Background::White, "7.5", "thumb length",
             "длина большого пальца"},
            {"Label16", {72, 256}, Background::White, "3.5", "width",
             "ширина"},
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
