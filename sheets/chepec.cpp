#include "chepec.h"

namespace tavelin {

const SheetDescription chepecSheet{
    .className = "Tchepes",
    .unit = "chepec",
    .formObject = "chepes",
    .caption = "Стеганный чепец",
    .clientSize = {208, 273},
    .placement = Placement::CentredOnDesktop,
    .statusText = "Стег. чепец",
    .statusWidth = 70,
    .pictures = {{"Image1", {8, 8, 193, 209}, {189, 206}, "chepec.svg"}},
    // clang-format off
    .labels =
        {
            {"Label1", {12, 94}, Background::White, "O - 10",
             "along the straight left edge: its length",
             "по прямому левому краю: его длина"},
            {"Label2", {104, 96}, Background::Light3D, "M / 2 - R + 4",
             "left edge to the lower right corner: width of the piece",
             "от левого края до нижнего правого угла: ширина детали"},
        },
    // clang-format on
    .show = ButtonDescription{"Button2", {8, 224, 113, 25}, "Показать размеры", "Размеры"},
    .reset = ButtonDescription{"Button3", {8, 224, 113, 25}, "Сброс данных", "Сброс данных"},
    .close = {"Button1", {128, 224, 75, 25}, "Закрыть", "Закрыть"},
    .resetList = {"Label1", "Label2"},
    // The counts are for one layer: each half is cut alike from the outer
    // cloth, the lining and the padding (three layers), quilted together. The
    // two halves, mirror images, are sewn together along the top, the round
    // back corner and the back edge, over the crown; the straight edge frames
    // the face, the hollow lower edge runs under the jaw to the ties. The
    // drawing gives only the face edge and the width: the rest keeps its
    // proportions to them (the top rising 7 % of the face edge, the lower
    // back corner half way down).
    // clang-format off
    .pieces = {
        .pieces = {
            {.name = "половина чепца", .count = 2, .mirrored = true,
             .points = {{"TL", "0", "0"},
                        {"TE", "Label2 * 0.756", "-Label1 * 0.07"},
                        {"CV", "Label2 * 0.947", "-Label1 * 0.031"},
                        {"RT", "Label2", "Label1 * 0.15"},
                        {"LR", "Label2", "Label1 * 0.49"},
                        {"LV1", "Label2 * 0.784", "Label1 * 0.538"},
                        {"LV2", "Label2 * 0.524", "Label1 * 0.629"},
                        {"LV3", "Label2 * 0.252", "Label1 * 0.779"},
                        {"BL", "0", "Label1"}},
             .outline = {{"TL", geometry::EdgeKind::Seam},
                         {"TE", geometry::EdgeKind::Seam, CurveShape::Smooth, {"CV"}},
                         {"RT", geometry::EdgeKind::Seam},
                         {"LR", geometry::EdgeKind::Hem, CurveShape::Smooth, {"LV1", "LV2", "LV3"}},
                         {"BL", geometry::EdgeKind::Hem}},
             .grainFrom = "TL", .grainTo = "BL"},
        },
        .measures = {
            {"Label1", "половина чепца", MeasureKind::Along, "BL", "TL"},
            {"Label2", "половина чепца", MeasureKind::Across, "BL", "LR"},
        },
    },
    // clang-format on
};

}  // namespace tavelin
