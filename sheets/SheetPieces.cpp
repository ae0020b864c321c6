/*
 * Builds a garment's pieces as geometry from a sheet description and a person's measurements.
 * pieceInputs runs the sheet's label formulas and keeps the results that read as numbers;
 * buildPieces then evaluates each piece's point expressions against those numbers and joins the
 * points into a closed outline. measureOnPieces goes the other way and takes a dimension from the
 * finished pieces. Numbers that cannot give a piece raise PieceFailure, while names that a
 * description gets wrong raise ExpressionError.
 */
#include "SheetPieces.h"

#include <algorithm>
#include <cmath>

#include "Curves.h"
#include "Expression.h"
#include "SheetFormulas.h"

namespace tavelin {
namespace {

using geometry::Expression;
using geometry::Point;

// Collects the texts the show action writes.
class CollectedTexts : public LabelTexts {
public:
    std::string labelText(std::string_view label) const override {
        auto found = texts.find(std::string(label));
        // A label not written yet reads as empty text.
        return found == texts.end() ? std::string() : found->second;
    }
    void setLabelText(std::string_view label, const std::string& text) override {
        texts[std::string(label)] = text;
    }
    std::map<std::string, std::string> texts;
};

std::string quoted(std::string_view text) { return "«" + std::string(text) + "»"; }

const DimensionLabelDescription* findLabel(const SheetDescription& sheet, std::string_view name) {
    for (const DimensionLabelDescription& label : sheet.labels) {
        if (label.name == name) return &label;
    }
    return nullptr;
}

// Evaluates one piece description at a time. It keeps references to the sheet and the inputs, so
// both must outlive it.
class PieceBuilder {
public:
    PieceBuilder(const SheetDescription& sheet, const PieceInputs& inputs)
        : sheet_(sheet), inputs_(inputs) {}

    Piece build(const PieceDescription& description) {
        Piece piece;
        piece.name = std::string(description.name);
        piece.count = description.count;
        if (!description.countBy.empty()) {
            // The piece has no points yet, so a count expression can use measurements, parameters
            // and labels but not point coordinates. The result is rounded to the nearest whole
            // number: 2.6 gives 3.
            piece.count = static_cast<int>(std::lround(evaluate(description.countBy, piece)));
        }
        piece.mirrored = description.mirrored;
        // A point is stored once both its coordinates are known, so an expression may refer to
        // points listed earlier, but not to later ones or to the point itself.
        for (const PiecePointDescription& point : description.points) {
            const Point at{evaluate(point.x, piece), evaluate(point.y, piece)};
            piece.points[std::string(point.name)] = at;
        }
        const std::size_t n = description.outline.size();
        for (std::size_t i = 0; i < n; ++i) {
            const PieceEdgeDescription& edge = description.outline[i];
            const Point from = pointOf(piece, edge.from);
            // An edge ends where the next one starts, and the modulo closes the outline: with four
            // edges, edge 3 ends at the start of edge 0.
            const Point to = pointOf(piece, description.outline[(i + 1) % n].from);
            geometry::Edge built{edge.kind, {}};
            switch (edge.shape) {
                case CurveShape::Straight:
                    built.points = geometry::straightPath(from, to);
                    break;
                case CurveShape::Arc:
                    // An arc needs one via point to pass through; at() throws if the description
                    // lists none.
                    built.points = geometry::arcPath(from, pointOf(piece, edge.via.at(0)), to);
                    break;
                case CurveShape::Smooth: {
                    std::vector<Point> through{from};
                    for (std::string_view via : edge.via) through.push_back(pointOf(piece, via));
                    through.push_back(to);
                    built.points = geometry::smoothPath(through);
                    break;
                }
            }
            piece.outline.push_back(std::move(built));
            // Kept in step with outline, so that index i means the same edge in both; lengthAlong
            // depends on this.
            piece.edgeStarts.emplace_back(edge.from);
        }
        piece.grainFrom = pointOf(piece, description.grainFrom);
        piece.grainTo = pointOf(piece, description.grainTo);
        for (const PieceLineDescription& line : description.lines) {
            piece.lines.push_back(
                {pointOf(piece, line.from), pointOf(piece, line.to), std::string(line.title)});
        }
        for (const PieceLineDescription& line : description.piecing) {
            piece.piecing.push_back(
                {pointOf(piece, line.from), pointOf(piece, line.to), std::string(line.title)});
        }
        // The check runs on the finished outline, because unusual measurements can make edges
        // cross even when each point is computed correctly. The area must also be positive, so a
        // description has to list its corners in the direction that signedArea counts as positive;
        // the reverse order is rejected like a crossing.
        const geometry::Polygon polygon = geometry::polygonOf(piece.outline);
        if (!geometry::isSimple(polygon) || geometry::signedArea(polygon) <= 0) {
            throw PieceFailure("Деталь " + quoted(piece.name) +
                               " не получается при этих размерах: её края пересекаются");
        }
        return piece;
    }

private:
    double evaluate(std::string_view source, const Piece& piece) {
        return Expression::parse(source).evaluate(
            [&](const std::string& name) { return valueOf(name, piece); });
    }

    // Resolves a name in a fixed order: a point coordinate if it contains a dot, then a
    // measurement letter, a parameter, and last a label. An earlier meaning hides a later one, so
    // a label named by a measurement letter cannot be reached here.
    double valueOf(const std::string& name, const Piece& piece) const {
        const std::size_t dot = name.find('.');
        if (dot != std::string::npos) {
            const Point p = pointOf(piece, std::string_view(name).substr(0, dot));
            // For "A.x" the dot is at index 1 and the character at index 2 picks x; another
            // character there means y.
            return name[dot + 1] == 'x' ? p.x : p.y;
        }
        if (name.size() == 1 && findMeasurementRow(name[0])) {
            auto found = inputs_.measurements.find(name[0]);
            // The letter is known but its text was no number, so the message is meant for the
            // user, unlike the ExpressionError for an unknown name below.
            if (found == inputs_.measurements.end()) {
                throw PieceFailure("Мерка " + name + " не число, по ней деталь не построить");
            }
            return found->second;
        }
        for (const PieceParameterDescription& parameter : sheet_.pieces.parameters) {
            if (parameter.name == name) return parameterValue(parameter, inputs_);
        }
        // The label is looked up in the description first, to tell a label that shows no number
        // from a name that does not exist.
        if (const DimensionLabelDescription* label = findLabel(sheet_, name)) {
            auto found = inputs_.labels.find(name);
            if (found == inputs_.labels.end()) {
                throw PieceFailure("Размер " + quoted(label->measuresInRussian) +
                                   " не число, по нему деталь не построить");
            }
            return found->second;
        }
        throw geometry::ExpressionError("no label, parameter or point named " + name, 0);
    }

    static Point pointOf(const Piece& piece, std::string_view name) {
        auto found = piece.points.find(std::string(name));
        if (found == piece.points.end()) {
            throw geometry::ExpressionError(
                "no point " + std::string(name) + " on the piece " + piece.name, 0);
        }
        return found->second;
    }

    const SheetDescription& sheet_;
    const PieceInputs& inputs_;
};

}  // namespace

PieceInputs pieceInputs(const SheetDescription& sheet, const MeasurementSet& measurements,
                        const Notation& notation) {
    CollectedTexts texts;
    // A LabelFailure from the formulas passes through to the caller, so no partly filled inputs
    // are returned.
    SheetFormulas(sheet).show(measurements, notation, texts);
    PieceInputs inputs;
    // A text such as "80-100" is no number: the pieces take a parameter instead.
    for (const auto& [label, text] : texts.texts) {
        try {
            // The right side of the assignment is evaluated first, so a failed conversion adds no
            // entry. An entry left at 0 would be taken for a real size by valueOf.
            inputs.labels[label] = textToReal(text, notation);
        } catch (const ConversionFailure&) {
        }
    }
    for (const MeasurementRow& row : measurementRows) {
        try {
            inputs.measurements[row.letter] =
                textToReal(measurements.MeasurementText(row.letter), notation);
        } catch (const ConversionFailure&) {
        }
    }
    return inputs;
}

double parameterValue(const PieceParameterDescription& parameter, const PieceInputs& inputs) {
    auto given = inputs.parameters.find(std::string(parameter.name));
    const double value = given == inputs.parameters.end() ? parameter.defaultValue : given->second;
    // Clamping comes before rounding: with a range of 1 to 5, 7.6 becomes 5, and 2.5 stays in
    // range and is rounded to 3 when the parameter is whole.
    const double clamped = std::clamp(value, parameter.minimum, parameter.maximum);
    return parameter.whole ? std::round(clamped) : clamped;
}

// Pieces come out in the description's order; the first one that fails ends the call with its
// exception, and none are returned.
std::vector<Piece> buildPieces(const SheetDescription& sheet, const PieceInputs& inputs) {
    PieceBuilder builder(sheet, inputs);
    std::vector<Piece> pieces;
    for (const PieceDescription& description : sheet.pieces.pieces) {
        pieces.push_back(builder.build(description));
    }
    return pieces;
}

double Piece::lengthAlong(const std::string& from, const std::string& to) const {
    auto start = std::find(edgeStarts.begin(), edgeStarts.end(), from);
    auto end = std::find(edgeStarts.begin(), edgeStarts.end(), to);
    if (start == edgeStarts.end() || end == edgeStarts.end()) {
        throw geometry::ExpressionError(
            "no outline corner " + (start == edgeStarts.end() ? from : to) + " on " + name, 0);
    }
    const std::size_t n = outline.size();
    double length = 0;
    // Walks forward and wraps past the last edge: with four edges, going from corner 3 to corner 1
    // adds edges 3 and 0. The edge that starts at the end corner is not counted, and equal corners
    // give 0.
    for (std::size_t i = static_cast<std::size_t>(start - edgeStarts.begin());
         i != static_cast<std::size_t>(end - edgeStarts.begin()); i = (i + 1) % n) {
        length += outline[i].length();
    }
    return length;
}

double measureOnPieces(const LabelMeasureDescription& measure, const std::vector<Piece>& pieces) {
    auto piece = std::find_if(pieces.begin(), pieces.end(),
                              [&](const Piece& p) { return p.name == measure.piece; });
    if (piece == pieces.end()) {
        throw geometry::ExpressionError("no piece " + std::string(measure.piece), 0);
    }
    // Looks points up on the one piece chosen above; both ends of a measure must lie on that
    // piece.
    auto point = [&](std::string_view name) {
        auto found = piece->points.find(std::string(name));
        if (found == piece->points.end()) {
            throw geometry::ExpressionError("no point " + std::string(name), 0);
        }
        return found->second;
    };
    double value = 0;
    switch (measure.kind) {
        case MeasureKind::Distance:
            value = geometry::distance(point(measure.from), point(measure.to));
            break;
        case MeasureKind::Along:
            value = piece->lengthAlong(std::string(measure.from), std::string(measure.to));
            break;
        case MeasureKind::Across:
            // Across and Down ignore direction, while Rightward keeps its sign: from x = 10 to x =
            // 7, Across gives 3 and Rightward gives -3.
            value = std::abs(point(measure.to).x - point(measure.from).x);
            break;
        case MeasureKind::Down:
            value = std::abs(point(measure.to).y - point(measure.from).y);
            break;
        case MeasureKind::Rightward:
            value = point(measure.to).x - point(measure.from).x;
            break;
    }
    // The factor covers a drawn part that stands for several: 24 measured with times 2 gives 48.
    return value * measure.times;
}

}  // namespace tavelin
