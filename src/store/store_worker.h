#pragma once
// The database half of the store. Lives on its own thread and alone owns the database,
// the clock, the owner's keys and (through its extension) the relay connection. The
// interface half talks to it only by queued calls; everything here runs on the worker
// thread. The worker can also be driven synchronously (command line, tests, helpers).
// It holds the lifecycle (start, reset or restore, shutdown) and the message entry points;
// opening and migration are in store_opening.h, the merge in store_merge.h and the live
// queries in query_runner.h.
#include "store/clock.h"
#include "store/credentials.h"
#include "store/owner.h"
#include "store/query.h"
#include "store/query_runner.h"
#include "store/schema.h"
#include "store/space_owners.h"
#include "store/sqlite/change.h"
#include "store/sqlite/timestamp.h"
#include "store/store_merge.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pantrel::store {

class Database;
class StoreWorker;
class TimestampSet;

inline const QString kDatabaseFileName = QStringLiteral("pantrel1.db");

// Code that runs inside the worker beside the store (the sync connection). Created on
// the worker thread after each successful start, destroyed before a reset or shutdown.
class WorkerExtension {
public:
    virtual ~WorkerExtension() = default;
    // After every committed mutate, with the batch's changes in order.
    virtual void afterMutate(StoreWorker& worker, const ChangeBatch& batch) = 0;
    // The relay address it connects to (empty: none), which `started` carries.
    virtual QString relayAddress() const { return {}; }
    // The spaces the device holds, or their states, changed (StoreWorker::spaces).
    virtual void spacesChanged(StoreWorker& worker) { Q_UNUSED(worker); }
};

struct StoreConfig {
    QString databaseFolder; // the database is <folder>/pantrel1.db
    Schema schema = appSchema();
    // For the sync extension (store/sync/relay_address.h):
    QString relayUrlPreference; // "pantrel-relay-url" (empty: no entry)
    QString defaultRelayUrl;    // used when the preference is empty
    // Makes the extension on the worker thread once the store has started; may be empty.
    std::function<std::unique_ptr<WorkerExtension>(StoreWorker&)> makeExtension;
    // How long a read on the read-only connection waits for the store to open.
    std::chrono::milliseconds readerWaitLimit{20000};
};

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
    // A change that names no owner goes to the one that holds its row (row_owner.h).
    ChangeBatch mutate(const std::vector<Change>& changes);
    // Runs queries and returns their patches against the rows last sent.
    std::vector<QueryPatches> runQueries(const std::vector<QueryRequest>& requests)
    {
        return m_queries.run(requests);
    }
    void forgetQueries(const QStringList& keys) { m_queries.forget(keys); }
    // From now on the query is brought up to date by key after each batch (see KeyedRefresh).
    void setKeyedRefresh(const QueryKey& key, const KeyedRefresh& refresh);

    // How live queries were brought up to date since the worker was made, for benchmarks
    // and tests (worker thread only).
    using QueryRunStats = QueryRunner::Stats;
    const QueryRunStats& queryRunStats() const { return m_queries.stats(); }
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
    const StoreConfig& config() const { return m_config; }
    const Schema& schema() const { return m_config.schema; }
    CredentialStore& credentials() { return *m_credentials; }
    // An owner's timestamp set on this connection (empty: the application owner's).
    TimestampSet& timestampSet(const QByteArray& ownerId = {})
    {
        return m_merger.timestampSet(ownerId);
    }
    // The changes with these timestamps, read back from store_history (a timestamp with
    // no history is skipped). createdAt marks an insert, isDeleted the deletion.
    ChangeBatch readChanges(const std::vector<Timestamp>& timestamps,
                            const QByteArray& ownerId = {})
    {
        return m_merger.readChanges(timestamps, ownerId);
    }

    // ---- shared spaces (space_owners.h) ----
    // The spaces the person's rows list, as last read (after every batch that touched them).
    const std::vector<SpaceOwner>& spaces() const { return m_spaces; }
    const SpaceOwner* space(const QByteArray& ownerId) const;
    // Reads the spaces again: the rows of a space the device no longer keeps are removed
    // (its history stays for sync), and the extension hears of it.
    void reloadSpaces();
    // Everything of that space on this device: rows, history, timestamps (a refused join).
    void forgetSpaceData(const QByteArray& ownerId);
    // Copies the history of one owner into another, each change with its own timestamp, and
    // pushes it: a space moving to a new secret keeps its rows, ids and merge order. Only the
    // changes this device made when `ownChangesOnly` (a member following the move brings
    // what the one who moved it could not have seen). Returns the copied changes.
    ChangeBatch carryOver(const QByteArray& fromOwner, const QByteArray& toOwner,
                          const QSet<QString>& skipTables = {}, bool ownChangesOnly = false);
    // Received changes: in one transaction advance the clock by the receiving rule for
    // each timestamp in order, merge, save the clock; then notify refreshQueries.
    // Throws StoreException (nothing is left behind) and reports it as the store error.
    // `ownerId` names whose changes they are (empty: the application owner's).
    void applyReceived(const ChangeBatch& batch, const QByteArray& ownerId = {});
    // Merge of one stamped change (no transaction of its own).
    void applyChange(const Timestamp& timestamp, const Change& change, const QByteArray& ownerId)
    {
        m_merger.applyChange(timestamp, change, ownerId);
    }
    // Runs applyAll (which calls applyChange) as one batch of the caller's transaction (see
    // Merger::mergeBatch).
    void mergeBatch(const std::function<void()>& applyAll) { m_merger.mergeBatch(applyAll); }
    void saveClock() { m_merger.saveClock(); }
    // Reports an error of the sync code as the store's error.
    void reportError(const StoreError& error) { emit failed(error); }
    // The sync code's relay connection opened, or failed with a reason such as
    // "WebSocketConnectError".
    void noteSyncConnection(bool open, const QString& reason)
    {
        emit syncConnectionChanged(open, reason);
    }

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
    // The relay address is the extension's (empty without one).
    void started(const pantrel::store::Owner& owner, const QString& relayAddress);
    void ownerAnswered(const pantrel::store::Owner& owner);
    void mutated(quint64 batchId, const QList<pantrel::store::QueryPatches>& patches);
    void queried(const QList<pantrel::store::QueryPatches>& patches);
    void refreshQueries();
    void resetDone();
    void failed(const pantrel::store::StoreError& error);
    void syncConnectionChanged(bool open, const QString& reason);
    // Every start of the worker's data is one generation: 0 for the first, then the one
    // each reset or restore names. Exactly one of these follows each start, whenever it
    // ends (a credential store may keep it waiting for a while): the read-only connection
    // opens on the data, or the reads of that generation fail.
    void dataOpened(quint64 generation, const QByteArray& ownerIdBytes);
    void dataFailed(quint64 generation, const pantrel::store::StoreError& error);

private:
    void openDatabase();
    // Closes what belongs to the current owner: the extension and the timestamp set.
    void stopOwner();
    bool guard(const std::function<void()>& fn);
    static StoreError couldNotStart();

    StoreConfig m_config;
    std::unique_ptr<CredentialStore> m_credentials;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<WorkerExtension> m_extension;
    Owner m_owner;
    std::vector<SpaceOwner> m_spaces;
    Clock m_clock;
    bool m_ready = false;
    bool m_failed = false;
    quint64 m_generation = 0;
    // The merger notes the rows it writes for the runner's keyed queries: made first.
    QueryRunner m_queries;
    Merger m_merger;
};

} // namespace pantrel::store
