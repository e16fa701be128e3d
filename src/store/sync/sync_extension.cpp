/*
 * Connects the store worker to the relay, with one SyncSession for each synced owner and one
 * transport shared by them. An opened connection makes each session send its initial request;
 * incoming messages are routed by owner id to a session, whose outcome becomes an answer, signals
 * or a reported error. Local changes are split by owner and pushed directly while the connection
 * is open. The session built from the worker alone stays first in m_sessions, which other methods
 * rely on.
 */
#include "store/sync/sync_extension.h"

#include "store/sqlite/result.h"
#include "store/sync/protocol/sync_error.h"
#include "store/sync/relay_address.h"

#include <QDebug>
#include <QTimer>
#include <algorithm>

#ifndef PANTREL_DEFAULT_RELAY_URL
#define PANTREL_DEFAULT_RELAY_URL ""
#endif

namespace pantrel::store::sync {

QString defaultRelayUrl()
{
    return QStringLiteral(PANTREL_DEFAULT_RELAY_URL);
}

SyncExtension::SyncExtension(StoreWorker& worker)
    : m_worker(worker), m_address(relayAddressOf(worker.config(), worker.credentials()))
{
    m_sessions.push_back(std::make_unique<SyncSession>(worker));
    for (const SpaceOwner& space : worker.spaces())
        if (space.syncs())
            m_sessions.push_back(std::make_unique<SyncSession>(worker, space.owner));
    // The sessions exist even without a transport, so the other methods test m_transport before
    // using it.
    if (m_address.isEmpty())
        return;
    m_transport = std::make_unique<RelayTransport>(QUrl(m_address));
    connect(m_transport.get(), &RelayTransport::opened, this, &SyncExtension::onOpened);
    connect(m_transport.get(), &RelayTransport::messageReceived, this, &SyncExtension::onMessage);
    connect(m_transport.get(), &RelayTransport::connectionLost, this,
            [this](const QString& reason) { m_worker.noteSyncConnection(false, reason); });
    // Comes after the signals are connected, because the first addUser already opens the
    // connection.
    for (const auto& session : m_sessions)
        m_transport->addUser(session->ownerId());
}

SyncExtension::~SyncExtension()
{
    if (!m_transport)
        return;
    // Has to happen before the release below, as sendOrDrop sends through m_transport.
    if (m_transport->isOpen())
        for (const auto& session : m_sessions)
            sendOrDrop(session->unsubscribeRequest());
    // The connection outlives this owner briefly: it flushes the Unsubscribe and closes
    // itself 100 ms after its last owner left.
    RelayTransport* transport = m_transport.release();
    // From here on, no signal of the transport may reach this object, which is about to go.
    transport->disconnect(this);
    for (const auto& session : m_sessions)
        transport->removeUser(session->ownerId());
    // 200 ms leaves room for the transport's 100 ms idle close to run before it is deleted.
    QTimer::singleShot(200, transport, &QObject::deleteLater);
}

SyncSession* SyncExtension::sessionOf(const QByteArray& ownerId)
{
    for (const auto& session : m_sessions)
        if (session->ownerId() == ownerId)
            return session.get();
    return nullptr;
}

void SyncExtension::report(const QString& name, const QString& detail)
{
    // An error without detail uses its name as the message.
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

void SyncExtension::start(SyncSession& session)
{
    // A store error is caught for each session, so one owner's failure does not keep onOpened from
    // starting the others.
    try {
        sendOrDrop(session.initialRequest());
    } catch (const StoreException& e) {
        report(e.error().type, e.error().message);
    }
}

void SyncExtension::onOpened()
{
    m_worker.noteSyncConnection(true, {});
    for (const auto& session : m_sessions)
        start(*session);
}

bool SyncExtension::reconcileNow()
{
    if (!m_transport || !m_transport->isOpen())
        return false;
    // Sends the initial requests again over the connection that is already open, just as after
    // connecting.
    onOpened();
    return true;
}

// Builds the new session list by moving surviving sessions out of the old one, so they keep their
// state. A moved entry is left null, and whatever is still non-null after the loop belongs to a
// space that no longer syncs.
void SyncExtension::spacesChanged(StoreWorker& worker)
{
    std::vector<std::unique_ptr<SyncSession>> kept;
    kept.push_back(std::move(m_sessions.front()));
    for (const SpaceOwner& space : worker.spaces()) {
        if (!space.syncs())
            continue;
        // Skips the first entry, moved out above; the null check passes over sessions already
        // taken.
        auto found = std::find_if(m_sessions.begin() + 1, m_sessions.end(), [&](const auto& s) {
            return s && s->ownerId() == space.owner.idBytes;
        });
        if (found != m_sessions.end()) {
            kept.push_back(std::move(*found));
            continue;
        }
        kept.push_back(std::make_unique<SyncSession>(worker, space.owner));
        if (m_transport) {
            // Registered even while the connection is down: onOpened then starts the session, and
            // only an open connection needs the start here.
            m_transport->addUser(space.owner.idBytes);
            if (m_transport->isOpen())
                start(*kept.back());
        }
    }
    for (auto& gone : m_sessions) {
        if (!gone || !m_transport)
            continue;
        // Unsubscribes before leaving, since removing the last user begins the closing of the
        // connection.
        if (m_transport->isOpen())
            sendOrDrop(gone->unsubscribeRequest());
        m_transport->removeUser(gone->ownerId());
    }
    // Destroys the dropped sessions, so it must follow the loop that still uses them.
    m_sessions = std::move(kept);
}

void SyncExtension::afterMutate(StoreWorker&, const ChangeBatch& batch)
{
    // Changes made while the connection is closed are not queued here.
    if (!m_transport || !m_transport->isOpen() || batch.empty())
        return;
    const QByteArray& own = m_worker.owner().idBytes;
    for (const auto& session : m_sessions) {
        const QByteArray& id = session->ownerId();
        ChangeBatch part;
        // A change without an owner id belongs to the worker's own owner. With owners "", A, "",
        // the own session pushes two changes and the session of A one.
        for (const StampedChange& c : batch)
            if (c.second.ownerId.isEmpty() ? id == own : c.second.ownerId == id)
                part.push_back(c);
        if (!part.empty())
            sendOrDrop(session->pushRequest(part));
    }
}

void SyncExtension::finishRound(const QByteArray& ownerId)
{
    // roundComplete speaks for the worker's own owner only; ownerRoundComplete follows for each
    // owner, including that one.
    if (ownerId == m_worker.owner().idBytes)
        emit roundComplete();
    emit ownerRoundComplete(ownerId);
}

void SyncExtension::onMessage(const QByteArray& bytes)
{
    // The owner is read ahead of the full decoding, to choose the session. When none can be read,
    // the message goes to the worker's own owner.
    const auto owner = peekOwnerId(bytes);
    const QByteArray ownerId =
        owner ? QByteArray(reinterpret_cast<const char*>(owner->data()), qsizetype(owner->size()))
              : m_worker.owner().idBytes;
    SyncSession* session = sessionOf(ownerId);
    if (!session) {
        if (m_worker.space(ownerId)) // a space this device stopped syncing a moment ago
            return;
        session = m_sessions.front().get(); // which refuses a message for another owner
    }
    try {
        // The answer goes out before the signals, and stored changes are announced before the end
        // of the round, so a listener to both hears of the data first.
        const SyncSession::Outcome outcome = session->receive(bytes);
        if (outcome.answer)
            sendOrDrop(*outcome.answer);
        if (outcome.stored > 0)
            emit ownerChangesStored(ownerId);
        if (outcome.complete)
            finishRound(ownerId);
    } catch (const SyncError& e) {
        report(e.name(), e.detail());
        // A failed round is finished as well, so that listeners do not wait forever. The
        // completion signals therefore say that a round ended, not that it succeeded.
        finishRound(ownerId);
    } catch (const StoreException& e) {
        report(e.error().type, e.error().message);
        finishRound(ownerId);
    }
}

std::unique_ptr<WorkerExtension> makeSyncExtension(StoreWorker& worker)
{
    return std::make_unique<SyncExtension>(worker);
}

} // namespace pantrel::store::sync
