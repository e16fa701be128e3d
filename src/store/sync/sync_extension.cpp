#include "store/sync/sync_extension.h"

#include "store/sqlite/result.h"
#include "store/sync/protocol/sync_error.h"
#include "store/sync/relay_address.h"

#include <QDebug>
#include <QTimer>

#ifndef PANTREL_DEFAULT_RELAY_URL
#define PANTREL_DEFAULT_RELAY_URL ""
#endif

namespace pantrel::store::sync {

QString defaultRelayUrl()
{
    return QStringLiteral(PANTREL_DEFAULT_RELAY_URL);
}

SyncExtension::SyncExtension(StoreWorker& worker)
    : m_worker(worker), m_session(worker),
      m_address(relayAddressOf(worker.config(), worker.credentials()))
{
    if (m_address.isEmpty())
        return;
    m_transport = std::make_unique<RelayTransport>(QUrl(m_address));
    connect(m_transport.get(), &RelayTransport::opened, this, &SyncExtension::onOpened);
    connect(m_transport.get(), &RelayTransport::messageReceived, this, &SyncExtension::onMessage);
    m_transport->addUser(worker.owner().idBytes);
}

SyncExtension::~SyncExtension()
{
    if (!m_transport)
        return;
    if (m_transport->isOpen())
        sendOrDrop(m_session.unsubscribeRequest());
    // The connection outlives this owner briefly: it flushes the Unsubscribe and closes
    // itself 100 ms after its last owner left.
    RelayTransport* transport = m_transport.release();
    transport->disconnect(this);
    transport->removeUser(m_worker.owner().idBytes);
    QTimer::singleShot(200, transport, &QObject::deleteLater);
}

void SyncExtension::report(const QString& name, const QString& detail)
{
    m_worker.reportError(StoreError{name, detail.isEmpty() ? name : detail});
    emit protocolError(name);
}

void SyncExtension::sendOrDrop(const QByteArray& message)
{
    try {
        m_transport->send(message);
    } catch (const SyncError& e) {
        // What it carried travels with the next reconciliation.
        qDebug().noquote() << "[sync]" << e.name();
    }
}

void SyncExtension::onOpened()
{
    try {
        sendOrDrop(m_session.initialRequest());
    } catch (const StoreException& e) {
        report(e.error().type, e.error().message);
    }
}

bool SyncExtension::reconcileNow()
{
    if (!m_transport || !m_transport->isOpen())
        return false;
    onOpened();
    return true;
}

void SyncExtension::afterMutate(StoreWorker&, const ChangeBatch& batch)
{
    if (!m_transport || !m_transport->isOpen() || batch.empty())
        return;
    sendOrDrop(m_session.pushRequest(batch));
}

void SyncExtension::onMessage(const QByteArray& bytes)
{
    try {
        const SyncSession::Outcome outcome = m_session.receive(bytes);
        if (outcome.answer)
            sendOrDrop(*outcome.answer);
        if (outcome.complete)
            emit roundComplete();
    } catch (const SyncError& e) {
        report(e.name(), e.detail());
        emit roundComplete();
    } catch (const StoreException& e) {
        report(e.error().type, e.error().message);
        emit roundComplete();
    }
}

std::unique_ptr<WorkerExtension> makeSyncExtension(StoreWorker& worker)
{
    return std::make_unique<SyncExtension>(worker);
}

} // namespace pantrel::store::sync
