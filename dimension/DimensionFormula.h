#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "DimValue.h"

namespace tavelin {

// What a formula reads while it is evaluated.
class FormulaInputs {
public:
    virtual ~FormulaInputs() = default;
    // The text of a measurement's box (letters A B C D E F J K L M N O T P U R X Z Q).
    virtual std::string measurementText(char letter) = 0;
    // The text a label of the same window shows at this moment.
    virtual std::string shownText(std::string_view labelName) = 0;
};

// A formula text that does not follow the notation; always a programming error.
class FormulaSyntaxError : public std::logic_error {
public:
    FormulaSyntaxError(const std::string& message, std::size_t position)
        : std::logic_error(message), position_(position) {}
    std::size_t position() const { return position_; }

private:
    std::size_t position_;
};

// One dimension formula, parsed once. Notation (ASCII):
//   letters         a measurement read as a real; as an operand of div, as a whole number
//   10, 1.5         whole and fixed constants
//   "80-100"        a text written on the label unchanged
//   shown(Label5)   the text a label of the same window shows
//   + - * /  div    operators; * / div bind tighter than + -; ( ) group
// The document's own signs are accepted as well, so that formulas can be
// pasted verbatim: × (U+00D7) for *, − (U+2212) for -, shown(`Label5`).
// A malformed formula throws FormulaSyntaxError with the byte position.
class DimensionFormula {
public:
    static DimensionFormula parse(std::string_view source);

    DimValue evaluate(FormulaInputs& inputs, const Notation& notation) const;

    const std::string& source() const { return source_; }
    // The measurement letters the formula reads, in the order of first need.
    std::vector<char> letters() const;

    struct Node;

private:
    std::string source_;
    std::shared_ptr<const Node> root_;
    std::vector<char> letters_;
};

}  // namespace tavelin
