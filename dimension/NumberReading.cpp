// Conversions A to D: texts read as numbers in the regional or the plain
// notation, and reals made whole or fixed.

#include "NumberReading.h"

#include <charconv>
#include <system_error>

#include "ConversionMessages.h"
#include "Rounding.h"

namespace tavelin {
namespace {

using namespace detail;
namespace messages = conversionMessages;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool startsWith(std::string_view text, std::size_t pos, std::string_view part) {
    return !part.empty() && text.size() - pos >= part.size() &&
           text.compare(pos, part.size(), part) == 0;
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

// A number as read from a text: its ASCII form, and the order of its first
// significant digit, which tells a number beyond the doubles from one below them.
struct ScannedNumber {
    NumberBuffer ascii;
    bool negative = false;
    std::size_t digits = 0;
    long integerDigits = 0;
    long firstNonZeroInteger = -1;
    long firstNonZeroFraction = -1;
    long exponent = 0;

    // The power of ten of the first significant digit, before the exponent.
    long order() const {
        return firstNonZeroInteger >= 0 ? integerDigits - 1 - firstNonZeroInteger
                                        : -(firstNonZeroFraction + 1);
    }
};

// Reads a whole text in one number form.
class NumberScanner {
public:
    NumberScanner(std::string_view text, const Notation& notation, NumberForm form)
        : text_(text),
          regional_(form == NumberForm::Regional),
          decimal_(notation.decimalSeparator),
          group_(regional_ ? std::string_view(notation.groupSeparator) : std::string_view()),
          // Users type a plain space where the grouping separator is a no-break space.
          spaceGroups_(regional_ && (group_ == "\xC2\xA0" || group_ == "\xE2\x80\xAF")) {}

    // False when the text is not a number of the form.
    bool scan(ScannedNumber& number) {
        skipBlanks();
        readSign(number);
        readIntegerPart(number);
        const bool hasDecimal = readFraction(number);
        // The plain form takes a lone decimal separator as zero.
        if (number.digits == 0 && (regional_ || !hasDecimal)) return false;
        if (!readExponent(number)) return false;
        skipBlanks();
        return pos_ == text_.size();
    }

private:
    bool atEnd() const { return pos_ >= text_.size(); }
    bool isBlank(char c) const { return c == ' ' || (regional_ && c == '\t'); }

    void skipBlanks() {
        while (!atEnd() && isBlank(text_[pos_])) ++pos_;
    }

    void readSign(ScannedNumber& number) {
        if (atEnd() || (text_[pos_] != '+' && text_[pos_] != '-')) return;
        number.negative = text_[pos_] == '-';
        if (number.negative) number.ascii.push('-');
        ++pos_;
    }

    // The length of a grouping separator at the position that a digit follows; 0 if none.
    std::size_t groupSeparatorLength() const {
        std::size_t length = 0;
        if (startsWith(text_, pos_, group_)) {
            length = group_.size();
        } else if (spaceGroups_ && text_[pos_] == ' ') {
            length = 1;
        }
        const std::size_t next = pos_ + length;
        return length > 0 && next < text_.size() && isDigit(text_[next]) ? length : 0;
    }

    void readIntegerPart(ScannedNumber& number) {
        while (!atEnd()) {
            const char c = text_[pos_];
            if (isDigit(c)) {
                if (c != '0' && number.firstNonZeroInteger < 0)
                    number.firstNonZeroInteger = number.integerDigits;
                number.ascii.push(c);
                ++number.integerDigits;
                ++number.digits;
                ++pos_;
                continue;
            }
            // Grouping separators stand only between digits.
            if (number.digits == 0 || startsWith(text_, pos_, decimal_)) return;
            const std::size_t group = groupSeparatorLength();
            if (group == 0) return;
            pos_ += group;
        }
    }

    bool readFraction(ScannedNumber& number) {
        if (!startsWith(text_, pos_, decimal_)) return false;
        pos_ += decimal_.size();
        if (number.integerDigits == 0) number.ascii.push('0');
        number.ascii.push('.');
        long fractionDigits = 0;
        while (!atEnd() && isDigit(text_[pos_])) {
            if (text_[pos_] != '0' && number.firstNonZeroFraction < 0)
                number.firstNonZeroFraction = fractionDigits;
            number.ascii.push(text_[pos_]);
            ++fractionDigits;
            ++number.digits;
            ++pos_;
        }
        return true;
    }

    // An optional exponent; false when its letter has no digits after it.
    bool readExponent(ScannedNumber& number) {
        if (atEnd() || (text_[pos_] != 'E' && text_[pos_] != 'e')) return true;
        ++pos_;
        bool negative = false;
        if (!atEnd() && (text_[pos_] == '+' || text_[pos_] == '-')) {
            negative = text_[pos_] == '-';
            ++pos_;
        }
        const std::size_t first = pos_;
        long exponent = 0;
        for (; !atEnd() && isDigit(text_[pos_]); ++pos_) {
            // Far beyond every double; more digits cannot change the outcome.
            if (exponent < 1000000) exponent = exponent * 10 + (text_[pos_] - '0');
        }
        if (pos_ == first) return false;
        number.exponent = negative ? -exponent : exponent;
        return true;
    }

    std::string_view text_;
    bool regional_;
    std::string_view decimal_;
    std::string_view group_;
    bool spaceGroups_;
    std::size_t pos_ = 0;
};

// The nearest double to a scanned number; a number below the smallest double is zero.
ReadResult nearestDouble(ScannedNumber& number, double& value) {
    const double zero = number.negative ? -0.0 : 0.0;
    if (number.digits == 0) {  // the plain form's lone decimal separator
        value = zero;
        return ReadResult::Ok;
    }
    if (number.exponent != 0) {
        number.ascii.push('e');
        char exponentText[16];
        auto written =
            std::to_chars(exponentText, exponentText + sizeof(exponentText), number.exponent);
        for (char* p = exponentText; p != written.ptr; ++p) number.ascii.push(*p);
    }
    const char* end = number.ascii.data() + number.ascii.size();
    double result = 0;
    auto parsed = std::from_chars(number.ascii.data(), end, result, std::chars_format::general);
    if (parsed.ptr != end) return ReadResult::NoMatch;
    if (parsed.ec == std::errc::result_out_of_range) {
        if (number.order() + number.exponent > 0) return ReadResult::Overflow;
        value = zero;
        return ReadResult::Ok;
    }
    if (parsed.ec != std::errc()) return ReadResult::NoMatch;
    value = result;
    return ReadResult::Ok;
}

ReadResult readNumber(std::string_view text, const Notation& notation, NumberForm form,
                      double& value) {
    ScannedNumber number;
    if (!NumberScanner(text, notation, form).scan(number)) return ReadResult::NoMatch;
    return nearestDouble(number, value);
}

// Conversion A without the failure.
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

// B.2: leading spaces, a sign, then hexadecimal digits after "$", "x", "X",
// "0x" or "0X", and nothing after them. The decimal whole numbers of B.2 are
// all read by B.1 already.
bool readPlainHex(std::string_view text, std::int32_t& value) {
    std::size_t pos = 0;
    const std::size_t size = text.size();
    while (pos < size && text[pos] == ' ') ++pos;
    bool negative = false;
    if (pos < size && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    if (pos < size && (text[pos] == '$' || text[pos] == 'x' || text[pos] == 'X')) {
        ++pos;
    } else if (pos + 1 < size && text[pos] == '0' &&
               (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
        pos += 2;
    } else {
        return false;
    }
    if (pos == size) return false;
    std::uint64_t magnitude = 0;
    for (; pos < size; ++pos) {
        const int digit = hexDigit(text[pos]);
        if (digit < 0) return false;
        magnitude = magnitude * 16 + static_cast<std::uint64_t>(digit);
        if (magnitude > 0xFFFFFFFFull) return false;
    }
    // The digits give the 32 bits of the number.
    std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
    if (negative) bits = 0u - bits;
    value = static_cast<std::int32_t>(bits);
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

}  // namespace

double textToReal(std::string_view text, const Notation& notation) {
    double value = 0;
    switch (readReal(text, notation, value)) {
        case ReadResult::Ok:
            return value;
        case ReadResult::Overflow:
            fail(messages::stringToDoubleOverflow);
        case ReadResult::NoMatch:
            break;
    }
    fail(messages::stringToDouble);
}

std::int32_t textToWhole(std::string_view text, const Notation& notation) {
    // B.1: the regional reading, rounded halves to even.
    double real = 0;
    ReadResult regional = readNumber(text, notation, NumberForm::Regional, real);
    if (regional == ReadResult::Overflow) fail(messages::stringToIntegerOverflow);
    if (regional == ReadResult::Ok) {
        double rounded = roundHalfEven(real);
        if (!fitsWhole(rounded)) fail(messages::stringToIntegerOverflow);
        return static_cast<std::int32_t>(rounded);
    }
    // B.2: a plain hexadecimal whole number.
    std::int32_t whole = 0;
    if (readPlainHex(text, whole)) return whole;
    // B.3: a truth value.
    if (equalsIgnoringCase(text, "true")) return 1;
    if (equalsIgnoringCase(text, "false")) return 0;
    if (readNumber(text, notation, NumberForm::Plain, real) == ReadResult::Ok)
        return real != 0 ? 1 : 0;
    // B.4.
    fail(messages::stringToBoolean);
}

std::int32_t realToWhole(double value) {
    double rounded = roundHalfEven(value);
    if (!fitsWhole(rounded)) fail(messages::rangeCheck);
    return static_cast<std::int32_t>(rounded);
}

std::int64_t realToFixed(double value) {
    std::int64_t count = 0;
    if (!realToFixedCount(value, count)) fail(messages::doubleToCurrencyOverflow);
    return count;
}

std::int64_t detail::textToFixed(std::string_view text, const Notation& notation) {
    double real = 0;
    switch (readReal(text, notation, real)) {
        case ReadResult::Ok:
            break;
        case ReadResult::Overflow:
            fail(messages::stringToCurrencyOverflow);
        case ReadResult::NoMatch:
            fail(messages::stringToCurrency);
    }
    std::int64_t count = 0;
    if (!realToFixedCount(real, count)) fail(messages::stringToCurrencyOverflow);
    return count;
}

}  // namespace tavelin
