/*
 * Holds the fixed texts that report a failed conversion or arithmetic operation on dimension
 * values. The operator rules pass the constant for the failure to fail, which does not return.
 * Since these are string views of literals, they stay valid for the whole run and can be handed on
 * without copying.
 */
#pragma once

#include <array>
#include <string_view>

namespace tavelin {

// Every message a ConversionFailure carries; the user sees nothing else from a formula.
namespace conversionMessages {

inline constexpr std::string_view stringToDouble =
    "Could not convert variant of type (String) into type (Double)";
inline constexpr std::string_view stringToDoubleOverflow =
    "Overflow while converting variant of type (String) into type (Double)";
inline constexpr std::string_view stringToBoolean =
    "Could not convert variant of type (String) into type (Boolean)";
inline constexpr std::string_view stringToIntegerOverflow =
    "Overflow while converting variant of type (String) into type (Integer)";
inline constexpr std::string_view stringToCurrency =
    "Could not convert variant of type (String) into type (Currency)";
inline constexpr std::string_view stringToCurrencyOverflow =
    "Overflow while converting variant of type (String) into type (Currency)";
inline constexpr std::string_view doubleToCurrencyOverflow =
    "Overflow while converting variant of type (Double) into type (Currency)";
// Raised when a fixed operand, once rounded, does not fit the 32 bits of the whole rule.
inline constexpr std::string_view currencyToIntegerOverflow =
    "Overflow while converting variant of type (Currency) into type (Integer)";
inline constexpr std::string_view rangeCheck = "Range check error";
inline constexpr std::string_view floatOverflow = "Floating point overflow";
// For a nonzero dividend in real and fixed division; zero by zero gives the invalid operation
// message instead.
inline constexpr std::string_view floatDivisionByZero = "Floating point division by zero";
// Also reports a fixed result outside the range of its 64-bit count.
inline constexpr std::string_view invalidFloatOperation = "Invalid floating point operation";
// Belongs to div, whose divisor may have become zero through rounding.
inline constexpr std::string_view divisionByZero = "Division by zero";
inline constexpr std::string_view integerOverflow = "Integer overflow";

// A message added above has to be added here too and the size raised. Too small a size does not
// compile, while too large a one leaves empty texts at the end.
inline constexpr std::array<std::string_view, 14> all{stringToDouble,
                                                      stringToDoubleOverflow,
                                                      stringToBoolean,
                                                      stringToIntegerOverflow,
                                                      stringToCurrency,
                                                      stringToCurrencyOverflow,
                                                      doubleToCurrencyOverflow,
                                                      currencyToIntegerOverflow,
                                                      rangeCheck,
                                                      floatOverflow,
                                                      floatDivisionByZero,
                                                      invalidFloatOperation,
                                                      divisionByZero,
                                                      integerOverflow};

}  // namespace conversionMessages

}  // namespace tavelin
