/*
 * Keeps timestamps in a sorted array beside their fingerprints and running XORs, so the
 * fingerprint of a range needs two table entries instead of a pass over its items. The lookups are
 * binary searches and depend on the sort order, which insert keeps while it updates the three
 * vectors together.
 */
#include "store/sync/protocol/timestamp_index.h"

#include <algorithm>

namespace pantrel::store::sync {

Fingerprint MemoryTimestampIndex::fingerprint(std::uint64_t begin, std::uint64_t end)
{
    end = std::min<std::uint64_t>(end, m_items.size());
    if (begin >= end)
        return Fingerprint{};
    // The shared part cancels out under XOR: for [2, 5), m_prefix[5] ^ m_prefix[2] leaves items 2,
    // 3 and 4.
    Fingerprint fp = m_prefix[end];
    xorInto(fp, m_prefix[begin]);
    return fp;
}

std::uint64_t MemoryTimestampIndex::lowerBound(const Timestamp& bound)
{
    return std::uint64_t(std::lower_bound(m_items.begin(), m_items.end(), bound) - m_items.begin());
}

void MemoryTimestampIndex::walk(std::uint64_t begin, std::uint64_t end,
                                const std::function<bool(const Timestamp&)>& visit)
{
    end = std::min<std::uint64_t>(end, m_items.size());
    for (std::uint64_t i = begin; i < end; ++i)
        if (!visit(m_items[i]))
            return;
}

bool MemoryTimestampIndex::insert(const Timestamp& timestamp)
{
    const auto it = std::lower_bound(m_items.begin(), m_items.end(), timestamp);
    if (it != m_items.end() && *it == timestamp)
        return false;
    const std::size_t pos = std::size_t(it - m_items.begin());
    m_items.insert(it, timestamp);
    m_fingerprints.insert(m_fingerprints.begin() + std::ptrdiff_t(pos), fingerprintOf(timestamp));
    m_prefix.resize(m_items.size() + 1);
    // Prefixes up to pos do not include the new item and stay valid; the later ones are rebuilt in
    // order, each from the one before. An append runs this once.
    for (std::size_t i = pos; i < m_items.size(); ++i) {
        m_prefix[i + 1] = m_prefix[i];
        xorInto(m_prefix[i + 1], m_fingerprints[i]);
    }
    return true;
}

bool MemoryTimestampIndex::contains(const Timestamp& timestamp) const
{
    return std::binary_search(m_items.begin(), m_items.end(), timestamp);
}

} // namespace pantrel::store::sync
