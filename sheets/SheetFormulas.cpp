/*
 * Turns a sheet's label formulas into label texts: the constructor parses the formulas once, and
 * show evaluates them in the description's order. Each result is stored through LabelTexts before
 * the next formula runs, and formulas read shown texts back through that same object, so the order
 * of labels in a description matters.
 */
#include "SheetFormulas.h"

#include <array>
#include <optional>

namespace tavelin {
namespace {

// The inputs of one press of the show button.
class PressInputs : public FormulaInputs {
public:
    PressInputs(const MeasurementSet& measurements, const LabelTexts& labels)
        : measurements_(measurements), labels_(labels) {}

    std::string measurementText(char letter) override {
        std::optional<std::string>& read = read_[static_cast<unsigned char>(letter) % read_.size()];
        // An empty optional marks a letter not read yet, so even an empty text is cached.
        if (!read) read = measurements_.MeasurementText(letter);
        return *read;
    }

    std::string shownText(std::string_view labelName) override {
        return labels_.labelText(labelName);
    }

private:
    const MeasurementSet& measurements_;
    const LabelTexts& labels_;
    std::array<std::optional<std::string>, 128> read_;
};

}  // namespace

SheetFormulas::SheetFormulas(const SheetDescription& sheet) {
    entries_.reserve(sheet.labels.size());
    for (const DimensionLabelDescription& label : sheet.labels) {
        // The entry keeps a view of the name, so the description's text must outlive this object.
        entries_.push_back({label.name, DimensionFormula::parse(label.formula)});
    }
}

void SheetFormulas::show(const MeasurementSet& measurements, const Notation& notation,
                         LabelTexts& labels) const {
    // The cache lives for one call, so the next call sees changed measurements.
    PressInputs inputs(measurements, labels);
    for (const Entry& entry : entries_) {
        std::string text;
        try {
            text = toText(entry.formula.evaluate(inputs, notation), notation);
        } catch (const ConversionFailure& failure) {
            throw LabelFailure(entry.label, failure);
        }
        labels.setLabelText(entry.label, text);
    }
}

}  // namespace tavelin
