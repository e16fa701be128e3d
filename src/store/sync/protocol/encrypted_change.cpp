/*
 * Turns one change into the sealed bytes that travel and back. Encrypting first writes a padded
 * plaintext that carries the change's timestamp, then seals it under a fresh nonce; decrypting
 * checks the lengths, opens the seal, parses the plaintext and compares the inner timestamp with
 * the one the caller expects. Encoder and decoder must agree on the order and width of the fields,
 * because nothing in the bytes names them.
 */
#include "store/sync/protocol/encrypted_change.h"

#include "store/sync/protocol/fingerprint.h"
#include "store/sync/protocol/padme.h"
#include "store/sync/protocol/sync_error.h"
#include "store/sync/protocol/value_codec.h"
#include "store/sync/protocol/varint.h"

#include <sodium.h>

namespace pantrel::store::sync {

namespace {

// Two bits hold the three states of isDelete: absent is 0, false is 2 and true is 2 + 4 = 6. An
// insert adds 1, so an insert with isDelete false is 3 and the largest valid flags byte is 7.
constexpr std::uint8_t kFlagInsert = 1;
constexpr std::uint8_t kFlagDeletePresent = 2;
constexpr std::uint8_t kFlagDeleteValue = 4;

void appendString(QByteArray& out, const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    // The length counts UTF-8 bytes, not characters: "é" is written with length 2.
    appendVarint(out, std::uint64_t(utf8.size()));
    out.append(utf8);
}

QString readString(ByteReader& in)
{
    const std::uint64_t n = in.varint();
    return QString::fromUtf8(in.bytes(n));
}

} // namespace

QByteArray encodeChangePlaintext(const Timestamp& timestamp, const Change& change)
{
    const auto id = decodeId(change.id);
    if (!id)
        throw SyncError(kInvalidData, QStringLiteral("row id is not a valid id"));
    QByteArray out;
    appendVarint(out, kProtocolVersion);
    const Timestamp::Bytes t = timestamp.toBytes();
    out.append(reinterpret_cast<const char*>(t.data()), qsizetype(t.size()));
    std::uint8_t flags = change.isInsert ? kFlagInsert : 0;
    if (change.isDelete) {
        flags |= kFlagDeletePresent;
        if (*change.isDelete)
            flags |= kFlagDeleteValue;
    }
    out.append(char(flags));
    appendString(out, change.table);
    // The id has no length in front of it; the decoder takes exactly 16 bytes.
    out.append(*id);
    appendVarint(out, change.values.size());
    for (const auto& [column, value] : change.values) {
        appendString(out, column);
        encodeValue(out, value);
    }
    // Sealing adds a fixed 16 bytes, so without padding the sealed length would give away the
    // exact plaintext length. The padding must come last: the decoder stops after the counted
    // values and never looks at it.
    out.append(QByteArray(qsizetype(padmeLength(std::uint64_t(out.size())) - out.size()), '\0'));
    return out;
}

Change decodeChangePlaintext(const QByteArray& plaintext, Timestamp& innerTimestamp)
{
    ByteReader in(plaintext);
    const std::uint64_t version = in.varint();
    if (version != kProtocolVersion)
        invalidData("unknown change version");
    innerTimestamp = Timestamp::fromBytes(in.take(16));
    if (innerTimestamp.millis > Timestamp::kMaxMillis)
        invalidData("timestamp millis out of range");
    const std::uint8_t flags = in.byte();
    // Bits above the three known ones are refused rather than dropped, so a form with other
    // meanings is not half understood.
    if (flags & ~std::uint8_t(7))
        invalidData("unknown change flags");
    Change change;
    change.isInsert = flags & kFlagInsert;
    if (flags & kFlagDeletePresent)
        change.isDelete = bool(flags & kFlagDeleteValue);
    change.table = readString(in);
    change.id = encodeId(in.bytes(16));
    const std::uint64_t count = in.varint();
    // Must come before reserve(), which would otherwise allocate for whatever count the bytes
    // claim. With 10 bytes left, at most 5 values pass.
    if (count > in.remaining() / 2) // a column name and a value take at least two bytes
        invalidData("more values than bytes");
    change.values.reserve(count);
    for (std::uint64_t i = 0; i < count; ++i) {
        // Read in a statement of its own: C++ does not fix the order in which arguments are
        // evaluated, and the name must be consumed before the value.
        QString column = readString(in);
        change.values.emplace_back(std::move(column), decodeValue(in));
    }
    return change;
}

QByteArray encryptChange(const EncryptionKey& key, const Timestamp& timestamp, const Change& change)
{
    ensureSodium();
    const QByteArray plain = encodeChangePlaintext(timestamp, change);
    // A new random nonce for each call, since a nonce must not repeat under one key; sealing the
    // same change twice therefore gives different bytes.
    unsigned char nonce[crypto_aead_xchacha20poly1305_ietf_NPUBBYTES];
    randombytes_buf(nonce, sizeof nonce);
    QByteArray sealed(plain.size() + qsizetype(crypto_aead_xchacha20poly1305_ietf_ABYTES),
                      Qt::Uninitialized);
    unsigned long long sealedLength = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        reinterpret_cast<unsigned char*>(sealed.data()), &sealedLength,
        reinterpret_cast<const unsigned char*>(plain.constData()),
        static_cast<unsigned long long>(plain.size()), nullptr, 0, nullptr, nonce, key.data());
    QByteArray out(reinterpret_cast<const char*>(nonce), sizeof nonce);
    appendVarint(out, sealedLength);
    out.append(sealed.constData(), qsizetype(sealedLength));
    return out;
}

Change decryptChange(const EncryptionKey& key, const Timestamp& timestamp,
                     const QByteArray& encrypted)
{
    ensureSodium();
    ByteReader in(encrypted);
    const std::uint8_t* nonce = in.take(crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
    const std::uint64_t length = in.varint();
    // Checked before the subtraction below, which is unsigned: a length of 15 minus the 16-byte
    // tag would wrap to a huge size.
    if (length < crypto_aead_xchacha20poly1305_ietf_ABYTES)
        invalidData("ciphertext shorter than its tag");
    const std::uint8_t* sealed = in.take(length);
    if (!in.atEnd())
        invalidData("bytes after the ciphertext");
    QByteArray plain(qsizetype(length - crypto_aead_xchacha20poly1305_ietf_ABYTES),
                     Qt::Uninitialized);
    unsigned long long plainLength = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(reinterpret_cast<unsigned char*>(plain.data()),
                                                   &plainLength, nullptr, sealed, length, nullptr,
                                                   0, nonce, key.data()) != 0)
        throw SyncError(QStringLiteral("SymmetricCryptoDecryptError"));
    Timestamp inner;
    Change change = decodeChangePlaintext(plain, inner);
    // The seal covers no additional data, so it says nothing about the timestamp given beside it.
    // This comparison is what ties the two together.
    if (inner != timestamp)
        throw SyncError(QStringLiteral("ProtocolTimestampMismatchError"));
    return change;
}

} // namespace pantrel::store::sync
