#pragma once
// Range-based set reconciliation, shared by the application and the relay: the ranges of
// an initial request, and the answer to a peer's ranges (which may carry changes).
#include "store/sync/protocol/sync_message.h"
#include "store/sync/protocol/timestamp_index.h"

#include <QByteArray>
#include <optional>

namespace pantrel::store::sync {

// Supplies the encrypted change of a local timestamp for an answer. The application reads
// it back from its history and encrypts it afresh; the relay returns what it stored.
// std::nullopt leaves the change out (it then travels in a later round, if ever).
class ChangeSource {
public:
    virtual ~ChangeSource() = default;
    virtual std::optional<QByteArray> encryptedChange(const Timestamp& timestamp) = 0;
};

// Ranges covering the whole local set: fewer than 32 timestamps are listed in one range,
// more are cut into 16 fingerprint buckets.
void addInitialRanges(TimestampIndex& local, MessageBuilder& out);

// Answers the peer's ranges into `out` (changes and ranges) within the message limits.
void answerRanges(TimestampIndex& local, const std::vector<Range>& incoming, ChangeSource& source,
                  MessageBuilder& out);

// Random fingerprint bounded by infinity: it cannot match, so the peer starts a
// reconciliation round (used when a push does not carry everything).
Range randomFingerprintRange();

} // namespace pantrel::store::sync
