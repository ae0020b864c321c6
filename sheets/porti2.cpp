#include "porti2.h"

#include "GarmentPieces.h"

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
    // Each leg is one piece folded along its straight outer side, as the
    // drawing shows it lying flat, so its front and back halves match. The
    // legs are sewn to each other from the middle of the waist down to the
    // crotch, and each leg's inner sides to each other, with the printed
    // 15 cm square gusset at the crotch. How far the legs spread is left open
    // by the drawing: a parameter, how far the hem's outer corner lies out
    // past the waist's (`U` is the outer side's direction); the crotch corner
    // then lies where the width across the thigh puts it.
    // clang-format off
    .pieces = {
        .parameters = {
            {"spread", "Вынос низа штанины вбок", 35, 15, 55},
        },
        .pieces = {
            {.name = "штанина", .count = 2,
             .points = {{"U", "spread / Label5", "sqrt(1 - spread * spread / (Label5 * Label5))"},
                        {"WC", "0", "0"},
                        {"WO", "Label2", "0"},
                        {"HO", "WO.x + Label5 * U.x", "Label5 * U.y"},
                        {"HI", "HO.x - Label4 * U.y", "HO.y + Label4 * U.x"},
                        {"K", "Label2 - (Label3 - Label6 * U.x) / U.y", "Label6"},
                        {"T3", "WO.x + ((K.x - WO.x) * U.x + K.y * U.y) * U.x",
                         "((K.x - WO.x) * U.x + K.y * U.y) * U.y"},
                        {"CL1", "0", "Label1"},
                        {"CL2", "WO.x + Label1 * U.x / U.y", "Label1"}},
             .outline = {{"WC", geometry::EdgeKind::Hem},
                         {"WO", geometry::EdgeKind::Fold},
                         {"HO", geometry::EdgeKind::Hem},
                         {"HI", geometry::EdgeKind::Seam},
                         {"K", geometry::EdgeKind::Seam}},
             .grainFrom = "WO", .grainTo = "HO",
             .lines = {{"CL1", "CL2", "кулиска"}}},
            gusset(1),
        },
        .measures = {
            {"Label1", "штанина", MeasureKind::Down, "WC", "CL1"},
            {"Label2", "штанина", MeasureKind::Distance, "WC", "WO"},
            {"Label3", "штанина", MeasureKind::Distance, "K", "T3"},
            {"Label4", "штанина", MeasureKind::Distance, "HO", "HI"},
            {"Label5", "штанина", MeasureKind::Distance, "WO", "HO"},
            {"Label6", "штанина", MeasureKind::Down, "WC", "K"},
        },
    },
    // clang-format on
};

}  // namespace tavelin
