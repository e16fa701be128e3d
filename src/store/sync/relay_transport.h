#pragma once
// One WebSocket connection to a relay address, kept open for the owners that use it:
// reconnects without limit after ⌊min(1000 × 2^(n−1), 30,000) × (0.5 + r)⌋ ms (n counts
// every failure or close since the transport was made, never reset), hands on binary
// messages only, and closes 100 ms after the last owner stopped using it.
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QUrl>
#include <functional>

class QWebSocket;

namespace pantrel::store::sync {

class RelayTransport : public QObject {
    Q_OBJECT
public:
    explicit RelayTransport(QUrl address, QObject* parent = nullptr);
    ~RelayTransport() override;

    static int retryDelayMs(int failures, double random01);

    const QUrl& address() const { return m_address; }
    bool isOpen() const;
    int failures() const { return m_failures; }

    // An owner starts or stops using the connection; the first one opens it.
    void addUser(const QByteArray& ownerId);
    void removeUser(const QByteArray& ownerId);
    // Sends a binary message; throws SyncError("WebSocketSendError") unless open.
    void send(const QByteArray& message);

    // For tests: the random draw r of the retry delay.
    void setRandomSource(std::function<double()> source) { m_random = std::move(source); }

signals:
    void opened();
    void messageReceived(const QByteArray& message);
    void connectionLost(const QString& reason); // "WebSocketConnectError", ...

private:
    void connectNow();
    void scheduleRetry(const QString& reason);

    QUrl m_address;
    QWebSocket* m_socket = nullptr;
    QSet<QByteArray> m_users;
    QTimer m_retry;
    QTimer m_idleClose;
    int m_failures = 0;
    bool m_everOpened = false;
    std::function<double()> m_random;
};

} // namespace pantrel::store::sync
