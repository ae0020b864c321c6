/*
 * Lets the shens description open as a widget: TShens2 selects shensSheet and forwards its
 * arguments to PatternSheet.
 */
#pragma once

#include "PatternSheet.h"

namespace tavelin {

extern const SheetDescription shensSheet;

class TShens2 : public PatternSheet {
    Q_OBJECT

public:
    explicit TShens2(const MeasurementSet& measurements, QWidget* parent = nullptr)
        : PatternSheet(shensSheet, measurements, parent) {}
};

}  // namespace tavelin
