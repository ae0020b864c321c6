/*
 * Binds porti2Sheet to a PatternSheet widget, so callers supply just the measurements and an
 * optional parent.
 */
#pragma once

#include "PatternSheet.h"

namespace tavelin {

extern const SheetDescription porti2Sheet;

class Tshtani : public PatternSheet {
    Q_OBJECT

public:
    explicit Tshtani(const MeasurementSet& measurements, QWidget* parent = nullptr)
        : PatternSheet(porti2Sheet, measurements, parent) {}
};

}  // namespace tavelin
