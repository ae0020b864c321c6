#include "reincoat.h"

namespace tavelin {
namespace {

// A gore of the cloak's ring, its middle on the grain, with the ring's centre.
// clang-format off
const std::vector<PiecePointDescription> gorePoints{
    {"C", "0", "0"},
    {"NL", "-Label2 / 2 * sin(circle / gores / 2)", "Label2 / 2 * cos(circle / gores / 2)"},
    {"NM", "0", "Label2 / 2"},
    {"NR", "-NL.x", "NL.y"},
    {"HR", "(Label2 / 2 + Label1) * sin(circle / gores / 2)",
     "(Label2 / 2 + Label1) * cos(circle / gores / 2)"},
    {"HM", "0", "Label2 / 2 + Label1"},
    {"HL", "-HR.x", "HR.y"},
};
// clang-format on

}  // namespace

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
    // The cloak is a part of a ring round the neck hole, open at the front,
    // made of equal gores whose seams run from the neck to the hem; each gore's
    // middle lies on the grain. How many gores depends on the cloth's width, so
    // their number is a parameter: the cutting layout can take the fewest whose
    // gore still fits across its cloth. The two front gores carry the front
    // edges and are each other's mirror image.
    // clang-format off
    .pieces = {
        .parameters = {
            {"gores", "Число клиньев", 6, 4, 16, true, "шт."},
            {"circle", "Доля круга", 270, 180, 330, false, "°"},
        },
        .pieces = {
            {.name = "передний клин", .count = 2, .mirrored = true,
             .points = gorePoints,
             .outline = {{"NL", geometry::EdgeKind::Opening, CurveShape::Arc, {"NM"}},
                         {"NR", geometry::EdgeKind::Seam},
                         {"HR", geometry::EdgeKind::Hem, CurveShape::Arc, {"HM"}},
                         {"HL", geometry::EdgeKind::Opening}},
             .grainFrom = "NM", .grainTo = "HM"},
            {.name = "клин",
             .points = gorePoints,
             .outline = {{"NL", geometry::EdgeKind::Opening, CurveShape::Arc, {"NM"}},
                         {"NR", geometry::EdgeKind::Seam},
                         {"HR", geometry::EdgeKind::Hem, CurveShape::Arc, {"HM"}},
                         {"HL", geometry::EdgeKind::Seam}},
             .grainFrom = "NM", .grainTo = "HM",
             .countBy = "gores - 2"},
        },
        .measures = {
            {"Label1", "передний клин", MeasureKind::Along, "HL", "NL"},
            {"Label2", "передний клин", MeasureKind::Distance, "C", "NM", 2},
        },
        .seams = {
            {"передний клин", "NR", "HR", "клин", "HL", "NL"},
            {"клин", "NR", "HR", "клин", "HL", "NL"},
        },
    },
    // clang-format on
};

}  // namespace tavelin
