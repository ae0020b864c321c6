/*
 * Ties the unlaced hood's sheet to a PatternSheet subclass that only forwards measurements and
 * parent.
 */
#pragma once

#include "PatternSheet.h"

namespace tavelin {

extern const SheetDescription Hud3Sheet;

class Thuds : public PatternSheet {
    Q_OBJECT

public:
    explicit Thuds(const MeasurementSet& measurements, QWidget* parent = nullptr)
        : PatternSheet(Hud3Sheet, measurements, parent) {}
};

}  // namespace tavelin
