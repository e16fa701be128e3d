// Relay storage on PostgreSQL, shared by any number of relay nodes.
//
// Every write is one call of the database function relay_write, so a write is one round
// trip and one transaction: the owner row's primary key binds the write key (a racing
// node's insert does nothing and it then compares keys under the row lock), the quota is
// counted under that lock, the changes' primary key stores a duplicate once, and the
// NOTIFY that tells the other nodes is delivered only if the transaction commits. Writes
// run on a few connections at once so their commits share log flushes; reads (answering
// ranges, broadcasting other nodes' changes) use one more connection, and a last one
// LISTENs.
//
// Range fingerprints come from a per-node cache of each active owner's sorted timestamps
// with prefix XORs. Each change row carries the id of the transaction that wrote it; every
// transaction below a snapshot's xmin has ended, so a cache that read its owner's rows
// with that snapshot catches up with the rows whose transaction is at or above the xmin
// (one indexed query; a few rows are read twice) and a request never sees a stale set.
//
// NOTIFY is sent after the write commits, from a connection of its own without waiting
// for the log flush: PostgreSQL serialises the commits of notifying transactions, which
// inside the writes would undo the shared log flushes.
#include "relay/relay_log.h"
#include "relay/relay_storage.h"

#include <QSocketNotifier>
#include <QTimer>
#include <QtEndian>
#include <algorithm>
#include <deque>
#include <libpq-fe.h>
#include <list>
#include <map>
#include <set>
#include <unordered_map>

namespace pantrel::relay {

using namespace pantrel::store;
using namespace pantrel::store::sync;

namespace {

// Type OIDs from PostgreSQL's built-in catalog, the same on every server. They pin each
// parameter's type when a statement is prepared, which matters because parameters are sent in
// binary form and the server decodes them by type.
constexpr Oid kByteaOid = 17;
constexpr Oid kInt8Oid = 20;
constexpr Oid kByteaArrayOid = 1001;
constexpr Oid kXid8Oid = 5069;
constexpr Oid kTextArrayOid = 1009;
// onNotify() compares against this name, while the LISTEN and pg_notify statements spell it out in
// their SQL, so a rename has to change all three together.
constexpr const char* kChannel = "pantrel_relay";
// Beyond this many cached timestamps (about 28 bytes each) the least recently used owners
// are dropped from the cache; they are read again when next needed.
constexpr std::size_t kMaxCachedTimestamps = 4'000'000;

// Schema versions, applied in order; the applied version is kept in relay_schema.
const char* const kMigrations[] = {
    // 1: owners, changes, the write function.
    R"sql(
CREATE TABLE relay_owner (
    owner_id bytea PRIMARY KEY,
    write_key bytea NOT NULL,
    stored_bytes bigint NOT NULL DEFAULT 0
);
-- No foreign key to relay_owner: relay_write is the only writer and creates the owner first.
-- tx: the writing transaction, so readers can catch up from a snapshot's xmin.
CREATE TABLE relay_change (
    owner_id bytea NOT NULL,
    t bytea NOT NULL,
    tx xid8 NOT NULL DEFAULT pg_current_xact_id(),
    change bytea NOT NULL,
    PRIMARY KEY (owner_id, t)
);
CREATE INDEX relay_change_tx_index ON relay_change (owner_id, tx) INCLUDE (t);

-- err: 0 stored, 1 wrong write key; SQLSTATE PR003 when over the quota (nothing stays).
-- stored: 0-based positions in p_ts of the changes that were new. p_ts is sorted, so
-- concurrent writes of one owner insert in the same order and never deadlock.
CREATE FUNCTION relay_write(p_owner bytea, p_key bytea, p_ts bytea[], p_changes bytea[],
                            p_quota bigint, OUT err integer, OUT stored integer[])
LANGUAGE plpgsql AS $fn$
DECLARE
    v_key bytea;
    v_added bigint;
    v_total bigint;
BEGIN
    err := 0;
    stored := '{}';
    SELECT write_key INTO v_key FROM relay_owner WHERE owner_id = p_owner;
    IF v_key IS NULL THEN
        -- When nodes race an owner's first write, the primary key lets exactly one insert
        -- through; the others wait for it, insert nothing and read the winner's key.
        INSERT INTO relay_owner (owner_id, write_key) VALUES (p_owner, p_key)
            ON CONFLICT (owner_id) DO NOTHING;
        SELECT write_key INTO v_key FROM relay_owner WHERE owner_id = p_owner;
    END IF;
    IF v_key <> p_key THEN
        err := 1;
        RETURN;
    END IF;
    WITH fresh AS (
        INSERT INTO relay_change (owner_id, t, change)
        SELECT p_owner, m.t, m.c
            FROM unnest(p_ts, p_changes) WITH ORDINALITY AS m(t, c, i) ORDER BY m.i
        ON CONFLICT (owner_id, t) DO NOTHING
        RETURNING t, length(change) AS n
    )
    SELECT coalesce(array_agg((m.i - 1)::integer ORDER BY m.i), '{}'), coalesce(sum(f.n), 0)
        INTO stored, v_added
        FROM fresh f JOIN unnest(p_ts) WITH ORDINALITY AS m(t, i) ON m.t = f.t;
    IF cardinality(stored) = 0 THEN
        RETURN;
    END IF;
    -- The quota is counted under the owner's row lock, taken last so that concurrent
    -- writes of one owner overlap until here.
    UPDATE relay_owner SET stored_bytes = stored_bytes + v_added WHERE owner_id = p_owner
        RETURNING stored_bytes INTO v_total;
    IF p_quota > 0 AND v_total > p_quota THEN
        RAISE EXCEPTION 'quota exceeded' USING ERRCODE = 'PR003';
    END IF;
END
$fn$;
)sql",
};
// Equals the number of scripts, so appending one to kMigrations raises the version by itself.
// Scripts already applied to a database are not run again, so a schema change belongs in a new
// entry.
constexpr int kSchemaVersion = int(std::size(kMigrations));

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// Takes ownership of a libpq result, so it is cleared on every way out of the caller's scope,
// exceptions included.
Result wrap(PGresult* r)
{
    return Result(r, &PQclear);
}

// Copies the bytes, so the result outlives the local array. This form is both the key column t and
// what the notifications carry in hex.
QByteArray bytesOf(const Timestamp& t)
{
    const auto b = t.toBytes();
    return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
}

// PostgreSQL's binary formats are big-endian whatever the machine's own byte order.
void putInt32(QByteArray& out, qint32 v)
{
    char b[4];
    qToBigEndian(v, b);
    out.append(b, 4);
}

// Serves both bigint and xid8 parameters: each is eight big-endian bytes in binary form.
QByteArray int64Param(qint64 v)
{
    QByteArray out(8, '\0');
    qToBigEndian(v, out.data());
    return out;
}

// A one-dimensional bytea[] in PostgreSQL's binary array format.
QByteArray byteaArray(const std::vector<QByteArray>& items)
{
    QByteArray out;
    putInt32(out, items.empty() ? 0 : 1); // dimensions
    putInt32(out, 0);                     // no nulls
    putInt32(out, qint32(kByteaOid));
    // An empty array has zero dimensions and ends after this 12-byte header; a length and lower
    // bound would be malformed here.
    if (items.empty())
        return out;
    // Every element is its own length followed by its bytes. Two 16-byte timestamps give 12 + 8 +
    // 2 * (4 + 16) = 60 bytes.
    putInt32(out, qint32(items.size()));
    putInt32(out, 1); // lower bound
    for (const QByteArray& item : items) {
        putInt32(out, qint32(item.size()));
        out.append(item);
    }
    return out;
}

// Reads byte by byte in effect, so p needs no alignment; callers must have checked that four bytes
// are there.
qint32 readInt32(const char* p)
{
    return qFromBigEndian<qint32>(p);
}

// An integer[] in binary form; throws on anything unexpected.
std::vector<qint32> int32Array(const char* p, int length)
{
    // The fixed header is three 4-byte words: dimensions, null flag, element type.
    if (length < 12)
        throw StorageError("malformed array");
    const qint32 dims = readInt32(p);
    // The form of '{}', which relay_write returns when no change was new or the key was wrong.
    if (dims == 0)
        return {};
    if (dims != 1 || length < 20)
        throw StorageError("malformed array");
    // The element count follows the 12-byte header and the lower bound follows the count, so
    // elements start at byte 20. Each takes 8 bytes, a length and a value: {0,2} is 20 + 2 * 8 =
    // 36 bytes long.
    const qint32 n = readInt32(p + 12);
    if (n < 0 || length < 20 + n * 8)
        throw StorageError("malformed array");
    std::vector<qint32> out;
    out.reserve(std::size_t(n));
    for (qint32 i = 0; i < n; ++i) {
        const char* e = p + 20 + i * 8;
        // A null element has length -1 and is refused here as well.
        if (readInt32(e) != 4)
            throw StorageError("malformed array");
        out.push_back(readInt32(e + 4));
    }
    return out;
}

// Copies the field with its explicit length, so zero bytes inside a bytea survive and the value
// may outlive the result.
QByteArray value(const PGresult* r, int row, int column)
{
    return QByteArray(PQgetvalue(r, row, column), PQgetlength(r, row, column));
}

// A null field has length 0 and therefore throws too, instead of being read as a number.
qint64 int64Value(const PGresult* r, int row, int column)
{
    if (PQgetlength(r, row, column) != 8)
        throw StorageError("unexpected integer width");
    return qFromBigEndian<qint64>(PQgetvalue(r, row, column));
}

// Returns a copy, because libpq overwrites its message with the next operation on the connection.
// The trailing newline is dropped to keep log entries on one line.
std::string errorOf(PGconn* conn)
{
    std::string message = PQerrorMessage(conn);
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
        message.pop_back();
    return message;
}

// One connection with its prepared statements; throws StorageError when it cannot be
// opened.
struct Connection {
    // Blocks until the connection is open or has failed.
    explicit Connection(const QByteArray& url) : conn(PQconnectdb(url.constData()))
    {
        // libpq returns a handle even when connecting failed, and that handle must be released. It
        // is done here because the destructor does not run for an object whose constructor throws.
        if (!conn || PQstatus(conn) != CONNECTION_OK) {
            const std::string why = conn ? errorOf(conn) : "out of memory";
            if (conn)
                PQfinish(conn);
            conn = nullptr;
            throw StorageError("cannot connect to PostgreSQL: " + why);
        }
        // Notices (such as "already exists, skipping") are not for the relay's log.
        PQsetNoticeProcessor(
            conn, [](void*, const char*) {}, nullptr);
        // Session settings belong to the server session, so reconnect() applies them again as
        // well.
        configure();
    }
    ~Connection()
    {
        if (conn)
            PQfinish(conn);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Runs SQL without parameters, waits for it and discards any rows. PQexec accepts several
    // statements in one string, which the migration scripts depend on; row results are accepted
    // because some commands are SELECTs, such as the one taking the advisory lock.
    void command(const char* sql)
    {
        const Result r = wrap(PQexec(conn, sql));
        const ExecStatusType s = PQresultStatus(r.get());
        if (s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK)
            throw StorageError(errorOf(conn));
    }

    // The statement is remembered as well as prepared, because prepared statements vanish with the
    // server session and reconnect() has to create them again.
    void prepare(const char* name, const char* sql, std::initializer_list<Oid> types)
    {
        m_prepared.push_back({name, sql, std::vector<Oid>(types)});
        prepare(m_prepared.back());
    }

    // Opens the connection again after the server went away; false while it stays away.
    bool reconnect()
    {
        // PQreset keeps the same PGconn, so stored pointers stay valid, but the session is new:
        // settings and prepared statements are gone and the socket may differ. A caller that
        // watches the socket has to call watch() again, as send() does.
        PQreset(conn);
        if (PQstatus(conn) != CONNECTION_OK)
            return false;
        try {
            configure();
            for (const Prepared& p : m_prepared)
                prepare(p);
        } catch (const StorageError&) {
            return false;
        }
        log(LogLevel::Info, QStringLiteral("reconnected to PostgreSQL"));
        return true;
    }

    // Runs a prepared statement with binary parameters and returns its rows in binary form.
    Result run(const char* name, const std::vector<QByteArray>& params)
    {
        // These arrays only point into params, which outlives the blocking call below.
        std::vector<const char*> values;
        std::vector<int> lengths, formats;
        for (const QByteArray& p : params) {
            values.push_back(p.constData());
            lengths.push_back(int(p.size()));
            formats.push_back(1);
        }
        // Waits for the answer, so the event loop stands still meanwhile. The last argument asks
        // for binary results, which value() and int64Value() expect.
        Result r = wrap(PQexecPrepared(conn, name, int(params.size()), values.data(),
                                       lengths.data(), formats.data(), 1));
        if (PQresultStatus(r.get()) != PGRES_TUPLES_OK &&
            PQresultStatus(r.get()) != PGRES_COMMAND_OK) {
            // Copied before reconnect(), which would replace the connection's error message.
            const std::string why = errorOf(conn);
            if (PQstatus(conn) == CONNECTION_BAD)
                reconnect(); // the next call finds it open again, if the server is back
            // Thrown even if the reconnect succeeded: the statement is not repeated, and the
            // caller decides what the failure means.
            throw StorageError(why);
        }
        return r;
    }

    // Owned by this object. It is public because the asynchronous paths send, poll and read
    // results on the handle directly.
    PGconn* conn;

private:
    // Keeps its own copies of the name and SQL, so a replay after a reconnect does not depend on
    // the caller's strings.
    struct Prepared {
        std::string name, sql;
        std::vector<Oid> types;
    };

    void configure()
    {
        // A node that dies mid-write has its transaction rolled back within a second
        // instead of committed for nobody.
        command("SET client_connection_check_interval = 1000");
        command("SET application_name = 'pantrel-relay'");
    }

    // Creates the statement on the server without recording it, so reconnect() can loop over
    // m_prepared without growing it.
    void prepare(const Prepared& p)
    {
        const Result r = wrap(
            PQprepare(conn, p.name.c_str(), p.sql.c_str(), int(p.types.size()), p.types.data()));
        if (PQresultStatus(r.get()) != PGRES_COMMAND_OK)
            throw StorageError(errorOf(conn));
    }

    std::vector<Prepared> m_prepared;
};

// An owner's timestamps as this node last read them: sorted, with prefix XORs.
class CachedSet final : public TimestampIndex {
public:
    std::uint64_t count() override { return m_items.size(); }
    // XOR cancels itself, so two prefixes give any range in constant time. With items a, b, c the
    // prefixes are 0, a, a^b, a^b^c, and the range [1, 3) is (a^b^c) ^ a = b^c.
    Fingerprint fingerprint(std::uint64_t begin, std::uint64_t end) override
    {
        // Positions past the end are clamped and a reversed range becomes empty; an empty range
        // XORs a prefix with itself and yields the zero fingerprint.
        end = std::min<std::uint64_t>(end, m_items.size());
        begin = std::min(begin, end);
        Fingerprint f = m_prefix[end];
        xorInto(f, m_prefix[begin]);
        return f;
    }
    // Position of the first timestamp not below the bound, or count() when all are smaller, so it
    // can be used directly as a range end.
    std::uint64_t lowerBound(const Timestamp& bound) override
    {
        return std::uint64_t(std::lower_bound(m_items.begin(), m_items.end(), bound) -
                             m_items.begin());
    }
    // Throws std::out_of_range for an index at or past count(), unlike the range methods, which
    // clamp.
    Timestamp at(std::uint64_t index) override { return m_items.at(index); }
    // Visits in ascending order until the visitor returns false. The visitor must not add to this
    // set, since that can move the items being walked.
    void walk(std::uint64_t begin, std::uint64_t end,
              const std::function<bool(const Timestamp&)>& visit) override
    {
        end = std::min<std::uint64_t>(end, m_items.size());
        for (std::uint64_t i = begin; i < end; ++i)
            if (!visit(m_items[i]))
                return;
    }
    // The size comparison tells a new timestamp from a known one, because add() silently drops
    // those it already has.
    bool insert(const Timestamp& timestamp) override
    {
        const std::size_t before = m_items.size();
        add({timestamp});
        return m_items.size() != before;
    }

    // Adds timestamps read from the database (in any order); appends cost O(1) each, an
    // insert in between recomputes the prefixes from its position once per call.
    void add(std::vector<Timestamp> fresh)
    {
        if (fresh.empty())
            return;
        // Sorting first makes duplicates adjacent for unique() and gives the merge below its
        // second sorted run.
        std::sort(fresh.begin(), fresh.end());
        fresh.erase(std::unique(fresh.begin(), fresh.end()), fresh.end());
        // Rows read again (written by transactions still open at the last read) are known.
        std::erase_if(fresh, [this](const Timestamp& t) {
            return std::binary_search(m_items.begin(), m_items.end(), t);
        });
        if (fresh.empty())
            return;
        // The first position whose prefix changes. A pure append starts at the old end. With items
        // 10, 20, 30 and fresh 15, 40 it is 1, because 15 goes in front of 20.
        std::size_t from = m_items.size();
        if (!m_items.empty() && fresh.front() <= m_items.back())
            from = std::size_t(std::lower_bound(m_items.begin(), m_items.end(), fresh.front()) -
                               m_items.begin());
        const std::size_t middle = m_items.size();
        m_items.insert(m_items.end(), fresh.begin(), fresh.end());
        if (from < middle) {
            // Both runs are sorted: in that example 20, 30 and 15, 40 merge to 15, 20, 30, 40
            // behind the untouched 10. Items before the first run need no comparison.
            std::inplace_merge(m_items.begin() + qsizetype(from),
                               m_items.begin() + qsizetype(middle), m_items.end());
            m_items.erase(std::unique(m_items.begin() + qsizetype(from), m_items.end()),
                          m_items.end());
        }
        // Keeps the XORs of the first `from` items, which did not move. The last one kept is the
        // starting value for the loop, so prefixes are rebuilt only from the insertion point on.
        m_prefix.resize(from + 1);
        m_prefix.reserve(m_items.size() + 1);
        for (std::size_t i = from; i < m_items.size(); ++i) {
            Fingerprint f = m_prefix.back();
            xorInto(f, fingerprintOf(m_items[i]));
            m_prefix.push_back(f);
        }
    }

    // Starts at 0, below every transaction id, so an owner's first read fetches all its rows.
    quint64 xmin = 0; // of the snapshot of the last read

private:
    // Strictly ascending, without duplicates. The binary searches depend on it, and m_prefix
    // always has exactly one entry more than this when add() returns.
    std::vector<Timestamp> m_items;
    std::vector<Fingerprint> m_prefix{Fingerprint{}}; // m_prefix[i] = XOR of items [0, i)
};

class PostgresRelayStorage;

// Fetches one change per call with a query of its own, so large changes are not held in memory. A
// timestamp without a row gives nullopt; a failed query throws.
struct ChangeReader final : ChangeSource {
    std::optional<QByteArray> encryptedChange(const Timestamp& t) override
    {
        const Result r = reads->run("change", {owner, bytesOf(t)});
        if (PQntuples(r.get()) == 0)
            return std::nullopt;
        return value(r.get(), 0, 0);
    }
    // Borrowed from the storage, not owned. changes() sets this and the owner before handing the
    // reader out.
    Connection* reads = nullptr;
    QByteArray owner;
};

// Reads block on m_reads. Writes are queued, sent by dispatch() to an idle writer and answered by
// onWriter() when the event loop reports its socket readable; new changes then go through
// announce() to the notifier connection, and onNotify() receives those of other nodes. There are
// no locks: everything must run on the thread whose event loop serves the notifiers.
class PostgresRelayStorage final : public RelayStorage {
public:
    // Connects synchronously and throws StorageError if the read or a write connection fails. Only
    // the listening connection may be missing at start, since listen() retries by itself.
    PostgresRelayStorage(QByteArray url, int writers) : m_url(std::move(url))
    {
        m_reads = std::make_unique<Connection>(m_url);
        // Must come before the statements are prepared: the server checks them against the tables
        // and relay_write at that moment.
        migrate(*m_reads);
        // One statement, one snapshot: its xmin and the rows written from the given one on.
        m_reads->prepare("since",
                         "SELECT s.xmin, r.t FROM (SELECT pg_snapshot_xmin(pg_current_snapshot()) "
                         "AS xmin) s LEFT JOIN relay_change r ON r.owner_id = $1 AND r.tx >= $2",
                         {kByteaOid, kXid8Oid});
        m_reads->prepare("change", "SELECT change FROM relay_change WHERE owner_id = $1 AND t = $2",
                         {kByteaOid, kByteaOid});
        m_reads->prepare("changes",
                         "SELECT t, change FROM relay_change WHERE owner_id = $1 "
                         "AND t = ANY($2) ORDER BY t",
                         {kByteaOid, kByteaArrayOid});
        m_reads->prepare("key", "SELECT write_key FROM relay_owner WHERE owner_id = $1",
                         {kByteaOid});
        m_reads->prepare("bytes", "SELECT stored_bytes FROM relay_owner WHERE owner_id = $1",
                         {kByteaOid});
        m_reads->prepare("owners", "SELECT count(*) FROM relay_owner", {});
        // Zero or a negative number still gives one writer, without which queued writes would
        // never be sent.
        for (int i = 0; i < std::max(1, writers); ++i) {
            auto w = std::make_unique<Writer>();
            w->connection = std::make_unique<Connection>(m_url);
            w->connection->prepare(
                "write", "SELECT err, stored FROM relay_write($1, $2, $3, $4, $5)",
                {kByteaOid, kByteaOid, kByteaArrayOid, kByteaArrayOid, kInt8Oid});
            watch(*w);
            m_writers.push_back(std::move(w));
        }
        // Last, because a failure here does not stop the node from serving its own clients.
        listen();
    }

    // close() leaves null pointers and empty containers behind, so running it again after an
    // explicit call does nothing.
    ~PostgresRelayStorage() override { close(); }

    // `done` may run before this returns, for requests settled here or when sending fails at once;
    // otherwise it runs later from the event loop. Callers must cope with both.
    void write(WriteRequest request, std::function<void(WriteOutcome)> done) override
    {
        // Without a key nothing can be stored, so the request succeeds only if it carries no
        // changes.
        if (!request.writeKey) {
            done({request.changes.empty() ? ResponseError::NoError : ResponseError::WriteKeyError,
                  {}});
            return;
        }
        const QByteArray key(reinterpret_cast<const char*>(request.writeKey->data()), 16);
        if (request.changes.empty()) {
            // Only a check of the key: a plain read, no transaction to flush.
            WriteOutcome outcome;
            try {
                const Result r = m_reads->run("key", {request.ownerId});
                // An owner without a row accepts any key, and this check does not bind it; the
                // first write that carries changes does.
                if (PQntuples(r.get()) > 0 && value(r.get(), 0, 0) != key)
                    outcome.error = ResponseError::WriteKeyError;
            } catch (const StorageError& e) {
                log(LogLevel::Error, QStringLiteral("owner %1: reading the write key failed: %2")
                                         .arg(ownerTag(request.ownerId), e.what()));
                outcome.error = ResponseError::WriteError;
            }
            done(std::move(outcome));
            return;
        }
        Job job;
        // Only the first of equal timestamps in a request is passed on. relay_write finds
        // positions by joining on the timestamp, so a repeated one would be reported as stored at
        // both positions.
        std::set<Timestamp> seen;
        std::vector<QByteArray> stamps, changes;
        for (std::size_t i = 0; i < request.changes.size(); ++i) {
            // A change no message could carry back would be stuck in every later round.
            if (std::size_t(request.changes[i].size()) > kMaxEncryptedChange) {
                // One oversized change refuses the whole request before anything is queued, so
                // none of its other changes is stored either.
                done({ResponseError::WriteError, {}});
                return;
            }
            if (!seen.insert(request.timestamps[i]).second)
                continue;
            // Remembers where each passed change stood in the request. Timestamps A, B, A, C are
            // sent as A, B, C with positions 0, 1, 3, so an answer of "2 stored" means request
            // index 3. Request order is kept, so the ascending order relay_write relies on has to
            // come from the caller.
            job.positions.push_back(i);
            stamps.push_back(bytesOf(request.timestamps[i]));
            changes.push_back(request.changes[i]);
        }
        // The order matches $1 to $5 of the "write" statement. A quota of zero or less means no
        // limit in relay_write.
        job.params = {request.ownerId, key, byteaArray(stamps), byteaArray(changes),
                      int64Param(request.quotaBytes)};
        job.stamps = std::move(stamps);
        job.owner = request.ownerId;
        job.done = std::move(done);
        m_queue.push_back(std::move(job));
        dispatch();
    }

    // Brings the cached set up to date on every call and returns it. The reference stays valid
    // until a later call for another owner evicts this one, or until close(); the map does not
    // move its entries when others come or go.
    TimestampIndex& index(const QByteArray& ownerId) override
    {
        CachedSet& set = cached(ownerId);
        const Result r = m_reads->run("since", {ownerId, int64Param(qint64(set.xmin))});
        const int n = PQntuples(r.get());
        // The LEFT JOIN yields a row even when no change matches, so an empty result cannot be a
        // normal answer.
        if (n == 0)
            throw StorageError("no snapshot");
        std::vector<Timestamp> fresh;
        fresh.reserve(std::size_t(n));
        for (int i = 0; i < n; ++i) {
            // A null timestamp is that single row without a match: it carries only the new xmin.
            if (PQgetisnull(r.get(), i, 1))
                continue;
            // Checked first because fromBytes() is given a bare pointer and no length.
            if (PQgetlength(r.get(), i, 1) != 16)
                throw StorageError("malformed timestamp");
            fresh.push_back(Timestamp::fromBytes(
                reinterpret_cast<const std::uint8_t*>(PQgetvalue(r.get(), i, 1))));
        }
        // Taken out and added back around the change, because add() drops rows it already knows
        // and the number of rows read would overcount.
        m_cachedTotal -= set.count();
        set.add(std::move(fresh));
        // Moved forward only after the rows are in the set; if reading them threw, the next call
        // asks from the old xmin again. Example: transaction 103 is open and 105 has committed, so
        // xmin is 103. The row of 105 is read now; the next query from 103 on finds the row of 103
        // once committed, and 105 again, which add() drops.
        set.xmin = quint64(int64Value(r.get(), 0, 0));
        m_cachedTotal += set.count();
        trimCache(ownerId);
        return set;
    }

    // There is a single reader, so a call for another owner redirects the reference returned
    // earlier. Finish with one owner before asking for the next.
    ChangeSource& changes(const QByteArray& ownerId) override
    {
        m_changeReader.reads = m_reads.get();
        m_changeReader.owner = ownerId;
        return m_changeReader;
    }

    // Rows come back in timestamp order, not in the order asked for, and timestamps without a row
    // are left out, so match results by timestamp and not by position.
    std::vector<std::pair<Timestamp, QByteArray>>
    read(const QByteArray& ownerId, const std::vector<Timestamp>& timestamps) override
    {
        std::vector<QByteArray> stamps;
        for (const Timestamp& t : timestamps)
            stamps.push_back(bytesOf(t));
        const Result r = m_reads->run("changes", {ownerId, byteaArray(stamps)});
        std::vector<std::pair<Timestamp, QByteArray>> out;
        for (int i = 0; i < PQntuples(r.get()); ++i) {
            // A row with a malformed key is skipped, so the remaining changes are still delivered.
            if (PQgetlength(r.get(), i, 0) != 16)
                continue;
            out.emplace_back(Timestamp::fromBytes(
                                 reinterpret_cast<const std::uint8_t*>(PQgetvalue(r.get(), i, 0))),
                             value(r.get(), i, 1));
        }
        return out;
    }

    // The sum of the change lengths that relay_write keeps per owner, without timestamps or row
    // overhead; 0 for an unknown owner.
    qint64 storedBytes(const QByteArray& ownerId) override
    {
        const Result r = m_reads->run("bytes", {ownerId});
        return PQntuples(r.get()) ? int64Value(r.get(), 0, 0) : 0;
    }

    qint64 ownerCount() override
    {
        const Result r = m_reads->run("owners", {});
        return PQntuples(r.get()) ? int64Value(r.get(), 0, 0) : 0;
    }

    // Counts queued and running writes, plus one for a running announcement however many payloads
    // it carries. Waiting for zero therefore also lets the other nodes be told.
    int writesInFlight() const override
    {
        int n = int(m_queue.size()) + (m_announcing ? 1 : 0);
        for (const auto& w : m_writers)
            n += w->job ? 1 : 0;
        return n;
    }

    // Drops queued jobs without calling their `done`. Reads and writes must not follow, since the
    // read connection and the writers are gone.
    void close() override
    {
        // Writes still running finish on the server; their clients were not answered.
        for (auto& w : m_writers) {
            // Before the connection, so that no notifier is left watching a socket that has been
            // closed.
            delete w->notifier;
            w->notifier = nullptr;
        }
        m_writers.clear();
        m_queue.clear();
        delete m_listenNotifier;
        m_listenNotifier = nullptr;
        m_listener.reset();
        dropNotifier();
        m_reads.reset();
        m_cache.clear();
        m_lru.clear();
    }

private:
    // A write as it waits and runs. `positions` and `stamps` run parallel to the arrays passed to
    // relay_write, so the positions it returns index both.
    struct Job {
        QByteArray owner;
        std::vector<QByteArray> params;
        std::vector<std::size_t> positions; // request index of each passed change
        std::vector<QByteArray> stamps;     // the passed timestamps, 16 bytes each
        std::function<void(WriteOutcome)> done;
    };
    // `job` is set exactly while a statement is running on the connection; an empty one marks the
    // writer as idle for dispatch().
    struct Writer {
        std::unique_ptr<Connection> connection;
        QSocketNotifier* notifier = nullptr;
        std::optional<Job> job;
    };
    // The list iterator lets cached() move an owner to the front without searching the list.
    struct CacheEntry {
        CachedSet set;
        std::list<QByteArray>::iterator lru;
    };

    // Checks and upgrades the schema in one transaction. DDL is transactional in PostgreSQL, so a
    // failing script leaves the old schema and version in place.
    static void migrate(Connection& c)
    {
        c.command("BEGIN");
        try {
            // Nodes starting together migrate one after the other.
            c.command("SELECT pg_advisory_xact_lock(7370260147)");
            // Under the lock, because two sessions running CREATE TABLE IF NOT EXISTS at once can
            // still collide. A node that waited then reads the version its predecessor committed
            // and has nothing left to do.
            c.command("CREATE TABLE IF NOT EXISTS relay_schema (version integer NOT NULL)");
            const Result r =
                wrap(PQexec(c.conn, "SELECT coalesce(max(version), 0) FROM relay_schema"));
            if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
                throw StorageError(errorOf(c.conn));
            // A new database has no row, and coalesce turns that into 0. PQexec returns text,
            // hence the conversion.
            const int version = QByteArray(PQgetvalue(r.get(), 0, 0)).toInt();
            // Refused because this program cannot know what a newer schema changed.
            if (version > kSchemaVersion)
                throw StorageError("the database has schema version " + std::to_string(version) +
                                   ", newer than this relay's " + std::to_string(kSchemaVersion));
            // Script v leads from version v to v + 1: an empty database starts at 0 and runs
            // kMigrations[0].
            for (int v = version; v < kSchemaVersion; ++v)
                c.command(kMigrations[v]);
            if (version < kSchemaVersion) {
                // Delete and insert keep the table at a single row, whether or not there was one
                // before.
                c.command("DELETE FROM relay_schema");
                c.command(
                    ("INSERT INTO relay_schema VALUES (" + std::to_string(kSchemaVersion) + ")")
                        .c_str());
                log(LogLevel::Info,
                    QStringLiteral("database schema %1 -> %2").arg(version).arg(kSchemaVersion));
            }
            c.command("COMMIT");
        } catch (...) {
            // Ends the transaction, which also releases the advisory lock for other nodes, before
            // the original error is passed on.
            PQexec(c.conn, "ROLLBACK");
            throw;
        }
    }

    // Results arrive on the event loop: the connection's socket is watched for reading.
    void watch(Writer& w)
    {
        // Also called after a reconnect, when the old notifier would still watch the previous
        // socket.
        delete w.notifier;
        w.notifier = new QSocketNotifier(PQsocket(w.connection->conn), QSocketNotifier::Read);
        // The plain pointer stays valid because writers are held by unique_ptr: their addresses do
        // not change when m_writers grows.
        Writer* raw = &w;
        QObject::connect(w.notifier, &QSocketNotifier::activated, [this, raw] { onWriter(*raw); });
        m_ownPids.insert(PQbackendPID(w.connection->conn));
    }

    // Gives waiting jobs to idle writers, oldest first. It runs when a job is queued and when a
    // writer becomes free, the two moments at which the two can meet.
    void dispatch()
    {
        for (auto& w : m_writers) {
            if (m_queue.empty())
                return;
            if (w->job)
                continue;
            Job job = std::move(m_queue.front());
            m_queue.pop_front();
            // A job that cannot be sent is answered with an error at once and not put back in the
            // queue; repeating it is left to the client.
            if (!send(*w, job)) {
                finish(job, {ResponseError::WriteError, {}});
                continue;
            }
            // Set only after sending succeeded. The answer cannot overtake this, because
            // onWriter() runs from the event loop, which gets control only later.
            w->job = std::move(job);
        }
    }

    bool send(Writer& w, const Job& job)
    {
        // A connection that broke while idle is repaired here, when a write needs it. The new
        // socket needs a new notifier, or the answer would never be noticed.
        if (PQstatus(w.connection->conn) != CONNECTION_OK) {
            if (!w.connection->reconnect())
                return false;
            watch(w);
        }
        std::vector<const char*> values;
        std::vector<int> lengths, formats;
        for (const QByteArray& p : job.params) {
            values.push_back(p.constData());
            lengths.push_back(int(p.size()));
            formats.push_back(1);
        }
        // Returns without waiting for the result. libpq copies the parameters into its own buffer,
        // so the job may be moved afterwards.
        if (!PQsendQueryPrepared(w.connection->conn, "write", int(values.size()), values.data(),
                                 lengths.data(), formats.data(), 1)) {
            log(LogLevel::Error,
                QStringLiteral("owner %1: write not sent: %2")
                    .arg(ownerTag(job.owner), QString::fromStdString(errorOf(w.connection->conn))));
            return false;
        }
        return true;
    }

    void onWriter(Writer& w)
    {
        PGconn* conn = w.connection->conn;
        // A broken socket stays readable, so the notifier would fire without end if left enabled.
        // With a job running the code goes on instead, so that the client gets an answer from the
        // results below.
        if (!PQconsumeInput(conn) && !w.job) {
            w.notifier->setEnabled(false); // broken while idle: reset on the next write
            return;
        }
        while (PQnotifies(conn))
            ; // writers do not listen
        // An answer can arrive in several pieces; until it is complete, PQgetResult would block,
        // so the next activation continues here.
        if (!w.job || PQisBusy(conn))
            return;
        // Failure is the starting assumption, replaced only by a well-formed answer or a
        // recognised error code. A lost connection thus reports WriteError.
        WriteOutcome outcome;
        outcome.error = ResponseError::WriteError;
        // Has to run until null: libpq accepts no new statement on the connection before that.
        while (PGresult* raw = PQgetResult(conn)) {
            const Result r = wrap(raw);
            if (PQresultStatus(r.get()) == PGRES_TUPLES_OK && PQntuples(r.get()) == 1) {
                try {
                    // A field of another width, null included, becomes -1 and ends as WriteError
                    // below.
                    const qint64 error =
                        PQgetlength(r.get(), 0, 0) == 4 ? readInt32(PQgetvalue(r.get(), 0, 0)) : -1;
                    // Parsed before the outcome is set, so a malformed array leaves the outcome at
                    // WriteError.
                    const std::vector<qint32> stored =
                        int32Array(PQgetvalue(r.get(), 0, 1), PQgetlength(r.get(), 0, 1));
                    outcome.error = error == 0   ? ResponseError::NoError
                                    : error == 1 ? ResponseError::WriteKeyError
                                                 : ResponseError::WriteError;
                    QByteArrayList fresh;
                    for (qint32 p : stored) {
                        // Guards both vectors below against a position outside what was sent.
                        if (p < 0 || std::size_t(p) >= w.job->positions.size())
                            continue;
                        outcome.stored.push_back(w.job->positions[std::size_t(p)]);
                        fresh.append(w.job->stamps[std::size_t(p)]);
                    }
                    // Only changes that were new are announced; a write made up of duplicates
                    // tells the other nodes nothing.
                    if (outcome.error == ResponseError::NoError && !fresh.isEmpty())
                        announce(w.job->owner, fresh);
                } catch (const StorageError& e) {
                    log(LogLevel::Error,
                        QStringLiteral("unexpected answer from relay_write: %1").arg(e.what()));
                }
            } else {
                const char* state = PQresultErrorField(r.get(), PG_DIAG_SQLSTATE);
                // The code relay_write raises over the quota. The exception undoes the whole
                // write, so `stored` stays empty. It is an expected answer and not logged as an
                // error.
                if (state && qstrcmp(state, "PR003") == 0) {
                    outcome.error = ResponseError::QuotaError;
                } else {
                    log(LogLevel::Error,
                        QStringLiteral("owner %1: write failed: %2")
                            .arg(ownerTag(w.job->owner),
                                 QString::fromUtf8(PQresultErrorMessage(r.get())).trimmed()));
                }
            }
        }
        // The writer is marked idle before the client is answered, because `done` may start
        // another write, which can then use this writer at once.
        Job job = std::move(*w.job);
        w.job.reset();
        // Stops the dead socket from firing; send() reconnects when the next write comes.
        if (PQstatus(conn) != CONNECTION_OK)
            w.notifier->setEnabled(false);
        finish(job, std::move(outcome));
        dispatch();
    }

    // Answers a job that went through the queue, whether it ran or could not be sent. Stored
    // indexes are handed over in ascending request order.
    static void finish(Job& job, WriteOutcome outcome)
    {
        std::sort(outcome.stored.begin(), outcome.stored.end());
        job.done(std::move(outcome));
    }

    // Tells the other nodes, after the commit: "<owner hex> <timestamp hex>...", at most
    // 200 timestamps a notification (the payload limit is 8000 bytes).
    void announce(const QByteArray& owner, const QByteArrayList& stamps)
    {
        // A 16-byte owner takes 32 hex digits and each timestamp 33 characters with its space, so
        // a full payload has 32 + 200 * 33 = 6632 bytes. 450 timestamps make three payloads of
        // 200, 200 and 50.
        for (qsizetype from = 0; from < stamps.size(); from += 200) {
            QByteArray payload = owner.toHex();
            for (qsizetype i = from; i < std::min(stamps.size(), from + 200); ++i)
                payload += ' ' + stamps[i].toHex();
            m_announcements.push_back(payload);
        }
        sendAnnouncements();
    }

    void sendAnnouncements()
    {
        // One statement at a time. Payloads that arrive while it runs pile up and go out together
        // once onAnnounced() has finished with it.
        if (m_announcing || m_announcements.empty())
            return;
        // Opened on first use and again after a failure; connecting blocks.
        if (!m_notifier) {
            try {
                m_notifier = std::make_unique<Connection>(m_url);
                // Notifications are not worth a log flush; the writes were flushed.
                m_notifier->command("SET synchronous_commit = off");
            } catch (const StorageError& e) {
                m_notifier.reset();
                log(LogLevel::Warning,
                    QStringLiteral("cannot notify other nodes: %1").arg(e.what()));
                m_announcements.clear(); // their devices catch up when they reconcile
                return;
            }
            // PostgreSQL also delivers notifications to this node's own listener, and the sender's
            // process id is how onNotify() recognises them.
            m_ownPids.insert(PQbackendPID(m_notifier->conn));
            delete m_notifierWatch;
            m_notifierWatch =
                new QSocketNotifier(PQsocket(m_notifier->conn), QSocketNotifier::Read);
            QObject::connect(m_notifierWatch, &QSocketNotifier::activated,
                             [this] { onAnnounced(); });
        }
        // One statement for everything pending: a text[] literal of hex and spaces.
        QByteArray list = "{";
        // Builds a literal such as {"aa bb","cc dd"}, with each payload in quotes to keep its
        // spaces. Hex digits and spaces need no escaping; a payload with other characters would.
        for (std::size_t i = 0; i < m_announcements.size(); ++i)
            list += (i ? ",\"" : "\"") + m_announcements[i] + '"';
        list += '}';
        // Cleared before sending, so a batch that fails is dropped and not repeated.
        m_announcements.clear();
        const char* values[] = {list.constData()};
        const Oid types[] = {kTextArrayOid};
        // Null lengths and formats mean text parameters ending in a zero byte. The call only
        // starts the statement; its result arrives in onAnnounced().
        if (!PQsendQueryParams(m_notifier->conn,
                               "SELECT pg_notify('pantrel_relay', p) FROM unnest($1) AS p", 1,
                               types, values, nullptr, nullptr, 0)) {
            log(LogLevel::Warning, QStringLiteral("cannot notify other nodes: %1")
                                       .arg(QString::fromStdString(errorOf(m_notifier->conn))));
            dropNotifier();
            return;
        }
        m_announcing = true;
    }

    void onAnnounced()
    {
        PGconn* conn = m_notifier->conn;
        if (!PQconsumeInput(conn)) {
            dropNotifier();
            return;
        }
        while (PQnotifies(conn))
            ;
        // The result is not complete yet; reading it now would block the event loop.
        if (PQisBusy(conn))
            return;
        // Drained until null, or the next statement could not be sent on this connection. A
        // failure is only logged, since the writes themselves are already stored.
        while (PGresult* raw = PQgetResult(conn)) {
            const Result r = wrap(raw);
            if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
                log(LogLevel::Warning,
                    QStringLiteral("notifying other nodes failed: %1")
                        .arg(QString::fromUtf8(PQresultErrorMessage(r.get())).trimmed()));
        }
        // Cleared before sendAnnouncements() below, which returns at once while it is set.
        m_announcing = false;
        if (PQstatus(conn) != CONNECTION_OK) {
            dropNotifier();
            return;
        }
        sendAnnouncements();
    }

    // Opened again on the next announcement.
    void dropNotifier()
    {
        // Watcher first, then the connection whose socket it watches.
        delete m_notifierWatch;
        m_notifierWatch = nullptr;
        m_notifier.reset();
        // Without this the statement lost with the connection would count as running forever and
        // block every later announcement.
        m_announcing = false;
    }

    // Builds the connection from nothing each time, so the same code serves startup, the retry
    // after a failure and the loss of a working connection.
    void listen()
    {
        delete m_listenNotifier;
        m_listenNotifier = nullptr;
        m_listener.reset();
        try {
            m_listener = std::make_unique<Connection>(m_url);
            m_listener->command("LISTEN pantrel_relay");
        } catch (const StorageError& e) {
            m_listener.reset();
            log(LogLevel::Warning,
                QStringLiteral("cannot listen for other nodes' changes (retrying): %1")
                    .arg(e.what()));
            // Tries again every second until it succeeds. Tying the timer to m_timerContext drops
            // it when the storage is destroyed, so the captured `this` is not used afterwards.
            QTimer::singleShot(1000, &m_timerContext, [this] { listen(); });
            return;
        }
        m_listenNotifier = new QSocketNotifier(PQsocket(m_listener->conn), QSocketNotifier::Read);
        QObject::connect(m_listenNotifier, &QSocketNotifier::activated, [this] { onNotify(); });
    }

    // Turns other nodes' notifications into onRemoteChanges calls. They carry timestamps only; the
    // changes themselves have to be fetched from the database, for example with read().
    void onNotify()
    {
        PGconn* conn = m_listener->conn;
        if (!PQconsumeInput(conn) || PQstatus(conn) != CONNECTION_OK) {
            log(LogLevel::Warning,
                QStringLiteral("lost the notification connection; reconnecting"));
            // Keeps the dead socket from firing again before the timer runs.
            m_listenNotifier->setEnabled(false);
            // Deferred to the event loop because listen() deletes the notifier whose signal is
            // being handled right now.
            QTimer::singleShot(0, &m_timerContext, [this] { listen(); });
            return;
        }
        // One read may bring several notifications. All are taken now, since those left in libpq's
        // buffer would not make the socket readable again.
        while (PGnotify* n = PQnotifies(conn)) {
            const int pid = n->be_pid;
            // Everything needed is copied out before PQfreemem releases the structure and its
            // strings.
            const QByteArray payload(n->extra);
            const bool channel = qstrcmp(n->relname, kChannel) == 0;
            PQfreemem(n);
            // This node's own writes were broadcast when they were acknowledged.
            if (!channel || m_ownPids.count(pid))
                continue;
            // The first part is the owner, the rest are timestamps, all in hex as written by
            // announce(). Fewer than two parts means there is nothing to report.
            const QList<QByteArray> parts = payload.split(' ');
            if (parts.size() < 2 || !onRemoteChanges)
                continue;
            const QByteArray owner = QByteArray::fromHex(parts[0]);
            std::vector<Timestamp> stamps;
            for (qsizetype i = 1; i < parts.size(); ++i) {
                const QByteArray b = QByteArray::fromHex(parts[i]);
                // fromHex() skips invalid characters, so damaged input shows up as a wrong length;
                // that timestamp is ignored and the others are kept.
                if (b.size() == 16)
                    stamps.push_back(
                        Timestamp::fromBytes(reinterpret_cast<const std::uint8_t*>(b.constData())));
            }
            if (owner.size() == 16 && !stamps.empty())
                onRemoteChanges(owner, std::move(stamps));
        }
    }

    // Finds or creates an owner's entry and marks it most recently used. A new entry is empty with
    // xmin 0, which makes index() read all of the owner's rows.
    CachedSet& cached(const QByteArray& ownerId)
    {
        auto it = m_cache.find(ownerId);
        if (it == m_cache.end()) {
            m_lru.push_front(ownerId);
            it = m_cache.emplace(ownerId, CacheEntry{{}, m_lru.begin()}).first;
        } else {
            // splice() moves the list node itself, so the iterator stored in the entry stays
            // valid.
            m_lru.splice(m_lru.begin(), m_lru, it->second.lru);
        }
        return it->second.set;
    }

    // Evicts from the least recently used end until the total fits. One owner always stays, even
    // if it alone exceeds the limit, because index() is about to return a reference to it.
    void trimCache(const QByteArray& keep)
    {
        while (m_cachedTotal > kMaxCachedTimestamps && m_lru.size() > 1) {
            // A copy, because pop_back() destroys the list's string before the map lookup needs
            // it.
            const QByteArray victim = m_lru.back();
            if (victim == keep)
                return;
            m_lru.pop_back();
            auto it = m_cache.find(victim);
            m_cachedTotal -= it->second.set.count();
            m_cache.erase(it);
        }
    }

    // Kept because the notifier and listener connections are opened, or opened again, long after
    // construction.
    QByteArray m_url;
    std::unique_ptr<Connection> m_reads;
    std::vector<std::unique_ptr<Writer>> m_writers;
    std::deque<Job> m_queue;
    std::unique_ptr<Connection> m_listener;
    QSocketNotifier* m_listenNotifier = nullptr;
    QObject m_timerContext; // retries stop with the storage
    std::unique_ptr<Connection> m_notifier;
    QSocketNotifier* m_notifierWatch = nullptr;
    // Payloads waiting for the running statement to finish.
    std::vector<QByteArray> m_announcements;
    bool m_announcing = false;
    std::set<int> m_ownPids;
    std::map<QByteArray, CacheEntry> m_cache;
    // Most recently used first. It holds exactly the keys of m_cache, so every change to one needs
    // the matching change to the other.
    std::list<QByteArray> m_lru;
    // The sum of count() over the cached sets, kept up to date by index() and trimCache() so that
    // checking the limit does not walk the cache.
    std::size_t m_cachedTotal = 0;
    ChangeReader m_changeReader;
};

} // namespace

// Throws StorageError if the database cannot be reached or has a newer schema. The calling thread
// needs a running Qt event loop, since the results of writes and the notifications arrive through
// it.
std::unique_ptr<RelayStorage> openPostgresStorage(const QByteArray& connection, int writers)
{
    return std::make_unique<PostgresRelayStorage>(connection, writers);
}

} // namespace pantrel::relay
