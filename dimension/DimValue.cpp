#include "DimValue.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace tavelin {
namespace {

__extension__ typedef __int128 Int128;

// ---------------------------------------------------------------------------
// Failure messages.

[[noreturn]] void failCouldNotConvert(std::string_view from, std::string_view to) {
    std::string message = "Could not convert variant of type (";
    message += from;
    message += ") into type (";
    message += to;
    message += ")";
    throw ConversionFailure(message);
}

[[noreturn]] void failOverflow(std::string_view from, std::string_view to) {
    std::string message = "Overflow while converting variant of type (";
    message += from;
    message += ") into type (";
    message += to;
    message += ")";
    throw ConversionFailure(message);
}

[[noreturn]] void failRangeCheck() { throw ConversionFailure("Range check error"); }
[[noreturn]] void failFloatOverflow() { throw ConversionFailure("Floating point overflow"); }
[[noreturn]] void failZeroDivide() { throw ConversionFailure("Floating point division by zero"); }
[[noreturn]] void failInvalidOp() { throw ConversionFailure("Invalid floating point operation"); }
[[noreturn]] void failDivByZero() { throw ConversionFailure("Division by zero"); }
[[noreturn]] void failIntOverflow() { throw ConversionFailure("Integer overflow"); }

constexpr std::string_view kString = "String";
constexpr std::string_view kInteger = "Integer";
constexpr std::string_view kDouble = "Double";
constexpr std::string_view kCurrency = "Currency";
constexpr std::string_view kBoolean = "Boolean";

constexpr long double kFixedMin = -9223372036854775808.0L;  // -2^63
constexpr long double kFixedMaxExclusive = 9223372036854775808.0L;  // 2^63

// ---------------------------------------------------------------------------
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
Int128 divideHalfEven(Int128 numerator, Int128 denominator) {
    Int128 quotient = numerator / denominator;
    Int128 remainder = numerator % denominator;
    if (remainder == 0) return quotient;
    Int128 absRemainder2 = (remainder < 0 ? -remainder : remainder) * 2;
    Int128 absDenominator = denominator < 0 ? -denominator : denominator;
    bool negative = (numerator < 0) != (denominator < 0);
    if (absRemainder2 > absDenominator || (absRemainder2 == absDenominator && (quotient % 2) != 0)) {
        quotient += negative ? -1 : 1;
    }
    return quotient;
}

bool fitsFixed(Int128 count) {
    return count >= std::numeric_limits<std::int64_t>::min() &&
           count <= std::numeric_limits<std::int64_t>::max();
}

// A fixed count from a long double computed by a fixed operation; a count
// outside the range fails like the platform's store of such a value.
std::int64_t fixedResult(long double count) {
    long double rounded = roundHalfEven(count);
    if (!(rounded >= kFixedMin && rounded < kFixedMaxExclusive)) failInvalidOp();
    return static_cast<std::int64_t>(rounded);
}

// ---------------------------------------------------------------------------
// Reading numbers.

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool startsWith(std::string_view text, std::size_t pos, std::string_view part) {
    return !part.empty() && text.size() - pos >= part.size() && text.compare(pos, part.size(), part) == 0;
}

// The normalised ASCII form of a number read from a text, handed to
// std::from_chars. Short numbers stay in the inline buffer (no allocation).
class NumberBuffer {
public:
    void push(char c) {
        if (!onHeap_ && size_ < sizeof(inline_)) {
            inline_[size_++] = c;
            return;
        }
        if (!onHeap_) {
            heap_.assign(inline_, size_);
            onHeap_ = true;
        }
        heap_.push_back(c);
    }
    const char* data() const { return onHeap_ ? heap_.data() : inline_; }
    std::size_t size() const { return onHeap_ ? heap_.size() : size_; }

private:
    char inline_[80];
    std::size_t size_ = 0;
    bool onHeap_ = false;
    std::string heap_;
};

enum class ReadResult { Ok, NoMatch, Overflow };

enum class NumberForm {
    Regional,  // A.1: blanks, sign, digits with grouping, decimal separator, exponent
    Plain,     // A.2: spaces, sign, digits, decimal separator, exponent, spaces
};

bool isRegionalBlank(char c) { return c == ' ' || c == '\t'; }
bool isPlainBlank(char c) { return c == ' '; }

// Reads text as a number of the given form; on success value is the nearest double.
ReadResult readNumber(std::string_view text, const Notation& notation, NumberForm form, double& value) {
    const bool regional = form == NumberForm::Regional;
    auto isBlank = regional ? isRegionalBlank : isPlainBlank;
    const std::string_view decimal = notation.decimalSeparator;
    const std::string_view group = regional ? std::string_view(notation.groupSeparator) : std::string_view();
    // Users type a plain space where the grouping separator is a no-break space.
    const bool spaceGroups = regional && (group == "\xC2\xA0" || group == "\xE2\x80\xAF");

    std::size_t pos = 0;
    const std::size_t size = text.size();
    while (pos < size && isBlank(text[pos])) ++pos;

    NumberBuffer buffer;
    bool negative = false;
    if (pos < size && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    if (negative) buffer.push('-');

    // Mantissa. order: the power of ten of the first non-zero digit.
    std::size_t digits = 0;
    long integerDigits = 0;
    long firstNonZeroInteger = -1;
    long firstNonZeroFraction = -1;
    while (pos < size) {
        char c = text[pos];
        if (isDigit(c)) {
            if (c != '0' && firstNonZeroInteger < 0) firstNonZeroInteger = integerDigits;
            buffer.push(c);
            ++integerDigits;
            ++digits;
            ++pos;
            continue;
        }
        if (digits > 0 && !startsWith(text, pos, decimal)) {
            std::size_t length = 0;
            if (startsWith(text, pos, group)) length = group.size();
            else if (spaceGroups && c == ' ') length = 1;
            if (length > 0 && pos + length < size && isDigit(text[pos + length])) {
                pos += length;
                continue;
            }
        }
        break;
    }
    bool hasDecimal = false;
    if (startsWith(text, pos, decimal)) {
        hasDecimal = true;
        pos += decimal.size();
        if (integerDigits == 0) buffer.push('0');
        buffer.push('.');
        long fractionDigits = 0;
        while (pos < size && isDigit(text[pos])) {
            if (text[pos] != '0' && firstNonZeroFraction < 0) firstNonZeroFraction = fractionDigits;
            buffer.push(text[pos]);
            ++fractionDigits;
            ++digits;
            ++pos;
        }
    }
    if (digits == 0 && (regional || !hasDecimal)) return ReadResult::NoMatch;

    long exponent = 0;
    if (pos < size && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < size && (text[pos] == '+' || text[pos] == '-')) {
            negativeExponent = text[pos] == '-';
            ++pos;
        }
        std::size_t exponentDigits = 0;
        while (pos < size && isDigit(text[pos])) {
            if (exponent < 1000000) exponent = exponent * 10 + (text[pos] - '0');
            ++exponentDigits;
            ++pos;
        }
        if (exponentDigits == 0) return ReadResult::NoMatch;
        if (negativeExponent) exponent = -exponent;
    }
    while (pos < size && isBlank(text[pos])) ++pos;
    if (pos != size) return ReadResult::NoMatch;

    if (digits == 0) {  // the plain form's lone decimal separator
        value = negative ? -0.0 : 0.0;
        return ReadResult::Ok;
    }
    if (exponent != 0) {
        buffer.push('e');
        char exponentText[16];
        auto written = std::to_chars(exponentText, exponentText + sizeof(exponentText), exponent);
        for (char* p = exponentText; p != written.ptr; ++p) buffer.push(*p);
    }

    double result = 0;
    auto parsed = std::from_chars(buffer.data(), buffer.data() + buffer.size(), result,
                                  std::chars_format::general);
    if (parsed.ptr != buffer.data() + buffer.size()) return ReadResult::NoMatch;
    if (parsed.ec == std::errc::result_out_of_range) {
        long order = firstNonZeroInteger >= 0 ? integerDigits - 1 - firstNonZeroInteger
                                              : -(firstNonZeroFraction + 1);
        if (order + exponent > 0) return ReadResult::Overflow;
        value = negative ? -0.0 : 0.0;  // below the smallest double
        return ReadResult::Ok;
    }
    if (parsed.ec != std::errc()) return ReadResult::NoMatch;
    value = result;
    return ReadResult::Ok;
}

// Conversion A without the failure: Ok, NoMatch or Overflow.
ReadResult readReal(std::string_view text, const Notation& notation, double& value) {
    ReadResult result = readNumber(text, notation, NumberForm::Regional, value);
    if (result != ReadResult::NoMatch) return result;
    return readNumber(text, notation, NumberForm::Plain, value);
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// B.2: leading spaces, a sign, then decimal digits or hexadecimal digits after
// "$", "x", "X", "0x" or "0X", and nothing after them.
bool readPlainWhole(std::string_view text, std::int32_t& value) {
    std::size_t pos = 0;
    const std::size_t size = text.size();
    while (pos < size && text[pos] == ' ') ++pos;
    bool negative = false;
    if (pos < size && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    bool hex = false;
    if (pos < size && (text[pos] == '$' || text[pos] == 'x' || text[pos] == 'X')) {
        hex = true;
        ++pos;
    } else if (pos + 1 < size && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
        hex = true;
        pos += 2;
    }
    if (pos == size) return false;
    std::uint64_t magnitude = 0;
    for (; pos < size; ++pos) {
        int digit = hex ? hexDigit(text[pos]) : (isDigit(text[pos]) ? text[pos] - '0' : -1);
        if (digit < 0) return false;
        magnitude = magnitude * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
        if (magnitude > 0xFFFFFFFFull) return false;
    }
    if (hex) {
        // Hexadecimal digits give the 32 bits of the number.
        std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
        if (negative) bits = 0u - bits;
        value = static_cast<std::int32_t>(bits);
        return true;
    }
    if (negative) {
        if (magnitude > 2147483648ull) return false;
        value = static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude));
    } else {
        if (magnitude > 2147483647ull) return false;
        value = static_cast<std::int32_t>(magnitude);
    }
    return true;
}

bool equalsIgnoringCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Operand conversions of the rules.

double fixedToReal(std::int64_t count) {
    return static_cast<double>(static_cast<long double>(count) / 10000.0L);
}

// Real rule: text by conversion A, whole exactly, fixed as count / 10000.
double operandToReal(const DimValue& value, const Notation& notation) {
    switch (value.kind()) {
    case DimValue::Kind::Text: return textToReal(value.asText(), notation);
    case DimValue::Kind::Whole: return value.asWhole();
    case DimValue::Kind::Real: return value.asReal();
    case DimValue::Kind::Fixed: return fixedToReal(value.asFixed());
    }
    return 0;
}

// Whole rule: text by conversion B, real by conversion C, fixed rounded.
std::int32_t operandToWhole(const DimValue& value, const Notation& notation) {
    switch (value.kind()) {
    case DimValue::Kind::Text: return textToWhole(value.asText(), notation);
    case DimValue::Kind::Whole: return value.asWhole();
    case DimValue::Kind::Real: return realToWhole(value.asReal());
    case DimValue::Kind::Fixed: {
        Int128 whole = divideHalfEven(value.asFixed(), 10000);
        if (whole < std::numeric_limits<std::int32_t>::min() ||
            whole > std::numeric_limits<std::int32_t>::max()) {
            failOverflow(kCurrency, kInteger);
        }
        return static_cast<std::int32_t>(whole);
    }
    }
    return 0;
}

// Fixed rule: real by conversion D, whole exactly, text read as in A and
// rounded as in D.
std::int64_t operandToFixed(const DimValue& value, const Notation& notation) {
    switch (value.kind()) {
    case DimValue::Kind::Text: {
        double real = 0;
        ReadResult result = readReal(value.asText(), notation, real);
        if (result == ReadResult::NoMatch) failCouldNotConvert(kString, kCurrency);
        if (result == ReadResult::Overflow) failOverflow(kString, kCurrency);
        long double count = roundHalfEven(static_cast<long double>(real) * 10000.0L);
        if (!(count >= kFixedMin && count < kFixedMaxExclusive)) failOverflow(kString, kCurrency);
        return static_cast<std::int64_t>(count);
    }
    case DimValue::Kind::Whole: return static_cast<std::int64_t>(value.asWhole()) * 10000;
    case DimValue::Kind::Real: return realToFixed(value.asReal());
    case DimValue::Kind::Fixed: return value.asFixed();
    }
    return 0;
}

// A division whose divisor is zero, as the floating-point unit reports it.
[[noreturn]] void failDivisionByZero(bool dividendIsZero) {
    if (dividendIsZero) failInvalidOp();
    failZeroDivide();
}

DimValue realRule(Operator op, const DimValue& left, const DimValue& right, const Notation& notation) {
    double a = operandToReal(left, notation);
    double b = operandToReal(right, notation);
    double result = 0;
    switch (op) {
    case Operator::Add: result = a + b; break;
    case Operator::Subtract: result = a - b; break;
    case Operator::Multiply: result = a * b; break;
    case Operator::Divide:
        if (b == 0) failDivisionByZero(a == 0 || std::isnan(a));
        result = a / b;
        break;
    case Operator::WholeDivide: break;  // not a real operation
    }
    if (std::isinf(result) && std::isfinite(a) && std::isfinite(b)) failFloatOverflow();
    return DimValue::real(result);
}

DimValue wholeDivide(const DimValue& left, const DimValue& right, const Notation& notation) {
    std::int32_t a = operandToWhole(left, notation);
    std::int32_t b = operandToWhole(right, notation);
    if (b == 0) failDivByZero();
    if (a == std::numeric_limits<std::int32_t>::min() && b == -1) failIntOverflow();
    return DimValue::whole(a / b);  // truncated toward zero
}

DimValue wholeRule(Operator op, const DimValue& left, const DimValue& right, const Notation& notation) {
    std::int32_t a = operandToWhole(left, notation);
    std::int32_t b = operandToWhole(right, notation);
    std::int32_t result = 0;
    bool overflow = false;
    switch (op) {
    case Operator::Add: overflow = __builtin_add_overflow(a, b, &result); break;
    case Operator::Subtract: overflow = __builtin_sub_overflow(a, b, &result); break;
    case Operator::Multiply: overflow = __builtin_mul_overflow(a, b, &result); break;
    default: break;
    }
    if (overflow) return realRule(op, left, right, notation);
    return DimValue::whole(result);
}

DimValue fixedRule(Operator op, const DimValue& left, const DimValue& right, const Notation& notation) {
    const bool leftFixed = left.kind() == DimValue::Kind::Fixed;
    const bool rightFixed = right.kind() == DimValue::Kind::Fixed;
    switch (op) {
    case Operator::Add:
    case Operator::Subtract: {
        std::int64_t a = operandToFixed(left, notation);
        std::int64_t b = operandToFixed(right, notation);
        std::int64_t result = 0;
        bool overflow = op == Operator::Add ? __builtin_add_overflow(a, b, &result)
                                            : __builtin_sub_overflow(a, b, &result);
        if (overflow) failInvalidOp();
        return DimValue::fixed(result);
    }
    case Operator::Multiply: {
        if (leftFixed && rightFixed) {
            Int128 product = static_cast<Int128>(left.asFixed()) * right.asFixed();
            Int128 count = divideHalfEven(product, 10000);
            if (!fitsFixed(count)) failInvalidOp();
            return DimValue::fixed(static_cast<std::int64_t>(count));
        }
        // One operand fixed: the other is taken as a real.
        long double a = leftFixed ? static_cast<long double>(left.asFixed())
                                  : static_cast<long double>(operandToReal(left, notation));
        long double b = rightFixed ? static_cast<long double>(right.asFixed())
                                   : static_cast<long double>(operandToReal(right, notation));
        return DimValue::fixed(fixedResult(a * b));
    }
    case Operator::Divide: {
        if (leftFixed && rightFixed) {
            std::int64_t a = left.asFixed();
            std::int64_t b = right.asFixed();
            if (b == 0) failDivisionByZero(a == 0);
            Int128 count = divideHalfEven(static_cast<Int128>(a) * 10000, b);
            if (!fitsFixed(count)) failInvalidOp();
            return DimValue::fixed(static_cast<std::int64_t>(count));
        }
        if (leftFixed) {
            std::int64_t a = left.asFixed();
            double b = operandToReal(right, notation);
            if (b == 0) failDivisionByZero(a == 0);
            return DimValue::fixed(fixedResult(static_cast<long double>(a) / b));
        }
        // Only the right operand fixed: both as fixed, the quotient is real.
        std::int64_t a = operandToFixed(left, notation);
        std::int64_t b = right.asFixed();
        if (b == 0) failDivisionByZero(a == 0);
        return DimValue::real(static_cast<double>(static_cast<long double>(a) / static_cast<long double>(b)));
    }
    case Operator::WholeDivide: return wholeDivide(left, right, notation);
    }
    return DimValue::fixed(0);
}

// ---------------------------------------------------------------------------
// Writing.

std::string realToText(double value, const Notation& notation) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";

    // d.dddddddddddddde±x: the value rounded to 15 significant digits.
    char buffer[64];
    auto written = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific, 14);
    const char* p = buffer;
    const char* end = written.ptr;
    bool negative = false;
    if (*p == '-') {
        negative = true;
        ++p;
    }
    char digits[16];
    int count = 0;
    for (; p != end && *p != 'e'; ++p) {
        if (isDigit(*p)) digits[count++] = *p;
    }
    int exponent = 0;
    if (p != end) {
        ++p;  // 'e'
        std::from_chars(*p == '+' ? p + 1 : p, end, exponent);
    }
    while (count > 0 && digits[count - 1] == '0') --count;
    if (count == 0) return "0";

    std::string text;
    if (negative) text += '-';
    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0) {
            text += '0';
            text += notation.decimalSeparator;
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text.append(digits, static_cast<std::size_t>(count));
        } else {
            int integerDigits = exponent + 1;
            for (int i = 0; i < integerDigits; ++i) text += i < count ? digits[i] : '0';
            if (count > integerDigits) {
                text += notation.decimalSeparator;
                text.append(digits + integerDigits, static_cast<std::size_t>(count - integerDigits));
            }
        }
    } else {
        text += digits[0];
        if (count > 1) {
            text += notation.decimalSeparator;
            text.append(digits + 1, static_cast<std::size_t>(count - 1));
        }
        text += 'E';
        if (exponent < 0) text += '-';
        text += std::to_string(exponent < 0 ? -exponent : exponent);
    }
    return text;
}

std::string fixedToText(std::int64_t count, const Notation& notation) {
    std::uint64_t magnitude = count < 0 ? 0ull - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    std::string text;
    if (count < 0) text += '-';
    text += std::to_string(magnitude / 10000);
    unsigned fraction = static_cast<unsigned>(magnitude % 10000);
    if (fraction != 0) {
        char decimals[4];
        for (int i = 3; i >= 0; --i) {
            decimals[i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        int length = 4;
        while (decimals[length - 1] == '0') --length;
        text += notation.decimalSeparator;
        text.append(decimals, static_cast<std::size_t>(length));
    }
    return text;
}

}  // namespace

std::string_view kindName(DimValue::Kind kind) {
    switch (kind) {
    case DimValue::Kind::Text: return kString;
    case DimValue::Kind::Whole: return kInteger;
    case DimValue::Kind::Real: return kDouble;
    case DimValue::Kind::Fixed: return kCurrency;
    }
    return {};
}

DimValue apply(Operator op, const DimValue& left, const DimValue& right, const Notation& notation) {
    using Kind = DimValue::Kind;
    if (op == Operator::WholeDivide) return wholeDivide(left, right, notation);
    if (left.kind() == Kind::Fixed || right.kind() == Kind::Fixed) return fixedRule(op, left, right, notation);
    if (op == Operator::Add && left.kind() == Kind::Text && right.kind() == Kind::Text) {
        return DimValue::text(left.asText() + right.asText());
    }
    if (left.kind() == Kind::Whole && right.kind() == Kind::Whole && op != Operator::Divide) {
        return wholeRule(op, left, right, notation);
    }
    return realRule(op, left, right, notation);
}

double textToReal(std::string_view text, const Notation& notation) {
    double value = 0;
    switch (readReal(text, notation, value)) {
    case ReadResult::Ok: return value;
    case ReadResult::Overflow: failOverflow(kString, kDouble);
    case ReadResult::NoMatch: break;
    }
    failCouldNotConvert(kString, kDouble);
}

std::int32_t textToWhole(std::string_view text, const Notation& notation) {
    // B.1: the regional reading, rounded halves to even.
    double real = 0;
    ReadResult regional = readNumber(text, notation, NumberForm::Regional, real);
    if (regional == ReadResult::Overflow) failOverflow(kString, kInteger);
    if (regional == ReadResult::Ok) {
        double rounded = roundHalfEven(real);
        if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) failOverflow(kString, kInteger);
        return static_cast<std::int32_t>(rounded);
    }
    // B.2: a plain decimal or hexadecimal whole number.
    std::int32_t whole = 0;
    if (readPlainWhole(text, whole)) return whole;
    // B.3: a truth value.
    if (equalsIgnoringCase(text, "true")) return 1;
    if (equalsIgnoringCase(text, "false")) return 0;
    if (readNumber(text, notation, NumberForm::Plain, real) == ReadResult::Ok) return real != 0 ? 1 : 0;
    // B.4.
    failCouldNotConvert(kString, kBoolean);
}

std::int32_t realToWhole(double value) {
    double rounded = roundHalfEven(value);
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) failRangeCheck();
    return static_cast<std::int32_t>(rounded);
}

std::int64_t realToFixed(double value) {
    long double count = roundHalfEven(static_cast<long double>(value) * 10000.0L);
    if (!(count >= kFixedMin && count < kFixedMaxExclusive)) failOverflow(kDouble, kCurrency);
    return static_cast<std::int64_t>(count);
}

std::string toText(const DimValue& value, const Notation& notation) {
    switch (value.kind()) {
    case DimValue::Kind::Text: return value.asText();
    case DimValue::Kind::Whole: return std::to_string(value.asWhole());
    case DimValue::Kind::Real: return realToText(value.asReal(), notation);
    case DimValue::Kind::Fixed: return fixedToText(value.asFixed(), notation);
    }
    return {};
}

}  // namespace tavelin
