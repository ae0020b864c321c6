#pragma once

#include "MeasurementSet.h"
#include "SheetDescription.h"

class QWidget;

namespace tavelin {

class CuttingLayoutWindow;
class FullSizePatternWindow;

// Each opens the garment's window of its kind, one per garment and owner,
// showing the pieces for the measurements as they are now.
FullSizePatternWindow* openFullSizePattern(const SheetDescription& sheet,
                                           const MeasurementSet& measurements, QWidget* owner);
CuttingLayoutWindow* openCuttingLayout(const SheetDescription& sheet,
                                       const MeasurementSet& measurements, QWidget* owner);

// The entries' texts, as menus show them, and their keys.
inline const char* const fullSizeEntryText = "Выкройка в &натуральную величину…";
inline const char* const cuttingLayoutEntryText = "&Раскрой на ткани…";

// Gives a sheet window the entries that open its garment's full-size window
// (Ctrl+Shift+F) and its cutting layout (Ctrl+Shift+L), at the end of its
// context menu after a separator.
void addPatternEntries(QWidget* sheetWindow, const SheetDescription& sheet,
                       const MeasurementSet& measurements);

}  // namespace tavelin
