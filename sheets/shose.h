/*
 * Gives the sheet described by shoseSheet a window class of its own, with all behaviour inherited
 * from PatternSheet.
 */
#pragma once

#include "PatternSheet.h"

namespace tavelin {

extern const SheetDescription shoseSheet;

class Tshose2 : public PatternSheet {
    Q_OBJECT

public:
    explicit Tshose2(const MeasurementSet& measurements, QWidget* parent = nullptr)
        : PatternSheet(shoseSheet, measurements, parent) {}
};

}  // namespace tavelin
