#pragma once
// The local message channel of the import page: a WebSocket endpoint on 127.0.0.1 that a
// companion browser extension reaches while the page waits for a recipe. The page announces
// "pantrel:import:ready"; the companion answers with one "pantrel:import" message carrying
// the recipe it extracted. Only origins the user allowed may connect, so no web page can
// push recipes into the library. docs/import-channel.md describes the protocol.
#include "import/extract/extracted_recipe.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

class QWebSocket;
class QWebSocketServer;

namespace pantrel::import {

inline constexpr quint16 kImportChannelPort = 47813;
// Larger text messages are dropped unread (the connection closes).
inline constexpr qint64 kImportMessageCap = 4 * 1024 * 1024;
inline constexpr int kImportChannelClients = 4;
// The preference holding the allowed origins ("chrome-extension://<id>", ...), separated by
// commas or white space; empty or absent: nobody may connect.
inline constexpr const char* kImportOriginsKey = "pantrel-import-origins";

struct IncomingRecipe {
    ExtractedRecipe recipe;
    std::optional<QString> sourceUrl;
};

// A "pantrel:import" message whose recipe has a non-empty title, or nothing (another type,
// malformed JSON, a recipe without title, fields of the wrong kind).
std::optional<IncomingRecipe> parseImportMessage(const QByteArray& message);

// The allowed origins of the preference text.
QStringList allowedOrigins(const QString& preference);

class ImportChannel : public QObject {
    Q_OBJECT
public:
    explicit ImportChannel(QStringList allowedOrigins, QObject* parent = nullptr);
    ~ImportChannel() override;

    // Listens on 127.0.0.1:port (0: any free port); false when the port is taken.
    bool open(quint16 port = kImportChannelPort);
    void close();
    bool isOpen() const;
    quint16 port() const;

    // Sends {"type":"pantrel:import:ready"} to every connected companion.
    void announceReady();

signals:
    void recipeReceived(const pantrel::import::IncomingRecipe& incoming);

private:
    void onConnection();

    QStringList m_origins;
    QWebSocketServer* m_server = nullptr;
    QList<QWebSocket*> m_clients;
};

} // namespace pantrel::import

Q_DECLARE_METATYPE(pantrel::import::IncomingRecipe)
