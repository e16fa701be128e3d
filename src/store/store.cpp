/*
 * Keeps cached query results and a pending batch of writes on the store's own thread, while a
 * StoreWorker and a StoreReader do the database work on two other threads. A write is validated at
 * once, joins m_batch and leaves in flush together with the queries that have listeners. The
 * worker answers with patches, which onPatches applies to m_queries before it tells listeners and
 * waiting callers. Loads come back the same way but go out through sendQueries. Entry::requested
 * marks a query whose answer is still due, and so decides whether a load is posted, waits, or is
 * served from cached rows. This state has no lock, so the methods that touch it belong on the
 * thread the store lives in.
 */
#include "store/store.h"

#include "store/mnemonic.h"

#include <QDir>
#include <QThread>
#include <QTimer>

namespace pantrel::store {

// Builds both threads and their objects but runs neither; start() does that. The schema is copied
// into m_schema here because writes are validated on this side, without asking the worker.
Store::Store(StoreConfig config, std::unique_ptr<CredentialStore> credentials, QObject* parent)
    : QObject(parent), m_schema(config.schema)
{
    // Queued signals copy their arguments into an event, which Qt can do only for types it knows
    // by name at run time. Without these registrations the worker's signals would not arrive.
    qRegisterMetaType<Owner>();
    qRegisterMetaType<StoreError>();
    qRegisterMetaType<QueryPatches>();
    qRegisterMetaType<QList<QueryPatches>>();
    qRegisterMetaType<QueryPatch>();
    qRegisterMetaType<QList<QueryPatch>>();

    m_readerThread = new QThread(this);
    m_readerThread->setObjectName(QStringLiteral("pantrel-store-reader"));
    m_reader = new StoreReader(QDir(config.databaseFolder).filePath(kDatabaseFileName));
    m_reader->setWaitLimit(config.readerWaitLimit);
    m_reader->moveToThread(m_readerThread);

    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("pantrel-store"));
    // The config is moved away here, so whatever the reader needs from it has to be taken above
    // this line. The worker gets no parent, because Qt refuses to move an object with a parent to
    // another thread.
    auto* worker = new StoreWorker(std::move(config), std::move(credentials));
    worker->moveToThread(m_thread);
    m_worker = worker;
    // The deferred delete still runs as the thread ends, and the QPointer m_worker then becomes
    // null by itself.
    connect(m_thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(worker, &StoreWorker::started, this, &Store::onStarted);
    connect(worker, &StoreWorker::ownerAnswered, this,
            [this](const Owner& owner) { onStarted(owner, m_relayAddress); });
    connect(worker, &StoreWorker::failed, this, &Store::onError);
    connect(worker, &StoreWorker::queried, this, &Store::onPatches);
    // The patches go in before batchApplied is emitted, so a slot on that signal already finds the
    // batch's effect in the cached rows.
    connect(worker, &StoreWorker::mutated, this,
            [this](quint64 batchId, const QList<QueryPatches>& patches) {
                onPatches(patches);
                emit batchApplied(batchId);
            });
    connect(worker, &StoreWorker::refreshQueries, this, &Store::onRefresh);
    connect(worker, &StoreWorker::resetDone, this, &Store::onResetDone);
    connect(worker, &StoreWorker::syncConnectionChanged, this,
            [this](bool open, const QString& reason) {
                // Drops reports that change nothing. Open after open is ignored whatever the
                // reason says; closed after closed gets through only with a different reason, so a
                // new cause of failure is still shown.
                if (open == m_syncConnected && (open || reason == m_syncProblem))
                    return;
                m_syncConnected = open;
                m_syncProblem = open ? QString() : reason;
                emit syncStateChanged();
            });
    // Straight from the worker's thread to the reader's: the reader opens whenever the
    // worker's data has started, however long its credential store took to answer.
    connect(worker, &StoreWorker::dataOpened, m_reader, &StoreReader::open);
    connect(worker, &StoreWorker::dataFailed, m_reader, &StoreReader::fail);
}

Store::~Store()
{
    // The reader closes first, so that the worker's connection is the last one and leaves
    // the file checkpointed. A read still running is interrupted and answers an error.
    if (m_readerThread->isRunning()) {
        // Called directly from this thread: posted as an event, it would wait behind the very read
        // it is meant to interrupt.
        m_reader->stop();
        QMetaObject::invokeMethod(
            m_reader, [r = m_reader] { r->shutdown(); }, Qt::BlockingQueuedConnection);
    }
    if (m_thread->isRunning()) {
        // The database closes on its own thread; then the thread ends and deletes the worker.
        // Calls still queued before it run first (they may post to the reader, still alive).
        QMetaObject::invokeMethod(
            m_worker, [w = m_worker.data()] { w->shutdown(); }, Qt::BlockingQueuedConnection);
        m_thread->quit();
        m_thread->wait();
    } else {
        // The thread is not running, so a blocking call to it would wait forever and its finished
        // signal would not delete the worker. Deleting directly is allowed because no thread is
        // using the object.
        delete m_worker.data();
    }
    m_readerThread->quit();
    m_readerThread->wait();
    // Reads posted after the shutdown are answered as their tasks are destroyed with it.
    m_reader->shutdown();
    // The reader has no parent and no deleteLater connection, so it is deleted by hand, after its
    // thread has ended.
    delete m_reader;
}

void Store::start()
{
    if (m_thread->isRunning())
        return;
    m_thread->start();
    m_readerThread->start();
    QMetaObject::invokeMethod(
        m_worker, [w = m_worker.data()] { w->handleInit(); }, Qt::QueuedConnection);
}

// The task is held by a shared pointer so that the posted call can be copied while there is still
// one task. Its destruction answers a read that did not get to run.
void Store::runOnReader(std::function<void(ReadConnection&)> fn)
{
    QMetaObject::invokeMethod(
        m_reader,
        [r = m_reader, task = std::make_shared<ReadTask>(std::move(fn))] { r->run(task); },
        Qt::QueuedConnection);
}

// With a done callback given, it runs from the event loop, even for refused SQL, and not inside
// this call. Callers can therefore finish their own setup first.
void Store::readOnce(const QString& sql, const std::vector<Value>& params,
                     std::function<void(const QueryRows&)> done)
{
    const auto check = checkReadOnlyQuery(sql);
    if (!check) {
        onError(check.error());
        if (done)
            QTimer::singleShot(0, this, [done] { done(QueryRows{}); });
        return;
    }
    // The store outlives the reader's tasks: its destructor answers or drops them first.
    Store* self = this;
    // This part runs on the reader's thread, so a failure is caught and carried back as a value.
    // The store's members are touched only in the inner call, which is queued to the store's
    // thread.
    runOnReader([self, sql, params, done](ReadConnection& connection) {
        QueryRows rows;
        std::optional<StoreError> error;
        try {
            rows = connection.query(sql, params);
        } catch (const StoreException& e) {
            error = e.error();
        }
        QMetaObject::invokeMethod(
            self,
            [self, rows = std::move(rows), error, done] {
                // The error is recorded before done runs, so a callback that gets empty rows can
                // already look at lastError().
                if (error)
                    self->onError(*error);
                if (done)
                    done(rows);
            },
            Qt::QueuedConnection);
    });
}

Result<QString> Store::insert(const QString& table, const Values& values)
{
    return enqueueValidated(validateInsert(m_schema, table, values));
}

Result<QString> Store::update(const QString& table, const Values& values)
{
    return enqueueValidated(validateUpdate(m_schema, table, values));
}

Result<QString> Store::insertInto(const QByteArray& ownerId, const QString& table,
                                  const Values& values)
{
    Result<Change> change = validateInsert(m_schema, table, values);
    // The owner is named only when it differs from the store's own. An insert into the own owner
    // thus takes the same path as a plain insert.
    if (change && ownerId != m_owner.idBytes)
        change.value().ownerId = ownerId;
    return enqueueValidated(std::move(change));
}

// A rejected change still joins the turn's batch, so the whole batch is discarded.
Result<QString> Store::enqueueValidated(Result<Change> change)
{
    if (!change) {
        StoreError error = change.error();
        enqueue(std::move(change));
        return error;
    }
    // The id is copied out first, because the next line moves the change away.
    const QString id = change.value().id;
    enqueue(std::move(change));
    return id;
}

namespace {

QVariantMap resultMap(const Result<QString>& r)
{
    if (r)
        return {{QStringLiteral("ok"), true}, {QStringLiteral("id"), r.value()}};
    return {{QStringLiteral("ok"), false}, {QStringLiteral("error"), r.error().message}};
}

StoreError notAValue()
{
    return StoreError{QStringLiteral("ValidationError"),
                      QStringLiteral("Values must be null, numbers, texts or bytes")};
}

} // namespace

QVariantMap Store::insertRow(const QString& table, const QVariantMap& values)
{
    const auto converted = valuesFromVariantMap(values);
    if (!converted) {
        // Values that cannot be converted count as a rejected write like any other, so they also
        // discard what the rest of this turn wrote.
        enqueue(Result<Change>(notAValue()));
        return resultMap(notAValue());
    }
    return resultMap(insert(table, *converted));
}

QVariantMap Store::updateRow(const QString& table, const QVariantMap& values)
{
    const auto converted = valuesFromVariantMap(values);
    if (!converted) {
        enqueue(Result<Change>(notAValue()));
        return resultMap(notAValue());
    }
    return resultMap(update(table, *converted));
}

// The rejected mark stays until the next flush. If the second of three writes in a turn is
// refused, the first and third still enter m_batch, but flush then clears both and sends nothing.
void Store::enqueue(Result<Change> change)
{
    if (change)
        m_batch.push_back(std::move(change.value()));
    else
        m_batchRejected = true;
    scheduleFlush();
}

void Store::scheduleFlush()
{
    if (m_flushScheduled)
        return;
    m_flushScheduled = true;
    // Zero-delay queued call: runs once the calling code has returned to the event loop,
    // so every write of this turn joins one batch.
    QMetaObject::invokeMethod(this, &Store::flush, Qt::QueuedConnection);
}

// Removes entries without listeners, waiting callers or a request under way, even if they hold
// rows, and collects their keys so that the worker can be told. A requested entry stays because
// its answer is still to come.
void Store::releaseUnused(QStringList& released)
{
    for (auto it = m_queries.begin(); it != m_queries.end();) {
        if (it->listeners.isEmpty() && it->waiting.empty() && !it->requested) {
            released << it.key();
            it = m_queries.erase(it);
        } else {
            ++it;
        }
    }
}

void Store::flush()
{
    // Cleared first, so that writes made from now on schedule a flush of their own. After a direct
    // call to flush(), the call queued earlier still arrives and finds an empty batch unless more
    // was written.
    m_flushScheduled = false;
    if (m_batchRejected) {
        // One rejected write discards the whole batch; its caller already saw the failure.
        m_batch.clear();
        m_batchRejected = false;
        return;
    }
    if (m_batch.empty())
        return;
    std::vector<Change> batch;
    batch.swap(m_batch);
    QStringList released;
    // Unused queries go before the subscribed list is built, so a key is not both released and
    // asked for in one message.
    releaseUnused(released);
    std::vector<QueryRequest> subscribed;
    for (auto it = m_queries.begin(); it != m_queries.end(); ++it)
        if (!it->listeners.isEmpty()) {
            // The flag is true while no rows have arrived for the query, which tells the worker
            // that there is nothing here to patch yet.
            subscribed.push_back(QueryRequest{it.key(), !it->loaded});
            // Until the answer comes, loadQuery makes new callers wait for it instead of handing
            // them rows from before this batch.
            it->requested = true;
        }
    const quint64 batchId = m_nextBatchId++;
    QMetaObject::invokeMethod(
        m_worker,
        [w = m_worker.data(), batchId, batch = std::move(batch), subscribed = std::move(subscribed),
         released] { w->handleMutate(batchId, batch, subscribed, released); },
        Qt::QueuedConnection);
}

// Nothing is sent to the worker here. The same SQL and parameters give the same key, and an
// existing entry is kept with its rows and listeners.
Result<QueryKey> Store::createQuery(const QString& sql, const std::vector<Value>& params,
                                    const QStringList& jsonColumns)
{
    const auto check = checkReadOnlyQuery(sql);
    if (!check)
        return check.error();
    SqlQuery query{sql, params, jsonColumns};
    // The key must be taken before the query is moved into the new entry.
    const QueryKey key = query.key();
    auto it = m_queries.find(key);
    if (it == m_queries.end())
        m_queries.insert(key, Entry{std::move(query), {}, false, false, {}, {}});
    return key;
}

void Store::loadQuery(const QueryKey& key, std::function<void(const QueryRows&)> done)
{
    auto it = m_queries.find(key);
    if (it == m_queries.end()) {
        // An entry may have been released since its key was made, for instance by a flush, so the
        // query is rebuilt from the key itself. The SQL is checked again because a key can reach
        // this point without passing through createQuery.
        const auto query = SqlQuery::fromKey(key);
        if (!query || !checkReadOnlyQuery(query->sql)) {
            onError(StoreError{QStringLiteral("QueryError"),
                               QStringLiteral("Unknown or refused query")});
            if (done)
                QTimer::singleShot(0, this, [done] { done(QueryRows{}); });
            return;
        }
        it = m_queries.insert(key, Entry{*query, {}, false, false, {}, {}});
    }
    if (it->loaded && !it->requested) {
        // The rows are looked up when the timer fires, so patches applied in the meantime are
        // included.
        if (done)
            QTimer::singleShot(0, this, [this, key, done] { done(getQueryRows(key)); });
        return;
    }
    if (done)
        it->waiting.push_back(std::move(done));
    // With a request already under way the caller has merely joined the waiting list. Three
    // different queries loaded in one turn add three keys to m_pendingLoads but schedule one
    // sendQueries.
    if (!it->requested) {
        it->requested = true;
        m_pendingLoads << key;
        if (!m_queryScheduled) {
            m_queryScheduled = true;
            QMetaObject::invokeMethod(this, &Store::sendQueries, Qt::QueuedConnection);
        }
    }
}

void Store::sendQueries()
{
    m_queryScheduled = false;
    std::vector<QueryRequest> requests;
    for (const QString& key : std::as_const(m_pendingLoads)) {
        const auto it = m_queries.constFind(key);
        if (it != m_queries.cend())
            requests.push_back(QueryRequest{key, !it->loaded});
    }
    m_pendingLoads.clear();
    if (requests.empty())
        return;
    QMetaObject::invokeMethod(
        m_worker,
        [w = m_worker.data(), requests = std::move(requests)] { w->handleQuery(requests); },
        Qt::QueuedConnection);
}

std::function<void()> Store::subscribeQuery(const QueryKey& key, std::function<void()> listener)
{
    auto it = m_queries.find(key);
    if (it == m_queries.end()) {
        loadQuery(key);
        // Looked up again because loadQuery may have inserted the entry. If it refused the key
        // there is still no entry, and the caller gets an unsubscribe function that does nothing.
        it = m_queries.find(key);
        if (it == m_queries.end())
            return [] {};
    } else if (!it->loaded && !it->requested) {
        loadQuery(key);
    }
    const int id = m_nextListener++;
    it->listeners.insert(id, std::move(listener));
    // The returned function may outlive the store or the entry, so it checks for both, and calling
    // it twice is harmless. It leaves the entry in place; releaseQuery or the next flush that
    // sends a batch can remove it.
    return [self = QPointer<Store>(this), key, id] {
        if (!self)
            return;
        auto found = self->m_queries.find(key);
        if (found != self->m_queries.end())
            found->listeners.remove(id);
    };
}

Result<bool> Store::setKeyedRefresh(const QueryKey& key, const KeyedRefresh& refresh)
{
    auto check = checkReadOnlyQuery(refresh.keyedSql);
    // The first refusal is kept and ends further checks. A table with empty SQL is skipped, and
    // nothing reaches the worker unless all the checked statements pass.
    for (const auto& table : refresh.tables)
        if (check && !table.second.isEmpty())
            check = checkReadOnlyQuery(table.second);
    if (!check)
        return check;
    QMetaObject::invokeMethod(
        m_worker, [w = m_worker.data(), key, refresh] { w->setKeyedRefresh(key, refresh); },
        Qt::QueuedConnection);
    return true;
}

void Store::releaseQuery(const QueryKey& key)
{
    const auto it = m_queries.find(key);
    // The same test as in releaseUnused, applied to one key at once instead of at the next batch.
    if (it == m_queries.end() || !it->listeners.isEmpty() || !it->waiting.empty() || it->requested)
        return;
    m_queries.erase(it);
    QMetaObject::invokeMethod(
        m_worker, [w = m_worker.data(), key] { w->forgetQueries({key}); }, Qt::QueuedConnection);
}

const QueryRows& Store::getQueryRows(const QueryKey& key) const
{
    // Gives unknown keys something lasting to refer to. For known keys the reference points into
    // m_queries, so copy the rows if they must survive later changes to the store.
    static const QueryRows empty;
    const auto it = m_queries.constFind(key);
    return it == m_queries.cend() ? empty : it->rows;
}

bool Store::isQueryLoaded(const QueryKey& key) const
{
    const auto it = m_queries.constFind(key);
    return it != m_queries.cend() && it->loaded;
}

void Store::onPatches(const QList<QueryPatches>& patches)
{
    for (const QueryPatches& p : patches) {
        auto it = m_queries.find(p.key);
        if (it == m_queries.end())
            continue; // released meanwhile
        const bool firstLoad = !it->loaded;
        it->requested = false;
        // A failed query also counts as loaded, with no rows, so those waiting for it are
        // answered.
        it->loaded = true;
        if (!p.error.isEmpty()) {
            it->rows = QueryRows{};
        } else {
            applyPatches(it->rows, p.columns, p.patches);
            // A result without rows may bring no patches, yet its column names are still recorded.
            if (it->rows.columns.isEmpty())
                it->rows.columns = p.columns;
        }
        const bool changed = !p.patches.empty();
        // The signal also goes out for a first load without patches, so that a model learns the
        // query has loaded empty. Listeners further down run only when there were patches.
        if (changed || firstLoad) {
            emit queryPatched(p.key, QList<QueryPatch>(p.patches.begin(), p.patches.end()));
        }
        // Callbacks may load, subscribe to or release queries, which can move or erase the entry,
        // so what they need is taken out before they run. As the loop walks a copy, a listener
        // that another one unsubscribes during it still runs this time.
        auto waiting = std::move(it->waiting);
        it->waiting.clear();
        const QueryRows rows = it->rows;
        const auto listeners = it->listeners;
        if (changed)
            for (const auto& listener : listeners)
                if (listener)
                    listener();
        for (const auto& done : waiting)
            done(rows);
    }
}

void Store::appOwner(std::function<void(const Owner&)> done)
{
    if (m_ready) {
        QTimer::singleShot(0, this, [this, done] { done(m_owner); });
        return;
    }
    m_ownerWaiting.push_back(std::move(done));
}

// Also runs when the worker answers with an owner later on, so it can happen more than once. The
// members are set before readyChanged, since its receivers read them at once.
void Store::onStarted(const Owner& owner, const QString& relayAddress)
{
    m_owner = owner;
    m_relayAddress = relayAddress;
    m_ready = true;
    emit readyChanged();
    // Emptied before the calls, so a callback that adds itself to m_ownerWaiting does not disturb
    // the loop.
    auto waiting = std::move(m_ownerWaiting);
    m_ownerWaiting.clear();
    for (const auto& done : waiting)
        done(m_owner);
    if (m_reloadAfterStart) {
        m_reloadAfterStart = false;
        onRefresh();
    }
}

// Unsent writes were meant for the old owner's data and are dropped; a flush already scheduled
// then finds nothing to send. Clearing m_ready makes appOwner wait for the new owner.
void Store::restoreAppOwner(const QString& phrase)
{
    m_batch.clear();
    m_batchRejected = false;
    m_ready = false;
    const quint64 generation = closeReaderForReset();
    QMetaObject::invokeMethod(
        m_worker, [w = m_worker.data(), phrase, generation] { w->handleReset(phrase, generation); },
        Qt::QueuedConnection);
}

void Store::resetAppOwner()
{
    m_batch.clear();
    m_batchRejected = false;
    m_ready = false;
    const quint64 generation = closeReaderForReset();
    QMetaObject::invokeMethod(
        m_worker, [w = m_worker.data(), generation] { w->handleReset(std::nullopt, generation); },
        Qt::QueuedConnection);
}

quint64 Store::closeReaderForReset()
{
    // Reads from now on wait for the data the worker starts with after the reset.
    const quint64 generation = ++m_readerGeneration;
    QMetaObject::invokeMethod(
        m_reader, [r = m_reader, generation] { r->close(generation); }, Qt::QueuedConnection);
    return generation;
}

bool Store::restoreFromMnemonic(const QString& phrase)
{
    if (!isValidMnemonic(phrase))
        return false;
    restoreAppOwner(phrase);
    return true;
}

void Store::onResetDone()
{
    // Rows of the old owner are gone; every held query loads afresh once restarted.
    for (auto it = m_queries.begin(); it != m_queries.end(); ++it) {
        it->loaded = false;
        it->requested = false;
    }
    // The reload waits for onStarted, when the new owner is known, instead of asking the worker
    // now.
    m_reloadAfterStart = true;
    emit readyChanged();
    emit reloadRequested(QStringLiteral("/"));
}

void Store::onRefresh()
{
    // Changes merged from another device: every query in use runs again. loadQuery would
    // answer a loaded query from its cached rows, so the requests are queued here.
    bool any = false;
    for (auto it = m_queries.begin(); it != m_queries.end(); ++it) {
        // A loaded query without listeners runs again too, or a later loadQuery would return its
        // old rows. One already requested is skipped because its answer is still due.
        if ((it->listeners.isEmpty() && !it->loaded) || it->requested)
            continue;
        it->requested = true;
        m_pendingLoads << it.key();
        any = true;
    }
    if (any && !m_queryScheduled) {
        m_queryScheduled = true;
        QMetaObject::invokeMethod(this, &Store::sendQueries, Qt::QueuedConnection);
    }
}

void Store::onError(const StoreError& error)
{
    m_lastError = error;
    emit errorOccurred(error);
}

void Store::saveRelayToken(const QString& token)
{
    runOnWorker([token](StoreWorker& worker) {
        // Exceptions must not escape into the worker's event loop, so a failure is caught here and
        // reported through the worker.
        try {
            if (token.isEmpty())
                worker.credentials().remove(credential_keys::relayToken);
            else
                worker.credentials().write(credential_keys::relayToken, token.toUtf8());
        } catch (const StoreException& e) {
            worker.reportError(e.error());
        }
    });
}

void Store::relayToken(std::function<void(const QString&)> done)
{
    // The store outlives every call queued to the worker: its destructor waits for the
    // worker to shut down, and a destroyed object's posted calls are discarded.
    Store* self = this;
    runOnWorker([self, done](StoreWorker& worker) {
        QString token;
        try {
            token = QString::fromUtf8(
                worker.credentials().read(credential_keys::relayToken).value_or(QByteArray()));
        } catch (const StoreException& e) {
            worker.reportError(e.error());
        }
        // done runs on the store's thread even after a failed read. It then gets an empty token,
        // just as when none is stored.
        QMetaObject::invokeMethod(
            self, [done, token] { done(token); }, Qt::QueuedConnection);
    });
}

// fn takes its turn behind the calls already posted to the worker, and should handle its own
// exceptions, as nothing here catches them.
void Store::runOnWorker(std::function<void(StoreWorker&)> fn)
{
    QMetaObject::invokeMethod(
        m_worker, [w = m_worker.data(), fn = std::move(fn)] { fn(*w); }, Qt::QueuedConnection);
}

} // namespace pantrel::store
