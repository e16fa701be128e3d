#pragma once
// The interface half of the store: lives in the GUI thread, validates and batches writes,
// keeps live query results and notifies their subscribers. All database work happens on
// the StoreWorker in its own thread; the halves exchange queued calls carrying values.
#include "store/ids.h"
#include "store/owner.h"
#include "store/query.h"
#include "store/read_transaction.h"
#include "store/schema.h"
#include "store/sqlite/result.h"
#include "store/store_reader.h"
#include "store/store_worker.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

class QThread;

namespace pantrel::store {

class Store : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool ready READ isReady NOTIFY readyChanged)
    Q_PROPERTY(QString ownerId READ ownerId NOTIFY readyChanged)
    // The relay connection: open, or the reason it last failed (empty while it never did).
    Q_PROPERTY(bool syncConnected READ isSyncConnected NOTIFY syncStateChanged)
    Q_PROPERTY(QString syncProblem READ syncProblem NOTIFY syncStateChanged)
public:
    // The database is <config.databaseFolder>/pantrel1.db. The credential store is
    // handed to the worker thread (makeKeychainCredentialStore in the application).
    Store(StoreConfig config, std::unique_ptr<CredentialStore> credentials,
          QObject* parent = nullptr);
    ~Store() override; // stops the worker thread

    // Starts the worker ("init"). Messages sent before it has started wait for it.
    void start();
    bool isReady() const { return m_ready; }
    QString ownerId() const { return m_owner.id; }
    bool isSyncConnected() const { return m_syncConnected; }
    QString syncProblem() const { return m_syncProblem; }

    // ---- writes: validated at once, applied as one batch at the end of this turn ----
    Result<QString> insert(const QString& table, const Values& values);
    Result<QString> update(const QString& table, const Values& values); // values carry "id"
    // An insert into another owner the device holds (a shared space; 16 id bytes). Other
    // writes find their owner by themselves: the one holding the row, or the row's parent.
    Result<QString> insertInto(const QByteArray& ownerId, const QString& table,
                               const Values& values);
    template <class Kind> Result<Id<Kind>> insert(const Values& values);
    template <class Kind> Result<Id<Kind>> update(const Id<Kind>& id, Values values);
    // For QML: {"ok": bool, "id": text} or {"ok": false, "error": text}.
    Q_INVOKABLE QVariantMap insertRow(const QString& table, const QVariantMap& values);
    Q_INVOKABLE QVariantMap updateRow(const QString& table, const QVariantMap& values);

    // ---- live queries ----
    // Refuses mutating SQL; the key names the query and its parameters.
    Result<QueryKey> createQuery(const QString& sql, const std::vector<Value>& params = {},
                                 const QStringList& jsonColumns = {});
    // Calls done with the rows once loaded (loads of one turn go as one request). Already
    // cached rows are delivered on the next turn.
    void loadQuery(const QueryKey& key, std::function<void(const QueryRows&)> done = {});
    // The listener runs whenever the query's rows change; call the result to unsubscribe.
    // Subscribing also loads the query when it has no rows yet.
    std::function<void()> subscribeQuery(const QueryKey& key, std::function<void()> listener);
    // Current rows (empty until loaded).
    const QueryRows& getQueryRows(const QueryKey& key) const;
    // Whether the query's rows have arrived (a new subscriber to such a query gets no patch
    // until its rows next change).
    bool isQueryLoaded(const QueryKey& key) const;
    // Declares how the worker brings the query up to date after a batch: by key, reading
    // again only the rows of the keys the batch touched (see KeyedRefresh). Its patches may
    // then append rows and remove them from the end. Refuses mutating SQL.
    Result<bool> setKeyedRefresh(const QueryKey& key, const KeyedRefresh& refresh);
    // Forgets a query nobody listens to or waits for (after a one-off load), so it is not
    // run again after every change; one still in use is left alone.
    void releaseQuery(const QueryKey& key);

    // ---- owner ----
    // Calls done with the owner once the worker has started.
    void appOwner(std::function<void(const Owner&)> done);
    // Replaces all local data with that owner's (phrase must be valid), then emits
    // reloadRequested("/").
    void restoreAppOwner(const QString& phrase);
    // Deletes all local data; a new owner is created; then reloadRequested("/").
    void resetAppOwner();
    // Validates the phrase; valid: restoreAppOwner and true. Invalid: nothing changes,
    // false (the caller shows kInvalidMnemonicMessage as an error toast).
    Q_INVOKABLE bool restoreFromMnemonic(const QString& phrase);
    // The address the relay connection was opened with (known once started).
    QString relayAddress() const { return m_relayAddress; }
    // The relay token is a credential: kept in the credential store by the worker. An
    // empty token removes the entry. Takes effect at the next start (after a reload).
    void saveRelayToken(const QString& token);
    // Calls done with the stored token (empty when none).
    void relayToken(std::function<void(const QString&)> done);

    // ---- errors ----
    std::optional<StoreError> lastError() const { return m_lastError; }

    // Runs fn on the worker thread (for the sync code and tests).
    void runOnWorker(std::function<void(StoreWorker&)> fn);

    // ---- reads on the read-only connection (see store_reader.h) ----
    // They never wait behind the worker's queries or writes, and see every batch committed
    // before they start, but not the writes of this turn nor those still queued to the
    // worker: whatever must read its own writes goes through loadQuery instead.
    // Runs fn on the reader thread; callable from any thread. fn always runs once: reads
    // made before the store has started, or during a reset or restore, wait for it (at most
    // StoreConfig::readerWaitLimit, then the connection is closed with timedOut() set); when
    // the store cannot start or shuts down first, the connection's reads throw.
    void runOnReader(std::function<void(ReadConnection&)> fn);
    // A one-off read-only query (refused as createQuery refuses): done receives its rows
    // in this thread. A failed read answers empty rows and becomes the store's last error.
    void readOnce(const QString& sql, const std::vector<Value>& params,
                  std::function<void(const QueryRows&)> done);
    // Opens a read-only connection of the caller's own to the store's database in
    // `databaseFolder`, on the calling thread, and runs fn in one read transaction on it (see
    // read_transaction.h); no Store needs to exist. False, without running fn, when the folder
    // holds no store yet. A query of the transaction stops when `cancelled` (if given) is
    // set. Throws StoreException.
    static bool readOnOwnConnection(const QString& databaseFolder,
                                    const std::atomic_bool* cancelled,
                                    const std::function<void(ReadTransaction&)>& fn);
    // Sends the pending batch now instead of at the end of the turn.
    void flush();

signals:
    void readyChanged();
    void errorOccurred(const pantrel::store::StoreError& error);
    // Patches applied to a query's rows (list models follow these).
    void queryPatched(const QString& key, const QList<pantrel::store::QueryPatch>& patches);
    // A batch was committed (or rolled back: then errorOccurred came first).
    void batchApplied(quint64 batchId);
    // After restore or reset: the frame reloads its pages at this route.
    void reloadRequested(const QString& route);
    void syncStateChanged();

private:
    struct Entry {
        SqlQuery query;
        QueryRows rows;
        bool loaded = false;
        bool requested = false;
        QHash<int, std::function<void()>> listeners;
        std::vector<std::function<void(const QueryRows&)>> waiting;
    };
    void enqueue(Result<Change> change);
    Result<QString> enqueueValidated(Result<Change> change);
    void scheduleFlush();
    void sendQueries();
    void onPatches(const QList<QueryPatches>& patches);
    void onStarted(const Owner& owner, const QString& relayAddress);
    void onError(const StoreError& error);
    void onRefresh();
    void onResetDone();
    void releaseUnused(QStringList& released);

    // The reader waits for the next generation of data; returns that generation, which the
    // worker's reset names when its data has started (or failed).
    quint64 closeReaderForReset();

    QThread* m_thread = nullptr;
    QPointer<StoreWorker> m_worker;
    QThread* m_readerThread = nullptr;
    StoreReader* m_reader = nullptr; // set once; posted to from any thread
    quint64 m_readerGeneration = 0;  // one per start of the worker's data (reset, restore)
    Schema m_schema;
    bool m_ready = false;
    Owner m_owner;
    QString m_relayAddress;
    bool m_syncConnected = false;
    QString m_syncProblem;
    std::optional<StoreError> m_lastError;
    std::vector<std::function<void(const Owner&)>> m_ownerWaiting;

    std::vector<Change> m_batch;
    bool m_batchRejected = false;
    bool m_flushScheduled = false;
    bool m_queryScheduled = false;
    bool m_reloadAfterStart = false;
    quint64 m_nextBatchId = 1;
    QStringList m_pendingLoads;

    QHash<QueryKey, Entry> m_queries;
    int m_nextListener = 1;
};

template <class Kind> Result<Id<Kind>> Store::insert(const Values& values)
{
    auto r = insert(tableOf<Kind>(), values);
    if (!r)
        return r.error();
    return Id<Kind>(r.value());
}

template <class Kind> Result<Id<Kind>> Store::update(const Id<Kind>& id, Values values)
{
    values.insert(values.begin(), {QStringLiteral("id"), Value(id.text())});
    auto r = update(tableOf<Kind>(), values);
    if (!r)
        return r.error();
    return id;
}

} // namespace pantrel::store

Q_DECLARE_METATYPE(pantrel::store::QueryPatch)
Q_DECLARE_METATYPE(QList<pantrel::store::QueryPatch>)
