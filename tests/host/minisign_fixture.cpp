/*
 * Makes throwaway minisign keys with libsodium and writes keys and signatures in minisign's text
 * format. A pair from generate() carries a random key id, which goes into both the public key and
 * every signature, so that a verifier can match the two before it checks any signature.
 */
#include "minisign_fixture.h"

#include <sodium.h>

namespace pantrel::test {

namespace {

QByteArray bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace

MinisignKeyPair MinisignKeyPair::generate()
{
    // sodium_init returns 1 when the library is already set up, so only a negative result is a
    // failure and generate() can be called repeatedly.
    if (sodium_init() < 0)
        qFatal("libsodium failed to initialise");
    MinisignKeyPair pair;
    crypto_sign_keypair(pair.publicKey.data(), pair.secretKey.data());
    randombytes_buf(pair.keyId.data(), pair.keyId.size());
    return pair;
}

QString MinisignKeyPair::publicKeyLine() const
{
    // 2 + 8 + 32 = 42 bytes, which gives 56 Base64 characters without padding.
    return QString::fromLatin1(
        ("Ed" + bytes(keyId.data(), 8) + bytes(publicKey.data(), 32)).toBase64());
}

QString MinisignKeyPair::publicKeyBase64File() const
{
    const QByteArray file = "untrusted comment: minisign public key " +
                            bytes(keyId.data(), 8).toHex().toUpper() + "\n" +
                            publicKeyLine().toLatin1() + "\n";
    return QString::fromLatin1(file.toBase64());
}

QString MinisignKeyPair::sign(const QByteArray& data, bool prehashed,
                              const QByteArray& trustedComment) const
{
    unsigned char hash[crypto_generichash_BYTES_MAX];
    const auto* message = reinterpret_cast<const unsigned char*>(data.constData());
    std::size_t messageSize = std::size_t(data.size());
    // In prehashed form the 64-byte hash is signed in place of the data; the legacy form signs the
    // data itself.
    if (prehashed) {
        crypto_generichash(hash, sizeof hash, message, messageSize, nullptr, 0);
        message = hash;
        messageSize = sizeof hash;
    }
    unsigned char sig[64];
    crypto_sign_detached(sig, nullptr, message, messageSize, secretKey.data());
    // The second signature covers the first one plus the trusted comment, so the comment cannot be
    // changed or moved to another signature unnoticed.
    const QByteArray globalMessage = bytes(sig, 64) + trustedComment;
    unsigned char global[64];
    crypto_sign_detached(global, nullptr,
                         reinterpret_cast<const unsigned char*>(globalMessage.constData()),
                         std::size_t(globalMessage.size()), secretKey.data());
    const QByteArray file =
        "untrusted comment: signature from minisign secret key\n" +
        (QByteArray(prehashed ? "ED" : "Ed") + bytes(keyId.data(), 8) + bytes(sig, 64)).toBase64() +
        "\ntrusted comment: " + trustedComment + "\n" + bytes(global, 64).toBase64() + "\n";
    return QString::fromLatin1(file.toBase64());
}

} // namespace pantrel::test
