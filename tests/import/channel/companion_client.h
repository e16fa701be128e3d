#pragma once
// A minimal companion for the import page's local channel, as a browser extension would
// speak it: connect with its origin, count the "pantrel:import:ready" announcements, send
// one "pantrel:import" message.
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QWebSocket>

namespace pantrel::test {

class CompanionClient : public QObject {
    Q_OBJECT
public:
    explicit CompanionClient(const QString& origin, QObject* parent = nullptr);

    // Connects to ws://127.0.0.1:port; true once the handshake succeeded (within `ms`).
    bool connectTo(quint16 port, int ms = 3000);
    bool isConnected() const;
    int readyCount() const { return m_ready; }

    // {"type":"pantrel:import","recipe":recipe,"sourceUrl":sourceUrl}
    void sendRecipe(const QJsonObject& recipe, const QString& sourceUrl);
    void sendText(const QString& text);

    static QJsonObject recipe(const QString& title);

private:
    QWebSocket m_socket;
    int m_ready = 0;
    bool m_refused = false;
};

} // namespace pantrel::test
