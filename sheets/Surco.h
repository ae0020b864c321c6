/*
 * Makes PatternSheet a concrete window for SurcoSheet; the class only forwards the description,
 * measurements and parent.
 */
#pragma once

#include "PatternSheet.h"

namespace tavelin {

extern const SheetDescription SurcoSheet;

class TSurco2 : public PatternSheet {
    Q_OBJECT

public:
    explicit TSurco2(const MeasurementSet& measurements, QWidget* parent = nullptr)
        : PatternSheet(SurcoSheet, measurements, parent) {}
};

}  // namespace tavelin
