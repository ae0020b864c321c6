#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <string_view>
#include <vector>

#include "Desktop.h"
#include "PieceDescription.h"

namespace tavelin {

// Everything a pattern-sheet window shows and does, written once per garment
// and used by its window, its tests and the command-line tool. Texts are UTF-8.

enum class Placement { CentredOnScreen, CentredOnDesktop, DesignedPosition };

struct PictureDescription {
    std::string_view name;        // "Image1"
    QRect area;                   // the picture control
    QSize pictureSize;            // the picture, drawn unscaled from the area's top-left
    std::string_view fileName;    // in the pictures resource
    std::string_view panel = {};  // the panel holding it, when not the window
    std::string_view hint = {};
};

struct PanelDescription {
    std::string_view name;
    QRect area;
};

// A dimension label is as wide as its text and 13 pixels high, on the window
// and on the printed page; an empty one keeps the width of a single blank: a
// dot on the drawing.
inline constexpr int dimensionLabelHeight = 13;
inline constexpr int emptyDimensionLabelWidth = 3;

struct DimensionLabelDescription {
    std::string_view name;
    QPoint position;
    Background background;
    std::string_view formula;
    std::string_view measures;  // what the label measures on the drawing
    // The same in the program's language, for the printed page.
    std::string_view measuresInRussian = {};
};

// A fixed text beside or over the drawing: a label sized to its text unless a
// size is given, or a static text box wrapping its text in a fixed box.
struct NoteDescription {
    enum class Kind { Label, StaticText };
    std::string_view name;
    QRect area;  // an empty size means sized to the text
    std::string_view text;
    Kind kind = Kind::Label;
    std::optional<Background> background = Background::White;  // none: the window shows through
    int fontPixels = 11;
    bool bold = false;
    bool centred = false;
};

struct ButtonDescription {
    std::string_view name;
    QRect area;
    std::string_view caption;
    std::string_view hint;  // shown as tooltip; empty: the button has none
};

struct PhotoButtonDescription {
    ButtonDescription button;
    int companionEntry;  // the companion library's entry that shows the photo
};

struct SheetDescription {
    std::string_view className;   // "TShens2"
    std::string_view unit;        // "shens"
    std::string_view formObject;  // "Shens2"
    std::string_view caption;
    QSize clientSize;
    Placement placement;
    QPoint designedPosition = {};  // for Placement::DesignedPosition
    std::string_view statusText;
    int statusWidth;
    std::vector<PanelDescription> panels = {};
    std::vector<PictureDescription> pictures = {};
    std::vector<DimensionLabelDescription> labels = {};  // in evaluation order
    std::vector<NoteDescription> notes = {};
    std::optional<ButtonDescription> show = {};
    std::optional<ButtonDescription> reset = {};
    ButtonDescription close;
    std::optional<PhotoButtonDescription> photo = {};
    std::vector<std::string_view> resetList = {};  // the labels reset empties, in order
    SheetPiecesDescription pieces = {};            // the garment's pieces at true size
};

}  // namespace tavelin
