/*
 * Turns the chepecSheet data into a window class by handing it to PatternSheet, which receives
 * everything the constructor takes.
 */
#pragma once

#include "PatternSheet.h"

namespace tavelin {

extern const SheetDescription chepecSheet;

class Tchepes : public PatternSheet {
    Q_OBJECT

public:
    explicit Tchepes(const MeasurementSet& measurements, QWidget* parent = nullptr)
        : PatternSheet(chepecSheet, measurements, parent) {}
};

}  // namespace tavelin
