#pragma once

#include <QLocale>

#include "DimValue.h"

namespace tavelin {

// The number notation of a locale.
Notation notationOf(const QLocale& locale);

// The user's regional notation: read from the system locale at start and again
// whenever the application is told the locale changed.
const Notation& regionalNotation();

// Starts following locale-change events of the running application.
void followRegionalSettings();

}  // namespace tavelin
