/*
 * Runs the reconciliation between two in-memory peers and checks that both finish with the union
 * of their sets. The parameterised test deals random timestamps out to the peers, lets them
 * exchange messages until one has nothing to answer, and compares the results. The other tests
 * look at single messages: how a set is split into ranges, when a fingerprint stands in for a
 * split, how equal ranges collapse into skips, and that a change too large to send cannot keep the
 * exchange going.
 */
#include "sync_peer.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

using namespace pantrel::store;
using namespace pantrel::store::sync;
using pantrel::store::sync::sim::reconcile;
using pantrel::store::sync::sim::SyncPeer;

namespace {

Timestamp ts(std::uint64_t millis, std::uint16_t counter = 0, std::uint8_t node = 1)
{
    Timestamp t;
    t.millis = millis;
    t.counter = counter;
    t.node.fill(node);
    return t;
}

// The change starts with the 16 bytes of its own timestamp, so a change stored under the wrong
// timestamp can be recognised later. Sizes below 16 still give 16 bytes.
QByteArray changeFor(const Timestamp& t, int size)
{
    const auto b = t.toBytes();
    QByteArray c(reinterpret_cast<const char*>(b.data()), 16);
    c.append(QByteArray(std::max(0, size - 16), 'p'));
    return c;
}

enum class Layout { Spread, Clustered };

struct PairCase {
    const char* name;
    int common, onlyA, onlyB;
    Layout layout;
    int changeSize; // large changes force several rounds through the message limit
};

// The counts are asserted first because std::equal reads as many items from each index as the set
// holds, and a shorter index would be read past its end.
void expectUnion(SyncPeer& a, SyncPeer& b, const std::set<Timestamp>& all)
{
    ASSERT_EQ(a.index.count(), all.size());
    ASSERT_EQ(b.index.count(), all.size());
    EXPECT_TRUE(std::equal(all.begin(), all.end(), a.index.items().begin()));
    EXPECT_TRUE(std::equal(all.begin(), all.end(), b.index.items().begin()));
    for (const Timestamp& t : all) {
        // This has to come before the lookup below, since operator[] on a map would quietly insert
        // an empty change for a missing key.
        ASSERT_EQ(a.changes.count(t), 1u);
        EXPECT_EQ(a.changes[t].left(16), b.changes[t].left(16));
    }
}

class ReconcilePairs : public ::testing::TestWithParam<PairCase> {};

TEST_P(ReconcilePairs, BothSidesEndWithTheUnion)
{
    const PairCase& c = GetParam();
    // Seeding from the case name gives each case its own sequence, which stays the same from run
    // to run with the same standard library.
    std::mt19937_64 rng(std::hash<std::string>{}(c.name));
    SyncPeer a, b;
    std::set<Timestamp> all;
    std::uint64_t millis = 1'600'000'000'000;
    auto next = [&](int i, int n) {
        // In the second half of a clustered set the clock moves by 0 or 1 ms, so neighbours often
        // share their millis and differ only in counter or node, or not at all.
        if (c.layout == Layout::Clustered && i > n / 2)
            millis += rng() % 2; // a burst within milliseconds
        else
            millis += 1 + rng() % 5000;
        return ts(millis, std::uint16_t(rng() % 3), std::uint8_t(1 + rng() % 3));
    };
    const int total = c.common + c.onlyA + c.onlyB;
    std::vector<int> owner(static_cast<std::size_t>(total));
    // Owner 0 means both peers, 1 only A and 2 only B. With 10 common, 3 and 4, indices 0 to 9 get
    // 0, 10 to 12 get 1 and 13 to 16 get 2; the shuffle then scatters them over time.
    for (int i = 0; i < total; ++i)
        owner[std::size_t(i)] = i < c.common ? 0 : (i < c.common + c.onlyA ? 1 : 2);
    std::shuffle(owner.begin(), owner.end(), rng);
    std::size_t lackedByA = 0;
    for (int i = 0; i < total; ++i) {
        const Timestamp t = next(i, total);
        // A repeated timestamp is dropped before its owner is looked at. Otherwise lackedByA would
        // count it although no peer gets a second entry.
        if (!all.insert(t).second)
            continue;
        lackedByA += owner[std::size_t(i)] == 2;
        const QByteArray change = changeFor(t, c.changeSize);
        if (owner[std::size_t(i)] != 2)
            a.add(t, change);
        if (owner[std::size_t(i)] != 1)
            b.add(t, change);
    }
    const auto stats = reconcile(a, b);
    expectUnion(a, b, all);
    // reconcile() gives up at 10000 messages, so staying below that shows that it ended because a
    // peer had nothing more to say.
    EXPECT_LT(stats.messages, 10000);
    // A side receives exactly what it lacked, once.
    EXPECT_EQ(a.received, lackedByA);
}

// LargeChanges has 300 × 40,000 = 12,000,000 bytes to move in each direction, and FillsMessages
// has 4,000,000 bytes on A's side alone. Each name becomes part of a test name, so it may hold
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, ReconcilePairs,
    ::testing::Values(PairCase{"Empty", 0, 0, 0, Layout::Spread, 100},
                      PairCase{"OnlyA", 0, 500, 0, Layout::Spread, 100},
                      PairCase{"OnlyB", 0, 0, 500, Layout::Spread, 100},
                      PairCase{"Equal", 2000, 0, 0, Layout::Spread, 100},
                      PairCase{"FewEach", 10, 3, 4, Layout::Spread, 100},
                      PairCase{"Both", 5000, 40, 40, Layout::Spread, 100},
                      PairCase{"Clustered", 5000, 60, 60, Layout::Clustered, 100},
                      PairCase{"Disjoint", 0, 3000, 3000, Layout::Spread, 100},
                      PairCase{"LargeChanges", 200, 300, 300, Layout::Spread, 40000},
                      PairCase{"FillsMessages", 0, 10000, 200, Layout::Spread, 400},
                      PairCase{"ManyRanges", 100000, 2000, 2000, Layout::Spread, 60}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(Reconcile, SmallSetIsListedInOneTimestampsRange)
{
    SyncPeer a;
    for (int i = 0; i < 31; ++i)
        a.add(ts(100 + std::uint64_t(i)), QByteArray("x"));
    const SyncMessage m = decodeMessage(a.initialRequest());
    ASSERT_EQ(m.ranges.size(), 1u);
    EXPECT_EQ(m.ranges[0].type, RangeType::Timestamps);
    EXPECT_EQ(m.ranges[0].timestamps.size(), 31u);
    EXPECT_FALSE(m.ranges[0].upperBound);

    // This is the 32nd timestamp, the point where listing gives way to buckets. The last bucket
    // then holds ts(130) and ts(500) and stays open at the top.
    a.add(ts(500), QByteArray("x"));
    const SyncMessage big = decodeMessage(a.initialRequest());
    ASSERT_EQ(big.ranges.size(), 16u);
    // 32 = 16 buckets of 2; each bounded by the first timestamp of the next bucket.
    EXPECT_EQ(*big.ranges[0].upperBound, ts(102));
    EXPECT_FALSE(big.ranges.back().upperBound);
}

// Without room to split, the closing fingerprint must cover the differing slice too: a
// rest that happens to be equal must not make the two sides agree.
TEST(Reconcile, FingerprintWithoutRoomCoversThePendingRange)
{
    // The 64 timestamps run from 1000 to 1063, so the bound 1032 cuts them into indices 0 to 31
    // and 32 to 63.
    SyncPeer local;
    for (std::uint64_t i = 0; i < 64; ++i)
        local.add(ts(1000 + i), QByteArray("x"));
    std::vector<Range> incoming;
    // Range 1 differs ([.., 1032)), range 2 (the rest) is equal.
    Range differing{ts(1032), RangeType::FingerprintRange, {}, {}};
    differing.fingerprint.fill(0xee);
    Range rest{std::nullopt, RangeType::FingerprintRange, local.index.fingerprint(32, 64), {}};
    incoming = {differing, rest};

    SyncMessage header;
    header.type = MessageType::Response;
    MessageBuilder out(header);
    // Use up the range room so that the differing range cannot be split.
    std::uint64_t m = 1;
    while (out.hasRangeRoom(kSplitRoom))
        out.addRange(Range{ts(m++), RangeType::Skip, {}, {}});
    const std::size_t before = out.message().ranges.size();
    answerRanges(local.index, incoming, local, out);
    const auto& ranges = out.message().ranges;
    // A split would have added several ranges. Exactly one is expected, reaching from the start of
    // the pending range to infinity, with the fingerprint of all 64 timestamps.
    ASSERT_EQ(ranges.size(), before + 1);
    EXPECT_EQ(ranges.back().type, RangeType::FingerprintRange);
    EXPECT_FALSE(ranges.back().upperBound);
    EXPECT_EQ(ranges.back().fingerprint, local.index.fingerprint(0, 64));
    EXPECT_NE(ranges.back().fingerprint, local.index.fingerprint(32, 64));
}

TEST(Reconcile, SkipsAreMergedAndEqualRangesProduceNoAnswer)
{
    SyncPeer a, b;
    for (std::uint64_t i = 0; i < 1000; ++i) {
        a.add(ts(1000 + i * 7), QByteArray("x"));
        b.add(ts(1000 + i * 7), QByteArray("x"));
    }
    EXPECT_TRUE(b.receive(a.initialRequest(), MessageType::Response).isEmpty());

    // The existing timestamps are 7 ms apart, so 4501 fits between 4500 (index 500) and 4507. With
    // 1000 items in 16 buckets, index 500 is where bucket 8 begins.
    b.add(ts(1000 + 500 * 7 + 1), QByteArray("y")); // one difference in bucket 8
    const QByteArray answer = b.receive(a.initialRequest(), MessageType::Response);
    const SyncMessage m = decodeMessage(answer);
    // skip (buckets 0-7) | 16 sub-buckets | skip to infinity
    ASSERT_EQ(m.ranges.size(), 18u);
    EXPECT_EQ(m.ranges.front().type, RangeType::Skip);
    EXPECT_EQ(m.ranges.back().type, RangeType::Skip);
    EXPECT_FALSE(m.ranges.back().upperBound);
}

TEST(Reconcile, OversizedChangesAreNeverOfferedSoRoundsCannotRepeatForever)
{
    SyncPeer a, b;
    a.add(ts(10), QByteArray(int(kMaxEncryptedChange) + 1, 'z'));
    a.add(ts(11), QByteArray("fine"));
    // Peer b asks and a answers. The sets can never become equal, as b will not get ts(10), so the
    // exchange has to stop on its own; ts(11) shows that the oversized neighbour does not hold
    // back the rest.
    const auto stats = reconcile(b, a);
    EXPECT_LT(stats.messages, 10);
    EXPECT_EQ(b.changes.count(ts(11)), 1u);
    EXPECT_EQ(b.changes.count(ts(10)), 0u);
}

} // namespace
