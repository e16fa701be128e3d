#pragma once
// One owner's side of the protocol against the local store: the initial request, pushes
// of fresh local changes, and the handling of what the relay sends (storing received
// changes, answering its ranges). Runs on the store worker; transport-agnostic.
#include "store/store_worker.h"
#include "store/sync/protocol/encrypted_change.h"
#include "store/sync/protocol/sync_message.h"

#include <QByteArray>
#include <optional>
#include <vector>

namespace pantrel::store::sync {

class SyncSession {
public:
    // The session of the application owner, or of one of the device's spaces.
    explicit SyncSession(StoreWorker& worker);
    SyncSession(StoreWorker& worker, const Owner& owner);

    // 16 id bytes of the owner this session syncs.
    const QByteArray& ownerId() const { return m_ownerBytes; }

    // A Request with the Subscribe flag whose ranges cover the whole local set.
    QByteArray initialRequest();
    // A Request with the write key and as many of the batch's changes as fit; when some do
    // not, a random fingerprint makes the relay start a round that carries the rest.
    QByteArray pushRequest(const ChangeBatch& batch);
    // A Request with the Unsubscribe flag.
    QByteArray unsubscribeRequest();

    struct Outcome {
        std::optional<QByteArray> answer; // the Request to send, if any
        std::size_t stored = 0;           // changes received and stored
        bool complete = false;            // a Response without ranges: this round is done
    };
    // Handles one binary message from the relay. Throws SyncError for protocol failures
    // (nothing of the message is stored then) and StoreException when storing fails.
    Outcome receive(const QByteArray& bytes);

    std::size_t changesSent() const { return m_sent; }
    std::size_t changesReceived() const { return m_received; }

private:
    SyncMessage header(MessageType type, bool withWriteKey) const;
    std::optional<QByteArray> encryptedFromHistory(const Timestamp& t);

    StoreWorker& m_worker;
    QByteArray m_ownerBytes;
    QByteArray m_storeOwner; // empty for the application owner, as the worker names it
    OwnerIdBytes m_owner{};
    std::optional<WriteKey> m_writeKey;
    EncryptionKey m_key{};
    std::size_t m_sent = 0;
    std::size_t m_received = 0;
};

} // namespace pantrel::store::sync
