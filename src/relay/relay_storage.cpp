/*
 * Keeps the relay's data in one SQLite database, with a cached Owner per owner id that joins its
 * timestamp set, the index over that set and the lookup of its changes. Reads for answering go
 * through owner(), which builds the entry on first use. write() uses the same entry to tell new
 * changes from known ones and updates it within the transaction.
 */
#include "relay/relay_storage.h"

#include "store/database.h"
#include "store/result.h"
#include "store/sync/store_timestamp_index.h"
#include "store/timestamp_set.h"

#include <set>

namespace pantrel::relay {

using namespace pantrel::store;
using namespace pantrel::store::sync;

namespace {

QByteArray timestampBytes(const Timestamp& t)
{
    const auto b = t.toBytes();
    return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
}

} // namespace

struct RelayStorage::Owner final : ChangeSource {
    Owner(Database& db, const QByteArray& id) : db(db), id(id), set(db, id), index(set) {}

    std::optional<QByteArray> encryptedChange(const Timestamp& t) override
    {
        Statement& st = db.cached(
            QStringLiteral("SELECT change FROM relay_change WHERE ownerId = ?1 AND t = ?2"));
        st.bind(1, id).bind(2, timestampBytes(t));
        std::optional<QByteArray> result;
        if (st.step())
            result = st.blob(0);
        // A statement left stepped would keep its read open, and this one goes on living in the
        // cache.
        st.reset();
        return result;
    }

    Database& db;
    QByteArray id;
    // Must stay declared before `index`, which is built on it: members are initialised in
    // declaration order.
    TimestampSet set;
    StoreTimestampIndex index;
};

RelayStorage::RelayStorage(const QString& path) : m_db(std::make_unique<Database>(path))
{
    m_db->exec(QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"));
    // WITHOUT ROWID keeps the rows in the (ownerId, t) key itself, so encryptedChange() finds a
    // change with one lookup.
    m_db->exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS relay_owner (ownerId BLOB PRIMARY KEY, writeKey BLOB, "
        "storedBytes INTEGER NOT NULL) STRICT;"
        "CREATE TABLE IF NOT EXISTS relay_change (ownerId BLOB NOT NULL, t BLOB NOT NULL, "
        "change BLOB NOT NULL, PRIMARY KEY (ownerId, t)) STRICT, WITHOUT ROWID;"));
    TimestampSet::createTables(*m_db);
}

RelayStorage::~RelayStorage()
{
    close();
}

void RelayStorage::close()
{
    // Owners hold references to the database and cached statements belong to its connection, so
    // both go before it is reset. A second call finds no database and does nothing.
    m_owners.clear();
    if (m_db) {
        m_db->clearCache();
        // Folds the WAL back into the database so the file stands alone after a stop.
        m_db->exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE);"));
        m_db.reset();
    }
}

RelayStorage::Owner& RelayStorage::owner(const QByteArray& ownerId)
{
    // Held by pointer, so a returned reference survives the map growing.
    auto& slot = m_owners[ownerId];
    if (!slot)
        slot = std::make_unique<Owner>(*m_db, ownerId);
    return *slot;
}

TimestampIndex& RelayStorage::index(const QByteArray& ownerId)
{
    return owner(ownerId).index;
}

ChangeSource& RelayStorage::changes(const QByteArray& ownerId)
{
    return owner(ownerId);
}

qint64 RelayStorage::storedBytes(const QByteArray& ownerId)
{
    Statement& st =
        m_db->cached(QStringLiteral("SELECT storedBytes FROM relay_owner WHERE ownerId = ?1"));
    st.bind(1, ownerId);
    const qint64 n = st.step() ? st.integer(0) : 0;
    st.reset();
    return n;
}

// `timestamps` must be at least as long as `changes`, since both are read at the same index. Each
// refusal returns before the first INSERT, so a refused message changes nothing.
WriteOutcome RelayStorage::write(const QByteArray& ownerId, const std::optional<WriteKey>& key,
                                 const std::vector<Timestamp>& timestamps,
                                 const std::vector<QByteArray>& changes, qint64 quotaBytes)
{
    Owner& o = owner(ownerId);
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
        if (key && bound && *bound != keyBytes)
            return {ResponseError::WriteKeyError, {}};
        // A key sent without changes is checked above but not bound.
        if (changes.empty())
            return {};
        if (!key)
            return {ResponseError::WriteKeyError, {}};
        WriteOutcome outcome;
        std::set<Timestamp> seen;
        qint64 added = 0;
        for (std::size_t i = 0; i < changes.size(); ++i) {
            // A change no message could carry back would be stuck in every later round.
            if (std::size_t(changes[i].size()) > kMaxEncryptedChange)
                return {ResponseError::WriteError, {}};
            // `seen` catches a timestamp repeated within the message, the set one stored earlier.
            // For A, B, A with B stored, only index 0 remains. The INSERT below has no conflict
            // clause, so a duplicate let through would fail on the primary key.
            if (!seen.insert(timestamps[i]).second || o.set.contains(timestamps[i]))
                continue;
            outcome.stored.push_back(i);
            added += changes[i].size();
        }
        // With a quota of 1000 and 900 stored, 100 new bytes pass and 101 refuse the whole
        // message. Duplicates add nothing.
        if (quotaBytes > 0 && stored + added > quotaBytes)
            return {ResponseError::QuotaError, {}};

        Statement& put = m_db->cached(QStringLiteral(
            "INSERT INTO relay_owner (ownerId, writeKey, storedBytes) VALUES (?1, ?2, ?3) "
            "ON CONFLICT (ownerId) DO UPDATE SET writeKey = ?2, storedBytes = ?3"));
        // The first accepted write binds its key; later ones put back the key already bound.
        put.bind(1, ownerId).bind(2, bound.value_or(keyBytes)).bind(3, stored + added);
        put.run();
        Statement& insert = m_db->cached(
            QStringLiteral("INSERT INTO relay_change (ownerId, t, change) VALUES (?1, ?2, ?3)"));
        for (std::size_t i : outcome.stored) {
            // SQLite refuses to bind to a statement that was stepped and not reset.
            insert.reset()
                .bind(1, ownerId)
                .bind(2, timestampBytes(timestamps[i]))
                .bind(3, changes[i]);
            insert.run();
            o.set.insert(timestamps[i]);
        }
        return outcome;
    });
}

} // namespace pantrel::relay
