/*
 * Builds two fixed person records in memory, placing each measurement by its letter, for use as
 * sample content of a person list.
 */
#include "SamplePersons.h"

#include <string_view>
#include <utility>

namespace tavelin {

namespace {

// Every letter must be one that findMeasurementRow knows, because its result is dereferenced
// without a check. The pair {'C', "100"} puts "100" into the column of row C, so the order of the
// pairs does not matter, and of two pairs with one letter the later would win. Columns not named
// here stay without a value, and the id is not set.
PersonRecord samplePerson(std::string_view name,
                          std::initializer_list<std::pair<char, std::string_view>> texts) {
    PersonRecord person;
    person.texts[kNameColumn] = std::string(name);
    for (const auto& [letter, text] : texts) {
        person.texts[measurementColumn(*findMeasurementRow(letter))] = std::string(text);
    }
    return person;
}

}  // namespace

// The records are built anew on each call, so the caller may change them. The two persons differ
// in name and in C, E, J, K, O and P; the other letters have equal values.
std::vector<PersonRecord> samplePersons() {
    return {
        samplePerson("Иван", {{'A', "48"},
                              {'B', "24"},
                              {'C', "100"},
                              {'D', "36"},
                              {'E', "70"},
                              {'F', "50"},
                              {'J', "60"},
                              {'K', "18"},
                              {'L', "44"},
                              {'M', "56"},
                              {'N', "19"},
                              {'O', "24"},
                              {'T', "45"},
                              {'P', "17"},
                              {'U', "30"},
                              {'R', "15"},
                              {'X', "56"},
                              {'Z', "38"},
                              {'Q', "9"}}),
        samplePerson("Пётр", {{'A', "48"},
                              {'B', "24"},
                              {'C', "104"},
                              {'D', "36"},
                              {'E', "80"},
                              {'F', "50"},
                              {'J', "30"},
                              {'K', "15"},
                              {'L', "44"},
                              {'M', "56"},
                              {'N', "19"},
                              {'O', "25"},
                              {'T', "45"},
                              {'P', "16"},
                              {'U', "30"},
                              {'R', "15"},
                              {'X', "56"},
                              {'Z', "38"},
                              {'Q', "9"}}),
    };
}

}  // namespace tavelin
