// An arbitrary formula over arbitrary box and label texts, parsed and evaluated in
// both notations.
//
// Input: the formula on the first line; every further line "M=text" gives a box,
// "Label5=text" a label; boxes and labels not given are empty.
//
// Properties: a formula either parses or is refused with a position inside it;
// evaluating it gives a value whose text a label can show, or a failure with a
// known message, the same on a second evaluation; it reads only the boxes of
// its own letters.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "DimensionFormula.h"
#include "FuzzCheck.h"

using namespace tavelin;
using namespace tavelin::fuzz;

namespace {

class FuzzInputs : public FormulaInputs {
public:
    FuzzInputs(std::string_view lines, const std::vector<char>& letters) : letters_(letters) {
        while (!lines.empty()) {
            const std::size_t end = std::min(lines.find('\n'), lines.size());
            const std::string_view line = lines.substr(0, end);
            lines.remove_prefix(std::min(end + 1, lines.size()));
            const std::size_t equals = line.find('=');
            if (equals == std::string_view::npos || equals == 0) continue;
            texts_[std::string(line.substr(0, equals))] = std::string(line.substr(equals + 1));
        }
    }

    std::string measurementText(char letter) override {
        require(std::find(letters_.begin(), letters_.end(), letter) != letters_.end(),
                "a formula reads only the boxes of its letters", std::string(1, letter));
        return text(std::string(1, letter));
    }
    std::string shownText(std::string_view labelName) override {
        return text(std::string(labelName));
    }

private:
    std::string text(const std::string& key) const {
        const auto found = texts_.find(key);
        return found == texts_.end() ? std::string() : found->second;
    }

    const std::vector<char>& letters_;
    std::map<std::string, std::string> texts_;
};

// The label's text, or the failure's message after a "!".
std::string outcome(const DimensionFormula& formula, FormulaInputs& inputs,
                    const Notation& notation) {
    try {
        const DimValue value = formula.evaluate(inputs, notation);
        if (value.kind() == DimValue::Kind::Real) {
            require(std::isfinite(value.asReal()), "a real result is a finite number",
                    formula.source());
        }
        return toText(value, notation);
    } catch (const ConversionFailure& failure) {
        require(isKnownFailure(failure.what()), "a failure has a known message",
                printable(formula.source()) + ": " + failure.what());
        return std::string("!") + failure.what();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = std::min(input.find('\n'), input.size());
    const std::string_view source = input.substr(0, lineEnd);
    const std::string_view boxes = input.substr(std::min(lineEnd + 1, input.size()));

    std::optional<DimensionFormula> formula;
    try {
        formula = DimensionFormula::parse(source);
    } catch (const FormulaSyntaxError& error) {
        require(error.position() <= source.size(), "a syntax error lies inside the formula",
                printable(source));
        return 0;
    }
    require(formula->source() == source, "a parsed formula keeps its text", printable(source));

    const std::vector<char> letters = formula->letters();
    for (const Notation& notation : notations) {
        FuzzInputs inputs(boxes, letters);
        const std::string first = outcome(*formula, inputs, notation);
        require(outcome(*formula, inputs, notation) == first,
                "a formula gives the same outcome every time", printable(source));
    }
    return 0;
}
