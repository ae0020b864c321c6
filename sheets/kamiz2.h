/*
 * Ties the kamiz2Sheet description to a widget class of its own, with all behaviour left to
 * PatternSheet.
 */
#pragma once

#include "PatternSheet.h"

namespace tavelin {

extern const SheetDescription kamiz2Sheet;

class Tkamiz : public PatternSheet {
    Q_OBJECT

public:
    explicit Tkamiz(const MeasurementSet& measurements, QWidget* parent = nullptr)
        : PatternSheet(kamiz2Sheet, measurements, parent) {}
};

}  // namespace tavelin
