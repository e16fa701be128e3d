/*
 * Plays the companion's end of the import channel over a real WebSocket. The constructor ties the
 * socket's signals to a counter of ready announcements and a failure flag, and connectTo runs the
 * event loop until the socket connects or that flag is set. Sending relies on a connection made by
 * connectTo first, and announcements are counted while the test keeps processing events.
 */
#include "companion_client.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace pantrel::test {

CompanionClient::CompanionClient(const QString& origin, QObject* parent)
    : QObject(parent), m_socket(origin)
{
    connect(&m_socket, &QWebSocket::textMessageReceived, this, [this](const QString& text) {
        const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
        if (o.value(QStringLiteral("type")).toString() == QStringLiteral("pantrel:import:ready"))
            ++m_ready;
    });
    connect(&m_socket, &QWebSocket::disconnected, this, [this] { m_refused = true; });
    // QWebSocket has both a getter and a signal called error, so the signal must be picked by its
    // argument type.
    connect(&m_socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
            [this] { m_refused = true; });
}

bool CompanionClient::connectTo(quint16 port, int ms)
{
    // Left over from an earlier attempt, a set flag would end the wait below at once.
    m_refused = false;
    m_socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port)));
    (void)QTest::qWaitFor([&] { return isConnected() || m_refused; }, ms);
    return isConnected();
}

bool CompanionClient::isConnected() const
{
    return m_socket.state() == QAbstractSocket::ConnectedState;
}

void CompanionClient::sendRecipe(const QJsonObject& recipe, const QString& sourceUrl)
{
    const QJsonObject message{{QStringLiteral("type"), QStringLiteral("pantrel:import")},
                              {QStringLiteral("recipe"), recipe},
                              {QStringLiteral("sourceUrl"), sourceUrl}};
    sendText(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
}

void CompanionClient::sendText(const QString& text)
{
    m_socket.sendTextMessage(text);
    // Starts writing the buffered frame now instead of at a later turn of the event loop.
    m_socket.flush();
}

QJsonObject CompanionClient::recipe(const QString& title)
{
    return QJsonObject{
        {QStringLiteral("title"), title},
        {QStringLiteral("description"), QStringLiteral("Bright and sharp.")},
        {QStringLiteral("ingredients"),
         QJsonArray{QStringLiteral("3 lemons"), QStringLiteral("100 g sugar")}},
        {QStringLiteral("instructions"), QStringLiteral("<p>Zest the lemons.</p><p>Bake.</p>")},
        {QStringLiteral("categories"), QJsonArray{QStringLiteral("Dessert")}},
        {QStringLiteral("images"), QJsonArray{}},
        {QStringLiteral("servings"), QStringLiteral("8")},
        {QStringLiteral("rating"), 9}};
}

} // namespace pantrel::test
