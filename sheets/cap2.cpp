#include "cap2.h"

namespace tavelin {

const SheetDescription cap2Sheet{
    .className = "Tcap",
    .unit = "cap2",
    .formObject = "cap",
    .caption = "Шапка (таблетка)",
    .clientSize = {194, 209},
    .placement = Placement::CentredOnDesktop,
    .statusText = "Шапка",
    .statusWidth = 60,
    .pictures = {{"Image1", {11, 8, 173, 145}, {171, 145}, "cap2.svg"}},
    // clang-format off
    .labels =
        {
            // Real division: the crown shows a fraction unless M is a multiple of 3.
            {"Label1", {93, 28}, Background::White, "M / 3", "crown diameter",
             "диаметр донца"},
            {"Label2", {88, 128}, Background::White, "M + 1", "under the band: band length",
             "под околышем: длина околыша"},
            {"Label3", {125, 68}, Background::White, "\"12\"", "band height",
             "высота околыша"},
        },
    // clang-format on
    .show = ButtonDescription{"Button2", {8, 160, 109, 25}, "Показать размеры", "Показать размеры"},
    .reset = ButtonDescription{"Button3", {8, 160, 109, 25}, "Сброс", "Сброс"},
    .close = {"Button1", {123, 160, 64, 25}, "Закрыть", "Закрыть"},
    .resetList = {"Label1", "Label2", "Label3"},
    // The crown is a whole disc; the band a straight strip closed into a ring
    // by a seam at its ends. The crown's edge, π × M / 3, is some 1.7 cm longer
    // than the band: it is eased into the band's top edge.
    // clang-format off
    .pieces = {
        .pieces = {
            {.name = "донце", .count = 1,
             .points = {{"L", "-Label1 / 2", "0"},
                        {"LT", "-Label1 / 2 * 0.7071", "-Label1 / 2 * 0.7071"},
                        {"T", "0", "-Label1 / 2"},
                        {"TR", "Label1 / 2 * 0.7071", "-Label1 / 2 * 0.7071"},
                        {"R", "Label1 / 2", "0"},
                        {"RB", "Label1 / 2 * 0.7071", "Label1 / 2 * 0.7071"},
                        {"B", "0", "Label1 / 2"},
                        {"BL", "-Label1 / 2 * 0.7071", "Label1 / 2 * 0.7071"}},
             .outline = {{"L", geometry::EdgeKind::Seam, CurveShape::Arc, {"LT"}},
                         {"T", geometry::EdgeKind::Seam, CurveShape::Arc, {"TR"}},
                         {"R", geometry::EdgeKind::Seam, CurveShape::Arc, {"RB"}},
                         {"B", geometry::EdgeKind::Seam, CurveShape::Arc, {"BL"}}},
             .grainFrom = "T", .grainTo = "B"},
            {.name = "околыш", .count = 1,
             .points = {{"TL", "0", "0"},
                        {"TM", "Label2 / 2", "0"},
                        {"TR", "Label2", "0"},
                        {"BR", "Label2", "Label3"},
                        {"BL", "0", "Label3"}},
             .outline = {{"TL", geometry::EdgeKind::Seam},
                         {"TM", geometry::EdgeKind::Seam},
                         {"TR", geometry::EdgeKind::Seam},
                         {"BR", geometry::EdgeKind::Hem},
                         {"BL", geometry::EdgeKind::Seam}},
             .grainFrom = "TL", .grainTo = "TR"},
        },
        .measures = {
            {"Label1", "донце", MeasureKind::Distance, "L", "R"},
            {"Label2", "околыш", MeasureKind::Along, "TL", "TR"},
            {"Label3", "околыш", MeasureKind::Along, "TR", "BR"},
        },
        // Each half of the crown's edge into one half of the band's top.
        .seams = {
            {"донце", "L", "R", "околыш", "TL", "TM", 0.85, 0.25},
            {"донце", "R", "L", "околыш", "TM", "TR", 0.85, 0.25},
            {"околыш", "TR", "BR", "околыш", "BL", "TL"},
        },
    },
    // clang-format on
};

}  // namespace tavelin
