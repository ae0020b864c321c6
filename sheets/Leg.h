/*
 * Gives PatternSheet the LegSheet description; the base class builds the window and handles its
 * buttons from it.
 */
#pragma once

#include "PatternSheet.h"

namespace tavelin {

extern const SheetDescription LegSheet;

class TLeg2 : public PatternSheet {
    Q_OBJECT

public:
    explicit TLeg2(const MeasurementSet& measurements, QWidget* parent = nullptr)
        : PatternSheet(LegSheet, measurements, parent) {}
};

}  // namespace tavelin
