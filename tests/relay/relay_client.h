#pragma once
// A blocking WebSocket client for tests: connects, sends binary messages and waits for
// answers while running the event loop (the relay may run in the same thread).
#include <QEventLoop>
#include <QTimer>
#include <QWebSocket>
#include <deque>

namespace pantrel::relay::testing {

class RelayClient {
public:
    RelayClient()
    {
        QObject::connect(&ws, &QWebSocket::binaryMessageReceived,
                         [this](const QByteArray& m) { inbox.push_back(m); });
    }

    bool open(const QUrl& url, int timeoutMs = 5000)
    {
        ws.open(url);
        return waitFor(
                   [&] {
                       return ws.state() == QAbstractSocket::ConnectedState ||
                              ws.state() == QAbstractSocket::UnconnectedState;
                   },
                   timeoutMs) &&
               ws.state() == QAbstractSocket::ConnectedState;
    }

    void send(const QByteArray& message) { ws.sendBinaryMessage(message); }

    // The next message, or an empty array after the time-out.
    QByteArray next(int timeoutMs = 5000)
    {
        if (!waitFor([&] { return !inbox.empty(); }, timeoutMs))
            return {};
        QByteArray m = inbox.front();
        inbox.pop_front();
        return m;
    }

    QByteArray roundTrip(const QByteArray& message)
    {
        send(message);
        return next();
    }

    template <class Pred> static bool waitFor(Pred done, int timeoutMs)
    {
        QTimer timer;
        timer.setSingleShot(true);
        timer.start(timeoutMs);
        while (!done()) {
            if (!timer.isActive())
                return false;
            QEventLoop loop;
            QTimer::singleShot(5, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return true;
    }

    QWebSocket ws;
    std::deque<QByteArray> inbox;
};

} // namespace pantrel::relay::testing
