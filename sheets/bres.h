/*
 * Offers bresSheet as a window; label formulas and piece geometry stay in the description, so size
 * changes belong there.
 */
#pragma once

#include "PatternSheet.h"

namespace tavelin {

extern const SheetDescription bresSheet;

class Tbre4 : public PatternSheet {
    Q_OBJECT

public:
    explicit Tbre4(const MeasurementSet& measurements, QWidget* parent = nullptr)
        : PatternSheet(bresSheet, measurements, parent) {}
};

}  // namespace tavelin
