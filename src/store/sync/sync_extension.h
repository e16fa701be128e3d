#pragma once
// Attaches synchronisation to the store worker: every owner the device holds (its own and
// each shared space that syncs) has a session on the relay connection of the store's relay
// address (relayAddressOf its configuration). Each sends its initial request on every
// opening; every committed batch is pushed by the sessions of the owners it wrote to; what the
// relay sends is routed to its owner's session, stored and answered. Protocol failures become
// the store's error; connection failures only lead to a retry.
#include "store/store_worker.h"
#include "store/sync/relay_transport.h"
#include "store/sync/sync_session.h"

#include <QObject>
#include <memory>
#include <vector>

namespace pantrel::store::sync {

// The build-time default relay address (PANTREL_DEFAULT_RELAY_URL).
QString defaultRelayUrl();

class SyncExtension : public QObject, public WorkerExtension {
    Q_OBJECT
public:
    explicit SyncExtension(StoreWorker& worker);
    ~SyncExtension() override;

    void afterMutate(StoreWorker& worker, const ChangeBatch& batch) override;
    QString relayAddress() const override { return m_address; }
    void spacesChanged(StoreWorker& worker) override;
    // Starts a full reconciliation of every owner now (as on opening); false when not
    // connected.
    bool reconcileNow();

    // The application owner's session; a space's (null when it does not sync).
    SyncSession& session() { return *m_sessions.front(); }
    SyncSession* sessionOf(const QByteArray& ownerId);
    RelayTransport* transport() { return m_transport.get(); }

signals:
    // A round of the application owner ended (the relay had nothing more to reconcile), or
    // a protocol error ended it.
    void roundComplete();
    // The same for any owner, the application's included (16 id bytes).
    void ownerRoundComplete(const QByteArray& ownerId);
    // Changes of that owner were received and stored.
    void ownerChangesStored(const QByteArray& ownerId);
    void protocolError(const QString& name);

private:
    void onOpened();
    void onMessage(const QByteArray& bytes);
    void sendOrDrop(const QByteArray& message);
    void report(const QString& name, const QString& detail);
    void finishRound(const QByteArray& ownerId);
    void start(SyncSession& session);

    StoreWorker& m_worker;
    // The application owner's first, then the spaces' in the worker's order.
    std::vector<std::unique_ptr<SyncSession>> m_sessions;
    QString m_address;
    std::unique_ptr<RelayTransport> m_transport;
};

// For StoreConfig::makeExtension.
std::unique_ptr<WorkerExtension> makeSyncExtension(StoreWorker& worker);

} // namespace pantrel::store::sync
