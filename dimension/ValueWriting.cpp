// Writing a value as the text a label receives.

#include <charconv>
#include <cmath>

#include "DimValue.h"

namespace tavelin {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Takes the digits and the exponent apart from the scientific form and sets them out afresh with
// the notation's separator: 56.0 / 3 gives the digits 186666666666667 and the exponent 1, written
// "18,6666666666667".
std::string realToText(double value, const Notation& notation) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";

    // d.dddddddddddddde±x: the value rounded to 15 significant digits.
    char buffer[64];
    auto written =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific, 14);
    const char* p = buffer;
    const char* end = written.ptr;
    bool negative = false;
    if (*p == '-') {
        negative = true;
        ++p;
    }
    // One digit before the point and 14 after it make 15 at most, so they fit.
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
    // Both zeros have lost all their digits by now, and the sign is not yet written, so -0.0 gives
    // "0" as well.
    if (count == 0) return "0";

    std::string text;
    if (negative) text += '-';
    // The exponent belongs to the value already rounded: 999999999999999.9 has become 1e15 and
    // takes the E form, while 0.0001, with exponent -4, stays plain.
    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0) {
            text += '0';
            text += notation.decimalSeparator;
            // 0.00012345 has exponent -4, so three zeros stand between the separator and 12345.
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text.append(digits, static_cast<std::size_t>(count));
        } else {
            int integerDigits = exponent + 1;
            // Places past the last kept digit are filled with zeros: 1e6 keeps the digit 1 and
            // needs seven places.
            for (int i = 0; i < integerDigits; ++i) text += i < count ? digits[i] : '0';
            if (count > integerDigits) {
                text += notation.decimalSeparator;
                text.append(digits + integerDigits,
                            static_cast<std::size_t>(count - integerDigits));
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
    // Negated as unsigned, because the lowest 64-bit count has no positive counterpart and
    // negating it as signed would overflow.
    std::uint64_t magnitude =
        count < 0 ? 0ull - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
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
        // The fraction is not zero, so the loop meets a nonzero digit before length reaches 0:
        // 2340 keeps "234".
        int length = 4;
        while (decimals[length - 1] == '0') --length;
        text += notation.decimalSeparator;
        text.append(decimals, static_cast<std::size_t>(length));
    }
    return text;
}

}  // namespace

std::string toText(const DimValue& value, const Notation& notation) {
    switch (value.kind()) {
        case DimValue::Kind::Text:
            return value.asText();
        case DimValue::Kind::Whole:
            return std::to_string(value.asWhole());
        case DimValue::Kind::Real:
            return realToText(value.asReal(), notation);
        case DimValue::Kind::Fixed:
            return fixedToText(value.asFixed(), notation);
    }
    return {};
}

}  // namespace tavelin
