#pragma once

#include <QDate>
#include <QPageSize>
#include <QString>

class QPagedPaintDevice;

#include "PatternLayout.h"

namespace tavelin {

// What a printed pattern says about itself.
struct PatternTitle {
    QString garment;  // the sheet's caption
    QString person;   // empty when no person is known
    QDate date;
};

// The pattern at true size as SVG: its width and height in millimetres, one
// group per piece. A file that cannot be written raises std::runtime_error.
void writePatternSvg(const PatternLayout& layout, const PatternTitle& title,
                     const QString& fileName);

// Home-printer pages: a first page with the title, a note to print at 100 %,
// a 10 cm test square and a map of the pages, then the pattern in tiles that
// overlap by a centimetre (pages without a piece left out), each marked with its row letter and
// column number (A1, A2, … B1, …) and with marks to line it up with its neighbours.
void writeTiledPatternPdf(const PatternLayout& layout, const PatternTitle& title,
                          const QPageSize& pageSize, const QString& fileName);

// The same pages on any paged device, such as a printer, whose painter
// draws `dotsPerInch` to the inch from the paper's corner.
void paintTiledPattern(QPagedPaintDevice& device, int dotsPerInch, const PatternLayout& layout,
                       const PatternTitle& title, const QPageSize& pageSize, const QString& where);

// One page as large as the pattern, for a copy shop or a plotter.
void writeFullSizePatternPdf(const PatternLayout& layout, const PatternTitle& title,
                             const QString& fileName);

// A4, or US Letter where the user's locale measures in inches.
QPageSize homePrinterPageSize();

// How the pattern falls on tiled pages of this size: the part of the pattern
// (cm) each page shows, row by row. A page on which no piece lies is left out.
struct PatternTiles {
    int rows = 0;
    int columns = 0;
    QSizeF step;                // cm from one page's part to the next
    QSizeF printable;           // cm of pattern a page shows
    std::vector<bool> printed;  // row by row

    QRectF tile(int row, int column) const;
    bool isPrinted(int row, int column) const { return printed[row * columns + column]; }
    int pages() const;                         // the tiles printed
    static QString name(int row, int column);  // "A1"
};
PatternTiles tilePattern(const PatternLayout& layout, const QPageSize& pageSize);

}  // namespace tavelin
