/*
 * Shows the StegSheet description through PatternSheet; the subclass only picks the data and
 * passes measurements on.
 */
#pragma once

#include "PatternSheet.h"

namespace tavelin {

extern const SheetDescription StegSheet;

class TSteg2 : public PatternSheet {
    Q_OBJECT

public:
    explicit TSteg2(const MeasurementSet& measurements, QWidget* parent = nullptr)
        : PatternSheet(StegSheet, measurements, parent) {}
};

}  // namespace tavelin
