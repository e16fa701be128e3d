/*
 * Pins the byte format of the variable-length integers, the bounds rules of the reader that
 * decodes them, and the lengths that padding rounds up to. The round-trip cases write a value,
 * compare the bytes and the predicted size, then read those bytes back and expect the reader to
 * stand at the end. The other tests feed short or overlong input, where a SyncError has to come
 * out instead of a value.
 */
#include "store/sync/protocol/padme.h"
#include "store/sync/protocol/sync_error.h"
#include "store/sync/protocol/varint.h"

#include <gtest/gtest.h>

using namespace pantrel::store::sync;

namespace {

struct VarintCase {
    std::uint64_t value;
    // Seven bits per byte, lowest group first, with the top bit set while more follow: 300 is 2 *
    // 128 + 44, so 0x2c becomes ac and 02 ends it. The largest value fills eight bytes, 56 bits.
    QByteArray bytes;
};

class VarintRoundTrip : public testing::TestWithParam<VarintCase> {};

TEST_P(VarintRoundTrip, EncodesAndReadsBack)
{
    QByteArray out;
    appendVarint(out, GetParam().value);
    EXPECT_EQ(out.toHex(), GetParam().bytes.toHex());
    EXPECT_EQ(varintSize(GetParam().value), out.size());
    ByteReader in(out);
    EXPECT_EQ(in.varint(), GetParam().value);
    EXPECT_TRUE(in.atEnd());
}

INSTANTIATE_TEST_SUITE_P(Table, VarintRoundTrip,
                         testing::Values(VarintCase{0, QByteArray::fromHex("00")},
                                         VarintCase{1, QByteArray::fromHex("01")},
                                         VarintCase{127, QByteArray::fromHex("7f")},
                                         VarintCase{128, QByteArray::fromHex("8001")},
                                         VarintCase{300, QByteArray::fromHex("ac02")},
                                         VarintCase{16384, QByteArray::fromHex("808001")},
                                         VarintCase{kMaxVarint,
                                                    QByteArray::fromHex("ffffffffffffff7f")}));

TEST(Varint, ReaderRefusesMoreThanEightBytesAndTruncation)
{
    // Eight continued bytes asking for a ninth, two inputs that stop while a continuation bit is
    // set, and no input at all.
    for (const char* hex : {"ffffffffffffffff01", "80", "ffff", ""}) {
        const QByteArray bytes = QByteArray::fromHex(hex);
        ByteReader in(bytes);
        try {
            in.varint();
            ADD_FAILURE() << hex;
        } catch (const SyncError& e) {
            EXPECT_EQ(e.name(), kInvalidData) << hex;
        }
    }
}

TEST(ByteReader, TakeNeverPassesTheEnd)
{
    const QByteArray bytes("abc");
    ByteReader in(bytes);
    EXPECT_THROW(in.take(4), SyncError);
    // Still returns the whole string, so the refused take(4) has not moved the position.
    EXPECT_EQ(in.bytes(3), QByteArray("abc"));
    EXPECT_THROW(in.byte(), SyncError);
    ByteReader huge(bytes);
    // The largest std::size_t turns into -1 in a signed comparison and would then pass as smaller
    // than the 3 bytes held.
    EXPECT_THROW(huge.take(std::size_t(-1)), SyncError);
}

TEST(Padme, Table)
{
    // Longer inputs round to coarser steps: 1000 goes up to a multiple of 32, 1024, while 1025
    // goes up to a multiple of 64, 17 * 64 = 1088.
    const std::vector<std::pair<std::uint64_t, std::uint64_t>> table = {
        {0, 0},       {1, 1},       {2, 2},         {3, 3},
        {4, 4},       {7, 7},       {8, 8},         {9, 10},
        {17, 18},     {33, 36},     {100, 104},     {255, 256},
        {1000, 1024}, {1025, 1088}, {65537, 67584}, {1000000, 1015808}};
    for (const auto& [length, padded] : table)
        EXPECT_EQ(padmeLength(length), padded) << length;
    // Padding never shrinks and wastes at most about 12 %.
    for (std::uint64_t l = 1; l < 100000; l += 7) {
        EXPECT_GE(padmeLength(l), l);
        EXPECT_LE(double(padmeLength(l)), double(l) * 1.125 + 1);
    }
}

} // namespace
