#pragma once

#include <random>
#include <string>
#include <vector>

#include "MeasurementSet.h"

namespace tavelin {

// Adults' measurements as a tailor meets them, in cm: every sheet's pieces
// must be drawable, and agree with the labels, for anyone in these ranges.
struct MeasurementRange {
    char letter;
    double low;
    double high;
};

inline const MeasurementRange plausibleRanges[] = {
    {'A', 42, 56}, {'B', 30, 42}, {'C', 86, 124}, {'D', 32, 44}, {'E', 64, 110},
    {'F', 42, 58}, {'J', 27, 38}, {'K', 12, 18},  {'L', 38, 50}, {'M', 53, 61},
    {'N', 17, 21}, {'O', 22, 28}, {'T', 40, 50},  {'P', 15, 19}, {'U', 26, 38},
    {'R', 12, 17}, {'X', 48, 68}, {'Z', 33, 42},  {'Q', 8, 10},
};

// `count` persons drawn with a fixed seed, so a failure can be run again;
// half of the values are whole, the others have a decimal place (dot notation).
inline std::vector<MeasurementValues> plausiblePersons(int count) {
    std::mt19937 random(20261222);
    std::vector<MeasurementValues> persons;
    for (int i = 0; i < count; ++i) {
        MeasurementValues person;
        for (const MeasurementRange& range : plausibleRanges) {
            std::uniform_real_distribution<double> value(range.low, range.high);
            const double drawn = std::round(value(random) * 10) / 10;
            const bool whole = random() % 2 == 0;
            std::string text = std::to_string(whole ? std::round(drawn) : drawn);
            text.erase(text.find_last_not_of('0') + 1);
            if (text.back() == '.') text.pop_back();
            person.set(range.letter, text);
        }
        persons.push_back(person);
    }
    return persons;
}

}  // namespace tavelin
