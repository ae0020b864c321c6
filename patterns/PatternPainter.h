#pragma once

#include <QFont>

#include "PatternLayout.h"

class QPainter;

namespace tavelin {

// Paints the pieces on paper: black on white whatever the desktop's colours.
// The painter's units must be centimetres; text keeps its size in millimetres
// at any scale, so printed captions are as large as on the screen's paper.
void paintPattern(QPainter& painter, const PatternLayout& layout);

// A ruler 10 cm long with its caption, its left end at `at` (cm).
void paintScaleBar(QPainter& painter, QPointF at);

// Paper text's glyphs are laid out at a hundred units to the millimetre, then
// scaled down, in paperFont.
inline constexpr double glyphUnitsPerCm = 1000;
QFont paperFont(double millimetres);

// The size paintText gives text `millimetres` high on this painter, in mm:
// larger where a screen zoomed far out would make it too small to read.
double paintedTextSize(const QPainter& painter, double millimetres);

// Text `millimetres` high with its baseline starting at `at` (cm), turned by `degrees`.
// Where a screen zoomed far out enlarges it, it grows no wider than `room` cm.
void paintText(QPainter& painter, QPointF at, const QString& text, double millimetres,
               double degrees = 0, double room = 0);

// The colours of paper and ink.
inline constexpr QRgb paperColour = 0xffffffff;
inline constexpr QRgb inkColour = 0xff000000;

}  // namespace tavelin
