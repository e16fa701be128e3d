#include "relay/relay_server.h"

#include "relay/relay_log.h"
#include "relay/relay_storage.h"
#include "store/result.h"
#include "store/sync/reconcile.h"
#include "store/sync/sync_error.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketServer>

namespace pantrel::relay {

using namespace pantrel::store;
using namespace pantrel::store::sync;

namespace {

constexpr qint64 kMaxHandshakeBytes = 16 * 1024;

QByteArray ownerBytes(const OwnerIdBytes& id)
{
    return QByteArray(reinterpret_cast<const char*>(id.data()), 16);
}

QByteArray response(const OwnerIdBytes& owner, ResponseError error)
{
    SyncMessage m;
    m.ownerId = owner;
    m.type = MessageType::Response;
    m.error = error;
    return encodeMessage(m);
}

// Broadcasts carry what fits; the rest reaches the other devices by reconciliation.
std::vector<QByteArray> broadcasts(const SyncMessage& request,
                                   const std::vector<std::size_t>& which)
{
    std::vector<QByteArray> out;
    SyncMessage header;
    header.ownerId = request.ownerId;
    header.type = MessageType::Broadcast;
    std::optional<MessageBuilder> builder;
    for (std::size_t i : which) {
        if (!builder)
            builder.emplace(header);
        if (!builder->addChange(request.timestamps[i], request.changes[i])) {
            if (!builder->isBare())
                out.push_back(encodeMessage(builder->take()));
            builder.emplace(header);
            builder->addChange(request.timestamps[i], request.changes[i]);
        }
    }
    if (builder && !builder->isBare())
        out.push_back(encodeMessage(builder->take()));
    return out;
}

} // namespace

RelayServer::RelayServer(RelayOptions options, QObject* parent)
    : QObject(parent), m_options(std::move(options))
{
}

RelayServer::~RelayServer()
{
    stop();
}

bool RelayServer::start(QString* error)
{
    try {
        m_storage = std::make_unique<RelayStorage>(m_options.databasePath);
    } catch (const StoreException& e) {
        if (error)
            *error = QStringLiteral("cannot open the database: ") + e.error().message;
        return false;
    }
    m_ws = new QWebSocketServer(QStringLiteral("pantrel-relay"), QWebSocketServer::NonSecureMode,
                                this);
    connect(m_ws, &QWebSocketServer::newConnection, this, &RelayServer::onWebSocket);
    m_tcp = new QTcpServer(this);
    connect(m_tcp, &QTcpServer::newConnection, this, &RelayServer::onPendingTcp);
    if (!m_tcp->listen(m_options.address, m_options.port)) {
        if (error)
            *error = QStringLiteral("cannot listen on %1:%2: %3")
                         .arg(m_options.address.toString())
                         .arg(m_options.port)
                         .arg(m_tcp->errorString());
        return false;
    }
    log(LogLevel::Info, QStringLiteral("listening on %1:%2")
                            .arg(m_options.address.toString())
                            .arg(m_tcp->serverPort()));
    return true;
}

quint16 RelayServer::port() const
{
    return m_tcp ? m_tcp->serverPort() : 0;
}

void RelayServer::stop()
{
    if (m_tcp)
        m_tcp->close();
    const auto sockets = m_subscriptions.keys();
    for (QWebSocket* s : sockets) {
        s->disconnect(this);
        s->close(QWebSocketProtocol::CloseCodeGoingAway);
        s->deleteLater();
    }
    m_subscriptions.clear();
    m_subscribers.clear();
    if (m_storage) {
        m_storage->close();
        m_storage.reset();
        log(LogLevel::Info, QStringLiteral("stopped"));
    }
}

void RelayServer::onPendingTcp()
{
    while (QTcpSocket* socket = m_tcp->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { checkHandshake(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // A client that never completes its handshake is dropped.
        QTimer::singleShot(10000, socket, [socket] {
            if (socket->property("pantrelAccepted").isNull())
                socket->abort();
        });
    }
}

// Reads the HTTP request head without consuming it; the WebSocket server then performs
// the handshake on the same bytes. A wrong or missing token is answered with 401 here,
// before any upgrade.
void RelayServer::checkHandshake(QTcpSocket* socket)
{
    const QByteArray head = socket->peek(kMaxHandshakeBytes);
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0) {
        if (head.size() >= kMaxHandshakeBytes)
            socket->abort();
        return;
    }
    socket->disconnect(this);
    const qsizetype lineEnd = head.indexOf("\r\n");
    const QList<QByteArray> parts = head.left(lineEnd).split(' ');
    bool allowed = m_options.tokens.isEmpty();
    if (!allowed && parts.size() == 3) {
        const QUrl target(QString::fromLatin1(parts[1]));
        const QString token =
            QUrlQuery(target.query()).queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded);
        allowed = m_options.tokens.contains(token);
    }
    if (!allowed) {
        log(LogLevel::Info, QStringLiteral("refused a connection from %1: wrong token")
                                .arg(socket->peerAddress().toString()));
        socket->write(
            "HTTP/1.1 401 Unauthorized\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }
    socket->setProperty("pantrelAccepted", true);
    socket->disconnect(this);
    m_ws->handleConnection(socket);
}

void RelayServer::onWebSocket()
{
    while (QWebSocket* socket = m_ws->nextPendingConnection()) {
        socket->setParent(this);
        socket->setMaxAllowedIncomingMessageSize(kMessageSizeLimit);
        m_subscriptions.insert(socket, {});
        connect(socket, &QWebSocket::binaryMessageReceived, this,
                [this, socket](const QByteArray& bytes) { onBinary(socket, bytes); });
        connect(socket, &QWebSocket::disconnected, this,
                [this, socket] { onDisconnected(socket); });
        log(LogLevel::Debug,
            QStringLiteral("connection from %1").arg(socket->peerAddress().toString()));
    }
}

void RelayServer::onDisconnected(QWebSocket* socket)
{
    const QSet<QByteArray> owners = m_subscriptions.take(socket);
    for (const QByteArray& owner : owners) {
        auto it = m_subscribers.find(owner);
        if (it != m_subscribers.end()) {
            it->remove(socket);
            if (it->isEmpty())
                m_subscribers.erase(it);
        }
    }
    socket->deleteLater();
}

void RelayServer::sendBinary(QWebSocket* socket, const QByteArray& bytes)
{
    socket->sendBinaryMessage(bytes);
}

void RelayServer::onBinary(QWebSocket* socket, const QByteArray& bytes)
{
    ++m_stats.messages;
    SyncMessage request;
    try {
        request = decodeMessage(bytes);
    } catch (const SyncError& e) {
        log(LogLevel::Debug, QStringLiteral("refused a message: %1").arg(e.name()));
        if (const auto owner = peekOwnerId(bytes)) {
            // A peer of another version learns ours from a bare Response.
            sendBinary(socket, response(*owner, e.name() == QLatin1String("ProtocolVersionError")
                                                    ? ResponseError::NoError
                                                    : ResponseError::SyncError));
        }
        return;
    }
    if (request.type != MessageType::Request) {
        sendBinary(socket, response(request.ownerId, ResponseError::SyncError));
        return;
    }
    const QByteArray owner = ownerBytes(request.ownerId);
    if (request.subscription == Subscription::Subscribe) {
        m_subscribers[owner].insert(socket);
        m_subscriptions[socket].insert(owner);
    } else if (request.subscription == Subscription::Unsubscribe) {
        m_subscribers[owner].remove(socket);
        m_subscriptions[socket].remove(owner);
    }

    try {
        WriteOutcome written;
        if (!request.changes.empty() || request.writeKey) {
            written = m_storage->write(owner, request.writeKey, request.timestamps, request.changes,
                                       m_options.quotaBytes);
            if (written.error != ResponseError::NoError) {
                log(LogLevel::Info, QStringLiteral("owner %1: write refused (%2)")
                                        .arg(ownerTag(owner))
                                        .arg(int(written.error)));
                sendBinary(socket, response(request.ownerId, written.error));
                return;
            }
        }
        m_stats.changesStored += written.stored.size();
        if (!written.stored.empty()) {
            const std::vector<QByteArray> outgoing = broadcasts(request, written.stored);
            for (QWebSocket* other : m_subscribers.value(owner)) {
                if (other == socket)
                    continue;
                for (const QByteArray& message : outgoing)
                    sendBinary(other, message);
                m_stats.changesBroadcast += written.stored.size();
            }
            log(LogLevel::Debug, QStringLiteral("owner %1: stored %2 changes")
                                     .arg(ownerTag(owner))
                                     .arg(written.stored.size()));
        }

        SyncMessage header;
        header.ownerId = request.ownerId;
        header.type = MessageType::Response;
        MessageBuilder answer(header);
        if (!request.ranges.empty())
            answerRanges(m_storage->index(owner), request.ranges, m_storage->changes(owner),
                         answer);
        // Always answered: a bare Response tells the device this round is complete.
        sendBinary(socket, encodeMessage(answer.take()));
    } catch (const StoreException& e) {
        log(LogLevel::Error,
            QStringLiteral("owner %1: storage failed: %2").arg(ownerTag(owner), e.error().type));
        sendBinary(socket, response(request.ownerId, ResponseError::WriteError));
    }
}

} // namespace pantrel::relay
