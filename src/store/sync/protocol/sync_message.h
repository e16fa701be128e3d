#pragma once
// The binary sync message: header, carried changes, and reconciliation ranges.
// MessageBuilder fills a message within the size limits; decodeMessage refuses malformed
// input with "ProtocolInvalidDataError" (or "ProtocolVersionError") and never reads past it.
#include "store/sqlite/timestamp.h"
#include "store/sync/protocol/fingerprint.h"
#include "store/sync/protocol/protocol.h"
#include "store/sync/protocol/timestamp_list.h"

#include <QByteArray>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace pantrel::store::sync {

using OwnerIdBytes = std::array<std::uint8_t, 16>;
using WriteKey = std::array<std::uint8_t, 16>;

enum class MessageType : std::uint8_t { Request = 0, Response = 1, Broadcast = 2 };
enum class Subscription : std::uint8_t { None = 0, Subscribe = 1, Unsubscribe = 2 };
enum class ResponseError : std::uint8_t {
    NoError = 0,
    WriteKeyError = 1,
    WriteError = 2,
    QuotaError = 3,
    SyncError = 4,
};
// A range of a reconciliation message: skipped, summed up by its fingerprint, or listed.
enum class RangeType : std::uint8_t { Skip = 0, FingerprintRange = 1, Timestamps = 2 };

inline constexpr std::size_t kMessageSizeLimit = 1'000'000;
inline constexpr std::size_t kRangeSpaceLimit = 30'000;
inline constexpr std::size_t kChangeRoom = 60;          // per carried change, beyond itself
inline constexpr std::size_t kSplitRoom = 800;          // range room a split needs
inline constexpr std::size_t kTimestampsRangeRoom = 50; // range room a timestamps range needs
inline constexpr std::size_t kSplitThreshold = 32;      // smaller slices are listed
inline constexpr std::size_t kBuckets = 16;
// The largest encrypted change any message can carry: a change beyond it would be stuck
// forever, so a relay refuses it on write and reconciliation never offers it.
inline constexpr std::size_t kMaxEncryptedChange = kMessageSizeLimit - 100;

struct Range {
    std::optional<Timestamp> upperBound; // none: bounded by infinity
    RangeType type = RangeType::Skip;
    Fingerprint fingerprint{};
    std::vector<Timestamp> timestamps;

    bool operator==(const Range&) const = default;
};

struct SyncMessage {
    std::uint64_t version = 1;
    OwnerIdBytes ownerId{};
    MessageType type = MessageType::Request;
    std::optional<WriteKey> writeKey;               // Request only
    Subscription subscription = Subscription::None; // Request only
    ResponseError error = ResponseError::NoError;   // Response only
    std::vector<Timestamp> timestamps;              // of the carried changes
    std::vector<QByteArray> changes;                // encrypted, in list order
    std::vector<Range> ranges;                      // last one bounded by infinity

    bool operator==(const SyncMessage&) const = default;
};

QByteArray encodeMessage(const SyncMessage& message);
// Throws SyncError: "ProtocolVersionError" (detail names the version and which side is
// older) or "ProtocolInvalidDataError".
SyncMessage decodeMessage(const QByteArray& bytes);
// Reads only the version and owner id (for routing before a full decode).
std::optional<OwnerIdBytes> peekOwnerId(const QByteArray& bytes);

// Fills one message within the limits, tracking its exact encoded size.
class MessageBuilder {
public:
    explicit MessageBuilder(SyncMessage header);

    // Adds a change when it has room (itself plus kChangeRoom); false otherwise.
    bool addChange(const Timestamp& timestamp, const QByteArray& encrypted);
    // Whether `room` more bytes of ranges fit in both the range space and the message.
    bool hasRangeRoom(std::size_t room) const;
    std::size_t rangeBytesWith(const Range& range) const;
    void addRange(Range range);

    // Bytes promised to ranges not yet added (a timestamps list being filled): changes
    // must leave room for them.
    void setPendingRangeBytes(std::size_t bytes) { m_pendingRangeBytes = bytes; }

    std::size_t size() const; // includes the pending range bytes
    std::size_t rangeBytes() const;
    bool isBare() const { return m_message.changes.empty() && m_message.ranges.empty(); }
    const SyncMessage& message() const { return m_message; }
    SyncMessage take() { return std::move(m_message); }

private:
    SyncMessage m_message;
    std::size_t m_headerBytes = 0;
    TimestampListSize m_changeList;
    std::size_t m_changeBytes = 0;
    TimestampListSize m_boundList;
    std::size_t m_rangePayloadBytes = 0;
    std::size_t m_pendingRangeBytes = 0;
};

std::size_t encodedRangePayloadSize(const Range& range);

} // namespace pantrel::store::sync
