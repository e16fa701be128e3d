/*
 * Derives an owner's id and keys from one secret through chains of HMAC-SHA512. createOwner()
 * starts from random bytes and ownerFromMnemonic() from a phrase; both end in deriveOwner(), which
 * walks a separate label path for each value. Changing a label or the byte ranges taken would give
 * existing phrases a different owner.
 */
#include "store/owner.h"

#include "store/ids.h"
#include "store/mnemonic.h"

#include <sodium.h>

namespace pantrel::store {

namespace {

// Label texts of the owner's key paths: fixed for all time, the same on every device.
const QByteArray kRootLabel = QByteArrayLiteral("pantrel");
const QByteArray kIdLabel = QByteArrayLiteral("ownerId");
const QByteArray kEncryptionLabel = QByteArrayLiteral("encryptionKey");
const QByteArray kWriteLabel = QByteArrayLiteral("writeKey");

QByteArray hmacSha512(const QByteArray& key, const QByteArray& message)
{
    // The multi-part calls accept a key of any length; the one-shot function expects 32 bytes.
    crypto_auth_hmacsha512_state state;
    QByteArray out(crypto_auth_hmacsha512_BYTES, Qt::Uninitialized);
    crypto_auth_hmacsha512_init(&state, reinterpret_cast<const unsigned char*>(key.constData()),
                                size_t(key.size()));
    crypto_auth_hmacsha512_update(&state,
                                  reinterpret_cast<const unsigned char*>(message.constData()),
                                  static_cast<unsigned long long>(message.size()));
    crypto_auth_hmacsha512_final(&state, reinterpret_cast<unsigned char*>(out.data()));
    // The state is computed from the key, so it is wiped before the stack is reused.
    sodium_memzero(&state, sizeof state);
    return out;
}

} // namespace

QByteArray slip21Node(const QByteArray& secret, const QList<QByteArray>& labels)
{
    QByteArray node = hmacSha512(QByteArrayLiteral("Symmetric key seed"), secret);
    // The left half of a node keys the next step and the right half is what slip21Key() returns,
    // so a returned key does not lead to the nodes below it. SLIP-0021 puts the zero byte before
    // the label.
    for (const QByteArray& label : labels)
        node = hmacSha512(node.left(32), QByteArray(1, '\0') + label);
    return node;
}

Owner deriveOwner(const QByteArray& secret)
{
    Owner owner;
    owner.mnemonic = entropyToMnemonic(secret);
    // Bytes 32 to 47 of the node.
    owner.idBytes = slip21Key(slip21Node(secret, {kRootLabel, kIdLabel})).left(16);
    owner.id = idFromBytes(owner.idBytes);
    owner.encryptionKey = slip21Key(slip21Node(secret, {kRootLabel, kEncryptionLabel}));
    owner.writeKey = slip21Key(slip21Node(secret, {kRootLabel, kWriteLabel})).left(16);
    return owner;
}

Owner createOwner()
{
    QByteArray secret(32, Qt::Uninitialized);
    randombytes_buf(secret.data(), size_t(secret.size()));
    return deriveOwner(secret);
}

std::optional<Owner> ownerFromMnemonic(const QString& phrase)
{
    const auto entropy = mnemonicToEntropy(phrase);
    if (!entropy)
        return std::nullopt;
    return deriveOwner(*entropy);
}

} // namespace pantrel::store
