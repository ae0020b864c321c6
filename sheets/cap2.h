/*
 * Shows cap2Sheet through PatternSheet, with the constructor fixing which description the base
 * gets.
 */
#pragma once

#include "PatternSheet.h"

namespace tavelin {

// Defined in cap2.cpp, so another file's global constructor may run before it is initialised.
extern const SheetDescription cap2Sheet;

class Tcap : public PatternSheet {
    Q_OBJECT

public:
    explicit Tcap(const MeasurementSet& measurements, QWidget* parent = nullptr)
        : PatternSheet(cap2Sheet, measurements, parent) {}
};

}  // namespace tavelin
