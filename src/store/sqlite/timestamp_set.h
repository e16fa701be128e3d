#pragma once
// The ordered set of an owner's change timestamps with XOR fingerprints over index
// ranges, kept as a skip list in store_timestamp (with store_usage holding the smallest
// and largest timestamp). Works on any connection that has the two tables, so the relay
// can use it on its own database. Not thread-safe: use it on the thread owning the
// connection, inside the caller's transaction where writes are concerned.
#include "store/sqlite/timestamp.h"

#include <QByteArray>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct sqlite3;

namespace pantrel::store {

class Database;

// 12 bytes: XOR of the first 12 bytes of SHA-256 of each 16-byte timestamp.
using Fingerprint = std::array<std::uint8_t, 12>;
Fingerprint timestampFingerprint(const Timestamp& t);
inline void xorInto(Fingerprint& acc, const Fingerprint& f)
{
    for (size_t i = 0; i < acc.size(); ++i)
        acc[i] ^= f[i];
}

class TimestampSet {
public:
    // Creates the two tables (and the index) when missing.
    static void createTables(Database& db);

    TimestampSet(Database& db, QByteArray ownerId);
    // For a connection owned elsewhere (the relay).
    TimestampSet(sqlite3* db, QByteArray ownerId);
    ~TimestampSet();
    TimestampSet(const TimestampSet&) = delete;
    TimestampSet& operator=(const TimestampSet&) = delete;

    // Adds a timestamp; returns false when it was already present (nothing changes).
    bool insert(const Timestamp& t);
    // Adds the timestamps in order, with the same result as insert() for each. A run of
    // appends (each above the largest so far: every batch of local changes) costs one row
    // each: the spans of appended nodes come from running aggregates, and store_usage is
    // written once per run.
    void insertAll(const std::vector<Timestamp>& timestamps);
    bool contains(const Timestamp& t);

    std::int64_t count();
    // Fingerprint of the timestamps with index in [begin, end) (clamped to the set).
    Fingerprint fingerprint(std::int64_t begin, std::int64_t end);
    // Fingerprints of `buckets` consecutive slices of [begin, end); the first
    // (size mod buckets) slices hold one timestamp more. Also returns each bucket's end
    // index in `ends` when given.
    std::vector<Fingerprint> bucketFingerprints(std::int64_t begin, std::int64_t end, int buckets,
                                                std::vector<std::int64_t>* ends = nullptr);
    // Index of the first timestamp >= bound (count() when none).
    std::int64_t lowerBound(const Timestamp& bound);
    // The timestamp at an index in [0, count()).
    Timestamp at(std::int64_t index);
    // Calls fn for the timestamps with index in [begin, end) in order; fn returns false to stop.
    void walk(std::int64_t begin, std::int64_t end,
              const std::function<bool(const Timestamp&)>& fn);

    // Levels are drawn from this generator when set (tests make the layout repeatable).
    void setLevelSource(std::function<double()> uniform01) { m_random = std::move(uniform01); }

private:
    std::unique_ptr<Database> m_borrowed;
    Database& m_db;
    QByteArray m_owner;
    std::function<double()> m_random;
};

} // namespace pantrel::store
