#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "DimensionFormula.h"
#include "MeasurementSet.h"
#include "SheetDescription.h"

namespace tavelin {

// Where a sheet's show action writes its labels, and reads them back from.
class LabelTexts {
public:
    virtual ~LabelTexts() = default;
    virtual std::string labelText(std::string_view label) const = 0;
    virtual void setLabelText(std::string_view label, const std::string& text) = 0;
};

// A conversion failure while a sheet computes one of its labels; what() is
// the message the user sees, label() the label that could not be computed.
class LabelFailure : public ConversionFailure {
public:
    LabelFailure(std::string_view label, const ConversionFailure& failure)
        : ConversionFailure(failure), label_(label) {}
    const std::string& label() const { return label_; }

private:
    std::string label_;
};

// A sheet's label formulas, parsed once when the sheet is built.
class SheetFormulas {
public:
    explicit SheetFormulas(const SheetDescription& sheet);

    // Computes the labels in evaluation order, writing each one as soon as it
    // is computed. Each measurement is read at most once, at first need. The
    // first label that fails stops the computation with a LabelFailure; the
    // labels written before it keep their new texts.
    void show(const MeasurementSet& measurements, const Notation& notation,
              LabelTexts& labels) const;

private:
    struct Entry {
        std::string_view label;
        DimensionFormula formula;
    };
    std::vector<Entry> entries_;
};

}  // namespace tavelin
