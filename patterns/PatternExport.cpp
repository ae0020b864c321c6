/*
 * Writes a pattern layout at true size as SVG, as one large PDF page, or as tiles on ordinary
 * sheets for a PDF file or a printer. Layout lengths are centimetres: Pages scales the painter to
 * them, and the SVG does it with its viewBox. tilePattern() decides which tiles are needed, and
 * both the map on the first page and the pages after it follow its result, so their names agree.
 * An output that cannot be opened or finished raises std::runtime_error with the file or printer
 * name.
 */
#include "PatternExport.h"

#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "PatternPainter.h"

namespace tavelin {
namespace {

constexpr double pageMargin = 1;   // cm round every printed page
constexpr double tileOverlap = 1;  // cm a page repeats of its neighbours
// About 472 dots per centimetre, so the thinnest lines here, 0.02 cm, are some 9 dots wide.
constexpr int pdfDotsPerInch = 1200;
constexpr double cmPerInch = 2.54;

// Three decimals of a centimetre are a hundredth of a millimetre. QString::number() writes a
// decimal point in any locale, as SVG needs.
QString number(double value) { return QString::number(value, 'f', 3); }

// Points (0,0), (2,0), (2,1) give "M0.000 0.000 L2.000 0.000 L2.000 1.000 Z"; the Z draws the side
// back to the start.
QString pathOf(const geometry::Polygon& polygon) {
    QString path;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        path += (i == 0 ? QStringLiteral("M") : QStringLiteral(" L")) + number(polygon[i].x) + ' ' +
                number(polygon[i].y);
    }
    return path + QStringLiteral(" Z");
}

QPolygonF toQt(const geometry::Polygon& polygon) {
    QPolygonF points;
    for (geometry::Point p : polygon) points << QPointF(p.x, p.y);
    return points;
}

// Titles and captions go into XML, where a bare & or < would break the file.
QString escaped(const QString& text) { return text.toHtmlEscaped(); }

QString titleLine(const PatternTitle& title) {
    QString line = title.garment;
    if (!title.person.isEmpty()) line += QStringLiteral(" — ") + title.person;
    return line + QStringLiteral(", ") + QLocale().toString(title.date, QLocale::ShortFormat);
}

// QSaveFile keeps the data in a temporary file until this point, so a failed export leaves an
// existing file as it was. Earlier write errors make commit() fail too, so one check covers them.
void commit(QSaveFile& file, const QString& fileName) {
    if (!file.commit()) throw std::runtime_error("cannot write " + fileName.toStdString());
}

// A painter whose units are centimetres on the pages of a PDF file or a printer.
class Pages {
public:
    Pages(QPagedPaintDevice& device, int dotsPerInch, const QString& where)
        : device_(device), dotsPerInch_(dotsPerInch), where_(where) {
        // begin() fails when the output cannot be opened, for instance a PDF in a folder that is
        // not writable.
        if (!painter_.begin(&device_))
            throw std::runtime_error("cannot write " + where.toStdString());
        toCentimetres();
    }

    QPainter& painter() { return painter_; }

    void newPage() {
        device_.newPage();
        // Drops any shift left from the page before, so a new page starts at the paper's corner in
        // centimetres.
        toCentimetres();
    }

    // Call it after the last page: the painter's destructor would also end the painting, but
    // without reporting a failure.
    void finish() {
        if (!painter_.end()) throw std::runtime_error("cannot write " + where_.toStdString());
    }

private:
    void toCentimetres() {
        painter_.resetTransform();
        painter_.scale(dotsPerInch_ / cmPerInch, dotsPerInch_ / cmPerInch);
    }

    QPagedPaintDevice& device_;
    int dotsPerInch_;
    QString where_;
    QPainter painter_;
};

// Has to run before a painter is opened on the writer, because the first page takes its size and
// resolution then.
void preparePdf(QPdfWriter& writer, const QPageSize& pageSize, const PatternTitle& title) {
    writer.setResolution(pdfDotsPerInch);
    writer.setPageSize(pageSize);
    // With no margins the origin is the paper's corner, which the page coordinates used here
    // assume.
    writer.setPageMargins(QMarginsF());
    writer.setTitle(titleLine(title));
    writer.setCreator(QStringLiteral("Tavelin"));
}

QSizeF pageCentimetres(const QPageSize& pageSize) {
    return pageSize.size(QPageSize::Millimeter) / 10;
}

// Crosses at the corners of the part a page shares with its neighbours: laid
// over each other, two pages' crosses meet.
void paintAlignmentMarks(QPainter& painter, const QRectF& tile) {
    painter.setPen(QPen(QColor(inkColour), 0.02));
    // Half the overlap inwards is the middle of the shared strip. On A4 the first tile spans 0–19
    // cm and the second 18–37, and both put a cross at 18.5.
    const QRectF shared =
        tile.adjusted(tileOverlap / 2, tileOverlap / 2, -tileOverlap / 2, -tileOverlap / 2);
    for (QPointF corner :
         {shared.topLeft(), shared.topRight(), shared.bottomLeft(), shared.bottomRight()}) {
        painter.drawLine(corner - QPointF(0.4, 0), corner + QPointF(0.4, 0));
        painter.drawLine(corner - QPointF(0, 0.4), corner + QPointF(0, 0.4));
    }
}

void paintFirstPage(QPainter& painter, const PatternLayout& layout, const PatternTiles& tiles,
                    const PatternTitle& title, QSizeF page) {
    const double left = pageMargin + 0.5;
    double y = pageMargin + 1;
    paintText(painter, {left, y}, QStringLiteral("Выкройка в натуральную величину"), 6);
    y += 1;
    paintText(painter, {left, y}, titleLine(title), 5);
    y += 1.2;
    paintText(painter, {left, y},
              QStringLiteral("Печатайте в масштабе 100 %, без «подогнать по размеру страницы»."),
              4);
    y += 0.7;
    paintText(painter, {left, y},
              QStringLiteral("Проверьте квадрат: его стороны должны быть ровно 10 см."), 4);
    y += 0.7;
    paintText(painter, {left, y},
              QStringLiteral("Листы кладите внахлёст на %1 см, совмещая крестики.")
                  .arg(QLocale().toString(tileOverlap)),
              4);
    y += 1;
    painter.setPen(QPen(QColor(inkColour), 0.05));
    painter.setBrush(Qt::NoBrush);
    const QRectF square(left, y, 10, 10);
    // Drawn under the same scale as the tiles, so a wrong side length here shows that the whole
    // print is scaled.
    painter.drawRect(square);
    paintText(painter, square.center() - QPointF(0.9, 0), QStringLiteral("10 см"), 6);

    // The page map: the pattern's outlines with every page's part and name.
    const QRectF mapArea(left, square.bottom() + 1.5, page.width() - 2 * left,
                         page.height() - square.bottom() - 1.5 - pageMargin - 1);
    // The smaller ratio keeps the whole layout inside the map. On A4 the map is 18 × 9.6 cm, so a
    // 90 × 120 cm layout gives 0.2 and 0.08, and 0.08 is used.
    const double scale =
        std::min(mapArea.width() / layout.size.width(), mapArea.height() / layout.size.height());
    painter.save();
    painter.translate(mapArea.topLeft());
    painter.scale(scale, scale);
    for (const PlacedPiece& placed : layout.pieces) {
        // Dividing by the scale cancels the painter's scaling, so lines, and the names below, keep
        // their size on paper however large the pattern is.
        painter.setPen(QPen(QColor(inkColour), 0.02 / scale));
        painter.drawPolygon(toQt(placed.cut));
    }
    for (int row = 0; row < tiles.rows; ++row) {
        for (int column = 0; column < tiles.columns; ++column) {
            if (!tiles.isPrinted(row, column)) continue;
            const QRectF tile = tiles.tile(row, column);
            painter.setPen(QPen(QColor(0xff808080), 0.02 / scale, Qt::DashLine));
            painter.drawRect(tile);
            paintText(painter, tile.topLeft() + QPointF(0.3 / scale, 0.5 / scale),
                      PatternTiles::name(row, column), 3 / scale);
        }
    }
    painter.restore();
}

}  // namespace

// The tile's part of the layout, in layout centimetres. Tiles start one step apart but are a full
// printable area in size, hence the overlap.
QRectF PatternTiles::tile(int row, int column) const {
    return QRectF(QPointF(column * step.width(), row * step.height()), printable);
}

// Counts the pattern tiles; the page with the instructions and the map comes on top of these.
int PatternTiles::pages() const {
    return static_cast<int>(std::count(printed.begin(), printed.end(), true));
}

QString PatternTiles::name(int row, int column) {
    QString letters;
    // Letters run on like spreadsheet columns, the -1 making up for there being no zero letter:
    // row 25 is Z, row 26 is AA, row 27 is AB. With columns counted from 1, row 26 and column 2
    // give AA3.
    for (int r = row; r >= 0; r = r / 26 - 1) letters.prepend(QChar('A' + r % 26));
    return letters + QString::number(column + 1);
}

PatternTiles tilePattern(const PatternLayout& layout, const QPageSize& pageSize) {
    PatternTiles tiles;
    const QSizeF page = pageCentimetres(pageSize);
    tiles.printable = QSizeF(page.width() - 2 * pageMargin, page.height() - 2 * pageMargin);
    // The page has to be more than 3 cm each way, two margins and the overlap, or the step would
    // not be positive.
    tiles.step = tiles.printable - QSizeF(tileOverlap, tileOverlap);
    auto count = [](double length, double printable, double step) {
        // The first tile covers the printable length and each further one adds a step. With 19 and
        // 18 cm on A4, a length of 50 needs 1 + ceil(31 / 18) = 3 tiles.
        return length <= printable ? 1
                                   : 1 + static_cast<int>(std::ceil((length - printable) / step));
    };
    tiles.columns = count(layout.size.width(), tiles.printable.width(), tiles.step.width());
    tiles.rows = count(layout.size.height(), tiles.printable.height(), tiles.step.height());
    for (int row = 0; row < tiles.rows; ++row) {
        for (int column = 0; column < tiles.columns; ++column) {
            const QPolygonF tile(tiles.tile(row, column));
            // A tile is printed if the cut outline of some piece, allowance included, reaches into
            // it; blank sheets are left out.
            const bool used = std::any_of(
                layout.pieces.begin(), layout.pieces.end(),
                [&](const PlacedPiece& placed) { return toQt(placed.cut).intersects(tile); });
            // Filled row by row, so the flag for a tile is at row * columns + column.
            tiles.printed.push_back(used);
        }
    }
    return tiles;
}

QPageSize homePrinterPageSize() {
    const QLocale::MeasurementSystem system = QLocale().measurementSystem();
    return QPageSize(system == QLocale::MetricSystem ? QPageSize::A4 : QPageSize::Letter);
}

void writePatternSvg(const PatternLayout& layout, const PatternTitle& title,
                     const QString& fileName) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        throw std::runtime_error("cannot write " + fileName.toStdString());
    }
    QTextStream svg(&file);
    const QSizeF size = layout.size;
    // User units are centimetres; the width and height say millimetres.
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << number(size.width() * 10)
        << "mm\" height=\"" << number(size.height() * 10) << "mm\" viewBox=\"0 0 "
        << number(size.width()) << ' ' << number(size.height()) << "\">\n"
        << "<title>" << escaped(titleLine(title)) << "</title>\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    const QString text =
        QStringLiteral("font-family=\"Liberation Sans, Arial, sans-serif\" fill=\"black\"");
    int index = 0;
    for (const PlacedPiece& placed : layout.pieces) {
        const Piece& piece = placed.piece;
        // Outline edges, lines and the grain are in the piece's own coordinates and need its
        // offset; the cut and net polygons are already in place on the layout.
        auto at = [&](geometry::Point p) {
            return number(p.x + placed.offset.x()) + ' ' + number(p.y + placed.offset.y());
        };
        svg << "<g id=\"piece-" << ++index << "\">\n"
            << "  <text x=\"" << number(placed.bounds.left()) << "\" y=\""
            << number(placed.bounds.top() - 0.8) << "\" font-size=\""
            << number(captionMillimetres / 10) << "\" " << text << ">"
            << escaped(pieceCaption(piece)) << "</text>\n"
            << "  <path class=\"cut\" d=\"" << pathOf(placed.cut)
            << "\" fill=\"none\" stroke=\"black\" stroke-width=\"0.04\"/>\n";
        // When the outlines are equal, a dashed sewing line would just lie on the cut line.
        if (placed.cut != placed.net) {
            svg << "  <path class=\"sewing\" d=\"" << pathOf(placed.net)
                << "\" fill=\"none\" stroke=\"black\" stroke-width=\"0.02\" "
                   "stroke-dasharray=\"0.3 0.2\"/>\n";
        }
        for (const geometry::Edge& edge : piece.outline) {
            if (edge.kind != geometry::EdgeKind::Fold) continue;
            svg << "  <path class=\"fold\" d=\"M" << at(edge.start()) << " L" << at(edge.end())
                << "\" stroke=\"black\" stroke-width=\"0.08\" stroke-dasharray=\"0.6 0.2 0.1 "
                   "0.2\"/>\n";
        }
        for (const Piece::Line& line : piece.lines) {
            svg << "  <path class=\"line\" d=\"M" << at(line.from) << " L" << at(line.to)
                << "\" stroke=\"black\" stroke-width=\"0.02\" stroke-dasharray=\"0.3 0.2\"/>\n";
        }
        svg << "  <path class=\"grain\" d=\"M" << at(piece.grainFrom) << " L" << at(piece.grainTo)
            << "\" stroke=\"black\" stroke-width=\"0.03\"/>\n"
            << "</g>\n";
    }
    // A bar of 10 user units, which is 10 cm on paper, for checking the printed size with a ruler.
    svg << "<g id=\"scale\">\n  <path d=\"M" << number(patternMargin) << ' '
        << number(patternMargin - 1) << " h10\" stroke=\"black\" stroke-width=\"0.04\"/>\n"
        << "  <text x=\"" << number(patternMargin + 10.5) << "\" y=\""
        << number(patternMargin - 0.9) << "\" font-size=\"0.4\" " << text
        << ">10 см</text>\n</g>\n</svg>\n";
    // The stream holds text in its own buffer; without the flush the end of the drawing could be
    // missing from the committed file.
    svg.flush();
    commit(file, fileName);
}

// The device must already have this page size and its origin at the paper's corner. The caller
// gives the resolution, as the page device interface is shared by printers and PDF files.
void paintTiledPattern(QPagedPaintDevice& device, int dotsPerInch, const PatternLayout& layout,
                       const PatternTitle& title, const QPageSize& pageSize, const QString& where) {
    const PatternTiles tiles = tilePattern(layout, pageSize);
    const QSizeF page = pageCentimetres(pageSize);
    Pages pages(device, dotsPerInch, where);
    QPainter& painter = pages.painter();
    paintFirstPage(painter, layout, tiles, title, page);
    for (int row = 0; row < tiles.rows; ++row) {
        for (int column = 0; column < tiles.columns; ++column) {
            if (!tiles.isPrinted(row, column)) continue;
            // Called before each tile rather than after it: the first page is open from the start,
            // and no blank page follows the last tile.
            pages.newPage();
            const QRectF tile = tiles.tile(row, column);
            painter.save();
            // Moves the tile's corner to the page margin: for the second A4 column, x = 18 is
            // shifted by -17 and lands 1 cm from the edge.
            painter.translate(pageMargin - tile.left(), pageMargin - tile.top());
            // Keeps pieces that run on into the next tile out of the margin. The restore below
            // removes clip and shift, so the name and the footer are placed in page coordinates.
            painter.setClipRect(tile);
            paintPattern(painter, layout);
            paintAlignmentMarks(painter, tile);
            painter.restore();
            paintText(painter, {pageMargin + 0.3, pageMargin + 0.8},
                      PatternTiles::name(row, column), 6);
            paintText(painter, {pageMargin + 0.3, page.height() - pageMargin - 0.3},
                      titleLine(title) + QStringLiteral(" · печать 100 %"), 3);
        }
    }
    pages.finish();
}

void writeTiledPatternPdf(const PatternLayout& layout, const PatternTitle& title,
                          const QPageSize& pageSize, const QString& fileName) {
    QPdfWriter writer(fileName);
    preparePdf(writer, pageSize, title);
    paintTiledPattern(writer, pdfDotsPerInch, layout, title, pageSize, fileName);
}

void writeFullSizePatternPdf(const PatternLayout& layout, const PatternTitle& title,
                             const QString& fileName) {
    // Two extra centimetres at the bottom hold the title line, which is drawn 1 cm below the
    // pattern.
    const QSizeF size = layout.size + QSizeF(0, 2);
    QPdfWriter writer(fileName);
    // The size is passed in millimetres, and the exact match keeps Qt from replacing it with a
    // standard size that is merely close.
    preparePdf(writer,
               QPageSize(size * 10, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
               title);
    Pages pages(writer, pdfDotsPerInch, fileName);
    QPainter& painter = pages.painter();
    paintPattern(painter, layout);
    paintText(painter, {patternMargin, layout.size.height() + 1}, titleLine(title), 6);
    pages.finish();
}

}  // namespace tavelin
