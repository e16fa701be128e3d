#include "store/store_worker.h"

#include "store/mnemonic.h"
#include "store/sqlite/database.h"
#include "store/sqlite/timestamp_set.h"
#include "store/store_opening.h"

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

void StoreWorker::stopOwner()
{
    m_extension.reset();
    m_merger.forgetOwner();
    m_ready = false;
}

void StoreWorker::shutdown()
{
    stopOwner();
    m_db.reset();
}

void StoreWorker::openDatabase()
{
    if (!m_db)
        m_db = openStoreFile(m_config.databaseFolder, [this] { return m_owner.idBytes; });
}

void StoreWorker::init()
{
    stopOwner();
    openDatabase();
    m_db->transaction([&] {
        StoreOwner opened = prepareStore(*m_db, m_config.schema, *m_credentials);
        m_owner = std::move(opened.owner);
        m_clock = opened.clock;
        retryQuarantine(*m_db, m_config.schema, m_merger);
    });
    m_ready = true;
    m_queries.createKeyedIndexes();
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
    ChangeBatch batch = m_merger.commitLocal(changes);
    if (m_extension) {
        try {
            m_extension->afterMutate(*this, batch);
        } catch (const StoreException& e) {
            emit failed(e.error());
        }
    }
    return batch;
}

void StoreWorker::applyReceived(const ChangeBatch& batch)
{
    try {
        m_merger.commitReceived(batch);
    } catch (const StoreException& e) {
        emit failed(e.error());
        throw;
    }
    emit refreshQueries();
}

void StoreWorker::reset(const std::optional<QString>& restorePhrase)
{
    std::optional<StoreOwner> restored;
    if (restorePhrase) {
        auto owner = ownerFromMnemonic(*restorePhrase);
        if (!owner)
            throw StoreException(QStringLiteral("OwnerError"), kInvalidMnemonicMessage);
        restored = StoreOwner{std::move(*owner), Clock::fresh()};
    }
    stopOwner();
    openDatabase();
    Database& db = *m_db;
    db.clearCache();
    db.transaction([&] {
        if (restored) {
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
