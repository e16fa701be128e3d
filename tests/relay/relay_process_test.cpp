// The pantrel-relay executable: options, the printed port, SIGTERM without loss.
#include "relay_client.h"
#include "store/sync/sync_message.h"

#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

using namespace pantrel::store;
using namespace pantrel::store::sync;
using pantrel::relay::testing::RelayClient;

namespace {

struct RelayProcess {
    QProcess process;
    quint16 port = 0;

    bool start(const QStringList& args)
    {
        process.setProgram(QStringLiteral(PANTREL_RELAY_EXECUTABLE));
        process.setArguments(args);
        process.start();
        if (!process.waitForStarted(5000) || !process.waitForReadyRead(5000))
            return false;
        const QByteArray line = process.readLine().trimmed();
        if (!line.startsWith("port "))
            return false;
        port = quint16(line.mid(5).toUInt());
        return port != 0;
    }

    int terminate()
    {
        ::kill(pid_t(process.processId()), SIGTERM);
        if (!process.waitForFinished(10000))
            return -1;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    }
};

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

TEST(RelayProcess, StopsOnSigtermWithEveryAcknowledgedChangeKept)
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("relay.db"));
    const QStringList args = {QStringLiteral("--listen"),    QStringLiteral("127.0.0.1"),
                              QStringLiteral("--port"),      QStringLiteral("0"),
                              QStringLiteral("--db"),        db,
                              QStringLiteral("--token"),     QStringLiteral("t1"),
                              QStringLiteral("--log-level"), QStringLiteral("debug")};
    RelayProcess relay;
    ASSERT_TRUE(relay.start(args));
    {
        RelayClient client;
        ASSERT_TRUE(
            client.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/?token=t1").arg(relay.port))));
        for (std::uint64_t i = 1; i <= 50; ++i)
            ASSERT_FALSE(client.roundTrip(encodeMessage(request(i))).isEmpty());
    }
    EXPECT_EQ(relay.terminate(), 0);
    const QByteArray log = relay.process.readAllStandardError();
    EXPECT_FALSE(log.contains("t1")); // the token is never logged
    EXPECT_TRUE(log.contains("stopping"));

    RelayProcess again;
    ASSERT_TRUE(again.start(args));
    RelayClient client;
    ASSERT_TRUE(client.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/?token=t1").arg(again.port))));
    SyncMessage initial;
    initial.ownerId.fill(4);
    initial.type = MessageType::Request;
    initial.ranges = {Range{std::nullopt, RangeType::Timestamps, {}, {}}};
    const SyncMessage answer = decodeMessage(client.roundTrip(encodeMessage(initial)));
    EXPECT_EQ(answer.changes.size(), 50u);
    EXPECT_EQ(again.terminate(), 0);
}

TEST(RelayProcess, RefusesBadOptions)
{
    for (const QStringList& args :
         {QStringList{QStringLiteral("--port"), QStringLiteral("0")},
          QStringList{QStringLiteral("--db"), QStringLiteral("/nonexistent/dir/x.db")},
          QStringList{QStringLiteral("--db"), QStringLiteral("x.db"), QStringLiteral("--log-level"),
                      QStringLiteral("loud")}}) {
        QProcess p;
        p.start(QStringLiteral(PANTREL_RELAY_EXECUTABLE), args);
        ASSERT_TRUE(p.waitForFinished(10000));
        EXPECT_NE(p.exitCode(), 0) << args.join(u' ').toStdString();
    }
}

} // namespace
