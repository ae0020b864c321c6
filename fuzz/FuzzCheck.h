#pragma once

// What the fuzz targets share: the two notations every text is tried in and how a broken property
// is reported.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ConversionMessages.h"
#include "DimValue.h"

namespace tavelin::fuzz {

// A decimal comma with no-break-space groups, and a decimal point with comma groups.
inline const std::array<Notation, 2> notations{{{",", "\xC2\xA0"}, {".", ","}}};

namespace messages = conversionMessages;

inline bool isKnownFailure(std::string_view message) {
    for (std::string_view known : messages::all) {
        if (message == known) return true;
    }
    return false;
}

// Stops the run with the property that does not hold; libFuzzer keeps the input.
[[noreturn]] inline void fail(std::string_view property, std::string_view detail) {
    std::fprintf(stderr, "\nProperty broken: %.*s\n  %.*s\n", int(property.size()), property.data(),
                 int(detail.size()), detail.data());
    std::abort();
}

inline void require(bool holds, std::string_view property, std::string_view detail = {}) {
    if (!holds) fail(property, detail);
}

// A text shown in a report, with its bytes escaped where they are not printable.
inline std::string printable(std::string_view text) {
    std::string shown = "\"";
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            shown += char(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            shown += escaped;
        }
    }
    return shown + "\"";
}

}  // namespace tavelin::fuzz
