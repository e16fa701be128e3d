/*
 * Runs reads on a read-only connection of their own, one after another on the reader's thread. A
 * ReadTask comes in through run(): it is queued while the state is Waiting and otherwise runs at
 * once, against the open connection or a closed one that carries the reason. close() starts a
 * generation and open() or fail() settles it, which flushes the queue; shutdown() ends it for
 * good. stop() may come from other threads, so m_handleMutex covers each change of the handle and
 * m_stopping is atomic.
 */
#include "store/store_reader.h"

#include "store/ids.h"
#include "store/sqlite/database.h"
#include "store/store_functions.h"

#include <sqlite3.h>

namespace pantrel::store {

ReadConnection::~ReadConnection() = default;

Database& ReadConnection::database()
{
    if (!m_db)
        throw StoreException(m_closedBecause);
    return *m_db;
}

QueryRows ReadConnection::query(const QString& sql, const std::vector<Value>& params)
{
    // The text check comes before database(), so a rejected query reports its own error even while
    // the store is closed. SQLite's verdict on the compiled statement below is the second gate.
    const auto check = checkReadOnlyQuery(sql);
    if (!check)
        throw StoreException(check.error());
    auto st = database().prepare(sql);
    if (!sqlite3_stmt_readonly(st->handle()))
        throw StoreException(
            QStringLiteral("QueryError"),
            QStringLiteral("Mutations are not allowed in queries; use the write operations"));
    // SQLite numbers parameters from 1: params[0] binds to ?1.
    for (size_t i = 0; i < params.size(); ++i)
        st->bind(int(i) + 1, params[i]);
    QueryRows out;
    const int columns = st->columnCount();
    for (int i = 0; i < columns; ++i)
        out.columns << st->columnName(i);
    while (st->step()) {
        Row row;
        row.reserve(size_t(columns));
        for (int i = 0; i < columns; ++i)
            row.push_back(st->value(i));
        out.rows.push_back(std::move(row));
    }
    return out;
}

ReadTask::~ReadTask()
{
    if (!m_fn)
        return;
    ReadConnection closed;
    closed.m_closedBecause =
        StoreError{QStringLiteral("StoreClosedError"), QStringLiteral("The store has shut down")};
    run(closed);
}

void ReadTask::run(ReadConnection& connection)
{
    // The function is taken out before the call, so the destructor or a second run() finds nothing
    // to run. A moved-from std::function has no defined content, hence the explicit null.
    auto fn = std::move(m_fn);
    m_fn = nullptr;
    if (!fn)
        return;
    try {
        fn(connection);
    } catch (...) {
        // A read's own failure is its caller's business; the reader goes on.
    }
}

StoreReader::StoreReader(QString databasePath, QObject* parent)
    : QObject(parent), m_path(std::move(databasePath)), m_waitTimer(this)
{
    m_waitTimer.setSingleShot(true);
    connect(&m_waitTimer, &QTimer::timeout, this, &StoreReader::expireWaiting);
}

StoreReader::~StoreReader()
{
    shutdown();
}

void StoreReader::open(quint64 generation, const QByteArray& ownerIdBytes)
{
    if (generation != m_generation || m_state == State::ShutDown)
        return;
    closeConnection(m_connection.m_closedBecause);
    try {
        auto db = std::make_unique<Database>(m_path, Database::Mode::ReadOnly);
        // Reads only, mostly photos read once and then cached decoded: a small page cache
        // (2 MiB still holds the b-trees' inner pages; the photos' pages pass through).
        db->exec(QStringLiteral("PRAGMA cache_size = -2048"));
        // The callback reads m_owner when SQL calls it, so it can be registered before the owner
        // is set below.
        registerStoreFunctions(*db, [this] { return m_connection.m_owner; });
        QMutexLocker lock(&m_handleMutex);
        m_connection.m_db = std::move(db);
        m_connection.m_owner = ownerIdBytes;
        m_connection.m_ownerId = idFromBytes(ownerIdBytes);
        m_state = State::Open;
    } catch (const StoreException& e) {
        m_connection.m_closedBecause = e.error();
        m_state = State::Failed;
    }
    runWaiting();
}

void StoreReader::close(quint64 generation)
{
    // A higher number is accepted here, unlike in open() and fail(), because closing is what
    // starts a generation: after close(3), a late open(2) is dropped.
    if (generation < m_generation || m_state == State::ShutDown)
        return;
    m_generation = generation;
    closeConnection(
        StoreError{QStringLiteral("StoreClosedError"), QStringLiteral("The store is not open")});
    m_state = State::Waiting;
}

void StoreReader::fail(quint64 generation, const StoreError& error)
{
    if (generation != m_generation || m_state == State::ShutDown)
        return;
    closeConnection(error);
    m_state = State::Failed;
    runWaiting();
}

void StoreReader::shutdown()
{
    if (m_state == State::ShutDown)
        return;
    closeConnection(
        StoreError{QStringLiteral("StoreClosedError"), QStringLiteral("The store has shut down")});
    m_state = State::ShutDown;
    runWaiting();
}

void StoreReader::run(const std::shared_ptr<ReadTask>& task)
{
    if (m_state != State::Waiting)
        return runNow(*task);
    m_waiting.push_back(Waiting{task, std::chrono::steady_clock::now() + m_waitLimit});
    if (!m_waitTimer.isActive())
        m_waitTimer.start(m_waitLimit);
}

void StoreReader::expireWaiting()
{
    const auto now = std::chrono::steady_clock::now();
    std::vector<std::shared_ptr<ReadTask>> expired;
    std::erase_if(m_waiting, [&](const Waiting& w) {
        if (w.deadline > now)
            return false;
        // Only collected here: a task may call run() again, which would change m_waiting while it
        // is being walked.
        expired.push_back(w.task);
        return true;
    });
    // Tasks are queued in order with one limit, so the front has the earliest deadline. Rounding
    // up matters: with 0.4 ms left, rounding down would give a 0 ms timer that can fire before
    // anything has expired.
    if (!m_waiting.empty())
        m_waitTimer.start(
            std::chrono::ceil<std::chrono::milliseconds>(m_waiting.front().deadline - now));
    ReadConnection closed;
    closed.m_closedBecause = StoreError{QStringLiteral("StoreClosedError"),
                                        QStringLiteral("The store did not open in time")};
    closed.m_timedOut = true;
    for (const auto& task : expired)
        task->run(closed);
}

void StoreReader::stop()
{
    // Set before the interrupt, which reaches only statements already running; runNow() checks the
    // flag for the tasks after it.
    m_stopping = true;
    QMutexLocker lock(&m_handleMutex);
    if (m_connection.m_db)
        sqlite3_interrupt(m_connection.m_db->handle());
}

void StoreReader::closeConnection(const StoreError& reason)
{
    std::unique_ptr<Database> db;
    {
        QMutexLocker lock(&m_handleMutex);
        db = std::move(m_connection.m_db);
        m_connection.m_owner.clear();
        m_connection.m_ownerId.clear();
        m_connection.m_closedBecause = reason;
    }
    db.reset(); // outside the lock: closing never waits on interrupt()
}

void StoreReader::runNow(ReadTask& task)
{
    if (m_stopping) {
        ReadConnection closed;
        closed.m_closedBecause = StoreError{QStringLiteral("StoreClosedError"),
                                            QStringLiteral("The store has shut down")};
        task.run(closed);
        return;
    }
    task.run(m_connection);
    // A task may leave a statement mid-way or a transaction open: either would hold its
    // snapshot, so every later read would see stale data and checkpoints could not pass it.
    if (sqlite3* db = m_connection.m_db ? m_connection.m_db->handle() : nullptr) {
        // The resets come before the rollback so that it finds no statement of this connection
        // still reading.
        for (sqlite3_stmt* st = sqlite3_next_stmt(db, nullptr); st; st = sqlite3_next_stmt(db, st))
            if (sqlite3_stmt_busy(st))
                sqlite3_reset(st);
        if (!sqlite3_get_autocommit(db))
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void StoreReader::runWaiting()
{
    m_waitTimer.stop();
    // The list is emptied first, so a task that queues another read does not disturb this loop.
    auto waiting = std::move(m_waiting);
    m_waiting.clear();
    for (const auto& w : waiting)
        runNow(*w.task);
}

} // namespace pantrel::store
