/*
 * Encodes a timestamp list by columns: first the time deltas, then the counters and the node ids,
 * each as runs of equal neighbours. The reader rebuilds the columns in the same order and checks
 * each run against the count before it writes. TimestampListSize predicts the encoded length one
 * timestamp at a time, so its arithmetic must change together with the writer.
 */
#include "store/sync/protocol/timestamp_list.h"

#include "store/sync/protocol/sync_error.h"

namespace pantrel::store::sync {

void appendTimestampList(QByteArray& out, const std::vector<Timestamp>& list, bool withCount)
{
    if (withCount)
        appendVarint(out, list.size());
    std::uint64_t previous = 0;
    for (const Timestamp& t : list) {
        // The first delta is the full time: 1000, 1005, 1005 become 1000, 5, 0. The subtraction is
        // unsigned, so a decreasing time would wrap to a huge delta.
        appendVarint(out, t.millis - previous);
        previous = t.millis;
    }
    // Counters 0, 0, 3 become the pairs (0, 2) and (3, 1).
    for (std::size_t i = 0; i < list.size();) {
        std::size_t j = i + 1;
        while (j < list.size() && list[j].counter == list[i].counter)
            ++j;
        appendVarint(out, list[i].counter);
        appendVarint(out, j - i);
        i = j;
    }
    for (std::size_t i = 0; i < list.size();) {
        std::size_t j = i + 1;
        while (j < list.size() && list[j].node == list[i].node)
            ++j;
        out.append(reinterpret_cast<const char*>(list[i].node.data()), 8);
        appendVarint(out, j - i);
        i = j;
    }
}

std::vector<Timestamp> readTimestampList(ByteReader& in, bool withCount, std::uint64_t count)
{
    if (withCount)
        count = in.varint();
    // Each timestamp takes at least one byte of delta: refuse counts the input cannot hold
    // before allocating for them.
    if (count > in.remaining())
        invalidData("timestamp count larger than the message");
    std::vector<Timestamp> list(count);
    std::uint64_t millis = 0;
    for (Timestamp& t : list) {
        const std::uint64_t delta = in.varint();
        // Comparing with the room left avoids a sum that could overflow; millis never passes
        // kMaxMillis, so the subtraction cannot wrap.
        if (delta > Timestamp::kMaxMillis - millis)
            invalidData("timestamp millis out of range");
        millis += delta;
        t.millis = millis;
    }
    for (std::uint64_t i = 0; i < count;) {
        const std::uint64_t counter = in.varint();
        const std::uint64_t run = in.varint();
        if (counter > 0xffff)
            invalidData("timestamp counter out of range");
        // A zero run would leave i where it is and loop forever, and a run above count - i would
        // write past the list.
        if (run == 0 || run > count - i)
            invalidData("counter run does not match the count");
        for (std::uint64_t k = 0; k < run; ++k)
            list[i + k].counter = std::uint16_t(counter);
        i += run;
    }
    for (std::uint64_t i = 0; i < count;) {
        const std::uint8_t* node = in.take(8);
        const std::uint64_t run = in.varint();
        if (run == 0 || run > count - i)
            invalidData("node id run does not match the count");
        for (std::uint64_t k = 0; k < run; ++k)
            std::copy(node, node + 8, list[i + k].node.begin());
        i += run;
    }
    return list;
}

std::size_t TimestampListSize::bytesWith(const Timestamp& next) const
{
    // The first timestamp opens both runs: time, counter, run length 1, eight node bytes, run
    // length 1.
    if (m_count == 0)
        return std::size_t(varintSize(next.millis) + varintSize(next.counter) + 1 + 8 + 1);
    std::size_t b = m_bytes + std::size_t(varintSize(next.millis - m_last.millis));
    // Extending a run costs bytes only when its length needs a longer varint, as from 127 to 128.
    if (next.counter == m_last.counter)
        b += std::size_t(varintSize(m_counterRun + 1) - varintSize(m_counterRun));
    else
        b += std::size_t(varintSize(next.counter) + 1);
    // A new node run costs its eight id bytes and a one-byte length.
    if (next.node == m_last.node)
        b += std::size_t(varintSize(m_nodeRun + 1) - varintSize(m_nodeRun));
    else
        b += 9;
    return b;
}

void TimestampListSize::add(const Timestamp& next)
{
    // Must come first: bytesWith compares against the previous timestamp and run lengths, which
    // the next lines overwrite.
    m_bytes = bytesWith(next);
    m_counterRun = (m_count && next.counter == m_last.counter) ? m_counterRun + 1 : 1;
    m_nodeRun = (m_count && next.node == m_last.node) ? m_nodeRun + 1 : 1;
    m_last = next;
    ++m_count;
}

} // namespace pantrel::store::sync
