/*
 * Encodes, decodes and sizes the binary sync message. encodeMessage and decodeMessage follow the
 * same field order: header, timestamps, changes, then optional ranges stored as bounds, types and
 * payloads. MessageBuilder predicts that layout with running byte counters instead of encoding, so
 * a format change must reach the encoder, the decoder and the size functions together. Misuse by
 * local code raises std::logic_error, while bad input bytes raise SyncError.
 */
#include "store/sync/protocol/sync_message.h"

#include "store/sync/protocol/sync_error.h"
#include "store/sync/protocol/varint.h"

#include <algorithm>

namespace pantrel::store::sync {

namespace {

// Must match the bytes encodeMessage writes before the timestamp list. Beyond version, owner id
// and type, a request with a write key adds 1 + 16 + 1 = 18 bytes, and one without adds 2.
std::size_t headerSize(const SyncMessage& m)
{
    std::size_t n = std::size_t(varintSize(m.version)) + 16 + 1;
    if (m.type == MessageType::Request)
        n += 1 + (m.writeKey ? 16 : 0) + 1;
    else if (m.type == MessageType::Response)
        n += 1;
    return n;
}

// Compares millis only, so entries sharing a millisecond may stand in any order.
void checkSortedMillis(const std::vector<Timestamp>& list)
{
    for (std::size_t i = 1; i < list.size(); ++i)
        if (list[i].millis < list[i - 1].millis)
            throw std::logic_error("timestamp list out of order");
}

} // namespace

std::size_t encodedRangePayloadSize(const Range& range)
{
    switch (range.type) {
    case RangeType::Skip:
        return 0;
    case RangeType::FingerprintRange:
        return 12;
    case RangeType::Timestamps: {
        // Measured by encoding into a scratch buffer, in the same count-prefixed form
        // encodeMessage uses.
        QByteArray tmp;
        appendTimestampList(tmp, range.timestamps, true);
        return std::size_t(tmp.size());
    }
    }
    return 0;
}

QByteArray encodeMessage(const SyncMessage& m)
{
    checkSortedMillis(m.timestamps);
    if (m.timestamps.size() != m.changes.size())
        throw std::logic_error("each carried change needs its timestamp");
    QByteArray out;
    appendVarint(out, m.version);
    out.append(reinterpret_cast<const char*>(m.ownerId.data()), 16);
    out.append(char(m.type));
    if (m.type == MessageType::Request) {
        out.append(char(m.writeKey ? 1 : 0));
        if (m.writeKey)
            out.append(reinterpret_cast<const char*>(m.writeKey->data()), 16);
        out.append(char(m.subscription));
    } else if (m.type == MessageType::Response) {
        out.append(char(m.error));
    }
    // The count written here also serves the changes, which follow without one of their own.
    appendTimestampList(out, m.timestamps, true);
    for (const QByteArray& change : m.changes) {
        appendVarint(out, std::uint64_t(change.size()));
        out.append(change);
    }
    // No ranges means no bytes at all, not a zero count: decodeMessage takes the end of input here
    // as an empty list and refuses a count of 0.
    if (!m.ranges.empty()) {
        if (m.ranges.back().upperBound)
            throw std::logic_error("the last range must be bounded by infinity");
        appendVarint(out, m.ranges.size());
        std::vector<Timestamp> bounds;
        bounds.reserve(m.ranges.size() - 1);
        for (std::size_t i = 0; i + 1 < m.ranges.size(); ++i) {
            if (!m.ranges[i].upperBound)
                throw std::logic_error("only the last range is bounded by infinity");
            bounds.push_back(*m.ranges[i].upperBound);
        }
        checkSortedMillis(bounds);
        // Written without a count: the reader derives it as the range count minus one, since the
        // last range has no bound.
        appendTimestampList(out, bounds, false);
        for (const Range& r : m.ranges)
            out.append(char(r.type));
        for (const Range& r : m.ranges) {
            if (r.type == RangeType::FingerprintRange)
                out.append(reinterpret_cast<const char*>(r.fingerprint.data()), 12);
            else if (r.type == RangeType::Timestamps)
                appendTimestampList(out, r.timestamps, true);
        }
    }
    return out;
}

SyncMessage decodeMessage(const QByteArray& bytes)
{
    if (std::size_t(bytes.size()) > kMessageSizeLimit)
        invalidData("message larger than the limit");
    ByteReader in(bytes);
    SyncMessage m;
    m.version = in.varint();
    // Only an exact match passes. The detail tells which side is behind: receiving 2 here reads
    // "version 2, this side is older".
    if (m.version != kProtocolVersion)
        throw SyncError(QStringLiteral("ProtocolVersionError"),
                        QStringLiteral("version %1, this side is %2")
                            .arg(m.version)
                            .arg(m.version > kProtocolVersion ? QStringLiteral("older")
                                                              : QStringLiteral("newer")));
    std::copy_n(in.take(16), 16, m.ownerId.begin());
    const std::uint8_t type = in.byte();
    if (type > 2)
        invalidData("unknown message type");
    m.type = MessageType(type);
    if (m.type == MessageType::Request) {
        const std::uint8_t hasKey = in.byte();
        if (hasKey > 1)
            invalidData("bad write-key flag");
        if (hasKey) {
            WriteKey key;
            std::copy_n(in.take(16), 16, key.begin());
            m.writeKey = key;
        }
        const std::uint8_t sub = in.byte();
        if (sub > 2)
            invalidData("bad subscription flag");
        m.subscription = Subscription(sub);
    } else if (m.type == MessageType::Response) {
        const std::uint8_t error = in.byte();
        if (error > 4)
            invalidData("unknown response error code");
        m.error = ResponseError(error);
    }
    m.timestamps = readTimestampList(in, true);
    m.changes.reserve(m.timestamps.size());
    for (std::size_t i = 0; i < m.timestamps.size(); ++i) {
        const std::uint64_t n = in.varint();
        m.changes.push_back(in.bytes(n));
    }
    if (in.atEnd())
        return m;
    if (m.type == MessageType::Broadcast)
        invalidData("a broadcast carries no ranges");
    const std::uint64_t n = in.varint();
    // Each range needs at least its type byte, so a count above the bytes left is impossible;
    // refusing it keeps the resize below bounded by the input. Refusing 0 also keeps n - 1 from
    // wrapping.
    if (n == 0 || n > in.remaining())
        invalidData("bad range count");
    const std::vector<Timestamp> bounds = readTimestampList(in, false, n - 1);
    // Strict on the whole timestamp, unlike the encoder's millis check, so duplicate bounds are
    // refused too.
    for (std::size_t i = 1; i < bounds.size(); ++i)
        if (!(bounds[i - 1] < bounds[i]))
            invalidData("range bounds not increasing");
    m.ranges.resize(n);
    for (std::uint64_t i = 0; i < n; ++i) {
        const std::uint8_t t = in.byte();
        if (t > 2)
            invalidData("unknown range type");
        m.ranges[i].type = RangeType(t);
        if (i + 1 < n)
            m.ranges[i].upperBound = bounds[i];
    }
    for (Range& r : m.ranges) {
        if (r.type == RangeType::FingerprintRange)
            std::copy_n(in.take(12), 12, r.fingerprint.begin());
        else if (r.type == RangeType::Timestamps)
            r.timestamps = readTimestampList(in, true);
    }
    if (!in.atEnd())
        invalidData("bytes after the ranges");
    return m;
}

// The version is read to step over it and is not compared, so a message of another version can
// still yield an id. A SyncError from the reader becomes nullopt.
std::optional<OwnerIdBytes> peekOwnerId(const QByteArray& bytes)
{
    try {
        ByteReader in(bytes);
        in.varint();
        OwnerIdBytes id;
        std::copy_n(in.take(16), 16, id.begin());
        return id;
    } catch (const SyncError&) {
        return std::nullopt;
    }
}

// The lists are emptied because the byte counters start at zero: entries already in the header
// would be sent but not counted. The header is measured once, here.
MessageBuilder::MessageBuilder(SyncMessage header) : m_message(std::move(header))
{
    m_message.timestamps.clear();
    m_message.changes.clear();
    m_message.ranges.clear();
    m_headerBytes = headerSize(m_message);
}

std::size_t MessageBuilder::rangeBytes() const
{
    const std::size_t n = m_message.ranges.size();
    if (n == 0)
        return 0;
    return std::size_t(varintSize(n)) + m_boundList.bytes(false) + n + m_rangePayloadBytes;
}

std::size_t MessageBuilder::size() const
{
    return m_headerBytes + m_changeList.bytes(true) + m_changeBytes + rangeBytes() +
           m_pendingRangeBytes;
}

bool MessageBuilder::addChange(const Timestamp& timestamp, const QByteArray& encrypted)
{
    if (!m_changeList.canFollow(timestamp))
        throw std::logic_error("changes must be added in timestamp order");
    // Growth of the timestamp list, measured without its count, plus any widening of the count's
    // own varint.
    const std::size_t listGrowth =
        m_changeList.bytesWith(timestamp) - m_changeList.bytes(false) +
        std::size_t(varintSize(m_changeList.count() + 1) - varintSize(m_changeList.count()));
    const std::size_t item =
        std::size_t(varintSize(std::uint64_t(encrypted.size()))) + std::size_t(encrypted.size());
    // size() includes the range bytes promised through setPendingRangeBytes. The sum may equal the
    // limit: with size() at 999,000 and a list growth of 10, an item of 930 bytes fits and one of
    // 931 does not. A refusal leaves the builder unchanged, so ranges can still be added.
    if (size() + listGrowth + item + kChangeRoom > kMessageSizeLimit)
        return false;
    m_changeList.add(timestamp);
    m_changeBytes += item;
    m_message.timestamps.push_back(timestamp);
    m_message.changes.push_back(encrypted);
    return true;
}

// Both limits are inclusive: at 29,200 range bytes a room of 800 still fits the range space of
// 30,000, at 29,201 it does not.
bool MessageBuilder::hasRangeRoom(std::size_t room) const
{
    return rangeBytes() + room <= kRangeSpaceLimit && size() + room <= kMessageSizeLimit;
}

// Gives what rangeBytes() would return after addRange(range), without storing it or checking its
// order.
std::size_t MessageBuilder::rangeBytesWith(const Range& range) const
{
    const std::size_t bounds =
        range.upperBound ? m_boundList.bytesWith(*range.upperBound) : m_boundList.bytes(false);
    const std::size_t n = m_message.ranges.size() + 1;
    return std::size_t(varintSize(n)) + bounds + n + m_rangePayloadBytes +
           encodedRangePayloadSize(range);
}

// Checks order but not size: staying within the limits is up to the caller. A range without an
// upper bound closes the list, and encodeMessage needs the list to end with one.
void MessageBuilder::addRange(Range range)
{
    if (!m_message.ranges.empty()) {
        const Range& last = m_message.ranges.back();
        if (!last.upperBound)
            throw std::logic_error("no range can follow the one bounded by infinity");
        if (range.upperBound && !(*last.upperBound < *range.upperBound))
            throw std::logic_error("range bounds must increase");
    }
    // Every finite bound is written in the bounds list; only the last range has none.
    if (range.upperBound)
        m_boundList.add(*range.upperBound);
    // Measured before the move below takes the range's timestamps away.
    m_rangePayloadBytes += encodedRangePayloadSize(range);
    m_message.ranges.push_back(std::move(range));
}

} // namespace pantrel::store::sync
