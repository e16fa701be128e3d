/*
 * Converts bytes to unpadded Base64url and back, refusing text that the encoder would not have
 * written.
 */
#include "households/engine/base64url.h"

namespace pantrel::households {

namespace {
constexpr auto kBase64url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
}

bool isBase64urlChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') ||
           u == u'-' || u == u'_';
}

QString toBase64url(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64(kBase64url));
}

std::optional<QByteArray> fromBase64url(QStringView text)
{
    for (QChar c : text)
        if (!isBase64urlChar(c))
            return std::nullopt;
    const QByteArray latin1 = text.toLatin1();
    auto decoded = QByteArray::fromBase64Encoding(latin1, kBase64url);
    // Encoding again exposes leftover bits and impossible lengths. "AB" decodes to one zero byte,
    // which encodes as "AA", so "AB" is refused.
    if (!decoded || decoded.decoded.toBase64(kBase64url) != latin1)
        return std::nullopt;
    return decoded.decoded;
}

} // namespace pantrel::households
