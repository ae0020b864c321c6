#pragma once

#include <istream>
#include <memory>
#include <optional>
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

// "1 person", "2 persons": a count with its English noun.
std::string counted(std::size_t count, std::string_view one, std::string_view many);

// The persons as UTF-8 CSV: a header Name, the measurements in screen order, W;
// every value quoted, a column without value left empty.
std::string personsToCsv(const std::vector<PersonRecord>& persons);

// Persons from CSV with a header row, as personsToCsv, mdb-export or an office suite
// writes it, one at a time. The text is UTF-8, with or without a byte order mark, or
// else Windows-1251; values are separated by commas or, when the header has more of
// them, by semicolons. Columns are found by name in any order, blanks around a name
// and Cyrillic letters that look like a column's Latin letter are taken for it, ID is
// ignored and any other column refused. A quoted empty value is an empty text and an
// unquoted one no value.
class PersonCsvReader {
public:
    // Reads the header; the input is read twice, first to find its encoding.
    explicit PersonCsvReader(std::istream& input);
    ~PersonCsvReader();

    // What was found out about the file, one sentence each: its encoding and
    // separator first, then every header name read as another.
    const std::vector<std::string>& notes() const { return notes_; }
    // Fills in the next good person and returns true; false after the last, or a
    // CsvError naming every bad row when there were any.
    bool next(PersonRecord& person);

private:
    class Records;
    std::unique_ptr<Records> records_;
    std::vector<std::optional<std::size_t>> columnOf_;  // by position in the file
    std::vector<std::string> notes_;
    std::string problems_;
};

// Every person of a whole CSV text, as PersonCsvReader reads them.
std::vector<PersonRecord> personsFromCsv(std::string_view csv);

}  // namespace tavelin
