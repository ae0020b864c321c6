// A box's text through conversions A to D in both notations.
//
// Properties: every failure carries the message of its conversion; a number that
// conversion A accepts is written by toText and read back as the same double
// rounded to 15 significant digits (the same double where 15 digits are exact);
// conversion B agrees with A wherever A reads a number; C and D round to nearest
// with halves to even and fail exactly outside their range.

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "DimValue.h"
#include "FuzzCheck.h"

using namespace tavelin;
using namespace tavelin::fuzz;

namespace {

// A box holds 50 characters, at most 200 bytes of UTF-8; longer inputs show nothing new.
constexpr std::size_t kLongestBox = 200;

std::string failureOf(auto&& conversion) {
    try {
        conversion();
    } catch (const ConversionFailure& failure) {
        return failure.what();
    }
    return {};
}

// The value rounded to 15 significant digits by the C library, which rounds exactly.
double roundedTo15Digits(double value) {
    char digits[40];
    std::snprintf(digits, sizeof digits, "%.14e", value);
    return std::strtod(digits, nullptr);
}

void checkWritingRoundTrip(double value, const Notation& notation) {
    const std::string written = toText(DimValue::real(value), notation);
    const double expected = roundedTo15Digits(value);
    if (std::isinf(expected)) {
        // 15 digits of the largest doubles lie beyond the double range.
        require(
            failureOf([&] { textToReal(written, notation); }) == messages::stringToDoubleOverflow,
            "a written number past the double range fails with the overflow", written);
        return;
    }
    double reread = 0;
    const std::string failure = failureOf([&] { reread = textToReal(written, notation); });
    require(failure.empty(), "a written real reads back", printable(written) + ": " + failure);
    require(reread == expected, "a written real reads back as its 15-digit rounding",
            printable(written));
    require(toText(DimValue::real(reread), notation) == written,
            "writing the reread value gives the same text", printable(written));
}

void checkRealToWhole(double value) {
    const double nearest = std::nearbyint(value);  // the default mode: halves to even
    const bool fits = nearest >= -2147483648.0 && nearest <= 2147483647.0;
    std::int32_t whole = 0;
    const std::string failure = failureOf([&] { whole = realToWhole(value); });
    if (fits) {
        require(failure.empty() && whole == nearest, "conversion C rounds halves to even",
                std::to_string(value));
    } else {
        require(failure == messages::rangeCheck, "conversion C fails past the 32-bit range",
                std::to_string(value));
    }
}

void checkRealToFixed(double value) {
    // A double times 10000 needs at most 63 significant bits: exact in long double.
    const long double nearest = std::nearbyintl(static_cast<long double>(value) * 10000.0L);
    const bool fits = nearest >= -9223372036854775808.0L && nearest < 9223372036854775808.0L;
    std::int64_t count = 0;
    const std::string failure = failureOf([&] { count = realToFixed(value); });
    if (fits) {
        require(failure.empty() && static_cast<long double>(count) == nearest,
                "conversion D rounds to a ten-thousandth, halves to even", std::to_string(value));
    } else {
        require(failure == messages::doubleToCurrencyOverflow,
                "conversion D fails past the fixed range", std::to_string(value));
    }
}

void checkText(std::string_view text, const Notation& notation) {
    std::optional<double> real;
    const std::string realFailure = failureOf([&] { real = textToReal(text, notation); });
    require(realFailure.empty() || realFailure == messages::stringToDouble ||
                realFailure == messages::stringToDoubleOverflow,
            "conversion A fails with a Double message", printable(text) + ": " + realFailure);

    std::optional<std::int32_t> whole;
    const std::string wholeFailure = failureOf([&] { whole = textToWhole(text, notation); });
    require(wholeFailure.empty() || wholeFailure == messages::stringToBoolean ||
                wholeFailure == messages::stringToIntegerOverflow,
            "conversion B fails with the Boolean or Integer message",
            printable(text) + ": " + wholeFailure);

    if (realFailure == messages::stringToDoubleOverflow) {
        require(wholeFailure == messages::stringToIntegerOverflow,
                "a number past the double range is past the 32-bit range too", printable(text));
    }
    if (whole) {
        const std::string written = toText(DimValue::whole(*whole), notation);
        require(textToWhole(written, notation) == *whole, "a written whole reads back", written);
        require(textToReal(written, notation) == *whole, "a written whole reads as a real",
                written);
    }
    if (!real) return;

    require(std::isfinite(*real), "conversion A gives a finite number", printable(text));
    const double nearest = std::nearbyint(*real);
    if (nearest >= -2147483648.0 && nearest <= 2147483647.0) {
        require(whole && *whole == nearest,
                "conversion B rounds the number conversion A reads, halves to even",
                printable(text));
    } else {
        require(wholeFailure == messages::stringToIntegerOverflow,
                "conversion B fails past the 32-bit range", printable(text));
    }
    checkWritingRoundTrip(*real, notation);
    checkRealToWhole(*real);
    checkRealToFixed(*real);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kLongestBox) return -1;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    require(std::fegetround() == FE_TONEAREST, "the rounding mode is to nearest");
    for (const Notation& notation : notations) checkText(text, notation);
    return 0;
}
