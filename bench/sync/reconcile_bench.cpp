// Two profiles of 100,000 changes that differ by 100 on each side: messages, round trips
// and bytes until both hold the union, against sending all 100,000 timestamps.
#include "store/sync/protocol/timestamp_list.h"
#include "sync_peer.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace pantrel::store;
using namespace pantrel::store::sync;

namespace {

constexpr int kChanges = 100000;
constexpr int kDifferences = 100;
constexpr int kChangeBytes = 310; // a typical encrypted change (200 of them: ~62 KB)

void run(benchmark::State& state, bool clustered)
{
    sim::ReconcileStats stats;
    std::size_t baseline = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::mt19937_64 rng(7);
        sim::SyncPeer a, b;
        std::vector<Timestamp> all;
        std::uint64_t millis = 1'600'000'000'000;
        for (int i = 0; i < kChanges + kDifferences; ++i) {
            millis += 1 + rng() % 60000; // about a month of editing
            Timestamp t;
            t.millis = millis;
            t.node.fill(std::uint8_t(1 + rng() % 2));
            all.push_back(t);
        }
        // Which timestamps only one side holds: spread over the history, or all within a
        // few minutes of each other.
        std::vector<int> side(all.size(), 0);
        std::vector<std::size_t> picks;
        if (clustered) {
            for (std::size_t i = 0; i < 2 * kDifferences; ++i) {
                Timestamp t;
                t.millis = 1'600'000'000'000 + 1'500'000'000 + i * 900; // within 3 minutes
                t.node.fill(3);
                all.push_back(t);
                side.push_back(i % 2 ? 1 : 2);
            }
            // The common part is then all.size() - 2 * kDifferences.
        } else {
            for (int k = 0; k < 2 * kDifferences; ++k)
                side[std::size_t(rng() % all.size())] = 1 + k % 2;
        }
        for (std::size_t i = 0; i < all.size(); ++i) {
            const QByteArray change(kChangeBytes, 'c');
            if (side[i] != 2)
                a.add(all[i], change);
            if (side[i] != 1)
                b.add(all[i], change);
        }
        QByteArray full;
        std::vector<Timestamp> sorted(a.index.items());
        appendTimestampList(full, sorted, true);
        baseline = std::size_t(full.size());
        state.ResumeTiming();
        stats = sim::reconcile(a, b);
        if (a.index.count() != b.index.count())
            state.SkipWithError("the sets did not converge");
    }
    state.counters["messages"] = stats.messages;
    state.counters["round_trips"] = (stats.messages + 1) / 2;
    state.counters["total_KB"] = double(stats.bytes) / 1000.0;
    state.counters["all_timestamps_KB"] = double(baseline) / 1000.0;
}

void BM_Reconcile100kSpread(benchmark::State& state)
{
    run(state, false);
}
void BM_Reconcile100kClustered(benchmark::State& state)
{
    run(state, true);
}

BENCHMARK(BM_Reconcile100kSpread)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Reconcile100kClustered)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
