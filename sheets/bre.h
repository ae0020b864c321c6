/*
 * Pairs PatternSheet with the breSheet description through a class that adds no state or drawing
 * of its own.
 */
#pragma once

#include "PatternSheet.h"

namespace tavelin {

extern const SheetDescription breSheet;

class Tbre2 : public PatternSheet {
    Q_OBJECT

public:
    explicit Tbre2(const MeasurementSet& measurements, QWidget* parent = nullptr)
        : PatternSheet(breSheet, measurements, parent) {}
};

}  // namespace tavelin
