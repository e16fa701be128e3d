#include "store/sync/protocol/reconcile.h"

#include <algorithm>
#include <sodium.h>

namespace pantrel::store::sync {

namespace {

// Writes [begin, end) of the local set as ranges ending at `bound`: listed outright when
// small, else as 16 fingerprint buckets (the first count % 16 one timestamp larger).
void addSplit(TimestampIndex& local, std::uint64_t begin, std::uint64_t end,
              const std::optional<Timestamp>& bound, MessageBuilder& out)
{
    const std::uint64_t n = end - begin;
    if (n < kSplitThreshold) {
        Range r{bound, RangeType::Timestamps, {}, {}};
        r.timestamps.reserve(n);
        local.walk(begin, end, [&](const Timestamp& t) {
            r.timestamps.push_back(t);
            return true;
        });
        out.addRange(std::move(r));
        return;
    }
    const std::uint64_t base = n / kBuckets, extra = n % kBuckets;
    std::uint64_t from = begin;
    for (std::uint64_t b = 0; b < kBuckets; ++b) {
        const std::uint64_t to = from + base + (b < extra ? 1 : 0);
        Range r;
        r.type = RangeType::FingerprintRange;
        r.fingerprint = local.fingerprint(from, to);
        r.upperBound = b + 1 < kBuckets ? std::optional(local.at(to)) : bound;
        out.addRange(std::move(r));
        from = to;
    }
}

class Answer {
public:
    Answer(TimestampIndex& local, ChangeSource& source, MessageBuilder& out)
        : m_local(local), m_source(source), m_out(out), m_count(local.count())
    {
    }

    void run(const std::vector<Range>& incoming)
    {
        std::uint64_t cursor = 0;
        for (const Range& r : incoming) {
            const std::uint64_t begin = cursor;
            std::uint64_t end = r.upperBound ? m_local.lowerBound(*r.upperBound) : m_count;
            end = std::max(end, begin);
            bool complete = false;
            switch (r.type) {
            case RangeType::Skip:
                markSkipped(r.upperBound);
                break;
            case RangeType::FingerprintRange:
                complete = answerFingerprint(r, begin, end);
                break;
            case RangeType::Timestamps:
                complete = answerTimestamps(r, begin, end);
                break;
            }
            if (complete)
                return;
            cursor = end;
        }
        // Ranges end with the one bounded by infinity; a trailing skip is written only
        // when something was written before it.
        if (m_pendingSkip && !m_out.message().ranges.empty() && !m_pendingBound)
            m_out.addRange(Range{std::nullopt, RangeType::Skip, {}, {}});
    }

private:
    // Writes the skipped ranges before `begin` as one Skip; the written part of the answer
    // then reaches `begin`.
    void flushPendingSkip(std::uint64_t begin)
    {
        if (!m_pendingSkip)
            return;
        m_pendingSkip = false;
        m_out.addRange(Range{m_pendingBound, RangeType::Skip, {}, {}});
        m_writtenUpTo = begin;
    }

    void markSkipped(const std::optional<Timestamp>& bound)
    {
        m_pendingSkip = true;
        m_pendingBound = bound;
    }

    // The rest of the set, from the last bound written, as one fingerprint: the peer
    // compares it from that same bound, so nothing between them is left out.
    void closeWithFingerprint(std::uint64_t from)
    {
        Range r;
        r.type = RangeType::FingerprintRange;
        r.fingerprint = m_local.fingerprint(from, m_count);
        m_out.addRange(std::move(r));
    }

    bool answerFingerprint(const Range& r, std::uint64_t begin, std::uint64_t end)
    {
        if (m_local.fingerprint(begin, end) == r.fingerprint) {
            markSkipped(r.upperBound);
            return false;
        }
        if (!m_out.hasRangeRoom(kSplitRoom)) {
            closeWithFingerprint(m_writtenUpTo);
            return true;
        }
        flushPendingSkip(begin);
        addSplit(m_local, begin, end, r.upperBound, m_out);
        m_writtenUpTo = end;
        return false;
    }

    bool answerTimestamps(const Range& r, std::uint64_t begin, std::uint64_t end)
    {
        // Their list, sorted for lookups (it arrives sorted by millis only).
        std::vector<Timestamp> theirs = r.timestamps;
        std::sort(theirs.begin(), theirs.end());
        theirs.erase(std::unique(theirs.begin(), theirs.end()), theirs.end());

        if (!m_out.hasRangeRoom(kTimestampsRangeRoom)) {
            closeWithFingerprint(m_writtenUpTo);
            return true;
        }
        Range mine{r.upperBound, RangeType::Timestamps, {}, {}};
        TimestampListSize mineSize;
        std::size_t matched = 0;
        std::optional<std::uint64_t> stoppedAt;
        std::uint64_t index = begin;
        // Room kept for a pending skip and the closing fingerprint should the answer fill up.
        const std::size_t reserve = kTimestampsRangeRoom;
        const std::size_t baseRanges = m_out.rangeBytes();
        m_local.walk(begin, end, [&](const Timestamp& t) {
            const bool listed = std::binary_search(theirs.begin(), theirs.end(), t);
            const std::size_t grown = mineSize.bytesWith(t) - mineSize.bytes(false);
            // This range (with its bound and type) and the closing ones, once written.
            const std::size_t pending = mineSize.bytes(true) + grown + 40 + reserve;
            if (baseRanges + pending > kRangeSpaceLimit ||
                m_out.size() + pending > kMessageSizeLimit) {
                stoppedAt = index;
                return false;
            }
            if (!listed) {
                const std::optional<QByteArray> change = m_source.encryptedChange(t);
                m_out.setPendingRangeBytes(pending);
                const bool added = !change || change->size() > qsizetype(kMaxEncryptedChange) ||
                                   m_out.addChange(t, *change);
                m_out.setPendingRangeBytes(0);
                if (!added) {
                    stoppedAt = index;
                    return false;
                }
            } else {
                ++matched;
            }
            mine.timestamps.push_back(t);
            mineSize.add(t);
            ++index;
            return true;
        });
        if (stoppedAt) {
            flushPendingSkip(begin);
            if (!mine.timestamps.empty()) {
                mine.upperBound = m_local.at(*stoppedAt);
                m_out.addRange(std::move(mine));
                m_writtenUpTo = *stoppedAt;
            }
            closeWithFingerprint(m_writtenUpTo);
            return true;
        }
        if (matched < theirs.size()) {
            // They listed timestamps this side lacks: our list lets them send those.
            flushPendingSkip(begin);
            m_out.addRange(std::move(mine));
            m_writtenUpTo = end;
        } else {
            markSkipped(r.upperBound);
        }
        return false;
    }

    TimestampIndex& m_local;
    ChangeSource& m_source;
    MessageBuilder& m_out;
    std::uint64_t m_count;
    std::uint64_t m_writtenUpTo = 0;
    bool m_pendingSkip = false;
    std::optional<Timestamp> m_pendingBound;
};

} // namespace

void addInitialRanges(TimestampIndex& local, MessageBuilder& out)
{
    addSplit(local, 0, local.count(), std::nullopt, out);
}

void answerRanges(TimestampIndex& local, const std::vector<Range>& incoming, ChangeSource& source,
                  MessageBuilder& out)
{
    Answer(local, source, out).run(incoming);
}

Range randomFingerprintRange()
{
    ensureSodium();
    Range r;
    r.type = RangeType::FingerprintRange;
    randombytes_buf(r.fingerprint.data(), r.fingerprint.size());
    return r;
}

} // namespace pantrel::store::sync
