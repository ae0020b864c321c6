#include "Desktop.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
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

void setWhiteText(QWidget* text) {
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    text->setPalette(palette);
    auto* edge = new QGraphicsDropShadowEffect(text);
    edge->setBlurRadius(0);
    edge->setOffset(1, 1);
    edge->setColor(QColor(0x40, 0x40, 0x40));
    text->setGraphicsEffect(edge);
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
