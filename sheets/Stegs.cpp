#include "Stegs.h"

#include "GarmentPieces.h"

namespace tavelin {
namespace {

// A straight collar piece `height` high, its top corners rounded with a
// radius of a quarter of the height (`corner`).
// clang-format off
PieceDescription collar(std::string_view name, std::string_view corner, std::string_view height) {
    return {.name = name, .count = 1,
            .points = {{"A", corner, "0"},
                       {"B", "Label16 - A.x", "0"},
                       {"R", "Label16", "A.x"},
                       {"RB", "Label16", height},
                       {"BM", "Label16 / 2", height},
                       {"LB", "0", height},
                       {"L", "0", "A.x"},
                       {"K1", "A.x * 0.2929", "A.x * 0.2929"},
                       {"K2", "Label16 - K1.x", "K1.y"}},
            .outline = {{"A", geometry::EdgeKind::Hem},
                        {"B", geometry::EdgeKind::Hem, CurveShape::Arc, {"K2"}},
                        {"R", geometry::EdgeKind::Hem},
                        {"RB", geometry::EdgeKind::Seam},
                        {"BM", geometry::EdgeKind::Seam},
                        {"LB", geometry::EdgeKind::Hem},
                        {"L", geometry::EdgeKind::Hem, CurveShape::Arc, {"K1"}}},
            .grainFrom = "L", .grainTo = "LB"};
}
// clang-format on

const NeckCurve neck = neckOnFold("Label6");

}  // namespace

const SheetDescription StegsSheet{
    .className = "Tsteg3",
    .unit = "Stegs",
    .formObject = "steg3",
    .caption = "Стеганка - новая модель",
    .clientSize = {536, 491},
    .placement = Placement::CentredOnDesktop,
    .statusText = "Стеганка",
    .statusWidth = 120,
    .pictures = {{"Image1", {8, 8, 521, 433}, {521, 432}, "Stegs.svg"}},
    // clang-format off
    .labels =
        {
            {"Label1", {154, 18}, Background::White, "M div 3",
             "across the bodice's neck: neck width",
             "поперёк горловины лифа: ширина горловины"},
            {"Label2", {147, 136}, Background::Light3D, "E / 2 + 15",
             "across the bodice near its lower edge: bodice width",
             "поперёк лифа у нижнего края: ширина лифа"},
            {"Label3", {98, 12}, Background::White, "L / 2 - (M div 6)",
             "above the left shoulder, shoulder point to the neck: shoulder width",
             "над левым плечом, от плечевой точки до горловины: ширина плеча"},
            {"Label4", {270, 78}, Background::White, "U / 2 + 12",
             "right of the bodice, shoulder down to the underarm: armhole depth",
             "справа от лифа, от плеча до подмышки: глубина проймы"},
            {"Label5", {384, 40}, Background::Light3D, "(U / 2 + 12) * 2",
             "across the sleeve's wide end: sleeve width",
             "поперёк широкого конца рукава: ширина рукава"},
            {"Label6", {164, 42}, Background::HighlightText, "\"9\"",
             "inside the neck: neck depth",
             "в горловине: глубина горловины"},
            {"Label7", {254, 52}, Background::White, "\"4\"",
             "neck point down to the shoulder point: shoulder slope",
             "от точки у горловины до плечевой точки: скос плеча"},
            {"Label8", {146, 420}, Background::White, "E + 40", "under the skirt: hem width",
             "под юбкой: ширина подола"},
            {"Label9", {60, 12}, Background::White, "\"12\"",
             "above the top left, bodice side to shoulder point: armhole width",
             "вверху слева, от бока лифа до плечевой точки: ширина проймы"},
            {"Label10", {292, 136}, Background::White, "T - 6 - U / 2",
             "right of the bodice, underarm down to its lower edge: side height",
             "справа от лифа, от подмышки до нижнего края: высота бока"},
            {"Label11", {200, 288}, Background::Light3D, "F + 6",
             "inside the skirt, top edge to the hem: skirt length",
             "внутри юбки, от верхнего края до подола: длина юбки"},
            {"Label12", {326, 166}, Background::White, "J + K",
             "left of the sleeve, crown to cuff: sleeve length",
             "слева от рукава, от оката до манжеты: длина рукава"},
            {"Label13", {386, 254}, Background::White, "(P / 2 + 4) * 2",
             "under the sleeve's narrow end: cuff width",
             "под узким концом рукава: ширина манжеты"},
            {"Label14", {368, 320}, Background::Light3D, "\"8\"",
             "on the front collar strip: its height",
             "на передней полосе воротника: её высота"},
            {"Label15", {476, 388}, Background::White, "\"10\"",
             "right of the back collar strip: its height",
             "справа от задней полосы воротника: её высота"},
            // Real division: a fraction whenever M is not even.
            {"Label16", {378, 418}, Background::White, "M / 2",
             "under the back collar strip: length of a collar strip",
             "под задней полосой воротника: длина полосы воротника"},
        },
    // clang-format on
    .show =
        ButtonDescription{"Button1", {48, 444, 145, 25}, "Показать размеры", "Показать размеры"},
    .reset = ButtonDescription{"Button3", {48, 444, 145, 25}, "Сброс данных", "Сброс данных"},
    .close = {"Button2", {416, 444, 75, 25}, "Закрыть", "Закрыть"},
    .resetList = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8",
                  "Label9", "Label10", "Label11", "Label12", "Label13", "Label14", "Label15",
                  "Label16"},
    // The counts are for one layer: every piece is cut alike from the outer
    // cloth, the lining and the padding (three layers), quilted together.
    // The coat goes on over the head: the bodice is cut twice, front and back
    // alike, each on the fold down its centre; the skirt twice, whole, each
    // with its slit (on narrow cloth pieced down the middle, the slit the
    // seam's open end); the collar's two strips tie together at the sides. The underarm stands
    // where the bodice's width puts it; the sleeve's crown is the armhole's
    // own curve turned up, as high as the armhole is wide, so each half of it
    // sews into an armhole of its length; the gusset goes under the arm.
    // Necks and armholes are quarter ellipses; the skirt's hem curves up a
    // little to the sides, as drawn; the collar strips keep their lower
    // corners square where they are sewn to the neck.
    // clang-format off
    .pieces = {
        .parameters = {
            {"hemRise", "Подъём подола к бокам", 3, 0, 8},
        },
        .pieces = {
            {.name = "лиф", .count = 2,
             .points = joined(bodyWithArmholePoints({.neckX = "Label1 / 2",
                                                     .shoulderX = "N.x + Label3",
                                                     .shoulderY = "Label7",
                                                     .underarmX = "Label2 / 2",
                                                     .underarmY = "S.y + Label4",
                                                     .waistX = "Label2 / 2",
                                                     .waistY = "H.y + Label10",
                                                     .armholeThirdY = "S.y + Label4 * 0.5",
                                                     .armholeTwoThirdsY = "S.y + Label4 * 0.866"}),
                              neck.points),
             .outline = joined(bodyWithArmholeOutline(geometry::EdgeKind::Fold),
                               {neck.edge}),
             .grainFrom = "C", .grainTo = "B"},
            {.name = "юбка", .count = 2,
             .points = {{"TL", "-Label2 / 2", "0"},
                        {"TM", "0", "0"},
                        {"TR", "Label2 / 2", "0"},
                        {"HR", "Label8 / 2", "Label11 - hemRise"},
                        {"HM", "0", "Label11"},
                        {"HL", "-Label8 / 2", "HR.y"},
                        {"ST", "0", "Label11 / 2"},
                        {"DL", "TL.x", "HR.y"},
                        {"DR", "TR.x", "HR.y"}},
             .outline = {{"TL", geometry::EdgeKind::Seam},
                         {"TM", geometry::EdgeKind::Seam},
                         {"TR", geometry::EdgeKind::Seam},
                         {"HR", geometry::EdgeKind::Hem, CurveShape::Arc, {"HM"}},
                         {"HL", geometry::EdgeKind::Seam}},
             .grainFrom = "TM", .grainTo = "HM",
             .lines = {{"HM", "ST", "разрез"}, {"TL", "DL", ""}, {"TR", "DR", ""}},
             .piecing = {{"TM", "HM", "по середине, над разрезом"}}},
            {.name = "рукав", .count = 2,
             .points = {{"CL", "-Label5 / 2", "0"},
                        {"CT", "0", "-max(Label2 / 2 - Label1 / 2 - Label3, 2)"},
                        {"CR", "Label5 / 2", "0"},
                        {"KR", "Label13 / 2", "Label12 + CT.y"},
                        {"KL", "-Label13 / 2", "KR.y"},
                        {"KM", "0", "KR.y"},
                        {"V1", "CL.x * 0.866", "CT.y * 0.5"},
                        {"V2", "CL.x * 0.5", "CT.y * 0.866"},
                        {"V3", "CR.x * 0.5", "CT.y * 0.866"},
                        {"V4", "CR.x * 0.866", "CT.y * 0.5"}},
             .outline = {{"CL", geometry::EdgeKind::Seam, CurveShape::Smooth, {"V1", "V2"}},
                         {"CT", geometry::EdgeKind::Seam, CurveShape::Smooth, {"V3", "V4"}},
                         {"CR", geometry::EdgeKind::Seam},
                         {"KR", geometry::EdgeKind::Hem},
                         {"KL", geometry::EdgeKind::Seam}},
             .grainFrom = "CT", .grainTo = "KM",
             .lines = {{"CT", "KM", "середина рукава"}}},
            gusset(2),
            collar("воротник перед", "Label14 / 4", "Label14"),
            collar("воротник зад", "Label15 / 4", "Label15"),
        },
        .measures = {
            {"Label1", "лиф", MeasureKind::Across, "C", "N", 2},
            {"Label2", "лиф", MeasureKind::Across, "B", "W", 2},
            {"Label3", "лиф", MeasureKind::Across, "N", "S"},
            {"Label4", "лиф", MeasureKind::Down, "S", "H"},
            {"Label5", "рукав", MeasureKind::Across, "CL", "CR"},
            {"Label6", "лиф", MeasureKind::Down, "N", "C"},
            {"Label7", "лиф", MeasureKind::Down, "N", "S"},
            {"Label8", "юбка", MeasureKind::Across, "HL", "HR"},
            {"Label10", "лиф", MeasureKind::Down, "H", "W"},
            {"Label11", "юбка", MeasureKind::Down, "TM", "HM"},
            {"Label12", "рукав", MeasureKind::Down, "CT", "KM"},
            {"Label13", "рукав", MeasureKind::Across, "KL", "KR"},
            {"Label14", "воротник перед", MeasureKind::Down, "A", "LB"},
            {"Label15", "воротник зад", MeasureKind::Down, "A", "LB"},
            {"Label16", "воротник зад", MeasureKind::Across, "LB", "RB"},
        },
        .unmeasured = {
            {"Label9", "contradicts the widths: the shoulder point lies Label1 / 2 + Label3 "
                       "from the centre and the side Label2 / 2, E / 4 + 7.5 - L / 2 apart "
                       "(5.5 cm for the sample person), not 12; the pieces keep the widths, "
                       "and the sleeve's crown is as high as that armhole is wide"},
        },
        // Each strip of the collar is eased onto its half of the neck, up to
        // 1.5 cm over its length.
        .seams = {
            {"рукав", "CL", "CT", "лиф", "S", "H", 0, 0.3},
            {"рукав", "CT", "CR", "лиф", "S", "H", 0, 0.3},
            {"юбка", "TL", "TM", "лиф", "W", "B"},
            {"воротник перед", "RB", "BM", "лиф", "C", "N", 0, 0.75},
            {"воротник зад", "RB", "BM", "лиф", "C", "N", 0, 0.75},
        },
    },
    // clang-format on
};

}  // namespace tavelin
