/*
 * Lets reconciliation run on the stored set: each TimestampIndex call goes straight to the wrapped
 * TimestampSet, with nothing cached here, and only integer types change on the way.
 */
#pragma once
// The store's persistent timestamp set (skip list in SQLite) seen through the interface
// reconciliation uses.
#include "store/sqlite/timestamp_set.h"
#include "store/sync/protocol/timestamp_index.h"

namespace pantrel::store::sync {

class StoreTimestampIndex final : public TimestampIndex {
public:
    explicit StoreTimestampIndex(TimestampSet& set) : m_set(set) {}
    std::uint64_t count() override { return std::uint64_t(m_set.count()); }
    Fingerprint fingerprint(std::uint64_t begin, std::uint64_t end) override
    {
        // The set takes signed indexes and the interface unsigned ones; indexes up to the set's
        // count keep their value through the casts.
        return m_set.fingerprint(std::int64_t(begin), std::int64_t(end));
    }
    std::uint64_t lowerBound(const Timestamp& bound) override
    {
        return std::uint64_t(m_set.lowerBound(bound));
    }
    Timestamp at(std::uint64_t index) override { return m_set.at(std::int64_t(index)); }
    void walk(std::uint64_t begin, std::uint64_t end,
              const std::function<bool(const Timestamp&)>& visit) override
    {
        m_set.walk(std::int64_t(begin), std::int64_t(end), visit);
    }
    bool insert(const Timestamp& timestamp) override { return m_set.insert(timestamp); }

private:
    // Borrowed, not owned: the set must outlive this adapter.
    TimestampSet& m_set;
};

} // namespace pantrel::store::sync
