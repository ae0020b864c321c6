#pragma once

#include <string_view>
#include <vector>

#include "SheetDescription.h"

namespace tavelin {

// Every pattern sheet of the program, in the order of the main menu.
const std::vector<const SheetDescription*>& sheetDescriptions();

// The sheet of a window class name ("TShens2"), or nullptr.
const SheetDescription* findSheet(std::string_view className);

}  // namespace tavelin
