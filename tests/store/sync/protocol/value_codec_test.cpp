/*
 * Checks the compact encoding of single values, where a leading varint tag names the form that
 * follows. The table test encodes a value, compares the tag and decodes it again, so it pins both
 * which form is picked and that nothing is lost. Text gets a special form, such as a time, an id,
 * JSON or Base64url, only if decoding can rebuild the same characters; otherwise it travels as
 * plain text under tag 20. The remaining tests cover time parsing and input that must be refused.
 */
#include "store/sync/protocol/sync_error.h"
#include "store/sync/protocol/value_codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace pantrel::store;
using namespace pantrel::store::sync;

namespace {

struct ValueCase {
    const char* name;
    Value value;
    std::uint64_t tag; // first varint of the encoding (the value itself below 20)
};

QString str(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Plain equality is too strict for NaN, which differs from itself, and too loose for zero, where
// -0.0 == 0.0. The index check comes first, so std::get<double>(b) cannot throw.
bool sameValue(const Value& a, const Value& b)
{
    if (a.index() != b.index())
        return false;
    if (const double* x = std::get_if<double>(&a)) {
        const double y = std::get<double>(b);
        if (std::isnan(*x))
            return std::isnan(y);
        return *x == y && std::signbit(*x) == std::signbit(y);
    }
    return a == b;
}

class ValueRoundTrip : public testing::TestWithParam<ValueCase> {};

TEST_P(ValueRoundTrip, PicksTheFirstFittingEncodingAndDecodesExactly)
{
    QByteArray out;
    encodeValue(out, GetParam().value);
    ByteReader tagReader(out);
    EXPECT_EQ(tagReader.varint(), GetParam().tag);
    // A second reader starts again at the tag, because decodeValue() reads the tag itself and the
    // first reader is already past it.
    ByteReader in(out);
    const Value back = decodeValue(in);
    // Decoding must use up exactly the bytes written, or the next value in a change would be read
    // from the wrong place.
    EXPECT_TRUE(in.atEnd());
    EXPECT_TRUE(sameValue(back, GetParam().value));
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Whole numbers below 20 are their own tag, larger ones up to 2^53 - 1 use 30, and other numbers
// use 21. Order matters for text: "true" is also valid Base64url but goes as JSON. An id of 22
// characters has 132 bits for 16 bytes, so the last four must be zero: a final g (32) fits and h
// (33) does not. In the same way "abc" leaves two spare bits, zero for c (28) but not for d (29).
INSTANTIATE_TEST_SUITE_P(
    Table, ValueRoundTrip,
    testing::Values(
        ValueCase{"null", Value{}, 22}, ValueCase{"zero", 0.0, 0}, ValueCase{"nineteen", 19.0, 19},
        ValueCase{"twenty", 20.0, 30}, ValueCase{"maxSafe", 9007199254740991.0, 30},
        ValueCase{"aboveSafe", 9007199254740992.0, 21}, ValueCase{"negative", -1.0, 21},
        ValueCase{"negativeZero", -0.0, 21}, ValueCase{"fraction", 1.5, 21},
        ValueCase{"nan", kNaN, 21}, ValueCase{"infinity", -kInf, 21},
        ValueCase{"emptyText", QString(), 31},
        ValueCase{"epoch", str("1970-01-01T00:00:00.000Z"), 35},
        ValueCase{"leapDay", str("2024-02-29T23:59:59.999Z"), 35},
        ValueCase{"lastTime", str("9999-12-31T23:59:59.999Z"), 35},
        ValueCase{"beforeEpoch", str("1969-12-31T23:59:59.999Z"), 36},
        ValueCase{"yearZero", str("0000-01-01T00:00:00.000Z"), 36},
        ValueCase{"notLeapYear", str("2023-02-29T00:00:00.000Z"), 20},
        ValueCase{"hour24", str("2023-01-01T24:00:00.000Z"), 20},
        ValueCase{"lowercaseZ", str("2023-01-01T00:00:00.000z"), 20},
        ValueCase{"id", str("AAAAAAAAAAAAAAAAAAAAAA"), 33},
        ValueCase{"idRandom", str("q4mN0b-9zT_x1vYw8LkQeg"), 33},
        ValueCase{"idNonCanonical", str("q4mN0b-9zT_x1vYw8LkQeh"), 20},
        ValueCase{"jsonObject", str("{\"a\":1,\"b\":[true,null,2.5,\"x\"]}"), 34},
        ValueCase{"jsonKeyOrderKept", str("{\"z\":1,\"a\":2}"), 34},
        ValueCase{"jsonNumber", str("123"), 34}, ValueCase{"jsonTrue", str("true"), 34},
        ValueCase{"jsonString", str("\"caf\\u00e9\""), 20}, // re-serialises as "café"
        ValueCase{"jsonEscapes", str("\"a\\n\\\"b\\\\\""), 34},
        ValueCase{"jsonUnicode", str("[\"crème\"]"), 34},
        ValueCase{"jsonSpaced", str("{ \"a\": 1 }"), 20},
        ValueCase{"jsonDuplicateKey", str("{\"a\":1,\"a\":2}"), 20},
        ValueCase{"jsonDeep", QString(300, u'[') + QString(300, u']'), 20},
        ValueCase{"base64Url", str("abcd"), 32}, ValueCase{"base64Url2", str("abc"), 32},
        ValueCase{"base64UrlNonCanonical", str("abd"), 20},
        ValueCase{"base64UrlLength1", str("abcde"), 20}, ValueCase{"base64Padded", str("ab=="), 20},
        ValueCase{"plainText", str("Preheat the oven to 200 °C."), 20},
        ValueCase{"emoji", str("🍰 cake"), 20},
        ValueCase{"bytes", QByteArray::fromHex("00ff10"), 23},
        ValueCase{"emptyBytes", QByteArray(), 23}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(ValueCodec, JsonFloatFormsThatReserialiseTravelAsJson)
{
    // The text must come back character for character, so 1.0 may not turn into 1 and -0.0 has to
    // keep its sign.
    for (const char* text : {"[1.0,-0.0,2.5]", "0.1", "-7"}) {
        QByteArray out;
        encodeValue(out, str(text));
        ByteReader in(out);
        EXPECT_EQ(in.varint(), 34u) << text;
        ByteReader again(out);
        EXPECT_EQ(std::get<QString>(decodeValue(again)), str(text));
    }
}

TEST(ValueCodec, TimeTextParsesToMillis)
{
    EXPECT_EQ(parseTimeText(str("1970-01-01T00:00:01.500Z")), 1500);
    // This day is 11,017 days after the epoch, a count that includes 29 February 2000, and 11,017
    // × 86,400,000 gives the expected number.
    EXPECT_EQ(parseTimeText(str("2000-03-01T00:00:00.000Z")), 951868800000);
    EXPECT_EQ(parseTimeText(str("0000-01-01T00:00:00.000Z")), kMinTimeTextMillis);
    EXPECT_EQ(parseTimeText(str("9999-12-31T23:59:59.999Z")), kMaxTimeTextMillis);
    // Impossible dates and times are refused, not carried over: April has 30 days, and this text
    // must not turn into 1 May.
    EXPECT_FALSE(parseTimeText(str("2021-04-31T00:00:00.000Z")));
    EXPECT_FALSE(parseTimeText(str("2021-13-01T00:00:00.000Z")));
    EXPECT_FALSE(parseTimeText(str("2021-01-01T00:60:00.000Z")));
    EXPECT_FALSE(parseTimeText(str("2021-01-01 00:00:00.000Z")));
    // One millisecond before the epoch belongs to the previous day, so the day has to be rounded
    // down; division that truncates towards zero would give day 0.
    EXPECT_EQ(formatTimeText(-1), str("1969-12-31T23:59:59.999Z"));
}

TEST(ValueCodec, MalformedInputIsInvalidData)
{
    // The first byte is the tag in hex, so 1e is 30 and 22 is 34. In the safe-integer case seven
    // 80 bytes and 10 make 16 × 2^49 = 2^53, one past the largest allowed. The long JSON array
    // declares 2^31 - 1 elements with no bytes behind them, so its count cannot be taken at its
    // word. An empty Base64url value is refused because empty text has its own tag, 31.
    const std::vector<QByteArray> inputs = {
        QByteArray::fromHex("18"),                   // unknown tag 24
        QByteArray::fromHex("14"),                   // text without its length
        QByteArray::fromHex("1405616263"),           // text shorter than its length
        QByteArray::fromHex("21"),                   // id without its bytes
        QByteArray::fromHex("1e8080808080808010"),   // safe integer above 2^53
        QByteArray::fromHex("23ffffffffffffff7f"),   // time beyond year 9999
        QByteArray::fromHex("2401"),                 // negative time that is positive
        QByteArray::fromHex("24d3ff00000000000000"), // negative time before year 0
        QByteArray::fromHex("15a161"),               // number that is a string
        QByteArray::fromHex("2205dd7fffffff"),       // JSON array longer than its input
        QByteArray::fromHex("220281a1"),             // JSON map truncated
        QByteArray::fromHex("220382a16101"),         // map with fewer entries than declared
        QByteArray::fromHex("2202c0c0"),             // JSON value followed by more bytes
        QByteArray::fromHex("2000"),                 // empty Base64url
    };
    for (const QByteArray& bytes : inputs) {
        ByteReader in(bytes);
        try {
            decodeValue(in);
            // The failure is recorded without leaving the test, so the remaining inputs are still
            // tried.
            ADD_FAILURE() << bytes.toHex().constData();
        } catch (const SyncError& e) {
            EXPECT_EQ(e.name(), kInvalidData) << bytes.toHex().constData();
        }
    }
}

TEST(ValueCodec, DeeplyNestedMessagePackIsRefusedWithoutRecursingAway)
{
    // The byte 0x91 opens a MessagePack array with one element, and the closing c0 is the
    // innermost null. The data is therefore well formed and its depth is the sole reason to refuse
    // it; a decoder that recursed for each level could run out of stack.
    QByteArray packed(100000, char(0x91)); // arrays of one array, 100,000 deep
    packed.append(char(0xc0));
    QByteArray bytes;
    appendVarint(bytes, 34);
    // The length must match the packed bytes exactly, 100,001 here, or the input would be refused
    // for its framing before its depth mattered.
    appendVarint(bytes, std::uint64_t(packed.size()));
    bytes.append(packed);
    ByteReader in(bytes);
    EXPECT_THROW(decodeValue(in), SyncError);
}

} // namespace
