#pragma once
// The host's HTTP client: any http:// or https:// address, redirects followed, the body
// streamed as it arrives. A time-out and a body size cap keep a page request from hanging
// or filling memory forever.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>
#include <utility>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace pantrel::host {

using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

struct HttpSettings {
    int connectTimeoutMs = 30'000; // until the response headers arrive
    int readTimeoutMs = 30'000;    // longest silence while the body arrives
    qint64 maxBodyBytes = 64ll * 1024 * 1024;
    int maxRedirects = 20;
};

struct HttpRequest {
    QUrl url;
    QByteArray method = "GET";
    HttpHeaders headers;
    QByteArray body;
    std::optional<HttpSettings> settings; // the client's defaults when empty
};

struct HttpResponseHead {
    QUrl url; // the final address, after redirects
    int status = 0;
    QString statusText;
    HttpHeaders headers;
    std::optional<qint64> contentLength;

    QByteArray header(const QByteArray& name) const; // case-insensitive, first match
};

// One request in flight. It deletes itself after it has finished, failed or been cancelled;
// hold it in a QPointer.
class HttpExchange : public QObject {
    Q_OBJECT
public:
    void cancel(); // ends the exchange with "Request cancelled"
    bool isDone() const { return m_done; }

signals:
    void responseStarted(const pantrel::host::HttpResponseHead& head);
    void bodyChunk(const QByteArray& chunk);
    void finished();
    void failed(const QString& error);

private:
    friend class HttpClient;
    HttpExchange(QNetworkAccessManager* network, const HttpRequest& request,
                 const HttpSettings& settings, QObject* parent);
    void sendCurrent();
    void onMetaData();
    void onReadyRead();
    void onFinished();
    bool followRedirect();
    void emitHeadOnce();
    void fail(const QString& error);
    void complete();
    void armTimer(int ms);

    HttpSettings m_settings;
    QNetworkAccessManager* m_network = nullptr;
    QUrl m_url; // of the current hop
    QByteArray m_method;
    HttpHeaders m_headers;
    QByteArray m_body;
    int m_redirects = 0;
    QPointer<QNetworkReply> m_reply;
    QTimer* m_timer = nullptr;
    bool m_headSent = false;
    bool m_gotHeaders = false;
    bool m_done = false;
    qint64 m_received = 0;
};

struct HttpPage {
    HttpResponseHead head;
    QByteArray body;
    QString error; // empty on success (any HTTP status counts as success)
    bool ok() const { return error.isEmpty(); }
};

class HttpClient : public QObject {
    Q_OBJECT
public:
    explicit HttpClient(HttpSettings defaults = {}, QObject* parent = nullptr);

    const HttpSettings& settings() const { return m_defaults; }
    void setSettings(const HttpSettings& settings) { m_defaults = settings; }

    // Why the address is outside the client's scope, or nothing when it may be requested.
    static std::optional<QString> scopeError(const QUrl& url);

    // Starts the request; a refused address fails the exchange right after this returns.
    HttpExchange* send(const HttpRequest& request);

    // Collects the whole body; `done` runs exactly once (also on cancel).
    HttpExchange* downloadPage(const QUrl& url, std::function<void(const HttpPage&)> done,
                               HttpRequest options = {});

private:
    QNetworkAccessManager* m_network;
    HttpSettings m_defaults;
};

} // namespace pantrel::host

Q_DECLARE_METATYPE(pantrel::host::HttpResponseHead)
