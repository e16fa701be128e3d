/*
 * Converts between JSON text and MessagePack and offers the number forms on their own. Packing
 * accepts only text that the JSON library would write back byte for byte, so unpacking can rebuild
 * it from the values alone. Writers choose the shortest integer and length forms, while the
 * recursive reader also accepts longer ones. Both directions bound the nesting, and malformed
 * packed input ends in an error, whereas unsuitable text gives false.
 */
#include "store/sync/protocol/msgpack_lite.h"

#include "store/sync/protocol/sync_error.h"

#include <bit>
#include <cstring>
#include <nlohmann/json.hpp>

namespace pantrel::store::sync::msgpack {

using Json = nlohmann::ordered_json;

namespace {

// Writes the low `bytes` bytes of v, highest first: 0x1234 in two bytes is 12 34. Higher bits are
// dropped, which is what lets appendInt pass negative numbers through an unsigned type.
void appendBigEndian(QByteArray& out, std::uint64_t v, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char(v >> (8 * i)));
}

std::uint64_t readBigEndian(ByteReader& in, int bytes)
{
    const std::uint8_t* p = in.take(std::size_t(bytes));
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | p[i];
    return v;
}

// Picks the shortest form that holds the value: 127 is the single byte 7f, 200 is cc c8 and 300 is
// cd 01 2c.
void appendUnsigned(QByteArray& out, std::uint64_t v)
{
    if (v < 0x80) {
        out.append(char(v));
    } else if (v <= 0xff) {
        out.append(char(0xcc));
        appendBigEndian(out, v, 1);
    } else if (v <= 0xffff) {
        out.append(char(0xcd));
        appendBigEndian(out, v, 2);
    } else if (v <= 0xffffffffu) {
        out.append(char(0xce));
        appendBigEndian(out, v, 4);
    } else {
        out.append(char(0xcf));
        appendBigEndian(out, v, 8);
    }
}

// A zero for `fix` or `c8` means the type has no such form. Arrays and maps have no 8-bit length,
// so an array of 15 items starts with 9f but one of 16 with dc 00 10.
void appendLength(QByteArray& out, std::uint64_t n, std::uint8_t fix, int fixMax, std::uint8_t c8,
                  std::uint8_t c16, std::uint8_t c32)
{
    if (fix && n <= std::uint64_t(fixMax)) {
        out.append(char(fix | n));
    } else if (c8 && n <= 0xff) {
        out.append(char(c8));
        appendBigEndian(out, n, 1);
    } else if (n <= 0xffff) {
        out.append(char(c16));
        appendBigEndian(out, n, 2);
    } else {
        out.append(char(c32));
        appendBigEndian(out, n, 4);
    }
}

void appendString(QByteArray& out, const std::string& s)
{
    appendLength(out, s.size(), 0xa0, 31, 0xd9, 0xda, 0xdb);
    out.append(s.data(), qsizetype(s.size()));
}

void appendJson(QByteArray& out, const Json& j)
{
    switch (j.type()) {
    case Json::value_t::null:
        out.append(char(0xc0));
        break;
    case Json::value_t::boolean:
        out.append(char(j.get<bool>() ? 0xc3 : 0xc2));
        break;
    case Json::value_t::number_unsigned:
        appendUnsigned(out, j.get<std::uint64_t>());
        break;
    case Json::value_t::number_integer:
        appendInt(out, j.get<std::int64_t>());
        break;
    case Json::value_t::number_float:
        appendDouble(out, j.get<double>());
        break;
    case Json::value_t::string:
        appendString(out, j.get_ref<const std::string&>());
        break;
    case Json::value_t::array:
        appendLength(out, j.size(), 0x90, 15, 0, 0xdc, 0xdd);
        for (const auto& item : j)
            appendJson(out, item);
        break;
    case Json::value_t::object:
        // ordered_json keeps members in the order they were inserted, so the map follows the order
        // of the text.
        appendLength(out, j.size(), 0x80, 15, 0, 0xde, 0xdf);
        for (const auto& [key, item] : j.items()) {
            appendString(out, key);
            appendJson(out, item);
        }
        break;
    default: // binary and discarded never come from parsing JSON text
        throw SyncError(kInvalidData, QStringLiteral("unexpected JSON value"));
    }
}

// Depth of brackets outside strings; stops counting once the limit is passed. Checked
// before parsing so that serialising cannot recurse without bound.
bool nestingWithin(const QByteArray& text, int limit)
{
    int depth = 0;
    bool inString = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string and brackets after
            // it are not counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit)
                return false;
        } else if (c == ']' || c == '}') {
            // Stray closing brackets may take the depth below zero; such text is not JSON, and the
            // parser refuses it afterwards.
            --depth;
        }
    }
    return true;
}

Json readJson(ByteReader& in, int depth)
{
    // The outermost value has depth 0, so a scalar inside kMaxDepth brackets sits exactly at the
    // limit. Text that nestingWithin admits can therefore be read back.
    if (depth > kMaxDepth)
        invalidData("MessagePack nested too deeply");
    const std::uint8_t t = in.byte();
    auto readStr = [&](std::uint64_t n) {
        const std::uint8_t* p = in.take(n);
        return Json(std::string(reinterpret_cast<const char*>(p), n));
    };
    auto readArray = [&](std::uint64_t n) {
        // Tested before the loop, so a length of millions in a short input fails at once.
        if (n > in.remaining()) // every element needs at least one byte
            invalidData("MessagePack array longer than its input");
        Json a = Json::array();
        for (std::uint64_t i = 0; i < n; ++i)
            a.push_back(readJson(in, depth + 1));
        return a;
    };
    auto readMap = [&](std::uint64_t n) {
        if (n > in.remaining() / 2)
            invalidData("MessagePack map longer than its input");
        Json o = Json::object();
        for (std::uint64_t i = 0; i < n; ++i) {
            Json key = readJson(in, depth + 1);
            if (!key.is_string())
                invalidData("MessagePack map key is not a string");
            const std::string& k = key.get_ref<const std::string&>();
            // Assigning to a key that exists would silently replace its first value, so a repeat
            // is an error.
            if (o.contains(k))
                invalidData("MessagePack map key repeated");
            o[k] = readJson(in, depth + 1);
        }
        return o;
    };
    // The first byte is matched by range before the switch. Below 80 it is the number itself, from
    // e0 up a negative one (ff is -1, e0 is -32), and in between its low bits hold a length: 83 is
    // a map of three pairs, a5 a string of five bytes.
    if (t < 0x80)
        return Json(std::uint64_t(t));
    if (t >= 0xe0)
        return Json(std::int64_t(std::int8_t(t)));
    if ((t & 0xf0) == 0x80)
        return readMap(t & 0x0f);
    if ((t & 0xf0) == 0x90)
        return readArray(t & 0x0f);
    if ((t & 0xe0) == 0xa0)
        return readStr(t & 0x1f);
    switch (t) {
    case 0xc0:
        return Json(nullptr);
    case 0xc2:
        return Json(false);
    case 0xc3:
        return Json(true);
    case 0xca: {
        const auto bits = std::uint32_t(readBigEndian(in, 4));
        // Single precision is widened to double, so it is packed again as the 8-byte form.
        return Json(double(std::bit_cast<float>(bits)));
    }
    case 0xcb:
        return Json(std::bit_cast<double>(readBigEndian(in, 8)));
    case 0xcc:
        return Json(readBigEndian(in, 1));
    case 0xcd:
        return Json(readBigEndian(in, 2));
    case 0xce:
        return Json(readBigEndian(in, 4));
    case 0xcf:
        return Json(readBigEndian(in, 8));
    case 0xd0:
        // The cast to the narrow signed type comes first so that the sign is extended: ff becomes
        // -1, where widening directly would give 255.
        return Json(std::int64_t(std::int8_t(readBigEndian(in, 1))));
    case 0xd1:
        return Json(std::int64_t(std::int16_t(readBigEndian(in, 2))));
    case 0xd2:
        return Json(std::int64_t(std::int32_t(readBigEndian(in, 4))));
    case 0xd3:
        return Json(std::int64_t(readBigEndian(in, 8)));
    case 0xd9:
        return readStr(readBigEndian(in, 1));
    case 0xda:
        return readStr(readBigEndian(in, 2));
    case 0xdb:
        return readStr(readBigEndian(in, 4));
    case 0xdc:
        return readArray(readBigEndian(in, 2));
    case 0xdd:
        return readArray(readBigEndian(in, 4));
    case 0xde:
        return readMap(readBigEndian(in, 2));
    case 0xdf:
        return readMap(readBigEndian(in, 4));
    // Binary and extension types and the unused byte c1 end here, as JSON has no value for them.
    default:
        invalidData("MessagePack form not allowed here");
    }
}

} // namespace

void appendDouble(QByteArray& out, double value)
{
    out.append(char(0xcb));
    appendBigEndian(out, std::bit_cast<std::uint64_t>(value), 8);
}

// Zero and above share the unsigned forms, so a number is packed alike whichever type held it.
// Below zero the shortest signed form is used: -5 is fb, -33 is d0 df and -200 is d1 ff 38.
void appendInt(QByteArray& out, std::int64_t v)
{
    if (v >= 0) {
        appendUnsigned(out, std::uint64_t(v));
    } else if (v >= -32) {
        out.append(char(std::int8_t(v)));
    } else if (v >= INT8_MIN) {
        out.append(char(0xd0));
        appendBigEndian(out, std::uint64_t(v), 1);
    } else if (v >= INT16_MIN) {
        out.append(char(0xd1));
        appendBigEndian(out, std::uint64_t(v), 2);
    } else if (v >= INT32_MIN) {
        out.append(char(0xd2));
        appendBigEndian(out, std::uint64_t(v), 4);
    } else {
        out.append(char(0xd3));
        appendBigEndian(out, std::uint64_t(v), 8);
    }
}

Number readNumber(ByteReader& in)
{
    const Json j = readJson(in, kMaxDepth); // scalars only: containers would exceed the depth
    if (j.is_number_float())
        return j.get<double>();
    // Must precede the next test, because is_number_integer() is true for unsigned values too and
    // anything above the int64 range would come out negative.
    if (j.is_number_unsigned())
        return j.get<std::uint64_t>();
    if (j.is_number_integer())
        return j.get<std::int64_t>();
    // Strings, booleans, null and empty containers get this far, since an empty container reads no
    // element at a greater depth.
    invalidData("MessagePack value is not a number");
}

bool jsonTextToMessagePack(const QByteArray& utf8, QByteArray& out)
{
    if (!nestingWithin(utf8, kMaxDepth))
        return false;
    const Json j = Json::parse(utf8.begin(), utf8.end(), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded())
        return false;
    std::string again;
    try {
        again = j.dump();
    } catch (const Json::exception&) { // invalid UTF-8 inside a string
        return false;
    }
    // Only text identical to the library's compact output passes. A space after a colon, 1e2
    // (written back as 100.0) or a repeated key makes the two differ, and packing would lose that
    // difference.
    if (again.size() != std::size_t(utf8.size()) ||
        std::memcmp(again.data(), utf8.constData(), again.size()) != 0)
        return false;
    // The output is touched only after the checks above, so a false result leaves it as it was.
    appendJson(out, j);
    return true;
}

QByteArray messagePackToJsonText(const QByteArray& packed)
{
    ByteReader in(packed);
    const Json j = readJson(in, 0);
    // Exactly one value is allowed; anything after it is an error rather than ignored.
    if (!in.atEnd())
        invalidData("bytes after the JSON value");
    try {
        const std::string text = j.dump();
        return QByteArray(text.data(), qsizetype(text.size()));
    } catch (const Json::exception&) {
        // The reader takes string bytes as they come, so bad UTF-8 first shows when dump() throws.
        invalidData("JSON string is not UTF-8");
    }
}

} // namespace pantrel::store::sync::msgpack
