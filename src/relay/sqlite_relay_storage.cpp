/*
 * Stores each owner's encrypted changes, write key and byte total in SQLite, with a timestamp set
 * per owner on the same database. A write goes through write, which turns storage exceptions into
 * an outcome, to store, which checks and inserts inside one transaction. Reads and sync go through
 * a cached object per owner, made on first use, that serves both as the source of changes and as
 * the holder of the timestamp index. Those objects refer to the open database, so close drops them
 * first, and the other methods need a storage that is not yet closed.
 */
#include "relay/relay_log.h"
#include "relay/relay_storage.h"

#include "store/sqlite/database.h"
#include "store/sqlite/result.h"
#include "store/sqlite/timestamp_set.h"
#include "store/sync/protocol/store_timestamp_index.h"

#include <map>
#include <set>

namespace pantrel::relay {

using namespace pantrel::store;
using namespace pantrel::store::sync;

namespace {

// The blob form of a timestamp, used both when a change is inserted and when it is looked up, so
// the two keys match byte for byte. The bytes are copied, since the local array ends with the
// call.
QByteArray timestampBytes(const Timestamp& t)
{
    const auto b = t.toBytes();
    return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
}

} // namespace

// One SQLite file in WAL mode, one connection, so every acknowledged write survives a
// stop. The timestamp sets are the store's skip lists on the same file.
class SqliteRelayStorage final : public RelayStorage {
public:
    explicit SqliteRelayStorage(const QString& path);
    ~SqliteRelayStorage() override;

    void write(WriteRequest request, std::function<void(WriteOutcome)> done) override;
    TimestampIndex& index(const QByteArray& ownerId) override;
    ChangeSource& changes(const QByteArray& ownerId) override;
    std::vector<std::pair<Timestamp, QByteArray>>
    read(const QByteArray& ownerId, const std::vector<Timestamp>& timestamps) override;
    qint64 storedBytes(const QByteArray& ownerId) override;
    qint64 ownerCount() override;
    void close() override;

private:
    struct Owner;
    Owner& owner(const QByteArray& ownerId);
    WriteOutcome store(const WriteRequest& request);

    std::unique_ptr<Database> m_db;
    std::map<QByteArray, std::unique_ptr<Owner>> m_owners;
};

// What is kept in memory for one owner. The index is built on the set, so the set must stay
// declared before it: members are initialised in declaration order.
struct SqliteRelayStorage::Owner final : ChangeSource {
    Owner(Database& database, const QByteArray& ownerId)
        : db(database), id(ownerId), set(database, ownerId), index(set)
    {
    }

    std::optional<QByteArray> encryptedChange(const Timestamp& t) override
    {
        Statement& st = db.cached(
            QStringLiteral("SELECT change FROM relay_change WHERE ownerId = ?1 AND t = ?2"));
        st.bind(1, id).bind(2, timestampBytes(t));
        std::optional<QByteArray> result;
        if (st.step())
            result = st.blob(0);
        // The value is taken before the reset, which ends SQLite's access to the row. Without the
        // reset, the shared cached statement would keep its read open.
        st.reset();
        return result;
    }

    Database& db;
    QByteArray id;
    TimestampSet set;
    StoreTimestampIndex index;
};

SqliteRelayStorage::SqliteRelayStorage(const QString& path) : m_db(std::make_unique<Database>(path))
{
    // In WAL mode, NORMAL syncs at checkpoints instead of at each commit. A commit outlives a
    // crash of the process, while a power loss can take back the latest ones without damaging the
    // file.
    m_db->exec(QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"));
    // The primary key starts with the owner, and without a rowid the table itself is ordered by
    // that key, so one change is found by a single search. storedBytes is a running total that
    // saves summing the changes for each quota check.
    m_db->exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS relay_owner (ownerId BLOB PRIMARY KEY, writeKey BLOB, "
        "storedBytes INTEGER NOT NULL) STRICT;"
        "CREATE TABLE IF NOT EXISTS relay_change (ownerId BLOB NOT NULL, t BLOB NOT NULL, "
        "change BLOB NOT NULL, PRIMARY KEY (ownerId, t)) STRICT, WITHOUT ROWID;"));
    TimestampSet::createTables(*m_db);
}

SqliteRelayStorage::~SqliteRelayStorage()
{
    close();
}

// May run twice, as the destructor calls it again: the second time there is no database left and
// nothing happens.
void SqliteRelayStorage::close()
{
    // The owners hold references to the database, so they have to go before it.
    m_owners.clear();
    if (m_db) {
        m_db->clearCache();
        // Folds the WAL back into the database so the file stands alone after a stop.
        m_db->exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE);"));
        m_db.reset();
    }
}

SqliteRelayStorage::Owner& SqliteRelayStorage::owner(const QByteArray& ownerId)
{
    // A new owner gets an empty slot that is filled here. The object lives on the heap, so
    // references handed out by index and changes stay valid while the map grows, until close.
    auto& slot = m_owners[ownerId];
    if (!slot)
        slot = std::make_unique<Owner>(*m_db, ownerId);
    return *slot;
}

TimestampIndex& SqliteRelayStorage::index(const QByteArray& ownerId)
{
    return owner(ownerId).index;
}

ChangeSource& SqliteRelayStorage::changes(const QByteArray& ownerId)
{
    return owner(ownerId);
}

qint64 SqliteRelayStorage::storedBytes(const QByteArray& ownerId)
{
    Statement& st =
        m_db->cached(QStringLiteral("SELECT storedBytes FROM relay_owner WHERE ownerId = ?1"));
    st.bind(1, ownerId);
    // An owner without a row has stored nothing and counts as 0 bytes.
    const qint64 n = st.step() ? st.integer(0) : 0;
    st.reset();
    return n;
}

// Counts rows, not cached objects: asking for the index of an unknown owner makes an object but
// adds no row to this table.
qint64 SqliteRelayStorage::ownerCount()
{
    Statement& st = m_db->cached(QStringLiteral("SELECT count(*) FROM relay_owner"));
    const qint64 n = st.step() ? st.integer(0) : 0;
    st.reset();
    return n;
}

std::vector<std::pair<Timestamp, QByteArray>>
SqliteRelayStorage::read(const QByteArray& ownerId, const std::vector<Timestamp>& timestamps)
{
    Owner& o = owner(ownerId);
    std::vector<std::pair<Timestamp, QByteArray>> out;
    // Timestamps without a stored change are left out, so the result can be shorter than the
    // request. Each change is paired with its timestamp for that reason.
    for (const Timestamp& t : timestamps)
        if (auto change = o.encryptedChange(t))
            out.emplace_back(t, std::move(*change));
    return out;
}

void SqliteRelayStorage::write(WriteRequest request, std::function<void(WriteOutcome)> done)
{
    WriteOutcome outcome;
    try {
        outcome = store(request);
    } catch (const StoreException& e) {
        log(LogLevel::Error, QStringLiteral("owner %1: storage failed: %2")
                                 .arg(ownerTag(request.ownerId), e.error().type));
        outcome = {ResponseError::WriteError, {}};
    }
    // Called outside the try block, so an exception from the callback is not mistaken for a
    // storage failure. The callback runs before write returns.
    done(std::move(outcome));
}

WriteOutcome SqliteRelayStorage::store(const WriteRequest& request)
{
    const QByteArray& ownerId = request.ownerId;
    const auto& key = request.writeKey;
    const auto& timestamps = request.timestamps;
    const auto& changes = request.changes;
    const qint64 quotaBytes = request.quotaBytes;
    Owner& o = owner(ownerId);
    // The key check, the quota and the inserts share one transaction, so they work from the same
    // state. The refusals below all return before the first insert or update.
    return m_db->transaction([&]() -> WriteOutcome {
        Statement& get = m_db->cached(
            QStringLiteral("SELECT writeKey, storedBytes FROM relay_owner WHERE ownerId = ?1"));
        get.bind(1, ownerId);
        std::optional<QByteArray> bound;
        qint64 stored = 0;
        const bool known = get.step();
        if (known) {
            if (!get.isNull(0))
                bound = get.blob(0);
            stored = get.integer(1);
        }
        get.reset();

        const QByteArray keyBytes =
            key ? QByteArray(reinterpret_cast<const char*>(key->data()), 16) : QByteArray();
        // A wrong key is refused even when the request brings no changes.
        if (key && bound && *bound != keyBytes)
            return {ResponseError::WriteKeyError, {}};
        // Succeeds without creating a row, so a request without changes does not bind a key to a
        // new owner.
        if (changes.empty())
            return {};
        if (!key)
            return {ResponseError::WriteKeyError, {}};
        WriteOutcome outcome;
        // Catches a timestamp repeated within this batch. The stored set cannot, because it gains
        // the new timestamps only in the insert loop further down.
        std::set<Timestamp> seen;
        qint64 added = 0;
        for (std::size_t i = 0; i < changes.size(); ++i) {
            // A change no message could carry back would be stuck in every later round.
            if (std::size_t(changes[i].size()) > kMaxEncryptedChange)
                return {ResponseError::WriteError, {}};
            if (!seen.insert(timestamps[i]).second || o.set.contains(timestamps[i]))
                continue;
            // Positions in the request's list, so the caller can tell new changes from skipped
            // duplicates, which add no bytes either.
            outcome.stored.push_back(i);
            added += changes[i].size();
        }
        // A quota of 0 or less means no limit. With a quota of 1000 and 900 bytes stored, 100 new
        // bytes still fit, while 101 refuse the whole batch.
        if (quotaBytes > 0 && stored + added > quotaBytes)
            return {ResponseError::QuotaError, {}};

        Statement& put = m_db->cached(QStringLiteral(
            "INSERT INTO relay_owner (ownerId, writeKey, storedBytes) VALUES (?1, ?2, ?3) "
            "ON CONFLICT (ownerId) DO UPDATE SET writeKey = ?2, storedBytes = ?3"));
        // A key that is already bound stays; the request's key is written only when the owner has
        // none yet.
        put.bind(1, ownerId).bind(2, bound.value_or(keyBytes)).bind(3, stored + added);
        put.run();
        Statement& insert = m_db->cached(
            QStringLiteral("INSERT INTO relay_change (ownerId, t, change) VALUES (?1, ?2, ?3)"));
        for (std::size_t i : outcome.stored) {
            // The cached statement has to be reset before new values can be bound, both between
            // rounds and after an earlier batch.
            insert.reset()
                .bind(1, ownerId)
                .bind(2, timestampBytes(timestamps[i]))
                .bind(3, changes[i]);
            insert.run();
            // Row and timestamp are added together, so the index offers the timestamps whose
            // changes can be read back.
            o.set.insert(timestamps[i]);
        }
        return outcome;
    });
}

// The constructor opens the file and creates the tables, so a failure in either reaches the caller
// as StorageError, not as the store's own exception.
std::unique_ptr<RelayStorage> openSqliteStorage(const QString& path)
{
    try {
        return std::make_unique<SqliteRelayStorage>(path);
    } catch (const StoreException& e) {
        throw StorageError(e.error().message.toStdString());
    }
}

} // namespace pantrel::relay
