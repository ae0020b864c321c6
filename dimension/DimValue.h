#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace tavelin {

// The user's regional number notation. Separators are UTF-8 texts because a
// locale may use a non-ASCII character (the Russian grouping separator is a
// no-break space).
struct Notation {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
};

// Raised when a text is not a number of the kind an operation needs; what()
// is the message the user sees.
class ConversionFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A count of ten-thousandths: a number with exactly four decimal places.
struct Fixed {
    std::int64_t count = 0;
    friend bool operator==(Fixed, Fixed) = default;
};

class DimValue {
public:
    enum class Kind { Text, Whole, Real, Fixed };

    static DimValue text(std::string value) { return DimValue(std::move(value)); }
    static DimValue whole(std::int32_t value) { return DimValue(value); }
    static DimValue real(double value) { return DimValue(value); }
    static DimValue fixed(std::int64_t tenThousandths) { return DimValue(Fixed{tenThousandths}); }

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    const std::string& asText() const { return std::get<std::string>(value_); }
    std::int32_t asWhole() const { return std::get<std::int32_t>(value_); }
    double asReal() const { return std::get<double>(value_); }
    std::int64_t asFixed() const { return std::get<Fixed>(value_).count; }

    friend bool operator==(const DimValue&, const DimValue&) = default;

private:
    using Storage = std::variant<std::string, std::int32_t, double, Fixed>;
    explicit DimValue(Storage value) : value_(std::move(value)) {}
    Storage value_;
};

// The word failure messages use for a kind: "String", "Integer", "Double", "Currency".
std::string_view kindName(DimValue::Kind kind);

enum class Operator { Add, Subtract, Multiply, Divide, WholeDivide };

// Applies an operator; the result kind follows from the operand kinds.
// Throws ConversionFailure when an operand does not convert.
DimValue apply(Operator op, const DimValue& left, const DimValue& right, const Notation& notation);

// The conversions a formula makes when an operation needs a number.
double textToReal(std::string_view text, const Notation& notation);         // conversion A
std::int32_t textToWhole(std::string_view text, const Notation& notation);  // conversion B
std::int32_t realToWhole(double value);                                     // conversion C
std::int64_t realToFixed(double value);                                     // conversion D

// The text a label receives for a value.
std::string toText(const DimValue& value, const Notation& notation);

}  // namespace tavelin
