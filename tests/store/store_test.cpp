// The interface half with its worker thread: batching per event-loop turn, rejected
// batches, live queries and the list model, owner restore and reset, errors.
#include "store/live_query_model.h"
#include "store/mnemonic.h"
#include "store/store.h"
#include "worker_fixture.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace pantrel::store;
using namespace pantrel::store::testing;

namespace {

// Runs a Store with its real worker thread on a temporary folder and watches it from the interface
// side. A call on the store returns before the worker has acted, and answers arrive through the
// event loop, so each test waits on a condition, a signal or one of the helpers before it looks at
// results. endTurn covers the interface half alone, settleWorker the trip to the worker and back.
// Checks that something did not happen depend on such a wait, or they would pass just because it
// was early.
class StoreTest : public WorkerFixture {
protected:
    // A second store made in the same test uses the same folder and the fixture's shared
    // credentials, which is how a restart is played. start() does not wait for the worker, so
    // callers use waitReady when they need it.
    std::unique_ptr<Store> makeStore()
    {
        StoreConfig config;
        config.databaseFolder = dir.path();
        config.defaultRelayUrl = "wss://relay.test";
        auto store =
            std::make_unique<Store>(config, std::make_unique<SharedCredentials>(credentials));
        store->start();
        return store;
    }

    static bool waitReady(Store& store)
    {
        return QTest::qWaitFor([&] { return store.isReady(); }, 10000);
    }

    // Turns the callback into a return value by running the event loop until the rows arrive. On a
    // timeout the expectation fails and the result is empty, so callers check the size before they
    // index.
    static QueryRows load(Store& store, const QueryKey& key)
    {
        std::optional<QueryRows> rows;
        store.loadQuery(key, [&](const QueryRows& r) { rows = r; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return rows.has_value(); }, 10000));
        return rows.value_or(QueryRows{});
    }

    // Returns once the calls queued in this turn have run: the store's end-of-turn flush
    // among them.
    static bool endTurn(Store& store)
    {
        // A queued call runs after those already posted to the store, so ended is set only once
        // they are done.
        bool ended = false;
        QMetaObject::invokeMethod(
            &store, [&] { ended = true; }, Qt::QueuedConnection);
        return QTest::qWaitFor([&] { return ended; }, 10000);
    }

    // Returns once the worker has handled every message of this turn, the batch flushed at
    // its end included, and the interface half has received all it answered (the worker's
    // answers and this one arrive in the order they were sent).
    static bool settleWorker(Store& store)
    {
        bool settled = false;
        // Two hops are needed. Handing the function to the worker at once would overtake the
        // batch, which is sent only when the turn ends; the outer queued call waits for that
        // flush. The inner one then comes back behind the worker's answers.
        QMetaObject::invokeMethod(
            &store,
            [&] {
                store.runOnWorker([&](StoreWorker&) {
                    QMetaObject::invokeMethod(
                        &store, [&] { settled = true; }, Qt::QueuedConnection);
                });
            },
            Qt::QueuedConnection);
        return QTest::qWaitFor([&] { return settled; }, 10000);
    }

    // Sorting by title gives the row indexes in the tests a meaning, and IS NOT 1 keeps rows whose
    // isDeleted is NULL.
    static QueryKey titles(Store& store)
    {
        return store
            .createQuery("SELECT id, title FROM recipes WHERE isDeleted IS NOT 1 ORDER BY title")
            .value();
    }
};

TEST_F(StoreTest, WritesOfOneTurnAreOneBatch)
{
    auto store = makeStore();
    ASSERT_TRUE(waitReady(*store));
    QSignalSpy batches(store.get(), &Store::batchApplied);
    for (const char* title : {"A", "B", "C"})
        ASSERT_TRUE(store->insert("recipes", recipeValues(title)));
    ASSERT_TRUE(batches.wait(10000));
    // The first signal alone would not prove there is one batch: a second could still be on its
    // way. After this wait it would have been counted.
    ASSERT_TRUE(settleWorker(*store));
    EXPECT_EQ(batches.size(), 1);
    EXPECT_EQ(load(*store, titles(*store)).rows.size(), 3u);
}

TEST_F(StoreTest, OneRejectedWriteDiscardsTheWholeBatch)
{
    auto store = makeStore();
    ASSERT_TRUE(waitReady(*store));
    QSignalSpy batches(store.get(), &Store::batchApplied);
    ASSERT_TRUE(store->insert("recipes", recipeValues("Kept back")));
    // A title of 1001 characters fails validation, and the error is returned by the call itself.
    // The valid write before it was accepted, yet shares its turn and has to go down with it.
    const auto rejected = store->insert("recipes", recipeValues(QString(1001, u'x')));
    ASSERT_FALSE(rejected);
    EXPECT_EQ(rejected.error().type, "ValidationError");
    // Without ending the turn here, the next insert would join the rejected batch and be dropped
    // too.
    ASSERT_TRUE(endTurn(*store)); // the batch is dropped
    ASSERT_TRUE(store->insert("recipes", recipeValues("Later")));
    ASSERT_TRUE(batches.wait(10000));
    const auto rows = load(*store, titles(*store)).rows;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][1], Value(QStringLiteral("Later")));
}

TEST_F(StoreTest, TypedIdsAndQmlBridge)
{
    auto store = makeStore();
    ASSERT_TRUE(waitReady(*store));
    // The typed insert returns an id tied to its table; text() gives the plain form for a
    // reference column, and update() takes the typed id without a table name.
    const auto recipe = store->insert<kind::Recipe>(recipeValues("Typed"));
    ASSERT_TRUE(recipe);
    const auto tag = store->insert<kind::RecipeTag>(
        {{"recipeId", recipe.value().text()}, {"tag", QStringLiteral("quick")}});
    ASSERT_TRUE(tag);
    EXPECT_TRUE(store->update(recipe.value(), {{"rating", 9.0}}));
    // Values from QML are looser: the rating arrives as an integer and the method as an empty
    // string, and both have to be accepted. A boolean title is still refused, reported through ok
    // in the returned map.
    const QVariantMap viaQml =
        store->insertRow("recipes", {{"title", "From QML"}, {"method", ""}, {"rating", 0}});
    EXPECT_TRUE(viaQml.value("ok").toBool());
    EXPECT_FALSE(store->insertRow("recipes", {{"title", true}}).value("ok").toBool());
}

TEST_F(StoreTest, SubscribersHearAboutChangedRows)
{
    auto store = makeStore();
    const QueryKey key = titles(*store);
    int calls = 0;
    // Subscribed before the worker is ready, which has to work: an interface can ask for its data
    // while the store is still starting.
    auto unsubscribe = store->subscribeQuery(key, [&] { ++calls; });
    ASSERT_TRUE(waitReady(*store));
    const auto id = store->insert("recipes", recipeValues("Soup"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return store->getQueryRows(key).rows.size() == 1; }, 10000));
    // At least one, since the first load may notify on its own before the insert does.
    EXPECT_GE(calls, 1);
    EXPECT_EQ(store->getQueryRows(key).columns, QStringList({"id", "title"}));

    // The count so far is not fixed, so the update is recognised by any call beyond it.
    const int before = calls;
    store->update("recipes", {{"id", id.value()}, {"title", QStringLiteral("Broth")}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls > before; }, 10000));
    EXPECT_EQ(store->getQueryRows(key).rows[0][1], Value(QStringLiteral("Broth")));

    unsubscribe();
    store->insert("recipes", recipeValues("Unheard"));
    // Creating the spy after the insert is early enough, because the batch leaves only when the
    // event loop runs.
    QSignalSpy batches(store.get(), &Store::batchApplied);
    ASSERT_TRUE(batches.wait(10000));
    // The table now holds two live recipes, so zero rows means the cached result was dropped and
    // not that the query found nothing.
    EXPECT_EQ(store->getQueryRows(key).rows.size(), 0u) << "results nobody listens to are released";
}

TEST_F(StoreTest, ReleasingForgetsOneOffLoadsButNotSubscribedQueries)
{
    auto store = makeStore();
    ASSERT_TRUE(waitReady(*store));
    ASSERT_TRUE(store->insert("recipes", recipeValues("Soup")));
    const QueryKey once = titles(*store);
    EXPECT_EQ(load(*store, once).rows.size(), 1);
    store->releaseQuery(once);
    EXPECT_TRUE(store->getQueryRows(once).rows.isEmpty());

    // Another SQL text and so another key, independent of the query released above.
    const QueryKey live = store->createQuery("SELECT title FROM recipes").value();
    int calls = 0;
    auto unsubscribe = store->subscribeQuery(live, [&] { ++calls; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls > 0; }, 10000));
    // Has to do nothing while a subscriber is left: the row stays, and the next insert still
    // brings the result to two.
    store->releaseQuery(live);
    EXPECT_EQ(store->getQueryRows(live).rows.size(), 1);
    ASSERT_TRUE(store->insert("recipes", recipeValues("Stew")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return store->getQueryRows(live).rows.size() == 2; }, 10000))
        << "a query still listened to keeps following the store";
    // calls is destroyed before the store, so the callback that refers to it has to be detached
    // first.
    unsubscribe();
}

TEST_F(StoreTest, MutatingQueriesAreRefused)
{
    // No wait for the worker: createQuery judges the text on the interface side.
    auto store = makeStore();
    for (const char* sql :
         {"delete from recipes", "SELECT * FROM recipes; DROP TABLE recipes",
          "select 1 -- ok\n; PRAGMA user_version = 3", "Update recipes SET title = 'x'"}) {
        const auto r = store->createQuery(sql);
        ASSERT_FALSE(r) << sql;
        EXPECT_TRUE(r.error().message.contains("not allowed")) << sql;
    }
    // Whole words only, and comments do not count.
    EXPECT_TRUE(store->createQuery("SELECT updatedAt, createdAt FROM recipes -- delete later"));
}

TEST_F(StoreTest, ListModelSignalsOnlyTheChangedRow)
{
    auto store = makeStore();
    ASSERT_TRUE(waitReady(*store));
    std::vector<QString> ids;
    for (int i = 0; i < 10; ++i)
        ids.push_back(
            store->insert("recipes", recipeValues(QStringLiteral("Recipe %1").arg(i))).value());
    const QueryKey key = titles(*store);
    LiveQueryModel model(store.get(), key);
    // Watches the model for broken signal sequences during the whole test; in this mode it logs a
    // warning and does not fail.
    QAbstractItemModelTester tester(&model,
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.rowCount() == 10; }, 10000));
    EXPECT_TRUE(model.isLoaded());
    // Roles follow the columns from Qt::UserRole on, so id is + 0 and title + 1.
    EXPECT_EQ(model.roleNames().value(Qt::UserRole + 1), "title");

    // The spies start after the first load, so its signals do not count.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // "Recipe 4b" sorts after "Recipe 4" and before "Recipe 5", so the row stays at index 4. A
    // title that moved it would call for other signals than a single dataChanged.
    store->update("recipes", {{"id", ids[4]}, {"title", QStringLiteral("Recipe 4b")}});
    ASSERT_TRUE(changed.wait(10000));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].value<QModelIndex>().row(), 4);
    EXPECT_EQ(resets.size(), 0);
    EXPECT_EQ(model.get(4).value("title").toString(), "Recipe 4b");
}

TEST_F(StoreTest, ListModelGivesNestedListsToQml)
{
    auto store = makeStore();
    ASSERT_TRUE(waitReady(*store));
    // The id is known as soon as insert returns, so the ingredient can refer to the recipe in the
    // same turn.
    const QString recipe = store->insert("recipes", recipeValues("Cake")).value();
    store->insert("ingredients", {{"recipeId", recipe}, {"item", QStringLiteral("2 eggs")}});
    // The subquery yields JSON text. Naming lines in the last argument has it parsed, so that QML
    // gets a list of maps and not a string.
    const QueryKey key =
        store
            ->createQuery("SELECT title, (SELECT json_group_array(json_object('item', item)) FROM "
                          "ingredients WHERE recipeId = recipes.id) AS lines FROM recipes",
                          {}, {"lines"})
            .value();
    LiveQueryModel model(store.get(), key);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.rowCount() == 1; }, 10000));
    const QVariantList lines = model.get(0).value("lines").toList();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].toMap().value("item").toString(), "2 eggs");
}

TEST_F(StoreTest, RestoreFromMnemonicReplacesTheOwnerAndSurvivesRestart)
{
    const QString phrase =
        "ozone drill grab fiber curtain grace pudding thank cruise elder eight picnic";
    {
        auto store = makeStore();
        ASSERT_TRUE(waitReady(*store));
        store->insert("recipes", recipeValues("Before"));
        QSignalSpy reload(store.get(), &Store::reloadRequested);
        // Both are refused without side effects: three words are too few, and a leading space is
        // not trimmed away.
        EXPECT_FALSE(store->restoreFromMnemonic("ozone drill grab"));
        EXPECT_FALSE(store->restoreFromMnemonic(" " + phrase));
        // Gives a wrongly started restore the time to show itself before the checks that nothing
        // was reloaded or lost.
        ASSERT_TRUE(settleWorker(*store));
        EXPECT_EQ(reload.size(), 0);
        EXPECT_EQ(load(*store, titles(*store)).rows.size(), 1u) << "the data is as it was";

        ASSERT_TRUE(store->restoreFromMnemonic(phrase));
        ASSERT_TRUE(reload.wait(10000));
        EXPECT_EQ(reload[0][0].toString(), "/");
        ASSERT_TRUE(waitReady(*store));
        std::optional<Owner> owner;
        store->appOwner([&](const Owner& o) { owner = o; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return owner.has_value(); }, 10000));
        // The same phrase derives the same owner id each time, which is what lets data be found
        // again from the words alone.
        EXPECT_EQ(owner->id, ownerFromMnemonic(phrase)->id);
        EXPECT_EQ(owner->mnemonic, phrase);
        EXPECT_EQ(load(*store, titles(*store)).rows.size(), 0u);
        store->insert("recipes", recipeValues("After"));
        // insert only queues the write; waiting for the batch puts it in the database before the
        // block destroys the store.
        QSignalSpy batches(store.get(), &Store::batchApplied);
        ASSERT_TRUE(batches.wait(10000));
    }
    // The second store has to come up with the restored owner and the row written under it, not
    // with the owner it first had.
    auto store = makeStore();
    ASSERT_TRUE(waitReady(*store));
    EXPECT_EQ(store->ownerId(), ownerFromMnemonic(phrase)->id);
    const auto rows = load(*store, titles(*store)).rows;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][1], Value(QStringLiteral("After")));
}

TEST_F(StoreTest, ResetCreatesANewOwner)
{
    auto store = makeStore();
    ASSERT_TRUE(waitReady(*store));
    const QString first = store->ownerId();
    QSignalSpy reload(store.get(), &Store::reloadRequested);
    store->resetAppOwner();
    ASSERT_TRUE(reload.wait(10000));
    // Waits for both conditions together, because being ready says nothing on its own about which
    // owner is in place.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return store->isReady() && store->ownerId() != first; }, 10000));
    EXPECT_FALSE(store->ownerId().isEmpty());
}

TEST_F(StoreTest, ADamagedDatabaseIsReportedNotOverwritten)
{
    const QByteArray junk = QByteArray("not a database\n").repeated(100);
    {
        QFile f(dbPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(junk);
    }
    auto store = makeStore();
    // The store has already been started, but the error reaches this thread only through the event
    // loop, so the spy is in time.
    QSignalSpy errors(store.get(), &Store::errorOccurred);
    ASSERT_TRUE(errors.wait(10000));
    EXPECT_EQ(store->lastError()->type, "SqliteError");
    EXPECT_FALSE(store->isReady());
    // Writing to a store whose start failed must neither crash nor raise another error, hence the
    // count of one after the worker has settled.
    store->insert("recipes", recipeValues("Nowhere")); // handled silently by the failed worker
    ASSERT_TRUE(settleWorker(*store));
    EXPECT_EQ(errors.size(), 1) << "a failed start is answered once";
    QFile f(dbPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is compared byte for byte: a damaged database may still be of use to its owner, so
    // a failed start must not replace it with a new one.
    EXPECT_EQ(f.readAll(), junk);
}

} // namespace
