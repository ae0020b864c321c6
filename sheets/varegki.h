/*
 * Declares the mitten sheet's description and the window class that passes it to PatternSheet with
 * the measurements.
 */
#pragma once

#include "PatternSheet.h"

namespace tavelin {

extern const SheetDescription varegkiSheet;

class Tvar2 : public PatternSheet {
    Q_OBJECT

public:
    explicit Tvar2(const MeasurementSet& measurements, QWidget* parent = nullptr)
        : PatternSheet(varegkiSheet, measurements, parent) {}
};

}  // namespace tavelin
