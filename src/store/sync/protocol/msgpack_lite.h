#pragma once
// The few MessagePack forms the encrypted change needs: numbers, and the JSON data model
// (null, booleans, numbers, strings, arrays, maps). Decoding is bounds-checked and limits
// nesting, so hostile input cannot over-read, allocate without bound or exhaust the stack.
#include "store/sync/protocol/varint.h"

#include <QByteArray>
#include <cstdint>
#include <variant>

namespace pantrel::store::sync::msgpack {

inline constexpr int kMaxDepth = 256;

void appendDouble(QByteArray& out, double value);    // always float 64
void appendInt(QByteArray& out, std::int64_t value); // smallest integer form

// One number: a float (32 or 64) or any integer form.
using Number = std::variant<double, std::int64_t, std::uint64_t>;
Number readNumber(ByteReader& in);

// JSON text <-> MessagePack of its parsed value. toJsonMessagePack returns false when the
// text is not JSON that re-serialises to exactly itself (then it travels as plain text).
bool jsonTextToMessagePack(const QByteArray& utf8, QByteArray& out);
QByteArray messagePackToJsonText(const QByteArray& packed); // throws on malformed input

} // namespace pantrel::store::sync::msgpack
