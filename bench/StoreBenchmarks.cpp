// The person store: opening and reading it against a plain loop over SQLite's
// C API, the main window opened over it, a post against a bare UPDATE, and the
// name grid scrolled through its rows and taken to its end.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <array>
#include <chrono>
#include <memory>

#include "BenchStores.h"
#include "PersonTable.h"
#include "Unit1.h"

namespace tavelin::bench {
namespace {

double secondsSince(std::chrono::steady_clock::time_point started) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

void StoreOpenRead(benchmark::State& state) {
    const std::filesystem::path file = storeFile(int(state.range(0)));
    for (auto _ : state) {
        const PersonStore store = PersonStore::open(file);
        benchmark::DoNotOptimize(store.readAll());
    }
}
BENCHMARK(StoreOpenRead)->Arg(10)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The reference: what a program that only reads the rows into memory does.
void SqliteReadLoop(benchmark::State& state) {
    const std::string file = storeFile(int(state.range(0))).string();
    const char* select =
        "SELECT \"ID\", \"Name\", \"A\", \"B\", \"C\", \"D\", \"E\", \"F\", \"J\", \"K\", \"L\", "
        "\"M\", \"N\", \"O\", \"T\", \"P\", \"U\", \"R\", \"X\", \"Z\", \"Q\", \"W\" FROM "
        "\"Spisok\"";
    for (auto _ : state) {
        sqlite3* connection = nullptr;
        sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(connection, select, -1, &statement, nullptr);
        std::vector<std::pair<std::int64_t, std::array<std::string, 21>>> rows;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            auto& row = rows.emplace_back();
            row.first = sqlite3_column_int64(statement, 0);
            for (int column = 1; column < 22; ++column) {
                if (const auto* text = sqlite3_column_text(statement, column))
                    row.second[column - 1].assign(
                        reinterpret_cast<const char*>(text),
                        std::size_t(sqlite3_column_bytes(statement, column)));
            }
        }
        sqlite3_finalize(statement);
        sqlite3_close(connection);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(SqliteReadLoop)->Arg(10)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// From the start of opening to the first frame of the main window: the time the
// user interface cannot answer.
void MainWindowOpen(benchmark::State& state) {
    enterStoreFolder(int(state.range(0)));
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        auto main = std::make_unique<TForm1>();
        main->show();
        QCoreApplication::processEvents();
        state.SetIterationTime(secondsSince(started));
    }
}
BENCHMARK(MainWindowOpen)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

const std::size_t measurementA = measurementColumn(*findMeasurementRow('A'));

// One changed measurement stored through the dataset, as "Сохранить" stores it.
void Post(benchmark::State& state) {
    StoreConnection connection;
    connection.open(QString::fromStdString(storeFile(10000).string()));
    PersonTable table(connection);
    table.open();
    table.First();
    int post = 0;
    for (auto _ : state) {
        table.setCurrentText(measurementA, QString::number(40 + post++ % 2));
        table.Post();
    }
}
BENCHMARK(Post)->UseRealTime()->Unit(benchmark::kMillisecond);

// The reference: one UPDATE of the same file in the same journal mode, committed
// as durably, on another row so that the two do not meet.
void BareUpdate(benchmark::State& state) {
    sqlite3* connection = nullptr;
    sqlite3_open_v2(storeFile(10000).c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(connection, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, "UPDATE \"Spisok\" SET \"A\" = ?1 WHERE \"ID\" = ?2", -1,
                       &statement, nullptr);
    int update = 0;
    for (auto _ : state) {
        sqlite3_bind_int(statement, 1, 40 + update++ % 2);
        sqlite3_bind_int(statement, 2, 10000);
        if (sqlite3_step(statement) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(connection));
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    sqlite3_close(connection);
}
BENCHMARK(BareUpdate)->UseRealTime()->Unit(benchmark::kMillisecond);

// One page down the name grid, painted; the grid's own widgets are counted.
void GridScroll(benchmark::State& state) {
    enterStoreFolder(int(state.range(0)));
    TForm1 main;
    main.show();
    QCoreApplication::processEvents();
    QScrollBar* bar = main.DBGrid1->verticalScrollBar();
    for (auto _ : state) {
        bar->setValue(bar->value() >= bar->maximum() ? 0 : bar->value() + bar->pageStep());
        main.DBGrid1->viewport()->repaint();
    }
    state.counters["widgets"] = double(main.DBGrid1->findChildren<QWidget*>().size());
    state.counters["pages"] = double(bar->maximum() / std::max(1, bar->pageStep()) + 1);
}
BENCHMARK(GridScroll)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);

void pressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

// The main window opened and its name grid taken to the last person and 20
// pages back, as a user looking for someone does.
void GridThroughAllPersons(benchmark::State& state) {
    enterStoreFolder(int(state.range(0)));
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        auto main = std::make_unique<TForm1>();
        main->show();
        QCoreApplication::processEvents();
        pressKey(main->DBGrid1, Qt::Key_End, Qt::ControlModifier);
        QCoreApplication::processEvents();
        for (int page = 0; page < 20; ++page) pressKey(main->DBGrid1, Qt::Key_PageUp);
        QCoreApplication::processEvents();
        state.SetIterationTime(secondsSince(started));
    }
}
BENCHMARK(GridThroughAllPersons)
    ->Arg(100000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavelin::bench
