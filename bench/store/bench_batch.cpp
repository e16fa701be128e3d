// One batch of 10,000 recipe inserts through the store (validation, batching, worker
// thread, merge, history, timestamp set, commit) against the same rows inserted into a
// plain table in one transaction.
#include "bench_main.h"
#include "store/credentials.h"
#include "store/ids.h"
#include "store/sqlite/database.h"
#include "store/store.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

using namespace pantrel::store;

namespace {

constexpr int kRows = 10000;

Values recipe(int i)
{
    return {{"title", QStringLiteral("Recipe number %1").arg(i)},
            {"description", QStringLiteral("A hearty dish for cold evenings, number %1").arg(i)},
            {"method", QStringLiteral("<p>Chop the onions.</p><p>Simmer for 20 minutes.</p>")},
            {"rating", double(i % 11)},
            {"url", QStringLiteral("https://example.org/recipes/%1").arg(i)},
            {"prepTime", QStringLiteral("15 min")},
            {"cookTime", QStringLiteral("45 min")},
            {"totalTime", QStringLiteral("1 hr")},
            {"servings", QStringLiteral("4")}};
}

void BM_StoreBatch(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        StoreConfig config;
        config.databaseFolder = dir.path();
        Store store(config, std::make_unique<MemoryCredentialStore>());
        store.start();
        QEventLoop loop;
        QObject::connect(&store, &Store::readyChanged, &loop, &QEventLoop::quit);
        loop.exec();
        // Built untimed, as for the plain table.
        std::vector<Values> rows;
        for (int i = 0; i < kRows; ++i)
            rows.push_back(recipe(i));
        state.ResumeTiming();

        for (const Values& row : rows)
            store.insert("recipes", row);
        QObject::connect(&store, &Store::batchApplied, &loop, &QEventLoop::quit);
        loop.exec();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_PlainTable(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        Database db(dir.filePath("plain.db"));
        db.exec("PRAGMA journal_mode = WAL");
        db.exec("PRAGMA synchronous = FULL");
        db.exec("CREATE TABLE recipes (id TEXT PRIMARY KEY, title ANY, description ANY, method "
                "ANY, rating ANY, "
                "url ANY, prepTime ANY, cookTime ANY, totalTime ANY, servings ANY) STRICT, WITHOUT "
                "ROWID");
        std::vector<Values> rows;
        for (int i = 0; i < kRows; ++i)
            rows.push_back(recipe(i));
        state.ResumeTiming();

        db.transaction([&] {
            for (const Values& row : rows) {
                Statement& st = db.cached(
                    "INSERT INTO recipes VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
                st.bind(1, newRowId());
                for (size_t c = 0; c < row.size(); ++c)
                    st.bind(int(c) + 2, row[c].second);
                st.run();
            }
        });
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

} // namespace

// CPU is that of the whole process (the worker thread included), steadier than the
// wall time when the machine is busy. Run with --benchmark_repetitions=5 (or more) for
// medians; a single run is what a profiler wants.
BENCHMARK(BM_StoreBatch)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(1)
    ->ReportAggregatesOnly();
BENCHMARK(BM_PlainTable)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(1)
    ->ReportAggregatesOnly();

PANTREL_BENCHMARK_MAIN()
