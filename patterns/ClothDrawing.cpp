#include "ClothDrawing.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

#include "PatternPainter.h"

namespace tavelin {
namespace {

constexpr double margin = 6;  // cm round the cloth, room for the title and marks
constexpr QRgb clothColour = 0xfff4efe4;
constexpr QRgb pieceColour = 0xffdcd3c0;
constexpr int dotsPerInch = 300;
constexpr double cmPerInch = 2.54;
constexpr double noteSize = 5;              // mm, the notes under a printed drawing
constexpr double noteSpacing = 0.8;         // cm from one note's baseline to the next
constexpr double largestLabelSize = 7;      // mm, a piece's name where it fits
constexpr double smallestLabelSize = 3.5;   // mm, still read on the cutting table
constexpr double smallestLabelPixels = 10;  // on a screen zoomed far out
constexpr double labelClearance = 0.3;      // cm from a text to its piece's cutting line
constexpr double labelGap = 0.2;            // cm between two texts, and from a text to an arrow
constexpr double grainHead = 0.8;           // cm, each of the arrow's heads along its shaft
constexpr double grainShare = 0.6;          // of its run or grain line, the arrow in its middle
constexpr double shortestGrain = 3;         // cm, an arrow moved off a text no shorter
constexpr double grainStep = 0.25;          // cm between the lines an arrow may be moved to
// Of the longest run along the grain, one nearer the piece's middle that reads as well.
constexpr double nearlyAsLong = 0.9;
// cm from the cloth's end to the baseline of its length, turned: room for a
// text ten pixels high on a screen showing three pixels a cm.
constexpr double endLabelOffset = 3.5;
constexpr double rulerGap = 0.3;      // cm from the lower edge to the ruler, and round its text
constexpr double rulerTick = 1.2;     // cm, a half metre's tick; a 10 cm one is half as long
constexpr double edgeTextSize = 5;    // mm, the edges' names and the ruler's numbers
constexpr double ascentShare = 0.75;  // of the text's size, above its baseline
constexpr double clearShare = 0.4;    // of the text's size, between it and a line

// Across the strip (x) becomes down the drawing, along it (y) to the right.
QPointF onDrawing(const ClothLayout& layout, nesting::Point p) {
    return {margin + p.y, margin + layout.stripWidth - p.x};
}
QPointF onCloth(const ClothLayout& layout, QPointF p) {
    return {margin + layout.stripWidth - p.y(), p.x() - margin};
}

QPolygonF drawnOutline(const ClothLayout& layout, const ClothPiece& laid) {
    QPolygonF outline;
    for (const nesting::Point& p : laid.outline) outline << onDrawing(layout, p);
    return outline;
}

// The size of a block of lines as paintText sets them, in cm, unturned.
QSizeF blockSize(const QStringList& lines, double millimetres) {
    const QFontMetricsF metrics(paperFont(millimetres));
    double widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    const double height = metrics.ascent() + metrics.descent() +
                          metrics.lineSpacing() * static_cast<double>(lines.size() - 1);
    return QSizeF(widest, height) / glyphUnitsPerCm;
}

// The grain arrow's shaft where nothing is in its way: the middle of the piece's grain line.
QLineF grainShaft(QPointF from, QPointF to) {
    const QPointF middle = (from + to) / 2, half = (to - from) * (grainShare / 2);
    return {middle - half, middle + half};
}

// What the arrow covers, heads and all. Grain lines run along the cloth's
// length, so the arrow lies level on the drawing.
QRectF arrowArea(const QLineF& shaft) {
    return QRectF(shaft.p1(), shaft.p2())
        .normalized()
        .adjusted(0, -grainArrowHalfWidth, 0, grainArrowHalfWidth);
}

void paintGrain(QPainter& painter, const QLineF& shaft) {
    const QPointF middle = shaft.center(), half = shaft.p2() - middle;
    painter.drawLine(shaft);
    for (const QPointF& tip : {middle + half, middle - half}) {
        const QPointF back = (tip == middle + half ? -half : half);
        const double length = std::hypot(back.x(), back.y());
        if (length <= 0) continue;
        const QPointF unit = back / length, side(-unit.y(), unit.x());
        painter.drawLine(tip, tip + unit * grainHead + side * grainArrowHalfWidth);
        painter.drawLine(tip, tip + unit * grainHead - side * grainArrowHalfWidth);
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

QStringList pageNotes(const ClothLayout& layout, const ClothLabels& labels) {
    QStringList notes(layout.notes.begin(), layout.notes.end());
    return notes + labels.legend;
}

// The printed page: the drawing, and under it the notes and the legend, each on its line.
QSizeF pageSize(const ClothLayout& layout, const ClothLabels& labels) {
    const QSizeF drawing = clothDrawingSize(layout);
    const QStringList notes = pageNotes(layout, labels);
    double widest = 0;
    for (const QString& note : notes)
        widest = std::max(widest, blockSize({note}, noteSize).width());
    return {std::max(drawing.width(), 2 * margin + widest),
            drawing.height() + noteSpacing * static_cast<double>(notes.size())};
}

template <typename Device>
void paintOn(Device& device, const ClothLayout& layout, const ClothLabels& labels,
             const QString& title, const QString& fileName) {
    QPainter painter;
    if (!painter.begin(&device)) throw std::runtime_error("cannot write " + fileName.toStdString());
    painter.scale(dotsPerInch / cmPerInch, dotsPerInch / cmPerInch);
    painter.fillRect(QRectF(QPointF(0, 0), pageSize(layout, labels)), QColor(paperColour));
    paintClothLayout(painter, layout, labels);
    paintText(painter, {margin, 2}, title, 6);
    const double notesTop = clothDrawingSize(layout).height();
    const QStringList notes = pageNotes(layout, labels);
    for (qsizetype k = 0; k < notes.size(); ++k) {
        paintText(painter, {margin, notesTop + noteSpacing * static_cast<double>(k)}, notes[k],
                  noteSize);
    }
    if (!painter.end()) throw std::runtime_error("cannot write " + fileName.toStdString());
}

QPolygonF clothArea(const ClothLayout& layout, const QRectF& drawn) {
    return {onCloth(layout, drawn.topLeft()), onCloth(layout, drawn.topRight()),
            onCloth(layout, drawn.bottomRight()), onCloth(layout, drawn.bottomLeft())};
}

// The name broken at the space that gives the narrowest two lines; none without a space.
QStringList twoLines(const QString& text, double millimetres) {
    QStringList best;
    double narrowest = 0;
    for (qsizetype at = text.indexOf(' '); at > 0; at = text.indexOf(' ', at + 1)) {
        const QStringList lines{text.left(at), text.mid(at + 1)};
        const double width = blockSize(lines, millimetres).width();
        if (best.isEmpty() || width < narrowest) {
            best = lines;
            narrowest = width;
        }
    }
    return best;
}

// «А», «Б», … then «АА», «ББ», …: letters that do not pass for one another.
QString markOf(qsizetype key) {
    static const QString letters = QStringLiteral("АБВГДЕЖИКЛМНПРСТУФХЦЧШЭЮЯ");
    return QString(key / letters.size() + 1, letters[key % letters.size()]);
}

using Spans = std::vector<std::pair<double, double>>;  // along a level line, left to right

// Where a level line at `y` runs inside the outline.
Spans spansInside(const QPolygonF& outline, double y) {
    std::vector<double> crossings;
    for (qsizetype i = 0; i < outline.size(); ++i) {
        const QPointF p = outline[i], q = outline[(i + 1) % outline.size()];
        if ((p.y() < y) == (q.y() < y)) continue;
        crossings.push_back(p.x() + (q.x() - p.x()) * (y - p.y()) / (q.y() - p.y()));
    }
    std::sort(crossings.begin(), crossings.end());
    Spans spans;
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
        spans.emplace_back(crossings[i], crossings[i + 1]);
    return spans;
}

Spans common(const Spans& a, const Spans& b) {
    Spans both;
    for (const auto& [aFrom, aTo] : a) {
        for (const auto& [bFrom, bTo] : b) {
            if (std::max(aFrom, bFrom) < std::min(aTo, bTo))
                both.emplace_back(std::max(aFrom, bFrom), std::min(aTo, bTo));
        }
    }
    return both;
}

Spans without(const Spans& spans, double from, double to) {
    Spans left;
    for (const auto& [a, b] : spans) {
        if (to <= a || from >= b) {
            left.emplace_back(a, b);
            continue;
        }
        if (from > a) left.emplace_back(a, from);
        if (to < b) left.emplace_back(to, b);
    }
    return left;
}

// Where an arrow's shaft at level `y` has room inside the outline, heads and
// all: the outline's spans at its level and `reach` either side of it.
Spans levelInside(const QPolygonF& outline, double y, double reach) {
    return common(common(spansInside(outline, y - reach), spansInside(outline, y)),
                  spansInside(outline, y + reach));
}

// The grain arrow where it reads well: the middle of the longest run along
// the grain inside the piece, among the levels within a quarter of its width
// of its centre of area, the nearest of those nearly as long. A grain line
// the pattern draws on a piece's edge (a mantle's on its fold) reads as that
// edge. Pointing as `grain` does; the middle of `grain` when nothing has room.
QLineF readableGrain(const QPolygonF& outline, QPointF centre, const QLineF& grain) {
    const QRectF bounds = outline.boundingRect();
    const double reach = grainArrowHalfWidth + labelClearance;
    const double band = std::max(bounds.height() / 4, 2 * grainStep);
    std::vector<std::pair<double, std::pair<double, double>>> runs;  // level, longest span
    for (double y = bounds.top() + reach; y <= bounds.bottom() - reach; y += grainStep) {
        if (std::abs(y - centre.y()) > band) continue;
        std::pair<double, double> longest{0, 0};
        for (const auto& [from, to] : levelInside(outline, y, reach)) {
            const double left = from + labelClearance, right = to - labelClearance;
            if (right - left > longest.second - longest.first) longest = {left, right};
        }
        if (longest.second > longest.first) runs.emplace_back(y, longest);
    }
    double longest = 0;
    for (const auto& [y, run] : runs) longest = std::max(longest, run.second - run.first);
    std::stable_sort(runs.begin(), runs.end(), [&](const auto& a, const auto& b) {
        return std::abs(a.first - centre.y()) < std::abs(b.first - centre.y());
    });
    for (const auto& [y, run] : runs) {
        if (run.second - run.first < nearlyAsLong * longest) continue;
        const double middle = (run.first + run.second) / 2;
        const double half = (run.second - run.first) * grainShare / 2;
        return grain.dx() >= 0 ? QLineF(middle - half, y, middle + half, y)
                               : QLineF(middle + half, y, middle - half, y);
    }
    return grainShaft(grain.p1(), grain.p2());
}

// Where on one piece a text and its grain arrow may go: inside it, clear of
// its cutting line, of each other and of the texts and arrows already
// placed; the text as near the piece's centre of area as it can, the arrow
// where it reads well unless the text has no room off it.
struct LabelPlace {
    QRectF bounds;
    const QPainterPath& piece;
    QPolygonF outline;
    QPointF centre;
    QLineF grain;  // the arrow where nothing is in its way
    const std::vector<QRectF>& taken;
    const std::vector<QRectF>& arrows;  // every other piece's arrow, as it lies so far

    bool grainInside() const {
        return piece.contains(arrowArea(grain).adjusted(-labelClearance, -labelClearance,
                                                        labelClearance, labelClearance));
    }

    // Inside the piece, or with `beside` anywhere that many text sizes round it.
    // Inside, the arrow stays where it is unless `moveGrain`; then it moves off the text.
    std::optional<ClothLabel> fit(const QStringList& lines, double millimetres, double beside = 0,
                                  bool moveGrain = false) const {
        const bool inside = beside == 0;
        const bool grainStays = inside && !moveGrain;
        if (grainStays && !grainInside()) return std::nullopt;
        const QSizeF block = blockSize(lines, millimetres);
        for (const double degrees : {0.0, -90.0}) {
            const QSizeF size = degrees == 0 ? block : block.transposed();
            const QSizeF room = size + QSizeF(2 * labelClearance, 2 * labelClearance);
            if (inside && (room.width() > bounds.width() || room.height() > bounds.height()))
                continue;
            const QRectF over =
                inside ? bounds
                       : bounds.adjusted(-beside * size.width(), -beside * size.height(),
                                         beside * size.width(), beside * size.height());
            for (const QPointF& at : candidates(size, over)) {
                const QRectF area(at - QPointF(size.width(), size.height()) / 2, size);
                if (inside && !piece.contains(area.adjusted(-labelClearance, -labelClearance,
                                                            labelClearance, labelClearance)))
                    continue;
                const QRectF kept = area.adjusted(-labelGap, -labelGap, labelGap, labelGap);
                if (grainStays && arrowArea(grain).intersects(kept)) continue;
                const auto meets = [&](const QRectF& other) { return other.intersects(kept); };
                if (std::any_of(taken.begin(), taken.end(), meets) ||
                    std::any_of(arrows.begin(), arrows.end(), meets))
                    continue;
                std::optional<QLineF> arrow = grain;
                if (inside && moveGrain) {
                    arrow = grainOff(kept);
                    if (!arrow) continue;
                }
                ClothLabel label{0, lines, millimetres, degrees, QPolygonF(area), false, {}, {}};
                label.grainFrom = {arrow->x1(), arrow->y1()};
                label.grainTo = {arrow->x2(), arrow->y2()};
                return label;
            }
            if (!inside) break;
        }
        return std::nullopt;
    }

    // The arrow on its place if that is inside the piece and off `text`;
    // otherwise on the level line nearest it where it is, as long as the
    // grain line's middle or at least `shortestGrain`, centred as near as it
    // can be.
    std::optional<QLineF> grainOff(const QRectF& text) const {
        if (grainInside() && !arrowArea(grain).intersects(text)) return grain;
        const double wanted = grain.length();
        const double shortest = std::min(wanted, shortestGrain);
        const double reach = grainArrowHalfWidth + labelClearance;
        std::vector<double> levels;
        for (double y = bounds.top() + reach; y <= bounds.bottom() - reach; y += grainStep)
            levels.push_back(y);
        const double level = grain.center().y();
        std::stable_sort(levels.begin(), levels.end(), [level](double a, double b) {
            return std::abs(a - level) < std::abs(b - level);
        });
        std::vector<QRectF> inTheWay{text};
        for (const QRectF& other : taken) {
            if (other.intersects(bounds)) inTheWay.push_back(other);
        }
        for (const double y : levels) {
            Spans free = levelInside(outline, y, reach);
            for (const QRectF& other : inTheWay) {
                if (other.top() < y + grainArrowHalfWidth + labelGap &&
                    other.bottom() > y - grainArrowHalfWidth - labelGap)
                    free = without(free, other.left() - labelGap, other.right() + labelGap);
            }
            for (const auto& [from, to] : free) {
                const double left = from + labelClearance, right = to - labelClearance;
                const double length = std::min(wanted, right - left);
                if (length < shortest) continue;
                const double middle =
                    std::clamp(grain.center().x(), left + length / 2, right - length / 2);
                const QLineF moved(middle - length / 2, y, middle + length / 2, y);
                if (piece.contains(arrowArea(moved).adjusted(-labelClearance, -labelClearance,
                                                             labelClearance, labelClearance)))
                    return grain.dx() >= 0 ? moved : QLineF(moved.p2(), moved.p1());
            }
        }
        return std::nullopt;
    }

    // The centre of area, then points over the piece nearest it first.
    std::vector<QPointF> candidates(QSizeF size, const QRectF& over) const {
        std::vector<QPointF> points{centre};
        const double step = std::max({0.5, std::min(size.width(), size.height()) / 2,
                                      std::sqrt(over.width() * over.height() / 400)});
        for (double x = over.left() + size.width() / 2; x <= over.right(); x += step) {
            for (double y = over.top() + size.height() / 2; y <= over.bottom(); y += step)
                points.emplace_back(x, y);
        }
        std::stable_sort(points.begin() + 1, points.end(), [this](QPointF a, QPointF b) {
            return QLineF(a, centre).length() < QLineF(b, centre).length();
        });
        return points;
    }
};

}  // namespace

ClothLabels clothLabels(const ClothLayout& layout, double pixelsPerCm) {
    const double smallest = std::max(smallestLabelSize, smallestLabelPixels * 10 / pixelsPerCm);
    const double largest = std::max(largestLabelSize, smallest);
    ClothLabels labels;
    std::vector<QRectF> taken;  // on the drawing
    // Each piece's arrow as it lies: where it is drawn once its text is placed.
    std::vector<QLineF> readable;  // each piece's arrow where nothing is in its way
    std::vector<QRectF> arrows;
    for (const ClothPiece& laid : layout.pieces) {
        const QPolygonF outline = drawnOutline(layout, laid);
        readable.push_back(readableGrain(
            outline, centreOfArea(outline),
            QLineF(onDrawing(layout, laid.grainFrom), onDrawing(layout, laid.grainTo))));
        arrows.push_back(arrowArea(readable.back()));
    }
    std::vector<QString> marked;  // the names the legend gives, in order
    // Pieces are numbered as they come off the cloth: a cut through both
    // layers of folded cloth gives two numbers.
    std::map<QString, std::map<int, int>> cutsByCopy;
    for (const ClothPiece& laid : layout.pieces) cutsByCopy[laid.name][laid.copy] = laid.cut;
    const auto numbers = [&](const ClothPiece& laid) {
        int first = 1;
        for (const auto& [copy, cut] : cutsByCopy[laid.name]) {
            if (copy < laid.copy) first += cut;
        }
        QStringList all;
        for (int k = 0; k < laid.cut; ++k) all << QString::number(first + k);
        return all.join(QStringLiteral(",\u00a0"));
    };
    for (std::size_t i = 0; i < layout.pieces.size(); ++i) {
        const ClothPiece& laid = layout.pieces[i];
        const QPolygonF outline = drawnOutline(layout, laid);
        QPainterPath piece;
        piece.addPolygon(outline);
        piece.closeSubpath();
        std::vector<QRectF> others = arrows;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
        const LabelPlace place{outline.boundingRect(),
                               piece,
                               outline,
                               centreOfArea(outline),
                               readable[i],
                               taken,
                               others};
        // A text as large as it goes, off the arrow; the arrow moves before the text shrinks.
        const auto fitInside = [&](const QStringList& lines, double size) {
            std::optional<ClothLabel> found = place.fit(lines, size);
            return found ? found : place.fit(lines, size, 0, true);
        };

        // «№» keeps the copy apart from a pieced part's own numbers («часть 1 из 2 № 2»);
        // the no-break space keeps it with its number.
        const QString full = laid.name + QStringLiteral(" №\u00a0") + numbers(laid);
        std::optional<ClothLabel> found;
        for (double size = largest; !found && size >= smallest - 1e-9;
             size = size > smallest ? std::max(smallest, size * 0.85) : 0) {
            for (const QStringList& lines : {QStringList{full}, twoLines(full, size)}) {
                if (!lines.isEmpty() && !found) found = fitInside(lines, size);
            }
        }
        if (!found) {
            const qsizetype key =
                std::find(marked.begin(), marked.end(), laid.name) - marked.begin();
            if (key == static_cast<qsizetype>(marked.size())) marked.push_back(laid.name);
            const QString mark = markOf(key) + numbers(laid);
            found = fitInside({mark}, smallest);
            // A piece too small even for its mark: the mark beside it, clear of other texts
            // and arrows, and the arrow where it fits best on the piece.
            for (double beside = 4; !found; beside *= 2) {
                found = place.fit({mark}, smallest, beside);
                const std::optional<QLineF> arrow =
                    found ? place.grainOff(found->area.boundingRect().adjusted(-labelGap, -labelGap,
                                                                               labelGap, labelGap))
                          : std::nullopt;
                if (arrow) {
                    found->grainFrom = {arrow->x1(), arrow->y1()};
                    found->grainTo = {arrow->x2(), arrow->y2()};
                }
            }
            found->marked = true;
        }
        found->piece = i;
        const QRectF area = found->area.boundingRect();
        taken.push_back(area);
        const QLineF arrow(found->grainFrom.x, found->grainFrom.y, found->grainTo.x,
                           found->grainTo.y);
        arrows[i] = arrowArea(arrow);
        found->area = clothArea(layout, area);
        const QPointF from = onCloth(layout, arrow.p1()), to = onCloth(layout, arrow.p2());
        found->grainFrom = {from.x(), from.y()};
        found->grainTo = {to.x(), to.y()};
        labels.labels.push_back(*found);
    }
    for (std::size_t k = 0; k < marked.size(); ++k) {
        labels.legend << markOf(static_cast<qsizetype>(k)) + QStringLiteral(" — ") + marked[k];
    }
    return labels;
}

QPointF clothDrawingPoint(const ClothLayout& layout, nesting::Point p) {
    return onDrawing(layout, p);
}

QSizeF clothDrawingSize(const ClothLayout& layout) {
    return {2 * margin + std::max(layout.length, 10.0), 2 * margin + layout.stripWidth};
}

void paintClothLayout(QPainter& painter, const ClothLayout& layout, const ClothLabels& labels) {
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
    const double rowSize = paintedTextSize(painter, edgeTextSize);  // mm
    // Above the upper edge, its descenders clear of the line by a share of its size.
    const double clear = std::max(rulerGap, rowSize / 10 * clearShare);
    paintText(painter, cloth.topLeft() - QPointF(0, clear + rowSize / 10 * (1 - ascentShare)), edge,
              edgeTextSize);

    // Under the lower edge a ruler, every 10 cm along the length, and one row
    // of text: a number every half metre, and the edge's name.
    // The row is as far down as the text is tall as painted, which a screen
    // zoomed far out makes larger than on paper.
    painter.setPen(QPen(QColor(inkColour), 0.05));
    for (int cm = 0; cm <= layout.length; cm += 10) {
        const double tick = cm % 50 == 0 ? rulerTick : rulerTick / 2;
        painter.drawLine(QPointF(margin + cm, cloth.bottom() + rulerGap),
                         QPointF(margin + cm, cloth.bottom() + rulerGap + tick));
    }
    const double baseline = cloth.bottom() + 2 * rulerGap + rulerTick + rowSize / 10 * ascentShare;
    const QString zero = QLocale().toString(0);
    for (int cm = 0; cm <= layout.length; cm += 50) {
        paintText(painter, QPointF(margin + cm + rulerGap, baseline), QLocale().toString(cm),
                  edgeTextSize);
    }
    // From the first 10 cm on, apart from the 0, so it does not read as a number's unit.
    const double captionAt = std::max(10.0, blockSize({zero}, rowSize).width() + rowSize / 5);
    paintText(painter, QPointF(margin + captionAt + rulerGap, baseline),
              layout.choice.folded ? QStringLiteral("сгиб") : QStringLiteral("кромка"),
              edgeTextSize);
    // Where the layout ends, the cloth is cut: its length beside the cut, reading up
    // in the margin, as the summary gives it.
    if (layout.length > 0) {
        painter.setPen(QPen(QColor(inkColour), 0.05, Qt::DashLine));
        painter.drawLine(cloth.topRight(), cloth.bottomRight() + QPointF(0, rulerGap + rulerTick));
        paintText(painter, cloth.bottomRight() + QPointF(endLabelOffset, 0),
                  QLocale().toString(layout.length / 100, 'f', 2) + QStringLiteral(" м"),
                  edgeTextSize, -90);
    }

    for (const ClothPiece& laid : layout.pieces) {
        painter.setPen(QPen(QColor(inkColour), 0.12));
        painter.setBrush(QColor(pieceColour));
        painter.drawPolygon(drawnOutline(layout, laid));
    }
    painter.setPen(QPen(QColor(inkColour), 0.08));
    for (const ClothLabel& label : labels.labels) {
        paintGrain(painter,
                   QLineF(onDrawing(layout, label.grainFrom), onDrawing(layout, label.grainTo)));
    }
    for (const ClothLabel& label : labels.labels) {
        QPointF centre;
        for (const QPointF& corner : label.area)
            centre += onDrawing(layout, {corner.x(), corner.y()});
        centre /= static_cast<double>(label.area.size());
        // Each line centred on the text's rectangle, laid out unturned round its centre.
        const QTransform turn = QTransform().rotate(label.degrees);
        const QFontMetricsF metrics(paperFont(label.millimetres));
        const QSizeF block = blockSize(label.lines, label.millimetres);
        for (qsizetype k = 0; k < label.lines.size(); ++k) {
            const double width = metrics.horizontalAdvance(label.lines[k]) / glyphUnitsPerCm;
            const double baseline =
                -block.height() / 2 +
                (metrics.ascent() + metrics.lineSpacing() * static_cast<double>(k)) /
                    glyphUnitsPerCm;
            paintText(painter, centre + turn.map(QPointF(-width / 2, baseline)), label.lines[k],
                      label.millimetres, label.degrees);
        }
    }
    painter.restore();
}

QStringList clothSummaryLines(const ClothLayout& layout) {
    const QLocale locale;
    if (layout.pieces.empty()) return {QStringLiteral("Ни одна деталь не легла на ткань")};
    const QString width = locale.toString(layout.choice.width, 'g', 4);
    const QString length = locale.toString(layout.length / 100, 'f', 2);
    const QString used = QStringLiteral("Детали занимают %1 %")
                             .arg(locale.toString(std::round(layout.used * 100), 'f', 0));
    // Without every piece the length is no amount to buy.
    if (layout.piecesTooWide > 0) {
        return {QStringLiteral("Не все детали легли на ткань шириной %1 см").arg(width),
                QStringLiteral("Остальным нужно %1 м").arg(length), used};
    }
    return {
        QStringLiteral("Нужно %1 м ткани шириной %2 см").arg(length, width),
        QStringLiteral("Купить %1 м").arg(locale.toString(layout.purchaseLength() / 100, 'f', 2)),
        used};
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
    const ClothLabels labels = clothLabels(layout, dotsPerInch / cmPerInch);
    const QSizeF size = pageSize(layout, labels) * dotsPerInch / cmPerInch;
    svg.setSize(size.toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), size));
    svg.setTitle(title);
    paintOn(svg, layout, labels, title, fileName);
}

void writeClothPdf(const ClothLayout& layout, const QString& title, const QString& fileName) {
    const ClothLabels labels = clothLabels(layout, dotsPerInch / cmPerInch);
    QPdfWriter pdf(fileName);
    pdf.setResolution(dotsPerInch);
    pdf.setPageSize(QPageSize(pageSize(layout, labels) * 10, QPageSize::Millimeter, QString(),
                              QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF());
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Tavelin"));
    paintOn(pdf, layout, labels, title, fileName);
}

}  // namespace tavelin
