/*
 * Receives recipes from a companion over a WebSocket server on this machine and hands them on as a
 * signal. A connection must first present an origin from the list given to the constructor;
 * onConnection then takes it in, up to a fixed number of clients, and limits the size of its
 * messages. Each text message goes through parseImportMessage, which yields a complete recipe or
 * nothing, and only a complete one is emitted. The client list is shared by onConnection, the
 * disconnect handler, announceReady and close, so a socket must leave it before it is deleted.
 */
#include "import/channel/import_channel.h"

#include <QDebug>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QWebSocket>
#include <QWebSocketCorsAuthenticator>
#include <QWebSocketServer>

namespace pantrel::import {

namespace {

const QString kReadyType = QStringLiteral("pantrel:import:ready");
const QString kImportType = QStringLiteral("pantrel:import");

// A list of texts, or nothing when the value is neither absent nor a list of texts.
std::optional<QStringList> textList(const QJsonValue& value)
{
    QStringList out;
    if (value.isUndefined() || value.isNull())
        return out;
    if (!value.isArray())
        return std::nullopt;
    // One wrong item refuses the whole list: ["salt", 3] gives nothing, not a list with just salt.
    for (const QJsonValue& item : value.toArray()) {
        if (!item.isString())
            return std::nullopt;
        out << item.toString();
    }
    return out;
}

// An optional text field: absent or null gives nothing; a non-text value refuses the record.
bool optionalText(const QJsonObject& object, const char* key, std::optional<QString>& out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isString())
        return false;
    out = value.toString();
    return true;
}

} // namespace

std::optional<IncomingRecipe> parseImportMessage(const QByteArray& message)
{
    // Checked before parsing, so an oversized message costs no JSON work. The cap counts UTF-8
    // bytes, and a message of exactly that size still passes.
    if (message.size() > kImportMessageCap)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(message, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("type")).toString() != kImportType)
        return std::nullopt;
    // A missing recipe, or one that is not an object, becomes an empty object here and is then
    // refused for its missing title.
    const QJsonObject r = object.value(QStringLiteral("recipe")).toObject();
    const QJsonValue title = r.value(QStringLiteral("title"));
    if (!title.isString() || title.toString().isEmpty())
        return std::nullopt;

    // The whole record is checked before anything is written, so a malformed companion
    // message never leaves half a recipe behind.
    IncomingRecipe incoming;
    ExtractedRecipe& recipe = incoming.recipe;
    recipe.title = title.toString();
    const auto ingredients = textList(r.value(QStringLiteral("ingredients")));
    const auto categories = textList(r.value(QStringLiteral("categories")));
    const auto images = textList(r.value(QStringLiteral("images")));
    if (!ingredients || !categories || !images)
        return std::nullopt;
    recipe.ingredients = *ingredients;
    recipe.categories = *categories;
    recipe.images = *images;
    std::optional<QString> instructions;
    if (!optionalText(r, "description", recipe.description) ||
        !optionalText(r, "prepTime", recipe.prepTime) ||
        !optionalText(r, "cookTime", recipe.cookTime) ||
        !optionalText(r, "totalTime", recipe.totalTime) ||
        !optionalText(r, "servings", recipe.servings) ||
        !optionalText(r, "instructions", instructions))
        return std::nullopt;
    recipe.instructions = instructions.value_or(QString());
    // Only a JSON number counts: 4.5 is taken, the text "4.5" refuses the record, and absent or
    // null leaves the rating unset.
    const QJsonValue rating = r.value(QStringLiteral("rating"));
    if (rating.isDouble())
        recipe.rating = rating.toDouble();
    else if (!rating.isUndefined() && !rating.isNull())
        return std::nullopt;
    // The source stands beside the recipe in the outer object. It is optional, and a value of the
    // wrong type is ignored and does not refuse the record.
    const QJsonValue source = object.value(QStringLiteral("sourceUrl"));
    if (source.isString() && !source.toString().isEmpty())
        incoming.sourceUrl = source.toString();
    return incoming;
}

// Splits the preference at spaces and commas: "a/, * b//" gives a and b. Trailing slashes go
// because browsers send origins without them. The wildcard and null are dropped, since the check
// is by exact match and null is what browsers send for pages without an origin of their own.
QStringList allowedOrigins(const QString& preference)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    QStringList out;
    for (const QString& part : preference.split(separators, Qt::SkipEmptyParts)) {
        QString origin = part.trimmed();
        while (origin.endsWith(u'/'))
            origin.chop(1);
        if (!origin.isEmpty() && origin != QStringLiteral("*") && origin != QStringLiteral("null"))
            out << origin;
    }
    return out;
}

ImportChannel::ImportChannel(QStringList allowedOrigins, QObject* parent)
    : QObject(parent), m_origins(std::move(allowedOrigins))
{
}

ImportChannel::~ImportChannel()
{
    close();
}

bool ImportChannel::open(quint16 port)
{
    // A second call keeps the running server and ignores the port it is given.
    if (m_server)
        return true;
    m_server = new QWebSocketServer(QStringLiteral("Pantrel import"),
                                    QWebSocketServer::NonSecureMode, this);
    m_server->setMaxPendingConnections(kImportChannelClients);
    m_server->setHandshakeTimeout(std::chrono::milliseconds(3000));
    connect(m_server, &QWebSocketServer::originAuthenticationRequired, this,
            [this](QWebSocketCorsAuthenticator* auth) {
                // Trimmed the same way as in allowedOrigins, so both sides compare equal. A client
                // that sends no origin is refused, and an empty list refuses everyone.
                QString origin = auth->origin();
                while (origin.endsWith(u'/'))
                    origin.chop(1);
                auth->setAllowed(!origin.isEmpty() && m_origins.contains(origin));
            });
    connect(m_server, &QWebSocketServer::newConnection, this, &ImportChannel::onConnection);
    // Listens on the loopback address only, so other machines cannot connect. With port 0 the
    // system picks a free one, which port() then reports.
    if (!m_server->listen(QHostAddress::LocalHost, port)) {
        qWarning().noquote() << "[import] the companion channel cannot listen on port" << port
                             << ":" << m_server->errorString();
        // Cleared after a failure so that a later open tries again and does not take the channel
        // for open.
        delete m_server;
        m_server = nullptr;
        return false;
    }
    return true;
}

void ImportChannel::close()
{
    for (QWebSocket* client : std::as_const(m_clients)) {
        // Has to come before abort, which can emit disconnected at once: the handler would then
        // remove the socket from m_clients while this loop walks over it.
        client->disconnect(this);
        client->abort();
        client->deleteLater();
    }
    m_clients.clear();
    if (m_server) {
        m_server->close();
        m_server->deleteLater();
        m_server = nullptr;
    }
}

bool ImportChannel::isOpen() const
{
    return m_server && m_server->isListening();
}

quint16 ImportChannel::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

void ImportChannel::onConnection()
{
    // Takes every waiting connection, since several may have queued up by the time this runs.
    while (QWebSocket* socket = m_server ? m_server->nextPendingConnection() : nullptr) {
        // The server's own limit covers only connections still waiting; this one covers those
        // already taken in. A socket over the limit is dropped before it joins the list.
        if (m_clients.size() >= kImportChannelClients) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // Pending sockets belong to the server; taking them over leaves their deletion to close
        // and the disconnect handler.
        socket->setParent(this);
        // Makes the socket itself stop an oversized message before it is delivered whole;
        // parseImportMessage checks the same cap again.
        socket->setMaxAllowedIncomingMessageSize(kImportMessageCap);
        socket->setMaxAllowedIncomingFrameSize(kImportMessageCap);
        m_clients.append(socket);
        connect(socket, &QWebSocket::textMessageReceived, this, [this](const QString& text) {
            const QByteArray bytes = text.toUtf8();
            // A message that does not parse is dropped without a reply, and the connection stays
            // open.
            if (auto incoming = parseImportMessage(bytes))
                emit recipeReceived(*incoming);
        });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            m_clients.removeOne(socket);
            socket->deleteLater();
        });
    }
}

// Reaches only the clients connected at this moment; one that connects later hears nothing until
// the next call.
void ImportChannel::announceReady()
{
    static const QString ready =
        QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("type"), kReadyType}})
                              .toJson(QJsonDocument::Compact));
    for (QWebSocket* client : std::as_const(m_clients))
        client->sendTextMessage(ready);
}

} // namespace pantrel::import
