#pragma once
// The database half of the store. Lives on its own thread and alone owns the database,
// the clock, the owner's keys and (through its extension) the relay connection. The
// interface half talks to it only by queued calls; everything here runs on the worker
// thread. The worker can also be driven synchronously (command line, tests, helpers).
#include "store/change.h"
#include "store/clock.h"
#include "store/credentials.h"
#include "store/owner.h"
#include "store/query.h"
#include "store/schema.h"
#include "store/timestamp.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace pantrel::store {

class Database;
class StoreWorker;
class TimestampSet;

using StampedChange = std::pair<Timestamp, Change>;
using ChangeBatch = std::vector<StampedChange>;

inline const QString kDatabaseFileName = QStringLiteral("pantrel1.db");

// Code that runs inside the worker beside the store (the sync connection). Created on
// the worker thread after each successful start, destroyed before a reset or shutdown.
class WorkerExtension {
public:
    virtual ~WorkerExtension() = default;
    // After every committed mutate, with the batch's changes in order.
    virtual void afterMutate(StoreWorker& worker, const ChangeBatch& batch) = 0;
};

struct StoreConfig {
    QString databaseFolder; // the database is <folder>/pantrel1.db
    Schema schema = appSchema();
    QString relayUrlPreference; // "pantrel-relay-url" (empty: no entry)
    QString defaultRelayUrl;    // used when the preference is empty
    // Makes the extension on the worker thread once the store has started; may be empty.
    std::function<std::unique_ptr<WorkerExtension>(StoreWorker&)> makeExtension;
    // How long a read on the read-only connection waits for the store to open.
    std::chrono::milliseconds readerWaitLimit{20000};
};

// relayAddress: the stored address when non-empty, else the default; a non-empty token
// is appended percent-encoded as "token=", after "?" or, when the address has a query, "&".
QString relayAddress(const QString& storedUrl, const QString& defaultUrl, const QString& token);

class StoreWorker : public QObject {
    Q_OBJECT
public:
    StoreWorker(StoreConfig config, std::unique_ptr<CredentialStore> credentials,
                QObject* parent = nullptr);
    ~StoreWorker() override;

    // ---- messages of the interface half (each handles its own transaction) ----
    // Start: open/create, owner, schema, quarantine retry, extension. Throws StoreException
    // (the slot wrappers below turn it into `failed`).
    void init();
    // Applies one batch of validated changes in one transaction; returns the stamped batch.
    ChangeBatch mutate(const std::vector<Change>& changes);
    // Runs queries and returns their patches against the rows last sent.
    std::vector<QueryPatches> runQueries(const std::vector<QueryRequest>& requests);
    void forgetQueries(const QStringList& keys);
    // From now on the query is brought up to date by key after each batch (see KeyedRefresh).
    void setKeyedRefresh(const QueryKey& key, const KeyedRefresh& refresh);

    // How live queries were brought up to date since the worker was made, for benchmarks
    // and tests (worker thread only).
    struct QueryRunStats {
        int fullRuns = 0;
        int keyedRuns = 0;  // keyed queries patched by key
        int keyedSkips = 0; // keyed queries left as they were: nothing they read changed
        qint64 fullNs = 0;
        qint64 keyedNs = 0;
        qint64 longestNs = 0; // the longest single query run or patch
        qint64 mutateNs = 0;  // merging and committing the interface's batches
    };
    const QueryRunStats& queryRunStats() const { return m_queryStats; }
    // Drops all data; with a phrase, restores that owner (fresh clock, tables created).
    // Then starts again (a reset's next start creates a new owner).
    void reset(const std::optional<QString>& restorePhrase);
    // Closes the database and destroys the extension.
    void shutdown();

    // ---- for the sync code (worker thread only) ----
    bool isReady() const { return m_ready; }
    const Owner& owner() const { return m_owner; }
    Clock& clock() { return m_clock; }
    Database& database();
    const Schema& schema() const { return m_config.schema; }
    CredentialStore& credentials() { return *m_credentials; }
    QString relayAddress() const { return m_relayAddress; }
    // The owner's timestamp set on this connection.
    TimestampSet& timestampSet();
    // The changes with these timestamps, read back from store_history (a timestamp with
    // no history is skipped). createdAt marks an insert, isDeleted the deletion.
    ChangeBatch readChanges(const std::vector<Timestamp>& timestamps);
    // Received changes: in one transaction advance the clock by the receiving rule for
    // each timestamp in order, merge, save the clock; then notify refreshQueries.
    // Throws StoreException (nothing is left behind) and reports it as the store error.
    void applyReceived(const ChangeBatch& batch);
    // Merge of one stamped change (no transaction of its own).
    void applyChange(const Timestamp& timestamp, const Change& change, const QByteArray& ownerId);
    // Runs applyAll (which calls applyChange) as one batch of the caller's transaction:
    // statements are resolved once, changes above every stored timestamp of the owner skip
    // the per-column lookups, and the timestamps join the sets at the end, in order.
    void mergeBatch(const std::function<void()>& applyAll);
    void saveClock();
    // Reports an error of the sync code as the store's error.
    void reportError(const StoreError& error) { emit failed(error); }

    // Entry points the interface half calls by queued invocation; failures become
    // `failed` (once for a failed start, after which later messages are ignored).
    void handleInit();
    void handleMutate(quint64 batchId, const std::vector<Change>& changes,
                      const std::vector<QueryRequest>& subscribed, const QStringList& released);
    void handleQuery(const std::vector<QueryRequest>& requests);
    void handleGetAppOwner();
    // `generation` numbers the data the worker starts on afterwards (see dataOpened).
    void handleReset(const std::optional<QString>& restorePhrase, quint64 generation);

signals:
    void started(const pantrel::store::Owner& owner, const QString& relayAddress);
    void ownerAnswered(const pantrel::store::Owner& owner);
    void mutated(quint64 batchId, const QList<pantrel::store::QueryPatches>& patches);
    void queried(const QList<pantrel::store::QueryPatches>& patches);
    void refreshQueries();
    void resetDone();
    void failed(const pantrel::store::StoreError& error);
    // Every start of the worker's data is one generation: 0 for the first, then the one
    // each reset or restore names. Exactly one of these follows each start, whenever it
    // ends (a credential store may keep it waiting for a while): the read-only connection
    // opens on the data, or the reads of that generation fail.
    void dataOpened(quint64 generation, const QByteArray& ownerIdBytes);
    void dataFailed(quint64 generation, const pantrel::store::StoreError& error);

private:
    void openDatabase();
    void loadOrCreateOwner(bool storeExists);
    void createStoreTables();
    // Brings a history written in an earlier layout to the current one.
    void upgradeHistory();
    void bringSchema();
    void retryQuarantine();
    void storeSecrets(const Owner& owner);
    void removeSecrets();
    bool guard(const std::function<void()>& fn);
    static StoreError couldNotStart();
    struct MergeBatch;
    // The change's own values, then the store-managed ones it completes them with.
    void applyValues(const Timestamp& timestamp, const QString& table, const QString& id,
                     const Values& values, const Values& completion, const QByteArray& ownerId);
    // The row upsert of the columns that won, with one statement per shape of batch.
    void writeWinners(MergeBatch& merge, const TableDef& def, const QString& id,
                      const QByteArray& ownerId, bool appOwner);

    StoreConfig m_config;
    std::unique_ptr<CredentialStore> m_credentials;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<TimestampSet> m_timestamps;
    std::unique_ptr<WorkerExtension> m_extension;
    Owner m_owner;
    Clock m_clock;
    QString m_relayAddress;
    bool m_ready = false;
    bool m_failed = false;
    quint64 m_generation = 0;
    // A query refreshed by key: the row ids touched since it last ran, per table, and where
    // each key's row is in its last rows.
    struct KeyedState {
        KeyedRefresh refresh;
        int keyColumn = -1;
        QHash<QString, QSet<QString>> touched;
        qsizetype touchedCount = 0;
        bool overflow = false;        // too many touched: the next run is a whole one
        QHash<QString, int> rowOfKey; // built with each whole run (indexRows)
        void forgetRows();
    };
    void noteTouched(const QHash<QString, QSet<QString>>& touched);
    // Creates the indexes the keyed queries declared (after a start or a reset).
    void createKeyedIndexes();
    // Makes the worker's copy of a keyed query's last rows its own and indexes it by key.
    void indexRows(KeyedState& state, Rows& rows);
    // Brings a keyed query's last rows up to date in place; false when it must run whole.
    bool refreshByKey(const QueryKey& key, KeyedState& state, QueryPatches& result);
    void countRun(qint64 ns, bool keyed);

    QHash<QueryKey, Rows> m_lastRows;
    QHash<QueryKey, KeyedState> m_keyed;
    QSet<QString> m_keyedTables; // every table some keyed query reads
    QueryRunStats m_queryStats;
    MergeBatch* m_merge = nullptr; // while mergeBatch runs
};

} // namespace pantrel::store
