/*
 * Turns one owner's local timestamps and fresh batches into encrypted requests, and relay messages
 * into stored changes and a possible answer. The constructor fixes the id and keys in binary form,
 * and header() stamps the id on outgoing messages. initialRequest describes the local set; receive
 * then stores what arrives and answers the relay's ranges from the updated set until there is
 * nothing left to send. Changes are sealed with the owner's key on the way out and opened with it
 * on the way in.
 */
#include "store/sync/sync_session.h"

#include "store/sqlite/result.h"
#include "store/sync/protocol/reconcile.h"
#include "store/sync/protocol/store_timestamp_index.h"
#include "store/sync/protocol/sync_error.h"

#include <algorithm>

namespace pantrel::store::sync {

namespace {

// The size is checked first because copy_n reads exactly N bytes: a 15-byte id wanted as 16 would
// be read past its end.
template <std::size_t N>
std::array<std::uint8_t, N> fixedBytes(const QByteArray& bytes, const char* what)
{
    if (std::size_t(bytes.size()) != N)
        throw StoreException(
            QStringLiteral("SyncError"),
            QStringLiteral("The owner's %1 has the wrong length").arg(QLatin1String(what)));
    std::array<std::uint8_t, N> out;
    std::copy_n(reinterpret_cast<const std::uint8_t*>(bytes.constData()), N, out.begin());
    return out;
}

// Reads changes back from the history and seals them afresh for an answer.
class HistorySource final : public ChangeSource {
public:
    // Keeps references, so the worker, owner and key must outlive it; receive builds it on the
    // stack for one answer.
    HistorySource(StoreWorker& worker, const QByteArray& owner, const EncryptionKey& key)
        : m_worker(worker), m_owner(owner), m_key(key)
    {
    }
    std::optional<QByteArray> encryptedChange(const Timestamp& t) override
    {
        const ChangeBatch found = m_worker.readChanges({t}, m_owner);
        // A timestamp without a change in the history gives nullopt rather than an error.
        if (found.empty())
            return std::nullopt;
        return encryptChange(m_key, t, found.front().second);
    }

private:
    StoreWorker& m_worker;
    const QByteArray& m_owner;
    const EncryptionKey& m_key;
};

QString responseErrorName(ResponseError e)
{
    switch (e) {
    case ResponseError::WriteKeyError:
        return QStringLiteral("ProtocolWriteKeyError");
    case ResponseError::WriteError:
        return QStringLiteral("ProtocolWriteError");
    case ResponseError::QuotaError:
        return QStringLiteral("ProtocolQuotaError");
    case ResponseError::SyncError:
        return QStringLiteral("ProtocolSyncError");
    case ResponseError::NoError:
        break;
    }
    return {};
}

} // namespace

SyncSession::SyncSession(StoreWorker& worker) : SyncSession(worker, worker.owner())
{
}

SyncSession::SyncSession(StoreWorker& worker, const Owner& owner)
    : m_worker(worker), m_ownerBytes(owner.idBytes)
{
    // Stays empty for the worker's own owner even when that owner is passed in explicitly.
    if (owner.idBytes != worker.owner().idBytes)
        m_storeOwner = owner.idBytes;
    m_owner = fixedBytes<16>(owner.idBytes, "id");
    m_key = fixedBytes<32>(owner.encryptionKey, "encryption key");
    // An empty write key leaves m_writeKey unset, and receive then stores without answering.
    if (!owner.writeKey.isEmpty())
        m_writeKey = fixedBytes<16>(owner.writeKey, "write key");
}

SyncMessage SyncSession::header(MessageType type, bool withWriteKey) const
{
    SyncMessage m;
    m.ownerId = m_owner;
    m.type = type;
    if (withWriteKey)
        m.writeKey = m_writeKey;
    return m;
}

QByteArray SyncSession::initialRequest()
{
    SyncMessage h = header(MessageType::Request, false);
    h.subscription = Subscription::Subscribe;
    MessageBuilder out(h);
    StoreTimestampIndex index(m_worker.timestampSet(m_storeOwner));
    addInitialRanges(index, out);
    return encodeMessage(out.take());
}

QByteArray SyncSession::unsubscribeRequest()
{
    SyncMessage h = header(MessageType::Request, false);
    h.subscription = Subscription::Unsubscribe;
    return encodeMessage(h);
}

QByteArray SyncSession::pushRequest(const ChangeBatch& batch)
{
    MessageBuilder out(header(MessageType::Request, true));
    std::size_t carried = 0;
    // Stops at the first change that does not fit, so the message holds a prefix of the batch: if
    // 3 of 5 fit, m_sent grows by 3 and, as 3 < 5, the fingerprint is added.
    for (const auto& [t, change] : batch) {
        if (!out.addChange(t, encryptChange(m_key, t, change)))
            break;
        ++carried;
    }
    m_sent += carried;
    if (carried < batch.size())
        out.addRange(randomFingerprintRange());
    return encodeMessage(out.take());
}

SyncSession::Outcome SyncSession::receive(const QByteArray& bytes)
{
    const SyncMessage m = decodeMessage(bytes);
    // These checks precede decrypting and storing, so a message refused here leaves the store and
    // the counters untouched.
    if (m.ownerId != m_owner)
        throw SyncError(kInvalidData, QStringLiteral("message for another owner"));
    if (m.type == MessageType::Request)
        throw SyncError(kInvalidData, QStringLiteral("a device does not answer requests"));
    if (m.type == MessageType::Response && m.error != ResponseError::NoError)
        throw SyncError(responseErrorName(m.error));

    Outcome outcome;
    if (!m.changes.empty()) {
        // Everything is opened before anything is stored: one bad change refuses the
        // whole message.
        ChangeBatch batch;
        batch.reserve(m.changes.size());
        for (std::size_t i = 0; i < m.changes.size(); ++i)
            batch.emplace_back(m.timestamps[i],
                               decryptChange(m_key, m.timestamps[i], m.changes[i]));
        try {
            m_worker.applyReceived(batch, m_storeOwner);
        } catch (const StoreException& e) {
            // Storage trouble leaves as a SyncError with the original error type as its detail,
            // before the counters change.
            throw SyncError(QStringLiteral("StorageWriteError"), e.error().type);
        }
        outcome.stored = batch.size();
        m_received += batch.size();
    }
    // Broadcasts, and sessions without a write key, end here: ranges go unanswered and complete
    // stays false.
    if (m.type == MessageType::Broadcast || !m_writeKey)
        return outcome;
    if (m.ranges.empty()) {
        outcome.complete = true;
        return outcome;
    }
    MessageBuilder out(header(MessageType::Request, true));
    // Read after applyReceived, so the answer describes a set that already holds the changes just
    // stored.
    StoreTimestampIndex index(m_worker.timestampSet(m_storeOwner));
    HistorySource source(m_worker, m_storeOwner, m_key);
    answerRanges(index, m.ranges, source, out);
    m_sent += out.message().changes.size();
    // A bare message has nothing to tell the relay, so it is not sent and the round counts as
    // done.
    if (!out.isBare())
        outcome.answer = encodeMessage(out.take());
    else
        outcome.complete = true;
    return outcome;
}

} // namespace pantrel::store::sync
