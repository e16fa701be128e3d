// The timestamp set: 100,000 inserts (in random order, so most go in between), then
// 10,000 random range fingerprints; time per operation.
#include "bench_main.h"
#include "store/sqlite/database.h"
#include "store/sqlite/timestamp_set.h"

#include <QTemporaryDir>
#include <random>

using namespace pantrel::store;

namespace {

constexpr int kTimestamps = 100000;

// Member order matters: the database needs the folder and the set needs the database, and
// destruction runs in reverse, so the folder goes last. The tables are created only after set has
// been constructed.
struct Fixture {
    QTemporaryDir dir;
    Database db{dir.filePath("set.db")};
    TimestampSet set{db, QByteArray(16, '\x01')};
    Fixture()
    {
        db.exec("PRAGMA journal_mode = WAL");
        TimestampSet::createTables(db);
    }
};

std::vector<Timestamp> timestamps(bool shuffled)
{
    std::vector<Timestamp> out;
    // Times are 3 ms apart (1700000000000, 1700000000003, ...), so all are distinct and the
    // unshuffled list is already ascending.
    for (int i = 0; i < kTimestamps; ++i)
        out.push_back(Timestamp{std::uint64_t(1700000000000 + i * 3), std::uint16_t(i % 2), {}});
    // The fixed seed repeats the same order on each call.
    if (shuffled)
        std::shuffle(out.begin(), out.end(), std::mt19937_64(7));
    return out;
}

// Each iteration gets a fresh, empty set, built with the clock paused; all inserts share one
// transaction.
void insertAll(benchmark::State& state, bool shuffled)
{
    const auto all = timestamps(shuffled);
    for (auto _ : state) {
        state.PauseTiming();
        Fixture f;
        state.ResumeTiming();
        f.db.transaction([&] {
            for (const Timestamp& t : all)
                f.set.insert(t);
        });
    }
    state.SetItemsProcessed(state.iterations() * kTimestamps);
}

void BM_InsertRandomOrder(benchmark::State& state)
{
    insertAll(state, true);
}
void BM_InsertAppending(benchmark::State& state)
{
    insertAll(state, false);
}

void BM_RangeFingerprint(benchmark::State& state)
{
    Fixture f;
    f.db.transaction([&] {
        for (const Timestamp& t : timestamps(true))
            f.set.insert(t);
    });
    std::mt19937_64 rng(11);
    // Both ends are inclusive, so a bound can be 100000, one past the last index.
    std::uniform_int_distribution<std::int64_t> index(0, kTimestamps);
    for (auto _ : state) {
        std::int64_t a = index(rng), b = index(rng);
        // Puts the bounds in ascending order; equal bounds remain possible.
        if (a > b)
            std::swap(a, b);
        // Keeps the compiler from dropping a call whose result is unused.
        benchmark::DoNotOptimize(f.set.fingerprint(a, b));
    }
}

} // namespace

// Reported per timestamp (items_per_second) and per run.
BENCHMARK(BM_InsertRandomOrder)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly();
BENCHMARK(BM_InsertAppending)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly();
BENCHMARK(BM_RangeFingerprint)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(10000)
    ->Repetitions(3)
    ->ReportAggregatesOnly();

PANTREL_BENCHMARK_MAIN()
