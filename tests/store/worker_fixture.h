/*
 * Lets a store test start a worker, drop it and start another on the same files and secrets. The
 * folder and the credential entries belong to the fixture, so they outlast the workers, and each
 * worker gets its own wrapper around the shared entries. A test builds changes with the validating
 * helpers, hands them to a worker and reads the tables back with the SQL helpers. Of the two
 * worker builders, one also runs init, which opens or creates the database; the other leaves that
 * call to the test.
 */
#pragma once
// A database worker on a real file in a temporary folder, driven synchronously, with an
// in-memory credential store the test can look into.
#include "store/credentials.h"
#include "store/sqlite/database.h"
#include "store/store_worker.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace pantrel::store::testing {

// Shares its entries with the test after the worker took ownership.
class SharedCredentials : public CredentialStore {
public:
    explicit SharedCredentials(std::shared_ptr<MemoryCredentialStore> inner)
        : m_inner(std::move(inner))
    {
    }
    std::optional<QByteArray> read(const QString& key) override { return m_inner->read(key); }
    void write(const QString& key, const QByteArray& value) override { m_inner->write(key, value); }
    void remove(const QString& key) override { m_inner->remove(key); }

private:
    std::shared_ptr<MemoryCredentialStore> m_inner;
};

// Nine columns, without notes and nutrition. A plain insert of them records ten history rows:
// these nine plus createdAt.
inline Values recipeValues(const QString& title)
{
    return {{QStringLiteral("title"), title},
            {QStringLiteral("description"), QStringLiteral("A test")},
            {QStringLiteral("method"), QStringLiteral("<p>Cook.</p>")},
            {QStringLiteral("rating"), 7.0},
            {QStringLiteral("url"), QStringLiteral("https://example.org/r")},
            {QStringLiteral("prepTime"), QStringLiteral("10 min")},
            {QStringLiteral("cookTime"), QStringLiteral("20 min")},
            {QStringLiteral("totalTime"), QStringLiteral("30 min")},
            {QStringLiteral("servings"), QStringLiteral("4")}};
}

inline Change insertChange(const QString& table, const Values& values)
{
    // The values carry no row id; tests take it from the returned change.
    auto r = validateInsert(appSchema(), table, values);
    // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
    EXPECT_TRUE(r) << (r ? "" : r.error().toString().toStdString());
    return r.value();
}

inline Change updateChange(const QString& table, const Values& values)
{
    auto r = validateUpdate(appSchema(), table, values);
    EXPECT_TRUE(r) << (r ? "" : r.error().toString().toStdString());
    return r.value();
}

class WorkerFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    std::unique_ptr<StoreWorker> makeWorker(Schema schema = appSchema())
    {
        StoreConfig config;
        config.databaseFolder = dir.path();
        config.schema = std::move(schema);
        config.defaultRelayUrl = QStringLiteral("wss://relay.test");
        return std::make_unique<StoreWorker>(std::move(config),
                                             std::make_unique<SharedCredentials>(credentials));
    }

    std::unique_ptr<StoreWorker> startWorker(Schema schema = appSchema())
    {
        auto worker = makeWorker(std::move(schema));
        worker->init();
        return worker;
    }

    QString dbPath() const { return dir.filePath(kDatabaseFileName); }

    // Every row of a table (all columns), ordered by id.
    static std::vector<std::vector<Value>> dump(Database& db, const QString& table)
    {
        // SELECT * follows the table's own column order, so columns added later come last in each
        // row.
        auto st = db.prepare(QStringLiteral("SELECT * FROM \"%1\" ORDER BY id").arg(table));
        std::vector<std::vector<Value>> rows;
        while (st->step()) {
            std::vector<Value> row;
            for (int i = 0; i < st->columnCount(); ++i)
                row.push_back(st->value(i));
            rows.push_back(std::move(row));
        }
        return rows;
    }

    static qint64 scalar(Database& db, const QString& sql)
    {
        auto st = db.prepare(sql);
        // -1 stands for a query without rows, to tell it from a count of 0.
        return st->step() ? st->integer(0) : -1;
    }

    // Removes the folder when the fixture is destroyed; workers held by a test body are gone by
    // then.
    QTemporaryDir dir;
    std::shared_ptr<MemoryCredentialStore> credentials = std::make_shared<MemoryCredentialStore>();
};

} // namespace pantrel::store::testing
