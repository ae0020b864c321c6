#include "reincoat.h"

namespace tavelin {

const SheetDescription reincoatSheet{
    .className = "Tcoat",
    .unit = "reincoat",
    .formObject = "coat",
    .caption = "Плащ",
    .clientSize = {364, 369},
    .placement = Placement::CentredOnDesktop,
    .statusText = "Плащ",
    .statusWidth = 100,
    .pictures = {{"Image1", {8, 8, 350, 312}, {347, 308}, "reincoat.svg"}},
    // clang-format off
    .labels =
        {
            {"Label1", {128, 264}, Background::White, "A + F + T + 7",
             "along the left front edge, neck hole to outer edge: cloak length",
             "по левому переднему краю, от выреза для шеи до края: длина плаща"},
            {"Label2", {176, 164}, Background::White, "M div 3", "across the neck hole: diameter",
             "поперёк выреза для шеи: диаметр"},
        },
    // clang-format on
    // One two-line note; the reset list leaves it alone.
    .notes =
        {
            {.name = "Label3", .area = {192, 80, 126, 13}, .text = "Кол-во клиньев зависит "},
            {.name = "Label4", .area = {216, 96, 86, 13}, .text = "от ширины ткани"},
        },
    .show =
        ButtonDescription{"Button2", {40, 322, 113, 25}, "Показать размеры", "Показать размеры"},
    .reset = ButtonDescription{"Button3", {40, 322, 113, 25}, "Сброс данных", "Сброс данных"},
    .close = {"Button1", {248, 322, 75, 25}, "Закрыть", "Закрыть"},
    .resetList = {"Label1", "Label2"},
};

}  // namespace tavelin
