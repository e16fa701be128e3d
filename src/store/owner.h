#pragma once
// The application owner: recovery phrase and the keys derived from its entropy by
// SLIP-0021. Secrets live in the credential store, never in the database or the log.
#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <optional>

namespace pantrel::store {

struct Owner {
    QString id;               // 22-character Base64url of idBytes
    QByteArray idBytes;       // 16 bytes
    QByteArray encryptionKey; // 32 bytes
    QByteArray writeKey;      // 16 bytes
    QString mnemonic;         // BIP-39 phrase

    bool isNull() const { return id.isEmpty(); }
};

// SLIP-0021 node (64 bytes) for a label path below the master node of the secret.
QByteArray slip21Node(const QByteArray& secret, const QList<QByteArray>& labels);
inline QByteArray slip21Key(const QByteArray& node)
{
    return node.mid(32, 32);
}

// Derives the owner from 16 to 32 bytes of entropy.
Owner deriveOwner(const QByteArray& secret);
// A new owner from 32 random bytes (24-word phrase).
Owner createOwner();
// The owner of a valid phrase; nullopt for an invalid one.
std::optional<Owner> ownerFromMnemonic(const QString& phrase);

} // namespace pantrel::store

Q_DECLARE_METATYPE(pantrel::store::Owner)
