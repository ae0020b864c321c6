/*
 * Makes the kotta description usable as a widget; the constructor adds nothing beyond choosing
 * kottaSheet for PatternSheet.
 */
#pragma once

#include "PatternSheet.h"

namespace tavelin {

extern const SheetDescription kottaSheet;

class TKotta2 : public PatternSheet {
    Q_OBJECT

public:
    explicit TKotta2(const MeasurementSet& measurements, QWidget* parent = nullptr)
        : PatternSheet(kottaSheet, measurements, parent) {}
};

}  // namespace tavelin
