#include "start.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QStyleOptionProgressBar>
#include <utility>

#include "Desktop.h"
#include "Picture.h"

namespace tavelin {

// The splash bar is painted after every window made, while nothing under it
// changes. It keeps a picture of what lies beneath it with its empty groove
// drawn over, so that a step draws only the filled part: the group box and the
// groove, whose antialiased lines cost the most, are not drawn again each time.
// The pixels are those of a plain bar.
class StepBar : public QProgressBar {
public:
    using QProgressBar::QProgressBar;

    // What the window shows under the bar, at the pixel density of the screen
    // the splash stays on; without one the bar paints as usual.
    void setBackdrop(QPixmap backdrop) {
        groove_ = std::move(backdrop);
        setAttribute(Qt::WA_OpaquePaintEvent, !groove_.isNull());
        if (groove_.isNull()) return;
        QStyleOptionProgressBar option;
        initStyleOption(&option);
        option.rect = style()->subElementRect(QStyle::SE_ProgressBarGroove, &option, this);
        QPainter painter(&groove_);
        startLikeOwnPainter(painter);
        style()->drawControl(QStyle::CE_ProgressBarGroove, &option, &painter, this);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (groove_.isNull()) {
            QProgressBar::paintEvent(event);
            return;
        }
        QPainter painter(this);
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
    }

private:
    // The pen, background and font a painter on the widget itself starts with.
    void startLikeOwnPainter(QPainter& painter) const {
        painter.setPen(QPen(palette().brush(foregroundRole()), 1));
        painter.setBackground(palette().brush(backgroundRole()));
        painter.setFont(font());
    }

    QPixmap groove_;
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
    ProgressBar1->installEventFilter(this);
    centreWindow(this, CentreOn::Desktop);
}

void Thello::step(int by) {
    barPainted_ = false;
    ProgressBar1->setValue(ProgressBar1->value() + by);
    // The bar paints itself at once when a step moves it visibly; it is only
    // painted here when it did not, so that each step costs one paint.
    if (!barPainted_) ProgressBar1->repaint();
}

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

bool Thello::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ProgressBar1 && event->type() == QEvent::Paint) barPainted_ = true;
    return false;
}

}  // namespace tavelin
