// tavelin-microbench: the Google Benchmark micro-benchmarks, on the offscreen
// platform. With --summary=FILE it also appends the rows of the summary table
// (figure, measured, target, holds; tab-separated) that bench/run-benchmarks.sh
// prints.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "GarmentLayoutBenchmarks.h"
#include "SheetBenchmarks.h"

namespace {

struct Result {
    // Kept in seconds whatever unit the benchmark was registered with, so that the summary can
    // compare any two results.
    double seconds = 0;  // real time per iteration
    // Once true, single runs no longer replace the numbers.
    bool fromMedian = false;
    std::map<std::string, double> counters;
};

// Keeps every result for the summary while printing as usual.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    // Stores the usable runs by benchmark name, then hands the whole batch to the console
    // reporter, so that runs skipped here are still printed.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // A failed run is not stored. If no run of a name succeeds, the name stays unknown and
            // the rows that need it are left out.
            if (run.error_occurred) continue;
            // With repetitions, their median stands for the benchmark.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // The other aggregates, such as the mean and the standard deviation, would otherwise
            // overwrite the result under the same name.
            if (run.run_type == Run::RT_Aggregate && !median) continue;
            // The key is made of the function name and its arguments only: StoreOpenRead with
            // argument 10000 becomes "StoreOpenRead/10000". Suffixes the library adds, such as the
            // iterations and repeats of the better layouts, stay out, so the summary can look
            // names up without them.
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
            Result& result = results[name];
            if (result.fromMedian && !median) continue;
            // Without a median each single run replaces the one before, so the last one stays.
            result.fromMedian = median;
            // The library gives the time per iteration in the run's own unit, and the multiplier
            // is the number of such units in a second: 12 ms become 12 / 1000 = 0.012 s.
            result.seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            for (const auto& [counter, value] : run.counters)
                result.counters[counter] = value.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, Result> results;
};

// Cuts the text after 255 bytes instead of overflowing; in UTF-8 signs such as × and µ take two of
// them. The values go through C variadic arguments, so a std::string has to be passed as c_str()
// and each value must match its place in the pattern.
std::string format(const char* pattern, auto... values) {
    char text[256];
    std::snprintf(text, sizeof text, pattern, values...);
    return text;
}

// The rows of the summary table, from the results by benchmark name.
class Summary {
public:
    explicit Summary(const std::map<std::string, Result>& results) : results_(results) {}

    // To be asked before operator[], which throws for a name without a result, as when a benchmark
    // filter left it out.
    bool has(const std::string& name) const { return results_.count(name) != 0; }
    const Result& operator[](const std::string& name) const { return results_.at(name); }
    const std::map<std::string, Result>& results() const { return results_; }

    // A row is one line of four columns, so no text given here may hold a tab or a line break.
    void row(const std::string& figure, const std::string& measured, const std::string& target,
             bool holds) {
        text_ << figure << '\t' << measured << '\t' << target << '\t' << (holds ? "yes" : "no")
              << '\n';
    }
    // A figure without a target, shown for comparison.
    void row(const std::string& figure, const std::string& measured) {
        text_ << figure << '\t' << measured << "\t—\t—\n";
    }
    std::string text() const { return text_.str(); }

private:
    // Only a reference: the reporter owning the map has to outlive the summary.
    const std::map<std::string, Result>& results_;
    std::ostringstream text_;
};

// Gives the full name of the slowest benchmark whose name starts with group, or an empty text if
// there is none. The test for empty comes first, so that no result is looked up under an empty
// name. On equal times the first in name order stays.
std::string slowestOf(const Summary& summary, std::string_view group) {
    std::string slowest;
    for (const auto& [name, result] : summary.results()) {
        if (name.starts_with(group) &&
            (slowest.empty() || result.seconds > summary[slowest].seconds))
            slowest = name;
    }
    return slowest;
}

void summariseShow(Summary& summary) {
    // The slash keeps "ShowAgain/" and "ShowAndPaint/" out of this group.
    const std::string slowest = slowestOf(summary, "Show/");
    if (slowest.empty()) return;
    for (const std::string& name : {std::string("Show/TSteg2"), slowest}) {
        if (!summary.has(name)) continue;
        const Result& show = summary[name];
        // substr(5) drops "Show/", which leaves the class name.
        summary.row(format("Show action, %s (%.0f labels)%s", name.substr(5).c_str(),
                           show.counters.at("labels"), name == slowest ? ", slowest sheet" : ""),
                    format("%.1f µs", show.seconds * 1e6), "< 100 µs", show.seconds < 100e-6);
        // When TSteg2 is itself the slowest, its row already says so, and going on would write it
        // twice.
        if (name == slowest) break;
    }
    if (summary.has("ShowAgain/TSteg2")) {
        summary.row("Show action again on the filled TSteg2, no label changing",
                    format("%.1f µs", summary["ShowAgain/TSteg2"].seconds * 1e6));
    }
    const std::string painted = slowestOf(summary, "ShowAndPaint/");
    if (!painted.empty()) {
        summary.row(format("Show action and the repaint of the window, %s, slowest sheet",
                           painted.substr(13).c_str()),
                    format("%.2f ms", summary[painted].seconds * 1e3));
    }
}

// Each row is written only if all the results it compares are there, so a filtered run gives a
// shorter table and not an error.
void summariseStore(Summary& summary) {
    for (const char* persons : {"10", "10000", "100000"}) {
        const std::string store = std::string("StoreOpenRead/") + persons;
        const std::string loop = std::string("SqliteReadLoop/") + persons;
        if (!summary.has(store) || !summary.has(loop)) continue;
        // Both times are for the same number of persons: 11 ms against a loop of 10 ms is 1.10 and
        // holds.
        const double ratio = summary[store].seconds / summary[loop].seconds;
        const std::string figure = format("Store open and read, %s persons", persons);
        const std::string measured =
            format("%.2f × C loop (%.2f / %.2f ms)", ratio, summary[store].seconds * 1e3,
                   summary[loop].seconds * 1e3);
        // A handful of persons takes well under a millisecond either way.
        if (std::string_view(persons) == "10") {
            summary.row(figure, measured);
        } else {
            summary.row(figure, measured, "≤ 1.2 ×", ratio <= 1.2);
        }
    }
    if (summary.has("MainWindowOpen/100000")) {
        const double seconds = summary["MainWindowOpen/100000"].seconds;
        summary.row("Main window open to first frame, 100,000 persons",
                    format("%.0f ms", seconds * 1e3), "≤ 1000 ms", seconds <= 1.0);
    }
    if (summary.has("GridThroughAllPersons/100000")) {
        const double seconds = summary["GridThroughAllPersons/100000"].seconds;
        summary.row("Main window open, grid to the end and 20 pages back, 100,000 persons",
                    format("%.0f ms", seconds * 1e3), "< 5000 ms", seconds < 5.0);
    }
    if (summary.has("Post") && summary.has("BareUpdate")) {
        const double ratio = summary["Post"].seconds / summary["BareUpdate"].seconds;
        summary.row("Post of a changed row, durable",
                    format("%.2f × bare UPDATE (%.2f / %.2f ms)", ratio,
                           summary["Post"].seconds * 1e3, summary["BareUpdate"].seconds * 1e3),
                    "≤ 2 ×", ratio <= 2);
    }
    if (summary.has("GridScroll/10") && summary.has("GridScroll/10000")) {
        const Result& few = summary["GridScroll/10"];
        const Result& many = summary["GridScroll/10000"];
        // The grid with 10,000 persons may have no more widgets than the one with 10; one widget
        // per row would make the number grow with the store.
        const double widgets = many.counters.at("widgets");
        summary.row("Name grid through 10,000 persons",
                    format("%.0f widgets in the grid (%.0f with 10 persons), %.2f ms per page",
                           widgets, few.counters.at("widgets"), many.seconds * 1e3),
                    "no per-row widget", widgets <= few.counters.at("widgets"));
    }
}

void summariseNesting(Summary& summary) {
    for (const char* width : {"90", "110", "150"}) {
        const std::string name = std::string("NestGarment/") + width;
        if (!summary.has(name)) continue;
        const Result& nest = summary[name];
        const auto& counter = nest.counters;
        summary.row(format("Cutting layout of a garment, %.0f pieces at %s cm",
                           counter.at("pieces"), width),
                    format("%.1f ms, %.0f %% of the cloth used", nest.seconds * 1e3,
                           counter.at("used") * 100),
                    "≤ 100 ms", nest.seconds <= 0.1);
        // Below 1 the layout is shorter than the shelf packing: 160 cm against 200 cm is 0.80. The
        // row also checks from below, because pieces that do not overlap cannot take less length
        // than their area divided by the width, and it wants every piece placed, as leaving some
        // out would shorten the layout.
        const double ratio = counter.at("length") / counter.at("shelf");
        summary.row(
            format("Its length against a shelf packing of the bounding boxes, %s cm", width),
            format("%.2f × (%.1f / %.1f cm; area ÷ width %.1f cm)", ratio, counter.at("length"),
                   counter.at("shelf"), counter.at("bound")),
            "≤ 0.85 ×, ≥ area ÷ width, all placed",
            ratio <= 0.85 && counter.at("length") >= counter.at("bound") &&
                counter.at("placed") == counter.at("pieces"));
    }
}

// Every garment at every width: the slowest layout; per garment its length
// against a shelf packing (the worst of the widths) and the cloth it uses at
// 150 cm, each beside the least any layout of its pieces can reach, and the
// cloth used beside what the better search reaches.
void summariseGarmentLayouts(Summary& summary) {
    // Only these garments are held to the 80 % target for cloth used; the others get the same row
    // without a target.
    const char* const straightCut[] = {"TShens2", "Trubah", "Tkamiz", "TKotta2", "TSurco2"};
    const char* const widths[] = {"90", "110", "150"};
    // 14 is the length of "LayOutGarment/", and the name ends at the next slash:
    // "LayOutGarment/Tkamiz/90" gives "Tkamiz".
    const auto garmentOf = [](const std::string& name) {
        return name.substr(14, name.find('/', 14) - 14);
    };
    std::vector<std::string> garments;
    for (const char* width : widths) {
        const std::string suffix = std::string("/") + width;
        std::string slowest;
        for (const auto& [name, result] : summary.results()) {
            if (!name.starts_with("LayOutGarment/") || !name.ends_with(suffix)) continue;
            if (slowest.empty() || result.seconds > summary[slowest].seconds) slowest = name;
            const std::string garment = garmentOf(name);
            // A garment comes up once for each width but is listed once, so that it gets one row
            // below.
            if (std::find(garments.begin(), garments.end(), garment) == garments.end())
                garments.push_back(garment);
        }
        if (slowest.empty()) continue;
        summary.row(
            format("Cutting layout of a garment at %s cm, slowest", width),
            format("%.1f ms (%s)", summary[slowest].seconds * 1e3, garmentOf(slowest).c_str()),
            "≤ 100 ms", summary[slowest].seconds <= 0.1);
    }
    for (const std::string& garment : garments) {
        // The worst of the widths at which every piece fits the cloth.
        double worst = -1, worstLeast = 0, leastCm = 0, shelfCm = 0;
        std::string worstWidth, tooWide;
        bool aboveLeast = true;
        for (const char* width : widths) {
            const std::string name = "LayOutGarment/" + garment + "/" + width;
            if (!summary.has(name)) continue;
            const auto& counter = summary[name].counters;
            // A width at which a piece does not fit takes no part in the ratio. It is only noted
            // for the end of the row, where 90 and 110 read "90, 110".
            if (counter.at("tooWide") > 0) {
                tooWide += std::string(tooWide.empty() ? "" : ", ") + width;
                continue;
            }
            const double ratio = counter.at("length") / counter.at("shelf");
            // Gathered over all the widths, so one length below the least fails the row even if
            // another width is the one printed. The small allowance takes up rounding.
            aboveLeast &= counter.at("length") >= counter.at("least") - 1e-6;
            // The least and the shelf length are taken from the same width as the ratio, so that
            // the printed numbers belong together. With 140 / 200 = 0.70 at 90 cm and 120 / 150 =
            // 0.80 at 110 cm, the row tells of 110 cm.
            if (ratio > worst) {
                worst = ratio;
                worstLeast = counter.at("least") / counter.at("shelf");
                leastCm = counter.at("least");
                shelfCm = counter.at("shelf");
                worstWidth = width;
            }
        }
        // No width was counted, so there is nothing to compare.
        if (worst < 0) continue;
        // The lengths too, as a least just above 0.85 × reads as 0.85.
        std::string measured =
            format("%.2f × at %s cm, least possible %.2f × (%.1f cm, shelf %.1f cm)", worst,
                   worstWidth.c_str(), worstLeast, leastCm, shelfCm);
        // Here even the shortest possible layout misses the target. The row still says "no", and
        // the note tells this from a miss that a shorter layout could mend.
        if (worstLeast > 0.85) measured += " (cannot hold)";
        if (!tooWide.empty()) measured += "; a piece too wide at " + tooWide + " cm";
        summary.row("Length against a shelf packing, " + garment + ", worst of 90/110/150 cm",
                    measured, "≤ 0.85 ×, ≥ least possible", worst <= 0.85 && aboveLeast);
    }
    // The better search: its slowest garment, and those it laid out longer.
    std::string slowestBetter, longerBetter;
    double slowestBetterSeconds = 0;
    // This pass looks at 150 cm alone and skips garments with a piece too wide for it.
    for (const std::string& garment : garments) {
        const std::string name = "LayOutGarment/" + garment + "/150";
        if (!summary.has(name) || summary[name].counters.at("tooWide") > 0) continue;
        const auto& counter = summary[name].counters;
        const double used = counter.at("used");
        // Used at most: the pieces' area on the least possible length.
        const double most = counter.at("bound") / counter.at("least");
        std::string measured = format("%.1f %% (%.1f cm)", used * 100, counter.at("length"));
        const std::string better = "BetterGarmentLayout/" + garment + "/150";
        if (summary.has(better)) {
            const auto& thorough = summary[better].counters;
            measured += format(", better %.1f %% (%.1f cm, %.0f ms)", thorough.at("used") * 100,
                               thorough.at("length"), summary[better].seconds * 1e3);
            // Compared without an allowance, so a garment can be listed although both lengths
            // print alike to one decimal.
            if (thorough.at("length") > counter.at("length"))
                longerBetter += (longerBetter.empty() ? "" : ", ") + garment;
            if (summary[better].seconds > slowestBetterSeconds) {
                slowestBetter = garment;
                slowestBetterSeconds = summary[better].seconds;
            }
        }
        measured += format(", at most %.1f %%", most * 100);
        const bool target = std::find(std::begin(straightCut), std::end(straightCut), garment) !=
                            std::end(straightCut);
        if (!target) {
            summary.row("Cloth used at 150 cm, " + garment, measured);
            continue;
        }
        // A bound of 120 cm on a least length of 160 cm lets at most 75 % be used, so 80 % is out
        // of reach for any layout.
        if (most < 0.8) measured += " (cannot hold)";
        summary.row("Cloth used at 150 cm, " + garment, measured, "≥ 80 %", used >= 0.8);
    }
    // Empty when no better search has a result. Both rows are then left out, since "never longer"
    // would otherwise be claimed with nothing compared.
    if (!slowestBetter.empty()) {
        summary.row("Better cutting layout of a garment at 150 cm, slowest",
                    format("%.0f ms (%s)", slowestBetterSeconds * 1e3, slowestBetter.c_str()));
        summary.row("Better cutting layout at 150 cm against the default",
                    longerBetter.empty() ? "never longer" : "longer for " + longerBetter,
                    "never longer", longerBetter.empty());
    }
}

void summarise(Summary& summary) {
    if (summary.has("EvaluateFormulas")) {
        const Result& evaluation = summary["EvaluateFormulas"];
        // Formulas per iteration, and the stored time is per iteration too, so their quotient is
        // the time of one formula: 0.0005 s for 500 formulas are 1000 ns each.
        const double formulas = evaluation.counters.at("formulas");
        // The exact test against 0 below works because the quotient is 0 only if not one
        // allocation was counted. Those made in writing the text are shown but not judged.
        const double allocations = evaluation.counters.at("evaluation_allocations_per_formula");
        summary.row(format("Formula evaluation, every formula of %.0f sheets",
                           evaluation.counters.at("sheets")),
                    format("%.0f ns and %.2f allocations per formula (writing the text: %.2f)",
                           evaluation.seconds / formulas * 1e9, allocations,
                           evaluation.counters.at("text_allocations_per_formula")),
                    "0 allocations", allocations == 0);
    }
    summariseShow(summary);
    summariseStore(summary);
    summariseNesting(summary);
    summariseGarmentLayouts(summary);
}

}  // namespace

int main(int argc, char** argv) {
    // Set before the QApplication is made, as its constructor chooses the platform. One already
    // named in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt gets a count of its own that covers the program name only, so it leaves the benchmark
    // arguments alone. QApplication keeps a reference to the count, which therefore has to live as
    // long as app.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);

    // Takes the arguments the library knows out of argv and lowers argc. What remains must be
    // --summary=, or the program ends with status 2 before any benchmark runs.
    benchmark::Initialize(&argc, argv);
    std::string summaryFile;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.starts_with("--summary=")) {
            summaryFile = argument.substr(10);
        } else {
            std::fprintf(stderr, "tavelin-microbench: unknown argument %s\n", argv[i]);
            return 2;
        }
    }

    // These benchmarks are registered by call and not by a static macro, so both calls have to
    // come before the run.
    tavelin::bench::registerSheetBenchmarks();
    tavelin::bench::registerGarmentLayoutBenchmarks();
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    tavelin::bench::closeSheetWindows();
    benchmark::Shutdown();

    if (!summaryFile.empty()) {
        Summary summary(reporter.results);
        summarise(summary);
        // Adds to the end of the file, so rows already there stay; a new table needs a new or
        // emptied file.
        std::ofstream(summaryFile, std::ios::app) << summary.text();
    }
    return 0;
}
