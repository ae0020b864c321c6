/*
 * Ties the window class to ArmedSheet, which the constructor passes to PatternSheet along with the
 * measurements.
 */
#pragma once

#include "PatternSheet.h"

namespace tavelin {

extern const SheetDescription ArmedSheet;

class TArmed2 : public PatternSheet {
    Q_OBJECT

public:
    explicit TArmed2(const MeasurementSet& measurements, QWidget* parent = nullptr)
        : PatternSheet(ArmedSheet, measurements, parent) {}
};

}  // namespace tavelin
