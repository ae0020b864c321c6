// One operator of the dimension arithmetic on two arbitrary values.
//
// Input: the left value, the operator (+ - * / div) and the right value on three
// lines, as "t:text", "w:-7", "r:0.5" or "f:15000" (ten-thousandths); a fourth
// line "." takes the decimal point instead of the comma.
//
// Properties: the result kind follows the kind table or the operation fails with a
// known message; div never divides by zero and its quotient is truncated; a whole
// +, - or * that leaves the 32-bit range is done again as a real instead of
// wrapping; fixed + and - are exact to the ten-thousandth or fail; no real result
// is infinite or not a number.

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <variant>

#include "DimValue.h"
#include "FuzzCheck.h"

using namespace tavelin;
using namespace tavelin::fuzz;

namespace {

using Kind = DimValue::Kind;
__extension__ typedef __int128 Int128;

// A number, or the message its conversion fails with.
template <typename Number>
using Converted = std::variant<Number, std::string>;

template <typename Number>
Converted<Number> converted(auto&& conversion) {
    try {
        return conversion();
    } catch (const ConversionFailure& failure) {
        return std::string(failure.what());
    }
}

std::string_view nextLine(std::string_view& input) {
    const std::size_t end = std::min(input.find('\n'), input.size());
    const std::string_view line = input.substr(0, end);
    input.remove_prefix(std::min(end + 1, input.size()));
    return line;
}

// "t:text", "w:-7", "r:0.5" (any form strtod reads, hexadecimal too, but finite),
// "f:15000" (ten-thousandths).
std::optional<DimValue> parseValue(std::string_view line) {
    if (line.size() < 2 || line[1] != ':') return std::nullopt;
    const std::string payload(line.substr(2));
    if (line[0] == 't') return DimValue::text(payload);
    if (payload.empty() || payload.find('\0') != std::string::npos) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    switch (line[0]) {
        case 'w': {
            const long long whole = std::strtoll(payload.c_str(), &end, 10);
            if (*end != '\0' || errno != 0 || whole < std::numeric_limits<std::int32_t>::min() ||
                whole > std::numeric_limits<std::int32_t>::max()) {
                return std::nullopt;
            }
            return DimValue::whole(std::int32_t(whole));
        }
        case 'r': {
            const double real = std::strtod(payload.c_str(), &end);
            if (*end != '\0' || !std::isfinite(real)) return std::nullopt;
            return DimValue::real(real);
        }
        case 'f': {
            const long long count = std::strtoll(payload.c_str(), &end, 10);
            if (*end != '\0' || errno != 0) return std::nullopt;
            return DimValue::fixed(count);
        }
        default:
            return std::nullopt;
    }
}

std::optional<Operator> parseOperator(std::string_view line) {
    static constexpr std::string_view names[] = {"+", "-", "*", "/", "div"};
    for (int op = 0; op < 5; ++op) {
        if (line == names[op]) return Operator(op);
    }
    return std::nullopt;
}

// A fixed count divided by 10000, rounded with halves to even.
Int128 fixedToWhole(std::int64_t count) {
    Int128 quotient = count / 10000;
    const Int128 twiceRemainder = Int128(count % 10000) * 2;
    if (twiceRemainder > 10000 || (twiceRemainder == 10000 && quotient % 2 != 0)) ++quotient;
    if (twiceRemainder < -10000 || (twiceRemainder == -10000 && quotient % 2 != 0)) --quotient;
    return quotient;
}

Converted<std::int32_t> asWhole(const DimValue& value, const Notation& notation) {
    switch (value.kind()) {
        case Kind::Text:
            return converted<std::int32_t>([&] { return textToWhole(value.asText(), notation); });
        case Kind::Whole:
            return value.asWhole();
        case Kind::Real:
            return converted<std::int32_t>([&] { return realToWhole(value.asReal()); });
        case Kind::Fixed: {
            const Int128 whole = fixedToWhole(value.asFixed());
            if (whole < std::numeric_limits<std::int32_t>::min() ||
                whole > std::numeric_limits<std::int32_t>::max()) {
                return std::string(messages::currencyToIntegerOverflow);
            }
            return std::int32_t(whole);
        }
    }
    return std::string("no kind");
}

// A text converts as in A and rounds as in D, with the String messages.
Converted<std::int64_t> asFixed(const DimValue& value, const Notation& notation) {
    switch (value.kind()) {
        case Kind::Text: {
            const auto real =
                converted<double>([&] { return textToReal(value.asText(), notation); });
            if (const auto* failure = std::get_if<std::string>(&real)) {
                return std::string(*failure == messages::stringToDouble
                                       ? messages::stringToCurrency
                                       : messages::stringToCurrencyOverflow);
            }
            const auto count =
                converted<std::int64_t>([&] { return realToFixed(std::get<double>(real)); });
            if (std::holds_alternative<std::string>(count))
                return std::string(messages::stringToCurrencyOverflow);
            return count;
        }
        case Kind::Whole:
            return std::int64_t(value.asWhole()) * 10000;
        case Kind::Real:
            return converted<std::int64_t>([&] { return realToFixed(value.asReal()); });
        case Kind::Fixed:
            return value.asFixed();
    }
    return std::string("no kind");
}

std::string describe(Operator op, const DimValue& left, const DimValue& right,
                     const Notation& notation) {
    static constexpr const char* names[] = {"+", "-", "*", "/", "div"};
    auto show = [&](const DimValue& value) {
        const std::string text = toText(value, notation);
        return std::string(kindName(value.kind())) + " " +
               (value.kind() == Kind::Text ? printable(text) : text);
    };
    return show(left) + " " + names[int(op)] + " " + show(right);
}

// Where both operands convert, the expected outcome of the left one's failure first.
template <typename Number>
std::optional<std::string> firstFailure(const Converted<Number>& left,
                                        const Converted<Number>& right) {
    if (const auto* failure = std::get_if<std::string>(&left)) return *failure;
    if (const auto* failure = std::get_if<std::string>(&right)) return *failure;
    return std::nullopt;
}

void checkWholeDivide(const DimValue& result, const std::string& failure, const DimValue& left,
                      const DimValue& right, const Notation& notation, const std::string& what) {
    const auto a = asWhole(left, notation);
    const auto b = asWhole(right, notation);
    if (const auto expected = firstFailure(a, b)) {
        require(failure == *expected, "div fails on its first operand that is not whole",
                what + ": " + failure);
        return;
    }
    const std::int64_t dividend = std::get<std::int32_t>(a);
    const std::int64_t divisor = std::get<std::int32_t>(b);
    if (divisor == 0) {
        require(failure == messages::divisionByZero, "div by zero fails", what + ": " + failure);
        return;
    }
    const std::int64_t quotient = dividend / divisor;  // truncated toward zero
    if (quotient > std::numeric_limits<std::int32_t>::max()) {
        require(failure == messages::integerOverflow, "a div past the 32-bit range fails", what);
        return;
    }
    require(failure.empty() && result.kind() == Kind::Whole && result.asWhole() == quotient,
            "div truncates toward zero", what + ": " + failure);
}

void checkWholeRule(Operator op, const DimValue& result, const std::string& failure, std::int32_t a,
                    std::int32_t b, const std::string& what) {
    require(failure.empty(), "whole +, - and * do not fail", what + ": " + failure);
    const std::int64_t exact = op == Operator::Add        ? std::int64_t(a) + b
                               : op == Operator::Subtract ? std::int64_t(a) - b
                                                          : std::int64_t(a) * b;
    if (exact >= std::numeric_limits<std::int32_t>::min() &&
        exact <= std::numeric_limits<std::int32_t>::max()) {
        require(result.kind() == Kind::Whole && result.asWhole() == exact,
                "a whole result in range is exact", what);
        return;
    }
    const double real = op == Operator::Add        ? double(a) + double(b)
                        : op == Operator::Subtract ? double(a) - double(b)
                                                   : double(a) * double(b);
    require(result.kind() == Kind::Real && result.asReal() == real,
            "a whole result past the 32-bit range is done again as a real, never wrapped", what);
}

void checkFixedSum(Operator op, const DimValue& result, const std::string& failure,
                   const DimValue& left, const DimValue& right, const Notation& notation,
                   const std::string& what) {
    const auto a = asFixed(left, notation);
    const auto b = asFixed(right, notation);
    if (const auto expected = firstFailure(a, b)) {
        require(failure == *expected, "fixed + and - fail on the first operand that is not fixed",
                what + ": " + failure);
        return;
    }
    const Int128 exact = op == Operator::Add
                             ? Int128(std::get<std::int64_t>(a)) + std::get<std::int64_t>(b)
                             : Int128(std::get<std::int64_t>(a)) - std::get<std::int64_t>(b);
    if (exact < std::numeric_limits<std::int64_t>::min() ||
        exact > std::numeric_limits<std::int64_t>::max()) {
        require(!failure.empty(), "fixed + and - past the fixed range fail", what);
        return;
    }
    require(failure.empty() && result.kind() == Kind::Fixed && result.asFixed() == exact,
            "fixed + and - keep every ten-thousandth", what + ": " + failure);
}

// The kind table: the kind a successful operation gives.
Kind expectedKind(Operator op, Kind left, Kind right) {
    if (op == Operator::WholeDivide) return Kind::Whole;
    if (left == Kind::Fixed || right == Kind::Fixed) {
        if (op == Operator::Divide && left != Kind::Fixed) return Kind::Real;
        return Kind::Fixed;
    }
    if (op == Operator::Add && left == Kind::Text && right == Kind::Text) return Kind::Text;
    return Kind::Real;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto parsedLeft = parseValue(nextLine(input));
    const auto parsedOp = parseOperator(nextLine(input));
    const auto parsedRight = parseValue(nextLine(input));
    if (!parsedLeft || !parsedOp || !parsedRight) return -1;
    const DimValue& left = *parsedLeft;
    const DimValue& right = *parsedRight;
    const Operator op = *parsedOp;
    const Notation& notation = notations[nextLine(input) == "." ? 1 : 0];
    const std::string what = describe(op, left, right, notation);

    std::optional<DimValue> outcome;
    std::string failure;
    try {
        outcome = apply(op, left, right, notation);
    } catch (const ConversionFailure& error) {
        failure = error.what();
    }
    require(failure.empty() || isKnownFailure(failure), "a failure has a known message",
            what + ": " + failure);
    const DimValue result = outcome.value_or(DimValue::text({}));

    if (outcome) {
        const bool wholeRule = op != Operator::Divide && op != Operator::WholeDivide &&
                               left.kind() == Kind::Whole && right.kind() == Kind::Whole;
        if (!wholeRule) {
            require(result.kind() == expectedKind(op, left.kind(), right.kind()),
                    "the result kind follows the kind table", what);
        }
        if (result.kind() == Kind::Real) {
            require(std::isfinite(result.asReal()), "a real result is a finite number", what);
        }
        if (result.kind() == Kind::Text) {
            require(result.asText() == left.asText() + right.asText(), "+ joins two texts", what);
        }
    }

    const bool anyFixed = left.kind() == Kind::Fixed || right.kind() == Kind::Fixed;
    if (op == Operator::WholeDivide) {
        checkWholeDivide(result, failure, left, right, notation, what);
    } else if (anyFixed && (op == Operator::Add || op == Operator::Subtract)) {
        checkFixedSum(op, result, failure, left, right, notation, what);
    } else if (!anyFixed && op != Operator::Divide && left.kind() == Kind::Whole &&
               right.kind() == Kind::Whole) {
        checkWholeRule(op, result, failure, left.asWhole(), right.asWhole(), what);
    }
    return 0;
}
