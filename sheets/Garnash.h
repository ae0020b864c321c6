/*
 * Declares the mantle's sheet and a window class that hands it to PatternSheet, adding no
 * behaviour itself.
 */
#pragma once

#include "PatternSheet.h"

namespace tavelin {

extern const SheetDescription GarnashSheet;

class TGarnash2 : public PatternSheet {
    Q_OBJECT

public:
    explicit TGarnash2(const MeasurementSet& measurements, QWidget* parent = nullptr)
        : PatternSheet(GarnashSheet, measurements, parent) {}
};

}  // namespace tavelin
