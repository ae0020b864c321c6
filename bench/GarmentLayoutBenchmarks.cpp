#include "GarmentLayoutBenchmarks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ClothLayout.h"
#include "LeastLength.h"
#include "PersonStore.h"
#include "SamplePersons.h"
#include "SheetCatalogue.h"
#include "ShelfPacking.h"

namespace tavelin::bench {
namespace {

const double clothWidths[] = {90, 110, 150};

double shelfLength(const ClothLayout& layout) {
    std::vector<std::pair<double, double>> boxes;
    for (const ClothPiece& laid : layout.pieces) boxes.push_back(boxOf(laid.outline));
    return bench::shelfLength(boxes, layout.stripWidth);
}

// The least length any layout of the garment's pieces can have at this width,
// found once for the same pieces: its search takes far longer than the layout,
// and the better search mostly lays out the same pieces.
double leastLength(const SheetDescription* sheet, const std::map<std::string, double>& chosen,
                   const ClothLayout& layout) {
    using Pieces = std::tuple<const SheetDescription*, double, std::map<std::string, double>>;
    static std::map<Pieces, double> known;
    const Pieces key{sheet, layout.stripWidth, chosen};
    if (const auto found = known.find(key); found != known.end()) return found->second;
    std::vector<nesting::Outline> outlines;
    for (const ClothPiece& laid : layout.pieces) outlines.push_back(laid.outline);
    const double least =
        nesting::leastLength(outlines, layout.stripWidth, !layout.choice.nap).least();
    known.emplace(key, least);
    return least;
}

void LayOutGarment(benchmark::State& state, const SheetDescription* sheet, double width,
                   bool thorough) {
    PieceInputs inputs =
        pieceInputs(*sheet, measurementValues(samplePersons().front()), {".", ","});
    const ClothChoice choice{width, 1.5, false, false, 1, thorough};
    // The layout the user gets: where the garment leaves a count of pieces open
    // (a cloak's gores), the count that lays out shortest, every count laid out
    // side by side on the machine's cores. Timed is that count's layout alone.
    const ClothLayout chosen = layOutGarment(*sheet, inputs, choice);
    for (const auto& [name, value] : chosen.chosenParameters) inputs.parameters[name] = value;
    const std::vector<Piece> pieces = buildPieces(*sheet, inputs);
    ClothLayout layout;
    for (auto _ : state) {
        layout = layOutOnCloth(pieces, choice);
        benchmark::DoNotOptimize(layout.pieces.data());
    }
    if (layout.length != chosen.length) state.SkipWithError("the chosen count laid out otherwise");
    double area = 0;
    for (const ClothPiece& laid : layout.pieces)
        area += std::abs(nesting::signedArea(laid.outline));
    state.counters["pieces"] = double(layout.pieces.size());
    state.counters["tooWide"] = double(layout.piecesTooWide);
    state.counters["length"] = layout.length;
    state.counters["shelf"] = shelfLength(layout);
    state.counters["bound"] = area / layout.stripWidth;
    state.counters["least"] = leastLength(sheet, chosen.chosenParameters, layout);
    state.counters["used"] = layout.used;
}

}  // namespace

void registerGarmentLayoutBenchmarks() {
    for (const SheetDescription* sheet : sheetDescriptions()) {
        if (sheet->pieces.pieces.empty()) continue;
        for (const double width : clothWidths) {
            const std::string name =
                "LayOutGarment/" + std::string(sheet->className) + "/" + std::to_string(int(width));
            benchmark::RegisterBenchmark(name.c_str(), LayOutGarment, sheet, width, false)
                ->Unit(benchmark::kMillisecond);
        }
        // A second or so each: three single runs, whatever the repetitions asked.
        const std::string better = "BetterGarmentLayout/" + std::string(sheet->className) + "/150";
        benchmark::RegisterBenchmark(better.c_str(), LayOutGarment, sheet, 150.0, true)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(3);
    }
}

}  // namespace tavelin::bench
