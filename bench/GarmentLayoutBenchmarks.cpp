#include "GarmentLayoutBenchmarks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "ClothLayout.h"
#include "PersonStore.h"
#include "SamplePersons.h"
#include "SheetCatalogue.h"

namespace tavelin::bench {
namespace {

const double clothWidths[] = {90, 110, 150};

MeasurementValues firstSamplePerson() {
    const PersonRecord person = samplePersons().front();
    MeasurementValues measurements;
    for (const MeasurementRow& row : measurementRows) {
        if (const FieldText& text = person.texts[measurementColumn(row)]) {
            measurements.set(row.letter, *text);
        }
    }
    return measurements;
}

// The placed pieces' bounding boxes in rows, the tallest first, each row as
// tall as its tallest box: what a cutter gets without nesting.
double shelfLength(const ClothLayout& layout) {
    std::vector<std::pair<double, double>> boxes;  // height, width
    for (const ClothPiece& laid : layout.pieces) {
        double left = laid.outline[0].x, right = left, top = laid.outline[0].y, bottom = top;
        for (const nesting::Point& p : laid.outline) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        boxes.emplace_back(bottom - top, right - left);
    }
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    double length = 0, rowHeight = 0, x = 0;
    for (const auto& [height, width] : boxes) {
        if (x > 0 && x + width > layout.stripWidth) {
            length += rowHeight;
            x = 0;
            rowHeight = 0;
        }
        rowHeight = std::max(rowHeight, height);
        x += width;
    }
    return length + rowHeight;
}

void LayOutGarment(benchmark::State& state, const SheetDescription* sheet, double width) {
    const std::vector<Piece> pieces =
        buildPieces(*sheet, pieceInputs(*sheet, firstSamplePerson(), {".", ","}));
    const ClothChoice choice{width, 1.5, false, false, 1};
    ClothLayout layout;
    for (auto _ : state) {
        layout = layOutOnCloth(pieces, choice);
        benchmark::DoNotOptimize(layout.pieces.data());
    }
    double area = 0;
    for (const ClothPiece& laid : layout.pieces)
        area += std::abs(nesting::signedArea(laid.outline));
    state.counters["pieces"] = double(layout.pieces.size());
    state.counters["notes"] = double(layout.notes.size());
    state.counters["length"] = layout.length;
    state.counters["shelf"] = shelfLength(layout);
    state.counters["bound"] = area / layout.stripWidth;
    state.counters["used"] = layout.used;
}

}  // namespace

void registerGarmentLayoutBenchmarks() {
    for (const SheetDescription* sheet : sheetDescriptions()) {
        if (sheet->pieces.pieces.empty()) continue;
        for (const double width : clothWidths) {
            const std::string name =
                "LayOutGarment/" + std::string(sheet->className) + "/" + std::to_string(int(width));
            benchmark::RegisterBenchmark(name.c_str(), LayOutGarment, sheet, width)
                ->Unit(benchmark::kMillisecond);
        }
    }
}

}  // namespace tavelin::bench
