#pragma once

#include <QHash>
#include <QImage>
#include <QProxyStyle>

class QStyleOptionButton;

namespace tavelin {

// The desktop's style for push buttons, drawing a button's face of any width
// from the one face it drew at that height: Fusion draws each face of a new
// size or state with three antialiased rounded rectangles, and across its
// width a face only repeats its middle column, so the pixels are the same.
class ButtonFaceStyle : public QProxyStyle {
    Q_OBJECT

public:
    // The style to give push buttons, made once; null where the desktop's style
    // is not Fusion, whose faces are the ones known to repeat so.
    static ButtonFaceStyle* forButtons();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    // The columns kept at each side of a face; the one after them repeats.
    static constexpr int sideWidth = 4;

private:
    struct FaceKind {
        qint64 palette;
        uint state;
        int direction;
        uint features;
        int height;
        bool operator==(const FaceKind&) const = default;
    };
    friend size_t qHash(const FaceKind& kind, size_t seed) {
        return qHashMulti(seed, kind.palette, kind.state, kind.direction, kind.features,
                          kind.height);
    }

    explicit ButtonFaceStyle(const QString& baseStyle);
    const QImage& narrowFace(const QStyleOptionButton& button, const QWidget* widget) const;

    mutable QHash<FaceKind, QImage> faces_;
};

}  // namespace tavelin
