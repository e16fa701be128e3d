/*
 * Keeps each owner's timestamps as a skip list in SQL rows: a node of level l stores the XOR
 * fingerprint and count of its span, from just after the previous node of level l or higher up to
 * and including itself. Reads go through descend(), which adds whole spans from the top level
 * down, so a prefix's count or fingerprint needs few rows, and a range is the XOR of two prefixes.
 * insert() repairs the later spans that the new timestamp enters or cuts; insertAll() skips that
 * work for appends. The writes of one insertion depend on each other, so they belong in one
 * transaction. store_usage supplies the smallest and largest timestamps that tell appends and
 * prepends apart.
 */
#include "store/sqlite/timestamp_set.h"

#include "store/sqlite/database.h"
#include "store/sqlite/result.h"

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <sodium.h>

namespace pantrel::store {

namespace {

// Levels run from 1 to this value, and every walk starts here. Lowering it would make the walks
// skip rows already stored at a higher level.
constexpr int kMaxLevel = 10;

// Running total over neighbouring spans; the default value is the empty span. Spans added together
// must not overlap: a timestamp added twice would vanish from the XOR but count twice.
struct Aggregate {
    Fingerprint fp{};
    std::int64_t count = 0;
    void add(const Fingerprint& f, std::int64_t c)
    {
        xorInto(fp, f);
        count += c;
    }
};

// Inverse of half(): h1 fills bytes 0-5 and h2 bytes 6-11, each big-endian.
Fingerprint fromHalves(std::int64_t h1, std::int64_t h2)
{
    Fingerprint f{};
    for (int i = 0; i < 6; ++i) {
        f[size_t(i)] = std::uint8_t(std::uint64_t(h1) >> (8 * (5 - i)));
        f[size_t(6 + i)] = std::uint8_t(std::uint64_t(h2) >> (8 * (5 - i)));
    }
    return f;
}

// Reads 6 bytes from offset as a big-endian number, so bytes 0,0,0,0,1,2 give 258. With 48 bits
// the result is never negative and fits SQLite's signed 64-bit INTEGER.
std::int64_t half(const Fingerprint& f, int offset)
{
    std::uint64_t v = 0;
    for (int i = 0; i < 6; ++i)
        v = (v << 8) | f[size_t(offset + i)];
    return std::int64_t(v);
}

QByteArray bytesOf(const Timestamp& t)
{
    const auto b = t.toBytes();
    return QByteArray(reinterpret_cast<const char*>(b.data()), 16);
}

Timestamp timestampOf(const QByteArray& b)
{
    // fromBytes() reads 16 bytes without knowing the length, so a blob of another size has to be
    // stopped here.
    if (b.size() != 16)
        throw StoreException(QStringLiteral("SqliteError"),
                             QStringLiteral("A stored timestamp is not 16 bytes"));
    return Timestamp::fromBytes(reinterpret_cast<const std::uint8_t*>(b.constData()));
}

// One engine per thread, seeded on first use, so sets on different threads share no generator
// state. Values lie in [0, 1).
double defaultUniform()
{
    static thread_local std::mt19937_64 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

// Bounds of a walk: exclusive lower and upper timestamps (absent: open).
struct Bounds {
    std::optional<QByteArray> lo;
    std::optional<QByteArray> hi;
};

} // namespace

// The h1 and h2 columns hold XORs of this value. Changing how it is computed would make rows
// already written disagree with new ones.
Fingerprint timestampFingerprint(const Timestamp& t)
{
    const auto bytes = t.toBytes();
    unsigned char hash[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(hash, bytes.data(), bytes.size());
    Fingerprint f{};
    std::copy(hash, hash + f.size(), f.begin());
    return f;
}

void TimestampSet::createTables(Database& db)
{
    // The primary key gives lookups by timestamp and rejects duplicates. The index leads with
    // owner and level, then t, and also carries h1, h2 and c, so a walk along one level can be
    // answered from the index alone.
    db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS store_timestamp (\"ownerId\" BLOB NOT NULL, "
                           "\"t\" BLOB NOT NULL, "
                           "\"h1\" INTEGER, \"h2\" INTEGER, \"c\" INTEGER, \"l\" INTEGER NOT NULL, "
                           "PRIMARY KEY (\"ownerId\", \"t\")) STRICT, WITHOUT ROWID;"
                           "CREATE INDEX IF NOT EXISTS store_timestamp_index ON store_timestamp "
                           "(\"ownerId\", \"l\", \"t\", \"h1\", \"h2\", \"c\");"
                           "CREATE TABLE IF NOT EXISTS store_usage (\"ownerId\" BLOB PRIMARY KEY, "
                           "\"storedBytes\" INTEGER NOT NULL, "
                           "\"firstTimestamp\" BLOB, \"lastTimestamp\" BLOB) STRICT;"));
}

TimestampSet::TimestampSet(Database& db, QByteArray ownerId)
    : m_db(db), m_owner(std::move(ownerId)), m_random(defaultUniform)
{
}

// m_db refers to the object held by m_borrowed, so m_borrowed has to stay declared before m_db in
// the class: members are initialised in declaration order.
TimestampSet::TimestampSet(sqlite3* db, QByteArray ownerId)
    : m_borrowed(Database::borrow(db)), m_db(*m_borrowed), m_owner(std::move(ownerId)),
      m_random(defaultUniform)
{
}

// Defined here because the header only forward-declares Database, and destroying the unique_ptr
// needs the complete type.
TimestampSet::~TimestampSet() = default;

namespace {

// Iterates the nodes of exactly `level` within the bounds, in order.
template <class Fn>
void forLevel(Database& db, const QByteArray& owner, int level, const Bounds& b, Fn&& fn)
{
    // Bounds are added to the text only when present, giving up to four cached statements. The
    // explicit numbers keep ?4 at index 4 even when ?3 is absent.
    QString sql =
        QStringLiteral("SELECT t, h1, h2, c FROM store_timestamp WHERE ownerId = ?1 AND l = ?2");
    if (b.lo)
        sql += QStringLiteral(" AND t > ?3");
    if (b.hi)
        sql += QStringLiteral(" AND t < ?4");
    sql += QStringLiteral(" ORDER BY t");
    Statement& st = db.cached(sql);
    // The bounds are bound once, before stepping. Callbacks move b.lo and b.hi during the loop,
    // which affects the next level's query, not this one.
    st.bind(1, owner).bind(2, qint64(level));
    if (b.lo)
        st.bind(3, *b.lo);
    if (b.hi)
        st.bind(4, *b.hi);
    while (st.step()) {
        if (!fn(st.blob(0), fromHalves(st.integer(1), st.integer(2)), st.integer(3)))
            break;
    }
    // Ends the read that an early break leaves open on the shared cached statement.
    st.reset();
}

// The walk shared by every query: descends the levels from the top, taking whole spans
// while `accept(t, aggregate-so-far, count)` allows. Ends with acc covering every
// timestamp up to and including b.lo.
template <class Accept>
Aggregate descend(Database& db, const QByteArray& owner, int topLevel, Bounds& b, Accept&& accept)
{
    // A refused node becomes the upper bound, and the next level down looks inside its span. No
    // higher node lies between lo and hi, so each span met there starts exactly at lo and nothing
    // is counted twice. This relies on accept being monotone: once it refuses a node, it must
    // refuse all later ones too.
    Aggregate acc;
    for (int level = topLevel; level >= 1; --level) {
        forLevel(db, owner, level, b,
                 [&](const QByteArray& t, const Fingerprint& f, std::int64_t c) {
                     if (!accept(t, acc, c)) {
                         b.hi = t;
                         return false;
                     }
                     acc.add(f, c);
                     b.lo = t;
                     return true;
                 });
    }
    return acc;
}

} // namespace

namespace {

// Sum of the spans strictly between lo and hi (open ends when absent), all of whose nodes
// are below `belowLevel`.
Aggregate spanBetween(Database& db, const QByteArray& owner, std::optional<QByteArray> lo,
                      std::optional<QByteArray> hi, int belowLevel)
{
    // Each level moves lo to its last node, so the level below adds only what remains after it.
    // For belowLevel 1 the loop does not run and the result is empty.
    Bounds b{std::move(lo), std::move(hi)};
    Aggregate acc;
    for (int l = belowLevel - 1; l >= 1; --l)
        forLevel(db, owner, l, b, [&](const QByteArray& nt, const Fingerprint& f, std::int64_t c) {
            acc.add(f, c);
            b.lo = nt;
            return true;
        });
    return acc;
}

// What a new node of `level` (> 1) at `key` covers besides itself: every timestamp after
// the previous node of its level or higher.
Aggregate spanBefore(Database& db, const QByteArray& owner, const QByteArray& key, int level,
                     bool prepends)
{
    // Nothing precedes the smallest key, so the search for a previous node is skipped and the sum
    // comes out empty.
    if (prepends)
        return spanBetween(db, owner, std::nullopt, key, level);
    // The span starts at the nearest earlier node among all levels from this one up, so the
    // largest match wins. With none, it reaches back to the start of the set.
    std::optional<QByteArray> previous;
    for (int l = level; l <= kMaxLevel; ++l) {
        Statement& st = db.cached(QStringLiteral("SELECT t FROM store_timestamp WHERE ownerId = ?1 "
                                                 "AND l = ?2 AND t < ?3 ORDER BY t DESC LIMIT 1"));
        st.bind(1, owner).bind(2, qint64(l)).bind(3, key);
        if (st.step()) {
            const QByteArray pt = st.blob(0);
            if (!previous || pt > *previous)
                previous = pt;
        }
        st.reset();
    }
    return spanBetween(db, owner, previous, key, level);
}

// Each further level has a chance of one in four, so about three quarters of the nodes stay at
// level 1. Draws of 0.2, 0.1 and 0.7 give level 3.
int drawLevel(const std::function<double()>& uniform01)
{
    int level = 1;
    while (level < kMaxLevel && uniform01() <= 0.25)
        ++level;
    return level;
}

} // namespace

std::int64_t TimestampSet::count()
{
    Bounds b;
    return descend(m_db, m_owner, kMaxLevel, b,
                   [](const QByteArray&, const Aggregate&, std::int64_t) { return true; })
        .count;
}

bool TimestampSet::contains(const Timestamp& t)
{
    Statement& st =
        m_db.cached(QStringLiteral("SELECT 1 FROM store_timestamp WHERE ownerId = ?1 AND t = ?2"));
    st.bind(1, m_owner).bind(2, bytesOf(t));
    const bool found = st.step();
    st.reset();
    return found;
}

namespace {

// Takes a span only if it fits whole into the first n timestamps. With five timestamps of levels
// 1,1,2,1,1 the third has count 3: for n = 4 it is taken, then the fourth; for n = 2 it is refused
// and the first two are taken singly. A negative n yields nothing, an n past the end the whole
// set.
Aggregate prefixByCount(Database& db, const QByteArray& owner, std::int64_t n, Bounds& b)
{
    return descend(db, owner, kMaxLevel, b,
                   [n](const QByteArray&, const Aggregate& acc, std::int64_t c) {
                       return acc.count + c <= n;
                   });
}

} // namespace

Fingerprint TimestampSet::fingerprint(std::int64_t begin, std::int64_t end)
{
    if (end <= begin)
        return {};
    Bounds b1, b2;
    Fingerprint f = prefixByCount(m_db, m_owner, end, b2).fp;
    // Both prefixes contain the timestamps before begin, and XOR cancels them, leaving those in
    // [begin, end).
    if (begin > 0)
        xorInto(f, prefixByCount(m_db, m_owner, begin, b1).fp);
    return f;
}

std::vector<Fingerprint> TimestampSet::bucketFingerprints(std::int64_t begin, std::int64_t end,
                                                          int buckets,
                                                          std::vector<std::int64_t>* ends)
{
    std::vector<Fingerprint> out;
    if (buckets <= 0)
        return out;
    // A reversed range becomes empty, so every bucket then has a zero fingerprint and ends at
    // begin.
    end = std::max(begin, end);
    const std::int64_t size = end - begin;
    const std::int64_t base = size / buckets;
    const std::int64_t extra = size % buckets;
    Bounds b0;
    Fingerprint previous = begin > 0 ? prefixByCount(m_db, m_owner, begin, b0).fp : Fingerprint{};
    std::int64_t position = begin;
    for (int i = 0; i < buckets; ++i) {
        // Ten timestamps in three buckets give base 3 and extra 1, so the ends lie 4, 7 and 10
        // after begin. With more buckets than timestamps the last ones are empty.
        position += base + (i < extra ? 1 : 0);
        Bounds b;
        const Fingerprint prefix = prefixByCount(m_db, m_owner, position, b).fp;
        Fingerprint f = prefix;
        xorInto(f, previous);
        out.push_back(f);
        // Each prefix is the start of the next bucket, so a bucket costs one descent instead of
        // two.
        previous = prefix;
        if (ends)
            ends->push_back(position);
    }
    return out;
}

std::int64_t TimestampSet::lowerBound(const Timestamp& bound)
{
    const QByteArray key = bytesOf(bound);
    Bounds b;
    // A node below the key has its whole span below it, so the span can be taken unseen. An equal
    // timestamp is refused, which makes the result its own index. QByteArray and SQLite both order
    // these blobs by unsigned bytes.
    return descend(m_db, m_owner, kMaxLevel, b,
                   [&key](const QByteArray& t, const Aggregate&, std::int64_t) { return t < key; })
        .count;
}

Timestamp TimestampSet::at(std::int64_t index)
{
    Bounds b;
    const Aggregate acc = prefixByCount(m_db, m_owner, index, b);
    QString sql = QStringLiteral("SELECT t FROM store_timestamp WHERE ownerId = ?1");
    if (b.lo)
        sql += QStringLiteral(" AND t > ?2");
    sql += QStringLiteral(" ORDER BY t LIMIT 1");
    Statement& st = m_db.cached(sql);
    st.bind(1, m_owner);
    if (b.lo)
        st.bind(2, *b.lo);
    // An index beyond the set stops at a smaller count; an index equal to the count passes that
    // test but finds no row. The step runs only when the earlier checks hold.
    if (index < 0 || acc.count != index || !st.step()) {
        st.reset();
        throw StoreException(QStringLiteral("SqliteError"),
                             QStringLiteral("No timestamp at index %1 of the set").arg(index));
    }
    const Timestamp t = timestampOf(st.blob(0));
    st.reset();
    return t;
}

void TimestampSet::walk(std::int64_t begin, std::int64_t end,
                        const std::function<bool(const Timestamp&)>& fn)
{
    begin = std::max<std::int64_t>(begin, 0);
    if (end <= begin)
        return;
    Bounds b;
    // Only b.lo matters here: it is the timestamp just before begin, or absent when begin is 0.
    prefixByCount(m_db, m_owner, begin, b);
    QString sql = QStringLiteral("SELECT t FROM store_timestamp WHERE ownerId = ?1");
    if (b.lo)
        sql += QStringLiteral(" AND t > ?2");
    sql += QStringLiteral(" ORDER BY t LIMIT ?3");
    // A one-off statement: fn may use the set (and its cached statements) while we step.
    auto st = m_db.prepare(sql);
    st->bind(1, m_owner);
    if (b.lo)
        st->bind(2, *b.lo);
    st->bind(3, qint64(end - begin));
    while (st->step())
        if (!fn(timestampOf(st->blob(0))))
            break;
}

namespace {

struct Usage {
    std::optional<QByteArray> first, last;
};

// An owner without a row yields two empty values, which the inserts treat as an empty set.
Usage readUsage(Database& db, const QByteArray& owner)
{
    Statement& st = db.cached(
        QStringLiteral("SELECT firstTimestamp, lastTimestamp FROM store_usage WHERE ownerId = ?1"));
    st.bind(1, owner);
    Usage usage;
    if (st.step()) {
        if (!st.isNull(0))
            usage.first = st.blob(0);
        if (!st.isNull(1))
            usage.last = st.blob(1);
    }
    st.reset();
    return usage;
}

// For an existing row only the two timestamps change; storedBytes keeps its value.
void writeUsage(Database& db, const QByteArray& owner, const QByteArray& first,
                const QByteArray& last)
{
    db.cached(QStringLiteral("INSERT INTO store_usage (ownerId, storedBytes, firstTimestamp, "
                             "lastTimestamp) VALUES (?1, 1, ?2, ?3) "
                             "ON CONFLICT (ownerId) DO UPDATE SET firstTimestamp = ?2, "
                             "lastTimestamp = ?3"))
        .bind(1, owner)
        .bind(2, first)
        .bind(3, last)
        .run();
}

void writeNode(Database& db, const QByteArray& owner, const QByteArray& key, const Aggregate& span,
               int level)
{
    Statement& st = db.cached(QStringLiteral(
        "INSERT INTO store_timestamp (ownerId, t, h1, h2, c, l) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"));
    st.bind(1, owner).bind(2, key).bind(3, half(span.fp, 0)).bind(4, half(span.fp, 6));
    st.bind(5, qint64(span.count)).bind(6, qint64(level));
    st.run();
}

} // namespace

bool TimestampSet::insert(const Timestamp& t)
{
    const QByteArray key = bytesOf(t);
    const Fingerprint own = timestampFingerprint(t);

    // Where does it go? store_usage knows the smallest and largest timestamps.
    const Usage usage = readUsage(m_db, m_owner);
    const auto& [first, last] = usage;
    const bool appends = !last || key > *last;
    const bool prepends = first && key < *first;
    // A key above the largest cannot be present, so appends skip the lookup. A duplicate leaves
    // before a level is drawn and so uses up no random number.
    if (!appends && contains(t))
        return false;

    const int level = drawLevel(m_random);

    // The nodes whose spans the new timestamp enters: for each level m, the first node
    // after it with level >= m. Appends have none.
    struct Node {
        QByteArray t;
        int level;
        Fingerprint fp;
        std::int64_t count;
    };
    std::vector<Node> containing;
    if (!appends) {
        std::optional<Node> nextAtLevel[kMaxLevel + 1];
        for (int l = 1; l <= kMaxLevel; ++l) {
            Statement& st =
                m_db.cached(QStringLiteral("SELECT t, h1, h2, c FROM store_timestamp WHERE ownerId "
                                           "= ?1 AND l = ?2 AND t > ?3 ORDER BY t LIMIT 1"));
            st.bind(1, m_owner).bind(2, qint64(l)).bind(3, key);
            if (st.step())
                nextAtLevel[l] =
                    Node{st.blob(0), l, fromHalves(st.integer(1), st.integer(2)), st.integer(3)};
            st.reset();
        }
        std::optional<Node> successor;
        // Going down from the top, a node is kept only if it is nearer than all those of higher
        // levels. For a new key 10 followed by 12 (level 1), 20 (level 2) and 15 (level 3), 15 and
        // 12 are kept; the span of 20 starts after 15 and is untouched.
        for (int m = kMaxLevel; m >= 1; --m) {
            if (nextAtLevel[m] && (!successor || nextAtLevel[m]->t < successor->t)) {
                successor = nextAtLevel[m];
                containing.push_back(*successor);
            }
        }
    }

    // The new node's own span: after the previous node of its level or higher.
    Aggregate mine;
    if (level > 1)
        mine = spanBefore(m_db, m_owner, key, level, prepends);
    mine.add(own, 1);

    // Lower nodes first: a recomputed span sums the (already updated) nodes below it.
    std::sort(containing.begin(), containing.end(),
              [](const Node& a, const Node& b) { return a.level < b.level; });
    Statement& update = m_db.cached(QStringLiteral(
        "UPDATE store_timestamp SET h1 = ?3, h2 = ?4, c = ?5 WHERE ownerId = ?1 AND t = ?2"));
    for (const Node& node : containing) {
        Aggregate updated;
        // A higher node still spans across the new one, so it just gains one timestamp. One of the
        // same or a lower level is cut at the new key and has to be summed again.
        if (node.level > level) {
            updated.fp = node.fp;
            updated.count = node.count;
            updated.add(own, 1);
        } else if (node.level > 1) {
            // The node's span now starts after the new timestamp.
            updated = spanBetween(m_db, m_owner, key, node.t, node.level);
            updated.add(timestampFingerprint(timestampOf(node.t)), 1);
        } else {
            continue; // a level-1 node covers itself alone
        }
        update.bind(1, m_owner)
            .bind(2, node.t)
            .bind(3, half(updated.fp, 0))
            .bind(4, half(updated.fp, 6));
        update.bind(5, qint64(updated.count));
        update.run();
    }

    writeNode(m_db, m_owner, key, mine, level);
    writeUsage(m_db, m_owner, !first || key < *first ? key : *first, appends ? key : *last);
    return true;
}

void TimestampSet::insertAll(const std::vector<Timestamp>& timestamps)
{
    // tail[l]: what lies after the last node of level l or higher, that is what a node of
    // level l appended now would cover besides itself. Read from the table when first
    // needed, then kept up to date by each append.
    std::array<std::optional<Aggregate>, kMaxLevel + 1> tail;
    std::optional<Usage> usage;
    bool usageChanged = false;
    // usageChanged is set only while usage holds both ends, so the dereferences are valid, also at
    // the final call after a general insert has emptied usage.
    auto saveUsage = [&] {
        if (usageChanged)
            writeUsage(m_db, m_owner, *usage->first, *usage->last);
        usageChanged = false;
    };
    for (const Timestamp& t : timestamps) {
        if (!usage)
            usage = readUsage(m_db, m_owner);
        const QByteArray key = bytesOf(t);
        if (usage->last && key <= *usage->last) {
            // Not an append: the general insert, which reads and writes the usage itself
            // and may change what lies after the last nodes.
            saveUsage();
            insert(t);
            usage.reset();
            tail.fill(std::nullopt);
            continue;
        }
        const int level = drawLevel(m_random);
        Aggregate mine;
        if (level > 1) {
            // On an empty set the lookup finds no nodes and gives an empty span. Levels not yet
            // read stay unset, since a later read sees the rows written meanwhile.
            if (!tail[size_t(level)])
                tail[size_t(level)] = spanBefore(m_db, m_owner, key, level, false);
            mine = *tail[size_t(level)];
        }
        const Fingerprint own = timestampFingerprint(t);
        mine.add(own, 1);
        writeNode(m_db, m_owner, key, mine, level);
        // After appends of levels 2 and 1, tail[1] is empty again while tail[2], reset by the
        // first, holds the second timestamp.
        for (int l = 1; l <= kMaxLevel; ++l) {
            if (l <= level)
                tail[size_t(l)] = Aggregate{}; // the new node is now the last of level >= l
            else if (tail[size_t(l)])
                tail[size_t(l)]->add(own, 1);
        }
        if (!usage->first)
            usage->first = key;
        usage->last = key;
        usageChanged = true;
    }
    saveUsage();
}

} // namespace pantrel::store
