#pragma once

// What the number reading and the operator rules share: rounding halves to
// even and the fixed range.

#include <cmath>
#include <cstdint>
#include <limits>

namespace tavelin::detail {

__extension__ typedef __int128 Int128;

// The fixed range as long doubles: a count must lie in [kFixedMin, kFixedMaxExclusive).
constexpr long double kFixedMin = -9223372036854775808.0L;          // -2^63
constexpr long double kFixedMaxExclusive = 9223372036854775808.0L;  // 2^63

inline bool inFixedRange(long double count) {
    return count >= kFixedMin && count < kFixedMaxExclusive;
}

// Rounding to nearest, halves to even, independent of the FPU rounding mode.
template <typename Float>
Float roundHalfEven(Float x) {
    if (!std::isfinite(x)) return x;
    Float lower = std::floor(x);
    Float diff = x - lower;  // exact: x and lower are within one unit
    if (diff > Float(0.5)) return lower + 1;
    if (diff < Float(0.5)) return lower;
    return std::fmod(lower, Float(2)) == 0 ? lower : lower + 1;
}

// Quotient of two 128-bit integers rounded to nearest, halves to even.
inline Int128 divideHalfEven(Int128 numerator, Int128 denominator) {
    Int128 quotient = numerator / denominator;
    Int128 remainder = numerator % denominator;
    if (remainder == 0) return quotient;
    Int128 absRemainder2 = (remainder < 0 ? -remainder : remainder) * 2;
    Int128 absDenominator = denominator < 0 ? -denominator : denominator;
    bool negative = (numerator < 0) != (denominator < 0);
    if (absRemainder2 > absDenominator ||
        (absRemainder2 == absDenominator && (quotient % 2) != 0)) {
        quotient += negative ? -1 : 1;
    }
    return quotient;
}

inline bool fitsFixed(Int128 count) {
    return count >= std::numeric_limits<std::int64_t>::min() &&
           count <= std::numeric_limits<std::int64_t>::max();
}

inline bool fitsWhole(double rounded) {
    return rounded >= -2147483648.0 && rounded <= 2147483647.0;
}

// A real rounded to a fixed count; nothing when it lies outside the fixed range.
inline bool realToFixedCount(long double real, std::int64_t& count) {
    long double rounded = roundHalfEven(real * 10000.0L);
    if (!inFixedRange(rounded)) return false;
    count = static_cast<std::int64_t>(rounded);
    return true;
}

}  // namespace tavelin::detail
