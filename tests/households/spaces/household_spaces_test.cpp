// Households end to end: people with several devices sharing a space through the real relay
// on 127.0.0.1, each device a store worker over its own SQLite file.
#include "household_device.h"
#include "store/space_owners.h"
#include "store/sqlite/timestamp_set.h"
#include "store/sync/protocol/encrypted_change.h"
#include "store/sync/sync_session.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <map>
#include <random>

// Readable failures: rows and messages print as text.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << s.toStdString();
}

using namespace pantrel;
using namespace pantrel::households;
using pantrel::households::testing::Device;
using pantrel::households::testing::Relay;
using store::Value;
using store::Values;

namespace {

const QString kAlreadyUsed =
    QStringLiteral("This invite has already been used. Ask for a new one.");
const QString kNoLongerValid = QStringLiteral("This invite is no longer valid. Ask for a new one.");
const QString kRemoved = QStringLiteral("You were removed from this space.");
const QString kExpired = QStringLiteral("This invite has expired. Ask for a new one.");

Value text(const QString& s)
{
    return Value(s);
}

// Numbers get 17 significant digits, enough to tell any two doubles apart, as in Device::dump.
// Whole numbers come out bare: 1.0 gives "1", which is what the checks for ticked and deleted rows
// compare with.
QString render(const Value& v)
{
    if (const QString* s = std::get_if<QString>(&v))
        return *s;
    if (const double* d = std::get_if<double>(&v))
        return QString::number(*d, 'g', 17);
    if (const QByteArray* b = std::get_if<QByteArray>(&v))
        return QString::fromLatin1(b->toHex());
    return QStringLiteral("null");
}

// Each call makes a new owner and so a new person. Two devices belong to one person when they are
// built from the same phrase.
QString phrase()
{
    return store::createOwner().mnemonic;
}

QByteArray bytesOf(const QString& id)
{
    return store::idToBytes(id).value_or(QByteArray());
}

// A missing space gets a text of its own, so a failed comparison shows that the device does not
// know the space rather than an empty state.
QString stateOf(Device& d, const QString& spaceId)
{
    const auto info = d.spaces->find(spaceId);
    return info ? info->state : QStringLiteral("(none)");
}

// Rows of one owner the relay stores.
int relayRows(Relay& relay, const QString& ownerId)
{
    // Read-only, because the running relay has the same file open. The relay keys its rows by the
    // raw bytes of the owner id, whereas the queries on a device's tables bind the id as text.
    store::Database db(relay.path(), store::Database::Mode::ReadOnly);
    auto st = db.prepare(QStringLiteral("SELECT count(*) FROM relay_change WHERE ownerId = ?1"));
    st->bind(1, bytesOf(ownerId));
    return st->step() ? int(st->integer(0)) : -1;
}

// A space of three people: Ann on two devices, Ben on two, Cat on one; a shared grocery
// list, a month plan and a few recipes copied into the space.
struct Household {
    // Declared before the devices and so destroyed after them: they shut down while the relay
    // still exists.
    Relay relay;
    QString ann = phrase(), ben = phrase(), cat = phrase();
    std::unique_ptr<Device> a1, a2, b1, b2, c1;
    QString space, list, plan;
    std::vector<QString> recipes, recipeTitles;

    QString url() const { return relay.url(); }
    std::vector<Device*> devices() { return {a1.get(), a2.get(), b1.get(), b2.get(), c1.get()}; }

    // A failed ASSERT only returns from this function. Callers therefore wrap it in
    // ASSERT_NO_FATAL_FAILURE, or the test would go on with devices that were never made.
    void build()
    {
        a1 = std::make_unique<Device>(ann);
        space = a1->spaces->create(QStringLiteral("Home"), QStringLiteral("Ann")).value();
        list = a1->insert(space, QStringLiteral("groceryLists"),
                          {{QStringLiteral("name"), text(QStringLiteral("Shared list"))}});
        plan = a1->insert(space, QStringLiteral("mealPlans"),
                          {{QStringLiteral("name"), text(QStringLiteral("December"))},
                           {QStringLiteral("startDate"), text(QStringLiteral("2026-12-01"))},
                           {QStringLiteral("endDate"), text(QStringLiteral("2026-12-31"))}});
        for (int i = 0; i < 5; ++i) {
            // The odd marker in the title is there to be searched for later in the relay's files,
            // where ordinary words might turn up by chance.
            recipeTitles.push_back(QStringLiteral("Risotto-c0de-%1").arg(i));
            recipes.push_back(
                a1->insert(space, QStringLiteral("recipes"),
                           {{QStringLiteral("title"), text(recipeTitles.back())},
                            {QStringLiteral("method"), text(QStringLiteral("<p>Stir.</p>"))},
                            {QStringLiteral("rating"), Value(0.0)}}));
        }
        // Two invites, since one link admits one person.
        const QString toBen = a1->spaces->invite(space, std::nullopt).value();
        const QString toCat = a1->spaces->invite(space, std::nullopt).value();
        // Joining takes no relay address; the newcomers' first sync settles it. Ann's space and
        // invites must therefore be on the relay before Ben and Cat sync.
        ASSERT_TRUE(a1->sync(url()));
        b1 = std::make_unique<Device>(ben);
        c1 = std::make_unique<Device>(cat);
        ASSERT_TRUE(b1->spaces->join(toBen, QStringLiteral("Ben")).ok());
        ASSERT_TRUE(c1->spaces->join(toCat, QStringLiteral("Cat")).ok());
        ASSERT_TRUE(b1->sync(url()));
        ASSERT_TRUE(c1->sync(url()));
        // The second devices never call join. They start from the phrase alone and must learn of
        // the space through a sync, which works only once the person's first device has joined and
        // synced.
        a2 = std::make_unique<Device>(ann);
        b2 = std::make_unique<Device>(ben);
        for (Device* d : devices())
            ASSERT_TRUE(d->sync(url()));
        for (Device* d : devices())
            ASSERT_EQ(stateOf(*d, space), store::space_state::active);
    }
};

// ---- convergence under random edits, offline devices, a relay restart and replays ----

struct ModelRow {
    // What a row should hold at the end, kept beside the stores and updated with every write the
    // test makes.
    QString table;
    std::map<QString, QString> columns; // last value written, rendered
    bool deleted = false;
};

class HouseholdConvergence : public ::testing::TestWithParam<unsigned> {};

TEST_P(HouseholdConvergence, EveryDeviceEndsWithTheSameRowsAndNothingLeaksToTheRelay)
{
    Household h;
    ASSERT_NO_FATAL_FAILURE(h.build());
    // The standard fixes the output of mt19937 for a given seed, so a failing seed draws the same
    // numbers again.
    std::mt19937 rng(GetParam());
    // A plain remainder instead of a standard distribution, whose results differ between
    // libraries. The count must not be zero: picks from lists that may be empty are guarded by a
    // check first.
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    const std::vector<Device*> devices = h.devices();
    std::vector<bool> online(devices.size(), true);
    std::map<QString, ModelRow> model;
    // Every title and item name ever written, including names later replaced, for the search
    // through the relay's files at the end.
    QStringList texts = QStringList(h.recipeTitles.begin(), h.recipeTitles.end());
    std::vector<QByteArray> recorded;
    const QByteArray spaceBytes = bytesOf(h.space);
    const QStringList aisles{QStringLiteral("Produce"), QStringLiteral("Dairy"),
                             QStringLiteral("Bakery"), QStringLiteral("Frozen")};
    const QStringList meals{QStringLiteral("breakfast"), QStringLiteral("lunch"),
                            QStringLiteral("dinner")};
    qint64 lastWriteMs = 0;

    // Live rows of the space this device sees.
    auto liveRows = [&](Device& d, const QString& table) {
        QStringList ids;
        auto st = d.worker->database().prepare(
            QStringLiteral("SELECT id FROM \"%1\" WHERE ownerId = ?1 AND isDeleted IS NOT 1 "
                           "ORDER BY id")
                .arg(table));
        st->bind(1, h.space);
        while (st->step())
            ids << st->text(0);
        return ids;
    };
    // Writes in strictly increasing milliseconds, so the order of the writes is the order of
    // their clocks and the model's last writer is the store's.
    auto nextMillisecond = [&] {
        while (QDateTime::currentMSecsSinceEpoch() <= lastWriteMs) {
        }
        lastWriteMs = QDateTime::currentMSecsSinceEpoch();
    };
    // Builds the broadcast message that would carry this batch: the changes are sealed with the
    // space's key under their original timestamps and encoded. The bytes can then be delivered
    // again at any later step.
    auto record = [&](Device& d, const store::ChangeBatch& batch) {
        const store::SpaceOwner* owner = d.worker->space(spaceBytes);
        ASSERT_NE(owner, nullptr);
        store::sync::SyncMessage m;
        // The protocol types are fixed arrays, so the 16 bytes of the id and the 32 of the key are
        // copied over; shorter sources would be read past their end.
        std::copy_n(reinterpret_cast<const std::uint8_t*>(spaceBytes.constData()), 16,
                    m.ownerId.begin());
        m.type = store::sync::MessageType::Broadcast;
        store::sync::EncryptionKey key;
        std::copy_n(reinterpret_cast<const std::uint8_t*>(owner->owner.encryptionKey.constData()),
                    32, key.begin());
        for (const auto& [t, c] : batch) {
            m.timestamps.push_back(t);
            m.changes.push_back(store::sync::encryptChange(key, t, c));
        }
        recorded.push_back(store::sync::encodeMessage(m));
    };
    auto write = [&](Device& d, const QString& table, const QString& id, const Values& values) {
        // The wait comes before the update because the batch gets its timestamps while it is
        // written.
        nextMillisecond();
        const store::ChangeBatch batch = d.update(table, id, values);
        // The table name is not set here: it comes from the insert that made the row. A write to a
        // row missing from the model would leave it empty and break the final query.
        ModelRow& row = model[id];
        for (const auto& [column, value] : values) {
            // The steps only ever set isDeleted to 1, so the flag never goes back. Another device
            // that has not yet seen the deletion may still write the row's other columns; those
            // are recorded and must win even on a deleted row.
            if (column == QLatin1String("isDeleted"))
                row.deleted = true;
            else
                row.columns[column] = render(value);
        }
        // About a quarter of the updates are kept for replay. Inserts are not, as Device::insert
        // returns the id and not the batch.
        if (pick(4) == 0)
            record(d, batch);
    };
    auto insert = [&](Device& d, const QString& table, const Values& values) {
        nextMillisecond();
        const QString id = d.insert(h.space, table, values);
        ModelRow& row = model[id];
        row.table = table;
        for (const auto& [column, value] : values)
            row.columns[column] = render(value);
    };

    int counter = 0;
    for (int step = 0; step < 1000; ++step) {
        if (step == 500) { // the relay restarts on the same file and port
            h.relay.stop();
            ASSERT_TRUE(h.relay.start());
        }
        // Edits go into the device's own store whether it is online or not; being offline only
        // keeps it from the syncs in this loop.
        const int di = pick(int(devices.size()));
        Device& d = *devices[size_t(di)];
        const QStringList items = liveRows(d, QStringLiteral("groceryItems"));
        const QStringList planned = liveRows(d, QStringLiteral("mealPlanItems"));
        // Out of 20: 4 add an item, 5 flip a tick, 2 rename, 1 deletes, 2 change the aisle, 2 plan
        // a meal, 1 deletes a planned meal, 1 switches between online and offline, 2 sync. A
        // device without live items adds one whatever was drawn, so the picks from its items below
        // are never from an empty list.
        const int action = pick(20);
        if (action < 4 || items.isEmpty()) {
            const QString name = QStringLiteral("Zucchini-7f3a-%1").arg(++counter);
            texts << name;
            insert(d, QStringLiteral("groceryItems"),
                   {{QStringLiteral("groceryListId"), text(h.list)},
                    {QStringLiteral("item"), text(name)},
                    {QStringLiteral("aisle"), text(aisles[pick(aisles.size())])},
                    {QStringLiteral("isChecked"), Value(0.0)}});
        } else if (action < 9) {
            const QString id = items[pick(items.size())];
            // The tick is read from this device's own copy, which may be behind. Two devices can
            // thus both turn the same 0 into 1 instead of undoing each other.
            const bool ticked = render(d.column(QStringLiteral("groceryItems"), id,
                                                QStringLiteral("isChecked"))) == QLatin1String("1");
            write(d, QStringLiteral("groceryItems"), id,
                  {{QStringLiteral("isChecked"), Value(ticked ? 0.0 : 1.0)}});
        } else if (action < 11) {
            const QString name = QStringLiteral("Aubergine-9e1b-%1").arg(++counter);
            texts << name;
            write(d, QStringLiteral("groceryItems"), items[pick(items.size())],
                  {{QStringLiteral("item"), text(name)}});
        } else if (action < 12) {
            write(d, QStringLiteral("groceryItems"), items[pick(items.size())],
                  {{QStringLiteral("isDeleted"), Value(1.0)}});
        } else if (action < 14) {
            write(d, QStringLiteral("groceryItems"), items[pick(items.size())],
                  {{QStringLiteral("aisle"), text(aisles[pick(aisles.size())])}});
        } else if (action < 16) {
            // The day is padded to two digits: a pick of 0 gives 2026-12-01 and a pick of 30 gives
            // 2026-12-31, so the dates stay within the plan.
            insert(d, QStringLiteral("mealPlanItems"),
                   {{QStringLiteral("mealPlanId"), text(h.plan)},
                    {QStringLiteral("recipeId"), text(h.recipes[size_t(pick(5))])},
                    {QStringLiteral("date"),
                     text(QStringLiteral("2026-12-%1").arg(1 + pick(31), 2, 10, QChar(u'0')))},
                    {QStringLiteral("mealType"), text(meals[pick(meals.size())])}});
        } else if (action < 17 && !planned.isEmpty()) {
            // With no planned meal on the device, a draw of 16 falls through to the next branch
            // and switches the device between online and offline.
            write(d, QStringLiteral("mealPlanItems"), planned[pick(planned.size())],
                  {{QStringLiteral("isDeleted"), Value(1.0)}});
        } else if (action < 18) {
            online[size_t(di)] = !online[size_t(di)]; // away for a while, or back
        } else if (online[size_t(di)]) {
            QString failure;
            ASSERT_TRUE(d.sync(h.url(), &failure)) << failure.toStdString() << " step " << step;
        }
        // A delivery repeated late, to any device, out of order.
        if (!recorded.empty() && pick(5) == 0) {
            Device& target = *devices[size_t(pick(int(devices.size())))];
            const store::SpaceOwner* owner = target.worker->space(spaceBytes);
            ASSERT_NE(owner, nullptr);
            // The message goes straight into a session on the target, past the relay and the
            // online flag. The target may have the change already, hold newer values or not know
            // the row yet; none of this may alter the final state.
            store::sync::SyncSession session(*target.worker, owner->owner);
            session.receive(recorded[size_t(pick(int(recorded.size())))]);
        }
    }

    // Two passes, with offline devices included. In the first, a1 syncs before the others have
    // handed in their last edits; after it the relay has everything, and the second brings that to
    // every device.
    for (int pass = 0; pass < 2; ++pass)
        for (Device* d : devices) {
            QString failure;
            ASSERT_TRUE(d->sync(h.url(), &failure)) << failure.toStdString();
        }
    for (const QString& table : {QStringLiteral("groceryItems"), QStringLiteral("mealPlanItems")}) {
        // The dump covers deleted rows and all columns, so devices that merely show the same live
        // rows would not pass.
        const QStringList reference = devices[0]->dump(table, h.space);
        EXPECT_FALSE(reference.isEmpty());
        for (size_t i = 1; i < devices.size(); ++i)
            EXPECT_EQ(devices[i]->dump(table, h.space), reference)
                << table.toStdString() << " device " << i;
    }
    // The last write of each column won; no deleted row came back, no tick was lost.
    int deleted = 0, ticked = 0;
    // Equal dumps could still be equally wrong. This compares every device with the model, column
    // by column.
    for (const auto& [id, row] : model) {
        for (Device* d : devices) {
            // isDeleted goes first and the rest follow in map order, so result column 0 is the
            // flag and i can start at 1. Joining with quotes and a comma between names turns
            // isDeleted and aisle into "isDeleted", "aisle".
            QStringList columns{QStringLiteral("isDeleted")};
            for (const auto& [column, value] : row.columns)
                columns << column;
            auto st = d->worker->database().prepare(
                QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE ownerId = ?1 AND id = ?2")
                    .arg(columns.join(QStringLiteral("\", \"")), row.table));
            st->bind(1, h.space).bind(2, id);
            ASSERT_TRUE(st->step()) << id.toStdString();
            // A row that was never deleted may hold null here; it renders as "null" and counts as
            // live.
            EXPECT_EQ(render(st->value(0)) == QLatin1String("1"), row.deleted) << id.toStdString();
            int i = 1;
            for (const auto& [column, value] : row.columns)
                EXPECT_EQ(render(st->value(i++)), value)
                    << id.toStdString() << " " << column.toStdString();
        }
        deleted += row.deleted;
        ticked += !row.deleted && row.columns.count(QStringLiteral("isChecked")) &&
                  row.columns.at(QStringLiteral("isChecked")) == QLatin1String("1");
    }
    // Guards against an empty success: the run must have left both deleted rows and ticked ones
    // for the checks above to mean something.
    EXPECT_GT(deleted, 0);
    EXPECT_GT(ticked, 0);

    // The relay keeps only sealed changes: no item text or recipe title in its files.
    const QByteArray relayBytes = h.relay.fileBytes();
    ASSERT_FALSE(relayBytes.isEmpty());
    // The same search finds the texts in a device's own files.
    EXPECT_TRUE(devices[0]->fileBytes().contains(texts.back().toUtf8()));
    for (const QString& t : texts)
        EXPECT_FALSE(relayBytes.contains(t.toUtf8())) << t.toStdString();
    // The bare markers are searched for as well, so a name stored in part, without its number,
    // would also be found.
    EXPECT_FALSE(relayBytes.contains("Zucchini-7f3a"));
    EXPECT_FALSE(relayBytes.contains("Risotto-c0de"));
}

// Each seed runs as a test of its own, with its own household and relay.
INSTANTIATE_TEST_SUITE_P(Seeds, HouseholdConvergence, ::testing::Values(7u, 1234u, 90210u));

// ---- removal ----

TEST(HouseholdRemoval, TheRemovedMemberReadsNothingNewAndTheOthersMoveOverByThemselves)
{
    Household h;
    ASSERT_NO_FATAL_FAILURE(h.build());
    const QString before =
        h.a1->insert(h.space, QStringLiteral("groceryItems"),
                     {{QStringLiteral("groceryListId"), text(h.list)},
                      {QStringLiteral("item"), text(QStringLiteral("Bread-before"))},
                      {QStringLiteral("isChecked"), Value(0.0)}});
    ASSERT_TRUE(h.a1->sync(h.url()));
    // Ann's second device is left out. It has not synced since the household was built and must
    // later catch up with this item and the move in one go.
    for (Device* d : {h.b1.get(), h.b2.get(), h.c1.get()})
        ASSERT_TRUE(d->sync(h.url()));

    // Removing someone moves the space to a new owner with a new id and key, and that id is what
    // the call returns. Later writes must go there.
    const auto moved = h.a1->spaces->remove(h.space, h.c1->spaces->keys().memberId);
    ASSERT_TRUE(moved.ok()) << moved.error().toString().toStdString();
    const QString next = moved.value();
    ASSERT_TRUE(h.a1->sync(h.url()));

    // Ann's sync before this one put the removal on the relay, so a single sync is enough for
    // Cat's device to learn of it.
    ASSERT_TRUE(h.c1->sync(h.url()));
    const auto gone = h.c1->spaces->find(h.space);
    ASSERT_TRUE(gone.has_value());
    EXPECT_EQ(gone->state, store::space_state::removed);
    EXPECT_EQ(gone->problem, kRemoved);
    // What the removed member had stays with them.
    EXPECT_EQ(render(h.c1->column(QStringLiteral("groceryItems"), before, QStringLiteral("item"))),
              QStringLiteral("Bread-before"));

    QStringList added;
    for (int i = 0; i < 5; ++i) {
        added << QStringLiteral("Secret-5b2d-%1").arg(i);
        // The list id is still the old one: rows keep their ids when the space moves, and only
        // their owner changes.
        h.a1->insert(next, QStringLiteral("groceryItems"),
                     {{QStringLiteral("groceryListId"), text(h.list)},
                      {QStringLiteral("item"), text(added.back())},
                      {QStringLiteral("isChecked"), Value(0.0)}});
    }
    ASSERT_TRUE(h.a1->sync(h.url()));
    // Shows that the new space's changes did reach the relay, so that Cat's device finding none of
    // them below is not for want of data.
    EXPECT_GT(relayRows(h.relay, next), 5);

    // Synced twice, so that anything the first round brought to light would be followed up by the
    // second.
    ASSERT_TRUE(h.c1->sync(h.url()));
    ASSERT_TRUE(h.c1->sync(h.url()));
    for (const SpaceInfo& info : h.c1->spaces->list())
        EXPECT_NE(info.id, next);
    // The absence is checked at several levels: the list of spaces, rows of the new owner in all
    // data tables, the stored space row, the owner known to the worker, and the item texts.
    EXPECT_EQ(h.c1->rowsOf(next), 0);
    {
        auto st = h.c1->worker->database().prepare(
            QStringLiteral("SELECT count(*) FROM spaces WHERE id = ?1"));
        st->bind(1, next);
        ASSERT_TRUE(st->step());
        EXPECT_EQ(st->integer(0), 0);
    }
    EXPECT_EQ(h.c1->worker->space(bytesOf(next)), nullptr);
    // Searched by text with no owner in the query, so an item filed under some other owner would
    // be found too.
    for (const QString& t : added) {
        auto st = h.c1->worker->database().prepare(
            QStringLiteral("SELECT count(*) FROM groceryItems WHERE item = ?1"));
        st->bind(1, t);
        ASSERT_TRUE(st->step());
        EXPECT_EQ(st->integer(0), 0) << t.toStdString();
    }

    // Ben's devices follow the new key with no new invite; Ann's second device too.
    for (Device* d : {h.b1.get(), h.b2.get(), h.a2.get()}) {
        ASSERT_TRUE(d->sync(h.url()));
        const auto info = d->spaces->find(next);
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->state, store::space_state::active);
        // For those who stay, the new space takes the old one's place in the list. Cat's device,
        // in contrast, keeps the old one, marked as removed.
        for (const SpaceInfo& other : d->spaces->list())
            EXPECT_NE(other.id, h.space) << "the old space stays listed";
        EXPECT_EQ(d->dump(QStringLiteral("groceryItems"), next),
                  h.a1->dump(QStringLiteral("groceryItems"), next));
        for (const QString& t : added) {
            auto st = d->worker->database().prepare(QStringLiteral(
                "SELECT count(*) FROM groceryItems WHERE item = ?1 AND ownerId = ?2"));
            // Exactly one row under the new owner: the item has arrived and was not doubled by the
            // move.
            st->bind(1, t).bind(2, next);
            ASSERT_TRUE(st->step());
            EXPECT_EQ(st->integer(0), 1) << t.toStdString();
        }
    }
}

// A member's device that was away while someone else was removed still has its writes to the
// old space when it comes back; they reach the space under its new key.
TEST(HouseholdRemoval, WritesMadeOfflineUnderTheOldKeyFollowTheSpace)
{
    Household h;
    ASSERT_NO_FATAL_FAILURE(h.build());
    const QString item = h.a1->insert(h.space, QStringLiteral("groceryItems"),
                                      {{QStringLiteral("groceryListId"), text(h.list)},
                                       {QStringLiteral("item"), text(QStringLiteral("Eggs"))},
                                       {QStringLiteral("isChecked"), Value(0.0)}});
    ASSERT_TRUE(h.a1->sync(h.url()));
    ASSERT_TRUE(h.b1->sync(h.url()));

    // Ben ticks the item while away; meanwhile Ann removes Cat.
    h.b1->update(QStringLiteral("groceryItems"), item, {{QStringLiteral("isChecked"), Value(1.0)}});
    const auto moved = h.a1->spaces->remove(h.space, h.c1->spaces->keys().memberId);
    ASSERT_TRUE(moved.ok());
    const QString next = moved.value();
    // The move reaches the relay while Ben's tick is still on his device alone, written under the
    // old owner.
    ASSERT_TRUE(h.a1->sync(h.url()));

    // The order matters: Ben's sync learns of the move and carries his tick over, and Ann's sync
    // after it can then collect the tick.
    ASSERT_TRUE(h.b1->sync(h.url()));
    ASSERT_TRUE(h.a1->sync(h.url()));
    ASSERT_EQ(stateOf(*h.b1, next), store::space_state::active);
    for (Device* d : {h.a1.get(), h.b1.get()}) {
        auto st = d->worker->database().prepare(
            QStringLiteral("SELECT isChecked FROM groceryItems WHERE ownerId = ?1 AND id = ?2"));
        // The row is looked up by its old id under the new owner, because a tick that reached only
        // the old space would not count.
        st->bind(1, next).bind(2, item);
        ASSERT_TRUE(st->step());
        EXPECT_EQ(st->integer(0), 1)
            << "the offline tick was lost on device " << (d == h.a1.get() ? "a1" : "b1");
    }
}

// ---- invites ----

class HouseholdInvites : public ::testing::Test {
protected:
    HouseholdInvites()
    {
        clockAt = QDateTime(QDate(2026, 12, 1), QTime(9, 0), Qt::UTC);
        // The lambda reads the fixture's clock at each call, so a test moves time for all devices
        // at once by assigning clockAt. The devices must not outlive the fixture.
        ann = std::make_unique<Device>(phrase(), [this] { return clockAt; });
        space = ann->spaces->create(QStringLiteral("Flat 3"), QStringLiteral("Ann")).value();
        // The list id belongs to no list row. The tests only count and compare items, so one item
        // that can be seen to arrive is enough.
        ann->insert(space, QStringLiteral("groceryItems"),
                    {{QStringLiteral("groceryListId"), text(store::newRowId())},
                     {QStringLiteral("item"), text(QStringLiteral("Milk"))},
                     {QStringLiteral("isChecked"), Value(0.0)}});
    }
    std::unique_ptr<Device> person()
    {
        return std::make_unique<Device>(phrase(), [this] { return clockAt; });
    }
    QString invite(std::optional<int> hours = std::nullopt)
    {
        // Synced before the link is handed out, so the relay knows the invite when the guest first
        // syncs. The checks are EXPECTs because an ASSERT cannot be used in a function that
        // returns a value.
        const auto link = ann->spaces->invite(space, hours);
        EXPECT_TRUE(link.ok());
        EXPECT_TRUE(ann->sync(relay.url()));
        return (link ? link.value() : QString());
    }
    QString joinError(Device& d, const QString& link)
    {
        // An empty result means only that the device accepted the link. Whether the invite still
        // holds may be settled later, by the guest's first sync.
        const auto joined = d.spaces->join(link, QStringLiteral("Someone"));
        return joined ? QString() : joined.error().message;
    }

    Relay relay;
    QDateTime clockAt;
    std::unique_ptr<Device> ann;
    QString space;
};

TEST_F(HouseholdInvites, LinksThatCannotBeReadAreRefusedAtOnce)
{
    const QString link = invite(1);
    // The length of "invite=" is 7, so cut is where the payload starts. With cut at 40 in a link
    // of 140 characters, the changed character is at 40 + 100 / 2 = 90, well inside the payload.
    const int cut = int(link.indexOf(QStringLiteral("invite=")) + 7);
    QString tampered = link;
    const int at = cut + (link.size() - cut) / 2;
    // Any character becomes A, and an A becomes B, so the link always changes.
    tampered[at] = tampered[at] == u'A' ? u'B' : u'A';
    struct Case {
        const char* name;
        QString text;
        qint64 laterSecs;
        QString message;
    };
    const std::vector<Case> cases{
        {"malformed", QStringLiteral("see you at dinner"), 0,
         QStringLiteral("This is not a household invite.")},
        {"tampered", tampered, 0,
         QStringLiteral("This invite link is damaged. Ask for a new one.")},
        {"cut short", link.left(link.size() - 5), 0,
         QStringLiteral("This invite link is damaged. Ask for a new one.")},
        {"expired", link, 2 * 3600, kExpired},
    };
    const QDateTime start = clockAt;
    for (const Case& c : cases) {
        // Counted from the saved start, so one case's delay does not add to the next. The last one
        // opens a link of one hour after two.
        clockAt = start.addSecs(c.laterSecs);
        auto ben = person();
        // Ben's device never syncs here: the refusal comes from the link and the clock alone, and
        // no trace of the space is left behind.
        EXPECT_EQ(joinError(*ben, c.text), c.message) << c.name;
        EXPECT_TRUE(ben->spaces->list().empty()) << c.name;
    }
}

TEST_F(HouseholdInvites, AnInviteThatExpiresBeforeItsFirstSyncIsRefused)
{
    const QString link = invite(1);
    auto ben = person();
    // Half an hour in, the link is still good and the join is accepted. An hour later, 5,400
    // seconds after the invite, its 3,600 have run out, and the first sync must refuse it.
    clockAt = clockAt.addSecs(1800);
    ASSERT_EQ(joinError(*ben, link), QString());
    clockAt = clockAt.addSecs(3600);
    ASSERT_TRUE(ben->sync(relay.url()));
    // Unlike a link refused at once, this space stays known to the device, since the person has to
    // be told why it never opened.
    const auto info = ben->spaces->find(space);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->state, store::space_state::refused);
    EXPECT_EQ(info->problem, kExpired);
    EXPECT_EQ(ben->rowsOf(space), 0);
}

TEST_F(HouseholdInvites, AnInviteWorksForOnePersonOnce)
{
    const QString link = invite();
    auto ben = person();
    ASSERT_EQ(joinError(*ben, link), QString());
    ASSERT_TRUE(ben->sync(relay.url()));
    ASSERT_EQ(stateOf(*ben, space), store::space_state::active);
    EXPECT_GT(ben->rowsOf(space), 0);

    // Ben's link passed on to Cat.
    auto cat = person();
    // Cat's device cannot tell that the link is spent, so the join itself succeeds; her sync then
    // finds Ben's use of it.
    ASSERT_EQ(joinError(*cat, link), QString());
    ASSERT_TRUE(cat->sync(relay.url()));
    const auto info = cat->spaces->find(space);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->state, store::space_state::refused);
    EXPECT_EQ(info->problem, kAlreadyUsed);
    EXPECT_EQ(cat->rowsOf(space), 0);

    // Ben leaves and tries the same link again: refused on the device.
    ASSERT_TRUE(ben->spaces->leave(space).ok());
    // No sync is needed this time: Ben's own device remembers that it used the link. The sync
    // after it shows that the failed attempt did not bring the space back.
    EXPECT_EQ(joinError(*ben, link), kAlreadyUsed);
    ASSERT_TRUE(ben->sync(relay.url()));
    EXPECT_EQ(stateOf(*ben, space), store::space_state::left);
}

TEST_F(HouseholdInvites, SomeoneWhoLeftComesBackWithANewInvite)
{
    auto ben = person();
    ASSERT_EQ(joinError(*ben, invite()), QString());
    ASSERT_TRUE(ben->sync(relay.url()));
    ASSERT_TRUE(ben->spaces->leave(space).ok());
    ASSERT_TRUE(ben->sync(relay.url()));
    // Ann learns that Ben has left before she makes the next invite.
    ASSERT_TRUE(ann->sync(relay.url()));

    ASSERT_EQ(joinError(*ben, invite()), QString());
    ASSERT_TRUE(ben->sync(relay.url()));
    const auto info = ben->spaces->find(space);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->state, store::space_state::active) << info->problem.toStdString();
    ASSERT_TRUE(ann->sync(relay.url()));
    EXPECT_EQ(ben->dump(QStringLiteral("groceryItems"), space),
              ann->dump(QStringLiteral("groceryItems"), space));
    EXPECT_EQ(ben->dump(QStringLiteral("spaceMembers"), space),
              ann->dump(QStringLiteral("spaceMembers"), space));
    const auto seen = ann->spaces->find(space);
    ASSERT_TRUE(seen.has_value());
    // Two, not three: Ben's member id follows from his personal key, so his return revives his old
    // entry instead of adding another.
    ASSERT_EQ(seen->members.size(), 2u);
    for (const SpaceMember& m : seen->members)
        EXPECT_EQ(m.status, member_status::member) << m.displayName.toStdString();
}

TEST_F(HouseholdInvites, AnInviteOfASpaceThatMovedToANewKeyIsRefused)
{
    // Both invites are made before the move, so Dan's belongs to the space under its old key.
    const QString toBen = invite();
    const QString toDan = invite();
    auto ben = person();
    ASSERT_EQ(joinError(*ben, toBen), QString());
    ASSERT_TRUE(ben->sync(relay.url()));
    // Ann has to see that Ben joined before she can remove him.
    ASSERT_TRUE(ann->sync(relay.url()));
    const auto moved = ann->spaces->remove(space, ben->spaces->keys().memberId);
    ASSERT_TRUE(moved.ok());
    ASSERT_TRUE(ann->sync(relay.url()));

    auto dan = person();
    ASSERT_EQ(joinError(*dan, toDan), QString());
    ASSERT_TRUE(dan->sync(relay.url()));
    const auto info = dan->spaces->find(space);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->state, store::space_state::refused);
    EXPECT_EQ(info->problem, kNoLongerValid);
    // Dan gets nothing from either side, neither the old space nor the one it moved to.
    EXPECT_EQ(dan->rowsOf(space), 0);
    EXPECT_EQ(dan->rowsOf(moved.value()), 0);
}

// ---- a device away for weeks ----

TEST(HouseholdCatchUp, ADeviceAwayForWeeksCatchesUpInOneSync)
{
    Household h;
    ASSERT_NO_FATAL_FAILURE(h.build());
    // c1 stays away while the others write 2,000 changes, syncing as they go.
    std::vector<QString> ids;
    std::mt19937 rng(5);
    for (int round = 0; round < 20; ++round) {
        // The remainder by 4 picks a1, a2, b1 and b2 in turn; c1 has index 4 and is never reached.
        Device& d = *h.devices()[size_t(round % 4)];
        std::vector<store::Change> batch;
        for (int k = 0; k < 100; ++k) {
            // The first 50 are all inserts and then about one in four. Over 2,000 steps this makes
            // some 50 + 1,950 / 4, about 537 items, which is why more than 400 new rows are
            // expected at the end.
            if (ids.size() < 50 || rng() % 4 == 0) {
                auto c = store::validateInsert(
                    d.worker->schema(), QStringLiteral("groceryItems"),
                    {{QStringLiteral("groceryListId"), text(h.list)},
                     {QStringLiteral("item"), text(QStringLiteral("Item %1").arg(ids.size()))},
                     {QStringLiteral("isChecked"), Value(0.0)}});
                // Validation alone does not say which space the row belongs to, so the owner is
                // set by hand, as Device::insert does.
                c.value().ownerId = bytesOf(h.space);
                ids.push_back(c.value().id);
                batch.push_back(c.value());
            } else {
                // Only rows this device already holds: an update of an unknown row has no
                // owner to go to.
                const QString id = ids[rng() % ids.size()];
                // A row added earlier in the same batch is not in the database yet, so the batch
                // is searched too before the update is skipped.
                if (store::isNull(
                        d.column(QStringLiteral("groceryItems"), id, QStringLiteral("item"))) &&
                    std::none_of(batch.begin(), batch.end(),
                                 [&](const store::Change& c) { return c.id == id; }))
                    continue;
                auto c = store::validateUpdate(
                    d.worker->schema(), QStringLiteral("groceryItems"),
                    {{QStringLiteral("id"), text(id)},
                     {QStringLiteral("isChecked"), Value(double(rng() % 2))},
                     {QStringLiteral("aisle"), text(QStringLiteral("Aisle %1").arg(rng() % 9))}});
                c.value().ownerId = bytesOf(h.space);
                batch.push_back(c.value());
            }
        }
        d.worker->mutate(batch);
        ASSERT_TRUE(d.sync(h.url()));
    }
    // One pass is enough here: every round ended with a sync, so the relay already has all changes
    // and the devices only need to fetch them.
    for (Device* d : {h.a1.get(), h.a2.get(), h.b1.get(), h.b2.get()})
        ASSERT_TRUE(d->sync(h.url()));
    const int before = h.c1->rowsOf(h.space);
    ASSERT_TRUE(h.c1->sync(h.url()));
    EXPECT_GT(h.c1->rowsOf(h.space), before + 400);
    EXPECT_EQ(h.c1->dump(QStringLiteral("groceryItems"), h.space),
              h.a1->dump(QStringLiteral("groceryItems"), h.space));
    // The counts of timestamps show that c1 received the whole history. A missed change that a
    // later one overwrote would not show in the rows.
    EXPECT_EQ(h.c1->worker->timestampSet(bytesOf(h.space)).count(),
              h.a1->worker->timestampSet(bytesOf(h.space)).count());
}

} // namespace
