// Several relay nodes over one PostgreSQL database: a client cannot tell which node it
// talks to; changes cross between nodes; an owner's first write binds one key only.
#include "relay/relay_server.h"
#include "relay_client.h"
#include "shared_postgres.h"
#include "store/sync/protocol/sync_message.h"
#include "sync_peer.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace pantrel::relay;
using namespace pantrel::store;
using namespace pantrel::store::sync;
using pantrel::relay::testing::RelayClient;
using pantrel::relay::testing::SharedPostgres;

namespace {

// Node and counter are the same for all stamps, so two calls with equal millis give the same
// timestamp. The tests use that to send duplicates.
Timestamp ts(std::uint64_t millis)
{
    Timestamp t;
    t.millis = millis;
    t.node.fill(1);
    return t;
}

// Builds a write with one 60-byte change per stamp. The filling letter follows from the stamp, so
// a change can be told from its neighbours: ts(5) gives sixty times 'f', ts(7) sixty times 'h'.
SyncMessage push(std::uint8_t ownerByte, std::uint8_t keyByte, const std::vector<Timestamp>& stamps,
                 Subscription sub = Subscription::None)
{
    SyncMessage m;
    m.ownerId.fill(ownerByte);
    m.type = MessageType::Request;
    WriteKey k;
    k.fill(keyByte);
    m.writeKey = k;
    m.subscription = sub;
    for (const Timestamp& t : stamps) {
        m.timestamps.push_back(t);
        m.changes.push_back(QByteArray(60, char('a' + t.millis % 26)));
    }
    return m;
}

// Carries no key and no changes, so it subscribes without binding a write key for the owner.
SyncMessage subscribe(std::uint8_t ownerByte)
{
    SyncMessage m;
    m.ownerId.fill(ownerByte);
    m.type = MessageType::Request;
    m.subscription = Subscription::Subscribe;
    return m;
}

class RelayNodesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        database = SharedPostgres::database();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no node starts without
        // a database.
        ASSERT_FALSE(database.isEmpty());
    }

    // Nodes started here share nothing but the database name, so what one learns of another's
    // writes has to come through PostgreSQL. The caller owns the node and must keep it alive while
    // clients use it.
    std::unique_ptr<RelayServer> startNode()
    {
        RelayOptions options;
        options.postgres = database;
        options.postgresWriters = 3;
        auto node = std::make_unique<RelayServer>(options);
        QString error;
        EXPECT_TRUE(node->start(&error)) << error.toStdString();
        return node;
    }

    static QUrl url(const RelayServer& node)
    {
        return QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(node.port()));
    }

    static SyncMessage exchange(RelayClient& client, const SyncMessage& m)
    {
        const QByteArray answer = client.roundTrip(encodeMessage(m));
        EXPECT_FALSE(answer.isEmpty());
        // An empty answer means the time-out passed. It is recorded as a failure and replaced by a
        // default message, so the decoder is not given empty input.
        return answer.isEmpty() ? SyncMessage{} : decodeMessage(answer);
    }

    // Everything a node holds for an owner, reconciled into a fresh device.
    static std::vector<Timestamp> pullAll(const RelayServer& node, std::uint8_t ownerByte)
    {
        RelayClient client;
        EXPECT_TRUE(client.open(url(node)));
        pantrel::store::sync::sim::SyncPeer peer;
        SyncMessage request;
        request.ownerId.fill(ownerByte);
        request.type = MessageType::Request;
        MessageBuilder out(request);
        addInitialRanges(peer.index, out);
        QByteArray message = encodeMessage(out.take());
        // Ends when the peer has nothing more to ask. The cap of 50 turns an exchange that does
        // not converge into a wrong result instead of a hang.
        for (int round = 0; round < 50 && !message.isEmpty(); ++round) {
            const QByteArray answer = client.roundTrip(message);
            if (answer.isEmpty())
                break;
            message = peer.receive(answer, MessageType::Request);
            if (!message.isEmpty()) {
                SyncMessage again = decodeMessage(message);
                // The peer's follow-up gets the owner put back and any key removed, so the pull
                // stays a read and cannot bind a key.
                again.ownerId = request.ownerId;
                again.writeKey.reset();
                message = encodeMessage(again);
            }
        }
        return peer.index.items();
    }

    QByteArray database;
};

TEST_F(RelayNodesTest, AChangeWrittenThroughOneNodeReachesSubscribersOfTheOther)
{
    const auto nodeA = startNode();
    const auto nodeB = startNode();
    RelayClient onA, onB, otherOwnerOnB;
    ASSERT_TRUE(onA.open(url(*nodeA)));
    ASSERT_TRUE(onB.open(url(*nodeB)));
    ASSERT_TRUE(otherOwnerOnB.open(url(*nodeB)));
    // exchange() consumes the answer to the subscription, so the next message in this inbox is the
    // broadcast.
    exchange(onB, subscribe(1));
    exchange(otherOwnerOnB, subscribe(2));

    const SyncMessage written = push(1, 9, {ts(5), ts(6)}, Subscription::Subscribe);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(exchange(onA, written).error, ResponseError::NoError);
    const qint64 acknowledged = clock.elapsed();
    const QByteArray bytes = onB.next();
    ASSERT_FALSE(bytes.isEmpty());
    std::printf("[ acknowledged after %lld ms, on the other node after %lld ms ]\n", acknowledged,
                clock.elapsed());
    const SyncMessage broadcast = decodeMessage(bytes);
    EXPECT_EQ(broadcast.type, MessageType::Broadcast);
    EXPECT_EQ(broadcast.timestamps, written.timestamps);
    EXPECT_EQ(broadcast.changes, written.changes);
    EXPECT_TRUE(otherOwnerOnB.next(300).isEmpty());
    EXPECT_TRUE(onA.next(300).isEmpty()); // the writer does not get its own changes back

    // A reads the owner's set now (and caches it); B's later write must still show there.
    EXPECT_EQ(pullAll(*nodeA, 1), (std::vector<Timestamp>{ts(5), ts(6)}));

    // And back: B's write reaches A's subscriber; a duplicate is neither stored nor sent.
    EXPECT_EQ(exchange(onB, push(1, 9, {ts(5), ts(7)})).error, ResponseError::NoError);
    const QByteArray back = onA.next();
    ASSERT_FALSE(back.isEmpty());
    // Of ts(5) and ts(7) just ts(7) is new, so the broadcast carries that one alone.
    EXPECT_EQ(decodeMessage(back).timestamps, (std::vector<Timestamp>{ts(7)}));
    EXPECT_EQ(pullAll(*nodeA, 1), (std::vector<Timestamp>{ts(5), ts(6), ts(7)}));
    EXPECT_EQ(pullAll(*nodeB, 1), (std::vector<Timestamp>{ts(5), ts(6), ts(7)}));
}

// Whichever node gets there first binds the owner's key, and the other must answer with a key
// error. Twelve owners give the race twelve chances to fall either way.
TEST_F(RelayNodesTest, NodesRacingAnOwnersFirstWriteBindExactlyOneKey)
{
    const auto nodeA = startNode();
    const auto nodeB = startNode();
    RelayClient onA, onB;
    ASSERT_TRUE(onA.open(url(*nodeA)));
    ASSERT_TRUE(onB.open(url(*nodeB)));
    for (std::uint8_t owner = 1; owner <= 12; ++owner) {
        // Both writes leave before either answer, so both nodes are inside relay_write.
        onA.send(encodeMessage(push(owner, 1, {ts(100 + owner)})));
        onB.send(encodeMessage(push(owner, 2, {ts(200 + owner)})));
        const QByteArray a = onA.next(), b = onB.next();
        ASSERT_FALSE(a.isEmpty());
        ASSERT_FALSE(b.isEmpty());
        const ResponseError ea = decodeMessage(a).error, eb = decodeMessage(b).error;
        // Two successes would mean two bound keys, two refusals a lost first write; both fail
        // here.
        EXPECT_TRUE((ea == ResponseError::NoError && eb == ResponseError::WriteKeyError) ||
                    (eb == ResponseError::NoError && ea == ResponseError::WriteKeyError))
            << "owner " << int(owner) << ": " << int(ea) << " / " << int(eb);
        const std::vector<Timestamp> kept = pullAll(*nodeB, owner);
        ASSERT_EQ(kept.size(), 1u);
        // The stamps tell whose write landed: for owner 3 the set holds ts(103) if node A won and
        // ts(203) if node B did.
        EXPECT_EQ(kept[0], ea == ResponseError::NoError ? ts(100 + owner) : ts(200 + owner));
        // The loser's key stays refused on every node.
        const std::uint8_t loser = ea == ResponseError::NoError ? 2 : 1;
        // Sent through node A even when A was the loser, so the refusal must rest on the key in
        // the shared database.
        EXPECT_EQ(exchange(onA, push(owner, loser, {ts(300)})).error, ResponseError::WriteKeyError);
    }
}

TEST_F(RelayNodesTest, QuotaHoldsAcrossNodes)
{
    RelayOptions options;
    options.postgres = database;
    options.quotaBytes = 200; // three changes of 60 bytes fit, a fourth does not
    RelayServer nodeA(options), nodeB(options);
    ASSERT_TRUE(nodeA.start());
    ASSERT_TRUE(nodeB.start());
    RelayClient onA, onB;
    ASSERT_TRUE(onA.open(url(nodeA)));
    ASSERT_TRUE(onB.open(url(nodeB)));
    EXPECT_EQ(exchange(onA, push(3, 9, {ts(1), ts(2)})).error, ResponseError::NoError);
    // Node A stored 120 bytes; two more changes would make 240, over 200, and the whole message is
    // refused. One change alone makes 180 and passes. ts(4) missing from the final pull shows that
    // nothing of the refused pair stayed.
    EXPECT_EQ(exchange(onB, push(3, 9, {ts(3), ts(4)})).error, ResponseError::QuotaError);
    EXPECT_EQ(exchange(onB, push(3, 9, {ts(3)})).error, ResponseError::NoError);
    EXPECT_EQ(pullAll(nodeA, 3), (std::vector<Timestamp>{ts(1), ts(2), ts(3)}));
}

} // namespace
