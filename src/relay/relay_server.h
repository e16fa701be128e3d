#pragma once
// The sync relay: accepts WebSocket connections (refusing a wrong token during the HTTP
// handshake), answers Requests with Responses from the owner's stored changes, and
// forwards new changes to the owner's other subscribed connections as Broadcasts (and, over
// a shared database, the changes other relay nodes stored). Single-threaded: everything
// runs on the thread of its event loop; writes may complete later, so each connection's
// messages are handled strictly one after the other.
#include "relay/relay_storage.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>

class QTcpServer;
class QTimer;
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;

namespace pantrel::relay {

struct RelayOptions {
    QHostAddress address = QHostAddress::LocalHost;
    quint16 port = 0;         // 0: any free port (see RelayServer::port)
    QString databasePath;     // SQLite file, used unless postgres is set
    QByteArray postgres;      // libpq connection string or URI: PostgreSQL storage
    int postgresWriters = 16; // connections carrying writes at once
    int healthIntervalMs = 60000;
    QStringList tokens;    // empty: no token needed
    qint64 quotaBytes = 0; // per owner; 0: no quota
};

struct RelayStats {
    quint64 messages = 0;
    quint64 changesStored = 0;
    quint64 changesBroadcast = 0;
};

class RelayServer : public QObject {
    Q_OBJECT
public:
    explicit RelayServer(RelayOptions options, QObject* parent = nullptr);
    ~RelayServer() override;

    // Opens the database and listens; false with a reason on failure.
    bool start(QString* error = nullptr);
    quint16 port() const;
    // Closes every connection and the database; what was acknowledged is on disk.
    void stop();
    // Stops accepting connections, lets every message already received finish (at most
    // `timeoutMs`), then stops and calls `done`.
    void drain(std::function<void()> done, int timeoutMs = 10000);
    const RelayStats& stats() const { return m_stats; }
    int connectionCount() const { return int(m_peers.size()); }

private:
    struct Peer {
        std::deque<QByteArray> queue;
        QSet<QByteArray> owners;
        bool busy = false;    // a write of this connection has not completed yet
        bool pumping = false; // its queue is being worked through
    };
    void pump(QWebSocket* socket);
    void handle(QWebSocket* socket, const QByteArray& bytes);
    void answer(QWebSocket* socket, const store::sync::SyncMessage& request,
                const WriteOutcome& written);
    void onRemoteChanges(const QByteArray& owner, const std::vector<store::Timestamp>& stamps);
    void logHealth();
    void onPendingTcp();
    void checkHandshake(QTcpSocket* socket);
    void onWebSocket();
    void onBinary(QWebSocket* socket, const QByteArray& bytes);
    void onDisconnected(QWebSocket* socket);
    void sendBinary(QWebSocket* socket, const QByteArray& bytes);

    RelayOptions m_options;
    std::unique_ptr<RelayStorage> m_storage;
    QTcpServer* m_tcp = nullptr;
    QWebSocketServer* m_ws = nullptr;
    QHash<QByteArray, QSet<QWebSocket*>> m_subscribers;
    QHash<QWebSocket*, Peer> m_peers;
    RelayStats m_stats;
    QTimer* m_health = nullptr;
    quint64 m_changesAtLastHealth = 0;
};

} // namespace pantrel::relay
