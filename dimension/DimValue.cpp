// The operator rules: which rule an operation follows by its operands' kinds,
// and the real, whole and fixed rules themselves.

#include "DimValue.h"

#include <array>

#include "ConversionMessages.h"
#include "NumberReading.h"
#include "Rounding.h"

namespace tavelin {
namespace {

using namespace detail;
namespace messages = conversionMessages;
using Kind = DimValue::Kind;

// Join concatenates, Real computes in doubles, Whole in 32-bit integers, and Fixed in 64-bit
// counts of ten-thousandths.
enum class Rule { Join, Real, Whole, Fixed };

// The rules of +, −, × and /, in that order; div always follows the whole rule.
using OperatorRules = std::array<Rule, 4>;
// Two texts are joined by + but read as numbers by the other operators: "2" + "3" gives "23",
// while "2" × "3" gives the real 6.
constexpr OperatorRules joinTexts{Rule::Join, Rule::Real, Rule::Real, Rule::Real};
// Dividing wholes gives a real, so 7 / 2 is 3.5; div is the operator that stays whole.
constexpr OperatorRules wholes{Rule::Whole, Rule::Whole, Rule::Whole, Rule::Real};
constexpr OperatorRules reals{Rule::Real, Rule::Real, Rule::Real, Rule::Real};
constexpr OperatorRules fixeds{Rule::Fixed, Rule::Fixed, Rule::Fixed, Rule::Fixed};

// The left operand's kind selects the row, the right operand's kind the column.
constexpr std::array<std::array<OperatorRules, 4>, 4> rulesByKinds{{
    //  text       whole   real   fixed
    {{joinTexts, reals, reals, fixeds}},  // text
    {{reals, wholes, reals, fixeds}},     // whole
    {{reals, reals, reals, fixeds}},      // real
    {{fixeds, fixeds, fixeds, fixeds}},   // fixed
}};

// The enum values index the table directly, so a reordered enum would silently select wrong rules.
// These checks turn that into a compile error.
static_assert(static_cast<int>(Kind::Text) == 0 && static_cast<int>(Kind::Whole) == 1 &&
              static_cast<int>(Kind::Real) == 2 && static_cast<int>(Kind::Fixed) == 3);
static_assert(static_cast<int>(Operator::Add) == 0 && static_cast<int>(Operator::Subtract) == 1 &&
              static_cast<int>(Operator::Multiply) == 2 && static_cast<int>(Operator::Divide) == 3);

Rule ruleFor(Operator op, Kind left, Kind right) {
    // Must come before the lookup, because the table has no fifth entry for div.
    if (op == Operator::WholeDivide) return Rule::Whole;
    return rulesByKinds[static_cast<int>(left)][static_cast<int>(right)][static_cast<int>(op)];
}

// ---------------------------------------------------------------------------
// Operand conversions of the rules.

double fixedToReal(std::int64_t count) {
    return static_cast<double>(static_cast<long double>(count) / 10000.0L);
}

// Real rule: text by conversion A, whole exactly, fixed as count / 10000.
double operandToReal(const DimValue& value, const Notation& notation) {
    switch (value.kind()) {
        case Kind::Text:
            return textToReal(value.asText(), notation);
        case Kind::Whole:
            return value.asWhole();
        case Kind::Real:
            return value.asReal();
        case Kind::Fixed:
            return fixedToReal(value.asFixed());
    }
    return 0;
}

// Whole rule: text by conversion B, real by conversion C, fixed rounded.
std::int32_t operandToWhole(const DimValue& value, const Notation& notation) {
    switch (value.kind()) {
        case Kind::Text:
            return textToWhole(value.asText(), notation);
        case Kind::Whole:
            return value.asWhole();
        case Kind::Real:
            return realToWhole(value.asReal());
        case Kind::Fixed: {
            // The range is tested after rounding half to even: 2.5 becomes 2 and 3.5 becomes 4,
            // but 2147483647.5 becomes 2147483648 and fails.
            Int128 whole = divideHalfEven(value.asFixed(), 10000);
            if (whole < std::numeric_limits<std::int32_t>::min() ||
                whole > std::numeric_limits<std::int32_t>::max()) {
                fail(messages::currencyToIntegerOverflow);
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
        case Kind::Text:
            return textToFixed(value.asText(), notation);
        case Kind::Whole:
            // Widened before multiplying, since in 32 bits the product would overflow from 214749
            // on.
            return static_cast<std::int64_t>(value.asWhole()) * 10000;
        case Kind::Real:
            return realToFixed(value.asReal());
        case Kind::Fixed:
            return value.asFixed();
    }
    return 0;
}

// A fixed count from a long double computed by a fixed operation; a count
// outside the range fails like the platform's store of such a value.
std::int64_t fixedResult(long double count) {
    // The range is checked before the cast, which is undefined for a value that 64 bits cannot
    // hold.
    long double rounded = roundHalfEven(count);
    if (!inFixedRange(rounded)) fail(messages::invalidFloatOperation);
    return static_cast<std::int64_t>(rounded);
}

// A division whose divisor is zero, as the floating-point unit reports it.
[[noreturn]] void failDivisionByZero(bool dividendIsZero) {
    fail(dividendIsZero ? messages::invalidFloatOperation : messages::floatDivisionByZero);
}

// ---------------------------------------------------------------------------
// The rules.

DimValue realRule(Operator op, const DimValue& left, const DimValue& right,
                  const Notation& notation) {
    // The left operand is converted first, so when neither can be read, the left one's failure is
    // reported.
    double a = operandToReal(left, notation);
    double b = operandToReal(right, notation);
    double result = 0;
    switch (op) {
        case Operator::Add:
            result = a + b;
            break;
        case Operator::Subtract:
            result = a - b;
            break;
        case Operator::Multiply:
            result = a * b;
            break;
        case Operator::Divide:
            // A NaN dividend is treated like zero here: both give the invalid operation message,
            // while 5 / 0 gives division by zero.
            if (b == 0) failDivisionByZero(a == 0 || std::isnan(a));
            result = a / b;
            break;
        case Operator::WholeDivide:
            break;  // never a real operation
    }
    // An infinite result counts as overflow when both operands were finite, as in 1e308 × 10. An
    // infinity already present in an operand is passed on.
    if (std::isinf(result) && std::isfinite(a) && std::isfinite(b)) fail(messages::floatOverflow);
    return DimValue::real(result);
}

DimValue wholeDivide(const DimValue& left, const DimValue& right, const Notation& notation) {
    std::int32_t a = operandToWhole(left, notation);
    std::int32_t b = operandToWhole(right, notation);
    // Tested after conversion, so a fixed divisor of 0.4 rounds to 0 and fails here.
    if (b == 0) fail(messages::divisionByZero);
    // The quotient would be 2147483648, one more than 32 bits hold, and the C++ division would be
    // undefined.
    if (a == std::numeric_limits<std::int32_t>::min() && b == -1) fail(messages::integerOverflow);
    return DimValue::whole(a / b);  // truncated toward zero
}

DimValue wholeRule(Operator op, const DimValue& left, const DimValue& right,
                   const Notation& notation) {
    if (op == Operator::WholeDivide) return wholeDivide(left, right, notation);
    std::int32_t a = operandToWhole(left, notation);
    std::int32_t b = operandToWhole(right, notation);
    std::int32_t result = 0;
    bool overflow = false;
    switch (op) {
        case Operator::Add:
            overflow = __builtin_add_overflow(a, b, &result);
            break;
        case Operator::Subtract:
            overflow = __builtin_sub_overflow(a, b, &result);
            break;
        case Operator::Multiply:
            overflow = __builtin_mul_overflow(a, b, &result);
            break;
        // Division does not get here, because the table sends two wholes to the real rule for it.
        default:
            break;
    }
    // The wrapped result is dropped and the operation repeated in doubles, so 2147483647 + 1 gives
    // the real 2147483648 and not a failure.
    if (overflow) return realRule(op, left, right, notation);
    return DimValue::whole(result);
}

DimValue fixedProduct(const DimValue& left, const DimValue& right, const Notation& notation) {
    const bool leftFixed = left.kind() == Kind::Fixed;
    const bool rightFixed = right.kind() == Kind::Fixed;
    if (leftFixed && rightFixed) {
        // The product of two counts carries the scale twice, so one factor of 10000 is divided
        // out: 1.5 × 2 is 15000 × 20000 = 300000000, giving the count 30000, or 3. The 128 bits
        // hold the product of any two counts.
        Int128 product = static_cast<Int128>(left.asFixed()) * right.asFixed();
        Int128 count = divideHalfEven(product, 10000);
        if (!fitsFixed(count)) fail(messages::invalidFloatOperation);
        return DimValue::fixed(static_cast<std::int64_t>(count));
    }
    // One operand fixed: the other is taken as a real.
    long double a = leftFixed ? static_cast<long double>(left.asFixed())
                              : static_cast<long double>(operandToReal(left, notation));
    long double b = rightFixed ? static_cast<long double>(right.asFixed())
                               : static_cast<long double>(operandToReal(right, notation));
    // A count times an unscaled real is already a count: 15000 × 2 = 30000. At least one operand
    // is fixed here, or the table would have chosen another rule.
    return DimValue::fixed(fixedResult(a * b));
}

DimValue fixedQuotient(const DimValue& left, const DimValue& right, const Notation& notation) {
    const bool leftFixed = left.kind() == Kind::Fixed;
    const bool rightFixed = right.kind() == Kind::Fixed;
    if (leftFixed && rightFixed) {
        std::int64_t a = left.asFixed();
        std::int64_t b = right.asFixed();
        if (b == 0) failDivisionByZero(a == 0);
        // Dividing counts cancels the scale, so the dividend is scaled up beforehand: 1 / 3
        // becomes 100000000 / 30000, rounded to the count 3333, or 0.3333.
        Int128 count = divideHalfEven(static_cast<Int128>(a) * 10000, b);
        if (!fitsFixed(count)) fail(messages::invalidFloatOperation);
        return DimValue::fixed(static_cast<std::int64_t>(count));
    }
    if (leftFixed) {
        std::int64_t a = left.asFixed();
        double b = operandToReal(right, notation);
        if (b == 0) failDivisionByZero(a == 0);
        // The divisor carries no scale, so the quotient is still a count: 15000 / 2 = 7500, or
        // 0.75.
        return DimValue::fixed(fixedResult(static_cast<long double>(a) / b));
    }
    // Only the right operand fixed: both as fixed, the quotient is real.
    std::int64_t a = operandToFixed(left, notation);
    std::int64_t b = right.asFixed();
    if (b == 0) failDivisionByZero(a == 0);
    // Both counts have the same scale, which cancels: 3 / 1.5 is 30000 / 15000, the real 2.
    return DimValue::real(
        static_cast<double>(static_cast<long double>(a) / static_cast<long double>(b)));
}

DimValue fixedRule(Operator op, const DimValue& left, const DimValue& right,
                   const Notation& notation) {
    switch (op) {
        case Operator::Add:
        case Operator::Subtract: {
            std::int64_t a = operandToFixed(left, notation);
            std::int64_t b = operandToFixed(right, notation);
            std::int64_t result = 0;
            bool overflow = op == Operator::Add ? __builtin_add_overflow(a, b, &result)
                                                : __builtin_sub_overflow(a, b, &result);
            // Unlike the whole rule, the fixed rule does not fall back to reals when a sum or
            // difference overflows.
            if (overflow) fail(messages::invalidFloatOperation);
            return DimValue::fixed(result);
        }
        case Operator::Multiply:
            return fixedProduct(left, right, notation);
        case Operator::Divide:
            return fixedQuotient(left, right, notation);
        case Operator::WholeDivide:
            break;  // div follows the whole rule
    }
    return DimValue::fixed(0);
}

}  // namespace

// The names match the type names used in the conversion messages, where a fixed value is called
// Currency.
std::string_view kindName(DimValue::Kind kind) {
    switch (kind) {
        case Kind::Text:
            return "String";
        case Kind::Whole:
            return "Integer";
        case Kind::Real:
            return "Double";
        case Kind::Fixed:
            return "Currency";
    }
    return {};
}

// The operands' kinds choose the rule, and the rule then converts the operands itself. A failure
// leaves through fail, so a returned value is a completed result.
DimValue apply(Operator op, const DimValue& left, const DimValue& right, const Notation& notation) {
    switch (ruleFor(op, left.kind(), right.kind())) {
        case Rule::Join:
            // The table gives this rule to a pair of texts alone, so neither side needs
            // converting.
            return DimValue::text(left.asText() + right.asText());
        case Rule::Real:
            return realRule(op, left, right, notation);
        case Rule::Whole:
            return wholeRule(op, left, right, notation);
        case Rule::Fixed:
            return fixedRule(op, left, right, notation);
    }
    return DimValue::whole(0);
}

}  // namespace tavelin
