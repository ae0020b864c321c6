// The show action of every sheet in its real window, shown offscreen over the
// main window of the sample store: from the press to the last label written
// ("Show"), and on to the window repainted ("ShowAndPaint"); and pressed again
// on the filled sheet, where no label changes ("ShowAgain").

#include "SheetBenchmarks.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <memory>
#include <tuple>

#include "BenchStores.h"
#include "DimValue.h"
#include "FirstFittingPerson.h"
#include "PatternSheet.h"
#include "SheetCatalogue.h"
#include "Startup.h"
#include "Unit1.h"

namespace tavelin::bench {
namespace {

struct Windows {
    std::unique_ptr<TForm1> main;
    std::vector<std::unique_ptr<QWidget>> others;
};

std::unique_ptr<Windows>& programWindows() {
    static std::unique_ptr<Windows> windows;
    return windows;
}

// The program's windows as start-up creates them, over the sample persons.
Windows& windows() {
    std::unique_ptr<Windows>& windows = programWindows();
    if (!windows) {
        enterStoreFolder(2);
        windows = std::make_unique<Windows>();
        windows->main = std::make_unique<TForm1>();
        for (const StartupWindow& window : startupWindows())
            windows->others.push_back(window.create(*windows->main));
        windows->main->show();
        QCoreApplication::processEvents();
    }
    return *windows;
}

PatternSheet* sheetWindow(std::string_view className) {
    for (const auto& window : windows().others) {
        auto* sheet = qobject_cast<PatternSheet*>(window.get());
        if (sheet && sheet->description().className == className) return sheet;
    }
    return nullptr;
}

enum class Labels { Changed, Unchanged };

void Show(benchmark::State& state, std::string_view className, bool paint, Labels labels) {
    Windows& program = windows();
    PatternSheet* sheet = sheetWindow(className);
    if (!sheet) return state.SkipWithError("no such sheet window");
    sheet->show();
    QCoreApplication::processEvents();
    if (!fillForFirstFittingPerson(*program.main, *sheet))
        return state.SkipWithError("no sample person fills this sheet");
    for (auto _ : state) {
        // Every label changes, as at the first press after opening the sheet;
        // or none does, as when the same person's sizes are shown again.
        if (labels == Labels::Changed) sheet->resetDimensions();
        // The emptied labels are painted first, as the user saw them before pressing.
        QCoreApplication::processEvents();
        const auto started = std::chrono::steady_clock::now();
        sheet->showDimensions();
        if (paint) QCoreApplication::processEvents();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    }
    state.counters["labels"] = double(sheet->description().labels.size());
    sheet->hide();
    QCoreApplication::processEvents();
}

}  // namespace

void registerSheetBenchmarks() {
    for (const SheetDescription* sheet : sheetDescriptions()) {
        if (sheet->labels.empty()) continue;
        const std::string className(sheet->className);
        for (const auto& [name, paint, labels] : {std::tuple{"Show/", false, Labels::Changed},
                                                  {"ShowAndPaint/", true, Labels::Changed},
                                                  {"ShowAgain/", false, Labels::Unchanged}}) {
            benchmark::RegisterBenchmark((name + className).c_str(), Show, sheet->className, paint,
                                         labels)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
        }
    }
}

void closeSheetWindows() { programWindows().reset(); }

}  // namespace tavelin::bench
