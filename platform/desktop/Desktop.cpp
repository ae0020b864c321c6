#include "Desktop.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QResizeEvent>
#include <QScreen>
#include <QTranslator>
#include <QVariant>
#include <QWidget>

namespace tavelin {
namespace {
constexpr char hintProperty[] = "hint";
}

namespace {

const QStringList& windowFontSubstitutes() {
    static const QStringList substitutes{QStringLiteral("Liberation Sans"),
                                         QStringLiteral("Arimo")};
    return substitutes;
}

}  // namespace

void installFontSubstitutions() {
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), windowFontSubstitutes());
    QFont::insertSubstitutions(QStringLiteral("Garamond"),
                               {QStringLiteral("EB Garamond"), QStringLiteral("Liberation Serif")});
}

void readFontConfiguration() {
    // Qt's font database takes the configuration made here; should this fail,
    // it tries again itself.
    FcInit();
}

void installQtTranslation() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

QFont windowFont(int pixelHeight, bool bold) {
    // The family the windows' font maps to, found once: asked for by a name
    // that is not installed, Qt would first have fontconfig sort every font
    // for it, for each kind of writing the texts hold.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const QString& substitute : windowFontSubstitutes()) {
            if (installed.contains(substitute)) return substitute;
        }
        return QStringLiteral("MS Sans Serif");
    }();
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

QColor colourOf(Background background) {
    // The system colours the names stand for, as a light desktop shows them.
    switch (background) {
        case Background::White:
            return Qt::white;
        case Background::Light3D:
            return QColor(0xE3, 0xE3, 0xE3);
        case Background::Grey:
            return QColor(0xC0, 0xC0, 0xC0);
        case Background::DarkGrey:
            return QColor(0x80, 0x80, 0x80);
        case Background::HighlightText:
            return Qt::white;
        case Background::Window:
            return QColor(0xF0, 0xF0, 0xF0);
    }
    return Qt::white;
}

QColor paperTextColour() { return Qt::black; }

QColor buttonFaceColour() { return QApplication::palette().color(QPalette::Button); }

namespace {

// The dark edge of a white text is a drop shadow. A graphics effect on the
// label would render the label apart, and rendering a widget of a shown window
// first hands every widget of that window its pending resize, which lays out
// each menu not yet opened. So a hidden twin of the label renders the text
// apart instead, as the effect would, and the same effect, on that picture in a
// scene, draws it where the label is: the same pixels. The label's parent draws
// it, since the edge reaches past the label's right and bottom sides.
class WhiteTextEdge : public QObject {
public:
    explicit WhiteTextEdge(QLabel* text) : QObject(text), text_(text) {
        auto* edge = new QGraphicsDropShadowEffect;
        edge->setBlurRadius(0);
        edge->setOffset(1, 1);
        edge->setColor(QColor(0x40, 0x40, 0x40));
        picture_->setGraphicsEffect(edge);
        scene_.setItemIndexMethod(QGraphicsScene::NoIndex);
        scene_.addItem(picture_);
        follow();
        text->installEventFilter(this);
        if (QWidget* parent = text->parentWidget()) parent->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == text_) {
            switch (event->type()) {
                case QEvent::Paint:
                    followLabel();
                    return true;
                case QEvent::Move:
                    updateEdge(QRect(static_cast<QMoveEvent*>(event)->oldPos(), text_->size()));
                    updateEdge(text_->geometry());
                    break;
                case QEvent::Resize:
                    updateEdge(QRect(text_->pos(), static_cast<QResizeEvent*>(event)->oldSize()));
                    updateEdge(text_->geometry());
                    break;
                case QEvent::Show:
                case QEvent::Hide:
                    updateEdge(text_->geometry());
                    break;
                default:
                    break;
            }
            return false;
        }
        if (event->type() == QEvent::Paint && !text_->isHidden()) {
            followLabel();
            // The parent repaints elsewhere whenever a control of it changes (its
            // focus, the window's activation): the edge is not drawn in vain.
            if (!static_cast<QPaintEvent*>(event)->region().intersects(edgeOf(text_->geometry())))
                return false;
            const qreal density = text_->devicePixelRatioF();
            if (picture_->pixmap().isNull() || picture_->pixmap().devicePixelRatio() != density) {
                QPixmap drawn((QSizeF(twin_.size()) * density).toSize());
                drawn.setDevicePixelRatio(density);
                drawn.fill(Qt::transparent);
                twin_.render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
                picture_->setPixmap(drawn);
            }
            const QRect source = edgeOf(twin_.rect());
            QPainter painter(text_->parentWidget());
            scene_.render(&painter, source.translated(text_->pos()), source, Qt::IgnoreAspectRatio);
        }
        return false;
    }

private:
    // A change of text, font or colours repaints the label alone; the edge
    // below and beside it is repainted after.
    void followLabel() {
        if (follow()) {
            picture_->setPixmap(QPixmap());
            QMetaObject::invokeMethod(
                this, [this] { updateEdge(text_->geometry()); }, Qt::QueuedConnection);
        }
    }

    // Takes what the label shows; true when something changed.
    bool follow() {
        bool changed = false;
        if (twin_.text() != text_->text()) {
            twin_.setText(text_->text());
            changed = true;
        }
        if (twin_.alignment() != text_->alignment()) {
            twin_.setAlignment(text_->alignment());
            changed = true;
        }
        if (twin_.font() != text_->font()) {
            twin_.setFont(text_->font());
            changed = true;
        }
        if (twin_.palette() != text_->palette()) {
            twin_.setPalette(text_->palette());
            changed = true;
        }
        if (twin_.foregroundRole() != text_->foregroundRole()) {
            twin_.setForegroundRole(text_->foregroundRole());
            changed = true;
        }
        if (twin_.isEnabled() != text_->isEnabled()) {
            twin_.setEnabled(text_->isEnabled());
            changed = true;
        }
        if (twin_.size() != text_->size()) {
            twin_.resize(text_->size());
            changed = true;
        }
        return changed;
    }

    // The area the label at `area` covers with its edge.
    QRect edgeOf(const QRect& area) const {
        return picture_->graphicsEffect()->boundingRectFor(area).toAlignedRect();
    }

    // The label's area at `area` with its edge, in the parent.
    void updateEdge(const QRect& area) {
        if (QWidget* parent = text_->parentWidget()) parent->update(edgeOf(area));
    }

    QLabel* text_;
    QLabel twin_;
    QGraphicsScene scene_;
    QGraphicsPixmapItem* picture_ = new QGraphicsPixmapItem;  // the scene's
};

}  // namespace

void setWhiteText(QLabel* text) {
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    text->setPalette(palette);
    new WhiteTextEdge(text);
}

void setHint(QWidget* control, const QString& hint, bool asTooltip) {
    control->setProperty(hintProperty, hint);
    if (asTooltip) control->setToolTip(hint);
}

QString hintOf(const QWidget* control) {
    const QVariant hint = control->property(hintProperty);
    return hint.isValid() ? hint.toString() : control->toolTip();
}

void setUpFixedWindow(QWidget* window, const QString& caption, QSize clientSize, BorderIcons icons,
                      std::optional<QColor> background) {
    Qt::WindowFlags flags = Qt::Window;
    switch (icons) {
        case BorderIcons::None:
            flags |= Qt::FramelessWindowHint;
            break;
        case BorderIcons::SystemMenuAndMinimize:
            flags |= Qt::WindowMinimizeButtonHint;
            [[fallthrough]];
        case BorderIcons::SystemMenu:
            flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                     Qt::WindowCloseButtonHint;
            break;
    }
    window->setWindowFlags(flags);
    window->setWindowTitle(caption);
    window->setFixedSize(clientSize);
    window->setFont(windowFont());
    if (background) {
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, *background);
        window->setPalette(palette);
    } else {
        // Follows the desktop's palette also when it changes while the window is open.
        window->setBackgroundRole(QPalette::Button);
    }
    window->setAutoFillBackground(true);
}

namespace {

class FirstShowCentring : public QObject {
public:
    FirstShowCentring(QWidget* window, CentreOn area) : QObject(window), area_(area) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            centreWindow(static_cast<QWidget*>(watched), area_);
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    CentreOn area_;
};

}  // namespace

void centreWhenFirstShown(QWidget* window, CentreOn area) { new FirstShowCentring(window, area); }

void centreWindow(QWidget* window, CentreOn area) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect bounds = area == CentreOn::Screen ? screen->geometry() : screen->virtualGeometry();
    const QSize size = window->frameGeometry().size();
    window->move(std::max(bounds.left(), bounds.left() + (bounds.width() - size.width()) / 2),
                 std::max(bounds.top(), bounds.top() + (bounds.height() - size.height()) / 2));
}

}  // namespace tavelin
