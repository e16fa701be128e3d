/*
 * Serves canned or computed HTTP responses to tests over QTcpServer, driven by the event loop of
 * the thread it lives in. Bytes from a socket gather in m_buffers until a whole request is there;
 * it is then parsed, recorded in m_requests and answered by the handler registered for its path.
 * The answer goes out at once or through timers, which is how delays and slow bodies are made
 * without blocking. Call listen() before url() or port(), because the port is not known earlier.
 */
#include "http_test_server.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace pantrel::test {

namespace {

QByteArray reasonFor(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 303:
        return "See Other";
    case 307:
        return "Temporary Redirect";
    case 308:
        return "Permanent Redirect";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

} // namespace

HttpTestResponse HttpTestResponse::text(QByteArray body, QByteArray contentType)
{
    HttpTestResponse r;
    r.body = std::move(body);
    r.headers.append({"Content-Type", std::move(contentType)});
    return r;
}

HttpTestResponse HttpTestResponse::redirect(QByteArray location, int status)
{
    HttpTestResponse r;
    r.status = status;
    r.headers.append({"Location", std::move(location)});
    return r;
}

HttpTestResponse HttpTestResponse::noContent()
{
    HttpTestResponse r;
    r.status = 204;
    return r;
}

HttpTestServer::HttpTestServer(QObject* parent) : QObject(parent), m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &HttpTestServer::onConnection);
}

HttpTestServer::~HttpTestServer() = default;

bool HttpTestServer::listen()
{
    // Port 0 lets the system pick a free port, so servers running at the same time do not collide.
    return m_server->listen(QHostAddress::LocalHost, 0);
}

quint16 HttpTestServer::port() const
{
    return m_server->serverPort();
}

QUrl HttpTestServer::url(const QString& pathAndQuery) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(pathAndQuery));
}

void HttpTestServer::route(const QByteArray& path, HttpTestResponse response)
{
    // The handler keeps its own copy of the response and returns it for each request. Registering
    // a path again replaces its earlier handler.
    m_routes.insert(path, [response](const HttpTestRequest&) { return response; });
}

void HttpTestServer::route(const QByteArray& path, Handler handler)
{
    m_routes.insert(path, std::move(handler));
}

// Compares the path without its query, so "/a?b=1" and "/a" both count for "/a".
int HttpTestServer::requestCount(const QByteArray& path) const
{
    int n = 0;
    for (const auto& r : m_requests)
        n += r.path == path;
    return n;
}

void HttpTestServer::onConnection()
{
    // One newConnection signal may stand for several waiting sockets, so the queue is drained.
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // The buffer is keyed by the socket's address, so it must go before that address can
            // be reused. deleteLater() is needed because the socket is still emitting this signal.
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void HttpTestServer::onReadable(QTcpSocket* socket)
{
    // Once a request is answered its buffer is gone and the property is set, so later bytes on
    // that connection are ignored.
    if (!m_buffers.contains(socket) && socket->property("answered").toBool())
        return;
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    // A request may arrive in several reads. Until the blank line is in, the bytes stay in the
    // buffer for the next call.
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    HttpTestRequest request;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    // "/a?b=1" has its question mark at index 2, so the path becomes "/a"; without one the whole
    // target is the path.
    request.path = request.target.left(
        request.target.indexOf('?') < 0 ? request.target.size() : request.target.indexOf('?'));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
    }
    // A missing Content-Length reads as 0, which makes the request complete right after its
    // headers.
    const qsizetype bodyLength = request.headers.value("content-length").toLongLong();
    if (buffer.size() - (headerEnd + 4) < bodyLength)
        return; // wait for the rest of the request body
    request.body = buffer.mid(headerEnd + 4, bodyLength);
    // This ends the life of the buffer reference, so the body has to be copied out before it.
    m_buffers.remove(socket);
    socket->setProperty("answered", true);
    // Recorded before the handler runs, so a handler that calls requestCount() finds its own
    // request included.
    m_requests.append(request);
    respond(socket, request);
}

void HttpTestServer::respond(QTcpSocket* socket, const HttpTestRequest& request)
{
    // An unregistered path yields an empty function, which leads to the 404 below.
    const auto handler = m_routes.value(request.path);
    HttpTestResponse response =
        handler ? handler(request) : HttpTestResponse{404, {}, {}, "not found"};
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                      (response.reason.isEmpty() ? reasonFor(response.status) : response.reason) +
                      "\r\n";
    for (const auto& [name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    // The length is that of the full body even when less will be sent: 100 bytes with
    // closeAfterBytes at 40 announces 100 and delivers 40, which a client sees as a broken
    // download.
    if (response.sendContentLength && response.status != 204 && response.status != 304)
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";

    // The client may hang up during a header delay and the socket be deleted; the guarded pointer
    // then turns null and nothing is written.
    QPointer<QTcpSocket> guard(socket);
    auto send = [this, guard, head, response] {
        if (!guard)
            return;
        guard->write(head);
        QByteArray body = response.body;
        // Stalling takes precedence over closing early, and both over sending in pieces. A value
        // of 0 sends the headers alone.
        if (response.stallAfterBytes >= 0) {
            guard->write(body.left(response.stallAfterBytes));
            return; // keep the connection open and say nothing more
        }
        if (response.closeAfterBytes >= 0) {
            guard->write(body.left(response.closeAfterBytes));
            guard->disconnectFromHost();
            return;
        }
        writeBody(guard, body, response);
    };
    if (response.headerDelayMs > 0)
        QTimer::singleShot(response.headerDelayMs, this, send);
    else
        send();
}

void HttpTestServer::writeBody(QTcpSocket* socket, QByteArray body, HttpTestResponse response)
{
    // The last or sole piece, after which the connection closes. Ten bytes with a chunk size of 4
    // go out as 4, 4 and 2.
    if (response.chunkSize <= 0 || body.size() <= response.chunkSize) {
        socket->write(body);
        socket->disconnectFromHost();
        return;
    }
    socket->write(body.left(response.chunkSize));
    // Hands the piece to the system now, so that it is not held back and joined with the next one.
    socket->flush();
    QPointer<QTcpSocket> guard(socket);
    QTimer::singleShot(response.chunkDelayMs, this, [this, guard, body, response] {
        if (guard)
            writeBody(guard, body.mid(response.chunkSize), response);
    });
}

} // namespace pantrel::test
