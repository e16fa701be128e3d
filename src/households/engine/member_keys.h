#pragma once
// A person's key pair for households: the same on all their devices because it derives
// from their personal owner's encryption key, so joining a space on one device is enough.
// Space secrets reach a member sealed to their public key.
#include <QByteArray>
#include <QString>
#include <optional>

namespace pantrel::households {

struct MemberKeys {
    QByteArray publicKey; // 32 bytes, X25519
    QByteArray secretKey; // 32 bytes
    QString memberId;     // memberIdOf(publicKey)
};

// The seed of crypto_box_seed_keypair is crypto_kdf_derive_from_key(subkey 1, context
// "memberkp") of the 32-byte personal encryption key. Empty keys for a key of another size.
MemberKeys memberKeysFrom(const QByteArray& personalEncryptionKey);
// Base64url without padding (22 characters, the form of store ids) of the first 16 bytes
// of the 32-byte BLAKE2b hash of the public key; empty for a key that is not 32 bytes.
QString memberIdOf(const QByteArray& publicKey);

// crypto_box_seal of the message to the public key (empty for a key that is not 32 bytes),
// and its opening: nullopt when it was not sealed to these keys or was changed.
QByteArray sealTo(const QByteArray& publicKey, const QByteArray& message);
std::optional<QByteArray> openSealed(const MemberKeys& keys, const QByteArray& sealed);

// Up to two letters for a badge, upper case: the first letter of the first and of the last
// word ("Anna Berg" → "AB", "émile" → "É"); "?" when the name has no letter.
QString memberInitials(const QString& displayName);

} // namespace pantrel::households
