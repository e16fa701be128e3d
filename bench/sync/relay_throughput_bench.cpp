// The pantrel-relay executable on loopback: 50 connections of 10 owners (5 each, all
// subscribed) push batches of 10 changes, one batch in flight per connection. Reports
// changes stored and broadcast per second and the relay's peak memory.
// Arguments: storage (0 SQLite, 1 PostgreSQL on a throwaway cluster on 127.0.0.1 with
// fsync on) and the number of relay nodes, the connections spread evenly over them.
#include "postgres_cluster.h"
#include "store/sync/protocol/sync_message.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebSocket>
#include <benchmark/benchmark.h>
#include <csignal>
#include <memory>
#include <unistd.h>

using namespace pantrel::store;
using namespace pantrel::store::sync;
using pantrel::relay::testing::PostgresCluster;

namespace {

constexpr int kConnections = 50;
constexpr int kOwners = 10;
constexpr int kBatch = 10;
constexpr int kBatchesPerConnection = 40;
constexpr int kChangeBytes = 300;

// VmHWM is the peak resident size in kB, as Linux keeps it. From "VmHWM:  20480 kB" the name is
// cut off and the first word left is 20480. Returns -1 when the file or the line is missing, so it
// has to run while the process is alive.
qint64 peakMemoryKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

// User plus system CPU seconds the process has used (the machine may be shared, so
// changes per relay CPU second is the steadier figure).
double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // The process name stands in parentheses and may hold spaces, so counting starts after the
    // last ')'. The first field left is the state, number 3 in the file, which puts user time (14)
    // at index 11 and system time (15) at index 12.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    // Both are in clock ticks: at 100 ticks a second, 150 + 50 give 2 seconds.
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

PostgresCluster*& clusterSlot()
{
    static PostgresCluster* c = nullptr;
    return c;
}

// The first call starts the cluster; later ones return the same result, null included, so a
// failure is printed once and not retried.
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

void BM_RelayThroughput(benchmark::State& state)
{
    // The function runs for several argument sets, but a process may have one QCoreApplication,
    // and that keeps references to argc and argv. Hence all of this is static.
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    (void)app;
    const bool postgres = state.range(0) == 1;
    const int nodes = int(state.range(1));
    if (postgres && !cluster()) {
        state.SkipWithError("no PostgreSQL cluster");
        return;
    }
    double storedPerSecond = 0, broadcastPerSecond = 0;
    qint64 peak = 0;
    double perCpuSecond = 0;
    bool failed = false;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QByteArray database = postgres ? cluster()->createDatabase() : QByteArray();
        std::vector<std::unique_ptr<QProcess>> relays;
        std::vector<QUrl> urls;
        for (int n = 0; n < nodes; ++n) {
            auto relay = std::make_unique<QProcess>();
            QStringList args = {QStringLiteral("--port"), QStringLiteral("0"),
                                QStringLiteral("--log-level"), QStringLiteral("error")};
            if (postgres)
                args << QStringLiteral("--postgres") << QString::fromUtf8(database);
            else
                args << QStringLiteral("--db") << dir.filePath(QStringLiteral("relay.db"));
            // PANTREL_BENCH_PG_CONNECTIONS tries other write pool sizes.
            if (postgres && qEnvironmentVariableIsSet("PANTREL_BENCH_PG_CONNECTIONS"))
                args << QStringLiteral("--postgres-connections")
                     << qEnvironmentVariable("PANTREL_BENCH_PG_CONNECTIONS");
            // Standard error goes to a file, which leaves standard output to the port line and
            // keeps the log for the report at the end.
            relay->setStandardErrorFile(dir.filePath(QStringLiteral("relay%1.log").arg(n)));
            relay->start(QStringLiteral(PANTREL_RELAY_EXECUTABLE), args);
            // No event loop is running yet, so the wait is a blocking one. Port 0 leaves the
            // choice of port to the relay's side; the first line names it after five characters,
            // which mid(5) drops.
            relay->waitForReadyRead(10000);
            const quint16 port = quint16(relay->readLine().trimmed().mid(5).toUInt());
            urls.push_back(QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(port)));
            relays.push_back(std::move(relay));
        }

        std::vector<std::unique_ptr<QWebSocket>> sockets;
        int open = 0, done = 0, acknowledged = 0;
        quint64 broadcastChanges = 0;
        // Per connection: 0 until the subscription is answered, -1 while waiting for the others,
        // then the number of the batch in flight, 1 to 40.
        std::vector<int> sent(kConnections, 0);
        auto request = [&](int c, int batch, Subscription sub) {
            SyncMessage m;
            m.ownerId.fill(std::uint8_t(c % kOwners));
            m.type = MessageType::Request;
            m.writeKey = WriteKey{};
            m.subscription = sub;
            for (int k = 0; k < kBatch; ++k) {
                Timestamp t;
                // Batches lie 100 ms apart and hold 10 changes, so they never overlap: batch 2, k
                // 3 gives 1,000,203. The counter keeps apart the connections that share an owner,
                // such as 3 and 13.
                t.millis = 1'000'000 + std::uint64_t(batch) * 100 + std::uint64_t(k);
                t.counter = std::uint16_t(c);
                m.timestamps.push_back(t);
                m.changes.push_back(QByteArray(kChangeBytes, 'x'));
            }
            if (sub != Subscription::None) {
                m.timestamps.clear();
                m.changes.clear();
            }
            return encodeMessage(m);
        };
        QEventLoop loop;
        QElapsedTimer clock;
        for (int c = 0; c < kConnections; ++c) {
            auto ws = std::make_unique<QWebSocket>();
            QWebSocket* s = ws.get();
            QObject::connect(s, &QWebSocket::connected, [&, s] {
                s->sendBinaryMessage(request(0, 0, Subscription::Subscribe));
            });
            QObject::connect(s, &QWebSocket::binaryMessageReceived, [&, s, c](const QByteArray& b) {
                const SyncMessage m = decodeMessage(b);
                if (m.type == MessageType::Broadcast) {
                    broadcastChanges += m.changes.size();
                    return;
                }
                // The first answer on each connection raises open. The 50th makes the comparison
                // false and falls through to the start below.
                if (sent[std::size_t(c)] == 0 && ++open < kConnections) {
                    sent[std::size_t(c)] = -1; // subscribed, waiting for the others
                    return;
                }
                // The clock becomes valid here, so this runs once. All connections start together,
                // and connecting and subscribing stay outside the measured seconds.
                if (open == kConnections && !clock.isValid()) {
                    clock.start();
                    for (int k = 0; k < kConnections; ++k) {
                        sent[std::size_t(k)] = 1;
                        sockets[std::size_t(k)]->sendBinaryMessage(
                            request(k, 1, Subscription::None));
                    }
                    return;
                }
                if (sent[std::size_t(c)] <= 0)
                    return;
                // An answer releases the next batch. A connection stops after its 40th, and the
                // last one to stop ends the loop.
                ++acknowledged;
                if (sent[std::size_t(c)] < kBatchesPerConnection) {
                    ++sent[std::size_t(c)];
                    s->sendBinaryMessage(request(c, sent[std::size_t(c)], Subscription::None));
                } else if (++done == kConnections) {
                    loop.quit();
                }
            });
            s->open(urls[std::size_t(c % nodes)]);
            sockets.push_back(std::move(ws));
        }
        auto relayCpu = [&] {
            double sum = 0;
            for (const auto& r : relays)
                sum += cpuSeconds(r->processId());
            return sum;
        };
        double cpuBefore = 0;
        state.ResumeTiming();
        QObject::connect(&loop, &QObject::destroyed, [] {});
        // Read once the loop runs, which leaves the CPU time of the relays' start-up out of the
        // difference.
        QTimer::singleShot(0, [&] { cpuBefore = relayCpu(); });
        // Bounded: a stuck run ends after a minute instead of hanging.
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        const double cpuUsed = relayCpu() - cpuBefore;
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        state.PauseTiming();
        // Let the last broadcasts arrive before counting them.
        QEventLoop settle;
        // The seconds are already taken, so this half second does not lower the rates.
        QTimer::singleShot(500, &settle, &QEventLoop::quit);
        settle.exec();
        storedPerSecond = double(acknowledged) * kBatch / seconds;
        broadcastPerSecond = double(broadcastChanges) / seconds;
        peak = 0;
        for (const auto& r : relays)
            peak = std::max(peak, peakMemoryKb(r->processId()));
        perCpuSecond = cpuUsed > 0 ? double(acknowledged) * kBatch / cpuUsed : 0;
        // Closed before the relays are stopped and while the locals the handlers refer to still
        // exist.
        sockets.clear();
        for (std::size_t n = 0; n < relays.size(); ++n) {
            const auto& r = relays[n];
            // The id is 0 for a relay that never ran or has ended, and kill() with 0 would signal
            // this benchmark's whole process group.
            if (r->processId() > 0)
                ::kill(pid_t(r->processId()), SIGTERM);
            r->waitForFinished(10000);
            if (r->exitStatus() != QProcess::NormalExit || r->exitCode() != 0) {
                QFile log(dir.filePath(QStringLiteral("relay%1.log").arg(n)));
                log.open(QIODevice::ReadOnly);
                std::fprintf(stderr, "relay %zu ended badly:\n%s\n", n,
                             log.readAll().right(3000).constData());
                // Only noted here, so that the remaining relays are still stopped.
                failed = true;
            }
        }
        state.ResumeTiming();
    }
    if (failed)
        state.SkipWithError("a relay ended badly");
    state.counters["stored_changes_per_s"] = storedPerSecond;
    state.counters["broadcast_changes_per_s"] = broadcastPerSecond;
    state.counters["stored_per_relay_cpu_s"] = perCpuSecond;
    state.counters["relay_peak_MB"] = double(peak) / 1024.0;
}

// The work happens in other processes, so real time is measured instead of this process's CPU
// time.
BENCHMARK(BM_RelayThroughput)
    ->ArgNames({"postgres", "nodes"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace

// The cluster is stopped and removed once the benchmarks are done.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Null, and so a no-op, when only SQLite ran or the start failed.
    delete clusterSlot();
    return 0;
}
