/*
 * Takes raw TCP sockets, checks the token in the HTTP head and passes accepted ones to a WebSocket
 * server that never listens itself. Each binary message then waits in its connection's queue:
 * pump() takes one at a time, handle() decodes it and updates subscriptions, the storage writes
 * what it carries, and answer() broadcasts the new changes and replies. m_peers and m_subscribers
 * mirror each other: a socket in an owner's subscriber set has that owner in its peer entry.
 * Changes from other nodes enter through onRemoteChanges() and share the broadcast packing.
 */
#include "relay/relay_server.h"

#include "relay/relay_log.h"
#include "store/sqlite/result.h"
#include "store/sync/protocol/reconcile.h"
#include "store/sync/protocol/sync_error.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketServer>
#include <algorithm>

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
    // Changes are packed greedily in the order of `which`. If changes 0 and 1 fit and 2 does not,
    // a message with 0 and 1 is closed and 2 opens the next one, which the check after the loop
    // sends off.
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
        // The storage opens before the listener, so a message that arrives finds it ready.
        m_storage = m_options.postgres.isEmpty()
                        ? openSqliteStorage(m_options.databasePath)
                        : openPostgresStorage(m_options.postgres, m_options.postgresWriters);
    } catch (const StorageError& e) {
        if (error)
            *error = QStringLiteral("cannot open the database: ") + QString::fromUtf8(e.what());
        return false;
    }
    m_storage->onRemoteChanges = [this](const QByteArray& owner, std::vector<Timestamp> stamps) {
        onRemoteChanges(owner, stamps);
    };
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
    m_health = new QTimer(this);
    connect(m_health, &QTimer::timeout, this, &RelayServer::logHealth);
    // Intervals under a second are raised to 1000 ms, so a configured 0 does not fire the timer
    // continuously.
    m_health->start(std::max(1000, m_options.healthIntervalMs));
    log(LogLevel::Info, QStringLiteral("listening on %1:%2 (storage: %3)")
                            .arg(m_options.address.toString())
                            .arg(m_tcp->serverPort())
                            .arg(m_options.postgres.isEmpty() ? QStringLiteral("SQLite")
                                                              : QStringLiteral("PostgreSQL")));
    return true;
}

quint16 RelayServer::port() const
{
    return m_tcp ? m_tcp->serverPort() : 0;
}

// Can be called again or before start(): each step checks what exists, and the storage is gone
// after the first run, so "stopped" is logged once per opened storage.
void RelayServer::stop()
{
    if (m_tcp)
        m_tcp->close();
    if (m_health)
        m_health->stop();
    const auto sockets = m_peers.keys();
    for (QWebSocket* s : sockets) {
        // Disconnected first, so that close() cannot bring in onDisconnected() to alter the maps
        // and schedule a second deletion.
        s->disconnect(this);
        s->close(QWebSocketProtocol::CloseCodeGoingAway);
        s->deleteLater();
    }
    // The maps are emptied before the storage closes: should a write complete during close(), its
    // callback finds no peer and sends nothing.
    m_peers.clear();
    m_subscribers.clear();
    if (m_storage) {
        m_storage->close();
        m_storage.reset();
        log(LogLevel::Info, QStringLiteral("stopped"));
    }
}

// Polls every 10 ms until no write is in flight, no peer is busy and every queue is empty, or
// until the timeout passes. Open connections are still served meanwhile, so a message that arrives
// during the wait also prolongs it. `done` runs from the event loop, never inside this call.
// Destroying the server first destroys the timer too, and then `done` does not run.
void RelayServer::drain(std::function<void()> done, int timeoutMs)
{
    if (m_tcp)
        m_tcp->close();
    auto* poll = new QTimer(this);
    QElapsedTimer clock;
    clock.start();
    // Messages already received are answered; a write in flight gets its acknowledgement.
    auto check = [this, poll, clock, timeoutMs, done = std::move(done)] {
        bool busy = m_storage && m_storage->writesInFlight() > 0;
        for (auto it = m_peers.cbegin(); !busy && it != m_peers.cend(); ++it)
            busy = it->busy || !it->queue.empty();
        if (busy && clock.elapsed() < timeoutMs)
            return;
        if (busy)
            log(LogLevel::Warning, QStringLiteral("stopping with writes still running"));
        poll->stop();
        // Deletion is deferred because this lambda belongs to the timer's connection and is still
        // running.
        poll->deleteLater();
        // Lets the last answers leave before the connections close.
        for (auto it = m_peers.cbegin(); it != m_peers.cend(); ++it)
            it.key()->flush();
        stop();
        done();
    };
    connect(poll, &QTimer::timeout, this, check);
    poll->start(10);
}

void RelayServer::logHealth()
{
    // Stays -1 in the report when counting fails, which tells that case from a relay with no
    // owners.
    qint64 owners = -1;
    try {
        owners = m_storage ? m_storage->ownerCount() : 0;
    } catch (const std::exception& e) {
        log(LogLevel::Warning, QStringLiteral("health: counting owners failed: %1").arg(e.what()));
    }
    log(LogLevel::Info,
        QStringLiteral("health: connections %1, owners %2, subscribed owners %3, changes written "
                       "%4 (%5 since the last report)")
            .arg(m_peers.size())
            .arg(owners)
            .arg(m_subscribers.size())
            .arg(m_stats.changesStored)
            .arg(m_stats.changesStored - m_changesAtLastHealth));
    m_changesAtLastHealth = m_stats.changesStored;
}

void RelayServer::onPendingTcp()
{
    while (QTcpSocket* socket = m_tcp->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { checkHandshake(socket); });
        // The receiver is the socket itself, so the disconnect(this) calls in checkHandshake()
        // leave this cleanup in place.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // A client that never completes its handshake is dropped.
        QTimer::singleShot(10000, socket, [socket] {
            // The mark is set once the token is accepted. A refused socket lacks it, so one still
            // open after its 401 is aborted here too.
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
        // An unfinished head waits for more bytes, but peek() returns at most 16384, so a head
        // without its blank line by then can never be accepted.
        if (head.size() >= kMaxHandshakeBytes)
            socket->abort();
        return;
    }
    socket->disconnect(this);
    const qsizetype lineEnd = head.indexOf("\r\n");
    const QList<QByteArray> parts = head.left(lineEnd).split(' ');
    bool allowed = m_options.tokens.isEmpty();
    // "GET /?token=abc HTTP/1.1" splits into three parts, and the middle one yields abc. With
    // tokens configured, any other number of parts is refused.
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
        // The entry must exist before a message arrives, since onBinary() drops messages of
        // unknown sockets.
        m_peers.insert(socket, {});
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
    // The peer's own list names the owners to clean up, so no scan over all subscribers is needed.
    // Messages still queued go with the entry.
    const QSet<QByteArray> owners = m_peers.take(socket).owners;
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
    auto it = m_peers.find(socket);
    if (it == m_peers.end())
        return;
    it->queue.push_back(bytes);
    pump(socket);
}

// Works the queue until it is empty, the peer waits for a write, or the connection is gone. When a
// write completes inside handle(), its callback calls pump() again; `pumping` makes that inner
// call return and the outer loop carries on, so the stack does not grow with the queue.
void RelayServer::pump(QWebSocket* socket)
{
    auto it = m_peers.find(socket);
    if (it == m_peers.end() || it->pumping)
        return;
    it->pumping = true;
    // handle() may complete a write at once (SQLite) or later (PostgreSQL), and may lose
    // the connection, so the peer is looked up again each time.
    while ((it = m_peers.find(socket)) != m_peers.end() && !it->busy && !it->queue.empty()) {
        const QByteArray bytes = std::move(it->queue.front());
        it->queue.pop_front();
        handle(socket, bytes);
    }
    if (it != m_peers.end())
        it->pumping = false;
}

void RelayServer::handle(QWebSocket* socket, const QByteArray& bytes)
{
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
    // Subscriptions change before the write is checked, so a refused write still leaves them
    // changed.
    if (request.subscription == Subscription::Subscribe) {
        m_subscribers[owner].insert(socket);
        m_peers[socket].owners.insert(owner);
    } else if (request.subscription == Subscription::Unsubscribe) {
        // operator[] creates a missing entry and the check below removes it again, so
        // unsubscribing from an owner that was never subscribed leaves nothing behind.
        m_subscribers[owner].remove(socket);
        if (m_subscribers[owner].isEmpty())
            m_subscribers.remove(owner);
        m_peers[socket].owners.remove(owner);
    }
    // A key without changes still goes through write(), where a mismatch is refused.
    if (request.changes.empty() && !request.writeKey) {
        answer(socket, request, {});
        return;
    }
    WriteRequest write;
    // Copied rather than moved, because answer() needs the request's timestamps and changes for
    // the broadcasts.
    write.ownerId = owner;
    write.writeKey = request.writeKey;
    write.timestamps = request.timestamps;
    write.changes = request.changes;
    write.quotaBytes = m_options.quotaBytes;
    // Must be set before write(), whose callback may run at once and clear it. Set afterwards, it
    // would block this queue for good.
    m_peers[socket].busy = true;
    QPointer<QWebSocket> guard(socket);
    auto shared = std::make_shared<SyncMessage>(std::move(request));
    m_storage->write(std::move(write), [this, guard, shared](WriteOutcome written) {
        if (!guard)
            return; // the connection went away; what was committed stays
        // A closed socket can outlive its peer entry until deleteLater() takes effect, so a live
        // guard alone does not prove that the connection is still there.
        auto it = m_peers.find(guard.data());
        if (it == m_peers.end())
            return;
        it->busy = false;
        // Answering before pumping keeps the replies in the order of the requests.
        answer(guard.data(), *shared, written);
        pump(guard.data());
    });
}

// Finishes one request with either an error reply, or broadcasts followed by the Response. A
// default `written`, as passed for a request that wrote nothing, has no error and no stored
// changes, so it goes straight to the ranges.
void RelayServer::answer(QWebSocket* socket, const SyncMessage& request,
                         const WriteOutcome& written)
{
    const QByteArray owner = ownerBytes(request.ownerId);
    if (written.error != ResponseError::NoError) {
        log(LogLevel::Info, QStringLiteral("owner %1: write refused (%2)")
                                .arg(ownerTag(owner))
                                .arg(int(written.error)));
        sendBinary(socket, response(request.ownerId, written.error));
        return;
    }
    try {
        m_stats.changesStored += written.stored.size();
        if (!written.stored.empty()) {
            const std::vector<QByteArray> outgoing = broadcasts(request, written.stored);
            for (QWebSocket* other : m_subscribers.value(owner)) {
                if (other == socket)
                    continue;
                for (const QByteArray& message : outgoing)
                    sendBinary(other, message);
                // Counts deliveries: 3 changes sent to 2 other connections add 6.
                m_stats.changesBroadcast += written.stored.size();
            }
            log(LogLevel::Debug, QStringLiteral("owner %1: stored %2 changes")
                                     .arg(ownerTag(owner))
                                     .arg(written.stored.size()));
        }

        SyncMessage header;
        header.ownerId = request.ownerId;
        header.type = MessageType::Response;
        MessageBuilder out(header);
        // Runs after the write, so the index and changes handed over include what this request
        // stored.
        if (!request.ranges.empty())
            answerRanges(m_storage->index(owner), request.ranges, m_storage->changes(owner), out);
        // Always answered: a bare Response tells the device this round is complete.
        sendBinary(socket, encodeMessage(out.take()));
    } catch (const std::exception& e) {
        log(LogLevel::Error,
            QStringLiteral("owner %1: storage failed: %2").arg(ownerTag(owner), e.what()));
        sendBinary(socket, response(request.ownerId, ResponseError::WriteError));
    }
}

// Changes another node stored: read back and forwarded to this node's subscribers.
void RelayServer::onRemoteChanges(const QByteArray& owner, const std::vector<Timestamp>& stamps)
{
    const auto subscribers = m_subscribers.value(owner);
    if (subscribers.isEmpty())
        return;
    SyncMessage carried;
    carried.ownerId = {};
    std::copy(owner.begin(), owner.end(), carried.ownerId.begin());
    try {
        auto rows = m_storage->read(owner, stamps);
        // A message lists its timestamps in order.
        std::sort(rows.begin(), rows.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [t, change] : rows) {
            carried.timestamps.push_back(t);
            carried.changes.push_back(std::move(change));
        }
    } catch (const std::exception& e) {
        log(LogLevel::Error, QStringLiteral("owner %1: reading another node's changes failed: %2")
                                 .arg(ownerTag(owner), e.what()));
        return;
    }
    // broadcasts() picks changes by index, so every position is listed: three rows give 0, 1, 2.
    // Timestamps the storage returned no row for are left out.
    std::vector<std::size_t> all(carried.changes.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = i;
    const std::vector<QByteArray> outgoing = broadcasts(carried, all);
    // No socket is skipped here, unlike in answer(), because the writer is connected to another
    // node.
    for (QWebSocket* s : subscribers) {
        for (const QByteArray& message : outgoing)
            sendBinary(s, message);
        m_stats.changesBroadcast += all.size();
    }
}

} // namespace pantrel::relay
