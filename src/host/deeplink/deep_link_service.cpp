/*
 * Lets one running instance receive the links of later launches over a local socket.
 * claimOrForward() first tries to hand its links to a listener; if that works the caller gets
 * false, otherwise this instance starts listening and gets true. Each connection carries one JSON
 * array, and the sender's disconnect marks its end. The receiver then emits urlsOpened, or
 * activationRequested when the array holds no strings.
 */
#include "host/deeplink/deep_link_service.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <unistd.h>

namespace pantrel::host {

namespace {

constexpr qint64 kMaxMessageBytes = 64 * 1024;

} // namespace

DeepLinkService::DeepLinkService(QString serverName, QObject* parent)
    : QObject(parent), m_name(std::move(serverName))
{
    // Frees the name when the application quits, even if this object lives longer; the
    // destructor's second release() then finds no server.
    if (auto* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &DeepLinkService::release);
}

DeepLinkService::~DeepLinkService()
{
    release();
}

QString DeepLinkService::defaultServerName(const QString& identifier)
{
    // The runtime folder belongs to the user alone, so no other account can take the name
    // first or listen in.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString name = identifier + u'-' + QString::number(::getuid()) + QStringLiteral(".sock");
    return folder.isEmpty() ? name : folder + u'/' + name;
}

QStringList DeepLinkService::linkArguments(const QStringList& arguments, const QString& scheme)
{
    QStringList links;
    // Starts at 1 to skip the program name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QUrl url(arguments[i]);
        if (url.isValid() && url.scheme().compare(scheme, Qt::CaseInsensitive) == 0)
            links.append(arguments[i]);
    }
    return links;
}

bool DeepLinkService::claimOrForward(const QStringList& launchUrls, int timeoutMs)
{
    // Forwarding comes first even without links: the empty array still reaches the running
    // instance and asks it to activate.
    if (forward(launchUrls, timeoutMs))
        return false;
    if (!listen())
        qWarning("[deep-link] cannot listen on %s; later links start their own instance",
                 qPrintable(m_name));
    m_current = launchUrls;
    // Emitted from the event loop, so receivers can still be connected after this call returns.
    if (!launchUrls.isEmpty())
        QTimer::singleShot(0, this, [this, launchUrls] { emit urlsOpened(launchUrls); });
    return true;
}

bool DeepLinkService::forward(const QStringList& urls, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(QJsonDocument(QJsonArray::fromStringList(urls)).toJson(QJsonDocument::Compact));
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    socket.disconnectFromServer();
    // The socket may already be closed here, and waiting is only valid while it is not.
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return true;
}

bool DeepLinkService::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &DeepLinkService::onConnection);
    if (m_server->listen(m_name))
        return true;
    // Nobody answered above, so a socket file left here belongs to an instance that died.
    QLocalServer::removeServer(m_name);
    // One retry, now that the leftover name has been removed.
    return m_server->listen(m_name);
}

bool DeepLinkService::isListening() const
{
    return m_server && m_server->isListening();
}

void DeepLinkService::release()
{
    if (m_server) {
        m_server->close();
        m_server->deleteLater();
        // The null pointer makes a repeated call harmless and ends the loop in onConnection().
        m_server = nullptr;
    }
}

void DeepLinkService::onConnection()
{
    // One signal may stand for several waiting connections, so the queue is drained; the server is
    // checked again on each round.
    while (QLocalSocket* socket = m_server ? m_server->nextPendingConnection() : nullptr) {
        connect(socket, &QLocalSocket::readyRead, this, [socket] {
            if (socket->bytesAvailable() > kMaxMessageBytes)
                socket->abort(); // a link list is small; anything larger is not ours
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { readFrom(socket); });
    }
}

void DeepLinkService::readFrom(QLocalSocket* socket)
{
    socket->deleteLater();
    // Reads one byte past the limit to tell a full message from an oversized one: 65,536 bytes are
    // accepted, 65,537 are dropped.
    const QByteArray message = socket->read(kMaxMessageBytes + 1);
    if (message.size() > kMaxMessageBytes)
        return;
    // A message cut short by a dying sender does not parse as an array and is ignored.
    const QJsonDocument doc = QJsonDocument::fromJson(message);
    if (!doc.isArray())
        return;
    QStringList urls;
    for (const QJsonValue& v : doc.array())
        if (v.isString())
            urls.append(v.toString());
    if (urls.isEmpty())
        emit activationRequested();
    else
        openUrls(urls);
}

void DeepLinkService::openUrls(const QStringList& urls)
{
    if (urls.isEmpty())
        return;
    m_current = urls;
    emit urlsOpened(urls);
}

} // namespace pantrel::host
