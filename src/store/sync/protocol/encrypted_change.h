#pragma once
// One change as it travels: a padded plaintext sealed with XChaCha20-Poly1305 under the
// owner's encryption key. The relay only ever sees the sealed form.
#include "store/sqlite/change.h"
#include "store/sqlite/timestamp.h"
#include "store/sync/protocol/protocol.h"

#include <QByteArray>
#include <array>
#include <cstdint>

namespace pantrel::store::sync {

using EncryptionKey = std::array<std::uint8_t, 32>;

// Plaintext layout with PADMÉ padding; the decoder ignores the padding.
QByteArray encodeChangePlaintext(const Timestamp& timestamp, const Change& change);
Change decodeChangePlaintext(const QByteArray& plaintext, Timestamp& innerTimestamp);

// nonce (24 bytes) | varint length | ciphertext with its 16-byte tag
QByteArray encryptChange(const EncryptionKey& key, const Timestamp& timestamp,
                         const Change& change);
// Throws "SymmetricCryptoDecryptError" when the seal does not open,
// "ProtocolTimestampMismatchError" when the inner timestamp is not `timestamp`, and
// "ProtocolInvalidDataError" for a malformed form.
Change decryptChange(const EncryptionKey& key, const Timestamp& timestamp,
                     const QByteArray& encrypted);

} // namespace pantrel::store::sync
