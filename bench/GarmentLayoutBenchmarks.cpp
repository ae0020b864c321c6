#include "GarmentLayoutBenchmarks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "ClothLayout.h"
#include "PersonStore.h"
#include "SamplePersons.h"
#include "SheetCatalogue.h"
#include "ShelfPacking.h"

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

double shelfLength(const ClothLayout& layout) {
    std::vector<std::pair<double, double>> boxes;
    for (const ClothPiece& laid : layout.pieces) boxes.push_back(boxOf(laid.outline));
    return bench::shelfLength(boxes, layout.stripWidth);
}

// How much of a piece lies across the cloth at height y: the lengths of its
// outline's cuts by that line, added up.
double acrossAt(const nesting::Outline& outline, double y) {
    std::vector<double> xs;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const nesting::Point a = outline[i], b = outline[(i + 1) % outline.size()];
        if ((a.y <= y) != (b.y <= y)) xs.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(xs.begin(), xs.end());
    double across = 0;
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2) across += xs[i + 1] - xs[i];
    return across;
}

// The least a piece lies across the cloth at any height from `from` to `to`.
// Between two corners' heights that length changes linearly, so its least is
// met at the ends or just beside a corner's height.
double narrowestAcross(const nesting::Outline& outline, double from, double to) {
    const double inside = 1e-7 * (1 + std::abs(to - from));
    double narrowest = std::min(acrossAt(outline, from + inside), acrossAt(outline, to - inside));
    for (const nesting::Point& p : outline) {
        if (p.y <= from || p.y >= to) continue;
        narrowest =
            std::min({narrowest, acrossAt(outline, p.y - inside), acrossAt(outline, p.y + inside)});
    }
    return narrowest;
}

// A piece in bands of `band` cm along the length, from its lowest point: in
// each band the least it lies across the cloth.
constexpr double band = 0.5;
struct Bands {
    double height = 0;
    std::vector<double> narrowest;
};
Bands bandsOf(nesting::Outline outline) {
    double top = outline[0].y, bottom = top;
    for (const nesting::Point& p : outline) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    Bands bands{bottom - top, {}};
    for (double y = top; y < bottom; y += band)
        bands.narrowest.push_back(narrowestAcross(outline, y, std::min(y + band, bottom)));
    return bands;
}

// The least length two pieces can take together on the cloth: B lies `shift`
// cm further along than A; a shift is ruled out when at some height the two
// together lie across more than the width wherever within its band the shift
// falls. Of the shifts left, the shortest length.
double leastTogether(const Bands& a, const Bands& b, double width) {
    // Only whole bands: for every shift within the band, each height of A's band
    // then meets B within the two bands looked at.
    const auto at = [](const Bands& bands, long i) {
        const long whole = long(std::floor(bands.height / band));
        return i >= 0 && i < whole ? bands.narrowest[std::size_t(i)] : 0.0;
    };
    const auto length = [&](double shift) {
        return std::max(a.height, shift + b.height) - std::min(0.0, shift);
    };
    double least = a.height + b.height;
    const long first = -long(b.narrowest.size()), last = long(a.narrowest.size());
    for (long shift = first; shift < last; ++shift) {
        bool apart = false;
        for (long k = 0; k < long(a.narrowest.size()) && !apart; ++k) {
            // B's bands that meet A's band k for a shift within this band.
            const double beside = std::min(at(b, k - shift - 1), at(b, k - shift));
            apart = at(a, k) + beside > width;
        }
        if (apart) continue;
        const double from = double(shift) * band, to = from + band;
        double shortest = std::min(length(from), length(to));
        for (const double corner : {0.0, a.height - b.height})
            if (corner > from && corner < to) shortest = std::min(shortest, length(corner));
        least = std::min(least, shortest);
    }
    return least;
}

nesting::Outline turnedEndOverEnd(nesting::Outline outline) {
    for (nesting::Point& p : outline) p = {-p.x, -p.y};
    return outline;
}

// No layout of these pieces is shorter than this: their area over the width;
// the tallest piece (turned end over end it is as tall); the least any two
// need together; and pieces no two of which can share any height (their
// narrowest parts together wider than the cloth) one after another.
double leastLength(const ClothLayout& layout) {
    std::vector<Bands> bands, turned;
    double least = 0, area = 0;
    for (const ClothPiece& laid : layout.pieces) {
        bands.push_back(bandsOf(laid.outline));
        turned.push_back(bandsOf(turnedEndOverEnd(laid.outline)));
        least = std::max(least, bands.back().height);
        area += std::abs(nesting::signedArea(laid.outline));
    }
    least = std::max(least, area / layout.stripWidth);
    // The same pieces may lie turned end over end against each other, unless
    // the cloth has a nap.
    const bool turns = !layout.choice.nap;
    std::vector<double> narrowest;
    for (const Bands& piece : bands)
        narrowest.push_back(*std::min_element(piece.narrowest.begin(), piece.narrowest.end()));
    for (std::size_t i = 0; i < bands.size(); ++i) {
        for (std::size_t j = i + 1; j < bands.size(); ++j) {
            double together = leastTogether(bands[i], bands[j], layout.stripWidth);
            if (turns)
                together =
                    std::min(together, leastTogether(bands[i], turned[j], layout.stripWidth));
            least = std::max(least, together);
        }
    }
    for (std::size_t first = 0; first < bands.size(); ++first) {
        std::vector<std::size_t> apart{first};
        double stacked = bands[first].height;
        for (std::size_t i = 0; i < bands.size(); ++i) {
            if (i == first) continue;
            if (!std::all_of(apart.begin(), apart.end(), [&](std::size_t other) {
                    return narrowest[other] + narrowest[i] > layout.stripWidth;
                }))
                continue;
            apart.push_back(i);
            stacked += bands[i].height;
        }
        least = std::max(least, stacked);
    }
    return least;
}

void LayOutGarment(benchmark::State& state, const SheetDescription* sheet, double width,
                   bool thorough) {
    PieceInputs inputs = pieceInputs(*sheet, firstSamplePerson(), {".", ","});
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
    state.counters["least"] = leastLength(layout);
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
