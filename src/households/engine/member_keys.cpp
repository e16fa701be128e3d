/*
 * Derives a member's key pair and id from a personal key, seals messages to a member, and makes
 * the initials shown for a name. The derivation is deterministic: the same personal key gives the
 * same pair and so the same member id. Input of the wrong size yields empty keys, an empty text or
 * nullopt, so callers have to check for that. Messages sealed with a public key open again with
 * the MemberKeys it belongs to.
 */
#include "households/engine/member_keys.h"

#include "households/engine/base64url.h"
#include "households/engine/sodium_ready.h"

#include <array>
#include <sodium.h>
#include <utility>

namespace pantrel::households {

namespace {

const uchar* bytesOf(const QByteArray& bytes)
{
    return reinterpret_cast<const uchar*>(bytes.constData());
}

// Chosen for non-const arrays. data() detaches, so writing through the pointer leaves other
// QByteArrays that shared the buffer unchanged.
uchar* bytesOf(QByteArray& bytes)
{
    return reinterpret_cast<uchar*>(bytes.data());
}

// The first letter of a word, upper case where that keeps it one letter, with the combining
// marks that follow it; empty when the word has no letter.
QString firstLetter(QStringView word)
{
    // The code point at `at` and its length in UTF-16 units.
    const auto codePointAt = [word](qsizetype at) -> std::pair<char32_t, qsizetype> {
        const QChar c = word.at(at);
        if (c.isHighSurrogate() && at + 1 < word.size() && word.at(at + 1).isLowSurrogate())
            return {QChar::surrogateToUcs4(c, word.at(at + 1)), 2};
        return {c.unicode(), 1};
    };
    for (qsizetype at = 0; at < word.size();) {
        const auto [c, length] = codePointAt(at);
        at += length;
        // Digits, quotes and brackets are passed over, so "(anna)" gives "A" and "42" gives
        // nothing.
        if (!QChar::isLetter(c))
            continue;
        QString letter = QString::fromUcs4(&c, 1).toUpper();
        if (letter.size() > length)
            letter = QString::fromUcs4(&c, 1); // "ß" would become "SS"
        while (at < word.size()) {
            const auto [mark, markLength] = codePointAt(at);
            if (!QChar::isMark(mark))
                break;
            letter += word.sliced(at, markLength);
            at += markLength;
        }
        return letter;
    }
    return {};
}

} // namespace

MemberKeys memberKeysFrom(const QByteArray& personalEncryptionKey)
{
    if (personalEncryptionKey.size() != crypto_kdf_KEYBYTES)
        return {};
    ensureSodium();
    static_assert(crypto_box_SEEDBYTES == 32);
    std::array<uchar, crypto_box_SEEDBYTES> seed{};
    // The subkey number and the context "memberkp" are part of the result: changing either gives
    // members new keys and ids, and messages sealed to the old keys no longer open.
    crypto_kdf_derive_from_key(seed.data(), seed.size(), 1, "memberkp",
                               bytesOf(personalEncryptionKey));
    MemberKeys keys;
    keys.publicKey = QByteArray(crypto_box_PUBLICKEYBYTES, Qt::Uninitialized);
    keys.secretKey = QByteArray(crypto_box_SECRETKEYBYTES, Qt::Uninitialized);
    crypto_box_seed_keypair(bytesOf(keys.publicKey), bytesOf(keys.secretKey), seed.data());
    // The seed alone recreates the secret key, so it is wiped once the pair exists.
    sodium_memzero(seed.data(), seed.size());
    keys.memberId = memberIdOf(keys.publicKey);
    return keys;
}

QString memberIdOf(const QByteArray& publicKey)
{
    if (publicKey.size() != crypto_box_PUBLICKEYBYTES)
        return {};
    ensureSodium();
    std::array<uchar, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), bytesOf(publicKey), size_t(publicKey.size()),
                       nullptr, 0);
    // The first 16 bytes of the hash become 22 characters, the size that an invite requires of its
    // inviter's id.
    return toBase64url(QByteArray(reinterpret_cast<const char*>(hash.data()), 16));
}

QByteArray sealTo(const QByteArray& publicKey, const QByteArray& message)
{
    if (publicKey.size() != crypto_box_PUBLICKEYBYTES)
        return {};
    ensureSodium();
    // Sealing adds 48 bytes, so a 10-byte message becomes 58. The sender's key is not part of the
    // call, so the result does not tell who sealed it.
    QByteArray sealed(message.size() + qsizetype(crypto_box_SEALBYTES), Qt::Uninitialized);
    crypto_box_seal(bytesOf(sealed), bytesOf(message), size_t(message.size()), bytesOf(publicKey));
    return sealed;
}

std::optional<QByteArray> openSealed(const MemberKeys& keys, const QByteArray& sealed)
{
    // The size check must precede the subtraction below, which would go negative for a text
    // shorter than the overhead. Exactly 48 bytes is allowed and stands for an empty message.
    if (keys.publicKey.size() != crypto_box_PUBLICKEYBYTES ||
        keys.secretKey.size() != crypto_box_SECRETKEYBYTES ||
        sealed.size() < qsizetype(crypto_box_SEALBYTES))
        return std::nullopt;
    ensureSodium();
    QByteArray message(sealed.size() - qsizetype(crypto_box_SEALBYTES), Qt::Uninitialized);
    // Fails for another member's keys or a changed byte; the buffer is then dropped, so no partial
    // text gets out.
    if (crypto_box_seal_open(bytesOf(message), bytesOf(sealed), size_t(sealed.size()),
                             bytesOf(keys.publicKey), bytesOf(keys.secretKey)) != 0)
        return std::nullopt;
    return message;
}

// Takes the first and the last word that have a letter: "Anna Maria Berg" gives "AB", because Berg
// overwrites Maria in `last`, and "Anna" alone gives "A".
QString memberInitials(const QString& displayName)
{
    QString first;
    QString last;
    qsizetype at = 0;
    while (at < displayName.size()) {
        while (at < displayName.size() && displayName.at(at).isSpace())
            ++at;
        qsizetype end = at;
        while (end < displayName.size() && !displayName.at(end).isSpace())
            ++end;
        // Blanks at the end of the name leave an empty word here, which has no letter and changes
        // nothing.
        const QString letter = firstLetter(QStringView(displayName).sliced(at, end - at));
        if (!letter.isEmpty()) {
            if (first.isEmpty())
                first = letter;
            else
                last = letter;
        }
        at = end;
    }
    if (first.isEmpty())
        return QStringLiteral("?");
    // Composed, so "e" with a combining acute shows as one "É".
    return (first + last).normalized(QString::NormalizationForm_C);
}

} // namespace pantrel::households
