/*
 * Runs PatternSheet on MantiaSheet; the base keeps the measurements by reference, so they must
 * outlive the window.
 */
#pragma once

#include "PatternSheet.h"

namespace tavelin {

extern const SheetDescription MantiaSheet;

class TMantia2 : public PatternSheet {
    Q_OBJECT

public:
    explicit TMantia2(const MeasurementSet& measurements, QWidget* parent = nullptr)
        : PatternSheet(MantiaSheet, measurements, parent) {}
};

}  // namespace tavelin
