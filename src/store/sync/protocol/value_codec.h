#pragma once
// Column values inside an encrypted change: each value takes the first encoding that fits
// (small integers, time text, ids, JSON text, Base64url, ...) and decodes back to exactly
// the value that was encoded.
#include "store/sqlite/value.h"
#include "store/sync/protocol/varint.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace pantrel::store::sync {

// Time text: "YYYY-MM-DDTHH:MM:SS.sssZ" that reads back to the same text.
std::optional<std::int64_t> parseTimeText(const QString& text);
QString formatTimeText(std::int64_t millis); // millis must be within years 0000..9999
inline constexpr std::int64_t kMinTimeTextMillis = -62167219200000; // 0000-01-01
inline constexpr std::int64_t kMaxTimeTextMillis = 253402300799999; // 9999-12-31 end

// Ids: 22 Base64url characters of 16 bytes that re-encode to the same text.
std::optional<QByteArray> decodeId(const QString& text);
QString encodeId(const QByteArray& sixteenBytes);

// Canonical unpadded Base64url: decoding and re-encoding gives the same text.
std::optional<QByteArray> decodeCanonicalBase64Url(const QString& text);
QString encodeBase64Url(const QByteArray& bytes);

void encodeValue(QByteArray& out, const Value& value);
Value decodeValue(ByteReader& in); // throws "ProtocolInvalidDataError"

} // namespace pantrel::store::sync
