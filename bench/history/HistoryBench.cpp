// The upload history at 100,000 entries: opening the database (the program does at start),
// opening the History window's model to its first screen of rows, searching (to its rows, and
// how long the window is held), and reaching
// the oldest rows at the end of the list.
#include "BenchAttempts.h"
#include "history/HistoryDatabase.h"
#include "history/HistoryTableModel.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>

#include <memory>

using namespace tovrel;

namespace
{

constexpr int Entries = 100000;
constexpr int ScreenRows = 30;

struct FilledHistory {
    QTemporaryDir dir;
    std::string path;
    std::unique_ptr<HistoryDatabase> history;
};

FilledHistory &filled()
{
    static int argc = 1;
    static char name[] = "history_bench";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static FilledHistory h = [] {
        FilledHistory f;
        f.path = f.dir.filePath(QStringLiteral("history.sqlite")).toStdString();
        f.history = std::make_unique<HistoryDatabase>(f.path);
        const std::vector<UploadAttempt> attempts = benchAttempts(Entries);
        f.history->recordAll(attempts);
        return f;
    }();
    return h;
}

// What the view asks for to paint a screen of rows: every column of each.
void readScreen(const HistoryTableModel &model, int firstRow)
{
    for (int row = firstRow; row < firstRow + ScreenRows && row < model.rowCount(); ++row)
        for (int column = 0; column < HistoryTableModel::ColumnCount; ++column)
            benchmark::DoNotOptimize(model.data(model.index(row, column)));
}

// A search runs in the background; this runs events until its rows are there.
void waitForRows(HistoryTableModel &model)
{
    QEventLoop loop;
    QObject::connect(&model, &HistoryTableModel::fetchingChanged, &loop, &QEventLoop::quit);
    if (model.fetching())
        loop.exec();
}

void BM_OpenDatabase(benchmark::State &state)
{
    const std::string path = filled().path;
    for (auto _ : state) {
        HistoryDatabase history(path);
        benchmark::DoNotOptimize(history.isOpen());
    }
}
// The work is on the database's writer thread: wall time is what the start waits.
BENCHMARK(BM_OpenDatabase)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenModelToFirstScreen(benchmark::State &state)
{
    const HistoryDatabase &history = *filled().history;
    for (auto _ : state) {
        HistoryTableModel model(history);
        readScreen(model, 0);
    }
    state.counters["rows"] = HistoryTableModel(history).rowCount();
}
BENCHMARK(BM_OpenModelToFirstScreen)->Unit(benchmark::kMillisecond);

void BM_SearchToFirstScreen(benchmark::State &state)
{
    const HistoryDatabase &history = *filled().history;
    HistoryTableModel model(history);
    // A text most entries hold, and one only a few do.
    const QString text = state.range(0) ? QStringLiteral("IMGBB") : QStringLiteral("img_1999");
    for (auto _ : state) {
        model.setSearch(text);
        waitForRows(model);
        readScreen(model, 0);
        state.PauseTiming();
        model.setSearch({});
        waitForRows(model);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SearchToFirstScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// How long a change of the search holds the window: the search itself runs elsewhere.
void BM_SearchHoldsTheWindow(benchmark::State &state)
{
    const HistoryDatabase &history = *filled().history;
    HistoryTableModel model(history);
    for (auto _ : state) {
        model.setSearch(QStringLiteral("img_1999"));
        state.PauseTiming();
        waitForRows(model);
        model.setSearch({});
        waitForRows(model);
        state.ResumeTiming();
    }
}
// Each iteration waits for two searches untimed: a few are enough.
BENCHMARK(BM_SearchHoldsTheWindow)->Iterations(10)->Unit(benchmark::kMicrosecond);

void BM_ScrollToTheOldestScreen(benchmark::State &state)
{
    const HistoryDatabase &history = *filled().history;
    for (auto _ : state) {
        HistoryTableModel model(history);
        readScreen(model, model.rowCount() - ScreenRows);
    }
}
BENCHMARK(BM_ScrollToTheOldestScreen)->Unit(benchmark::kMillisecond);

} // namespace
