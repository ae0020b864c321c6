#include "ButtonFaceStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionButton>
#include <algorithm>

namespace tavelin {
namespace {

constexpr int narrowWidth = 2 * ButtonFaceStyle::sideWidth + 1;
// Faces of every state and palette a run meets; a desktop that keeps changing
// its palette starts them again.
constexpr qsizetype facesKept = 256;

// The face as wide as asked: its sides as they are, its middle column repeated.
QImage widened(const QImage& face, int width) {
    const int side = ButtonFaceStyle::sideWidth;
    QImage wide(width, face.height(), face.format());
    for (int y = 0; y < face.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(face.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(wide.scanLine(y));
        std::copy(from, from + side, to);
        std::fill(to + side, to + width - side, from[side]);
        std::copy(from + side + 1, from + narrowWidth, to + width - side);
    }
    return wide;
}

}  // namespace

ButtonFaceStyle* ButtonFaceStyle::forButtons() {
    static ButtonFaceStyle* const style = [] {
        const QString desktop = QApplication::style()->name();
        if (desktop.compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
            return static_cast<ButtonFaceStyle*>(nullptr);
        }
        auto* made = new ButtonFaceStyle(desktop);
        made->setParent(qApp);
        return made;
    }();
    return style;
}

ButtonFaceStyle::ButtonFaceStyle(const QString& baseStyle) : QProxyStyle(baseStyle) {}

void ButtonFaceStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    // Where Fusion would draw the face from a picture of it, unscaled and not flat.
    const bool asPicture =
        element == PE_PanelButtonCommand && button &&
        !(button->features & QStyleOptionButton::Flat) && option->rect.width() > narrowWidth &&
        option->rect.height() > 0 && painter->deviceTransform().type() <= QTransform::TxTranslate &&
        painter->worldTransform().type() <= QTransform::TxTranslate &&
        qApp->devicePixelRatio() == 1 && painter->device()->devicePixelRatio() == 1;
    if (!asPicture) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    painter->drawImage(option->rect.topLeft(),
                       widened(narrowFace(*button, widget), option->rect.width()));
}

const QImage& ButtonFaceStyle::narrowFace(const QStyleOptionButton& button,
                                          const QWidget* widget) const {
    const FaceKind kind{button.palette.cacheKey(), uint(button.state), int(button.direction),
                        uint(button.features), button.rect.height()};
    auto found = faces_.find(kind);
    if (found != faces_.end()) return *found;
    if (faces_.size() >= facesKept) faces_.clear();
    QStyleOptionButton narrow = button;
    narrow.rect = QRect(0, 0, narrowWidth, button.rect.height());
    // Drawn on nothing, the face's picture is copied as it is.
    QImage face(narrow.rect.size(), QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    QProxyStyle::drawPrimitive(PE_PanelButtonCommand, &narrow, &painter, widget);
    painter.end();
    return *faces_.insert(kind, face);
}

}  // namespace tavelin
