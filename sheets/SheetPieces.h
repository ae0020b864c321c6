#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "DimValue.h"
#include "MeasurementSet.h"
#include "Outline.h"
#include "SheetDescription.h"

namespace tavelin {

// The numbers a sheet's pieces are drawn from.
struct PieceInputs {
    // Each label's text as the show action writes it, read as a number; a
    // label whose text is no number ("80-100") is missing.
    std::map<std::string, double> labels;
    // The person's measurements by letter, for the few places no label gives
    // (where the waist lies on a body piece); a letter that is no number is missing.
    std::map<char, double> measurements;
    // Each parameter's value; a parameter not given takes its default.
    std::map<std::string, double> parameters;
};

// The labels and measurements of a sheet computed for a person, with the
// sheet's own formulas; the parameters are left to their defaults. Throws
// LabelFailure as the show action does.
PieceInputs pieceInputs(const SheetDescription& sheet, const MeasurementSet& measurements,
                        const Notation& notation);

// A piece's description evaluated: everything in centimetres.
struct Piece {
    struct Line {
        geometry::Point from;
        geometry::Point to;
        std::string title;
    };

    std::string name;
    int count = 1;
    bool mirrored = false;
    geometry::Outline outline;            // as drawn: a half where the piece is cut on the fold
    std::vector<std::string> edgeStarts;  // the named point each edge starts at
    std::map<std::string, geometry::Point> points;
    geometry::Point grainFrom;
    geometry::Point grainTo;
    std::vector<Line> lines;
    std::vector<Line> piecing;  // where it may be pieced, when wider than the cloth

    bool onFold() const { return geometry::foldEdge(outline) >= 0; }
    // The length along the outline going forward from one edge's start to another's.
    double lengthAlong(const std::string& from, const std::string& to) const;
};

// A piece that cannot be drawn for these numbers: a label it needs shows no
// number, or its outline crosses itself.
class PieceFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The value a parameter takes: the one given, else its default; a value
// outside the parameter's range is brought into it.
double parameterValue(const PieceParameterDescription& parameter, const PieceInputs& inputs);

std::vector<Piece> buildPieces(const SheetDescription& sheet, const PieceInputs& inputs);

// The value a label measures on the built pieces, as its description says.
double measureOnPieces(const LabelMeasureDescription& measure, const std::vector<Piece>& pieces);

}  // namespace tavelin
