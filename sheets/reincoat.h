/*
 * Pairs the cloak's description with a widget class that passes it, the measurements and the
 * parent to PatternSheet.
 */
#pragma once

#include "PatternSheet.h"

namespace tavelin {

extern const SheetDescription reincoatSheet;

class Tcoat : public PatternSheet {
    Q_OBJECT

public:
    explicit Tcoat(const MeasurementSet& measurements, QWidget* parent = nullptr)
        : PatternSheet(reincoatSheet, measurements, parent) {}
};

}  // namespace tavelin
