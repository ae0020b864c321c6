// The pictures shown while the program starts, and a sheet's drawing: drawn
// from their files, and loaded from the pixels rendered at build time.

#include <benchmark/benchmark.h>

#include "Picture.h"

namespace tavelin::bench {
namespace {

void DrawPicture(benchmark::State& state, const char* fileName, QSize size) {
    for (auto _ : state) benchmark::DoNotOptimize(drawPicture(fileName, size, 1));
}
BENCHMARK_CAPTURE(DrawPicture, splash, "start.svg", QSize(435, 265))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawPicture, mainWindow, "Unit1.svg", QSize(212, 382))
    ->Unit(benchmark::kMillisecond);

void RenderPicture(benchmark::State& state, const char* fileName, QSize size) {
    for (auto _ : state) benchmark::DoNotOptimize(renderPicture(fileName, size, 1));
}
BENCHMARK_CAPTURE(RenderPicture, splash, "start.svg", QSize(435, 265))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderPicture, mainWindow, "Unit1.svg", QSize(212, 382))
    ->Unit(benchmark::kMillisecond);
// A sheet's drawing, loaded at the sheet's first show.
BENCHMARK_CAPTURE(RenderPicture, sheet, "Stegs.svg", QSize(521, 432))
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavelin::bench
