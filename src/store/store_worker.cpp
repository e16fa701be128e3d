/*
 * Does the store's writing and its live queries on one connection. init() opens the file, settles
 * the owner in one transaction and sets m_ready, without which mutate() refuses; reset() drops the
 * data and leaves the worker unready until init() runs again. Local and received changes both go
 * through m_merger, and m_spaces tells whose rows stay in the data tables. The handle methods wrap
 * these throwing calls in guard(), which turns an exception into the failed signal, and answer by
 * signals; after a failed start they do no more work on the store.
 */
#include "store/store_worker.h"

#include "store/ids.h"
#include "store/mnemonic.h"
#include "store/row_owner.h"
#include "store/sqlite/database.h"
#include "store/sqlite/timestamp_set.h"
#include "store/store_opening.h"
#include "store/store_sql.h"

#include <QElapsedTimer>
#include <QScopeGuard>

namespace pantrel::store {

StoreWorker::StoreWorker(StoreConfig config, std::unique_ptr<CredentialStore> credentials,
                         QObject* parent)
    : QObject(parent), m_config(std::move(config)), m_credentials(std::move(credentials)),
      m_queries(
          m_config.schema, [this]() -> Database& { return database(); },
          [this](const StoreError& error) { emit failed(error); }),
      m_merger(m_config.schema, m_db, m_owner, m_clock, m_queries.keyedTables(),
               [this](const TouchedRows& touched) { m_queries.noteTouched(touched); })
{
}

StoreWorker::~StoreWorker()
{
    shutdown();
}

Database& StoreWorker::database()
{
    if (!m_db)
        throw StoreException(QStringLiteral("SqliteError"),
                             QStringLiteral("The database is not open"));
    return *m_db;
}

// Ends work for the current owner but leaves the file open, so init() and reset() can go on with
// the same connection. The extension goes first, since it was built on this worker and could still
// use the state cleared after it.
void StoreWorker::stopOwner()
{
    m_extension.reset();
    m_merger.forgetOwner();
    m_merger.setArchivedOwners({});
    m_spaces.clear();
    m_ready = false;
}

void StoreWorker::shutdown()
{
    stopOwner();
    m_db.reset();
}

void StoreWorker::openDatabase()
{
    // A second call keeps the open connection. The callback reads m_owner at each call, so a new
    // owner after a reset needs no reopening.
    if (!m_db)
        m_db = openStoreFile(m_config.databaseFolder, [this] { return m_owner.idBytes; });
}

void StoreWorker::init()
{
    stopOwner();
    openDatabase();
    // One transaction, so a throw anywhere undoes the whole preparation in the file. The owner and
    // clock are set before retryQuarantine(), whose merger was constructed with them.
    m_db->transaction([&] {
        StoreOwner opened = prepareStore(*m_db, m_config.schema, *m_credentials);
        m_owner = std::move(opened.owner);
        m_clock = opened.clock;
        retryQuarantine(*m_db, m_config.schema, m_merger);
    });
    m_ready = true;
    reloadSpaces();
    m_queries.createKeyedIndexes();
    // Last, so the extension is built on a started worker with its spaces already loaded.
    if (m_config.makeExtension)
        m_extension = m_config.makeExtension(*this);
}

void StoreWorker::setKeyedRefresh(const QueryKey& key, const KeyedRefresh& refresh)
{
    m_queries.setKeyedRefresh(key, refresh);
    if (m_ready)
        m_queries.createKeyedIndexes();
}

ChangeBatch StoreWorker::mutate(const std::vector<Change>& changes)
{
    if (!m_ready)
        throw StoreException(QStringLiteral("StoreError"),
                             QStringLiteral("The store has not started"));
    QElapsedTimer clock;
    clock.start();
    const auto counted = qScopeGuard([&] { m_queries.countMutate(clock.nsecsElapsed()); });
    ChangeBatch batch;
    if (m_spaces.empty()) {
        batch = m_merger.commitLocal(changes);
    } else {
        QList<QByteArray> kept;
        for (const SpaceOwner& space : m_spaces)
            if (space.keepsRows())
                kept << space.owner.idBytes;
        std::vector<Change> routed = changes;
        routeChanges(*m_db, kept, routed);
        batch = m_merger.commitLocal(routed);
    }
    const bool spacesTouched = std::any_of(changes.begin(), changes.end(), [](const Change& c) {
        return c.table == QLatin1String("spaces") && c.ownerId.isEmpty();
    });
    if (spacesTouched)
        reloadSpaces();
    if (m_extension) {
        // The commit has already returned, so an extension's failure is reported but not thrown: a
        // throw would tell the caller that its changes were not stored.
        try {
            m_extension->afterMutate(*this, batch);
        } catch (const StoreException& e) {
            emit failed(e.error());
        }
    }
    return batch;
}

void StoreWorker::applyReceived(const ChangeBatch& batch, const QByteArray& ownerId)
{
    try {
        m_merger.commitReceived(batch, ownerId);
        const bool own = ownerId.isEmpty() || ownerId == m_owner.idBytes;
        if (own && std::any_of(batch.begin(), batch.end(), [](const StampedChange& c) {
                return c.second.table == QLatin1String("spaces");
            }))
            reloadSpaces();
    } catch (const StoreException& e) {
        // Rethrown after reporting, so the caller does not take the batch as stored; queries are
        // then not refreshed.
        emit failed(e.error());
        throw;
    }
    emit refreshQueries();
}

// The pointer goes into m_spaces and is dead once reloadSpaces() replaces the list or stopOwner()
// clears it.
const SpaceOwner* StoreWorker::space(const QByteArray& ownerId) const
{
    for (const SpaceOwner& s : m_spaces)
        if (s.owner.idBytes == ownerId)
            return &s;
    return nullptr;
}

void StoreWorker::reloadSpaces()
{
    std::vector<SpaceOwner> spaces = readSpaceOwners(database(), m_owner);
    QSet<QByteArray> archived;
    for (const SpaceOwner& s : spaces)
        if (!s.keepsRows())
            archived.insert(s.owner.idBytes);
    // Rows of a space the device stops keeping go now; later changes only reach its history.
    for (const SpaceOwner& s : spaces) {
        if (s.keepsRows())
            continue;
        // space() still searches the old list. Kept before and archived now: the rows are deleted.
        // Archived in both: skipped. On the first load after init() the old list is empty, so the
        // delete runs again for an archived space and may find nothing.
        const SpaceOwner* before = space(s.owner.idBytes);
        if (before && !before->keepsRows())
            continue;
        const QString id = s.owner.id;
        m_db->transaction([&] {
            for (const TableDef& table : m_config.schema)
                m_db->cached(QStringLiteral("DELETE FROM %1 WHERE ownerId = ?1")
                                 .arg(quotedName(table.name)))
                    .bind(1, id)
                    .run();
        });
    }
    // Replaced only after the loop, which compares against the old list, and before the extension
    // is told, so that it finds the new one through space().
    m_spaces = std::move(spaces);
    m_merger.setArchivedOwners(std::move(archived));
    if (m_extension)
        m_extension->spacesChanged(*this);
    emit refreshQueries();
}

void StoreWorker::forgetSpaceData(const QByteArray& ownerId)
{
    if (ownerId.isEmpty() || ownerId == m_owner.idBytes)
        throw StoreException(QStringLiteral("StoreError"),
                             QStringLiteral("The device's own data cannot be forgotten"));
    Database& db = database();
    const QString id = idFromBytes(ownerId);
    db.transaction([&] {
        for (const TableDef& table : m_config.schema)
            db.cached(
                  QStringLiteral("DELETE FROM %1 WHERE ownerId = ?1").arg(quotedName(table.name)))
                .bind(1, id)
                .run();
        // The store's own tables are matched by the raw id bytes, the data tables above by the
        // id's text form.
        for (const char* sql : {"DELETE FROM store_history WHERE ownerId = ?1",
                                "DELETE FROM store_message_quarantine WHERE ownerId = ?1",
                                "DELETE FROM store_timestamp WHERE ownerId = ?1",
                                "DELETE FROM store_usage WHERE ownerId = ?1"})
            db.cached(QString::fromLatin1(sql)).bind(1, ownerId).run();
    });
    m_merger.forgetOwner();
    emit refreshQueries();
}

ChangeBatch StoreWorker::carryOver(const QByteArray& fromOwner, const QByteArray& toOwner,
                                   const QSet<QString>& skipTables, bool ownChangesOnly)
{
    Database& db = database();
    const Timestamp::NodeId node = m_clock.current().node;
    std::vector<Timestamp> stamps;
    {
        // DISTINCT, so a timestamp shared by several history rows is read once. The block ends the
        // statement before the merge writes.
        auto st = db.prepare(QStringLiteral("SELECT DISTINCT timestamp FROM store_history WHERE "
                                            "ownerId = ?1 ORDER BY timestamp"));
        st->bind(1, fromOwner);
        while (st->step()) {
            const Timestamp t = timestampFromBlob(st->blob(0));
            if (!ownChangesOnly || t.node == node)
                stamps.push_back(t);
        }
    }
    ChangeBatch batch;
    for (auto& [t, change] : m_merger.readChanges(stamps, fromOwner)) {
        if (skipTables.contains(change.table))
            continue;
        change.ownerId = toOwner;
        batch.emplace_back(t, std::move(change));
    }
    if (batch.empty())
        return batch;
    // With their own timestamps: each column merges as if the space had never moved, so a
    // change the other side had not seen yet still wins over an older one.
    m_merger.commitReceived(batch, toOwner);
    if (m_extension) {
        try {
            m_extension->afterMutate(*this, batch);
        } catch (const StoreException& e) {
            emit failed(e.error());
        }
    }
    emit refreshQueries();
    return batch;
}

void StoreWorker::reset(const std::optional<QString>& restorePhrase)
{
    std::optional<StoreOwner> restored;
    if (restorePhrase) {
        // The phrase is checked before anything is stopped, so an invalid one leaves the running
        // store as it was.
        auto owner = ownerFromMnemonic(*restorePhrase);
        if (!owner)
            throw StoreException(QStringLiteral("OwnerError"), kInvalidMnemonicMessage);
        restored = StoreOwner{std::move(*owner), Clock::fresh()};
    }
    stopOwner();
    openDatabase();
    Database& db = *m_db;
    // Cached statements may refer to the tables about to be dropped, and SQLite refuses to drop a
    // table while a statement is still reading it.
    db.clearCache();
    db.transaction([&] {
        if (restored) {
            // Set before dropStore(), so the SQL functions, which ask for m_owner, already answer
            // with the restored owner while its tables are created.
            m_owner = restored->owner;
            m_clock = restored->clock;
        }
        dropStore(db, m_config.schema, *m_credentials, restored ? &*restored : nullptr);
    });
    db.clearCache();
    m_queries.forgetAll();
}

StoreError StoreWorker::couldNotStart()
{
    return StoreError{QStringLiteral("StoreClosedError"),
                      QStringLiteral("The store could not start")};
}

bool StoreWorker::guard(const std::function<void()>& fn)
{
    if (m_failed)
        return false; // a failed start was answered once; later messages stay unhandled
    try {
        fn();
        return true;
    } catch (const StoreException& e) {
        emit failed(e.error());
    } catch (const std::exception& e) {
        emit failed(StoreError{QStringLiteral("SqliteError"), QString::fromUtf8(e.what())});
    }
    return false;
}

void StoreWorker::handleInit()
{
    if (!guard([this] { init(); })) {
        // From here on guard() refuses everything, so no later message works on a store that did
        // not start.
        m_failed = true;
        emit dataFailed(m_generation, couldNotStart());
        return;
    }
    emit started(m_owner, m_extension ? m_extension->relayAddress() : QString());
    emit dataOpened(m_generation, m_owner.idBytes);
}

void StoreWorker::handleMutate(quint64 batchId, const std::vector<Change>& changes,
                               const std::vector<QueryRequest>& subscribed,
                               const QStringList& released)
{
    if (m_failed)
        return;
    forgetQueries(released);
    guard([&] { mutate(changes); });
    QList<QueryPatches> patches;
    // A separate guard: when the changes fail, the queries still run, and mutated goes out either
    // way so the batch id is answered. Running them after the changes lets their results include
    // these writes.
    guard([&] {
        for (auto& p : runQueries(subscribed))
            patches.append(std::move(p));
    });
    emit mutated(batchId, patches);
}

void StoreWorker::handleQuery(const std::vector<QueryRequest>& requests)
{
    QList<QueryPatches> patches;
    if (!guard([&] {
            for (auto& p : runQueries(requests))
                patches.append(std::move(p));
        }))
        return;
    emit queried(patches);
}

void StoreWorker::handleGetAppOwner()
{
    if (!m_failed && m_ready)
        emit ownerAnswered(m_owner);
}

void StoreWorker::handleReset(const std::optional<QString>& restorePhrase, quint64 generation)
{
    // Stored first, because handleInit() below sends its dataOpened or dataFailed with this
    // number.
    m_generation = generation;
    if (m_failed || !guard([&] { reset(restorePhrase); })) {
        emit dataFailed(generation, couldNotStart());
        return;
    }
    emit resetDone();
    // Start again, as the reloaded interface would: a reset creates a new owner here, a
    // restore loads the restored one.
    handleInit();
}

} // namespace pantrel::store
