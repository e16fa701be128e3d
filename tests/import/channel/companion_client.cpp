#include "companion_client.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace pantrel::test {

CompanionClient::CompanionClient(const QString& origin, QObject* parent)
    : QObject(parent), socket_(origin)
{
    connect(&socket_, &QWebSocket::textMessageReceived, this, [this](const QString& text) {
        const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
        if (o.value(QStringLiteral("type")).toString() == QStringLiteral("pantrel:import:ready"))
            ++ready_;
    });
    connect(&socket_, &QWebSocket::disconnected, this, [this] { refused_ = true; });
    connect(&socket_, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
            [this] { refused_ = true; });
}

bool CompanionClient::connectTo(quint16 port, int ms)
{
    refused_ = false;
    socket_.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port)));
    (void)QTest::qWaitFor([&] { return isConnected() || refused_; }, ms);
    return isConnected();
}

bool CompanionClient::isConnected() const
{
    return socket_.state() == QAbstractSocket::ConnectedState;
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
    socket_.sendTextMessage(text);
    socket_.flush();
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
