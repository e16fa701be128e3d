/*
 * Turns minisign text into fixed-size records and checks data or a file against them with
 * libsodium. The parsers verify the decoded length before they copy fields by offset. Both verify
 * functions first run checkKeyAndComment(), then pass checkMessage() either the raw content or its
 * hash, as the prehashed flag from parsing demands. The parsers report failure through an empty
 * optional and an optional error text, whereas the verify functions return the error text itself
 * and an empty optional means success.
 */
#include "host/updater/minisign.h"

#include <QFile>
#include <QList>
#include <cstring>
#include <sodium.h>

namespace pantrel::host {

namespace {

// Both records start with a two-byte algorithm tag and an eight-byte key id, so the key or
// signature begins at offset 10. The totals are 42 bytes for a key and 74 for a signature.
constexpr qsizetype kKeyBytes = 2 + 8 + 32;
constexpr qsizetype kSigBytes = 2 + 8 + 64;

bool ensureSodium()
{
    // The static local runs the initialisation once, even with several threads. sodium_init()
    // returns 1 when the library was already initialised, hence the test for >= 0 rather than ==
    // 0.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

std::optional<QByteArray> strictBase64(const QByteArray& text)
{
    // Without the abort option Qt skips invalid characters and would decode damaged text to
    // something shorter.
    auto result =
        QByteArray::fromBase64Encoding(text.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return std::nullopt;
    return *result;
}

// Lines of a minisign file without line ends, empty lines dropped. Lines are not trimmed:
// the trusted comment is signed exactly as written.
QList<QByteArray> fileLines(const QByteArray& text)
{
    QList<QByteArray> lines;
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        // trimmed() only serves the emptiness test; the line is stored with its own spaces.
        if (!line.trimmed().isEmpty())
            lines.append(line);
    }
    return lines;
}

// A text that is a file (has a line break) stays; otherwise it is the Base64 of the file.
std::optional<QByteArray> fileText(const QString& text)
{
    const QByteArray raw = text.trimmed().toUtf8();
    if (raw.contains('\n'))
        return raw;
    return strictBase64(raw);
}

// The destination's size sets the number of bytes copied, so the caller must have checked that the
// source holds at least N bytes from the given position.
template <std::size_t N> void copyBytes(std::array<std::uint8_t, N>& to, const char* from)
{
    std::memcpy(to.data(), from, N);
}

} // namespace

std::optional<MinisignPublicKey> MinisignPublicKey::parse(const QString& text, QString* error)
{
    QByteArray keyBytes;
    const QByteArray raw = text.trimmed().toUtf8();
    // A single line may be the key line or the Base64 of a whole file. The decoded size tells them
    // apart: exactly 42 bytes is the key itself, and other sizes are read as file text below.
    // Input with a line break is file text already and is not decoded here.
    const auto decoded = raw.contains('\n') ? std::nullopt : strictBase64(raw);
    if (decoded && decoded->size() == kKeyBytes) {
        keyBytes = *decoded; // the key line on its own
    } else {
        const auto file = raw.contains('\n') ? std::optional<QByteArray>(raw) : decoded;
        if (!file) {
            setError(error, QStringLiteral("the public key is not valid Base64"));
            return std::nullopt;
        }
        const QList<QByteArray> lines = fileLines(*file);
        for (const QByteArray& line : lines) {
            if (line.startsWith("untrusted comment:"))
                continue;
            // The first line that is not a comment decides. If it is not Base64, keyBytes stays
            // empty and fails the size check after the loop.
            keyBytes = strictBase64(line).value_or(QByteArray());
            break;
        }
    }
    if (keyBytes.size() != kKeyBytes || !keyBytes.startsWith("Ed")) {
        setError(error, QStringLiteral("the public key is not a minisign Ed25519 key"));
        return std::nullopt;
    }
    MinisignPublicKey key;
    copyBytes(key.keyId, keyBytes.constData() + 2);
    copyBytes(key.key, keyBytes.constData() + 10);
    return key;
}

std::optional<MinisignSignature> MinisignSignature::parse(const QString& text, QString* error)
{
    const auto file = fileText(text);
    if (!file) {
        setError(error, QStringLiteral("the signature is not valid Base64"));
        return std::nullopt;
    }
    QList<QByteArray> lines = fileLines(*file);
    if (!lines.isEmpty() && lines.first().startsWith("untrusted comment:"))
        lines.removeFirst();
    // Once the optional first comment is gone, the order is fixed: signature, trusted comment,
    // global signature. The size test comes first so that the indexing stays in range; further
    // lines are ignored.
    if (lines.size() < 3 || !lines[1].startsWith("trusted comment: ")) {
        setError(error, QStringLiteral("the signature is not a complete minisign signature"));
        return std::nullopt;
    }
    // A decoding failure becomes an empty array, which the size checks below reject.
    const QByteArray sigBytes = strictBase64(lines[0]).value_or(QByteArray());
    const QByteArray globalBytes = strictBase64(lines[2]).value_or(QByteArray());
    const bool knownAlgorithm = sigBytes.startsWith("ED") || sigBytes.startsWith("Ed");
    if (sigBytes.size() != kSigBytes || !knownAlgorithm || globalBytes.size() != 64) {
        setError(error, QStringLiteral("the signature is not a minisign Ed25519 signature"));
        return std::nullopt;
    }
    MinisignSignature sig;
    // The tags differ only in the case of the second letter, so this comparison must stay
    // case-sensitive.
    sig.prehashed = sigBytes.startsWith("ED");
    copyBytes(sig.keyId, sigBytes.constData() + 2);
    copyBytes(sig.signature, sigBytes.constData() + 10);
    // sizeof counts the terminating zero: 18 - 1 = 17 characters of prefix are skipped.
    sig.trustedComment = lines[1].mid(int(sizeof("trusted comment: ") - 1));
    copyBytes(sig.globalSignature, globalBytes.constData());
    return sig;
}

namespace {

std::optional<QString> checkKeyAndComment(const MinisignPublicKey& key,
                                          const MinisignSignature& sig)
{
    if (!ensureSodium())
        return QStringLiteral("the cryptography library could not be initialised");
    // Comparing the ids first gives a wrong key its own message instead of a general verification
    // failure.
    if (key.keyId != sig.keyId)
        return QStringLiteral("the signature was made with a different key than the update key");
    // The trusted comment is signed together with the file signature.
    QByteArray global(reinterpret_cast<const char*>(sig.signature.data()), 64);
    // The signed message is the 64 signature bytes followed directly by the comment, so a 20-byte
    // comment gives 84 bytes. A changed or trimmed comment would no longer verify.
    global.append(sig.trustedComment);
    if (crypto_sign_verify_detached(sig.globalSignature.data(),
                                    reinterpret_cast<const unsigned char*>(global.constData()),
                                    std::size_t(global.size()), key.key.data()) != 0)
        return QStringLiteral("the trusted comment of the signature does not verify");
    return std::nullopt;
}

std::optional<QString> checkMessage(const unsigned char* message, std::size_t size,
                                    const MinisignPublicKey& key, const MinisignSignature& sig)
{
    // libsodium returns 0 for a valid signature and -1 otherwise.
    if (crypto_sign_verify_detached(sig.signature.data(), message, size, key.key.data()) != 0)
        return QStringLiteral("the signature does not match the package");
    return std::nullopt;
}

} // namespace

std::optional<QString> verifyMinisign(const QByteArray& data, const MinisignPublicKey& key,
                                      const MinisignSignature& sig)
{
    if (auto failure = checkKeyAndComment(key, sig))
        return failure;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    if (!sig.prehashed)
        return checkMessage(bytes, std::size_t(data.size()), key, sig);
    unsigned char hash[crypto_generichash_BYTES_MAX];
    // The maximum output length is 64 bytes, which makes this BLAKE2b-512. The null key of length
    // 0 selects plain, unkeyed hashing.
    crypto_generichash(hash, sizeof hash, bytes, std::size_t(data.size()), nullptr, 0);
    return checkMessage(hash, sizeof hash, key, sig);
}

std::optional<QString> verifyMinisignFile(const QString& path, const MinisignPublicKey& key,
                                          const MinisignSignature& sig)
{
    if (auto failure = checkKeyAndComment(key, sig))
        return failure;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read the downloaded package: %1").arg(file.errorString());
    if (!sig.prehashed)
        return verifyMinisign(file.readAll(), key, sig); // legacy form needs the whole message
    // Hash in pieces so a large package never sits in memory.
    crypto_generichash_state state;
    // Output length and missing key must match the one-shot call in verifyMinisign(), or the same
    // content would give a different hash in the two functions.
    crypto_generichash_init(&state, nullptr, 0, crypto_generichash_BYTES_MAX);
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    for (;;) {
        // A read may fill only part of the 64 KiB buffer, so just the first n bytes are hashed.
        // Zero marks the end of the file and a negative count an error.
        const qint64 n = file.read(buffer.data(), buffer.size());
        if (n < 0)
            return QStringLiteral("cannot read the downloaded package: %1").arg(file.errorString());
        if (n == 0)
            break;
        crypto_generichash_update(
            &state, reinterpret_cast<const unsigned char*>(buffer.constData()), std::size_t(n));
    }
    unsigned char hash[crypto_generichash_BYTES_MAX];
    crypto_generichash_final(&state, hash, sizeof hash);
    return checkMessage(hash, sizeof hash, key, sig);
}

} // namespace pantrel::host
