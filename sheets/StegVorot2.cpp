#include "StegVorot2.h"

namespace tavelin {

const SheetDescription StegVorot2Sheet{
    .className = "TStegVorot",
    .unit = "StegVorot2",
    .formObject = "StegVorot",
    .caption = "Стеганный ворот",
    .clientSize = {378, 244},
    .placement = Placement::CentredOnDesktop,
    .statusText = "Стеганный ворот",
    .statusWidth = 100,
    .pictures = {{"Image1", {8, 8, 364, 179}, {362, 177}, "StegVorot2.svg"}},
    // clang-format off
    .labels =
        {
            {"Label1", {164, 38}, Background::White, "\"9\"",
             "beside the upright band: its height",
             "у стойки: её высота"},
            {"Label3", {271, 51}, Background::Grey, "M div 3",
             "from the arrows in the neck hole: diameter of the hole",
             "по стрелкам в вырезе для шеи: диаметр выреза"},
            {"Label2", {95, 8}, Background::White, "M div 3", "above the upright band: its width",
             "над стойкой: её ширина"},
            {"Label4", {202, 144}, Background::White, "L",
             "from the diagonal across the ring: outer diameter",
             "по диагонали через кольцо: внешний диаметр"},
            {"Label5", {9, 75}, Background::White, "L / 2 - (M div 6)",
             "beside the flared skirt: its height",
             "у расклёшенного оплечья: его высота"},
            {"Label6", {70, 117}, Background::White, "M",
             "above the strip of the strap: its length",
             "над полосой ремня: её длина"},
            {"Label7", {161, 117}, Background::White, "\"10\"",
             "above the end tab of the strap: its length",
             "над концевым язычком ремня: его длина"},
        },
    // clang-format on
    .show =
        ButtonDescription{"Button2", {48, 194, 115, 25}, "Показать размеры", "Показать размеры"},
    .reset = ButtonDescription{"Button3", {48, 194, 115, 25}, "Сброс данных", "Сброс данных"},
    .close = {"Button1", {256, 194, 75, 25}, "Закрыть", "Закрыть"},
    .resetList = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7"},
    // The counts are for one layer: each piece is cut alike from the outer
    // cloth, the lining and the padding (three layers), quilted together. The
    // ring that lies on the shoulders is cut in two halves, sewn together
    // across from the slit that opens between their other ends (a fold there
    // would leave the slit's edges no allowance, both lying on its line).
    // The strap is the upright band: its lower edge is sewn round the neck
    // hole, its ends meet at the slit and the tab's slots close over the two
    // buttons at its other end; the hole's edge, π (M div 3) round, is eased
    // onto the strap's M, up to 3.5 cm over the whole neck.
    // clang-format off
    .pieces = {
        .pieces = {
            {.name = "оплечье", .count = 2,
             .points = {{"OL", "-Label4 / 2", "0"},
                        {"OT", "0", "-Label4 / 2"},
                        {"OR", "Label4 / 2", "0"},
                        {"IR", "Label3 / 2", "0"},
                        {"IT", "0", "-Label3 / 2"},
                        {"IL", "-Label3 / 2", "0"}},
             .outline = {{"OL", geometry::EdgeKind::Hem, CurveShape::Arc, {"OT"}},
                         {"OR", geometry::EdgeKind::Seam},
                         {"IR", geometry::EdgeKind::Seam, CurveShape::Arc, {"IT"}},
                         {"IL", geometry::EdgeKind::Opening}},
             .grainFrom = "IT", .grainTo = "OT"},
            {.name = "стойка", .count = 1,
             .points = {{"TL", "0", "0"},
                        {"D0", "Label6", "0"},
                        {"TE", "Label6 + Label7 - Label1 / 2", "0"},
                        {"TT", "Label6 + Label7", "Label1 / 2"},
                        {"BE", "TE.x", "Label1"},
                        {"DB", "Label6", "Label1"},
                        {"MB", "Label6 / 2", "Label1"},
                        {"BL", "0", "Label1"},
                        {"S1", "Label6 + Label7 * 0.25", "Label1 * 0.3"},
                        {"S2", "S1.x", "Label1 * 0.7"},
                        {"S3", "Label6 + Label7 * 0.55", "S1.y"},
                        {"S4", "S3.x", "S2.y"}},
             .outline = {{"TL", geometry::EdgeKind::Hem},
                         {"D0", geometry::EdgeKind::Hem},
                         {"TE", geometry::EdgeKind::Hem, CurveShape::Arc, {"TT"}},
                         {"BE", geometry::EdgeKind::Hem},
                         {"DB", geometry::EdgeKind::Seam},
                         {"MB", geometry::EdgeKind::Seam},
                         {"BL", geometry::EdgeKind::Hem}},
             .grainFrom = "TL", .grainTo = "D0",
             .lines = {{"D0", "DB", ""}, {"S1", "S2", "прорезь"}, {"S3", "S4", "прорезь"}}},
        },
        .measures = {
            {"Label1", "стойка", MeasureKind::Down, "TL", "BL"},
            {"Label3", "оплечье", MeasureKind::Distance, "IL", "IR"},
            // Standing round the hole, the band is as wide as the hole across.
            {"Label2", "оплечье", MeasureKind::Distance, "IL", "IR"},
            {"Label4", "оплечье", MeasureKind::Distance, "OL", "OR"},
            {"Label6", "стойка", MeasureKind::Across, "BL", "DB"},
            {"Label7", "стойка", MeasureKind::Across, "D0", "TT"},
        },
        .unmeasured = {
            {"Label5", "the flared part's height seen from the side; laid flat it is the "
                       "ring's width (L - M div 3) / 2, half a centimetre less where M div 3 "
                       "is odd, and the ring keeps the neck hole and the outer diameter"},
        },
        .seams = {
            {"оплечье", "IR", "IL", "стойка", "DB", "MB", 0.8, 0.9},
        },
    },
    // clang-format on
};

}  // namespace tavelin
