#pragma once

#include "PatternSheet.h"

namespace tavelin {

extern const SheetDescription HudSheet;

class THud2 : public PatternSheet {
    Q_OBJECT

public:
    explicit THud2(const MeasurementSet& measurements, QWidget* parent = nullptr)
        : PatternSheet(HudSheet, measurements, parent) {}
};

}  // namespace tavelin
