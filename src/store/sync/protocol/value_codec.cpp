/*
 * Turns a column value into a varint tag plus payload and back. Encoding tries the special forms
 * in a fixed order and falls back to plain text or a general number; a special form is taken only
 * if the text can be rebuilt from it, which is why the parsers for times, ids and Base64url check
 * by converting back. Decoding switches on the tag and applies range checks of its own, since the
 * input need not come from this encoder.
 */
#include "store/sync/protocol/value_codec.h"

#include "store/sync/protocol/msgpack_lite.h"
#include "store/sync/protocol/sync_error.h"

#include <cmath>

namespace pantrel::store::sync {

namespace {

// The tags start at 20 because 0 to 19 stand for those numbers themselves. The values are part of
// the encoded form, so renumbering them would make existing data unreadable.
enum Tag : std::uint64_t {
    kTagText = 20,
    kTagNumber = 21,
    kTagNull = 22,
    kTagBytes = 23,
    kTagSafeInteger = 30,
    kTagEmptyText = 31,
    kTagBase64Url = 32,
    kTagId = 33,
    kTagJson = 34,
    kTagTime = 35,
    kTagNegativeTime = 36,
};

// 2^53 - 1: up to here a double holds each integer exactly.
constexpr double kMaxSafeInteger = 9007199254740991.0;

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
std::int64_t daysFromCivil(std::int64_t y, int m, int d)
{
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the end.
    y -= m <= 2;
    // Division truncates toward zero; the offset of 399 makes negative years round down to their
    // 400-year era.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Day of the March-based year, from 0 on 1 March. The 153/5 term yields the days before each
    // month: for April it is (153 + 2) / 5 = 31.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01, which
    // therefore gives 0.
    return era * 146097 + doe - 719468;
}

void civilFromDays(std::int64_t z, std::int64_t& y, int& m, int& d)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365, so the last day of an era, 146096, gives
    // year 399 and not 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = yoe + era * 400 + (m <= 2);
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    // Rounds down where plain division would truncate: -1 / 86400000 is 0, but the result here is
    // -1, the day before the epoch.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

bool isBase64UrlChar(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
           c == u'-' || c == u'_';
}

QString readUtf8(ByteReader& in)
{
    const std::uint64_t n = in.varint();
    const std::uint8_t* p = in.take(n);
    return QString::fromUtf8(reinterpret_cast<const char*>(p), qsizetype(n));
}

void appendUtf8(QByteArray& out, const QByteArray& utf8)
{
    appendVarint(out, std::uint64_t(utf8.size()));
    out.append(utf8);
}

void encodeText(QByteArray& out, const QString& text)
{
    if (text.isEmpty()) {
        appendVarint(out, kTagEmptyText);
        return;
    }
    if (const auto millis = parseTimeText(text)) {
        if (*millis >= 0) {
            appendVarint(out, kTagTime);
            appendVarint(out, std::uint64_t(*millis));
        } else {
            appendVarint(out, kTagNegativeTime);
            // Varints are unsigned, so a time before 1970 needs the signed MessagePack form.
            msgpack::appendInt(out, *millis);
        }
        return;
    }
    // An id is written without a length, since it has 16 bytes each time: 17 bytes with the tag
    // instead of 22 characters.
    if (const auto id = decodeId(text)) {
        appendVarint(out, kTagId);
        out.append(*id);
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    // Texts with lone surrogates have no exact UTF-8 form; their JSON check would compare
    // against the replaced text, so they go the plain way (and arrive with U+FFFD).
    if (QString::fromUtf8(utf8) == text) {
        QByteArray packed;
        if (msgpack::jsonTextToMessagePack(utf8, packed)) {
            appendVarint(out, kTagJson);
            appendUtf8(out, packed);
            return;
        }
    }
    // Comes after the id and JSON forms, so it takes only texts those refused; four characters
    // shrink to three bytes.
    if (const auto bytes = decodeCanonicalBase64Url(text)) {
        appendVarint(out, kTagBase64Url);
        appendUtf8(out, *bytes);
        return;
    }
    appendVarint(out, kTagText);
    appendUtf8(out, utf8);
}

void encodeNumber(QByteArray& out, double v)
{
    // Negative zero keeps its sign through the MessagePack form.
    const bool integral = std::isfinite(v) && v == std::floor(v) && !std::signbit(v);
    // Numbers 0 to 19 take a single byte, which doubles as the tag.
    if (integral && v <= 19) {
        appendVarint(out, std::uint64_t(v));
    } else if (integral && v <= kMaxSafeInteger) {
        appendVarint(out, kTagSafeInteger);
        appendVarint(out, std::uint64_t(v));
    } else {
        // Receives whatever the integer forms cannot hold: fractions, negatives, negative zero,
        // infinities, NaN and integers above 2^53 - 1.
        appendVarint(out, kTagNumber);
        msgpack::appendDouble(out, v);
    }
}

} // namespace

std::optional<std::int64_t> parseTimeText(const QString& text)
{
    // The loop below reads 24 characters without a further length check.
    if (text.size() != 24)
        return std::nullopt;
    static constexpr char16_t pattern[] = u"dddd-dd-ddTdd:dd:dd.dddZ";
    for (int i = 0; i < 24; ++i) {
        const char16_t c = text[i].unicode();
        if (pattern[i] == u'd' ? (c < u'0' || c > u'9') : c != pattern[i])
            return std::nullopt;
    }
    auto num = [&](int from, int len) {
        int v = 0;
        for (int i = from; i < from + len; ++i)
            v = v * 10 + (text[i].unicode() - u'0');
        return v;
    };
    const int year = num(0, 4), month = num(5, 2), day = num(8, 2);
    const int hour = num(11, 2), minute = num(14, 2), second = num(17, 2), ms = num(20, 3);
    if (month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    // The day has only been checked to be at least 1. Converting to a day number and back exposes
    // dates that do not exist: 31 April returns as 1 May.
    const std::int64_t days = daysFromCivil(year, month, day);
    std::int64_t y;
    int m, d;
    civilFromDays(days, y, m, d);
    if (m != month || d != day) // 31 April and 29 February of common years do not read back
        return std::nullopt;
    return ((days * 24 + hour) * 60 + minute) * 60000 + std::int64_t(second) * 1000 + ms;
}

QString formatTimeText(std::int64_t millis)
{
    // Rounding down keeps the rest within 0 to 86399999 for negative times too: -1 gives day -1
    // and rest 86399999, so 1969-12-31T23:59:59.999Z.
    const std::int64_t days = floorDiv(millis, 86400000);
    std::int64_t rest = millis - days * 86400000;
    std::int64_t y;
    int m, d;
    civilFromDays(days, y, m, d);
    const int ms = int(rest % 1000);
    rest /= 1000;
    const int s = int(rest % 60), mi = int(rest / 60 % 60), h = int(rest / 3600);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", int(y), m, d, h, mi, s,
                  ms);
    // The fixed length of 24 holds only for a four-digit year, so decodeValue checks the range
    // before it calls this.
    return QString::fromLatin1(buf, 24);
}

std::optional<QByteArray> decodeId(const QString& text)
{
    // 16 bytes are 128 bits, which take 22 characters of 6 bits with 4 bits left over.
    if (text.size() != 22)
        return std::nullopt;
    auto bytes = decodeCanonicalBase64Url(text);
    if (!bytes || bytes->size() != 16)
        return std::nullopt;
    return bytes;
}

QString encodeId(const QByteArray& sixteenBytes)
{
    return encodeBase64Url(sixteenBytes);
}

// "QQ" passes and "QR" is refused: the byte 0x41 encodes only to "QQ", so "QR" could not be
// restored from its bytes.
std::optional<QByteArray> decodeCanonicalBase64Url(const QString& text)
{
    // A single character after the groups of four carries 6 bits, too few for a byte.
    if (text.isEmpty() || text.size() % 4 == 1)
        return std::nullopt;
    // Must precede toLatin1, which cannot represent characters beyond Latin-1. It also refuses "="
    // padding.
    for (QChar c : text)
        if (!isBase64UrlChar(c.unicode()))
            return std::nullopt;
    const QByteArray ascii = text.toLatin1();
    auto result = QByteArray::fromBase64Encoding(
        ascii, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return std::nullopt;
    // Unused low bits of the last character must be zero, so re-encoding gives the text.
    if (result.decoded.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals) !=
        ascii)
        return std::nullopt;
    return result.decoded;
}

QString encodeBase64Url(const QByteArray& bytes)
{
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

void encodeValue(QByteArray& out, const Value& value)
{
    if (std::holds_alternative<std::monostate>(value)) {
        appendVarint(out, kTagNull);
    } else if (const double* d = std::get_if<double>(&value)) {
        encodeNumber(out, *d);
    } else if (const QString* s = std::get_if<QString>(&value)) {
        encodeText(out, *s);
    } else {
        // The last branch takes the value to be a byte array; std::get throws for any other type,
        // so a new alternative of Value needs its own branch above.
        const QByteArray& b = std::get<QByteArray>(value);
        appendVarint(out, kTagBytes);
        appendUtf8(out, b);
    }
}

Value decodeValue(ByteReader& in)
{
    const std::uint64_t tag = in.varint();
    if (tag < 20)
        return double(tag);
    switch (tag) {
    case kTagNull:
        return std::monostate{};
    case kTagSafeInteger: {
        const std::uint64_t v = in.varint();
        // A varint can carry up to 2^56 - 1, more than a double holds exactly.
        if (double(v) > kMaxSafeInteger)
            invalidData("integer above the safe range");
        return double(v);
    }
    case kTagNumber: {
        const msgpack::Number n = msgpack::readNumber(in);
        return std::visit([](auto v) { return double(v); }, n);
    }
    case kTagEmptyText:
        return QString();
    case kTagTime: {
        const std::uint64_t ms = in.varint();
        // Compared while still unsigned, before the cast to a signed time.
        if (ms > std::uint64_t(kMaxTimeTextMillis))
            invalidData("time beyond year 9999");
        return formatTimeText(std::int64_t(ms));
    }
    case kTagNegativeTime: {
        const msgpack::Number n = msgpack::readNumber(in);
        const std::int64_t* ms = std::get_if<std::int64_t>(&n);
        // Refuses a floating-point number, and also 0 and above, which the encoder writes under
        // kTagTime. The lower limit keeps the year from going below 0000.
        if (!ms || *ms >= 0 || *ms < kMinTimeTextMillis)
            invalidData("negative time out of range");
        return formatTimeText(*ms);
    }
    case kTagId:
        return encodeId(in.bytes(16));
    case kTagJson: {
        const std::uint64_t n = in.varint();
        return QString::fromUtf8(msgpack::messagePackToJsonText(in.bytes(n)));
    }
    case kTagBase64Url: {
        const std::uint64_t n = in.varint();
        // The encoder gives empty text its own tag and never writes this one without bytes.
        if (n == 0)
            invalidData("empty Base64url value");
        return encodeBase64Url(in.bytes(n));
    }
    case kTagText:
        return readUtf8(in);
    case kTagBytes: {
        const std::uint64_t n = in.varint();
        return in.bytes(n);
    }
    default:
        invalidData("unknown value tag");
    }
}

} // namespace pantrel::store::sync
