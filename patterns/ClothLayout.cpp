#include "ClothLayout.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "Desktop.h"
#include "SeamAllowance.h"

namespace tavelin {
namespace {

constexpr double purchaseStep = 5;    // cm cloth is sold by
constexpr double purchaseMargin = 5;  // cm for straightening the cut end

using nesting::Outline;
using nesting::Point;

Point plus(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }

// Turned so the grain runs along the length, then mirrored left for right
// where a fold must come to lie at the left, then moved.
struct Frame {
    double angle = 0;  // degrees
    bool flip = false;
    Point shift;

    Point apply(geometry::Point p) const {
        const double c = std::cos(angle * M_PI / 180), s = std::sin(angle * M_PI / 180);
        const Point turned{c * p.x - s * p.y, s * p.x + c * p.y};
        return plus({flip ? -turned.x : turned.x, turned.y}, shift);
    }
};

// The turn that lays a piece's grain along the cloth's length (+y).
double grainAngle(const Piece& piece) {
    const geometry::Point g = piece.grainTo - piece.grainFrom;
    return std::atan2(g.x, g.y) * 180 / M_PI;
}

Outline inFrame(const geometry::Polygon& polygon, const Frame& frame) {
    Outline outline;
    for (geometry::Point p : polygon) outline.push_back(frame.apply(p));
    return outline;
}

double leftmost(const Outline& outline) {
    double x = outline.front().x;
    for (const Point& p : outline) x = std::min(x, p.x);
    return x;
}

void bounds(const Outline& outline, double& left, double& right, double& top, double& bottom) {
    left = right = outline.front().x;
    top = bottom = outline.front().y;
    for (const Point& p : outline) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
}

Outline moved(Outline outline, Point by) {
    for (Point& p : outline) p = {p.x + by.x, p.y + by.y};
    return outline;
}

Point transformedPoint(Point p, const nesting::Placement& placement) {
    if (placement.mirrored) p.x = -p.x;
    const double c = std::cos(placement.rotation * M_PI / 180);
    const double s = std::sin(placement.rotation * M_PI / 180);
    return {c * p.x - s * p.y + placement.translation.x,
            s * p.x + c * p.y + placement.translation.y};
}

QString quoted(const std::string& name) {
    return QStringLiteral("«") + QString::fromStdString(name) + QStringLiteral("»");
}

QString centimetres(double value) { return QLocale().toString(value, 'f', 0); }

// A piece on its fold, laid in the column along the folded cloth's fold.
struct FoldPiece {
    std::string name;
    Outline outline;  // the fold at x = 0, the top at y = 0
    Point grainFrom;
    Point grainTo;
    double width = 0;
    double height = 0;
};

// Whether the piece's fold runs along its grain, so it can lie on the cloth's fold.
bool foldAlongGrain(const Piece& piece) {
    const int fold = geometry::foldEdge(piece.outline);
    if (fold < 0) return false;
    const geometry::Point along = piece.outline[fold].end() - piece.outline[fold].start();
    const geometry::Point grain = piece.grainTo - piece.grainFrom;
    return std::abs(geometry::cross(along, grain)) <=
           1e-6 * std::hypot(along.x, along.y) * std::hypot(grain.x, grain.y);
}

FoldPiece foldPiece(const Piece& piece, const geometry::Allowances& allowances) {
    Frame frame;
    frame.angle = grainAngle(piece);
    const geometry::Edge& fold = piece.outline[geometry::foldEdge(piece.outline)];
    // The rest of the piece must lie to the right of its fold.
    const Point a = frame.apply(fold.start()), b = frame.apply(fold.end());
    Outline net = inFrame(geometry::polygonOf(piece.outline), frame);
    if (leftmost(net) < std::min(a.x, b.x) - 1e-6) frame.flip = true;
    Outline cut = inFrame(geometry::cutOutline(piece.outline, allowances), frame);
    double left, right, top, bottom;
    bounds(cut, left, right, top, bottom);
    const Point foldAt = frame.apply(fold.start());
    frame.shift = {-foldAt.x, -top};
    FoldPiece laid{piece.name,
                   moved(cut, frame.shift),
                   frame.apply(piece.grainFrom),
                   frame.apply(piece.grainTo),
                   right - foldAt.x,
                   bottom - top};
    return laid;
}

}  // namespace

double ClothLayout::purchaseLength() const {
    if (length <= 0) return 0;
    return std::ceil((length + purchaseMargin) / purchaseStep) * purchaseStep;
}

ClothLayout layOutOnCloth(const std::vector<Piece>& pieces, const ClothChoice& choice,
                          const nesting::NestControl& control) {
    ClothLayout layout;
    layout.choice = choice;
    layout.stripWidth = choice.folded ? choice.width / 2 : choice.width;
    const geometry::Allowances allowances{choice.seam, choice.seam, choice.seam};

    // Pieces cut on the fold of folded cloth go to the fold, one above the other.
    std::vector<FoldPiece> column;
    nesting::NestRequest request;
    std::vector<const Piece*> itemPieces;
    for (const Piece& piece : pieces) {
        const int wanted = piece.count * choice.garments;
        if (choice.folded && foldAlongGrain(piece)) {
            for (int copy = 0; copy < wanted; ++copy) {
                column.push_back(foldPiece(piece, allowances));
            }
            continue;
        }
        const geometry::Outline whole = geometry::unfolded(piece.outline);
        Frame frame;
        frame.angle = grainAngle(piece);
        nesting::NestItem item;
        item.name = piece.name;
        item.outline = inFrame(geometry::cutOutline(whole, allowances), frame);
        item.rotations = choice.nap ? std::vector<double>{0} : std::vector<double>{0, 180};
        if (choice.folded) {
            // Each placement cuts both layers: a mirrored pair.
            item.count = (wanted + 1) / 2;
            if (wanted % 2 == 1) {
                layout.notes.push_back(QStringLiteral("Деталь %1 нужна нечётное число раз: из "
                                                      "двух слоёв одна выйдет лишней")
                                           .arg(quoted(piece.name)));
            }
        } else {
            item.count = wanted;
            item.mirrored = piece.mirrored;
        }
        request.items.push_back(std::move(item));
        itemPieces.push_back(&piece);
    }

    // The fold's column: every piece on it that fits the folded width.
    double columnWidth = 0, columnLength = 0;
    std::vector<ClothPiece> columnPieces;
    for (const FoldPiece& laid : column) {
        if (laid.width > layout.stripWidth) {
            ++layout.piecesTooWide;
            layout.notes.push_back(
                QStringLiteral("Деталь %1 на сгибе шире половины ткани: ей "
                               "нужна ткань не уже %2 см")
                    .arg(quoted(laid.name), centimetres(std::ceil(2 * laid.width))));
            continue;
        }
        const Point at{0, columnLength};
        columnPieces.push_back({QString::fromStdString(laid.name), 0, moved(laid.outline, at),
                                plus(laid.grainFrom, at), plus(laid.grainTo, at), true});
        columnWidth = std::max(columnWidth, laid.width);
        columnLength += laid.height;
    }

    // The other pieces beside the column, or after it across the whole width:
    // whichever is shorter and lays out more of them.
    struct Arrangement {
        nesting::NestResult result;
        Point shift;
        double length = 0;
    };
    auto arrange = [&](double width, Point shift, double before) {
        Arrangement arrangement;
        arrangement.shift = shift;
        request.width = width;
        if (request.items.empty()) {
            arrangement.length = before;
        } else if (width > 0) {
            arrangement.result = nesting::nest(request, control);
            arrangement.length = std::max(before, arrangement.result.length + shift.y);
        } else {
            for (std::size_t i = 0; i < request.items.size(); ++i) {
                arrangement.result.tooWide.push_back({i, 0});
            }
            arrangement.length = before;
        }
        return arrangement;
    };
    Arrangement chosen = arrange(layout.stripWidth - columnWidth, {columnWidth, 0}, columnLength);
    if (columnLength > 0 && !request.items.empty()) {
        Arrangement after = arrange(layout.stripWidth, {0, columnLength}, columnLength);
        const bool fitsMore = after.result.tooWide.size() < chosen.result.tooWide.size();
        const bool fitsAsMany = after.result.tooWide.size() == chosen.result.tooWide.size();
        if (fitsMore || (fitsAsMany && after.length < chosen.length)) chosen = std::move(after);
    }
    layout.cancelled = chosen.result.cancelled;
    layout.pieces = std::move(columnPieces);
    for (const nesting::TooWide& wide : chosen.result.tooWide) {
        ++layout.piecesTooWide;
        layout.notes.push_back(QStringLiteral("Деталь %1 шире ткани: ей нужно %2 см по ширине. "
                                              "Нужна ткань шире или шов поперёк детали")
                                   .arg(quoted(request.items[wide.item].name),
                                        centimetres(std::ceil(wide.narrowest))));
    }
    for (const nesting::Placement& placement : chosen.result.placements) {
        const Piece& piece = *itemPieces[placement.item];
        Frame frame;
        frame.angle = grainAngle(piece);
        layout.pieces.push_back(
            {QString::fromStdString(piece.name), 0, moved(placement.outline, chosen.shift),
             plus(transformedPoint(frame.apply(piece.grainFrom), placement), chosen.shift),
             plus(transformedPoint(frame.apply(piece.grainTo), placement), chosen.shift), false});
    }
    layout.length = chosen.length;

    // Copies numbered per piece, the fold column's too.
    std::map<QString, int> copies;
    for (ClothPiece& laid : layout.pieces) {
        if (laid.onFold) laid.copy = ++copies[laid.name];
    }
    for (ClothPiece& laid : layout.pieces) {
        if (!laid.onFold) laid.copy = ++copies[laid.name];
    }

    double area = 0;
    for (const ClothPiece& laid : layout.pieces)
        area += std::abs(nesting::signedArea(laid.outline));
    if (layout.length > 0) layout.used = area / (layout.stripWidth * layout.length);
    return layout;
}

ClothLayout layOutGarment(const SheetDescription& sheet, const PieceInputs& inputs,
                          const ClothChoice& choice, const nesting::NestControl& control) {
    const PieceParameterDescription* count = nullptr;
    for (const PieceParameterDescription& parameter : sheet.pieces.parameters) {
        if (parameter.whole && !inputs.parameters.count(std::string(parameter.name))) {
            count = &parameter;
            break;
        }
    }
    if (!count) return layOutOnCloth(buildPieces(sheet, inputs), choice, control);

    // Every count the parameter allows, the shortest layout in which every
    // piece fits; of equally short ones, the fewest pieces.
    std::optional<ClothLayout> best;
    double bestValue = 0;
    for (double value = std::ceil(count->minimum); value <= count->maximum; ++value) {
        PieceInputs tried = inputs;
        tried.parameters[std::string(count->name)] = value;
        std::vector<Piece> pieces;
        try {
            pieces = buildPieces(sheet, tried);
        } catch (const PieceFailure&) {
            continue;  // too many or too few for these measurements
        }
        ClothLayout layout = layOutOnCloth(pieces, choice, control);
        const auto better = [&](const ClothLayout& other) {
            if (layout.piecesTooWide != other.piecesTooWide) {
                return layout.piecesTooWide < other.piecesTooWide;
            }
            return layout.length < other.length - 0.5;
        };
        if (!best || better(*best)) {
            best = std::move(layout);
            bestValue = value;
        }
        if (best->cancelled) break;
    }
    if (!best) return layOutOnCloth(buildPieces(sheet, inputs), choice, control);
    best->notes.insert(best->notes.begin(),
                       QStringLiteral("%1: %2 — при этом числе раскрой на этой ткани короче всего")
                           .arg(toQString(count->title), QLocale().toString(bestValue)));
    return *best;
}

}  // namespace tavelin
