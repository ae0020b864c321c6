#pragma once

#include <QRectF>
#include <QString>
#include <vector>

#include "SeamAllowance.h"
#include "SheetPieces.h"

namespace tavelin {

// A garment's pieces arranged side by side on paper, each drawn once with its
// cut count, in centimetres from the paper's top-left corner.
struct PlacedPiece {
    Piece piece;
    QPointF offset;          // where the piece's own origin lands
    geometry::Polygon net;   // the sewing line, on the paper
    geometry::Polygon cut;   // the cutting line; the sewing line without allowances
    QRectF bounds;           // of the cutting line
    double captionRoom = 0;  // cm across from bounds' left before the next piece
};

struct PatternLayout {
    std::vector<PlacedPiece> pieces;
    QSizeF size;  // the paper the pieces need, margins included
};

// Space kept round the pieces and between them.
constexpr double patternMargin = 3;  // cm

// The height of a piece's caption above it on paper.
constexpr double captionMillimetres = 7;

// Pieces in rows, tallest first, on the paper width that wastes least, no
// wider than a roll of plotter paper unless a piece itself is wider.
PatternLayout layOutPattern(const std::vector<Piece>& pieces,
                            const std::optional<geometry::Allowances>& allowances);

// «рукав ×2», «клин ×4, попарно зеркально».
QString pieceCaption(const Piece& piece);

}  // namespace tavelin
