#pragma once

namespace tavelin {

class PatternSheet;
class TForm1;

// Makes current the first stored person whose measurements fill the sheet and
// fills it; false when none does. For showing sheets filled without a user.
bool fillForFirstFittingPerson(TForm1& main, PatternSheet& sheet);

}  // namespace tavelin
