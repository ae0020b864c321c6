#pragma once

#include <QDate>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <vector>

#include "DimValue.h"
#include "SheetDescription.h"

class QPainter;
class QWidget;

namespace tavelin {

// One printed pattern sheet: the drawing with its labels as they show, the
// garment's caption, whose measurements the labels were computed from, the
// date, and a table of every label's text with what it measures.
struct SheetPage {
    const SheetDescription* sheet = nullptr;
    std::vector<QString> labelTexts;  // one per label, in evaluation order
    QString personName;               // empty when the labels were never filled
    QDate date;
};

// Where each part of a page goes, in device pixels at `dotsPerInch` from the
// top-left corner of the printable area. The drawing shrinks, and then the
// table's type, until everything fits on the one page.
struct SheetPageLayout {
    struct TableRow {
        QRectF text;
        QRectF measures;
    };
    qreal dotsPerInch = 0;
    QRectF page;  // the printable area
    QRectF caption;
    QRectF personAndDate;
    QRectF drawingArea;  // the part of the window shown, in window pixels
    QRectF drawing;      // where it lands on the page
    qreal tablePoints = 0;
    TableRow header;
    std::vector<TableRow> rows;  // one per label
};

// A4 portrait with margins all round.
QPageLayout sheetPageLayout();
SheetPageLayout layOutSheetPage(const SheetPage& page, QSizeF printableArea, qreal dotsPerInch);
void paintSheetPage(QPainter& painter, const SheetPage& page, const SheetPageLayout& layout);

// A label's text as the page prints it: a number in centimetres rounded to
// the millimetre ("16,6666666666667" prints "16,7"), any other text as it is.
QString printedDimension(const QString& labelText, const Notation& notation);

// Writes the page as a one-page A4 PDF; a file that cannot be written raises
// std::runtime_error.
void writeSheetPdf(const SheetPage& page, const QString& fileName);

// Asks where to print through the standard print dialog, which also offers a
// PDF file, and prints the page there.
void printSheet(const SheetPage& page, QWidget* parent);

// Asks for a PDF file, suggesting one in the user's documents named after the
// page, and writes the page there.
void saveSheetPdf(const SheetPage& page, QWidget* parent);

}  // namespace tavelin
