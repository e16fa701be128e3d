// The database half: start, layout, owner secrets, mutate, merge, quarantine, queries,
// restore and reset, on real database files.
#include "store/ids.h"
#include "store/mnemonic.h"
#include "store/sqlite/timestamp_set.h"
#include "worker_fixture.h"

#include <QCryptographicHash>
#include <QFile>
#include <algorithm>
#include <random>

using namespace pantrel::store;
using namespace pantrel::store::testing;

namespace {

// Runs fn and returns the type of the StoreException it throws. When fn returns normally the
// result is an empty string, so a missing error fails the comparison with the expected name.
// Exceptions of other kinds pass through and fail the test.
QString errorType(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const StoreException& e) {
        return e.error().type;
    }
    return {};
}

// Hashes the whole file. Tests compare the hash before and after a refused start to show that its
// content did not change.
QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The schema as an earlier version declared it: the table without these columns.
Schema withoutColumns(Schema schema, const QString& table, const QStringList& names)
{
    // The schema came in by value, so the caller's copy keeps its columns. Erasing keeps the order
    // of the columns that remain, and other tables stay as they are.
    for (TableDef& t : schema) {
        if (t.name != table)
            continue;
        t.columns.erase(std::remove_if(t.columns.begin(), t.columns.end(),
                                       [&](const ColumnDef& c) { return names.contains(c.name); }),
                        t.columns.end());
    }
    return schema;
}

using WorkerTest = WorkerFixture;

// Checks a first start in an empty folder against SQLite's own catalogue, then compares the
// secrets in the credential store with those the worker holds.
TEST_F(WorkerTest, StartCreatesTheLayoutAndKeepsSecretsOutOfTheDatabase)
{
    auto worker = startWorker();
    Database& db = worker->database();

    QStringList tables;
    // In a fresh file the rowid order of sqlite_schema is the order in which the tables were
    // created; the comparison below depends on it.
    auto st = db.prepare("SELECT name, sql FROM sqlite_schema WHERE type = 'table' ORDER BY rowid");
    QString recipesSql;
    while (st->step()) {
        tables << st->text(0);
        if (st->text(0) == "recipes")
            recipesSql = st->text(1);
    }
    QStringList appTables;
    for (const auto& t : appSchema())
        appTables << t.name;
    // The worker's own tables are filtered out first, so the remaining names can be compared one
    // by one with the order in the schema.
    QStringList createdApp;
    for (const auto& t : tables)
        if (appTables.contains(t))
            createdApp << t;
    EXPECT_EQ(createdApp, appTables) << "creation order";
    for (const char* t : {"store_version", "store_config", "store_history", "store_timestamp",
                          "store_usage", "store_message_quarantine"})
        EXPECT_TRUE(tables.contains(t)) << t;
    EXPECT_TRUE(recipesSql.contains("STRICT") && recipesSql.contains("WITHOUT ROWID"))
        << recipesSql.toStdString();

    QStringList columns;
    auto info = db.prepare("SELECT name, type, pk FROM pragma_table_info('recipes') ORDER BY cid");
    while (info->step()) {
        columns << info->text(0);
        // id is the key and is left out. The other columns are declared ANY, which in a STRICT
        // table keeps a value as it was bound, without converting it.
        if (info->text(0) != "id") {
            EXPECT_EQ(info->text(1).toLower(), "any") << info->text(0).toStdString();
        }
    }
    // The system columns follow the id, then come the application columns. notes and nutrition are
    // last, where ALTER TABLE also puts them, so a new file and an upgraded one have the same
    // layout.
    EXPECT_EQ(columns, QStringList({"id", "createdAt", "updatedAt", "isDeleted", "ownerId", "title",
                                    "description", "method", "rating", "url", "prepTime",
                                    "cookTime", "totalTime", "servings", "notes", "nutrition"}));

    EXPECT_EQ(scalar(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'index' AND name IN "
                         "('store_history_ownerId_table_id_column_timestampDesc', "
                         "'store_timestamp_index')"),
              2);
    // The history is its own index by owner and timestamp: no rowid b-tree beside it.
    EXPECT_EQ(scalar(db, "SELECT wr FROM pragma_table_list WHERE name = 'store_history'"), 1);
    // With ownerId and timestamp leading the key, the changes of one owner lie together in time
    // order. The other three parts tell apart the columns written under the same timestamp.
    QStringList historyKey;
    auto key =
        db.prepare("SELECT name FROM pragma_table_info('store_history') WHERE pk > 0 ORDER BY pk");
    while (key->step())
        historyKey << key->text(0);
    EXPECT_EQ(historyKey, QStringList({"ownerId", "timestamp", "table", "id", "column"}));
    EXPECT_EQ(scalar(db, "SELECT \"unique\" FROM pragma_index_list('store_history') WHERE name = "
                         "'store_history_ownerId_table_id_column_timestampDesc'"),
              1);
    EXPECT_EQ(scalar(db, "SELECT protocolVersion FROM store_version"), 1);
    // Lengths cannot be negative, so a sum of 0 means that both key columns are empty; a NULL in
    // either would make the whole sum NULL.
    EXPECT_EQ(
        scalar(db,
               "SELECT length(appOwnerEncryptionKey) + length(appOwnerWriteKey) FROM store_config"),
        0);
    EXPECT_EQ(scalar(db, "SELECT appOwnerMnemonic IS NULL FROM store_config"), 1);

    const Owner& owner = worker->owner();
    // A generated phrase has 24 words. The credential store holds it as UTF-8 text and the two
    // keys as the bytes the owner has.
    EXPECT_EQ(owner.mnemonic.split(' ').size(), 24);
    EXPECT_EQ(credentials->read(credential_keys::mnemonic), owner.mnemonic.toUtf8());
    EXPECT_EQ(credentials->read(credential_keys::encryptionKey), owner.encryptionKey);
    EXPECT_EQ(credentials->read(credential_keys::writeKey), owner.writeKey);
}

TEST_F(WorkerTest, RestartKeepsOwnerClockAndData)
{
    // These copies outlive the first worker, which is destroyed at the end of the block. The
    // second one then has only the file and the credential store to start from.
    QString owner;
    Timestamp clock;
    {
        auto worker = startWorker();
        worker->mutate({insertChange("recipes", recipeValues("Soup"))});
        owner = worker->owner().id;
        clock = worker->clock().current();
    }
    auto worker = startWorker();
    EXPECT_EQ(worker->owner().id, owner);
    // Exact equality: a start restores the stored clock and does not advance it.
    EXPECT_EQ(worker->clock().current(), clock);
    EXPECT_EQ(dump(worker->database(), "recipes").size(), 1u);
}

// Files written before the history was keyed by timestamp hold it as a rowid table with
// two indexes. A start converts it in place; merges, read-back and later writes behave as
// before.
TEST_F(WorkerTest, HistoryOfTheEarlierLayoutIsConvertedAtStart)
{
    // The changes are built before a worker exists, since validation needs only the schema. Their
    // ids can then be used on both sides of the restart.
    Change soup = insertChange("recipes", recipeValues("Soup"));
    const Change rename =
        updateChange("recipes", {{"id", soup.id}, {"title", QStringLiteral("Stew")}});
    const Change line =
        insertChange("ingredients", {{"recipeId", soup.id}, {"item", QStringLiteral("2 carrots")}});
    ChangeBatch written;
    std::vector<std::vector<Value>> recipes;
    qint64 historyRows = 0;
    {
        auto worker = startWorker();
        written = worker->mutate({soup, rename, line});
        Database& db = worker->database();
        // The layout the earlier code created, holding the same rows.
        db.exec("CREATE TABLE old_history (\"ownerId\" BLOB NOT NULL, \"table\" TEXT NOT NULL, "
                "\"id\" BLOB NOT NULL, \"column\" TEXT NOT NULL, \"timestamp\" BLOB NOT NULL, "
                "\"value\" ANY) STRICT;"
                "INSERT INTO old_history SELECT * FROM store_history ORDER BY timestamp DESC;"
                "DROP TABLE store_history;"
                "ALTER TABLE old_history RENAME TO store_history;"
                "CREATE INDEX store_history_ownerId_timestamp ON store_history (\"ownerId\", "
                "\"timestamp\");"
                "CREATE UNIQUE INDEX store_history_ownerId_table_id_column_timestampDesc ON "
                "store_history (\"ownerId\", \"table\", \"id\", \"column\", \"timestamp\" DESC);");
        // Guards the setup: wr is 0 for a rowid table. Without this check the test could pass with
        // nothing to convert.
        ASSERT_EQ(scalar(db, "SELECT wr FROM pragma_table_list WHERE name = 'store_history'"), 0);
        recipes = dump(db, "recipes");
        // 15 rows: the recipe's nine values and createdAt, the rename's title and updatedAt, and
        // the ingredient's two values and createdAt.
        historyRows = scalar(db, "SELECT count(*) FROM store_history");
    }

    auto worker = startWorker();
    Database& db = worker->database();
    EXPECT_EQ(scalar(db, "SELECT wr FROM pragma_table_list WHERE name = 'store_history'"), 1);
    // Zero means that neither the superseded index nor anything named store_history_upgrade is
    // left behind.
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM sqlite_schema WHERE name IN "
                         "('store_history_ownerId_timestamp', 'store_history_upgrade')"),
              0);
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM store_history"), historyRows);
    EXPECT_EQ(dump(db, "recipes"), recipes);

    std::vector<Timestamp> stamps;
    for (const auto& [t, change] : written)
        stamps.push_back(t);
    const ChangeBatch read = worker->readChanges(stamps);
    ASSERT_EQ(read.size(), written.size());
    // Compared by position, so the changes must come back in the order of the stamps asked for,
    // not just with the right content.
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].first, written[i].first);
        EXPECT_EQ(read[i].second.table, written[i].second.table);
        EXPECT_EQ(read[i].second.id, written[i].second.id);
        EXPECT_EQ(read[i].second.isInsert, written[i].second.isInsert);
        EXPECT_EQ(read[i].second.values, written[i].second.values);
    }

    // The converted history still decides merges: a change older than the rename loses,
    // a newer one wins.
    Timestamp older = written[1].first; // just below the rename, from another node
    // Millis and counter equal those of the rename, so the node breaks the tie, and a node of
    // zeros sorts lowest.
    older.node.fill(0);
    Change late;
    late.table = "recipes";
    late.id = soup.id;
    late.values = {{QStringLiteral("title"), QStringLiteral("Broth")}};
    worker->applyReceived({{older, late}});
    auto title = [&] {
        auto st = db.prepare("SELECT title FROM recipes WHERE id = ?1");
        st->bind(1, soup.id);
        return st->step() ? st->text(0) : QString();
    };
    EXPECT_EQ(title(), "Stew");
    worker->mutate(
        {updateChange("recipes", {{"id", soup.id}, {"title", QStringLiteral("Ragout")}})});
    EXPECT_EQ(title(), "Ragout");
    // Both are recorded, the losing one too, each with its updatedAt.
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM store_history"), historyRows + 4);
}

// Follows one row through insert and delete. createdAt and updatedAt are taken from the timestamp
// of the change, so the test can predict them from what mutate returns.
TEST_F(WorkerTest, InsertUpdateAndDeleteStampTheRow)
{
    auto worker = startWorker();
    const Change insert = insertChange("recipes", recipeValues("Soup"));
    const auto inserted = worker->mutate({insert});
    ASSERT_EQ(inserted.size(), 1u);
    const QString createdAt = toTimeText(qint64(inserted[0].first.millis));

    // Prepares a new statement on each call, so it reads the row as it is at that moment.
    // Positions follow the SELECT list: 0 is createdAt, 1 updatedAt, 2 isDeleted, 3 ownerId, 4
    // title and 5 rating.
    auto row = [&] {
        auto st = worker->database().prepare("SELECT createdAt, updatedAt, isDeleted, ownerId, "
                                             "title, rating FROM recipes WHERE id = ?1");
        st->bind(1, insert.id);
        EXPECT_TRUE(st->step());
        std::vector<Value> v;
        for (int i = 0; i < 6; ++i)
            v.push_back(st->value(i));
        return v;
    };
    auto r = row();
    EXPECT_EQ(r[0], Value(createdAt));
    EXPECT_TRUE(isNull(r[1]));
    EXPECT_TRUE(isNull(r[2]));
    EXPECT_EQ(r[3], Value(worker->owner().id));
    EXPECT_EQ(r[5], Value(7.0));

    // A delete is an update that sets isDeleted; the row and its other values stay in the table.
    const auto deleted =
        worker->mutate({updateChange("recipes", {{"id", insert.id}, {"isDeleted", 1.0}})});
    r = row();
    EXPECT_EQ(r[0], Value(createdAt)) << "createdAt stays";
    EXPECT_EQ(r[1], Value(toTimeText(qint64(deleted[0].first.millis))));
    EXPECT_EQ(r[2], Value(1.0));
    EXPECT_EQ(r[4], Value(QStringLiteral("Soup")));
    // The condition needs both halves: isDeleted is NULL until it is first set, and NULL = 0 is
    // not true in SQL.
    EXPECT_EQ(scalar(worker->database(),
                     "SELECT count(*) FROM recipes WHERE isDeleted IS NULL OR isDeleted = 0"),
              0);

    // One timestamp per change, however many columns it wrote.
    EXPECT_EQ(worker->timestampSet().count(), 2);
    // 9 application columns + createdAt, then updatedAt + isDeleted.
    EXPECT_EQ(scalar(worker->database(), "SELECT count(*) FROM store_history"), 12);
}

TEST_F(WorkerTest, ReadChangesGivesBackWhatWasApplied)
{
    auto worker = startWorker();
    const Change insert =
        insertChange("ingredients", {{"recipeId", newRowId()}, {"item", QStringLiteral("1 egg")}});
    const Change remove = updateChange("ingredients", {{"id", insert.id}, {"isDeleted", 1.0}});
    const auto batch = worker->mutate({insert, remove});
    // The third stamp, a default one, belongs to no change here. It adds no entry to the result
    // and does not make the read fail.
    const auto read = worker->readChanges({batch[0].first, batch[1].first, Timestamp{}});
    ASSERT_EQ(read.size(), 2u);
    EXPECT_TRUE(read[0].second.isInsert);
    EXPECT_EQ(read[0].second.id, insert.id);
    // createdAt has a history row of its own but is not handed back as a value, so the values
    // equal those of the change passed in.
    EXPECT_EQ(read[0].second.values, insert.values);
    EXPECT_FALSE(read[1].second.isInsert);
    // isDeleted comes back in the isDelete field, which leaves the list of values empty.
    EXPECT_EQ(read[1].second.isDelete, true);
    EXPECT_TRUE(read[1].second.values.empty());
}

// Within one batch the same row and column can be written more than once: the later
// change wins whether the row is new in the batch, stored before, or the changes arrive
// newest first.
TEST_F(WorkerTest, RepeatedColumnsInOneBatchKeepTheNewestValue)
{
    auto worker = startWorker();
    auto title = [&](const QString& id) {
        auto st = worker->database().prepare("SELECT title, rating FROM recipes WHERE id = ?1");
        st->bind(1, id);
        EXPECT_TRUE(st->step());
        return std::make_pair(st->text(0), st->value(1));
    };
    // The row is new in this batch. Second must replace First and the rating must become 3,
    // although neither update names the other's column.
    const Change fresh = insertChange("recipes", recipeValues("First"));
    worker->mutate(
        {fresh, updateChange("recipes", {{"id", fresh.id}, {"title", QStringLiteral("Second")}}),
         updateChange("recipes", {{"id", fresh.id}, {"rating", 3.0}})});
    EXPECT_EQ(title(fresh.id), std::make_pair(QStringLiteral("Second"), Value(3.0)));

    // The row is already stored here, and two changes in one batch write the same column.
    worker->mutate(
        {updateChange("recipes", {{"id", fresh.id}, {"title", QStringLiteral("Third")}}),
         updateChange("recipes", {{"id", fresh.id}, {"title", QStringLiteral("Fourth")}})});
    EXPECT_EQ(title(fresh.id).first, "Fourth");
    // Values that were overwritten still go into the history: First, Second, Third and Fourth make
    // four rows.
    EXPECT_EQ(scalar(worker->database(), "SELECT count(*) FROM store_history WHERE "
                                         "\"column\" = 'title'"),
              4);

    const QString received = newRowId();
    // The received changes are stamped 20 ms and 10 ms ahead of this moment, so a local change
    // stamped from the wall clock alone could lose to Newest.
    const std::uint64_t now = std::uint64_t(Clock::wallClockMs());
    auto stamped = [&](std::uint64_t millis, const QString& value) {
        Change c;
        c.table = "recipes";
        c.id = received;
        c.values = {{"title", value}, {"rating", 1.0}};
        Timestamp t;
        t.millis = millis;
        t.node.fill(5);
        return StampedChange{t, c};
    };
    // The newer change stands first in the batch, so writing in arrival order would leave Older in
    // the row.
    worker->applyReceived({stamped(now + 20, "Newest"), stamped(now + 10, "Older")});
    EXPECT_EQ(title(received).first, "Newest");
    // Receiving has moved the clock to at least now + 20, so the next local timestamp is greater
    // even if that moment has not come yet.
    worker->mutate(
        {updateChange("recipes", {{"id", received}, {"title", QStringLiteral("Local")}})});
    EXPECT_EQ(title(received).first, "Local") << "a local change is newer than all it has seen";
    // 3 + 2 from the first two batches, 2 received and 1 local make 8.
    EXPECT_EQ(worker->timestampSet().count(), 8);
}

TEST_F(WorkerTest, AFailingChangeRollsBackTheWholeBatch)
{
    auto worker = startWorker();
    const Timestamp before = worker->clock().current();
    Change broken = insertChange("recipes", recipeValues("Broken"));
    // Set after validation, so the bad id gets as far as mutate.
    broken.id = "not an id";
    // The good change comes first in the batch, so its work has to be undone when the second one
    // fails.
    EXPECT_EQ(errorType([&] {
                  worker->mutate({insertChange("recipes", recipeValues("A")), broken});
              }),
              "ValidationError");
    EXPECT_EQ(dump(worker->database(), "recipes").size(), 0u);
    EXPECT_EQ(scalar(worker->database(), "SELECT count(*) FROM store_history"), 0);
    EXPECT_EQ(worker->timestampSet().count(), 0);
    // The failed batch leaves the clock where it was too, in step with the history and the
    // timestamp set.
    EXPECT_EQ(worker->clock().current(), before);
    // Merges run without zeroing freed bytes; a failed one leaves it on again too.
    EXPECT_EQ(scalar(worker->database(), "PRAGMA secure_delete"), 1);
    // The same worker takes a valid batch next, which shows that the failure left no transaction
    // open.
    worker->mutate({insertChange("recipes", recipeValues("A"))});
    EXPECT_EQ(scalar(worker->database(), "PRAGMA secure_delete"), 1);
}

TEST_F(WorkerTest, ClockFarAheadFailsWritesWithDrift)
{
    auto worker = startWorker();
    Timestamp ahead = worker->clock().current();
    // 400 seconds ahead of the wall clock. A new timestamp must sort after the clock's current
    // value, so the write cannot fall back to real time and fails instead.
    ahead.millis = std::uint64_t(Clock::wallClockMs() + 400000);
    // clock() returns a reference, so this assignment replaces the clock the worker uses.
    worker->clock() = Clock(ahead);
    EXPECT_EQ(errorType([&] { worker->mutate({insertChange("recipes", recipeValues("Late"))}); }),
              "TimestampDriftError");
    EXPECT_EQ(dump(worker->database(), "recipes").size(), 0u);
}

// Changes from three devices, with conflicting writes to the same columns.
ChangeBatch randomChanges(std::mt19937_64& rng, int count)
{
    // With only five ids, 200 changes give about 40 to a row, so many of them write the same
    // column.
    std::vector<QString> ids;
    for (int i = 0; i < 5; ++i)
        ids.push_back(newRowId());
    // The offsets added below stay under 50 s, so the stamps lie between 100 and 50 seconds in the
    // past and none is ahead of the clock.
    const std::int64_t base = Clock::wallClockMs() - 100000;
    ChangeBatch out;
    for (int i = 0; i < count; ++i) {
        Timestamp t;
        // 50,000 times, 3 counters and 3 nodes allow 450,000 different timestamps. Equal millis
        // are possible, and then counter and node decide.
        t.millis = std::uint64_t(base + std::int64_t(rng() % 50000));
        t.counter = std::uint16_t(rng() % 3);
        t.node.fill(std::uint8_t(1 + rng() % 3));
        Change c;
        c.table = "recipes";
        c.id = ids[rng() % ids.size()];
        c.isInsert = rng() % 4 == 0;
        // isDelete is left alone in about four of five changes. When it is set it may also be
        // false, so a later change can bring a deleted row back.
        if (rng() % 5 == 0)
            c.isDelete = rng() % 2 == 0;
        c.values.emplace_back("title", QStringLiteral("title %1").arg(rng() % 1000));
        if (rng() % 2)
            c.values.emplace_back("rating", double(rng() % 11));
        // url only ever gets an empty Value here, so writes of null go through the merge too.
        if (rng() % 3 == 0)
            c.values.emplace_back("url", Value{});
        out.emplace_back(t, c);
    }
    return out;
}

// Sends the same 200 changes to four fresh databases, shuffled anew for each and with 40 repeats,
// and expects equal tables at the end.
TEST_F(WorkerTest, MergeIsIndependentOfOrderAndRepetition)
{
    // The fixed seed gives the same values and time offsets in each run, so the 200 timestamps are
    // as distinct in one run as in the next. Row ids and the base time still vary.
    std::mt19937_64 rng(42);
    const ChangeBatch changes = randomChanges(rng, 200);
    const QString phrase = createOwner().mnemonic;
    std::vector<std::vector<std::vector<Value>>> results;
    for (int replica = 0; replica < 4; ++replica) {
        QTemporaryDir replicaDir;
        StoreConfig config;
        config.databaseFolder = replicaDir.path();
        StoreWorker worker(config, std::make_unique<MemoryCredentialStore>());
        worker.init();
        // ownerId is among the dumped columns, so different owners would make the results differ
        // even after a correct merge. The second init starts the worker again under the given
        // phrase.
        worker.reset(phrase); // every replica is the same owner
        worker.init();
        ChangeBatch order = changes;
        for (int i = 0; i < 40; ++i) // some deliveries twice
            order.push_back(changes[rng() % changes.size()]);
        std::shuffle(order.begin(), order.end(), rng);
        // 240 entries in steps of 37 make six full batches and a last one of 18; min keeps the end
        // inside the vector.
        for (size_t at = 0; at < order.size(); at += 37)
            worker.applyReceived(
                ChangeBatch(order.begin() + std::ptrdiff_t(at),
                            order.begin() + std::ptrdiff_t(std::min(order.size(), at + 37))));
        results.push_back(dump(worker.database(), "recipes"));
        // 200 and not 240: a change delivered again has a timestamp that is already in the set and
        // is counted once.
        EXPECT_EQ(worker.timestampSet().count(), std::int64_t(changes.size()));
    }
    // Four empty tables would be equal too, so this makes sure there is something to compare.
    ASSERT_FALSE(results[0].empty());
    for (size_t i = 1; i < results.size(); ++i)
        EXPECT_EQ(results[i], results[0]) << "replica " << i;
}

TEST_F(WorkerTest, GreaterTimestampWinsEvenWhenItArrivesFirst)
{
    auto worker = startWorker();
    const QString id = newRowId();
    const std::int64_t now = Clock::wallClockMs();
    // Builds a change of one column. Node and counter are the same for all of them, so the time
    // alone decides which is greater.
    auto change = [&](std::int64_t millis, const QString& column, const QString& value) {
        Change c;
        c.table = "recipes";
        c.id = id;
        c.values.emplace_back(column, value);
        Timestamp t;
        t.millis = std::uint64_t(millis);
        t.node.fill(9);
        return StampedChange{t, c};
    };
    worker->applyReceived(
        {change(now - 10, "title", "newer"), change(now - 5, "url", "other device")});
    // Stamped now - 20, below the now - 10 of the stored title, so it must leave the row as it is
    // although it arrives later.
    worker->applyReceived({change(now - 20, "title", "older")});
    auto st = worker->database().prepare("SELECT title, url FROM recipes");
    ASSERT_TRUE(st->step());
    EXPECT_EQ(st->text(0), "newer");
    EXPECT_EQ(st->text(1), "other device") << "different columns both survive";
    // The clock has to reach the greatest timestamp received, now - 5, or a later local change
    // could sort before it.
    EXPECT_GE(worker->clock().current().millis, std::uint64_t(now - 5));
}

TEST_F(WorkerTest, QuarantinedValuesApplyOnceTheSchemaKnowsThem)
{
    // The older schema lacks two recipe columns and the whole menus table, so the test covers an
    // unknown column as well as an unknown table.
    Schema older = withoutColumns(appSchema(), "recipes", {"notes", "nutrition"});
    older.erase(std::remove_if(older.begin(), older.end(),
                               [](const TableDef& t) { return t.name == "menus"; }),
                older.end());
    const QString recipeId = newRowId();
    const QString menuId = newRowId();
    {
        auto worker = startWorker(older);
        Change recipe;
        recipe.table = "recipes";
        recipe.id = recipeId;
        recipe.isInsert = true;
        recipe.values = {{"title", QStringLiteral("Stew")},
                         {"servings", QStringLiteral("6")},
                         {"notes", QStringLiteral("Good w bacon")},
                         {"nutrition", QStringLiteral("Calories: 5987")}};
        Change menu;
        menu.table = "menus";
        menu.id = menuId;
        menu.isInsert = true;
        menu.values = {{"name", QStringLiteral("Party")}};
        Timestamp t1{std::uint64_t(Clock::wallClockMs() - 1000), 0, {}};
        Timestamp t2{t1.millis + 1, 0, {}};
        // A change is split by column: title and servings go into recipes at once, while the
        // columns this schema does not know wait in quarantine.
        worker->applyReceived({{t1, recipe}, {t2, menu}});
        // The recipe's notes and nutrition, the menu's name and createdAt.
        EXPECT_EQ(scalar(worker->database(), "SELECT count(*) FROM store_message_quarantine"), 4);
        EXPECT_EQ(scalar(worker->database(), "SELECT count(*) FROM recipes"), 1);
        // Quarantined changes can be read back whole for the relay.
        const auto read = worker->readChanges({t1, t2});
        ASSERT_EQ(read.size(), 2u);
        // title and servings come from the history and the other two from quarantine, four in all;
        // createdAt is not handed back as a value.
        EXPECT_EQ(read[0].second.values.size(), 4u);
        EXPECT_TRUE(std::any_of(read[0].second.values.begin(), read[0].second.values.end(),
                                [](const auto& kv) { return kv.first == "notes"; }));
        EXPECT_EQ(read[1].second.table, "menus");
    }
    // This start uses the full schema. init adds the missing columns and table and applies the
    // waiting values, which empties the quarantine.
    auto worker = startWorker();
    Database& db = worker->database();
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM store_message_quarantine"), 0);
    auto st = db.prepare("SELECT servings, notes, nutrition FROM recipes WHERE id = ?1");
    st->bind(1, recipeId);
    ASSERT_TRUE(st->step());
    EXPECT_EQ(st->text(0), "6");
    EXPECT_EQ(st->text(1), "Good w bacon");
    EXPECT_EQ(st->text(2), "Calories: 5987");
    auto menu = db.prepare("SELECT name, createdAt IS NOT NULL FROM menus WHERE id = ?1");
    menu->bind(1, menuId);
    ASSERT_TRUE(menu->step());
    EXPECT_EQ(menu->text(0), "Party");
    // createdAt waited in quarantine along with the name, so the late row is stamped as well.
    EXPECT_EQ(menu->integer(1), 1);
}

TEST_F(WorkerTest, SecretsLeftInTheDatabaseAreMovedOut)
{
    Owner owner;
    {
        auto worker = startWorker();
        // A copy, because the worker and its owner are gone when the block ends.
        owner = worker->owner();
        Statement& st =
            worker->database().cached("UPDATE store_config SET appOwnerEncryptionKey = ?1, "
                                      "appOwnerWriteKey = ?2, appOwnerMnemonic = ?3");
        st.bind(1, owner.encryptionKey).bind(2, owner.writeKey).bind(3, owner.mnemonic).run();
    }
    // With these entries removed, the database is the only place left that holds the secrets. The
    // next start can only come up with the same owner by reading them there.
    credentials->remove(credential_keys::mnemonic);
    credentials->remove(credential_keys::encryptionKey);
    credentials->remove(credential_keys::writeKey);
    auto worker = startWorker();
    EXPECT_EQ(worker->owner().id, owner.id);
    EXPECT_EQ(credentials->read(credential_keys::mnemonic), owner.mnemonic.toUtf8());
    EXPECT_EQ(credentials->read(credential_keys::writeKey), owner.writeKey);
    // None of the three terms can be negative, so 0 means that both keys are empty and the phrase
    // is NULL.
    EXPECT_EQ(scalar(worker->database(),
                     "SELECT length(appOwnerEncryptionKey) + length(appOwnerWriteKey) + "
                     "(appOwnerMnemonic IS NOT NULL) FROM store_config"),
              0);
}

TEST_F(WorkerTest, MissingSecretsFailTheStartWithoutTouchingData)
{
    {
        // The returned worker is a temporary and is destroyed at the end of this statement. It
        // leaves a complete database and its secrets behind.
        startWorker();
    }
    // The write key stays, so the secrets are incomplete and not absent altogether. The start must
    // report this; a new owner would not match the one the database was written for.
    credentials->remove(credential_keys::mnemonic);
    credentials->remove(credential_keys::encryptionKey);
    const QByteArray before = fileHash(dbPath());
    EXPECT_EQ(errorType([&] { startWorker(); }), "OwnerError");
    EXPECT_EQ(fileHash(dbPath()), before);
}

TEST_F(WorkerTest, NewerDatabaseIsRefusedAndLeftAlone)
{
    {
        auto worker = startWorker();
        // One above the version 1 that a fresh start writes.
        worker->database().exec("UPDATE store_version SET protocolVersion = 2");
    }
    const QByteArray before = fileHash(dbPath());
    EXPECT_EQ(errorType([&] { startWorker(); }), "StoreVersionError");
    EXPECT_EQ(fileHash(dbPath()), before);
}

TEST_F(WorkerTest, CorruptOrForeignFileGivesAnErrorAndIsNotOverwritten)
{
    // The first content is plain text. The second is 4096 bytes: a genuine SQLite header string
    // and then only 0xFF, so it gets past a check of the first 16 bytes. The length is given as 16
    // to keep the zero byte that ends the header string.
    for (const QByteArray& content :
         {QByteArray("this is not a database, just some recipe notes\n").repeated(200),
          QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\xff')}) {
        QFile f(dbPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        auto worker = makeWorker();
        EXPECT_EQ(errorType([&] { worker->init(); }), "SqliteError");
        // This resets the unique_ptr and not the store: the worker is destroyed and lets go of the
        // file before the content is compared.
        worker.reset();
        QFile check(dbPath());
        ASSERT_TRUE(check.open(QIODevice::ReadOnly));
        EXPECT_EQ(check.readAll(), content);
    }
}

TEST_F(WorkerTest, StrayIndexesAreDroppedAndMissingColumnsAdded)
{
    {
        auto worker = startWorker();
        // An index the schema does not declare and, below, a column that it does: the next start
        // removes the first and puts back the second.
        worker->database().exec("CREATE INDEX my_recipes_title ON recipes (title)");
        worker->database().exec("ALTER TABLE recipes DROP COLUMN servings");
    }
    auto worker = startWorker();
    EXPECT_EQ(scalar(worker->database(),
                     "SELECT count(*) FROM sqlite_schema WHERE name = 'my_recipes_title'"),
              0);
    EXPECT_EQ(scalar(worker->database(),
                     "SELECT count(*) FROM pragma_table_info('recipes') WHERE name = 'servings'"),
              1);
}

// A file written before recipes had notes and nutrition: a start adds both columns to the
// table in place; every row, the history and the change timestamps stay as they were.
TEST_F(WorkerTest, RecipesWrittenBeforeNotesAndNutritionAreKeptWhenTheColumnsArrive)
{
    const Change soup = insertChange("recipes", recipeValues("Soup"));
    const Change stew = insertChange("recipes", recipeValues("Stew"));
    const Change line =
        insertChange("ingredients", {{"recipeId", soup.id}, {"item", QStringLiteral("2 leeks")}});
    std::vector<std::vector<Value>> recipes, ingredients;
    qint64 historyRows = 0;
    {
        auto worker = startWorker(withoutColumns(appSchema(), "recipes", {"notes", "nutrition"}));
        // The changes were validated against the full schema, but they set neither notes nor
        // nutrition, so they fit the reduced table and nothing goes to quarantine.
        worker->mutate({soup, stew, line});
        worker->mutate(
            {updateChange("recipes", {{"id", stew.id}, {"title", QStringLiteral("Irish stew")}})});
        Database& db = worker->database();
        // Guards the setup: with the columns already present, the second start would have nothing
        // to add.
        ASSERT_EQ(scalar(db, "SELECT count(*) FROM pragma_table_info('recipes') WHERE name IN "
                             "('notes', 'nutrition')"),
                  0);
        recipes = dump(db, "recipes");
        ingredients = dump(db, "ingredients");
        historyRows = scalar(db, "SELECT count(*) FROM store_history");
    }
    ASSERT_EQ(recipes.size(), 2u);

    auto worker = startWorker();
    Database& db = worker->database();
    QStringList columns;
    auto info = db.prepare("SELECT name FROM pragma_table_info('recipes') ORDER BY cid");
    while (info->step())
        columns << info->text(0);
    // SQLite appends added columns at the end, so the two stand after servings in the order the
    // schema gives them.
    EXPECT_EQ(columns.mid(columns.size() - 3), QStringList({"servings", "notes", "nutrition"}));
    const auto after = dump(db, "recipes");
    ASSERT_EQ(after.size(), recipes.size());
    for (size_t i = 0; i < after.size(); ++i) {
        // An old row must be unchanged up to its last two cells, which are the added columns and
        // hold NULL.
        ASSERT_EQ(after[i].size(), recipes[i].size() + 2);
        EXPECT_EQ(std::vector<Value>(after[i].begin(), after[i].end() - 2), recipes[i]);
        EXPECT_TRUE(isNull(after[i][after[i].size() - 2]) && isNull(after[i].back()));
    }
    EXPECT_EQ(dump(db, "ingredients"), ingredients);
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM store_history"), historyRows);
    // Three changes in the first batch and one in the second. Adding a column is not a change and
    // takes no timestamp.
    EXPECT_EQ(worker->timestampSet().count(), 4);

    // The upgraded rows take the new columns like any other.
    worker->mutate({updateChange("recipes", {{"id", soup.id},
                                             {"notes", QStringLiteral("Good w bacon")},
                                             {"nutrition", QStringLiteral("Calories: 5987")}})});
    auto st = db.prepare("SELECT title, notes, nutrition FROM recipes WHERE id = ?1");
    st->bind(1, soup.id);
    ASSERT_TRUE(st->step());
    EXPECT_EQ(st->text(0), "Soup");
    EXPECT_EQ(st->text(1), "Good w bacon");
    EXPECT_EQ(st->text(2), "Calories: 5987");
}

TEST_F(WorkerTest, QueriesAnswerWithPatches)
{
    auto worker = startWorker();
    const Change a = insertChange("recipes", recipeValues("A"));
    const Change b = insertChange("recipes", recipeValues("B"));
    worker->mutate({a, b});
    // IS NOT 1 also keeps rows whose isDeleted is NULL, as it is after an insert; a plain != 1
    // would drop them.
    const QueryKey key = SqlQuery{
        "SELECT id, title FROM recipes WHERE isDeleted IS NOT 1 ORDER BY title",
        {},
        {}}.key();

    // The first run of the key, asked for with true, gets the whole result as one ReplaceAll. The
    // runs with false below get only what differs from the result before.
    auto first = worker->runQueries({{key, true}});
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].columns, QStringList({"id", "title"}));
    ASSERT_EQ(first[0].patches.size(), 1u);
    EXPECT_EQ(first[0].patches[0].kind, QueryPatch::Kind::ReplaceAll);
    EXPECT_EQ(first[0].patches[0].rows.size(), 2u);

    EXPECT_TRUE(worker->runQueries({{key, false}})[0].patches.empty()) << "nothing changed";

    worker->mutate({updateChange("recipes", {{"id", b.id}, {"title", QStringLiteral("B2")}})});
    auto second = worker->runQueries({{key, false}});
    ASSERT_EQ(second[0].patches.size(), 1u);
    EXPECT_EQ(second[0].patches[0].kind, QueryPatch::Kind::ReplaceAt);
    // B2 still sorts after A, so only the row at index 1 differs and the patch carries that row
    // alone.
    EXPECT_EQ(second[0].patches[0].index, 1);
    EXPECT_EQ(second[0].patches[0].rows[0][1], Value(QStringLiteral("B2")));

    worker->mutate({updateChange("recipes", {{"id", a.id}, {"isDeleted", 1.0}})});
    auto third = worker->runQueries({{key, false}});
    ASSERT_EQ(third[0].patches.size(), 1u);
    // The result shrinks from two rows to one, and the answer is a full replacement that holds
    // just B2.
    EXPECT_EQ(third[0].patches[0].kind, QueryPatch::Kind::ReplaceAll);
    EXPECT_EQ(third[0].patches[0].rows.size(), 1u);

    // Mutations never run as queries, even when the word test is fooled.
    for (const char* sql : {"DELETE FROM recipes", "SELECT 1; DROP TABLE recipes",
                            "WITH x AS (SELECT 1) DELETE FROM recipes"}) {
        auto refused = worker->runQueries({{SqlQuery{sql, {}, {}}.key(), true}});
        EXPECT_FALSE(refused[0].error.isEmpty()) << sql;
    }
    // Both rows are still there: the refused statements did nothing, and A is only marked as
    // deleted.
    EXPECT_EQ(dump(worker->database(), "recipes").size(), 2u);
}

TEST_F(WorkerTest, NestedListsComeBackAsJsonArrays)
{
    auto worker = startWorker();
    const Change recipe = insertChange("recipes", recipeValues("Cake"));
    worker->mutate(
        {recipe,
         insertChange("ingredients", {{"recipeId", recipe.id}, {"item", QStringLiteral("2 eggs")}}),
         insertChange("recipes", recipeValues("Empty"))});
    const QueryKey key = SqlQuery{
        "SELECT r.title, (SELECT coalesce(json_group_array(json_object('item', i.item)), '[]') "
        "FROM "
        "ingredients i WHERE i.recipeId = r.id) AS ingredients FROM recipes r ORDER BY r.title",
        {},
        {"ingredients"}}.key();
    // auto makes a copy, so the rows outlive the temporary result they are taken from.
    const auto rows = worker->runQueries({{key, true}})[0].patches[0].rows;
    ASSERT_EQ(rows.size(), 2u);
    // Cake sorts before Empty. The nested list arrives as a text value holding JSON, and a recipe
    // without ingredients gives [] and not NULL.
    EXPECT_EQ(rows[0][1], Value(QStringLiteral("[{\"item\":\"2 eggs\"}]")));
    EXPECT_EQ(rows[1][1], Value(QStringLiteral("[]")));
}

TEST_F(WorkerTest, RestoreAndReset)
{
    // Twelve words, where a generated phrase has 24; a restore takes this length too.
    const char* phrase =
        "ozone drill grab fiber curtain grace pudding thank cruise elder eight picnic";
    auto worker = startWorker();
    worker->mutate({insertChange("recipes", recipeValues("Mine"))});
    const QString firstOwner = worker->owner().id;

    // The phrase is checked before data is removed, so after this error the worker can still be
    // read without another init.
    EXPECT_EQ(errorType([&] { worker->reset(QStringLiteral("not a phrase")); }), "OwnerError");
    EXPECT_EQ(dump(worker->database(), "recipes").size(), 1u)
        << "an invalid phrase changes nothing";

    // reset drops the recipes of the old owner, and init then starts the worker again under the
    // restored one.
    worker->reset(QString::fromLatin1(phrase));
    worker->init();
    // The id follows from the phrase alone, so deriving the owner separately gives the same one.
    EXPECT_EQ(worker->owner().id, ownerFromMnemonic(phrase)->id);
    EXPECT_EQ(worker->owner().idBytes.size(), 16);
    EXPECT_EQ(dump(worker->database(), "recipes").size(), 0u);
    EXPECT_EQ(credentials->read(credential_keys::mnemonic), QByteArray(phrase));

    // Without a phrase, reset leaves no mnemonic in the credential store, and init then makes a
    // new owner as on a first start. Its id must match neither of the two earlier owners.
    worker->reset(std::nullopt);
    EXPECT_FALSE(credentials->read(credential_keys::mnemonic));
    worker->init();
    EXPECT_NE(worker->owner().id, firstOwner);
    EXPECT_NE(worker->owner().id, ownerFromMnemonic(phrase)->id);
    EXPECT_EQ(worker->owner().mnemonic.split(' ').size(), 24);
}

} // namespace
