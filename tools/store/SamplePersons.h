#pragma once

#include <vector>

#include "PersonStore.h"

namespace tavelin {

// Two persons whose measurements fill every pattern sheet: a shirt wearer and a
// wearer of outer garments.
std::vector<PersonRecord> samplePersons();

}  // namespace tavelin
