// The store's read-only connection: what a read sees, that it never waits for the worker,
// and that it follows resets and restores and ends cleanly with the store.
#include "store/mnemonic.h"
#include "store/sqlite/database.h"
#include "store/store.h"
#include "worker_fixture.h"

#include <QEventLoop>
#include <QFile>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <future>
#include <sqlite3.h>

using namespace pantrel::store;
using namespace pantrel::store::testing;

namespace {

// Far longer than any test waits: the tests interrupt it once they have seen what they need.
const QString kEndlessQuery = QStringLiteral(
    "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 1000000000000) "
    "SELECT count(*) FROM c");

using Answer = std::pair<QueryRows, QString>; // rows, or the error text

// Drives a whole store from the test thread. readOnce and titles wait with the event loop running,
// because their answer comes through a callback. readOnReader returns a future instead, which can
// be waited for while the test thread is blocked, and it reports errors as text. Writes are
// followed by commit before their effect is checked.
class ReaderTest : public WorkerFixture {
protected:
    std::unique_ptr<Store> makeStore(bool start = true)
    {
        StoreConfig config;
        config.databaseFolder = dir.path();
        config.defaultRelayUrl = "wss://relay.test";
        auto store =
            std::make_unique<Store>(config, std::make_unique<SharedCredentials>(credentials));
        if (start)
            store->start();
        return store;
    }

    static bool waitReady(Store& store)
    {
        // Runs the event loop while it polls, and gives false after ten seconds, so callers have
        // to assert the result.
        return QTest::qWaitFor([&] { return store.isReady(); }, 10000);
    }

    // Call it straight after the write, without running the event loop in between: the spy records
    // just the signals emitted after it was made. A failed assertion returns from this helper
    // alone, so the test itself goes on.
    static void commit(Store& store)
    {
        QSignalSpy batches(&store, &Store::batchApplied);
        ASSERT_TRUE(batches.wait(10000));
    }

    // A read through runOnReader whose answer the test waits for (from any thread).
    static std::future<Answer> readOnReader(Store& store, const QString& sql)
    {
        // Shared with the lambda because the read runs after this function has returned its
        // future.
        auto promise = std::make_shared<std::promise<Answer>>();
        auto future = promise->get_future();
        store.runOnReader([promise, sql](ReadConnection& connection) {
            // The error becomes part of the answer, so the future is fulfilled on failure too and
            // the waiting test can look at the text.
            try {
                promise->set_value({connection.query(sql), {}});
            } catch (const StoreException& e) {
                promise->set_value({{}, e.error().toString()});
            }
        });
        return future;
    }

    static QueryRows readOnce(Store& store, const QString& sql,
                              const std::vector<Value>& params = {})
    {
        // Empty optional means no answer yet, which differs from an answer without rows.
        std::optional<QueryRows> rows;
        store.readOnce(sql, params, [&](const QueryRows& r) { rows = r; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return rows.has_value(); }, 10000));
        // After a timeout the failure is already recorded; the empty result just lets the caller
        // go on.
        return rows.value_or(QueryRows{});
    }

    static QStringList titles(Store& store)
    {
        QStringList out;
        for (const Row& row : readOnce(store, "SELECT title FROM recipes ORDER BY title").rows)
            out << std::get<QString>(row[0]);
        return out;
    }

    // The worker's connection, to interrupt a query the test started there.
    static sqlite3* workerHandle(Store& store)
    {
        // Fetched on the worker's thread, and get blocks until that has happened. SQLite allows
        // sqlite3_interrupt on the handle from another thread as long as the connection stays
        // open.
        std::promise<sqlite3*> handle;
        store.runOnWorker([&](StoreWorker& w) { handle.set_value(w.database().handle()); });
        return handle.get_future().get();
    }
};

TEST_F(ReaderTest, ReadsSeeCommittedDataWithTheStoreFunctions)
{
    auto store = makeStore();
    ASSERT_TRUE(waitReady(*store));
    ASSERT_TRUE(store->insert("recipes", recipeValues("Soup")));
    ASSERT_TRUE(store->insert("recipes", recipeValues("Bread")));
    // One signal is awaited for two inserts, so the test counts on both being in by then.
    commit(*store);
    EXPECT_EQ(titles(*store), QStringList({"Bread", "Soup"}));

    // The worker's SQL functions answer the same here, for the same owner.
    const QueryRows rows =
        readOnce(*store,
                 "SELECT creation_stamp('recipes', id) IS NOT NULL, "
                 "(SELECT count(*) FROM store_history WHERE ownerId = store_owner() AND "
                 "row_id_text(id) = r.id) > 0 FROM recipes r WHERE title = ?",
                 {Value(QStringLiteral("Soup"))});
    ASSERT_EQ(rows.rows.size(), 1);
    // Numbers come back as doubles, so the integer 1 that SQLite gives for a true comparison is
    // expected as 1.0.
    EXPECT_EQ(rows.rows[0], Row({Value(1.0), Value(1.0)}));
    EXPECT_FALSE(store->lastError().has_value());
}

TEST_F(ReaderTest, WritesAreRefusedOnBothPaths)
{
    auto store = makeStore();
    ASSERT_TRUE(waitReady(*store));
    QSignalSpy errors(store.get(), &Store::errorOccurred);
    // A refused read still runs its callback, with no rows, and reports the reason through
    // errorOccurred. Otherwise readOnce would wait for its full ten seconds.
    EXPECT_TRUE(readOnce(*store, "DELETE FROM recipes").rows.isEmpty());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(store->lastError()->type, "QueryError");

    // A statement the word test does not catch is still refused by SQLite itself.
    std::promise<QString> refused;
    store->runOnReader([&](ReadConnection& connection) {
        try {
            connection.database().exec("INSERT INTO recipes (id, ownerId) VALUES ('x', 'y')");
            refused.set_value({});
        } catch (const StoreException& e) {
            refused.set_value(e.error().message);
        }
    });
    // The lambda fills the promise on both branches. An empty string would mean the insert went
    // through, and fails here.
    EXPECT_TRUE(refused.get_future().get().contains("readonly"));
}

TEST_F(ReaderTest, WritesNotYetCommittedAreNotSeenAndDoNotHoldReadsUp)
{
    auto store = makeStore();
    ASSERT_TRUE(waitReady(*store));
    ASSERT_TRUE(store->insert("recipes", recipeValues("Committed")));
    commit(*store);

    // The worker sits inside a write transaction and cannot finish it until released.
    QSemaphore entered, release;
    store->runOnWorker([&](StoreWorker& w) {
        // IMMEDIATE takes the write lock at once instead of at the first write, so the transaction
        // is a writer from its first statement.
        w.database().exec("BEGIN IMMEDIATE");
        w.database().exec("UPDATE recipes SET title = 'Changed'");
        entered.release();
        // Blocks the worker's thread, so the insert queued below cannot start before the test
        // releases it.
        release.acquire();
        w.database().exec("COMMIT");
    });
    // Waits until the update has been made but not committed; a read sent earlier might not
    // overlap with the transaction.
    entered.acquire();
    ASSERT_TRUE(store->insert("recipes", recipeValues("Queued"))); // waits behind it
    auto during = readOnReader(*store, "SELECT title FROM recipes");
    ASSERT_EQ(during.wait_for(std::chrono::seconds(10)), std::future_status::ready)
        << "a read must not wait for the writer";
    const Answer answer = during.get();
    ASSERT_TRUE(answer.second.isEmpty()) << answer.second.toStdString();
    // The last committed state: neither the title changed inside the open transaction nor the row
    // still waiting in the queue.
    EXPECT_EQ(answer.first.rows, Rows({Row{Value(QStringLiteral("Committed"))}}));

    release.release();
    // The signal belongs to the queued insert, which the worker reaches after the COMMIT above, so
    // both changes are visible once it arrives.
    commit(*store);
    EXPECT_EQ(titles(*store), QStringList({"Changed", "Queued"}));
}

TEST_F(ReaderTest, ReadsDoNotWaitBehindALongWorkerQuery)
{
    auto store = makeStore();
    ASSERT_TRUE(waitReady(*store));
    ASSERT_TRUE(store->insert("recipes", recipeValues("Soup")));
    commit(*store);
    // Taken before the slow query starts, because a task sent to the worker later would wait
    // behind that query.
    sqlite3* worker = workerHandle(*store);
    // Tells the test once the worker's query is under way.
    static QSemaphore started;
    std::promise<void> registered;
    store->runOnWorker([&](StoreWorker& w) {
        // SQLite takes a plain function pointer, so the callback cannot capture anything, and the
        // semaphore is static for that reason.
        sqlite3_create_function_v2(
            w.database().handle(), "test_started", 0, SQLITE_UTF8, nullptr,
            [](sqlite3_context* context, int, sqlite3_value**) {
                started.release();
                sqlite3_result_int(context, 1);
            },
            nullptr, nullptr, nullptr);
        registered.set_value();
    });
    // The function has to exist on the worker's connection before the query that names it is
    // prepared.
    registered.get_future().wait();

    std::optional<QueryRows> slow;
    // The call replaces the first term of the recursion, which is evaluated once, so the semaphore
    // is released as the query begins to produce rows.
    store->loadQuery(
        store
            ->createQuery(
                QString(kEndlessQuery).replace("SELECT 1 UNION", "SELECT test_started() UNION"))
            .value(),
        [&](const QueryRows& rows) { slow = rows; });
    ASSERT_TRUE(QTest::qWaitFor([] { return started.tryAcquire(); }, 10000));
    EXPECT_EQ(titles(*store), QStringList({"Soup"}));
    // Proves that the two overlapped: the read above was answered while this callback had still
    // not run.
    EXPECT_FALSE(slow.has_value()) << "the worker's query should still be running";

    // Ends the query long before its trillion steps are done. Its callback still comes, and the
    // test waits for it so that nothing refers to slow after it is gone.
    sqlite3_interrupt(worker);
    ASSERT_TRUE(QTest::qWaitFor([&] { return slow.has_value(); }, 10000));
    EXPECT_EQ(titles(*store), QStringList({"Soup"})) << "the reader goes on as before";
}

TEST_F(ReaderTest, ResetAndRestoreLeaveTheReaderOnTheNewData)
{
    const QString phrase =
        "ozone drill grab fiber curtain grace pudding thank cruise elder eight picnic";
    auto store = makeStore();
    ASSERT_TRUE(waitReady(*store));
    ASSERT_TRUE(store->insert("recipes", recipeValues("Old")));
    commit(*store);
    ASSERT_EQ(titles(*store), QStringList({"Old"}));

    // Asks the reader's own SQL function, so comparing it with ownerId shows whether the read
    // connection has moved to the current owner.
    const auto ownerBytes = [&] {
        const QueryRows rows = readOnce(*store, "SELECT store_owner()");
        return rows.rows.isEmpty() ? QByteArray() : std::get<QByteArray>(rows.rows[0][0]);
    };
    const QByteArray firstOwner = ownerBytes();
    EXPECT_EQ(firstOwner, idToBytes(store->ownerId()).value());

    // A read asked right after the reset waits for the new data instead of failing.
    store->resetAppOwner();
    // An empty list could also come from a failed read, which is why lastError is checked next.
    EXPECT_TRUE(titles(*store).isEmpty());
    EXPECT_FALSE(store->lastError().has_value())
        << store->lastError().value_or(StoreError{}).toString().toStdString();
    ASSERT_TRUE(waitReady(*store));
    const QByteArray secondOwner = ownerBytes();
    EXPECT_NE(secondOwner, firstOwner);
    EXPECT_EQ(secondOwner, idToBytes(store->ownerId()).value());

    ASSERT_TRUE(store->restoreFromMnemonic(phrase));
    // Sent before waitReady, so this read too has to wait for the restored data. The phrase is
    // fixed, so the expected owner can be computed without the store.
    EXPECT_EQ(ownerBytes(), ownerFromMnemonic(phrase)->idBytes);
    ASSERT_TRUE(waitReady(*store));
    ASSERT_TRUE(store->insert("recipes", recipeValues("Restored")));
    commit(*store);
    EXPECT_EQ(titles(*store), QStringList({"Restored"}));
    EXPECT_FALSE(store->lastError().has_value());
}

TEST_F(ReaderTest, ShutdownAnswersEveryReadWithAnError)
{
    // Declared outside the block because the futures are examined after the store has been
    // destroyed at its end.
    std::vector<std::future<Answer>> answers;
    {
        auto store = makeStore();
        ASSERT_TRUE(waitReady(*store));
        ASSERT_TRUE(store->insert("recipes", recipeValues("Soup")));
        commit(*store);
        // Running at shutdown: the read tells the test once its query is under way.
        static QSemaphore running;
        auto endless = std::make_shared<std::promise<Answer>>();
        answers.push_back(endless->get_future());
        store->runOnReader([endless](ReadConnection& connection) {
            try {
                // Registered on the reader's connection from within the read itself, so it is
                // there before the query below is prepared.
                sqlite3_create_function_v2(
                    connection.database().handle(), "test_running", 0, SQLITE_UTF8, nullptr,
                    [](sqlite3_context* context, int, sqlite3_value**) {
                        running.release();
                        sqlite3_result_int(context, 1);
                    },
                    nullptr, nullptr, nullptr);
                endless->set_value({connection.query(QString(kEndlessQuery)
                                                         .replace("SELECT 1 UNION",
                                                                  "SELECT test_running() UNION")),
                                    {}});
            } catch (const StoreException& e) {
                endless->set_value({{}, e.error().toString()});
            }
        });
        // From here on the endless query occupies the reader, and the three reads that follow
        // queue up behind it. Shutdown thus meets one running read and three waiting ones.
        ASSERT_TRUE(running.tryAcquire(1, 10000));
        for (int i = 0; i < 3; ++i)
            answers.push_back(readOnReader(*store, "SELECT title FROM recipes"));
    }
    for (auto& answer : answers) {
        // Waits for no time at all: the destructor must have fulfilled the futures before it
        // returned.
        ASSERT_EQ(answer.wait_for(std::chrono::seconds(0)), std::future_status::ready);
        EXPECT_FALSE(answer.get().second.isEmpty()) << "answered with an error";
    }

    // A store that never started answers its reads too.
    std::future<Answer> unstarted;
    {
        auto store = makeStore(false);
        unstarted = readOnReader(*store, "SELECT 1");
    }
    ASSERT_EQ(unstarted.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    // The text ties the answer to the shutdown, so a read that failed for some other reason would
    // not pass.
    EXPECT_TRUE(unstarted.get().second.contains("shut down"));
}

// Credentials that answer the way a keyring may: at once, only when the test lets them (a
// D-Bus round trip, a prompt to unlock), or after running the caller's event loop meanwhile
// (a client that waits for its reply in a local loop).
class KeyringCredentials : public CredentialStore {
public:
    // The numeric values 0, 1 and 2 also serve as folder names and trace labels in the test below.
    enum class Answer { AtOnce, WhenReleased, AfterOwnEventLoop };
    KeyringCredentials(std::shared_ptr<MemoryCredentialStore> inner, Answer answer,
                       std::shared_ptr<QSemaphore> gate)
        : m_inner(std::move(inner)), m_answer(answer), m_gate(std::move(gate))
    {
    }
    std::optional<QByteArray> read(const QString& key) override
    {
        wait();
        return m_inner->read(key);
    }
    void write(const QString& key, const QByteArray& value) override
    {
        wait();
        m_inner->write(key, value);
    }
    void remove(const QString& key) override
    {
        wait();
        m_inner->remove(key);
    }

private:
    // Runs before each access and holds up whichever thread makes the call. The gate matters for
    // WhenReleased alone; as each caller hands its permit back, a single release by the test lets
    // later calls through as well.
    void wait()
    {
        if (m_answer == Answer::WhenReleased) {
            m_gate->acquire();
            m_gate->release(); // stays open once opened
        } else if (m_answer == Answer::AfterOwnEventLoop) {
            // Events queued for the calling thread are delivered during these 20 ms, so the
            // store's code can be re-entered in the middle of a credential access.
            QEventLoop loop;
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }
    std::shared_ptr<MemoryCredentialStore> m_inner;
    Answer m_answer;
    std::shared_ptr<QSemaphore> m_gate;
};

TEST_F(ReaderTest, TheReaderOpensWheneverTheWorkerHasStarted)
{
    using A = KeyringCredentials::Answer;
    for (const A answer : {A::AtOnce, A::WhenReleased, A::AfterOwnEventLoop}) {
        SCOPED_TRACE(int(answer));
        StoreConfig config;
        // A folder for each way of answering, so a round does not see the rows of the one before
        // it.
        config.databaseFolder = dir.filePath(QString::number(int(answer)));
        {
            // Prepares the owner and one recipe with credentials that answer directly. The block
            // ends this store before the next one opens the same folder.
            Store first(config, std::make_unique<SharedCredentials>(credentials));
            first.start();
            ASSERT_TRUE(waitReady(first));
            ASSERT_TRUE(first.insert("recipes", recipeValues("Soup")));
            commit(first);
        }
        auto gate = std::make_shared<QSemaphore>(0);
        Store store(config, std::make_unique<KeyringCredentials>(credentials, answer, gate));
        // Reads asked before the start, during it and after it all see the data.
        auto early = readOnReader(store, "SELECT title FROM recipes");
        store.start();
        auto during = readOnReader(store, "SELECT title FROM recipes");
        if (answer == A::WhenReleased) {
            // Checked for the closed gate alone, since in the other two cases the read may be
            // answered at any moment.
            EXPECT_EQ(early.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout)
                << "a read waits while the keyring has not answered";
            // Has to come before waitReady, as the worker cannot finish its start while the gate
            // is closed.
            gate->release();
        }
        ASSERT_TRUE(waitReady(store));
        auto after = readOnReader(store, "SELECT title FROM recipes");
        for (auto* read : {&early, &during, &after}) {
            ASSERT_EQ(read->wait_for(std::chrono::seconds(10)), std::future_status::ready);
            const Answer got = read->get();
            EXPECT_TRUE(got.second.isEmpty()) << got.second.toStdString();
            EXPECT_EQ(got.first.rows.size(), 1);
        }

        // "Start Fresh" goes through the same keyring: a read right after it waits for the
        // new owner's (empty) data.
        store.resetAppOwner();
        auto fresh = readOnReader(store, "SELECT count(*) FROM recipes");
        // This wait blocks the test's event loop, so the reset and the read must both get done
        // without it.
        ASSERT_EQ(fresh.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        const Answer got = fresh.get();
        EXPECT_TRUE(got.second.isEmpty()) << got.second.toStdString();
        ASSERT_EQ(got.first.rows.size(), 1);
        EXPECT_EQ(got.first.rows[0][0], Value(0.0));
        ASSERT_TRUE(waitReady(store));
        EXPECT_FALSE(store.lastError().has_value());
    }
}

TEST_F(ReaderTest, AReadWaitsForTheStartOnlyUpToItsLimit)
{
    auto gate = std::make_shared<QSemaphore>(0);
    StoreConfig config;
    config.databaseFolder = dir.path();
    // Short enough to expire while the gate is closed, and far below the ten seconds the test
    // itself waits, so the timeout seen is the store's own.
    config.readerWaitLimit = std::chrono::milliseconds(200);
    Store store(config, std::make_unique<KeyringCredentials>(
                            credentials, KeyringCredentials::Answer::WhenReleased, gate));
    store.start();
    std::promise<std::pair<bool, QString>> answered; // timed out, the read's error
    auto answer = answered.get_future();
    // The read runs even though the store has not opened: the connection it gets has timedOut set,
    // and query throws.
    store.runOnReader([&answered](ReadConnection& connection) {
        QString error;
        try {
            connection.query("SELECT 1");
        } catch (const StoreException& e) {
            error = e.error().message;
        }
        answered.set_value({connection.timedOut(), error});
    });
    ASSERT_EQ(answer.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    const auto [timedOut, error] = answer.get();
    EXPECT_TRUE(timedOut);
    EXPECT_EQ(error, "The store did not open in time");

    // Asked again once the keyring has answered, the same read succeeds.
    gate->release();
    ASSERT_TRUE(waitReady(store));
    // The timeout belongs to the earlier read and must not stick to the reader.
    auto again = readOnReader(store, "SELECT 1");
    ASSERT_EQ(again.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_TRUE(again.get().second.isEmpty());
}

TEST_F(ReaderTest, AStoreThatCannotStartAnswersReadsWithAnError)
{
    {
        QFile f(dbPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 1500 bytes of text, because SQLite takes an empty file for a new database. Leaving the
        // block closes the file, so the bytes are written before the store opens it.
        f.write(QByteArray("not a database\n").repeated(100));
    }
    auto store = makeStore();
    auto answer = readOnReader(*store, "SELECT 1");
    ASSERT_EQ(answer.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    // Tells a failed start from the timeout and shutdown answers, which have texts of their own.
    EXPECT_TRUE(answer.get().second.contains("could not start"));
}

} // namespace
