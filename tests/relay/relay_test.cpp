/*
 * Drives a relay running in the test's own thread through real WebSocket connections and checks
 * what it answers, stores and forwards. The fixture starts the server, and startRelay() replaces
 * it on the same port and storage, so a test can change tokens or quota, or restart, without
 * losing data. Tests write with push() and exchange(), then call pullAll(), which reconciles an
 * empty device over a new connection and so shows what was stored as a client would see it. Since
 * client and server share a thread, waiting has to go through RelayClient, which keeps the event
 * loop running.
 */
#include "relay/relay_server.h"
#include "relay_client.h"
#include "shared_postgres.h"
#include "store/sync/protocol/sync_message.h"
#include "sync_peer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pantrel::relay;
using namespace pantrel::store;
using namespace pantrel::store::sync;
using pantrel::relay::testing::RelayClient;
using pantrel::relay::testing::SharedPostgres;

namespace {

// With the defaults a stamp depends on millis alone, so repeating a number repeats the timestamp
// and makes a duplicate.
Timestamp ts(std::uint64_t millis, std::uint16_t counter = 0, std::uint8_t node = 1)
{
    Timestamp t;
    t.millis = millis;
    t.counter = counter;
    t.node.fill(node);
    return t;
}

OwnerIdBytes owner(std::uint8_t b)
{
    OwnerIdBytes id;
    id.fill(b);
    return id;
}

WriteKey key(std::uint8_t b)
{
    WriteKey k;
    k.fill(b);
    return k;
}

// With no stamps and no key this is a message that changes the subscription and writes nothing.
// The filling letter follows from the stamp, and changeSize lets the quota test reach its limit
// with few changes.
SyncMessage push(std::uint8_t ownerByte, std::optional<WriteKey> writeKey,
                 const std::vector<Timestamp>& stamps, int changeSize = 40,
                 Subscription sub = Subscription::None)
{
    SyncMessage m;
    m.ownerId = owner(ownerByte);
    m.type = MessageType::Request;
    m.writeKey = writeKey;
    m.subscription = sub;
    for (const Timestamp& t : stamps) {
        m.timestamps.push_back(t);
        m.changes.push_back(QByteArray(changeSize, char('a' + t.millis % 26)));
    }
    return m;
}

enum class Backend { Sqlite, Postgres };

// Every case runs against both storages: a client cannot tell them apart.
class RelayTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        // For SQLite the string stays empty; the rest of the options are the same for both
        // storages.
        if (GetParam() == Backend::Postgres) {
            postgres = SharedPostgres::database();
            ASSERT_FALSE(postgres.isEmpty());
        }
        startRelay();
    }

    void startRelay(QStringList tokens = {}, qint64 quota = 0)
    {
        // The old server goes first, because the new one takes over its port and its database.
        server.reset();
        RelayOptions options;
        options.databasePath = dir.filePath(QStringLiteral("relay.db"));
        options.postgres = postgres;
        options.tokens = tokens;
        options.quotaBytes = quota;
        // Zero on the first start, which lets the system choose; afterwards the port found below.
        options.port = port; // the same port again after a restart
        server = std::make_unique<RelayServer>(options);
        QString error;
        ASSERT_TRUE(server->start(&error)) << error.toStdString();
        port = server->port();
    }

    QUrl url(const QString& query = {}) const
    {
        QUrl u(QStringLiteral("ws://127.0.0.1:%1/").arg(port));
        if (!query.isEmpty())
            u.setQuery(query);
        return u;
    }

    SyncMessage exchange(RelayClient& client, const SyncMessage& m)
    {
        const QByteArray answer = client.roundTrip(encodeMessage(m));
        EXPECT_FALSE(answer.isEmpty());
        return decodeMessage(answer);
    }

    // Pulls everything the relay holds for an owner into a fresh peer.
    sim::SyncPeer pullAll(std::uint8_t ownerByte)
    {
        RelayClient client;
        EXPECT_TRUE(client.open(url()));
        sim::SyncPeer peer;
        SyncMessage request;
        request.ownerId = owner(ownerByte);
        request.type = MessageType::Request;
        MessageBuilder out(request);
        addInitialRanges(peer.index, out);
        QByteArray message = encodeMessage(out.take());
        // Ends when the peer has nothing more to ask; the cap keeps an exchange that does not
        // converge from hanging the test.
        for (int round = 0; round < 50 && !message.isEmpty(); ++round) {
            const QByteArray answer = client.roundTrip(message);
            if (answer.isEmpty())
                break;
            message = peer.receive(answer, MessageType::Request);
            if (!message.isEmpty()) {
                SyncMessage again = decodeMessage(message);
                // The owner is put back into the peer's follow-up so that later rounds still ask
                // for the same set.
                again.ownerId = owner(ownerByte);
                message = encodeMessage(again);
            }
        }
        return peer;
    }

    QTemporaryDir dir;
    QByteArray postgres;
    quint16 port = 0;
    // Declared after dir and so destroyed before it: the server closes its database before the
    // folder is deleted.
    std::unique_ptr<RelayServer> server;
};

TEST_P(RelayTest, StoresChangesAndAnswersTheInitialRequest)
{
    RelayClient client;
    ASSERT_TRUE(client.open(url()));
    std::vector<Timestamp> stamps;
    // Stamps run 1000, 1003 up to 1297, already ascending, so they can be compared directly with
    // the index, which lists its items in order.
    for (std::uint64_t i = 0; i < 100; ++i)
        stamps.push_back(ts(1000 + i * 3));
    const SyncMessage ack = exchange(client, push(1, key(9), stamps));
    EXPECT_EQ(ack.type, MessageType::Response);
    EXPECT_EQ(ack.error, ResponseError::NoError);
    EXPECT_TRUE(ack.changes.empty());
    EXPECT_EQ(server->stats().changesStored, 100u);

    const sim::SyncPeer peer = pullAll(1);
    EXPECT_EQ(peer.index.items(), stamps);
    EXPECT_EQ(pullAll(2).index.count(), 0u); // other owners see nothing
}

TEST_P(RelayTest, WriteKeyIsBoundOnTheFirstWrite)
{
    RelayClient client;
    ASSERT_TRUE(client.open(url()));
    EXPECT_EQ(exchange(client, push(1, key(9), {ts(10)})).error, ResponseError::NoError);
    EXPECT_EQ(exchange(client, push(1, key(8), {ts(11)})).error, ResponseError::WriteKeyError);
    // Once a key is bound, a write without one is refused like a write with the wrong one.
    EXPECT_EQ(exchange(client, push(1, std::nullopt, {ts(12)})).error,
              ResponseError::WriteKeyError);
    EXPECT_EQ(exchange(client, push(1, key(9), {ts(13)})).error, ResponseError::NoError);
    // The refused stamps 11 and 12 must be missing, so refusal also means not stored.
    EXPECT_EQ(pullAll(1).index.items(), (std::vector<Timestamp>{ts(10), ts(13)}));
    // Another owner binds its own key.
    EXPECT_EQ(exchange(client, push(2, key(8), {ts(11)})).error, ResponseError::NoError);
}

TEST_P(RelayTest, NewChangesAreBroadcastToOtherSubscribersOnly)
{
    RelayClient a, b, c;
    ASSERT_TRUE(a.open(url()));
    ASSERT_TRUE(b.open(url()));
    ASSERT_TRUE(c.open(url()));
    exchange(b, push(1, std::nullopt, {}, 40, Subscription::Subscribe));
    exchange(c, push(2, std::nullopt, {}, 40, Subscription::Subscribe)); // another owner
    // The writer subscribes in the very message that writes. The check on `a` below shows that it
    // still gets no broadcast of its own changes.
    exchange(a, push(1, key(9), {ts(5), ts(6)}, 40, Subscription::Subscribe));

    const QByteArray bytes = b.next();
    ASSERT_FALSE(bytes.isEmpty());
    const SyncMessage broadcast = decodeMessage(bytes);
    EXPECT_EQ(broadcast.type, MessageType::Broadcast);
    EXPECT_EQ(broadcast.timestamps, (std::vector<Timestamp>{ts(5), ts(6)}));
    // Silence can only be shown by waiting, so a short time-out stands for "nothing was sent".
    EXPECT_TRUE(c.next(200).isEmpty());
    EXPECT_TRUE(a.next(200).isEmpty());

    // Known changes are not forwarded again; after Unsubscribe nothing is forwarded.
    exchange(a, push(1, key(9), {ts(5)}));
    EXPECT_TRUE(b.next(200).isEmpty());
    exchange(b, push(1, std::nullopt, {}, 40, Subscription::Unsubscribe));
    exchange(a, push(1, key(9), {ts(7)}));
    EXPECT_TRUE(b.next(200).isEmpty());
}

TEST_P(RelayTest, ReconcilesWithADeviceOverTheWire)
{
    RelayClient client;
    ASSERT_TRUE(client.open(url()));
    std::vector<Timestamp> relayOnly, deviceOnly;
    std::vector<Timestamp> common;
    // Splits 3000 stamps in three: i = 5 goes to the relay only, i = 7 to the device only, i = 0
    // to both. That makes 31, 34 and 2935 stamps, so the two sides differ in a few scattered
    // places.
    for (std::uint64_t i = 0; i < 3000; ++i)
        (i % 97 == 5 ? relayOnly : i % 89 == 7 ? deviceOnly : common).push_back(ts(10000 + i * 11));
    std::vector<Timestamp> relaySide = common;
    relaySide.insert(relaySide.end(), relayOnly.begin(), relayOnly.end());
    // The relay's own stamps were appended after the common ones, so sorting restores ascending
    // order before the push.
    std::sort(relaySide.begin(), relaySide.end());
    exchange(client, push(1, key(9), relaySide));

    sim::SyncPeer device;
    for (const Timestamp& t : common)
        device.add(t, QByteArray(40, 'x'));
    for (const Timestamp& t : deviceOnly)
        device.add(t, QByteArray(40, 'y'));
    SyncMessage first;
    first.ownerId = owner(1);
    first.type = MessageType::Request;
    // The device sends the relay its missing changes, which is a write and needs the bound key.
    first.writeKey = key(9);
    MessageBuilder out(first);
    addInitialRanges(device.index, out);
    QByteArray message = encodeMessage(out.take());
    int rounds = 0;
    while (!message.isEmpty() && rounds < 20) {
        ++rounds;
        const QByteArray answer = client.roundTrip(message);
        ASSERT_FALSE(answer.isEmpty());
        message = device.receive(answer, MessageType::Request);
        // Each follow-up needs the owner and the key again before it is sent, for the same reason
        // as the first message.
        if (!message.isEmpty()) {
            SyncMessage m = decodeMessage(message);
            m.ownerId = owner(1);
            m.writeKey = key(9);
            message = encodeMessage(m);
        }
    }
    // Bounds the cost of reconciling: 65 scattered differences among 3000 stamps must be settled
    // within six round trips.
    EXPECT_LE(rounds, 6);
    EXPECT_EQ(device.index.count(), common.size() + relayOnly.size() + deviceOnly.size());
    // The device count above shows that the relay's changes came down; this one shows that the
    // device's went up. Both sides end with 3000.
    EXPECT_EQ(pullAll(1).index.count(), device.index.count());
}

TEST_P(RelayTest, QuotaAndOversizedChangesAreRefusedAndNothingIsStored)
{
    startRelay({}, 1000);
    RelayClient client;
    ASSERT_TRUE(client.open(url()));
    // Two changes of 400 bytes use 800 of the 1000 allowed. The next two would make 1600, and that
    // message is refused as a whole.
    EXPECT_EQ(exchange(client, push(1, key(9), {ts(1), ts(2)}, 400)).error, ResponseError::NoError);
    EXPECT_EQ(exchange(client, push(1, key(9), {ts(3), ts(4)}, 400)).error,
              ResponseError::QuotaError);
    EXPECT_EQ(exchange(client, push(1, key(9), {ts(1)}, 400)).error, // already stored: free
              ResponseError::NoError);
    EXPECT_EQ(pullAll(1).index.count(), 2u);

    // Back to the default quota, so the 1000-byte limit cannot be what refuses the big change.
    startRelay();
    RelayClient again;
    ASSERT_TRUE(again.open(url()));
    SyncMessage big = push(3, key(9), {ts(1), ts(2)}, 10);
    // One byte over the limit, next to a valid change of 10 bytes. The empty pull below shows that
    // the valid one is not stored either.
    big.changes[1] = QByteArray(int(kMaxEncryptedChange) + 1, 'z');
    // Sent as a raw frame below the message limit only because the header is tiny.
    EXPECT_EQ(exchange(again, big).error, ResponseError::WriteError);
    EXPECT_EQ(pullAll(3).index.count(), 0u);
}

TEST_P(RelayTest, MalformedAndForeignMessagesAreAnsweredWithoutHarm)
{
    RelayClient client;
    ASSERT_TRUE(client.open(url()));
    QByteArray broken = encodeMessage(push(1, key(9), {ts(1)}));
    // Cuts the message off inside its last change, so the decoder runs out of bytes.
    broken.chop(3);
    EXPECT_EQ(exchange(client, SyncMessage{}).type, MessageType::Response); // empty request
    const SyncMessage refused = decodeMessage(client.roundTrip(broken));
    EXPECT_EQ(refused.error, ResponseError::SyncError);

    QByteArray newer = encodeMessage(push(1, key(9), {ts(1)}));
    // The first byte of a message is the protocol version.
    newer[0] = 2;
    const QByteArray answer = client.roundTrip(newer);
    ASSERT_FALSE(answer.isEmpty());
    EXPECT_EQ(answer[0], 1); // the device learns the relay speaks version 1

    client.ws.sendTextMessage(QStringLiteral("hello"));
    EXPECT_TRUE(client.next(200).isEmpty());
    // Neither the truncated message nor the one with the other version left a change behind.
    EXPECT_EQ(pullAll(1).index.count(), 0u);
    // Still serving.
    EXPECT_EQ(exchange(client, push(1, key(9), {ts(1)})).error, ResponseError::NoError);
}

TEST_P(RelayTest, TokensAreCheckedAtTheHandshake)
{
    startRelay({QStringLiteral("s3cret"), QStringLiteral("other")});
    RelayClient none, wrong, right;
    EXPECT_FALSE(none.open(url()));
    // open() returns false once the socket falls back to unconnected, so a refused handshake shows
    // without a message being sent.
    EXPECT_FALSE(wrong.open(url(QStringLiteral("token=nope"))));
    ASSERT_TRUE(right.open(url(QStringLiteral("token=s3cret"))));
    EXPECT_EQ(exchange(right, push(1, key(9), {ts(1)})).error, ResponseError::NoError);
}

TEST_P(RelayTest, DataSurvivesARestart)
{
    {
        // The scope closes this client before the server is stopped.
        RelayClient client;
        ASSERT_TRUE(client.open(url()));
        exchange(client, push(1, key(9), {ts(1), ts(2), ts(3)}));
    }
    server->stop();
    startRelay();
    EXPECT_EQ(pullAll(1).index.count(), 3u);
    RelayClient client;
    ASSERT_TRUE(client.open(url()));
    // The key binding survives as well: a relay that had forgotten it would accept key 8 as a
    // first write.
    EXPECT_EQ(exchange(client, push(1, key(8), {ts(4)})).error, ResponseError::WriteKeyError);
}

INSTANTIATE_TEST_SUITE_P(Storages, RelayTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const ::testing::TestParamInfo<Backend>& instance) {
                             // GoogleTest appends this name to the test's, so a failure shows its
                             // storage; such names may hold only letters, digits and underscores.
                             return instance.param == Backend::Sqlite ? "SQLite" : "PostgreSQL";
                         });

} // namespace
