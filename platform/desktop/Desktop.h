#pragma once

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>
#include <optional>
#include <string_view>

class QLabel;
class QWidget;

namespace tavelin {

// The windows' descriptions keep their texts as UTF-8.
inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "MS Sans Serif" is a Windows font; maps it (and the serif the about box
// asks for) to the closest metric-compatible fonts installed here. Call once
// after the application object exists.
void installFontSubstitutions();

// Reads fontconfig's configuration and font caches, which the first text
// measured needs: run on a thread of its own while the application object is
// made, so that the splash's first text does not wait for them.
void readFontConfiguration();

// Qt's own texts (the boxes' context menu, the print and file dialogs, the
// standard buttons) in the user's language, from the translations Debian
// installs with Qt. Texts that must stay English are set explicitly where
// they are shown. Call once after the application object exists.
void installQtTranslation();

// The windows' default font: "MS Sans Serif", as the installed font it maps to, with
// characters `pixelHeight` pixels high.
QFont windowFont(int pixelHeight = 11, bool bold = false);

// The background colours the windows name for labels on their drawings. A
// drawing and everything on it is paper, the same on every desktop palette:
// these colours are fixed, and so is the text on them (paperTextColour).
enum class Background { White, Light3D, Grey, DarkGrey, HighlightText, Window };
QColor colourOf(Background background);
QColor paperTextColour();
// The windows' own face, which follows the desktop's palette.
QColor buttonFaceColour();

// White text on the desktop's face, as the main window's copyright line has:
// a dark edge keeps it readable where the face is light.
void setWhiteText(QLabel* text);

// A control's hint: it feeds the main window's status bar, and shows as a
// tooltip when `asTooltip` is set. A control with a tooltip and no hint of its
// own has its tooltip as hint.
void setHint(QWidget* control, const QString& hint, bool asTooltip = true);
QString hintOf(const QWidget* control);

// A window of fixed client size with a single border that cannot be resized,
// on a fixed background or, without one, on the desktop's button face.
enum class BorderIcons { None, SystemMenu, SystemMenuAndMinimize };
void setUpFixedWindow(QWidget* window, const QString& caption, QSize clientSize, BorderIcons icons,
                      std::optional<QColor> background = std::nullopt);

// Centres a window on the primary screen or on the whole desktop (all
// screens); a window larger than that area goes to its top-left corner.
enum class CentreOn { Screen, Desktop };
void centreWindow(QWidget* window, CentreOn area);
// Centres a window when it is first shown: only then is its frame known.
void centreWhenFirstShown(QWidget* window, CentreOn area);

}  // namespace tavelin
