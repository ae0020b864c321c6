#pragma once

// What the fuzz targets share: the two notations every text is tried in, the
// messages a conversion failure may carry, and how a broken property is reported.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "DimValue.h"

namespace tavelin::fuzz {

// A decimal comma with no-break-space groups, and a decimal point with comma groups.
inline const std::array<Notation, 2> notations{{{",", "\xC2\xA0"}, {".", ","}}};

inline constexpr std::string_view kStringToDouble =
    "Could not convert variant of type (String) into type (Double)";
inline constexpr std::string_view kStringToDoubleOverflow =
    "Overflow while converting variant of type (String) into type (Double)";
inline constexpr std::string_view kStringToBoolean =
    "Could not convert variant of type (String) into type (Boolean)";
inline constexpr std::string_view kStringToIntegerOverflow =
    "Overflow while converting variant of type (String) into type (Integer)";
inline constexpr std::string_view kStringToCurrency =
    "Could not convert variant of type (String) into type (Currency)";
inline constexpr std::string_view kStringToCurrencyOverflow =
    "Overflow while converting variant of type (String) into type (Currency)";
inline constexpr std::string_view kDoubleToCurrencyOverflow =
    "Overflow while converting variant of type (Double) into type (Currency)";
inline constexpr std::string_view kCurrencyToIntegerOverflow =
    "Overflow while converting variant of type (Currency) into type (Integer)";
inline constexpr std::string_view kRangeCheck = "Range check error";
inline constexpr std::string_view kFloatOverflow = "Floating point overflow";
inline constexpr std::string_view kFloatDivisionByZero = "Floating point division by zero";
inline constexpr std::string_view kInvalidFloatOperation = "Invalid floating point operation";
inline constexpr std::string_view kDivisionByZero = "Division by zero";
inline constexpr std::string_view kIntegerOverflow = "Integer overflow";

// Every message the arithmetic raises; the user sees nothing else from a formula.
inline constexpr std::array<std::string_view, 14> knownFailures{kStringToDouble,
                                                                kStringToDoubleOverflow,
                                                                kStringToBoolean,
                                                                kStringToIntegerOverflow,
                                                                kStringToCurrency,
                                                                kStringToCurrencyOverflow,
                                                                kDoubleToCurrencyOverflow,
                                                                kCurrencyToIntegerOverflow,
                                                                kRangeCheck,
                                                                kFloatOverflow,
                                                                kFloatDivisionByZero,
                                                                kInvalidFloatOperation,
                                                                kDivisionByZero,
                                                                kIntegerOverflow};

inline bool isKnownFailure(std::string_view message) {
    for (std::string_view known : knownFailures) {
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
