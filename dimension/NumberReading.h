#pragma once

// The number reading as the operator rules use it beyond conversions A to D.

#include <cstdint>
#include <string>
#include <string_view>

#include "DimValue.h"

namespace tavelin::detail {

[[noreturn]] inline void fail(std::string_view message) {
    throw ConversionFailure(std::string(message));
}

// The fixed rule's text operand: read as in conversion A, rounded as in D.
std::int64_t textToFixed(std::string_view text, const Notation& notation);

}  // namespace tavelin::detail
