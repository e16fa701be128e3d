// The hybrid logical clock's sending and receiving rules and its three errors.
#include "store/clock.h"
#include "store/sqlite/result.h"

#include <gtest/gtest.h>

using namespace pantrel::store;

namespace {

// Fills the whole node id with one value, so a test can tell the local node from a remote one by a
// single number.
Timestamp ts(std::uint64_t millis, std::uint16_t counter, std::uint8_t node = 1)
{
    Timestamp t{millis, counter, {}};
    t.node.fill(node);
    return t;
}

// Returns the type of the thrown StoreException, or an empty string if nothing was thrown. Other
// exceptions pass through and fail the test.
QString errorOf(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const StoreException& e) {
        return e.error().type;
    }
    return {};
}

TEST(Clock, SendingFollowsTheWallClockAndCountsWithinAMillisecond)
{
    Clock clock(ts(0, 0));
    EXPECT_EQ(clock.send(1000), ts(1000, 0));
    EXPECT_EQ(clock.send(1000), ts(1000, 1));
    EXPECT_EQ(clock.send(999), ts(1000, 2)); // wall clock went back a little
    EXPECT_EQ(clock.send(1001), ts(1001, 0));
}

struct ReceiveCase {
    const char* name;
    Timestamp local;
    Timestamp remote;
    std::int64_t now;
    Timestamp expected;
};

class ReceiveTest : public testing::TestWithParam<ReceiveCase> {};

TEST_P(ReceiveTest, AdvancesByTheRule)
{
    const auto& c = GetParam();
    Clock clock(c.local);
    clock.receive(c.remote, c.now);
    EXPECT_EQ(clock.current(), c.expected);
}

// The latest of the three times wins, and the counter goes one past the highest counter at that
// time. BothEqual gives max(5, 7) + 1 = 8, LocalOnly 5 + 1 = 6, and NowWins starts again at 0.
INSTANTIATE_TEST_SUITE_P(
    Rules, ReceiveTest,
    testing::Values(ReceiveCase{"NowWins", ts(100, 5), ts(200, 7, 9), 300, ts(300, 0)},
                    ReceiveCase{"BothEqual", ts(500, 5), ts(500, 7, 9), 300, ts(500, 8)},
                    ReceiveCase{"LocalOnly", ts(500, 5), ts(400, 7, 9), 300, ts(500, 6)},
                    ReceiveCase{"RemoteOnly", ts(400, 5), ts(500, 7, 9), 300, ts(500, 8)},
                    ReceiveCase{"NodeStaysLocal", ts(1, 0, 3), ts(2, 0, 4), 0, ts(2, 1, 3)}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(Clock, Errors)
{
    Clock ahead(ts(1000000, 0));
    // The clock may run ahead of the wall clock by exactly 300000 ms; one more is an error.
    EXPECT_EQ(errorOf([&] { ahead.send(1000000 - 300001); }),
              QStringLiteral("TimestampDriftError"));
    EXPECT_EQ(ahead.current(), ts(1000000, 0)) << "a failed send leaves the clock alone";
    EXPECT_EQ(errorOf([&] { ahead.send(1000000 - 300000); }), QString());

    Clock clock(ts(0, 0));
    EXPECT_EQ(errorOf([&] { clock.receive(ts(400001, 0), 100000); }),
              QStringLiteral("TimestampDriftError"));

    // 65535 is the largest 16-bit counter, so another event within the same millisecond cannot be
    // numbered.
    Clock full(ts(5000, 65535));
    EXPECT_EQ(errorOf([&] { full.send(5000); }), QStringLiteral("TimestampCounterOverflowError"));
    EXPECT_EQ(errorOf([&] { full.receive(ts(5000, 3), 5000); }),
              QStringLiteral("TimestampCounterOverflowError"));

    EXPECT_EQ(errorOf([&] { clock.send(-1); }), QStringLiteral("TimestampTimeOutOfRangeError"));
    EXPECT_EQ(errorOf([&] { clock.send(std::int64_t(Timestamp::kMaxMillis) + 1); }),
              QStringLiteral("TimestampTimeOutOfRangeError"));
}

TEST(Timestamp, OrderIsTheByteOrder)
{
    // The earlier time has the larger counter and node, so the order holds only if the
    // milliseconds are compared first, in the bytes as well.
    const Timestamp a = ts(1, 65535, 0xff);
    const Timestamp b = ts(2, 0, 0);
    EXPECT_LT(a, b);
    EXPECT_LT(a.toBytes(), b.toBytes());
    EXPECT_EQ(Timestamp::fromBytes(a.toBytes().data()), a);
}

} // namespace
