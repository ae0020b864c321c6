#include "ClothDrawing.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>
#include <stdexcept>

#include "PatternPainter.h"

namespace tavelin {
namespace {

constexpr double margin = 6;  // cm round the cloth, room for the title and marks
constexpr QRgb clothColour = 0xfff4efe4;
constexpr QRgb pieceColour = 0xffdcd3c0;
constexpr int dotsPerInch = 300;
constexpr double cmPerInch = 2.54;
constexpr double noteSize = 5;            // mm, the notes under a printed drawing
constexpr double noteSpacing = 0.8;       // cm from one note's baseline to the next
constexpr double glyphUnitsPerCm = 1000;  // as paintText lays its glyphs out

// Across the strip (x) becomes down the drawing, along it (y) to the right.
QPointF onDrawing(const ClothLayout& layout, nesting::Point p) {
    return {margin + p.y, margin + layout.stripWidth - p.x};
}

void paintGrain(QPainter& painter, QPointF from, QPointF to) {
    const QPointF middle = (from + to) / 2, half = (to - from) * 0.3;
    painter.drawLine(middle - half, middle + half);
    for (const QPointF& tip : {middle + half, middle - half}) {
        const QPointF back = (tip == middle + half ? -half : half);
        const double length = std::hypot(back.x(), back.y());
        if (length <= 0) continue;
        const QPointF unit = back / length, side(-unit.y(), unit.x());
        painter.drawLine(tip, tip + unit * 0.8 + side * 0.3);
        painter.drawLine(tip, tip + unit * 0.8 - side * 0.3);
    }
}

// Where a piece's name goes: its centre of area, which a curve's many corners do not pull aside.
QPointF centreOfArea(const QPolygonF& outline) {
    double twiceArea = 0, x = 0, y = 0;
    for (qsizetype i = 0; i < outline.size(); ++i) {
        const QPointF p = outline[i], q = outline[(i + 1) % outline.size()];
        const double cross = p.x() * q.y() - q.x() * p.y();
        twiceArea += cross;
        x += (p.x() + q.x()) * cross;
        y += (p.y() + q.y()) * cross;
    }
    if (twiceArea == 0) return outline.boundingRect().center();
    return {x / (3 * twiceArea), y / (3 * twiceArea)};
}

// The printed page: the drawing, and under it the notes, each on its line.
QSizeF pageSize(const ClothLayout& layout) {
    const QSizeF drawing = clothDrawingSize(layout);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(static_cast<int>(std::lround(noteSize * glyphUnitsPerCm / 10)));
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (const QString& note : layout.notes) {
        widest = std::max(widest, metrics.horizontalAdvance(note) / glyphUnitsPerCm);
    }
    return {std::max(drawing.width(), 2 * margin + widest),
            drawing.height() + noteSpacing * static_cast<double>(layout.notes.size())};
}

template <typename Device>
void paintOn(Device& device, const ClothLayout& layout, const QString& title,
             const QString& fileName) {
    QPainter painter;
    if (!painter.begin(&device)) throw std::runtime_error("cannot write " + fileName.toStdString());
    painter.scale(dotsPerInch / cmPerInch, dotsPerInch / cmPerInch);
    painter.fillRect(QRectF(QPointF(0, 0), pageSize(layout)), QColor(paperColour));
    paintClothLayout(painter, layout);
    paintText(painter, {margin, 2}, title, 6);
    const double notesTop = clothDrawingSize(layout).height();
    for (std::size_t k = 0; k < layout.notes.size(); ++k) {
        paintText(painter, {margin, notesTop + noteSpacing * static_cast<double>(k)},
                  layout.notes[k], noteSize);
    }
    if (!painter.end()) throw std::runtime_error("cannot write " + fileName.toStdString());
}

}  // namespace

QSizeF clothDrawingSize(const ClothLayout& layout) {
    return {2 * margin + std::max(layout.length, 10.0), 2 * margin + layout.stripWidth};
}

void paintClothLayout(QPainter& painter, const ClothLayout& layout) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF size = clothDrawingSize(layout);
    painter.fillRect(QRectF(QPointF(0, 0), size), QColor(paperColour));
    const QRectF cloth(margin, margin, std::max(layout.length, 0.0), layout.stripWidth);
    painter.fillRect(cloth, QColor(clothColour));

    // The selvedges, or the selvedges above and the fold below.
    painter.setPen(QPen(QColor(inkColour), 0.25));
    painter.drawLine(cloth.topLeft(), cloth.topRight());
    const QPen foldPen(QColor(inkColour), 0.15, Qt::DashDotLine);
    painter.setPen(layout.choice.folded ? foldPen : QPen(QColor(inkColour), 0.25));
    painter.drawLine(cloth.bottomLeft(), cloth.bottomRight());
    const QString edge = layout.choice.folded ? QStringLiteral("кромки") : QStringLiteral("кромка");
    paintText(painter, cloth.topLeft() + QPointF(0, -0.6), edge, 6);
    paintText(painter, cloth.bottomLeft() + QPointF(0, 1.6),
              layout.choice.folded ? QStringLiteral("сгиб") : QStringLiteral("кромка"), 6);

    // Every 10 cm along the length, numbered every half metre.
    painter.setPen(QPen(QColor(inkColour), 0.05));
    for (int cm = 0; cm <= layout.length; cm += 10) {
        const double tick = cm % 50 == 0 ? 1.2 : 0.6;
        painter.drawLine(QPointF(margin + cm, cloth.bottom() + 2.2),
                         QPointF(margin + cm, cloth.bottom() + 2.2 + tick));
        if (cm % 50 == 0) {
            paintText(painter, QPointF(margin + cm + 0.3, cloth.bottom() + 4.6),
                      QLocale().toString(cm), 5);
        }
    }

    for (const ClothPiece& laid : layout.pieces) {
        QPolygonF outline;
        for (const nesting::Point& p : laid.outline) outline << onDrawing(layout, p);
        painter.setPen(QPen(QColor(inkColour), 0.12));
        painter.setBrush(QColor(pieceColour));
        painter.drawPolygon(outline);
        painter.setPen(QPen(QColor(inkColour), 0.08));
        paintGrain(painter, onDrawing(layout, laid.grainFrom), onDrawing(layout, laid.grainTo));
        // «№» keeps the copy apart from a pieced part's own numbers («часть 1 из 2 № 2»).
        paintText(painter, centreOfArea(outline) + QPointF(-3, 2.5),
                  laid.name + QStringLiteral(" № %1").arg(laid.copy), 7);
    }
    painter.restore();
}

QStringList clothSummaryLines(const ClothLayout& layout) {
    const QLocale locale;
    if (layout.pieces.empty()) return {QStringLiteral("Ни одна деталь не легла на ткань")};
    return {
        QStringLiteral("Нужно %1 м ткани шириной %2 см")
            .arg(locale.toString(layout.length / 100, 'f', 2),
                 locale.toString(layout.choice.width, 'g', 4)),
        QStringLiteral("Купить %1 м").arg(locale.toString(layout.purchaseLength() / 100, 'f', 2)),
        QStringLiteral("Детали занимают %1 %")
            .arg(locale.toString(std::round(layout.used * 100), 'f', 0))};
}

QString clothSummary(const ClothLayout& layout) {
    const QStringList lines = clothSummaryLines(layout);
    if (lines.size() < 3) return lines.join(QString());
    auto lowered = [](QString line) { return line.replace(0, 1, line.front().toLower()); };
    return lines[0] + QStringLiteral(", ") + lowered(lines[1]) + QStringLiteral("; ") +
           lowered(lines[2]);
}

void writeClothSvg(const ClothLayout& layout, const QString& title, const QString& fileName) {
    QSvgGenerator svg;
    svg.setFileName(fileName);
    svg.setResolution(dotsPerInch);
    const QSizeF size = pageSize(layout) * dotsPerInch / cmPerInch;
    svg.setSize(size.toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), size));
    svg.setTitle(title);
    paintOn(svg, layout, title, fileName);
}

void writeClothPdf(const ClothLayout& layout, const QString& title, const QString& fileName) {
    QPdfWriter pdf(fileName);
    pdf.setResolution(dotsPerInch);
    pdf.setPageSize(
        QPageSize(pageSize(layout) * 10, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF());
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Tavelin"));
    paintOn(pdf, layout, title, fileName);
}

}  // namespace tavelin
