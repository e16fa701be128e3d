/*
 * Checks how a whole sync message is written and read, and that the builder keeps its size
 * accounts right. A sample request with varied content is the base: it is round-tripped, turned
 * into the other message types, and cut or altered to produce bad input. One test pins the exact
 * bytes of the header and of the compressed timestamp list, and the malformed cases rely on the
 * same offsets. Bad input must end in a SyncError, while the builder test fills a message up to
 * its limits and compares the tracked size with the encoded one.
 */
#include "store/sync/protocol/sync_error.h"
#include "store/sync/protocol/sync_message.h"

#include <gtest/gtest.h>

#include <random>

using namespace pantrel::store;
using namespace pantrel::store::sync;

namespace {

Timestamp ts(std::uint64_t millis, std::uint16_t counter = 0, std::uint8_t node = 1)
{
    Timestamp t;
    t.millis = millis;
    t.counter = counter;
    t.node.fill(node);
    return t;
}

// The content is chosen to touch many encoding paths: a repeated millis, a counter run, two nodes,
// a 300-byte change that needs a two-byte length, and an empty change. Timestamps and changes are
// parallel lists and must have the same length. Range bounds ascend, and only the last range has
// none.
SyncMessage request()
{
    SyncMessage m;
    m.ownerId.fill(0xab);
    m.type = MessageType::Request;
    m.writeKey = WriteKey{};
    m.writeKey->fill(0x11);
    m.subscription = Subscription::Subscribe;
    m.timestamps = {ts(1000, 0), ts(1000, 1), ts(1005, 1, 2)};
    m.changes = {QByteArray("one"), QByteArray(300, 'x'), QByteArray()};
    Range fp{ts(1010), RangeType::FingerprintRange, {}, {}};
    fp.fingerprint.fill(0x5a);
    m.ranges = {Range{ts(900), RangeType::Skip, {}, {}}, fp,
                Range{std::nullopt, RangeType::Timestamps, {}, {ts(2000), ts(2000, 9), ts(3000)}}};
    return m;
}

// Returns "no error" if decoding succeeds, so input that is wrongly accepted fails the comparison
// with its case name.
std::string errorName(const QByteArray& bytes)
{
    try {
        decodeMessage(bytes);
    } catch (const SyncError& e) {
        return e.name().toStdString();
    }
    return "no error";
}

TEST(SyncMessage, RoundTripsEachMessageType)
{
    SyncMessage req = request();
    EXPECT_EQ(decodeMessage(encodeMessage(req)), req);

    SyncMessage noKey = request();
    noKey.writeKey.reset();
    noKey.subscription = Subscription::Unsubscribe;
    noKey.ranges.clear();
    EXPECT_EQ(decodeMessage(encodeMessage(noKey)), noKey);

    SyncMessage resp = request();
    resp.type = MessageType::Response;
    resp.writeKey.reset();
    resp.subscription = Subscription::None;
    resp.error = ResponseError::QuotaError;
    EXPECT_EQ(decodeMessage(encodeMessage(resp)), resp);

    // Ranges are cleared because the decoder refuses a broadcast that carries them, as the
    // malformed cases below show.
    SyncMessage broadcast = resp;
    broadcast.type = MessageType::Broadcast;
    broadcast.error = ResponseError::NoError;
    broadcast.ranges.clear();
    EXPECT_EQ(decodeMessage(encodeMessage(broadcast)), broadcast);
}

TEST(SyncMessage, HeaderAndTimestampListLayout)
{
    SyncMessage m;
    m.ownerId.fill(0);
    m.type = MessageType::Response;
    m.timestamps = {ts(300, 2, 9), ts(301, 2, 9), ts(301, 3, 9)};
    m.changes = {QByteArray("a"), QByteArray("b"), QByteArray("c")};
    const QByteArray bytes = encodeMessage(m);
    // After the version and owner come type 1 and error 0, then the count 3. Millis are deltas:
    // ac02 is 44 + 2 × 128 = 300, then 1, then 0. Counters and nodes are value and run length, so
    // 0202 0301 reads as 2 twice and 3 once, and the node of nine-bytes has a run of 3. Each
    // change follows with its length in front; without ranges nothing else is written.
    const QByteArray expected = QByteArray::fromHex("01") + QByteArray(16, '\0') +
                                QByteArray::fromHex("0100"
                                                    "03"
                                                    "ac02"
                                                    "01"
                                                    "00" // deltas
                                                    "0202"
                                                    "0301" // counters
                                                    "0909090909090909"
                                                    "03" // node run
                                                    "0161"
                                                    "0162"
                                                    "0163");
    EXPECT_EQ(bytes.toHex(), expected.toHex());
}

TEST(SyncMessage, VersionMismatchNamesTheOlderSide)
{
    QByteArray bytes = encodeMessage(request());
    // Byte 0 is the version. A message of version 2 makes the reading side, at version 1, the
    // older one.
    bytes[0] = 2;
    try {
        decodeMessage(bytes);
        // Without this, a decoder that accepts the message would let the test pass, since the
        // checks sit in the catch block.
        FAIL();
    } catch (const SyncError& e) {
        EXPECT_EQ(e.name(), QStringLiteral("ProtocolVersionError"));
        EXPECT_TRUE(e.detail().contains(QStringLiteral("older")));
    }
}

TEST(SyncMessage, MalformedMessagesAreInvalidData)
{
    const QByteArray good = encodeMessage(request());
    // The handwritten cases start with version 1 and a zero owner, 17 bytes in all. Type 02 is a
    // broadcast, whose timestamp count follows at once, so 02 01 00 80800401 is one timestamp with
    // delta 0 and the counter 4 × 16384 = 65536, one too many. The millis case holds eight groups
    // of seven set bits, which is 2^56 - 1.
    std::vector<std::pair<const char*, QByteArray>> cases;
    // The cuts fall on an empty message, after the version, inside the owner, before and after the
    // type byte, after the key flag, and further on. The int cast keeps the list to one element
    // type, as its deduction requires.
    for (qsizetype cut : {0, 1, 10, 17, 18, 19, 30, int(good.size()) - 1})
        cases.emplace_back("truncated", good.left(cut));
    cases.emplace_back("trailing byte", good + QByteArray(1, '\0'));
    QByteArray type = good;
    // Offset 17 comes right after the version byte and the 16-byte owner. The values 0 to 2 are
    // the known types.
    type[17] = 3;
    cases.emplace_back("unknown type", type);
    QByteArray flag = good;
    // In a request the byte after the type tells whether a write key follows, so only 0 and 1 are
    // valid.
    flag[18] = 2;
    cases.emplace_back("bad key flag", flag);
    cases.emplace_back("too large", QByteArray::fromHex("01") + QByteArray(1000000, '\0'));
    SyncMessage broadcast = request();
    broadcast.type = MessageType::Broadcast;
    // The encoder writes the ranges without complaint, so the refusal has to come from the
    // decoder.
    cases.emplace_back("broadcast with ranges", encodeMessage(broadcast));
    // A count far beyond the input must not allocate for it.
    cases.emplace_back("huge count", QByteArray::fromHex("01") + QByteArray(16, '\0') +
                                         QByteArray::fromHex("02ffffffffffffff7f"));
    // Counter run longer than the list.
    cases.emplace_back("long run", QByteArray::fromHex("01") + QByteArray(16, '\0') +
                                       QByteArray::fromHex("020100"
                                                           "0005"));
    // A run of length 0 covers no timestamp, so a reader that accepted it would make no progress
    // through the list.
    cases.emplace_back("zero run", QByteArray::fromHex("01") + QByteArray(16, '\0') +
                                       QByteArray::fromHex("020100"
                                                           "0000"));
    // Counter above 65,535.
    cases.emplace_back("counter", QByteArray::fromHex("01") + QByteArray(16, '\0') +
                                      QByteArray::fromHex("020100"
                                                          "80800401"));
    // Millis beyond 2^48 - 2.
    cases.emplace_back("millis", QByteArray::fromHex("01") + QByteArray(16, '\0') +
                                     QByteArray::fromHex("0201ffffffffffffff7f"));
    // Zero ranges.
    cases.emplace_back("no ranges", QByteArray::fromHex("01") + QByteArray(16, '\0') +
                                        QByteArray::fromHex("010000") + QByteArray::fromHex("00"));
    // Unknown range type.
    cases.emplace_back("range type", QByteArray::fromHex("01") + QByteArray(16, '\0') +
                                         QByteArray::fromHex("010000"
                                                             "01"
                                                             "03"));
    for (const auto& [name, bytes] : cases)
        EXPECT_EQ(errorName(bytes), "ProtocolInvalidDataError") << name;
}

TEST(SyncMessage, RandomBytesNeverCrash)
{
    std::mt19937 rng(42);
    // Starting from a valid message lets many mutations get past the header into the lists and
    // ranges, where purely random bytes would seldom reach.
    const QByteArray good = encodeMessage(request());
    for (int i = 0; i < 20000; ++i) {
        QByteArray bytes = good;
        const int flips = 1 + int(rng() % 4);
        for (int f = 0; f < flips; ++f)
            bytes[qsizetype(rng() % std::uint32_t(bytes.size()))] = char(rng());
        if (rng() % 3 == 0)
            bytes.truncate(qsizetype(rng() % std::uint32_t(bytes.size())));
        // Both a decoded message and a SyncError are fine here. A crash or an exception of another
        // type fails the test.
        try {
            decodeMessage(bytes);
        } catch (const SyncError&) {
        }
    }
}

TEST(MessageBuilder, TracksTheExactSizeAndKeepsTheLimits)
{
    SyncMessage header;
    header.type = MessageType::Request;
    header.writeKey = WriteKey{};
    MessageBuilder out(header);
    std::mt19937 rng(7);
    std::uint64_t millis = 1;
    int added = 0;
    // addChange() returns false once the change no longer fits, which ends the loop. The varying
    // counters and nodes start new runs again and again, so the size tracking has to follow the
    // run-length encoding and not just add a fixed amount per change.
    while (out.addChange(ts(millis, std::uint16_t(rng() % 3), std::uint8_t(rng() % 2)),
                         QByteArray(int(rng() % 5000), 'c'))) {
        millis += rng() % 100000;
        ++added;
    }
    // Changes average about 2,500 bytes, so over 300 of them put roughly 750,000 bytes into the
    // message before the ranges begin.
    EXPECT_GT(added, 300);
    while (out.hasRangeRoom(kSplitRoom)) {
        Range r{ts(millis), RangeType::FingerprintRange, {}, {}};
        // The step is at least 1, which keeps the upper bounds strictly ascending.
        millis += 1 + rng() % 1000;
        out.addRange(r);
    }
    // The list has to end with an unbounded range, and the limits checked below must still hold
    // with it added.
    out.addRange(Range{std::nullopt, RangeType::Skip, {}, {}});
    const QByteArray bytes = encodeMessage(out.message());
    EXPECT_EQ(std::size_t(bytes.size()), out.size());
    EXPECT_LE(std::size_t(bytes.size()), kMessageSizeLimit);
    EXPECT_LE(out.rangeBytes(), kRangeSpaceLimit);
    EXPECT_EQ(decodeMessage(bytes), out.message());
}

} // namespace
