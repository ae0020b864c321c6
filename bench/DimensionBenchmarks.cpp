// The arithmetic on its own: the conversions of measurement texts, the writing
// of results, and every label formula of every sheet evaluated as a press of
// the show button evaluates it, with the allocations it makes counted.

#include <benchmark/benchmark.h>

#include <QLocale>
#include <array>
#include <map>

#include "AllocationCounter.h"
#include "DimensionFormula.h"
#include "RegionalNotation.h"
#include "SamplePersons.h"
#include "SheetCatalogue.h"

namespace tavelin::bench {
namespace {

// Users of the program write numbers with a decimal comma.
const Notation& russian() {
    // Built on the first call and kept, so that the timed loops do not make a notation in each
    // iteration.
    static const Notation notation = notationOf(QLocale(QLocale::Russian, QLocale::Russia));
    return notation;
}

void TextToReal(benchmark::State& state, const char* text) {
    for (auto _ : state) benchmark::DoNotOptimize(textToReal(text, russian()));
}
BENCHMARK_CAPTURE(TextToReal, whole, "56");
BENCHMARK_CAPTURE(TextToReal, decimalComma, "56,5");
BENCHMARK_CAPTURE(TextToReal, grouped, "1 234,75");

void TextToWhole(benchmark::State& state, const char* text) {
    for (auto _ : state) benchmark::DoNotOptimize(textToWhole(text, russian()));
}
BENCHMARK_CAPTURE(TextToWhole, whole, "56");
BENCHMARK_CAPTURE(TextToWhole, decimalComma, "56,5");

void ToText(benchmark::State& state, DimValue value) {
    // The count runs from the start of the process, so only the difference belongs to this loop;
    // kAvgIterations then divides it by the number of iterations.
    const std::size_t before = allocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(toText(value, russian()));
    state.counters["allocations"] =
        benchmark::Counter(double(allocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(ToText, real, DimValue::real(70.0 / 3));
BENCHMARK_CAPTURE(ToText, fixed, DimValue::fixed(283333));
BENCHMARK_CAPTURE(ToText, whole, DimValue::whole(56));

// One person's box texts, and the texts the labels of one sheet show.
class PressInputs : public FormulaInputs {
public:
    // Copies every box text up front, a missing measurement as an empty text, so that an
    // evaluation no longer needs the person.
    explicit PressInputs(const PersonRecord& person) {
        for (const MeasurementRow& row : measurementRows) {
            boxes_[static_cast<unsigned char>(row.letter)] =
                person.texts[measurementColumn(row)].value_or("");
        }
    }
    std::string measurementText(char letter) override {
        // The letter is the index itself, cast because a plain char may be negative; it has to be
        // below 128, the size of the array.
        return boxes_[static_cast<unsigned char>(letter)];
    }
    std::string shownText(std::string_view label) override {
        auto found = shown_.find(label);
        return found == shown_.end() ? std::string() : found->second;
    }
    void show(std::string_view label, const std::string& text) {
        auto found = shown_.find(label);
        if (found == shown_.end()) {
            shown_.emplace(std::string(label), text);
        } else {
            // Assigned, because emplace would leave the old text of a label already there.
            found->second = text;
        }
    }

private:
    std::array<std::string, 128> boxes_;
    // std::less<> lets find compare with a string_view directly, without making a std::string for
    // each look-up.
    std::map<std::string, std::string, std::less<>> shown_;
};

struct SheetPress {
    // The label names are views, so the texts they point to must outlive the press.
    std::vector<std::pair<std::string_view, DimensionFormula>> formulas;
    PressInputs inputs;
};

// Shows each result before the next formula is evaluated, so that a formula can read the labels
// before it. The first text that does not convert ends the attempt, and the labels shown until
// then stay in the inputs.
bool evaluatesFully(SheetPress& press) {
    try {
        for (auto& [label, formula] : press.formulas)
            press.inputs.show(label, toText(formula.evaluate(press.inputs, russian()), russian()));
        return true;
    } catch (const ConversionFailure&) {
        return false;
    }
}

// Every sheet with formulas, each with the first sample person who fills it.
std::vector<SheetPress> everySheetPress() {
    std::vector<SheetPress> presses;
    for (const SheetDescription* sheet : sheetDescriptions()) {
        if (sheet->labels.empty()) continue;
        for (const PersonRecord& person : samplePersons()) {
            // New inputs for each person, so that labels left by a failed attempt cannot reach the
            // next one.
            SheetPress press{{}, PressInputs(person)};
            for (const DimensionLabelDescription& label : sheet->labels)
                press.formulas.emplace_back(label.name, DimensionFormula::parse(label.formula));
            if (evaluatesFully(press)) {
                presses.push_back(std::move(press));
                // The trial has filled every label, so timed evaluations start from a filled
                // sheet. A sheet that no sample person fills is left out and is missing from the
                // "sheets" counter too.
                break;
            }
        }
    }
    return presses;
}

void EvaluateFormulas(benchmark::State& state) {
    std::vector<SheetPress> presses = everySheetPress();
    std::size_t formulas = 0, evaluationAllocations = 0, textAllocations = 0;
    for (auto _ : state) {
        for (SheetPress& press : presses) {
            for (auto& [label, formula] : press.formulas) {
                // Three readings part the allocations of the evaluation from those of writing its
                // text. show() comes after the last reading: its allocations are not counted,
                // though its time is part of the iteration.
                const std::size_t before = allocationCount();
                const DimValue value = formula.evaluate(press.inputs, russian());
                const std::size_t evaluated = allocationCount();
                const std::string text = toText(value, russian());
                const std::size_t written = allocationCount();
                evaluationAllocations += evaluated - before;
                textAllocations += written - evaluated;
                ++formulas;
                press.inputs.show(label, text);
            }
        }
    }
    // The sum covers all iterations: 5000 evaluations in 100 iterations are 50 formulas per pass.
    state.counters["formulas"] = double(formulas) / double(state.iterations());
    state.counters["sheets"] = double(presses.size());
    state.counters["evaluation_allocations_per_formula"] =
        double(evaluationAllocations) / double(formulas);
    state.counters["text_allocations_per_formula"] = double(textAllocations) / double(formulas);
}
BENCHMARK(EvaluateFormulas)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavelin::bench
