// The pantrel-relay executable: options, the printed port, SIGTERM without loss, and a
// node killed in the middle of a write.
#include "relay_client.h"
#include "shared_postgres.h"
#include "store/sync/protocol/sync_message.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

using namespace pantrel::store;
using namespace pantrel::store::sync;
using pantrel::relay::testing::PostgresCluster;
using pantrel::relay::testing::RelayClient;
using pantrel::relay::testing::SharedPostgres;

namespace {

// Wraps one run of the executable. start() must succeed before port means anything, and
// terminate() reports how the run ended.
struct RelayProcess {
    QProcess process;
    quint16 port = 0;

    bool start(const QStringList& args, const QByteArray& postgresUrl = {})
    {
        if (!postgresUrl.isEmpty()) {
            // Through the environment, as an operator keeps a password out of `ps`.
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("PANTREL_RELAY_POSTGRES"), QString::fromUtf8(postgresUrl));
            process.setProcessEnvironment(env);
        }
        process.setProgram(QStringLiteral(PANTREL_RELAY_EXECUTABLE));
        process.setArguments(args);
        process.start();
        // The relay prints its port as its first line on standard output, so the first readable
        // data also shows that it is up. A relay that exits on an error leaves nothing to read and
        // start() returns false.
        if (!process.waitForStarted(5000) || !process.waitForReadyRead(5000))
            return false;
        const QByteArray line = process.readLine().trimmed();
        if (!line.startsWith("port "))
            return false;
        // Skips the five characters of "port ", so "port 40123" gives 40123. Text that is not a
        // number gives 0, which the next line reports as a failure.
        port = quint16(line.mid(5).toUInt());
        return port != 0;
    }

    // Returns the exit code, -1 if the process is still running after ten seconds, or -2 if it
    // crashed or was killed by a signal. Comparing with 0 therefore demands an orderly exit.
    int terminate()
    {
        if (process.processId() > 0) // 0 once ended: kill(0) would reach this process group
            ::kill(pid_t(process.processId()), SIGTERM);
        // waitForFinished answers false for a process that has already been seen to end.
        if (process.state() != QProcess::NotRunning && !process.waitForFinished(10000))
            return -1;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    }
};

// One 64-byte change for owner 4. All requests built here carry the same key, so the first binds
// it and later ones are accepted.
SyncMessage request(std::uint64_t millis)
{
    SyncMessage m;
    m.ownerId.fill(4);
    m.type = MessageType::Request;
    m.writeKey = WriteKey{};
    Timestamp t;
    t.millis = millis;
    m.timestamps = {t};
    m.changes = {QByteArray(64, 'c')};
    return m;
}

// Shared by both storages. Counts the answers the client received before the close, then starts a
// second process on the same storage and checks that it holds at least that many changes.
void stopsOnSigtermWithEveryAcknowledgedChangeKept(const QStringList& storage,
                                                   const QByteArray& postgresUrl)
{
    const QStringList args = QStringList{QStringLiteral("--listen"),
                                         QStringLiteral("127.0.0.1"),
                                         QStringLiteral("--port"),
                                         QStringLiteral("0"),
                                         QStringLiteral("--token"),
                                         QStringLiteral("t1"),
                                         QStringLiteral("--log-level"),
                                         QStringLiteral("debug"),
                                         QStringLiteral("--health-interval"),
                                         QStringLiteral("1")} +
                             storage;
    RelayProcess relay;
    ASSERT_TRUE(relay.start(args, postgresUrl));
    RelayClient client;
    ASSERT_TRUE(client.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/?token=t1").arg(relay.port))));
    for (std::uint64_t i = 1; i <= 50; ++i)
        ASSERT_FALSE(client.roundTrip(encodeMessage(request(i))).isEmpty());
    // The predicate is never true, so this is a plain pause that keeps the event loop turning.
    // 1300 ms outlasts the one-second health interval set above.
    RelayClient::waitFor([] { return false; }, 1300); // a health line is due

    // More writes in flight when the signal arrives: each acknowledged one is kept.
    for (std::uint64_t i = 51; i <= 80; ++i)
        client.send(encodeMessage(request(i)));
    // Hands the queued frames to the operating system now, since the client's socket otherwise
    // writes as its event loop runs.
    client.ws.flush();
    // Waiting for five answers makes the signal land after the burst has begun to be processed,
    // with later writes possibly still pending.
    RelayClient::waitFor([&] { return client.inbox.size() >= 5; }, 5000);
    ::kill(pid_t(relay.process.processId()), SIGTERM);
    // Answers that arrive up to the close still land in the inbox and count as acknowledged.
    RelayClient::waitFor([&] { return client.ws.state() == QAbstractSocket::UnconnectedState; },
                         10000);
    // The first 50 answers were taken out by roundTrip(), so the inbox holds those of the second
    // burst alone: 12 of them make 62.
    const std::size_t acknowledged = 50 + client.inbox.size();
    std::printf("[ %zu of 80 acknowledged before the close ]\n", acknowledged);
    EXPECT_EQ(relay.terminate(), 0);
    const QByteArray log = relay.process.readAllStandardError();
    EXPECT_FALSE(log.contains("t1")); // the token is never logged
    EXPECT_TRUE(log.contains("stopping"));
    // The health line was written during the pause, with one client and one owner present. The
    // trailing comma keeps "owners 1" from matching "owners 10".
    EXPECT_TRUE(log.contains("health: connections 1, owners 1,")) << log.toStdString();

    RelayProcess again;
    ASSERT_TRUE(again.start(args, postgresUrl));
    RelayClient reader;
    ASSERT_TRUE(reader.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/?token=t1").arg(again.port))));
    SyncMessage initial;
    initial.ownerId.fill(4);
    initial.type = MessageType::Request;
    // A single range without an upper bound and with no timestamps says the device has nothing, so
    // the relay answers with the changes it holds.
    initial.ranges = {Range{std::nullopt, RangeType::Timestamps, {}, {}}};
    const SyncMessage answer = decodeMessage(reader.roundTrip(encodeMessage(initial)));
    // At least, not exactly: a write may be stored although its answer no longer reached the
    // client before the close.
    EXPECT_GE(answer.changes.size(), acknowledged);
    EXPECT_EQ(again.terminate(), 0);
}

TEST(RelayProcess, StopsOnSigtermWithEveryAcknowledgedChangeKeptOnSQLite)
{
    // Declared here so that the database file outlives both relay processes.
    QTemporaryDir dir;
    stopsOnSigtermWithEveryAcknowledgedChangeKept(
        {QStringLiteral("--db"), dir.filePath(QStringLiteral("relay.db"))}, {});
}

TEST(RelayProcess, StopsOnSigtermWithEveryAcknowledgedChangeKeptOnPostgreSQL)
{
    const QByteArray url = SharedPostgres::database();
    ASSERT_FALSE(url.isEmpty());
    stopsOnSigtermWithEveryAcknowledgedChangeKept({}, url);
}

// Polls a query until it returns `expected` (as text) or the time runs out.
bool waitForScalar(const QByteArray& url, const QByteArray& sql, const QByteArray& expected,
                   int timeoutMs)
{
    // A failed connection or query reads as "", which does not match and is simply tried again
    // until the time runs out.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (PostgresCluster::scalar(url, sql) == expected)
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50); // lets sockets write
        ::usleep(20 * 1000);
    }
    return false;
}

// Kills a relay while a batch of 500 changes waits inside its transaction, then checks that the
// database shows the state before the batch and that a new process can take the same batch.
TEST(RelayProcess, ANodeKilledMidWriteLeavesNoPartialBatchAndARestartedNodeContinues)
{
    const QByteArray url = SharedPostgres::database();
    ASSERT_FALSE(url.isEmpty());
    const QStringList args = {QStringLiteral("--port"), QStringLiteral("0")};
    RelayProcess relay;
    ASSERT_TRUE(relay.start(args, url));
    RelayClient client;
    ASSERT_TRUE(client.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(relay.port))));
    // This write goes through before the lock is taken. It binds the key and leaves exactly one
    // stored change, the count expected after the kill.
    ASSERT_EQ(decodeMessage(client.roundTrip(encodeMessage(request(1)))).error,
              ResponseError::NoError);

    // Holds the relay's next write inside its transaction: its owner row is locked and
    // updated, its changes wait for this lock.
    PGconn* holder = PQconnectdb(url.constData());
    ASSERT_EQ(PQstatus(holder), CONNECTION_OK);
    PQclear(PQexec(holder, "BEGIN"));
    // A SHARE lock conflicts with the lock an INSERT needs but not with reading, so the relay's
    // write stalls while queries still work.
    PGresult* locked = PQexec(holder, "LOCK TABLE relay_change IN SHARE MODE");
    ASSERT_EQ(PQresultStatus(locked), PGRES_COMMAND_OK);
    PQclear(locked);

    // Keeps the owner and key of request() and replaces its single change with 500, stamped 1000
    // to 1499.
    SyncMessage batch = request(1000);
    batch.timestamps.clear();
    batch.changes.clear();
    for (std::uint64_t i = 0; i < 500; ++i) {
        Timestamp t;
        t.millis = 1000 + i;
        batch.timestamps.push_back(t);
        batch.changes.push_back(QByteArray(64, 'b'));
    }
    client.send(encodeMessage(batch));
    const QByteArray waiting = "SELECT count(*) FROM pg_stat_activity WHERE application_name = "
                               "'pantrel-relay' AND wait_event_type = 'Lock'";
    // Seeing the relay's session wait for a lock proves the transaction is open. Killing it
    // earlier could miss the write altogether.
    ASSERT_TRUE(waitForScalar(url, waiting, "1", 10000));
    ::kill(pid_t(relay.process.processId()), SIGKILL);
    // SIGKILL cannot be handled, so the relay gets no chance to finish or roll back by itself.
    ASSERT_TRUE(relay.process.waitForFinished(5000));
    // The server notices the lost client while the write still waits and rolls it back.
    const bool gone = waitForScalar(
        url, "SELECT count(*) FROM pg_stat_activity WHERE application_name = 'pantrel-relay'", "0",
        10000);
    // The lock is released before `gone` is checked, so the holder's connection is closed
    // whichever way the wait went.
    PQclear(PQexec(holder, "COMMIT"));
    PQfinish(holder);
    EXPECT_TRUE(gone);
    // Had the session outlived the first wait, releasing the lock would let it run on, so the
    // counts below are read only after it has left.
    EXPECT_TRUE(waitForScalar(url,
                              "SELECT count(*) FROM pg_stat_activity WHERE application_name = "
                              "'pantrel-relay'",
                              "0", 10000));
    EXPECT_EQ(PostgresCluster::scalar(url, "SELECT count(*) FROM relay_change"), "1");
    // The owner's byte count is updated in the same transaction as the changes and must roll back
    // with them: 64 bytes for the one change left. PostgreSQL prints true as "t".
    EXPECT_EQ(PostgresCluster::scalar(
                  url, "SELECT stored_bytes = (SELECT sum(length(change)) FROM relay_change) "
                       "FROM relay_owner"),
              "t");

    // Another node over the same database carries on: the batch goes through now, the
    // bound key still holds, and a device gets everything.
    RelayProcess again;
    ASSERT_TRUE(again.start(args, url));
    RelayClient next;
    ASSERT_TRUE(next.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(again.port))));
    EXPECT_EQ(decodeMessage(next.roundTrip(encodeMessage(batch))).error, ResponseError::NoError);
    SyncMessage wrongKey = request(5000);
    // Differs from the key bound by the first write, so the new process has to find the binding in
    // the database.
    wrongKey.writeKey->fill(7);
    EXPECT_EQ(decodeMessage(next.roundTrip(encodeMessage(wrongKey))).error,
              ResponseError::WriteKeyError);
    SyncMessage initial;
    initial.ownerId.fill(4);
    initial.type = MessageType::Request;
    initial.ranges = {Range{std::nullopt, RangeType::Timestamps, {}, {}}};
    // The first change plus the 500 of the batch; the one sent with the wrong key is not among
    // them.
    EXPECT_EQ(decodeMessage(next.roundTrip(encodeMessage(initial))).changes.size(), 501u);
    EXPECT_EQ(again.terminate(), 0);
}

// The cases are no storage at all, two storages at once, a server that cannot be reached, a folder
// that does not exist and an unknown log level.
TEST(RelayProcess, RefusesBadOptions)
{
    for (const QStringList& args :
         {QStringList{QStringLiteral("--port"), QStringLiteral("0")},
          QStringList{QStringLiteral("--db"), QStringLiteral("x.db"), QStringLiteral("--postgres"),
                      QStringLiteral("host=127.0.0.1")},
          QStringList{QStringLiteral("--postgres"), QStringLiteral("host=127.0.0.1 port=1")},
          QStringList{QStringLiteral("--db"), QStringLiteral("/nonexistent/dir/x.db")},
          QStringList{QStringLiteral("--db"), QStringLiteral("x.db"), QStringLiteral("--log-level"),
                      QStringLiteral("loud")}}) {
        QProcess p;
        p.start(QStringLiteral(PANTREL_RELAY_EXECUTABLE), args);
        // A relay that accepted the options would go on serving, so the wait itself fails for it.
        ASSERT_TRUE(p.waitForFinished(10000));
        EXPECT_NE(p.exitCode(), 0) << args.join(u' ').toStdString();
    }
}

} // namespace
