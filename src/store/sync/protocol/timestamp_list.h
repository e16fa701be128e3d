#pragma once
// Timestamp lists of the sync message: varint count, millisecond deltas, then counters and
// node ids as runs. TimestampListSize tracks the encoded size while a list grows, so a
// message can be filled up to its limits without re-encoding.
#include "store/sqlite/timestamp.h"
#include "store/sync/protocol/varint.h"

#include <QByteArray>
#include <vector>

namespace pantrel::store::sync {

// Appends the list; the caller guarantees millis never decrease.
void appendTimestampList(QByteArray& out, const std::vector<Timestamp>& list, bool withCount);
// Reads `count` timestamps (the count itself read first when withCount).
std::vector<Timestamp> readTimestampList(ByteReader& in, bool withCount, std::uint64_t count = 0);

class TimestampListSize {
public:
    // Bytes the list would take with `next` appended (count excluded).
    std::size_t bytesWith(const Timestamp& next) const;
    void add(const Timestamp& next);
    std::size_t bytes(bool withCount) const
    {
        return m_bytes + (withCount ? std::size_t(varintSize(m_count)) : 0);
    }
    std::uint64_t count() const { return m_count; }
    bool canFollow(const Timestamp& next) const
    {
        return m_count == 0 || next.millis >= m_last.millis;
    }

private:
    std::uint64_t m_count = 0;
    Timestamp m_last;
    std::uint64_t m_counterRun = 0;
    std::uint64_t m_nodeRun = 0;
    std::size_t m_bytes = 0;
};

} // namespace pantrel::store::sync
