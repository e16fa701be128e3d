// A device reconciling with a relay on loopback, on each storage: both hold 100,000
// timestamps, 100 of each side's missing on the other. Reports round trips, bytes and the
// wall time of the whole exchange (the relay reads its set cold, as after a start).
// Argument: 0 SQLite, 1 PostgreSQL (a throwaway cluster on 127.0.0.1, fsync on).
// Also: how long a change written through one relay node takes to reach a device
// subscribed on another node over the same PostgreSQL database.
#include "postgres_cluster.h"
#include "relay/relay_server.h"
#include "relay_client.h"
#include "store/sync/protocol/sync_message.h"
#include "sync_peer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <random>

using namespace pantrel::relay;
using namespace pantrel::store;
using namespace pantrel::store::sync;
using pantrel::relay::testing::PostgresCluster;
using pantrel::relay::testing::RelayClient;

namespace {

constexpr int kChanges = 100000;
constexpr int kDifferences = 100;
constexpr int kChangeBytes = 310;

// QCoreApplication keeps references to argc and argv, so both are static and outlive this call.
// The object is made on the first call and never deleted.
QCoreApplication& app()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* instance = new QCoreApplication(argc, argv);
    return *instance;
}

// Lets main() delete the cluster without calling cluster(), which would start one at the end of a
// run that had used none.
PostgresCluster*& clusterSlot()
{
    static PostgresCluster* c = nullptr;
    return c;
}

// Starts the cluster on the first call and hands out the same pointer afterwards. A failed start
// is remembered as null and not tried again, so callers check the result before createDatabase().
PostgresCluster* cluster()
{
    static PostgresCluster* c = clusterSlot() = [] {
        auto* p = new PostgresCluster;
        QString error;
        if (!p->start(&error, true)) {
            std::fprintf(stderr, "no PostgreSQL: %s\n", qPrintable(error));
            delete p;
            return static_cast<PostgresCluster*>(nullptr);
        }
        return p;
    }();
    return c;
}

SyncMessage header(bool withKey)
{
    SyncMessage m;
    // The same owner in each message, since the loaded changes and the later exchange must concern
    // one set.
    m.ownerId.fill(5);
    m.type = MessageType::Request;
    if (withKey)
        m.writeKey = WriteKey{};
    return m;
}

void BM_RelayReconcile100k(benchmark::State& state)
{
    app();
    const bool postgres = state.range(0) == 1;
    if (postgres && !cluster()) {
        state.SkipWithError("no PostgreSQL cluster");
        return;
    }
    // Overwritten in each iteration, so the counters describe the last one.
    std::size_t messages = 0, bytes = 0;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        RelayOptions options;
        options.databasePath = dir.filePath(QStringLiteral("relay.db"));
        if (postgres)
            options.postgres = cluster()->createDatabase();
        auto relay = std::make_unique<RelayServer>(options);
        if (!relay->start()) {
            state.SkipWithError("relay did not start");
            return;
        }
        // The fixed seed gives each iteration and both storages the same timestamps and the same
        // differences.
        std::mt19937_64 rng(7);
        std::vector<Timestamp> all;
        std::uint64_t millis = 1'600'000'000'000;
        for (int i = 0; i < kChanges + kDifferences; ++i) {
            // Steps of 1 to 60,000 ms keep the list strictly ascending and free of duplicates.
            millis += 1 + rng() % 60000;
            Timestamp t;
            t.millis = millis;
            t.node.fill(std::uint8_t(1 + rng() % 2));
            all.push_back(t);
        }
        // 0 is known to both, 1 is missing on the device, 2 is missing on the relay.
        std::vector<int> side(all.size(), 0);
        // k grows only when an unassigned index is drawn, so a repeated draw is simply tried
        // again. k = 0 marks side 1, k = 1 marks side 2, and so on up to 199: exactly 100 each.
        for (int k = 0; k < 2 * kDifferences;) {
            const std::size_t i = std::size_t(rng() % all.size());
            if (side[i] == 0)
                side[i] = 1 + k++ % 2;
        }
        sim::SyncPeer device;
        std::vector<Timestamp> relaySide;
        const QByteArray change(kChangeBytes, 'c');
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (side[i] != 1)
                device.add(all[i], change);
            if (side[i] != 2)
                relaySide.push_back(all[i]);
        }
        RelayClient client;
        client.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(relay->port())));
        for (std::size_t from = 0; from < relaySide.size();) {
            // A change that addChange() refuses stays at from and opens the next message. The loop
            // therefore relies on an empty message taking at least one change.
            MessageBuilder load(header(true));
            while (from < relaySide.size() && load.addChange(relaySide[from], change))
                ++from;
            client.roundTrip(encodeMessage(load.take()));
        }
        // A fresh node: nothing of the owner is cached.
        relay.reset();
        // The old relay is already gone here, so two never have the same database open. The port
        // is read again below, as the new server may listen on another.
        relay = std::make_unique<RelayServer>(options);
        relay->start();
        RelayClient fresh;
        fresh.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(relay->port())));
        state.ResumeTiming();

        QElapsedTimer clock;
        clock.start();
        MessageBuilder first(header(true));
        addInitialRanges(device.index, first);
        QByteArray message = encodeMessage(first.take());
        messages = 0;
        bytes = 0;
        // Each turn sends one request and feeds the answer to the device, which returns its next
        // request, or nothing when it is finished. The limit of 100 messages, or 50 round trips,
        // ends an exchange that does not converge.
        while (!message.isEmpty() && messages < 100) {
            ++messages;
            bytes += std::size_t(message.size());
            const QByteArray answer = fresh.roundTrip(message);
            ++messages;
            bytes += std::size_t(answer.size());
            message = device.receive(answer, MessageType::Request);
            if (!message.isEmpty()) {
                // The device's request is given the owner the relay was loaded under. This
                // decoding and encoding falls within the measured time.
                SyncMessage m = decodeMessage(message);
                m.ownerId.fill(5);
                message = encodeMessage(m);
            }
        }
        seconds = double(clock.nsecsElapsed()) / 1e9;
        state.PauseTiming();
        if (device.index.count() != std::uint64_t(kChanges + kDifferences))
            state.SkipWithError("the device did not get everything");
        // Stopped while the timer is paused; left to the end of the scope, the shutdown would be
        // timed.
        relay.reset();
        state.ResumeTiming();
    }
    state.counters["round_trips"] = double(messages / 2);
    state.counters["total_KB"] = double(bytes) / 1000.0;
    state.counters["wall_ms"] = seconds * 1000.0;
}

// One change at a time through node A; the device on node B gets it as a Broadcast.
// Reports medians of the acknowledgement on A and of the arrival on B, from the push.
void BM_CrossNodeBroadcast(benchmark::State& state)
{
    app();
    if (!cluster()) {
        state.SkipWithError("no PostgreSQL cluster");
        return;
    }
    RelayOptions options;
    options.postgres = cluster()->createDatabase();
    RelayServer nodeA(options), nodeB(options);
    if (!nodeA.start() || !nodeB.start()) {
        state.SkipWithError("relay did not start");
        return;
    }
    RelayClient writer, reader;
    writer.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(nodeA.port())));
    reader.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(nodeB.port())));
    SyncMessage subscribe = header(false);
    subscribe.subscription = Subscription::Subscribe;
    // Waits for the answer before the first push, which could otherwise overtake the subscription.
    reader.roundTrip(encodeMessage(subscribe));
    std::vector<double> acks, arrivals;
    std::uint64_t millis = 1'700'000'000'000;
    for (auto _ : state) {
        SyncMessage push = header(true);
        Timestamp t;
        t.millis = ++millis;
        push.timestamps = {t};
        push.changes = {QByteArray(kChangeBytes, 'c')};
        QElapsedTimer clock;
        clock.start();
        writer.send(encodeMessage(push));
        bool acknowledged = false, arrived = false;
        // The two messages may come in either order. Times are taken when this condition is
        // evaluated, and each inbox is emptied so that the next iteration sees only its own
        // message.
        RelayClient::waitFor(
            [&] {
                if (!acknowledged && !writer.inbox.empty()) {
                    acknowledged = true;
                    writer.inbox.clear();
                    acks.push_back(double(clock.nsecsElapsed()) / 1e6);
                }
                if (!arrived && !reader.inbox.empty()) {
                    arrived = true;
                    reader.inbox.clear();
                    arrivals.push_back(double(clock.nsecsElapsed()) / 1e6);
                }
                return acknowledged && arrived;
            },
            5000);
        if (!arrived) {
            state.SkipWithError("the change did not reach the other node");
            break;
        }
    }
    // Works on a copy, so the caller's order is kept. 50 values give index 25, the upper of the
    // two middle ones.
    auto median = [](std::vector<double> v) {
        if (v.empty())
            return 0.0;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    state.counters["ack_ms_median"] = median(acks);
    state.counters["other_node_ms_median"] = median(arrivals);
    std::sort(arrivals.begin(), arrivals.end());
    // With 50 arrivals this is index 45, the 46th smallest. An empty list reports 0.
    state.counters["other_node_ms_p90"] =
        arrivals.empty() ? 0.0 : arrivals[arrivals.size() * 9 / 10];
}

BENCHMARK(BM_CrossNodeBroadcast)->Unit(benchmark::kMillisecond)->Iterations(50)->UseRealTime();

BENCHMARK(BM_RelayReconcile100k)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

} // namespace

// The cluster is stopped and removed once the benchmarks are done.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete clusterSlot();
    return 0;
}
