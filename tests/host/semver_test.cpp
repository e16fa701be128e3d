/*
 * Tests parsing and ordering of version numbers. Texts go through SemVer::parse, which gives
 * nothing for a malformed one, and compareSemVer answers with a negative, zero or positive number.
 * The ordering table runs as one test per pair.
 */
#include "host/updater/semver.h"

#include <gtest/gtest.h>

using pantrel::host::compareSemVer;
using pantrel::host::SemVer;

namespace {

struct Ordering {
    const char* lower;
    const char* higher;
};

class SemVerOrdering : public ::testing::TestWithParam<Ordering> {};

// Compares each pair both ways round, so a comparison that is not symmetric fails as well.
TEST_P(SemVerOrdering, RanksLowerBelowHigher)
{
    const auto a = SemVer::parse(QString::fromLatin1(GetParam().lower));
    const auto b = SemVer::parse(QString::fromLatin1(GetParam().higher));
    ASSERT_TRUE(a && b);
    EXPECT_LT(compareSemVer(*a, *b), 0);
    EXPECT_GT(compareSemVer(*b, *a), 0);
}

// The precedence chain of semver.org plus numeric (not textual) comparison of each part.
INSTANTIATE_TEST_SUITE_P(
    Precedence, SemVerOrdering,
    ::testing::Values(
        Ordering{"1.0.0-alpha", "1.0.0-alpha.1"}, Ordering{"1.0.0-alpha.1", "1.0.0-alpha.beta"},
        Ordering{"1.0.0-alpha.beta", "1.0.0-beta"}, Ordering{"1.0.0-beta", "1.0.0-beta.2"},
        Ordering{"1.0.0-beta.2", "1.0.0-beta.11"}, Ordering{"1.0.0-beta.11", "1.0.0-rc.1"},
        Ordering{"1.0.0-rc.1", "1.0.0"}, Ordering{"0.9.0", "0.10.0"}, Ordering{"0.2.0", "0.2.1"},
        Ordering{"0.2.0", "0.3.0-beta.1"}, Ordering{"0.2.0-rc.1", "0.2.0"},
        Ordering{"1.99.99", "2.0.0"}, Ordering{"0.2.9", "0.10.0"}, Ordering{"1.0.0-2", "1.0.0-10"},
        Ordering{"1.0.0-9", "1.0.0-a"}));

TEST(SemVer, BuildMetadataAndLeadingVDoNotChangePrecedence)
{
    EXPECT_EQ(compareSemVer(*SemVer::parse("1.0.0+build.5"), *SemVer::parse("1.0.0")), 0);
    EXPECT_EQ(compareSemVer(*SemVer::parse("v0.2.0"), *SemVer::parse("0.2.0")), 0);
    // The leading "v" is accepted but not kept, while the build part is kept in the text although
    // it plays no part in the ordering.
    EXPECT_EQ(SemVer::parse("v1.2.3-rc.1+b7")->toString(), QStringLiteral("1.2.3-rc.1+b7"));
}

// Covers missing and extra parts, leading zeros, empty identifiers and spaces. The last entry has
// twenty digits, more than 64 bits can hold, and must be refused instead of wrapping round.
TEST(SemVer, RejectsMalformedVersions)
{
    for (const char* text :
         {"", "1.0", "1.0.0.0", "01.0.0", "1.00.0", "1.0.0-01", "1.0.0-", "1.0.0+", "a.b.c",
          "1.0.0-alpha..1", " 1 .0.0", "1.0.0 beta", "99999999999999999999.0.0"})
        EXPECT_FALSE(SemVer::parse(QString::fromLatin1(text))) << text;
}

} // namespace
