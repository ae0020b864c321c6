/*
 * Ties the window class to its description, which the constructor hands to PatternSheet with the
 * measurements.
 */
#pragma once

#include "PatternSheet.h"

namespace tavelin {

extern const SheetDescription AketonSheet;

class TAketon2 : public PatternSheet {
    Q_OBJECT

public:
    explicit TAketon2(const MeasurementSet& measurements, QWidget* parent = nullptr)
        : PatternSheet(AketonSheet, measurements, parent) {}
};

}  // namespace tavelin
