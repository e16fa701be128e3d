/*
 * Runs one WebSocket on behalf of a set of owner ids. The first user triggers connectNow; a lost
 * connection goes through scheduleRetry, which drops the socket and starts a timer that leads back
 * to connectNow while users remain. When the set becomes empty, a second timer closes the socket.
 * All of this depends on the event loop of the object's thread.
 */
#include "store/sync/relay_transport.h"

#include "store/sync/protocol/sync_error.h"

#include <QRandomGenerator>
#include <QWebSocket>
#include <algorithm>
#include <cmath>

namespace pantrel::store::sync {

RelayTransport::RelayTransport(QUrl address, QObject* parent)
    : QObject(parent), m_address(std::move(address)),
      m_random([] { return QRandomGenerator::global()->generateDouble(); })
{
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &RelayTransport::connectNow);
    m_idleClose.setSingleShot(true);
    m_idleClose.setInterval(100);
    connect(&m_idleClose, &QTimer::timeout, this, [this] {
        // A user may have joined since the timer was started.
        if (!m_users.isEmpty())
            return;
        m_retry.stop();
        if (m_socket) {
            // Disconnected first, so that this deliberate close does not reach the handler that
            // counts a failure and schedules a retry.
            m_socket->disconnect(this);
            m_socket->close();
            m_socket->deleteLater();
            m_socket = nullptr;
        }
    });
}

RelayTransport::~RelayTransport()
{
    if (m_socket) {
        // Keeps the abort from calling back into an object that is being destroyed.
        m_socket->disconnect(this);
        m_socket->abort();
    }
}

int RelayTransport::retryDelayMs(int failures, double random01)
{
    // The third failure gives 4000 ms, spread by the random factor from 2000 to just under 6000.
    // The cap applies from the sixth failure on, before the spread.
    const double base =
        std::min(1000.0 * std::pow(2.0, double(std::max(failures, 1) - 1)), 30000.0);
    return int(std::floor(base * (0.5 + random01)));
}

bool RelayTransport::isOpen() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

void RelayTransport::addUser(const QByteArray& ownerId)
{
    m_users.insert(ownerId);
    m_idleClose.stop();
    // With a retry pending, a new user waits for it instead of cutting the delay short.
    if (!m_socket && !m_retry.isActive())
        connectNow();
}

void RelayTransport::removeUser(const QByteArray& ownerId)
{
    m_users.remove(ownerId);
    if (m_users.isEmpty())
        m_idleClose.start();
}

void RelayTransport::send(const QByteArray& message)
{
    // Nothing is queued for later; the caller decides what happens to a message refused here.
    if (!isOpen())
        throw SyncError(QStringLiteral("WebSocketSendError"),
                        QStringLiteral("the relay connection is not open"));
    m_socket->sendBinaryMessage(message);
}

void RelayTransport::connectNow()
{
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->deleteLater();
    }
    m_socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    m_socket->setMaxAllowedIncomingMessageSize(1'000'000);
    // Tracked per socket, so that a later disconnect is reported either as a failed attempt or as
    // the loss of an open connection.
    m_everOpened = false;
    connect(m_socket, &QWebSocket::connected, this, [this] {
        m_everOpened = true;
        emit opened();
    });
    connect(m_socket, &QWebSocket::binaryMessageReceived, this, &RelayTransport::messageReceived);
    // Text messages are not part of the protocol and are ignored.
    connect(m_socket, &QWebSocket::disconnected, this, [this] {
        scheduleRetry(m_everOpened ? QStringLiteral("WebSocketConnectionCloseError")
                                   : QStringLiteral("WebSocketConnectError"));
    });
    m_socket->open(m_address);
}

void RelayTransport::scheduleRetry(const QString& reason)
{
    ++m_failures;
    emit connectionLost(reason);
    if (m_socket) {
        // Runs inside the socket's own disconnected signal, so the socket is deleted later rather
        // than at once. Clearing the pointer lets addUser connect again.
        m_socket->disconnect(this);
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    // Without users no retry starts; the next addUser opens a connection.
    if (m_users.isEmpty())
        return;
    m_retry.start(retryDelayMs(m_failures, m_random()));
}

} // namespace pantrel::store::sync
