/*
 * Writes a phrase into a link as Base64 of its UTF-8 and reads it back from scanned or pasted
 * text. Parsing finds the encoded part by its marker, or takes the whole text, and each way ends
 * in the same tolerant decoder.
 */
#include "settings/engine/sync_code.h"

#include <QStringList>

namespace pantrel::settings {

namespace {

bool isAsciiBlank(QChar c)
{
    return c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r' || c == u' ';
}

// Returns -1 outside the alphabet, which includes "=", so padding left in the middle makes
// decoding fail.
int base64Value(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'A' && u <= u'Z')
        return u - u'A';
    if (u >= u'a' && u <= u'z')
        return u - u'a' + 26;
    if (u >= u'0' && u <= u'9')
        return u - u'0' + 52;
    if (u == u'+')
        return 62;
    if (u == u'/')
        return 63;
    return -1;
}

// Bytes that are not valid UTF-8 do not fail here: Qt puts replacement characters in their place.
std::optional<QString> decodedText(QStringView encoded)
{
    const auto bytes = forgivingBase64Decode(encoded);
    if (!bytes || bytes->isEmpty())
        return std::nullopt;
    return QString::fromUtf8(*bytes);
}

} // namespace

QString syncLinkBase()
{
    QString base = QStringLiteral(PANTREL_SYNC_LINK_BASE);
    while (base.endsWith(u'/'))
        base.chop(1);
    return base;
}

std::optional<QByteArray> forgivingBase64Decode(QStringView text)
{
    QString data;
    data.reserve(text.size());
    for (QChar c : text)
        if (!isAsciiBlank(c))
            data.append(c);
    // Padding is removed only from a length divisible by 4: "TWE=" and "TWE" both decode, but
    // "TQ=" keeps its "=" and fails later.
    if (data.size() % 4 == 0) {
        if (data.endsWith(QLatin1String("==")))
            data.chop(2);
        else if (data.endsWith(u'='))
            data.chop(1);
    }
    // A single leftover character holds 6 bits, too few for a byte.
    if (data.size() % 4 == 1)
        return std::nullopt;

    QByteArray out;
    out.reserve(data.size() * 3 / 4);
    quint32 buffer = 0;
    int bits = 0;
    for (QChar c : std::as_const(data)) {
        const int value = base64Value(c);
        if (value < 0)
            return std::nullopt;
        // Old bits may run off the top, since at most the lowest 12 are still needed. For "TWE"
        // (19, 22, 4), 12 bits give 77, "M", and keep 4; the next 6 give 97, "a", and the last 2
        // are dropped.
        buffer = (buffer << 6) | quint32(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.append(char((buffer >> bits) & 0xff));
        }
    }
    return out;
}

QString buildSyncLink(const QString& phrase, const QString& base)
{
    if (phrase.isEmpty())
        return {};
    return base + QStringLiteral("/sync#mnemonic=") +
           QString::fromLatin1(phrase.toUtf8().toBase64());
}

std::optional<QString> parseSyncCode(const QString& text)
{
    static const QString fragmentMarker = QStringLiteral("#mnemonic=");
    static const QString queryMarker = QStringLiteral("?mnemonic=");

    if (const qsizetype at = text.indexOf(fragmentMarker); at >= 0)
        return decodedText(QStringView(text).mid(at + fragmentMarker.size()));

    if (const qsizetype at = text.indexOf(queryMarker); at >= 0) {
        const qsizetype start = at + queryMarker.size();
        const qsizetype end = text.indexOf(u'&', start);
        // A length of -1 takes everything to the end when no "&" follows.
        const QStringView part = QStringView(text).mid(start, end < 0 ? -1 : end - start);
        if (part.isEmpty())
            return std::nullopt;
        return decodedText(part);
    }

    const auto phrase = decodedText(text);
    // Without a marker, ordinary words can be valid Base64 too: "test" decodes, but to a single
    // piece, and is refused.
    if (!phrase || phrase->split(u' ').size() < 12)
        return std::nullopt;
    return phrase;
}

} // namespace pantrel::settings
