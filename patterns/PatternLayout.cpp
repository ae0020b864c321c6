/*
 * Turns a garment's pieces into outlines placed on one sheet of paper. layOutPattern builds the
 * net and cut outlines in the piece's own coordinates, lets inRows shelve a copy of them at one
 * paper width after another, and keeps the layout of least area. inRows moves the outlines onto
 * the paper and records the shift in offset, which still has to be added to what stays in the
 * piece's coordinates, such as its inner lines.
 */
#include "PatternLayout.h"

#include <algorithm>

namespace tavelin {
namespace {

constexpr double widestPaper = 150;  // cm

// The polygon needs at least one corner, since the first one seeds all four bounds.
QRectF boundsOf(const geometry::Polygon& polygon) {
    double left = polygon.front().x, right = left, top = polygon.front().y, bottom = top;
    for (geometry::Point p : polygon) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

geometry::Polygon moved(geometry::Polygon polygon, QPointF by) {
    for (geometry::Point& p : polygon) p = p + geometry::Point{by.x(), by.y()};
    return polygon;
}

}  // namespace

namespace {

// Rows of pieces, tallest first, no row wider than `width`.
PatternLayout inRows(std::vector<PlacedPiece> pieces, double width) {
    // Stable, so pieces of equal height keep the order they came in.
    std::stable_sort(pieces.begin(), pieces.end(), [](const PlacedPiece& a, const PlacedPiece& b) {
        return a.bounds.height() > b.bounds.height();
    });
    PatternLayout layout;
    double x = patternMargin, y = patternMargin, rowHeight = 0, widest = 0;
    for (PlacedPiece& placed : pieces) {
        const QRectF own = placed.bounds;
        // The first piece of a row is placed however wide it is, so no row stays empty.
        if (x > patternMargin && x + own.width() > width - patternMargin) {
            x = patternMargin;
            y += rowHeight;
            rowHeight = 0;
        }
        // Room above each piece for its caption.
        const QPointF offset(x - own.left(), y + patternMargin - own.top());
        placed.offset = offset;
        placed.net = moved(placed.net, offset);
        placed.cut = moved(placed.cut, offset);
        placed.bounds = own.translated(offset);
        placed.captionRoom = own.width() + patternMargin / 2;
        x += own.width() + patternMargin;
        rowHeight = std::max(rowHeight, own.height() + patternMargin);
        widest = std::max(widest, x);
        layout.pieces.push_back(std::move(placed));
    }
    // x and rowHeight already hold the gap after the last piece, which serves as the right and
    // bottom margin. Without pieces the sheet is still 18 by 6 cm.
    layout.size = QSizeF(std::max(widest, 2 * patternMargin + 12), y + rowHeight + patternMargin);
    return layout;
}

}  // namespace

PatternLayout layOutPattern(const std::vector<Piece>& pieces,
                            const std::optional<geometry::Allowances>& allowances) {
    std::vector<PlacedPiece> own;
    double widest = 0;
    for (const Piece& piece : pieces) {
        const geometry::Polygon net = geometry::polygonOf(piece.outline);
        const geometry::Polygon cut =
            allowances ? geometry::cutOutline(piece.outline, *allowances) : net;
        own.push_back({piece, QPointF(), net, cut, boundsOf(cut)});
        widest = std::max(widest, own.back().bounds.width());
    }
    // The paper width that wastes least, up to what a plotter's roll takes.
    PatternLayout best = inRows(own, widest + 2 * patternMargin);
    // Widths too narrow for the widest piece are skipped: one 160 cm wide leaves no candidate, and
    // the 166 cm start stands.
    for (double width = 60; width <= widestPaper; width += 10) {
        if (width < widest + 2 * patternMargin) continue;
        PatternLayout candidate = inRows(own, width);
        const auto area = [](const PatternLayout& l) { return l.size.width() * l.size.height(); };
        // On equal areas the narrower width, tried first, stays.
        if (area(candidate) < area(best) - 1e-9) best = std::move(candidate);
    }
    return best;
}

QString pieceCaption(const Piece& piece) {
    QString caption = QString::fromStdString(piece.name) + QStringLiteral(" ×%1").arg(piece.count);
    if (piece.mirrored) caption += QStringLiteral(", попарно зеркально");
    return caption;
}

}  // namespace tavelin
