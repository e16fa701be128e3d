#pragma once
// Attaches synchronisation to the store worker: the application owner uses the relay
// connection of the store's relay address (relayAddressOf its configuration), sends its initial
// request on every opening, pushes every committed batch, and stores and answers what the relay
// sends. Protocol failures become the store's error; connection failures only lead to a retry.
#include "store/store_worker.h"
#include "store/sync/relay_transport.h"
#include "store/sync/sync_session.h"

#include <QObject>
#include <memory>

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
    // Starts a full reconciliation now (as on opening); false when not connected.
    bool reconcileNow();

    SyncSession& session() { return m_session; }
    RelayTransport* transport() { return m_transport.get(); }

signals:
    // A round ended (the relay had nothing more to reconcile), or a protocol error ended it.
    void roundComplete();
    void protocolError(const QString& name);

private:
    void onOpened();
    void onMessage(const QByteArray& bytes);
    void sendOrDrop(const QByteArray& message);
    void report(const QString& name, const QString& detail);

    StoreWorker& m_worker;
    SyncSession m_session;
    QString m_address;
    std::unique_ptr<RelayTransport> m_transport;
};

// For StoreConfig::makeExtension.
std::unique_ptr<WorkerExtension> makeSyncExtension(StoreWorker& worker);

} // namespace pantrel::store::sync
