/*
 * Draws a pattern layout with a painter whose units are centimetres. paintPattern fills the paper,
 * then hands the placed pieces one by one to paintPiece, and adds the scale bar in the top margin.
 * Lines take their pens from ink and text goes through paintText; both read the painter's
 * horizontal scale to keep strokes and letters visible on a coarse screen. That scale is read as
 * the transform's m11, so the painter must come in scaled but not turned.
 */
#include "PatternPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace tavelin {
namespace {

constexpr double lineWidth = 0.04;  // cm: the cutting line
constexpr double fineWidth = 0.02;  // cm: sewing, grain and inner lines

QPointF toQt(geometry::Point p) { return {p.x, p.y}; }

QPolygonF toQt(const geometry::Polygon& polygon) {
    QPolygonF points;
    for (geometry::Point p : polygon) points << toQt(p);
    return points;
}

// A line `width` cm wide, but never thinner than a pixel on the screen.
QPen ink(const QPainter& painter, double width, Qt::PenStyle style = Qt::SolidLine) {
    // m11 is pixels per cm. At 20 pixels to the cm a pixel is 0.05 cm, so the 0.04 cm cutting line
    // is drawn 0.05 cm wide. The floor of 1e-9 keeps a zero scale from dividing by zero.
    const double pixel = 1 / std::max(1e-9, std::abs(painter.transform().m11()));
    return QPen{QColor(inkColour), std::max(width, pixel), style, Qt::FlatCap, Qt::MiterJoin};
}

// Two strokes run back from the tip, 0.8 cm along the shaft and 0.32 cm to either side. A shaft
// without length has no direction and gets no head.
void paintArrowHead(QPainter& painter, QPointF tip, QPointF from) {
    const QPointF along = tip - from;
    const double length = std::hypot(along.x(), along.y());
    if (length <= 0) return;
    const QPointF unit = along / length, side(-unit.y(), unit.x());
    const double size = 0.8;
    painter.drawLine(tip, tip - unit * size + side * size * 0.4);
    painter.drawLine(tip, tip - unit * size - side * size * 0.4);
}

double angleOf(QPointF from, QPointF to) {
    double degrees = std::atan2(to.y() - from.y(), to.x() - from.x()) * 180 / M_PI;
    // Text reads left to right or bottom to top, never upside down.
    if (degrees >= 90) degrees -= 180;
    if (degrees <= -90) degrees += 180;
    return degrees;
}

void paintPiece(QPainter& painter, const PlacedPiece& placed) {
    const Piece& piece = placed.piece;
    const QPointF offset = placed.offset;
    // The piece's outline, lines and grain are in its own coordinates and need the offset; net and
    // cut were moved by the layout and must not get it twice.
    auto at = [&](geometry::Point p) { return toQt(p) + offset; };

    painter.setBrush(Qt::NoBrush);
    const bool withAllowance = placed.cut != placed.net;
    painter.setPen(ink(painter, lineWidth));
    painter.drawPolygon(toQt(placed.cut));
    if (withAllowance) {
        painter.setPen(ink(painter, fineWidth, Qt::DashLine));
        painter.drawPolygon(toQt(placed.net));
    }
    for (const geometry::Edge& edge : piece.outline) {
        if (edge.kind != geometry::EdgeKind::Fold) continue;
        painter.setPen(ink(painter, lineWidth * 2, Qt::DashDotLine));
        painter.drawLine(at(edge.start()), at(edge.end()));
        const QPointF middle = (at(edge.start()) + at(edge.end())) / 2;
        paintText(painter, middle + QPointF(0.4, 0), QStringLiteral("сгиб"), 5,
                  angleOf(at(edge.start()), at(edge.end())));
    }

    painter.setPen(ink(painter, fineWidth, Qt::DashLine));
    for (const Piece::Line& line : piece.lines) {
        painter.drawLine(at(line.from), at(line.to));
        if (!line.title.empty()) {
            paintText(painter, (at(line.from) + at(line.to)) / 2 + QPointF(0.3, -0.3),
                      QString::fromStdString(line.title), 4, angleOf(at(line.from), at(line.to)));
        }
    }

    // The grain line, an arrow at both ends; it runs along the cloth's length.
    painter.setPen(ink(painter, fineWidth * 1.5));
    const QPointF grainFrom = at(piece.grainFrom), grainTo = at(piece.grainTo);
    const QPointF grainMiddle = (grainFrom + grainTo) / 2;
    // The arrow covers the middle 70 % of the grain line: 14 cm of a 20 cm one.
    const QPointF half = (grainTo - grainFrom) * 0.35;
    painter.drawLine(grainMiddle - half, grainMiddle + half);
    paintArrowHead(painter, grainMiddle + half, grainMiddle - half);
    paintArrowHead(painter, grainMiddle - half, grainMiddle + half);

    // The layout leaves 3 cm above the piece, and captionRoom ends half a margin before the next
    // one.
    paintText(painter, placed.bounds.topLeft() + QPointF(0, -0.8), pieceCaption(piece),
              captionMillimetres, 0, placed.captionRoom);
}

// How far, in cm, `text` runs when painted `millimetres` high.
double textWidth(const QString& text, double millimetres) {
    return QFontMetricsF(paperFont(millimetres)).horizontalAdvance(text) / glyphUnitsPerCm;
}

}  // namespace

QFont paperFont(double millimetres) {
    QFont font(QStringLiteral("Liberation Sans"));
    // Font sizes are whole pixels, so the text is set large and scaled down later: 7 mm becomes
    // 700 units, and rounding costs at most 0.005 mm.
    font.setPixelSize(static_cast<int>(std::lround(millimetres * glyphUnitsPerCm / 10)));
    return font;
}

double paintedTextSize(const QPainter& painter, double millimetres) {
    constexpr double smallestPixels = 10;
    // At 3 pixels to the cm a millimetre is 0.3 pixels, so 4 mm text grows to 33.3 mm; at 118
    // pixels to the cm it stays 4 mm.
    const double pixelsPerMm = std::abs(painter.transform().m11()) / 10;
    if (pixelsPerMm > 0 && smallestPixels / pixelsPerMm > millimetres)
        return smallestPixels / pixelsPerMm;
    return millimetres;
}

void paintText(QPainter& painter, QPointF at, const QString& text, double millimetres,
               double degrees, double room) {
    // On a screen zoomed far out, text stays large enough to read, unless it
    // would then run into the next piece.
    const double readable = paintedTextSize(painter, millimetres);
    // A room of 0 sets no limit. Text enlarged to 33 mm that would run 20 cm in 10 cm of room
    // shrinks to 16.5 mm, but never below the size asked for, even if it then overruns.
    if (readable > millimetres && room > 0) {
        const double wide = textWidth(text, readable);
        millimetres = wide > room ? std::max(millimetres, readable * room / wide) : readable;
    } else {
        millimetres = readable;
    }
    painter.save();
    // The order matters: `at` is in cm, the turn goes round the baseline's start, and the scale
    // comes last so that it shrinks just the glyphs. The readable size is worked out before this,
    // while m11 still means pixels per cm.
    painter.translate(at);
    painter.rotate(degrees);
    painter.scale(1 / glyphUnitsPerCm, 1 / glyphUnitsPerCm);
    painter.setFont(paperFont(millimetres));
    painter.setPen(QColor(inkColour));
    painter.drawText(QPointF(0, 0), text);
    painter.restore();
}

void paintScaleBar(QPainter& painter, QPointF at) {
    painter.setPen(ink(painter, lineWidth));
    painter.drawLine(at, at + QPointF(10, 0));
    for (int cm = 0; cm <= 10; ++cm) {
        // Long ticks at 0, 5 and 10 cm, pointing up.
        const double tick = cm % 5 == 0 ? 0.5 : 0.25;
        painter.drawLine(at + QPointF(cm, 0), at + QPointF(cm, -tick));
    }
    paintText(painter, at + QPointF(10.5, 0.1), QStringLiteral("10 см"), 4);
}

void paintPattern(QPainter& painter, const PatternLayout& layout) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), layout.size), QColor(paperColour));
    for (const PlacedPiece& placed : layout.pieces) paintPiece(painter, placed);
    paintScaleBar(painter, QPointF(patternMargin, patternMargin - 1));
    painter.restore();
}

}  // namespace tavelin
