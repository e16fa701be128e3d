#pragma once
// The sync relay: accepts WebSocket connections (refusing a wrong token during the HTTP
// handshake), answers Requests with Responses from the owner's stored changes, and
// forwards new changes to the owner's other subscribed connections as Broadcasts.
// Single-threaded: everything runs on the thread of its event loop.
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <memory>

class QTcpServer;
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;

namespace pantrel::relay {

class RelayStorage;

struct RelayOptions {
    QHostAddress address = QHostAddress::LocalHost;
    quint16 port = 0; // 0: any free port (see RelayServer::port)
    QString databasePath;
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
    const RelayStats& stats() const { return m_stats; }

private:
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
    QHash<QWebSocket*, QSet<QByteArray>> m_subscriptions;
    RelayStats m_stats;
};

} // namespace pantrel::relay
