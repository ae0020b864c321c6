#include "start.h"

#include <QGroupBox>
#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QProgressBar>
#include <QStyleOptionProgressBar>
#include <algorithm>
#include <optional>
#include <utility>

#include "Desktop.h"
#include "Picture.h"

namespace tavelin {

// The splash bar is painted after every window made, while nothing under it
// changes. It keeps a picture of what lies beneath it with its empty groove
// drawn over, so that a step draws only the filled part: the group box and the
// groove, whose antialiased lines cost the most, are not drawn again each time.
// A step changes the filled part only about its end: the bar is drawn into a
// picture of its own that a step redraws clipped to that end, which spares the
// most of the filled part's outline, and is then shown whole (a window may
// clear what it repaints). The pixels are those of a plain bar.
class StepBar : public QProgressBar {
public:
    using QProgressBar::QProgressBar;

    // What the window shows under the bar, at the pixel density of the screen
    // the splash stays on; without one the bar paints as usual.
    void setBackdrop(QPixmap backdrop) {
        groove_ = std::move(backdrop);
        drawn_ = QPixmap();
        setAttribute(Qt::WA_OpaquePaintEvent, !groove_.isNull());
        if (groove_.isNull()) return;
        QStyleOptionProgressBar option;
        initStyleOption(&option);
        option.rect = style()->subElementRect(QStyle::SE_ProgressBarGroove, &option, this);
        QPainter painter(&groove_);
        startLikeOwnPainter(painter);
        style()->drawControl(QStyle::CE_ProgressBarGroove, &option, &painter, this);
    }

    // Advances the bar and paints it at once.
    void advance(int by) {
        const int from = value();
        changed_ = changedArea(from, from + by);
        painted_ = false;
        setValue(from + by);
        // The bar paints itself at once when a step moves it visibly; it is only
        // painted here when it did not, so that each step costs one paint.
        if (!painted_) repaint();
        changed_.reset();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        painted_ = true;
        if (groove_.isNull()) {
            QProgressBar::paintEvent(event);
            return;
        }
        // Drawn where the window has the bar: a gradient's levels depend on
        // where in the picture it is drawn.
        const QPoint at = mapTo(window(), QPoint());
        const qreal density = groove_.devicePixelRatio();
        const bool redrawEnd = changed_ && !drawn_.isNull();
        if (drawn_.isNull()) {
            drawn_ = QPixmap((QSizeF(window()->size()) * density).toSize());
            drawn_.setDevicePixelRatio(density);
        }
        // The style sets clips of its own, within the engine's.
        if (redrawEnd) {
            drawn_.paintEngine()->setSystemClip(
                QRegion(QRectF(QPointF(changed_->translated(at).topLeft()) * density,
                               QSizeF(changed_->size()) * density)
                            .toAlignedRect()));
        }
        QPainter painter(&drawn_);
        painter.translate(at);
        startLikeOwnPainter(painter);
        painter.drawPixmap(0, 0, groove_);
        QStyleOptionProgressBar option;
        initStyleOption(&option);
        QStyleOptionProgressBar part = option;
        part.rect = style()->subElementRect(QStyle::SE_ProgressBarContents, &option, this);
        style()->drawControl(QStyle::CE_ProgressBarContents, &part, &painter, this);
        if (option.textVisible) {
            part.rect = style()->subElementRect(QStyle::SE_ProgressBarLabel, &option, this);
            style()->drawControl(QStyle::CE_ProgressBarLabel, &part, &painter, this);
        }
        painter.end();
        drawn_.paintEngine()->setSystemClip(QRegion());
        QPainter(this).drawPixmap(QPointF(), drawn_,
                                  QRectF(QPointF(at) * density, QSizeF(size()) * density));
    }

private:
    // The pen, background and font a painter on the widget itself starts with.
    void startLikeOwnPainter(QPainter& painter) const {
        painter.setPen(QPen(palette().brush(foregroundRole()), 1));
        painter.setBackground(palette().brush(backgroundRole()));
        painter.setFont(font());
    }

    // Where the bar differs between two values: the filled part's end at
    // each, with its rounded corners and outline. None when the bar does not
    // fill from the left, or shows its text.
    std::optional<QRect> changedArea(int from, int to) const {
        if (orientation() != Qt::Horizontal || invertedAppearance() || isRightToLeft() ||
            isTextVisible() || maximum() <= minimum()) {
            return std::nullopt;
        }
        QStyleOptionProgressBar option;
        initStyleOption(&option);
        const QRect contents =
            style()->subElementRect(QStyle::SE_ProgressBarContents, &option, this);
        const auto end = [&](int value) {
            const qint64 filled = std::clamp(value, minimum(), maximum()) - qint64(minimum());
            return contents.left() +
                   int(filled * contents.width() / (qint64(maximum()) - minimum()));
        };
        constexpr int endWidth = 4;
        const int left = std::min(end(from), end(to)) - endWidth;
        const int right = std::max(end(from), end(to)) + endWidth;
        return QRect(left, 0, right - left + 1, height()) & rect();
    }

    QPixmap groove_;
    QPixmap drawn_;  // the bar as last drawn, where the window has it
    std::optional<QRect> changed_;
    bool painted_ = false;
};

Thello::Thello() {
    setObjectName(QStringLiteral("hello"));
    // A frameless window with a one pixel blank margin around its client area.
    setUpFixedWindow(this, QString(), QSize(431, 315), BorderIcons::None);
    auto* client = new QWidget(this);
    client->setGeometry(1, 1, 429, 313);

    auto* image = new QLabel(client);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(0, 0, 429, 266);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setPixmap(
        renderPicture(QStringLiteral("start.svg"), QSize(435, 265), devicePixelRatioF()));

    group_ = new QGroupBox(QStringLiteral("Загрузка основных форм"), client);
    group_->setObjectName(QStringLiteral("GroupBox1"));
    group_->setGeometry(5, 270, 420, 41);

    ProgressBar1 = bar_ = new StepBar(client);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(17, 286, 397, 16);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    centreWindow(this, CentreOn::Desktop);
}

void Thello::step(int by) { bar_->advance(by); }

void Thello::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Taken when the splash goes on its screen, at that screen's pixel density.
    bar_->setBackdrop(backdropUnderBar());
}

// The window's background and the group box where the bar lies over them.
QPixmap Thello::backdropUnderBar() {
    const QRect area(ProgressBar1->mapTo(this, QPoint()), ProgressBar1->size());
    QPixmap backdrop(area.size() * devicePixelRatioF());
    backdrop.setDevicePixelRatio(devicePixelRatioF());
    render(&backdrop, QPoint(), QRegion(area), DrawWindowBackground);
    const QRect groupArea(group_->mapTo(this, QPoint()), group_->size());
    const QRect covered = area & groupArea;
    group_->render(&backdrop, covered.topLeft() - area.topLeft(),
                   QRegion(covered.translated(-groupArea.topLeft())), {});
    return backdrop;
}

}  // namespace tavelin
