#include "Aketon.h"

namespace tavelin {

const SheetDescription AketonSheet{
    .className = "TAketon2",
    .unit = "Aketon",
    .formObject = "Aketon2",
    .caption = "Акетон",
    .clientSize = {426, 345},
    .placement = Placement::CentredOnScreen,
    .statusText = "Акетон",
    .statusWidth = 100,
    .pictures = {{"Image1", {6, 8, 415, 282}, {413, 282}, "Aketon.svg"}},
    // clang-format off
    .labels =
        {
            {"Label1", {292, 10}, Background::White, "M div 3",
             "above the back neck: back neck width",
             "над горловиной спинки: ширина горловины спинки"},
            {"Label9", {57, 10}, Background::White, "M div 6",
             "front edge to the shoulder: front neck width",
             "от края полочки до плеча: ширина горловины полочки"},
            {"Label2", {291, 204}, Background::Light3D, "E / 2 + 10",
             "across the back at the waist: back width at the waist",
             "поперёк спинки по талии: ширина спинки по талии"},
            {"Label3", {400, 204}, Background::White, "L - E / 2",
             "at the back's side on the waist line: side inset at the waist",
             "сбоку спинки на линии талии: заужение по талии"},
            {"Label4", {88, 10}, Background::White, "L / 2 - M / 4",
             "above the front shoulder: front shoulder width",
             "над плечом полочки: ширина плеча полочки"},
            {"Label5", {151, 74}, Background::White, "U / 2 + 12",
             "right of the front, shoulder down to the underarm: armhole depth",
             "справа от полочки, от плеча до подмышки: глубина проймы"},
            {"Label6", {40, 46}, Background::White, "7",
             "at the front's top-left corner: front neck depth",
             "в верхнем левом углу полочки: глубина горловины полочки"},
            {"Label8", {310, 76}, Background::Light3D, "6", "in the back neck: back neck depth",
             "в горловине спинки: глубина горловины спинки"},
            {"Label7", {163, 128}, Background::White, "T + 6",
             "right of the front, shoulder to the waist: front length to the waist",
             "справа от полочки, от плеча до талии: длина полочки до талии"},
            {"Label10", {287, 106}, Background::Light3D, "L + 10",
             "across the back at the underarm: back width at the underarm",
             "поперёк спинки на уровне подмышек: ширина спинки под проймой"},
            {"Label11", {214, 62}, Background::White, "14",
             "back's underarm corner to the deepest point of the armhole: armhole width",
             "от угла спинки у подмышки до самой глубокой точки проймы: ширина проймы"},
        },
    // clang-format on
    .show =
        ButtonDescription{"Button2", {72, 297, 115, 25}, "Показать размеры", "Показать размеры"},
    .reset = ButtonDescription{"Button3", {72, 297, 115, 25}, "Сброс данных", "Сброс данных"},
    .close = {"Button1", {280, 297, 75, 25}, "Закрыть", "Закрыть"},
    .resetList = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8",
                  "Label9", "Label10", "Label11"},
};

}  // namespace tavelin
