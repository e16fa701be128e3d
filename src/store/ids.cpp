/*
 * Turns 16-byte identifiers into text and back, accepting only the text that the encoder itself
 * gives for those bytes.
 */
#include "store/ids.h"

#include <sodium.h>

namespace pantrel::store {

namespace {
constexpr auto kBase64url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
}

QString idFromBytes(const QByteArray& bytes)
{
    if (bytes.size() != 16)
        return {};
    return QString::fromLatin1(bytes.toBase64(kBase64url));
}

QString newRowId()
{
    QByteArray bytes(16, Qt::Uninitialized);
    randombytes_buf(bytes.data(), size_t(bytes.size()));
    return idFromBytes(bytes);
}

std::optional<QByteArray> idToBytes(const QString& text)
{
    if (text.size() != 22)
        return std::nullopt;
    // Leaves only ASCII, so toLatin1() below loses nothing.
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
                        (u >= '0' && u <= '9') || u == '-' || u == '_';
        if (!ok)
            return std::nullopt;
    }
    auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), kBase64url);
    // 22 characters carry 132 bits, but 16 bytes need only 128. Without the re-encoding, 22 times
    // "A" and 21 times "A" plus "B" would both denote sixteen zero bytes.
    if (!decoded || decoded.decoded.size() != 16 || idFromBytes(decoded.decoded) != text)
        return std::nullopt;
    return decoded.decoded;
}

bool isValidId(const QString& text)
{
    return idToBytes(text).has_value();
}

} // namespace pantrel::store
