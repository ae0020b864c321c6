// The layout engine on a garment's worth of pieces (panels, sleeves, gores,
// gussets, bands, an L-shaped collar and curved hem facings) at the cloth
// widths sold, against a shelf packing of the pieces' bounding boxes.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Nesting.h"
#include "ShelfPacking.h"
#include "SimpleOutlines.h"

namespace tavelin::bench {
namespace {

using namespace nesting;

// A band bent along a circle: a hem facing.
Outline arcBand(double radius, double depth, double degrees, int steps) {
    Outline outline;
    const double start = (180 - degrees) / 2 * std::numbers::pi / 180;
    const double sweep = degrees * std::numbers::pi / 180;
    for (int i = 0; i <= steps; ++i) {
        const double a = start + sweep * i / steps;
        outline.push_back({(radius + depth) * std::cos(a), (radius + depth) * std::sin(a)});
    }
    for (int i = steps; i >= 0; --i) {
        const double a = start + sweep * i / steps;
        outline.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return outline;
}

NestItem piece(const char* name, Outline outline, int count, bool mirrored = false) {
    return {name, std::move(outline), count, {0, 180}, mirrored};
}

// 28 pieces, grain lines along the length: turned end over end only.
std::vector<NestItem> garment() {
    return {piece("стан", trapeze(64, 52, 110), 2),
            piece("рукав", rightTrapeze(44, 26, 58), 2, true),
            piece("клин", triangle(28, 85), 4),
            piece("боковой клин", rightTrapeze(30, 4, 80), 2, true),
            piece("ластовица", rectangle(12, 12), 2),
            piece("ворот", lShape(30, 22, 7), 1),
            piece("пояс", rectangle(6, 70), 2),
            piece("подоплёка", trapeze(40, 30, 25), 1),
            piece("оплечье", rectangle(20, 14), 2),
            piece("манжета", rectangle(26, 8), 2),
            piece("обтачка подола", arcBand(45, 7, 70, 20), 2),
            piece("клинышек", triangle(10, 16), 4),
            piece("карман", rectangle(18, 20), 2)};
}

double shelfLength(const std::vector<NestItem>& items, double width) {
    std::vector<std::pair<double, double>> boxes;
    for (const NestItem& item : items) boxes.insert(boxes.end(), item.count, boxOf(item.outline));
    return bench::shelfLength(boxes, width);
}

void NestGarment(benchmark::State& state) {
    const nesting::NestRequest request{double(state.range(0)), 0.5, garment()};
    nesting::NestResult result;
    for (auto _ : state) {
        result = nesting::nest(request);
        benchmark::DoNotOptimize(result.length);
    }
    double area = 0;
    int pieces = 0;
    for (const NestItem& item : request.items) {
        area += std::abs(nesting::signedArea(item.outline)) * item.count;
        pieces += item.count;
    }
    state.counters["pieces"] = pieces;
    state.counters["placed"] = double(result.placements.size());
    state.counters["length"] = result.length;
    state.counters["shelf"] = shelfLength(request.items, request.width);
    state.counters["bound"] = area / request.width;
    state.counters["used"] = result.used;
}
BENCHMARK(NestGarment)->Arg(90)->Arg(110)->Arg(150)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavelin::bench
