/*
 * Sends HTTP requests asynchronously, with one HttpExchange for each. An exchange reports the
 * head, then body chunks, then either finished or failed, and deletes itself afterwards. The first
 * address and every redirect target must pass scopeError(). A single timer limits first the wait
 * for headers and then each silence between data, and m_done keeps late events from acting on an
 * exchange that has ended. downloadPage() collects these signals into one page for a callback.
 */
#include "host/net/http_client.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>

namespace pantrel::host {

namespace {

const QString kCancelled = QStringLiteral("Request cancelled");

} // namespace

QByteArray HttpResponseHead::header(const QByteArray& name) const
{
    // The first match wins when a header is repeated. A missing header and one with an empty value
    // both give an empty result.
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

std::optional<QString> HttpClient::scopeError(const QUrl& url)
{
    if (!url.isValid() || url.isRelative())
        return QStringLiteral("Request refused: \"%1\" is not a valid absolute address")
            .arg(url.toString());
    const QString scheme = url.scheme().toLower();
    if (scheme != u"http" && scheme != u"https")
        return QStringLiteral("Request refused: missing permission to request \"%1:\" "
                              "addresses (the HTTP scope allows only http:// and https://)")
            .arg(scheme);
    // An address such as "http:/path" is valid and absolute for QUrl but names no host.
    if (url.host().isEmpty())
        return QStringLiteral("Request refused: \"%1\" has no host").arg(url.toString());
    return std::nullopt;
}

HttpClient::HttpClient(HttpSettings defaults, QObject* parent)
    : QObject(parent), m_network(new QNetworkAccessManager(this)), m_defaults(defaults)
{
    // Registers the type with Qt's meta-type system, which queued signal connections rely on to
    // carry a head.
    qRegisterMetaType<pantrel::host::HttpResponseHead>();
}

HttpExchange* HttpClient::send(const HttpRequest& request)
{
    // A request's own settings replace the defaults as a whole; the two are not merged field by
    // field.
    return new HttpExchange(m_network, request, request.settings.value_or(m_defaults), this);
}

HttpExchange* HttpClient::downloadPage(const QUrl& url, std::function<void(const HttpPage&)> done,
                                       HttpRequest options)
{
    options.url = url;
    HttpExchange* exchange = send(options);
    // Shared by the four handlers below and freed with their connections when the exchange is
    // deleted. Only one of finished and failed is emitted, so `done` runs once.
    auto page = std::make_shared<HttpPage>();
    connect(exchange, &HttpExchange::responseStarted, exchange,
            [page](const HttpResponseHead& head) { page->head = head; });
    connect(exchange, &HttpExchange::bodyChunk, exchange,
            [page](const QByteArray& chunk) { page->body.append(chunk); });
    connect(exchange, &HttpExchange::finished, exchange, [page, done] { done(*page); });
    connect(exchange, &HttpExchange::failed, exchange, [page, done](const QString& error) {
        page->error = error;
        // A failed page keeps the head if one arrived but drops the partial body, so it cannot
        // pass for a complete one.
        page->body.clear();
        done(*page);
    });
    return exchange;
}

HttpExchange::HttpExchange(QNetworkAccessManager* network, const HttpRequest& request,
                           const HttpSettings& settings, QObject* parent)
    : QObject(parent), m_settings(settings), m_network(network), m_url(request.url),
      m_method(request.method), m_headers(request.headers), m_body(request.body),
      m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] {
        // The timer is shared, so m_gotHeaders tells which of the two limits ran out.
        fail(m_gotHeaders ? QStringLiteral("Request timed out: no data received for %1 ms")
                                .arg(m_settings.readTimeoutMs)
                          : QStringLiteral("Request timed out: no response within %1 ms")
                                .arg(m_settings.connectTimeoutMs));
    });
    if (auto refused = HttpClient::scopeError(request.url)) {
        // Refusals arrive like any other failure, after the caller has connected.
        QTimer::singleShot(0, this, [this, error = *refused] { fail(error); });
        return;
    }
    sendCurrent();
}

// Redirects are followed here rather than by Qt, so every hop is checked against the scope
// and starts from a clean reply (Qt 6.4 repeats the headers of a 307 hop in the final reply).
void HttpExchange::sendCurrent()
{
    QNetworkRequest req(m_url);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                     QNetworkRequest::ManualRedirectPolicy);
    // Setting a raw header again replaces its value, so the last of several entries with the same
    // name is the one sent.
    for (const auto& [name, value] : m_headers)
        req.setRawHeader(name, value);
    // Cleared for each hop, which also gets a full connect limit of its own. The limits therefore
    // do not cap the total time of a redirected request.
    m_gotHeaders = false;
    m_reply = m_network->sendCustomRequest(req, m_method, m_body);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &HttpExchange::onMetaData);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpExchange::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &HttpExchange::onFinished);
    armTimer(m_settings.connectTimeoutMs);
}

void HttpExchange::armTimer(int ms)
{
    // Starting a running timer restarts its wait. A limit of zero or less turns the timeout off.
    if (ms > 0)
        m_timer->start(ms);
    else
        m_timer->stop();
}

namespace {

bool isFollowedRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Qt reports HTTP error statuses as content, protocol or server errors.
bool isStatusError(QNetworkReply* reply)
{
    // Without a status the server never answered, so the error came from the transport.
    if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return false;
    // Status 404 falls in the content range, 400 is the invalid-operation code and 500 falls in
    // the server range. A connection closed early lies outside all three and stays a failure even
    // after a 200 status.
    const int code = reply->error();
    return (code >= QNetworkReply::ContentAccessDenied &&
            code <= QNetworkReply::UnknownContentError) ||
           code == QNetworkReply::ProtocolInvalidOperationError ||
           (code >= QNetworkReply::InternalServerError &&
            code <= QNetworkReply::UnknownServerError);
}

} // namespace

void HttpExchange::onMetaData()
{
    if (m_done)
        return;
    m_gotHeaders = true;
    armTimer(m_settings.readTimeoutMs);
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (isFollowedRedirect(status) && m_reply->hasRawHeader("Location")) {
        // The body of a redirect is never read, so it cannot hold the request up.
        followRedirect();
        // Leaves whether the redirect was followed or failed: after a followed one m_reply already
        // belongs to the next hop.
        return;
    }
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // Stops early when the announced length is too large. A response without a length is caught in
    // onReadyRead as its bytes are counted.
    if (length.isValid() && length.toLongLong() > m_settings.maxBodyBytes)
        fail(QStringLiteral("Response body exceeds the size limit of %1 bytes")
                 .arg(m_settings.maxBodyBytes));
}

bool HttpExchange::followRedirect()
{
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A relative Location is resolved against the current address: "/b" keeps the scheme and host
    // and replaces the path. The scope check therefore sees the full target.
    const QUrl target = m_reply->url().resolved(QUrl::fromEncoded(m_reply->rawHeader("Location")));
    if (auto refused = HttpClient::scopeError(target)) {
        fail(*refused);
        return false;
    }
    // With a limit of 5, the fifth redirect is followed and the sixth fails; a limit of 0 refuses
    // the first.
    if (++m_redirects > m_settings.maxRedirects) {
        fail(QStringLiteral("Too many redirects (more than %1)").arg(m_settings.maxRedirects));
        return false;
    }
    // As browsers do: 303, and 301/302 after a POST, continue with a GET without body.
    if (status == 303 ? m_method != "HEAD"
                      : ((status == 301 || status == 302) && m_method == "POST")) {
        // 307 and 308 do not come here and repeat the method and body. A 303 turns a PUT into a
        // GET too, while HEAD stays HEAD.
        m_method = "GET";
        m_body.clear();
    }
    // The old reply must be disconnected before m_reply changes, or its late signals would run the
    // handlers against the new reply.
    m_reply->disconnect(this);
    m_reply->deleteLater();
    m_url = target;
    sendCurrent();
    return true;
}

void HttpExchange::emitHeadOnce()
{
    // Called from onReadyRead so the head precedes the first chunk, and from onFinished so a
    // response without a body still reports one.
    if (m_headSent)
        return;
    m_headSent = true;
    HttpResponseHead head;
    head.url = m_reply->url();
    head.status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    head.statusText = m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    for (const auto& pair : m_reply->rawHeaderPairs())
        head.headers.append({pair.first, pair.second});
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid())
        head.contentLength = length.toLongLong();
    emit responseStarted(head);
}

void HttpExchange::onReadyRead()
{
    if (m_done)
        return;
    m_gotHeaders = true;
    // Each arrival restarts the read limit, so it bounds a silence and not the whole download.
    armTimer(m_settings.readTimeoutMs);
    emitHeadOnce();
    if (m_done) // a receiver may cancel while handling the head
        return;
    const QByteArray chunk = m_reply->readAll();
    if (chunk.isEmpty())
        return;
    m_received += chunk.size();
    // With a limit of 100 bytes, chunks of 60 and 50 deliver the first and fail on the second,
    // which is not emitted.
    if (m_received > m_settings.maxBodyBytes) {
        fail(QStringLiteral("Response body exceeds the size limit of %1 bytes")
                 .arg(m_settings.maxBodyBytes));
        return;
    }
    emit bodyChunk(chunk);
}

void HttpExchange::onFinished()
{
    if (m_done)
        return;
    // An HTTP error status is still a response; only transport failures are errors here
    // (a connection lost part-way through the body among them).
    if (m_reply->error() != QNetworkReply::NoError && !isStatusError(m_reply)) {
        fail(m_reply->errorString());
        return;
    }
    // Delivers bytes still waiting in the reply before finished is reported.
    if (m_reply->bytesAvailable() > 0)
        onReadyRead();
    // onReadyRead may have ended the exchange, through the size limit or a receiver that
    // cancelled.
    if (m_done)
        return;
    emitHeadOnce();
    if (!m_done)
        complete();
}

void HttpExchange::cancel()
{
    // Cancelling reports failed() before this call returns. On an exchange that has already ended
    // it does nothing.
    if (!m_done)
        fail(kCancelled);
}

void HttpExchange::complete()
{
    // Set before the signal, so a receiver that calls cancel() from its handler cannot cause a
    // second report.
    m_done = true;
    m_timer->stop();
    if (m_reply)
        m_reply->deleteLater();
    emit finished();
    // Deletion waits for the event loop, so receivers can still use the exchange while handling
    // the signal. A pointer kept beyond that will dangle.
    deleteLater();
}

void HttpExchange::fail(const QString& error)
{
    // The first failure wins; later ones are dropped.
    if (m_done)
        return;
    m_done = true;
    m_timer->stop();
    if (m_reply) {
        // Keeps the reply from calling back into this exchange while it is being torn down.
        m_reply->disconnect(this);
        // Deleting an unfinished reply aborts its connection; abort() itself would report a
        // second error for a reply that already carries an HTTP error status.
        m_reply->deleteLater();
    }
    emit failed(error);
    deleteLater();
}

} // namespace pantrel::host
