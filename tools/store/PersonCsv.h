#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "PersonStore.h"

namespace tavelin {

// A CSV text that cannot be imported; the message lists every bad row by line number.
class CsvError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The persons as UTF-8 CSV: a header Name, the measurements in screen order, W;
// every value quoted, a column without value left empty.
std::string personsToCsv(const std::vector<PersonRecord>& persons);

// Persons from CSV with a header row, as personsToCsv or mdb-export writes it: columns
// are found by name in any order, ID and unknown columns are ignored, a quoted empty
// value is an empty text and an unquoted one no value.
std::vector<PersonRecord> personsFromCsv(std::string_view csv);

}  // namespace tavelin
