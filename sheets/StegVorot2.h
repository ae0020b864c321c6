/*
 * Binds the quilted collar's data to PatternSheet; the class name repeats the description's
 * className, not its unit.
 */
#pragma once

#include "PatternSheet.h"

namespace tavelin {

extern const SheetDescription StegVorot2Sheet;

class TStegVorot : public PatternSheet {
    Q_OBJECT

public:
    explicit TStegVorot(const MeasurementSet& measurements, QWidget* parent = nullptr)
        : PatternSheet(StegVorot2Sheet, measurements, parent) {}
};

}  // namespace tavelin
