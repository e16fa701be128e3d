#pragma once
// What reconciliation asks of an owner's ordered set of change timestamps. The store's
// persistent set (skip list in SQLite) and the in-memory set below both answer it.
#include "store/sqlite/timestamp.h"
#include "store/sync/protocol/fingerprint.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace pantrel::store::sync {

class TimestampIndex {
public:
    virtual ~TimestampIndex() = default;
    virtual std::uint64_t count() = 0;
    // XOR fingerprint of the timestamps with index in [begin, end).
    virtual Fingerprint fingerprint(std::uint64_t begin, std::uint64_t end) = 0;
    // Index of the first timestamp at or above `bound` (count() when none).
    virtual std::uint64_t lowerBound(const Timestamp& bound) = 0;
    virtual Timestamp at(std::uint64_t index) = 0;
    // Ordered walk over [begin, end); stops early when `visit` returns false.
    virtual void walk(std::uint64_t begin, std::uint64_t end,
                      const std::function<bool(const Timestamp&)>& visit) = 0;
    // Returns false when the timestamp was already there.
    virtual bool insert(const Timestamp& timestamp) = 0;
};

// Sorted array with prefix XORs: appends (the usual case) cost O(1), inserts in between
// O(n). Used by the relay's cache and by tests that reconcile sets without a database.
class MemoryTimestampIndex final : public TimestampIndex {
public:
    std::uint64_t count() override { return m_items.size(); }
    Fingerprint fingerprint(std::uint64_t begin, std::uint64_t end) override;
    std::uint64_t lowerBound(const Timestamp& bound) override;
    Timestamp at(std::uint64_t index) override { return m_items.at(index); }
    void walk(std::uint64_t begin, std::uint64_t end,
              const std::function<bool(const Timestamp&)>& visit) override;
    bool insert(const Timestamp& timestamp) override;
    bool contains(const Timestamp& timestamp) const;
    const std::vector<Timestamp>& items() const { return m_items; }

private:
    std::vector<Timestamp> m_items;
    std::vector<Fingerprint> m_fingerprints;
    std::vector<Fingerprint> m_prefix{Fingerprint{}}; // m_prefix[i] = XOR of items [0, i)
};

} // namespace pantrel::store::sync
