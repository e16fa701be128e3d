#pragma once
// The store's second connection: read-only, on a thread of its own, so that short reads
// (pictures, one-off lookups) never queue behind a long query or a large batch on the
// worker. The worker's connection stays the only writer; the database is in WAL mode, so
// a reader works on the last committed state while the writer goes on.
//
// Consistency: a read here sees every batch committed before the read starts. Writes
// still in the interface's batch of this turn, or sent to the worker and not yet
// committed, are not visible. Code that must read its own writes keeps reading through
// the worker (loadQuery, live queries), whose messages run in order after the writes.
#include "store/query.h"
#include "store/sqlite/result.h"
#include "store/sqlite/value.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pantrel::store {

class Database;

// The read-only connection as tasks see it, on the reader's thread.
class ReadConnection {
public:
    ReadConnection() = default;
    ReadConnection(const ReadConnection&) = delete;
    ReadConnection& operator=(const ReadConnection&) = delete;
    ~ReadConnection();

    bool isOpen() const { return m_db != nullptr; }
    // The connection; throws StoreException while the store is not open (before its
    // start, after a failed start, around a reset or restore, after shutdown).
    Database& database();
    // The owner the connection was opened for (empty while closed): as store_history holds
    // it, and as the data tables' "ownerId" column holds it (the first half of their keys).
    const QByteArray& ownerIdBytes() const { return m_owner; }
    const QString& ownerId() const { return m_ownerId; }
    // Closed only because the store had not opened within the reader's wait limit: the
    // same read may succeed when asked again later.
    bool timedOut() const { return m_timedOut; }
    // Runs a query that must be read-only (checked as live queries are) and returns its
    // rows as a live query would. Throws StoreException.
    QueryRows query(const QString& sql, const std::vector<Value>& params = {});

private:
    friend class StoreReader;
    friend class ReadTask;
    std::unique_ptr<Database> m_db;
    QByteArray m_owner;
    QString m_ownerId;
    bool m_timedOut = false;
    StoreError m_closedBecause{QStringLiteral("StoreClosedError"),
                               QStringLiteral("The store is not open")};
};

// A read waiting for the reader. Runs exactly once: with the connection, or, when the
// store shuts down before it ran, with a closed connection (so whoever waits on it is
// always answered).
class ReadTask {
public:
    explicit ReadTask(std::function<void(ReadConnection&)> fn) : m_fn(std::move(fn)) {}
    ReadTask(const ReadTask&) = delete;
    ReadTask& operator=(const ReadTask&) = delete;
    ~ReadTask();
    void run(ReadConnection& connection);

private:
    std::function<void(ReadConnection&)> m_fn;
};

// Lives on the reader thread; the Store drives it by queued calls. Each reset or restore
// of the store starts a new generation: the connection closes, reads wait, and the
// connection reopens once the worker has started on the new data. Signals of an older
// generation that arrive late are ignored. A read waits at most the wait limit for the
// connection to open (a keyring may keep the start waiting on the user); past it, it runs
// with a closed connection and fails.
class StoreReader : public QObject {
    Q_OBJECT
public:
    explicit StoreReader(QString databasePath, QObject* parent = nullptr);
    // Before the reader thread starts, or on it.
    void setWaitLimit(std::chrono::milliseconds limit) { m_waitLimit = limit; }
    ~StoreReader() override;

    // ---- on the reader thread ----
    // Opens the connection after the worker has started (the file exists, in WAL mode)
    // and runs the waiting reads.
    void open(quint64 generation, const QByteArray& ownerIdBytes);
    // Closes the connection; reads wait for the next open of this generation.
    void close(quint64 generation);
    // The store did not start: waiting and later reads run with a closed connection.
    void fail(quint64 generation, const StoreError& error);
    // Closes for good: waiting and later reads run with a closed connection.
    void shutdown();
    void run(const std::shared_ptr<ReadTask>& task);

    // ---- any thread ----
    // The store is shutting down: the read running now fails at once, and reads not yet
    // run answer with a closed connection instead of running.
    void stop();

private:
    enum class State { Waiting, Open, Failed, ShutDown };
    void closeConnection(const StoreError& reason);
    void runNow(ReadTask& task);
    void runWaiting();
    // Fails the reads that have waited their limit; the timer wakes for the next one.
    void expireWaiting();

    struct Waiting {
        std::shared_ptr<ReadTask> task;
        std::chrono::steady_clock::time_point deadline;
    };

    QString m_path;
    quint64 m_generation = 0;
    State m_state = State::Waiting;
    ReadConnection m_connection;
    std::vector<Waiting> m_waiting;
    std::chrono::milliseconds m_waitLimit{20000};
    QTimer m_waitTimer;
    QMutex m_handleMutex; // guards the handle against stop() from other threads
    std::atomic<bool> m_stopping{false};
};

} // namespace pantrel::store
