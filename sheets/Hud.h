#pragma once

#include "PatternSheet.h"

namespace tavelin {

extern const SheetDescription HudSheet;

// What tells the two hood windows apart; the laced hood's neck is one
// centimetre narrower, and only its drawing shows the lacing: its seam under
// the chin, 10-12 cm long, is left open as a slit and laced.
struct HoodDifferences {
    std::string_view className;
    std::string_view unit;
    std::string_view formObject;
    std::string_view caption;
    int clientHeight;
    Placement placement;
    int statusWidth;
    std::string_view picture;
    QPoint faceEdgeLabel;
    QPoint neckLabel;
    std::string_view neckFormula;
    geometry::EdgeKind chinEdge;
};

SheetDescription hoodSheet(const HoodDifferences& hood);

class THud2 : public PatternSheet {
    Q_OBJECT

public:
    explicit THud2(const MeasurementSet& measurements, QWidget* parent = nullptr)
        : PatternSheet(HudSheet, measurements, parent) {}
};

}  // namespace tavelin
