#include "Garnash.h"

namespace tavelin {

// The mantle: the class name is the garnache's, the window is the mantle's.
const SheetDescription GarnashSheet{
    .className = "TGarnash2",
    .unit = "Garnash",
    .formObject = "Garnash2",
    .caption = "Мантия",
    .clientSize = {480, 433},
    .placement = Placement::CentredOnScreen,
    .statusText = "Мантия",
    .statusWidth = 100,
    .pictures = {{"Image1", {8, 8, 465, 369}, {465, 368}, "Garnash.svg"}},
    // clang-format off
    .labels =
        {
            {"Label7", {82, 20}, Background::White, "M div 6",
             "above the left front neck half-curve: front neck width",
             "над левой половиной горловины переда: ширина горловины переда"},
            {"Label1", {236, 38}, Background::White, "M div 3",
             "across the back neck curve: back neck width",
             "поперёк выреза горловины спинки: ширина горловины спинки"},
            {"Label3", {432, 56}, Background::White, "\"9\"",
             "at the right front corner: front neck depth",
             "в правом углу переда: глубина горловины переда"},
            {"Label2", {216, 96}, Background::Light3D, "\"9\"",
             "inside the back neck curve: back neck depth",
             "внутри выреза горловины спинки: глубина горловины спинки"},
            {"Label5", {184, 20}, Background::White, "L / 2 - M / 4",
             "shoulder segment right of the left arm cut-out",
             "участок плеча справа от левого выреза для руки"},
            {"Label4", {120, 20}, Background::White, "L / 2 - M / 4",
             "shoulder segment left of the left arm cut-out",
             "участок плеча слева от левого выреза для руки"},
            // Its own sum, not the sum of the labels along the top edge.
            {"Label6", {224, 20}, Background::White, "(M div 3) * 2 + L * 2 - M + U + 16",
             "over the whole top edge: total top width",
             "по всему верхнему краю: полная ширина по верху"},
            {"Label8", {18, 160}, Background::White, "A + T + F + 15",
             "at the left, top edge to the hem: length",
             "слева, от верхнего края до подола: длина"},
            {"Label9", {320, 88}, Background::White, "U / 2 + 12",
             "inside the right arm cut-out: its depth",
             "внутри правого выреза для руки: его глубина"},
            {"Label10", {152, 48}, Background::White, "U / 2 + 8",
             "across the left arm cut-out: its width",
             "поперёк левого выреза для руки: его ширина"},
            {"Label11", {216, 336}, Background::Light3D, "2 * (L - M / 2) + M + L",
             "along the hem: hem width",
             "по подолу: ширина подола"},
        },
    // clang-format on
    .show =
        ButtonDescription{"Button2", {88, 384, 129, 25}, "Показать размеры", "Показать размеры"},
    .reset = ButtonDescription{"Button3", {88, 384, 129, 25}, "Сброс данных", "Сброс данных"},
    .close = {"Button1", {320, 384, 75, 25}, "Закрыть", "Закрыть"},
    .resetList = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8",
                  "Label9", "Label10", "Label11"},
    // The mantle is one wide piece, cut as a half on the fold down the centre
    // of the back. Along its straight top edge lie the front neck, a shoulder,
    // the arm cut-out, a shoulder and half the back neck; the two shoulders
    // either side of each arm cut-out are sewn together over the shoulder. The
    // necks are circular arcs square to the fold and to the top edge; the arm
    // cut-out has straight sides and a round bottom. The hem is an arc of the
    // labelled length; the angle it spans, which sets how much lower its middle
    // falls than the front corners, is a parameter. The front edges run
    // straight from the neck to the hem. On cloth narrower than the whole
    // mantle, it is pieced with a seam down the centre of the back.
    // clang-format off
    .pieces = {
        .parameters = {
            {"hemArc", "Дуга подола", 35, 10, 70, false, "°"},
        },
        .pieces = {
            {.name = "мантия", .count = 1,
             .points = {{"FC", "0", "Label3"},
                        {"FV", "Label7 * 0.7071", "Label3 * 0.7071"},
                        {"N", "Label7", "0"},
                        {"A1", "N.x + Label4", "0"},
                        {"A1d", "A1.x", "Label9 - Label10 / 2"},
                        {"AB", "A1.x + Label10 / 2", "Label9"},
                        {"A2d", "A1.x + Label10", "A1d.y"},
                        {"A2", "A2d.x", "0"},
                        {"B", "A2.x + Label5", "0"},
                        {"CB", "B.x + Label1 / 2", "Label2"},
                        // The back neck's arc through its middle, square to the fold.
                        {"BV", "CB.x - Label1 / 4 - Label2 / 2 * tan(atan2(Label2, Label1 / 2) / 2)",
                         "Label2 / 2 + Label1 / 4 * tan(atan2(Label2, Label1 / 2) / 2)"},
                        // The hem's circle: its centre, its corner, its middle on the fold.
                        {"O", "CB.x", "Label8 - Label11 * 57.29578 / hemArc * cos(hemArc / 2)"},
                        {"HC", "CB.x - Label11 * 57.29578 / hemArc * sin(hemArc / 2)", "Label8"},
                        {"HV", "CB.x - Label11 * 57.29578 / hemArc * sin(hemArc / 4)",
                         "O.y + Label11 * 57.29578 / hemArc * cos(hemArc / 4)"},
                        {"HB", "CB.x", "O.y + Label11 * 57.29578 / hemArc"}},
             .outline = {{"FC", geometry::EdgeKind::Opening, CurveShape::Arc, {"FV"}},
                         {"N", geometry::EdgeKind::Seam},
                         {"A1", geometry::EdgeKind::Opening},
                         {"A1d", geometry::EdgeKind::Opening, CurveShape::Arc, {"AB"}},
                         {"A2d", geometry::EdgeKind::Opening},
                         {"A2", geometry::EdgeKind::Seam},
                         {"B", geometry::EdgeKind::Opening, CurveShape::Arc, {"BV"}},
                         {"CB", geometry::EdgeKind::Fold},
                         {"HB", geometry::EdgeKind::Hem, CurveShape::Arc, {"HV"}},
                         {"HC", geometry::EdgeKind::Opening}},
             .grainFrom = "CB", .grainTo = "HB",
             .piecing = {{"CB", "HB", "по середине спинки"}}},
        },
        .measures = {
            {"Label7", "мантия", MeasureKind::Across, "FC", "N"},
            {"Label1", "мантия", MeasureKind::Across, "B", "CB", 2},
            {"Label3", "мантия", MeasureKind::Down, "N", "FC"},
            {"Label2", "мантия", MeasureKind::Down, "B", "CB"},
            {"Label5", "мантия", MeasureKind::Along, "A2", "B"},
            {"Label4", "мантия", MeasureKind::Along, "N", "A1"},
            {"Label8", "мантия", MeasureKind::Down, "N", "HC"},
            {"Label9", "мантия", MeasureKind::Down, "A1", "AB"},
            {"Label10", "мантия", MeasureKind::Across, "A1", "A2"},
            {"Label11", "мантия", MeasureKind::Along, "HB", "HC", 2},
        },
        .unmeasured = {
            {"Label6", "the total top width has a formula of its own: the labelled parts along "
                       "the top edge (two front necks, four shoulders, two arm cut-outs and the "
                       "back neck) add up to it only where M div 3 is twice M div 6, else it is "
                       "1 cm wider. The pieces keep the parts, which the neck, the arms and the "
                       "shoulder seams need"},
        },
        // The shoulder before each arm cut-out is sewn to the one after it.
        .seams = {
            {"мантия", "N", "A1", "мантия", "A2", "B"},
        },
    },
    // clang-format on
};

}  // namespace tavelin
