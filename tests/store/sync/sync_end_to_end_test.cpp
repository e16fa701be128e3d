// Devices of one owner syncing through the real relay on 127.0.0.1.
#include "relay/relay_server.h"
#include "store/ids.h"
#include "store/owner.h"
#include "store/sqlite/timestamp_set.h"
#include "store/sync/protocol/encrypted_change.h"
#include "store/sync/protocol/sync_error.h"
#include "store/sync/relay_transport.h"
#include "sync_device.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

using namespace pantrel::store;
using namespace pantrel::store::sync;
using pantrel::relay::RelayOptions;
using pantrel::relay::RelayServer;
using sim::Device;
using sim::waitUntil;

namespace {

// Builds the change directly, without the validate functions. Only the columns listed in values
// are touched, which lets two edits of one row concern different columns. isDelete stays unset
// unless the caller sets it.
Change recipe(const QString& id, bool insert, std::vector<std::pair<QString, Value>> values)
{
    Change c;
    c.table = QStringLiteral("recipes");
    c.id = id;
    c.isInsert = insert;
    c.values = std::move(values);
    return c;
}

// Each call draws a new row id, so equal titles still make separate rows.
Change newRecipe(const QString& title)
{
    return recipe(newRowId(), true,
                  {{QStringLiteral("title"), title},
                   {QStringLiteral("method"), QStringLiteral("<p>Stir.</p>")},
                   {QStringLiteral("rating"), 0.0}});
}

class SyncEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        phrase = createOwner().mnemonic;
        startRelay();
    }

    // Can be called again within a test. The old server is destroyed first, which frees the port
    // and the database file; the new one takes over both, so addresses already given to devices
    // stay valid and stored changes remain.
    void startRelay(QStringList tokens = {})
    {
        relay.reset();
        RelayOptions options;
        options.databasePath = relayDir.filePath(QStringLiteral("relay.db"));
        options.port = port;
        options.tokens = tokens;
        relay = std::make_unique<RelayServer>(options);
        ASSERT_TRUE(relay->start());
        // On the first start the port is 0, which lets the system choose a free one; the number is
        // kept here for url() and later restarts.
        port = relay->port();
    }

    QString url() const { return QStringLiteral("ws://127.0.0.1:%1/").arg(port); }

    // Declared before relay and so destroyed after it: the server is gone before its database
    // folder is removed.
    QTemporaryDir relayDir;
    quint16 port = 0;
    std::unique_ptr<RelayServer> relay;
    QString phrase;
};

TEST_F(SyncEndToEnd, OfflineEditsOfDifferentColumnsBothSurviveAndTheLaterValueWins)
{
    Device a(phrase, url()), b(phrase, url());
    ASSERT_TRUE(a.goOnline());
    const Change created = newRecipe(QStringLiteral("Soup"));
    a.worker->mutate({created});
    ASSERT_TRUE(b.goOnline());
    ASSERT_EQ(b.dump("recipes"), a.dump("recipes"));

    // Both go offline, so neither edit can be influenced by the other before the two devices meet
    // again.
    a.restart(false);
    b.restart(false);
    a.worker->mutate({recipe(created.id, false,
                             {{QStringLiteral("title"), QStringLiteral("Tomato soup")},
                              {QStringLiteral("servings"), QStringLiteral("2")}})});
    b.worker->mutate({recipe(
        created.id, false, {{QStringLiteral("url"), QStringLiteral("https://example.org/soup")}})});
    // b's servings edit comes later, so it wins on every device.
    b.worker->mutate(
        {recipe(created.id, false, {{QStringLiteral("servings"), QStringLiteral("4")}})});

    ASSERT_TRUE(a.goOnline());
    ASSERT_TRUE(b.goOnline());
    // When a came online, b's edits had not reached the relay yet. This further round makes sure
    // that a has them before the rows are compared.
    ASSERT_TRUE(a.reconcile());
    const QStringList rows = a.dump("recipes");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0].contains(QStringLiteral("Tomato soup")));
    EXPECT_TRUE(rows[0].contains(QStringLiteral("https://example.org/soup")));
    // The value is matched together with its separator, because a bare 4 could also come from the
    // row id or a time.
    EXPECT_TRUE(rows[0].contains(QStringLiteral("|4|")) || rows[0].endsWith(QStringLiteral("|4")));
    EXPECT_EQ(b.dump("recipes"), rows);
    EXPECT_TRUE(a.errors.isEmpty() && b.errors.isEmpty()) << a.errors.join(',').toStdString();
}

TEST_F(SyncEndToEnd, OfflineDeviceCatchesUpAndBroadcastsAreStoredWithoutAnswer)
{
    Device a(phrase, url()), b(phrase, url()), c(phrase, url());
    ASSERT_TRUE(a.goOnline());
    for (int i = 0; i < 40; ++i) {
        std::vector<Change> batch;
        // 40 batches of 25 make the 1,000 changes that b has to fetch.
        for (int k = 0; k < 25; ++k)
            batch.push_back(newRecipe(QStringLiteral("Recipe %1-%2").arg(i).arg(k)));
        a.worker->mutate(batch);
    }
    ASSERT_TRUE(b.goOnline()); // 1,000 changes through reconciliation
    EXPECT_EQ(b.dump("recipes"), a.dump("recipes"));
    // Each change has its own timestamp, even within one batch, so the set counts changes and not
    // calls of mutate.
    EXPECT_EQ(b.worker->timestampSet().count(), 1000);

    ASSERT_TRUE(c.goOnline());
    // Read after b and c have finished their opening rounds, so that the messages of those rounds
    // are not part of the difference.
    const quint64 before = relay->stats().messages;
    a.worker->mutate({newRecipe(QStringLiteral("Broadcast"))});
    ASSERT_TRUE(waitUntil(
        [&] { return b.dump("recipes").size() == 1001 && c.dump("recipes").size() == 1001; }));
    QTimer::singleShot(300, [] {});
    // Keeps events running for 300 ms. Checking the counter at once would prove little, since a
    // device that does answer might not have sent its message yet.
    waitUntil([] { return false; }, 300);
    // Only a's push reached the relay: the devices that got the broadcast stayed silent.
    EXPECT_EQ(relay->stats().messages, before + 1);
    EXPECT_EQ(c.dump("recipes"), a.dump("recipes"));
}

// A device of an earlier version, whose recipes have no notes or nutrition yet, takes
// changes that carry them without an error: the rest of each change is stored, those values
// are kept aside, and they apply once the device's version knows the columns.
TEST_F(SyncEndToEnd, ADeviceThatDoesNotKnowNotesYetKeepsThemAsideUntilItDoes)
{
    // A copy of the current schema without two columns; the order of the remaining columns is
    // unchanged.
    Schema older = appSchema();
    for (TableDef& t : older)
        if (t.name == QLatin1String("recipes"))
            t.columns.erase(std::remove_if(t.columns.begin(), t.columns.end(),
                                           [](const ColumnDef& c) {
                                               return c.name == QLatin1String("notes") ||
                                                      c.name == QLatin1String("nutrition");
                                           }),
                            t.columns.end());
    Device a(phrase, url()), b(phrase, url(), older);
    ASSERT_TRUE(a.goOnline());
    Change created = newRecipe(QStringLiteral("Chili"));
    created.values.emplace_back(QStringLiteral("notes"), QStringLiteral("Good w bacon"));
    created.values.emplace_back(QStringLiteral("nutrition"), QStringLiteral("Calories: 5987"));
    a.worker->mutate({created});

    ASSERT_TRUE(b.goOnline()); // through reconciliation
    ASSERT_EQ(b.dump("recipes").size(), 1);
    EXPECT_TRUE(b.dump("recipes")[0].contains(QStringLiteral("Chili")));
    // Reads b.worker anew on each call, so it keeps working after the restart that replaces the
    // worker. It returns -1 if the query gives no row, which no expectation accepts.
    auto quarantined = [&] {
        auto st = b.worker->database().prepare(
            QStringLiteral("SELECT count(*) FROM store_message_quarantine"));
        return st->step() ? st->integer(0) : -1;
    };
    // One entry per unknown value, not per change: notes and nutrition.
    EXPECT_EQ(quarantined(), 2);

    // A broadcast of a later edit, and b's own edit of a column it knows.
    a.worker->mutate(
        {recipe(created.id, false,
                {{QStringLiteral("notes"), QStringLiteral("KRM always make at least 2x")}})});
    // The newer note is added beside the older one instead of replacing it, so 2 becomes 3; which
    // of them wins is settled when they are applied.
    ASSERT_TRUE(waitUntil([&] { return quarantined() == 3; }));
    // Holding values aside must not keep b from sending its own edits of the row.
    b.worker->mutate(
        {recipe(created.id, false, {{QStringLiteral("title"), QStringLiteral("Texas chili")}})});
    ASSERT_TRUE(waitUntil(
        [&] { return a.dump("recipes").value(0).contains(QStringLiteral("Texas chili")); }));
    EXPECT_TRUE(a.errors.isEmpty() && b.errors.isEmpty())
        << (a.errors + b.errors).join(',').toStdString();

    // The new version of b: the columns exist, the values kept aside are applied, the
    // later note wins, and both devices hold the same row.
    b.schema = appSchema();
    // The restart inside goOnline hands the new schema to the worker; assigning the member alone
    // changes nothing in a running store.
    ASSERT_TRUE(b.goOnline());
    EXPECT_EQ(quarantined(), 0);
    const QStringList rows = a.dump("recipes");
    ASSERT_EQ(rows.size(), 1);
    // The two columns are the last of the table, so the end of the row shows them both, with the
    // second note in place of the first.
    EXPECT_TRUE(rows[0].endsWith(QStringLiteral("|KRM always make at least 2x|Calories: 5987")))
        << rows[0].toStdString();
    EXPECT_EQ(b.dump("recipes"), rows);
    EXPECT_TRUE(b.errors.isEmpty()) << b.errors.join(',').toStdString();
}

TEST_F(SyncEndToEnd, TamperedOrMismatchedChangesAreRefusedWholesale)
{
    // Never goes online: the messages are handed to a session directly, without a relay.
    Device a(phrase, url());
    const Owner owner = a.worker->owner();
    EncryptionKey key;
    std::copy_n(reinterpret_cast<const std::uint8_t*>(owner.encryptionKey.constData()), 32,
                key.begin());
    // Two distinct times, because the second half of the test depends on telling t1 and t2 apart.
    Timestamp t1, t2;
    t1.millis = 1000;
    t2.millis = 2000;
    SyncMessage m;
    std::copy_n(reinterpret_cast<const std::uint8_t*>(owner.idBytes.constData()), 16,
                m.ownerId.begin());
    m.type = MessageType::Broadcast;
    m.timestamps = {t1, t2};
    QByteArray second = encryptChange(key, t2, newRecipe(QStringLiteral("B")));
    // Flips a single bit in the last byte. Authenticated encryption has to notice even that and
    // give no plaintext.
    second[second.size() - 1] = char(second[second.size() - 1] ^ 1);
    m.changes = {encryptChange(key, t1, newRecipe(QStringLiteral("A"))), second};
    SyncSession session(*a.worker);
    // Gives the name of the error, or an empty string if the message was accepted. Other exception
    // types pass through and fail the test.
    auto errorOf = [&](const SyncMessage& msg) {
        try {
            session.receive(encodeMessage(msg));
        } catch (const SyncError& e) {
            return e.name();
        }
        return QString();
    };
    EXPECT_EQ(errorOf(m), QStringLiteral("SymmetricCryptoDecryptError"));
    // This one decrypts without trouble, as the key is right. It fails because the timestamp
    // sealed inside, t1, differs from the t2 that the message lists for it.
    m.changes[1] = encryptChange(key, t1, newRecipe(QStringLiteral("B"))); // inner t1, outer t2
    EXPECT_EQ(errorOf(m), QStringLiteral("ProtocolTimestampMismatchError"));
    // In both refused messages the first change was valid. An empty set and an empty table show
    // that it was not stored on its own either.
    EXPECT_EQ(a.worker->timestampSet().count(), 0);
    EXPECT_TRUE(a.dump("recipes").isEmpty());
    // The same message with a proper second change goes through, so the refusals above came from
    // that change and not from the rest of the message.
    m.changes[1] = encryptChange(key, t2, newRecipe(QStringLiteral("B")));
    EXPECT_EQ(errorOf(m), QString());
    EXPECT_EQ(a.dump("recipes").size(), 2);
    // Response error codes become the protocol's errors.
    SyncMessage refused;
    refused.ownerId = m.ownerId;
    refused.type = MessageType::Response;
    refused.error = ResponseError::QuotaError;
    EXPECT_EQ(errorOf(refused), QStringLiteral("ProtocolQuotaError"));
}

TEST_F(SyncEndToEnd, APushUnderAnotherWriteKeyIsRefusedAndNothingIsStored)
{
    Device a(phrase, url());
    ASSERT_TRUE(a.goOnline());
    a.worker->mutate({newRecipe(QStringLiteral("Mine"))});
    // Another owner phrase with the same id cannot exist; simulate a device whose write key
    // differs by pushing under a stolen owner id with another key.
    Device other(createOwner().mnemonic, url());
    // This device has its own owner and a working connection; only the message built below carries
    // a's id.
    ASSERT_TRUE(other.goOnline());
    SyncMessage push;
    std::copy_n(reinterpret_cast<const std::uint8_t*>(a.worker->owner().idBytes.constData()), 16,
                push.ownerId.begin());
    push.type = MessageType::Request;
    push.writeKey = WriteKey{};
    Timestamp t;
    t.millis = 5;
    push.timestamps = {t};
    push.changes = {QByteArray(60, 'x')};
    // Goes straight to the transport, past the device's own session and store, which would have
    // used the device's own owner and key.
    other.ext->transport()->send(encodeMessage(push));
    ASSERT_TRUE(waitUntil([&] {
        return other.errors.contains(QStringLiteral("ProtocolInvalidDataError")) ||
               !other.errors.isEmpty();
    }));
    // The relay refused: a fresh device of the real owner sees only the one change.
    Device b(phrase, url());
    ASSERT_TRUE(b.goOnline());
    // Counts timestamps and not rows, so a foreign change would show up here even if it could not
    // be turned into a recipe.
    EXPECT_EQ(b.worker->timestampSet().count(), 1);
}

TEST_F(SyncEndToEnd, RelayRestartedInTheMiddleOfASync)
{
    Device a(phrase, url());
    std::vector<Change> batch;
    // 3,000 titles of 300 characters are 900,000 characters of text, written while offline, so the
    // whole amount is still to be sent when a connects.
    for (int k = 0; k < 3000; ++k)
        batch.push_back(newRecipe(QString(300, QChar(u'a' + k % 26))));
    a.worker->mutate(batch);
    // Not goOnline, which would return only after the round had finished and leave nothing to
    // interrupt.
    a.restart(true);
    // Let the first messages go, then restart the relay on the same port.
    ASSERT_TRUE(waitUntil([&] { return relay->stats().messages >= 1; }));
    relay->stop();
    // Same port and same database file: a reconnects to the address it already has and finds what
    // the first server had stored. The message counter belongs to the new server.
    startRelay();
    // Allows 20 s, since a has to notice the loss and sit out its retry delay before it can
    // connect again.
    ASSERT_TRUE(waitUntil([&] { return a.rounds > 0 && a.ext->transport()->isOpen(); }, 20000))
        << a.rounds << " failures " << a.ext->transport()->failures() << " open "
        << a.ext->transport()->isOpen() << " " << a.errors.join(',').toStdString() << " relay msgs "
        << relay->stats().messages;
    // The round counted above may have ended before the relay stopped, so one more is run against
    // the new server before b is compared.
    ASSERT_TRUE(a.reconcile());
    Device b(phrase, url());
    ASSERT_TRUE(b.goOnline());
    EXPECT_EQ(b.worker->timestampSet().count(), 3000);
    EXPECT_EQ(b.dump("recipes"), a.dump("recipes"));
}

TEST_F(SyncEndToEnd, AWrongTokenNeverOpensAndRetriesAreSpaced)
{
    // Replaces the relay that SetUp started without tokens; the port, and with it url(), stays the
    // same.
    startRelay({QStringLiteral("right")});
    Device a(phrase, url() + QStringLiteral("?token=wrong"));
    // goOnline would wait its full timeout here for a round that cannot come.
    a.restart(true);
    ASSERT_NE(a.ext, nullptr);
    RelayTransport* transport = a.ext->transport();
    ASSERT_NE(transport, nullptr);
    // No event loop has run since the restart, so no failure can have been reported yet. That
    // leaves time to install the random source and the signal handler before the first one.
    ASSERT_EQ(transport->failures(), 0);
    // The retry delay's random draw at its smallest: the second attempt comes at least 500 ms
    // after the first failure, the third at least 1000 ms after the second (a timer may fire
    // up to 5 % early; a busy machine only makes the gaps longer).
    transport->setRandomSource([] { return 0.0; });
    QElapsedTimer clock;
    QList<qint64> failedAt;
    QObject::connect(transport, &RelayTransport::connectionLost,
                     [&] { failedAt.append(clock.elapsed()); });
    clock.start();
    // With the smallest draws the third failure is due about 500 + 1000 = 1500 ms after the first,
    // well within the limit.
    ASSERT_TRUE(waitUntil([&] { return failedAt.size() >= 3; }, 10000));
    EXPECT_FALSE(transport->isOpen());
    // 95 % of 500 ms is 475 ms; the next gap has to reach 950 ms.
    EXPECT_GE(failedAt[1] - failedAt[0], RelayTransport::retryDelayMs(1, 0.0) * 95 / 100);
    EXPECT_GE(failedAt[2] - failedAt[1], RelayTransport::retryDelayMs(2, 0.0) * 95 / 100);
    // The right token gets in at the same relay, so the failures above were caused by the token.
    Device b(phrase, url() + QStringLiteral("?token=right"));
    EXPECT_TRUE(b.goOnline());
}

TEST(RelayTransport, RetryDelayFollowsTheFormula)
{
    struct Case {
        int n;
        double r;
        int ms;
    };
    // The delay is 1000 ms doubled for each further failure, capped at 30000 ms, then multiplied
    // by 0.5 + r. For n = 2 and r = 0.5 that is 2000 * 1.0; for n = 6 the 32000 is cut to 30000,
    // and r = 0.0 halves it to 15000. The last case, n = 1000, makes sure that the doubling cannot
    // overflow.
    for (const Case& c :
         {Case{1, 0.0, 500}, Case{1, 0.999, 1499}, Case{2, 0.5, 2000}, Case{5, 0.5, 16000},
          Case{6, 0.0, 15000}, Case{6, 0.5, 30000}, Case{40, 0.999, 44970}, Case{1000, 0.0, 15000}})
        EXPECT_EQ(RelayTransport::retryDelayMs(c.n, c.r), c.ms) << c.n << " " << c.r;
}

TEST(RelayTransport, SendingWhileConnectingFails)
{
    RelayTransport transport(QUrl(QStringLiteral("ws://127.0.0.1:9/")));
    transport.addUser(QByteArray(16, 'o'));
    try {
        // No event loop runs in this test, so the connection cannot have opened, whatever listens
        // on that port.
        transport.send(QByteArray("x"));
        FAIL();
    } catch (const SyncError& e) {
        EXPECT_EQ(e.name(), QStringLiteral("WebSocketSendError"));
    }
}

// Several devices edit at random while going on- and offline; deliveries are repeated and
// reordered by replaying received messages. At the end every device holds the same tables.
TEST_F(SyncEndToEnd, RandomisedConvergence)
{
    // The fixed seed repeats the same sequence of draws on each run; the timing of the network
    // still varies.
    std::mt19937 rng(1234);
    std::vector<std::unique_ptr<Device>> devices;
    // Held by pointer because the extension factory captures the device's address.
    for (int i = 0; i < 3; ++i)
        devices.push_back(std::make_unique<Device>(phrase, url()));
    // Ids from all devices together. A device may therefore edit a row that has not reached it
    // yet, and the edit must still merge once the row arrives.
    std::vector<QString> ids;
    std::vector<QByteArray> recorded;
    for (auto& d : devices)
        ASSERT_TRUE(d->goOnline());
    for (int step = 0; step < 120; ++step) {
        Device& d = *devices[rng() % devices.size()];
        // One step in ten switches the chosen device between online and offline and makes no edit.
        const int action = int(rng() % 10);
        if (action == 0) {
            if (d.isOnline())
                d.restart(false);
            else
                ASSERT_TRUE(d.goOnline());
            continue;
        }
        std::vector<Change> batch;
        const int n = 1 + int(rng() % 4);
        for (int k = 0; k < n; ++k) {
            if (ids.empty() || rng() % 3 == 0) {
                Change c = newRecipe(QStringLiteral("R%1").arg(step));
                ids.push_back(c.id);
                batch.push_back(c);
            } else {
                const QString& id = ids[rng() % ids.size()];
                if (rng() % 5 == 0) {
                    // An empty set of values with only the deletion flag. Half of these set it to
                    // false, so rows are also restored, and deletion competes by timestamp like
                    // another column.
                    Change del = recipe(id, false, {});
                    del.isDelete = rng() % 2 == 0;
                    batch.push_back(del);
                } else {
                    batch.push_back(
                        recipe(id, false,
                               {{QStringLiteral("title"), QStringLiteral("T%1").arg(rng() % 100)},
                                {QStringLiteral("rating"), double(rng() % 11)}}));
                }
            }
        }
        d.worker->mutate(batch);
        // Replay an earlier push to a random device's session, out of order and twice.
        if (rng() % 4 == 0) {
            // Asks for the clock's current timestamp alone, so the recorded push does not hold the
            // whole batch. It is encrypted again under the owner's key, as a real push would be.
            const ChangeBatch again = d.worker->readChanges({d.worker->clock().current()});
            SyncMessage bm;
            std::copy_n(
                reinterpret_cast<const std::uint8_t*>(d.worker->owner().idBytes.constData()), 16,
                bm.ownerId.begin());
            bm.type = MessageType::Broadcast;
            EncryptionKey key;
            std::copy_n(
                reinterpret_cast<const std::uint8_t*>(d.worker->owner().encryptionKey.constData()),
                32, key.begin());
            for (const auto& [t, c] : again) {
                bm.timestamps.push_back(t);
                bm.changes.push_back(encryptChange(key, t, c));
            }
            // Kept in encoded form, so the same bytes can be delivered many times and long after
            // newer edits.
            recorded.push_back(encodeMessage(bm));
        }
        if (!recorded.empty() && rng() % 3 == 0) {
            // May pick the sender itself, a device that is offline or one that already has the
            // change; receiving it must make no difference to the final state.
            Device& target = *devices[rng() % devices.size()];
            SyncSession(*target.worker).receive(recorded[rng() % recorded.size()]);
        }
        // Between 0 and 4 ms of events, so that edits often overlap with messages still under way.
        waitUntil([] { return false; }, int(rng() % 5));
    }
    for (auto& d : devices) {
        if (!d->isOnline()) {
            ASSERT_TRUE(d->goOnline());
        }
    }
    // One pass is not enough: the first device reconciles before the others have handed in what
    // they still hold, and collects that in the second pass.
    for (int pass = 0; pass < 2; ++pass)
        for (auto& d : devices)
            ASSERT_TRUE(d->reconcile())
                << "pass " << pass << " open " << (d->isOnline() && d->ext->transport()->isOpen())
                << " errors " << d->errors.join(',').toStdString() << " rounds " << d->rounds;
    const QStringList reference = devices[0]->dump("recipes");
    // Three empty tables would also be equal, so the comparison needs at least one row to mean
    // anything.
    EXPECT_FALSE(reference.isEmpty());
    for (std::size_t i = 1; i < devices.size(); ++i)
        EXPECT_EQ(devices[i]->dump("recipes"), reference) << "device " << i;
    // The lists survive restarts, so this covers the whole run and not just the last connection.
    for (auto& d : devices)
        EXPECT_TRUE(d->errors.isEmpty()) << d->errors.join(',').toStdString();
}

} // namespace
