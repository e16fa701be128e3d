// creation_stamp(table, id): the insert timestamp of a row from its history, the tie-breaker
// of lists kept in creation order (createdAt has only milliseconds).
#include "store/clock.h"
#include "store/ids.h"
#include "store/query.h"
#include "worker_fixture.h"

using namespace pantrel::store;
using namespace pantrel::store::testing;

namespace {

// Each ordering test writes ingredient lines through a worker, by mutate or applyReceived, then
// reads them back with this query and compares the item texts. The sort goes from coarse to fine:
// createdAt first, the stamp for rows that share a millisecond, and id last so that the order is
// total even if both tie. The other tests call the SQL functions directly on the worker's
// database, to pin down when they give NULL and that a view cannot use one.
const char* kLinesInCreationOrder =
    "SELECT item FROM ingredients WHERE recipeId = ?1 AND isDeleted IS NOT 1 -- lines\n"
    "ORDER BY createdAt, creation_stamp('ingredients', id), id";

class CreationStampTest : public WorkerFixture {
protected:
    QStringList lines(StoreWorker& worker, const QString& recipeId)
    {
        const QueryKey key = SqlQuery{kLinesInCreationOrder, {Value(recipeId)}, {}}.key();
        const auto result = worker.runQueries({{key, true}});
        EXPECT_TRUE(result[0].error.isEmpty()) << result[0].error.toStdString();
        QStringList out;
        // The check above does not stop the test, so a failed query can get here too. Without a
        // patch the list stays empty and the caller's comparison fails, instead of this code
        // reading past the end.
        if (result[0].patches.empty())
            return out;
        for (const Row& row : result[0].patches[0].rows)
            out << std::get<QString>(row[0]);
        return out;
    }
};

TEST_F(CreationStampTest, RowsInsertedInOneBatchKeepTheirInsertionOrder)
{
    auto worker = startWorker();
    const QString recipeId = newRowId();
    std::vector<Change> batch;
    QStringList items;
    for (int i = 0; i < 12; ++i) {
        items << QStringLiteral("line %1").arg(i);
        batch.push_back(
            insertChange("ingredients", {{"recipeId", recipeId}, {"item", items.last()}}));
    }
    const ChangeBatch stamped = worker->mutate(batch);
    EXPECT_EQ(lines(*worker, recipeId), items);

    // Later changes to a row leave its creation stamp alone.
    worker->mutate(
        {updateChange("ingredients", {{"id", batch[0].id}, {"item", QStringLiteral("line 0")}})});
    EXPECT_EQ(lines(*worker, recipeId), items);

    // The first id is asked under two table names, so the stamp must depend on the table as well
    // as on the id.
    auto st = worker->database().prepare(
        "SELECT creation_stamp('ingredients', ?1), creation_stamp('recipes', ?1), "
        "creation_stamp('ingredients', ?2), creation_stamp('ingredients', 'not an id')");
    st->bind(1, batch[3].id).bind(2, newRowId());
    ASSERT_TRUE(st->step());
    // The stamp is the 16-byte form of the timestamp mutate returned for this change. SQLite
    // compares blobs byte by byte, so ORDER BY needs no decoding.
    const auto expected = stamped[3].first.toBytes();
    EXPECT_EQ(st->blob(0), QByteArray(reinterpret_cast<const char*>(expected.data()), 16));
    EXPECT_TRUE(st->isNull(1)) << "another table";
    EXPECT_TRUE(st->isNull(2)) << "unknown row";
    EXPECT_TRUE(st->isNull(3)) << "invalid id";
}

TEST_F(CreationStampTest, ReceivedRowsAreOrderedByTheirOwnHistory)
{
    auto worker = startWorker();
    const QString recipeId = newRowId();
    // A second before now, so the received rows already lie in the past when the local line is
    // inserted below.
    const std::uint64_t millis = std::uint64_t(Clock::wallClockMs()) - 1000;
    // Same millisecond, arriving newest first: only the history tells their order.
    ChangeBatch received;
    // With counters arriving as 2, 0, 1, neither the arrival order nor its reverse gives the
    // expected 0, 1, 2.
    for (int counter : {2, 0, 1}) {
        Change c;
        c.table = QStringLiteral("ingredients");
        c.id = newRowId();
        c.isInsert = true;
        c.values = {{"recipeId", recipeId}, {"item", QStringLiteral("received %1").arg(counter)}};
        Timestamp t;
        t.millis = millis;
        t.counter = std::uint16_t(counter);
        // One node for the three rows, so their timestamps differ in the counter alone.
        t.node.fill(7);
        received.emplace_back(t, c);
    }
    worker->applyReceived(received);
    EXPECT_EQ(lines(*worker, recipeId), QStringList({"received 0", "received 1", "received 2"}));

    // A local insert comes after all it has seen.
    worker->mutate(
        {insertChange("ingredients", {{"recipeId", recipeId}, {"item", QStringLiteral("local")}})});
    EXPECT_EQ(lines(*worker, recipeId),
              QStringList({"received 0", "received 1", "received 2", "local"}));
}

// row_id_text is the inverse of idToBytes for 16-byte blobs. Other input gives NULL rather than an
// SQL error, so one odd value does not end a whole query.
TEST_F(CreationStampTest, HistoryIdsReadBackAsRowIdText)
{
    auto worker = startWorker();
    const QString id = newRowId();
    auto st = worker->database().prepare(
        "SELECT row_id_text(?1), row_id_text(x'00'), row_id_text('text'), store_owner()");
    st->bind(1, *idToBytes(id));
    ASSERT_TRUE(st->step());
    EXPECT_EQ(st->text(0), id);
    EXPECT_TRUE(st->isNull(1)) << "not 16 bytes";
    EXPECT_TRUE(st->isNull(2)) << "not bytes";
    EXPECT_EQ(st->blob(3), worker->owner().idBytes);
}

TEST_F(CreationStampTest, TheFunctionCannotBeStoredInTheSchema)
{
    auto worker = startWorker();
    // Both statements run in one exec, so the test passes whether SQLite refuses to create the
    // view or refuses to read from it.
    EXPECT_ANY_THROW(worker->database().exec(
        "CREATE VIEW ordered AS SELECT creation_stamp('ingredients', id) FROM ingredients; "
        "SELECT * FROM ordered"));
}

} // namespace
