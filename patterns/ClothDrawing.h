#pragma once

#include <QString>

#include "ClothLayout.h"

class QPainter;

namespace tavelin {

// The cloth drawn with its length running to the right and its selvedges (or
// its fold) along the top and bottom, in centimetres from the top-left corner
// of a drawing `clothDrawingSize` large: each piece's cutting line with its
// name, copy number and grain line.
QSizeF clothDrawingSize(const ClothLayout& layout);
void paintClothLayout(QPainter& painter, const ClothLayout& layout);

// What the user must know, line by line: «Нужно 2,31 м ткани шириной 150 см»,
// «Купить 2,40 м», «Детали занимают 78 %»; and the same as one line.
QStringList clothSummaryLines(const ClothLayout& layout);
QString clothSummary(const ClothLayout& layout);

// The drawing at true size as SVG (sizes in mm) or as a one-page PDF, the
// title above it and the layout's notes below; a file that cannot be written
// raises std::runtime_error.
void writeClothSvg(const ClothLayout& layout, const QString& title, const QString& fileName);
void writeClothPdf(const ClothLayout& layout, const QString& title, const QString& fileName);

}  // namespace tavelin
