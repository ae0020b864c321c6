/*
 * Wraps rubahaSheet in a PatternSheet subclass; labels, pieces and seams come from that
 * description, not from here.
 */
#pragma once

#include "PatternSheet.h"

namespace tavelin {

extern const SheetDescription rubahaSheet;

class Trubah : public PatternSheet {
    Q_OBJECT

public:
    explicit Trubah(const MeasurementSet& measurements, QWidget* parent = nullptr)
        : PatternSheet(rubahaSheet, measurements, parent) {}
};

}  // namespace tavelin
