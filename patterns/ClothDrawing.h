#pragma once

#include <QPolygonF>
#include <QString>
#include <QStringList>
#include <vector>

#include "ClothLayout.h"

class QPainter;

namespace tavelin {

// The cloth drawn with its length running to the right and its selvedges (or
// its fold) along the top and bottom, in centimetres from the top-left corner
// of a drawing `clothDrawingSize` large: each piece's cutting line with its
// name, copy number and grain line.
QSizeF clothDrawingSize(const ClothLayout& layout);
// Where a point of the strip (x across, y along, cm) lies on the drawing.
QPointF clothDrawingPoint(const ClothLayout& layout, nesting::Point p);

// A piece's name and copy number as they stand on the drawing, and its grain arrow.
struct ClothLabel {
    std::size_t piece = 0;   // in the layout's pieces
    QStringList lines;       // one or two, each centred on the text's rectangle
    double millimetres = 0;  // the size of the text
    double degrees = 0;      // 0 along the cloth's length, -90 reading up across it
    QPolygonF area;          // the rectangle the text takes, in the outline's centimetres
    bool marked = false;     // only a mark on the piece; the legend names it
    // The grain arrow's shaft from tip to tip in the outline's centimetres,
    // along the piece's grain and inside it: on the longest run along the
    // grain near the piece's middle, or moved off it where the text would lie on it.
    nesting::Point grainFrom;
    nesting::Point grainTo;
};
// How far the arrow's heads reach either side of its shaft, cm.
constexpr double grainArrowHalfWidth = 0.3;

// Where every piece's text goes for a drawing shown at `pixelsPerCm`: as large
// as fits on its piece, down to a size still read at that scale; a piece too
// small for its name even then carries a mark («А1») that the legend explains
// («А — ластовица»). No text touches another, nor a grain arrow.
struct ClothLabels {
    std::vector<ClothLabel> labels;
    QStringList legend;
};
ClothLabels clothLabels(const ClothLayout& layout, double pixelsPerCm);

void paintClothLayout(QPainter& painter, const ClothLayout& layout, const ClothLabels& labels);

// What the user must know, line by line: «Нужно 2,31 м ткани шириной 150 см»,
// «Купить 2,40 м», «Детали занимают 78 %»; and the same as one line.
QStringList clothSummaryLines(const ClothLayout& layout);
QString clothSummary(const ClothLayout& layout);

// The drawing at true size as SVG (sizes in mm) or as a one-page PDF, the
// title above it and the layout's notes and legend below; a file that cannot be written
// raises std::runtime_error.
void writeClothSvg(const ClothLayout& layout, const QString& title, const QString& fileName);
void writeClothPdf(const ClothLayout& layout, const QString& title, const QString& fileName);

}  // namespace tavelin
