/*
 * Presents the quilted coat's sheet through PatternSheet, adding no state of its own.
 */
#pragma once

#include "PatternSheet.h"

namespace tavelin {

// Defined in Stegs.cpp, so static initialisers elsewhere cannot rely on it being built.
extern const SheetDescription StegsSheet;

class Tsteg3 : public PatternSheet {
    Q_OBJECT

public:
    explicit Tsteg3(const MeasurementSet& measurements, QWidget* parent = nullptr)
        : PatternSheet(StegsSheet, measurements, parent) {}
};

}  // namespace tavelin
