#pragma once
// A small HTTP/1.1 server on 127.0.0.1 with an ephemeral port, for tests that download.
// Each route answers with a status, headers and a body, and can be made awkward on purpose:
// sent in slow pieces, stalled part-way, sent without a Content-Length, or delayed.
// One request per connection ("Connection: close").
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QUrl>
#include <functional>
#include <utility>

class QTcpServer;
class QTcpSocket;

namespace pantrel::test {

struct HttpTestRequest {
    QByteArray method;
    QByteArray target;                     // path and query as sent
    QByteArray path;                       // without the query
    QHash<QByteArray, QByteArray> headers; // lower-case names
    QByteArray body;
};

struct HttpTestResponse {
    int status = 200;
    QByteArray reason; // the standard phrase when empty
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    bool sendContentLength = true; // false: the body ends when the connection closes
    int chunkSize = 0;             // > 0: the body goes out in pieces of this size
    int chunkDelayMs = 0;          // pause between pieces
    int headerDelayMs = 0;         // pause before anything is sent
    int stallAfterBytes = -1;      // >= 0: send this much of the body, then go silent
    int closeAfterBytes = -1;      // >= 0: send this much of the body, then hang up

    static HttpTestResponse text(QByteArray body, QByteArray contentType = "text/plain");
    static HttpTestResponse redirect(QByteArray location, int status = 302);
    static HttpTestResponse noContent();
};

class HttpTestServer : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<HttpTestResponse(const HttpTestRequest&)>;

    explicit HttpTestServer(QObject* parent = nullptr);
    ~HttpTestServer() override;

    bool listen(); // 127.0.0.1, ephemeral port
    quint16 port() const;
    QUrl url(const QString& pathAndQuery = QStringLiteral("/")) const;

    void route(const QByteArray& path, HttpTestResponse response);
    void route(const QByteArray& path, Handler handler);

    QList<HttpTestRequest> requests() const { return m_requests; }
    int requestCount(const QByteArray& path) const;

private:
    void onConnection();
    void onReadable(QTcpSocket* socket);
    void respond(QTcpSocket* socket, const HttpTestRequest& request);
    void writeBody(QTcpSocket* socket, QByteArray body, HttpTestResponse response);

    QTcpServer* m_server;
    QHash<QByteArray, Handler> m_routes;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QList<HttpTestRequest> m_requests;
};

} // namespace pantrel::test
