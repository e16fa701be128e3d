/*
 * Drives a Router through first addresses, redirects, history, query changes and signals, using an
 * in-memory store and a clock that stands still. A requested path is kept if it is a page, or
 * follows its redirect; otherwise the remembered page is tried, and then /recipes. The resulting
 * page is recorded in the store, so a navigation influences later ones in the same fixture.
 * RouterFixture ties registry, store, clock and router together.
 */
#include "frame/core/navigation_memory.h"
#include "frame/core/router.h"
#include "memory_prefs.h"
#include "test_pages.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace pantrel::frame;

namespace {

// In milliseconds, like the ages in the table below.
constexpr std::int64_t kNow = 1'700'000'000'000;

struct RouterFixture {
    // Features and prefs come before the router because it is built from them. The clock lambda
    // captures this, so a copied fixture would still read the time of the original.
    FeatureRegistry features;
    MemoryPrefs prefs;
    std::int64_t now = kNow;
    Router router{features, prefs.access(), [this] { return now; }};
    // The pages are added after the router is built, but before a test navigates.
    RouterFixture() { registerTestPages(features); }
};

struct StartCase {
    // Becomes part of the test's name, so it must be unique and hold just letters, digits or
    // underscores.
    const char* name;
    const char* remembered; // stored record, or nullptr
    // Subtracted from kNow to date the record, so a larger value means an older one.
    std::int64_t ageMs;
    const char* start;
    const char* expected;
};

class RouterStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(RouterStart, ResolvesTheFirstAddress)
{
    const StartCase& c = GetParam();
    RouterFixture f;
    // A null path leaves the store empty. The second arg() scans the text again, so a remembered
    // path must not contain a percent sign followed by a digit.
    if (c.remembered)
        f.prefs.values.insert(kNavStateKey, QStringLiteral(R"({"path":"%1","timestamp":%2})")
                                                .arg(QString::fromUtf8(c.remembered))
                                                .arg(kNow - c.ageMs));
    f.router.navigate(QString::fromUtf8(c.start));
    EXPECT_EQ(f.router.address(), QString::fromUtf8(c.expected));
    EXPECT_EQ(f.router.history().size(), 1) << "a redirect replaces, never adds";
}

// Four hours are 4 * 3,600,000 = 14,400,000 ms: a record of exactly that age still counts, and one
// a millisecond older does not. A remembered path is resolved like a requested one, so /sync leads
// on to /settings, while the unknown /gone ends at /recipes instead of consulting the memory
// again.
INSTANTIATE_TEST_SUITE_P(
    Cases, RouterStart,
    ::testing::Values(StartCase{"RootWithoutMemory", nullptr, 0, "/", "/recipes"},
                      StartCase{"RootWithFreshMemoryKeepsQuery", "/groceries?listId=abc", 1000, "/",
                                "/groceries?listId=abc"},
                      StartCase{"RootAtExactlyFourHours", "/menus", 14'400'000, "/", "/menus"},
                      StartCase{"RootAfterFourHours", "/menus", 14'400'001, "/", "/recipes"},
                      StartCase{"UnknownPathUsesMemory", "/magazines", 10, "/nowhere",
                                "/magazines"},
                      StartCase{"SyncGoesToSettings", nullptr, 0, "/sync", "/settings"},
                      StartCase{"SyncKeepsQuery", nullptr, 0, "/sync?x=1", "/settings?x=1"},
                      StartCase{"KnownPathStays", "/menus", 10, "/mealplans", "/mealplans"},
                      StartCase{"RememberedUnknownPathDoesNotLoop", "/gone", 10, "/", "/recipes"},
                      StartCase{"RememberedSyncRedirects", "/sync", 10, "/", "/settings"}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(RouterMemory, ExpiredRecordIsRemoved)
{
    RouterFixture f;
    // Dated one millisecond past the four-hour limit.
    recordNavigation(f.prefs.access(), QStringLiteral("/menus"), kNow - 14'400'001);
    f.router.navigate(QStringLiteral("/"));
    EXPECT_EQ(f.router.path(), QStringLiteral("/recipes"));
    // The library visit itself is recorded afresh; the stale one is gone.
    EXPECT_EQ(rememberedNavigation(f.prefs.access(), kNow), QStringLiteral("/recipes"));
}

TEST(RouterMemory, UnreadableRecordsFallBackToLibrary)
{
    // In turn: no JSON, an array instead of an object, a path that is a number, a missing
    // timestamp and a timestamp that is text. The last two name /menus, so ending there would show
    // that a record without a valid time was accepted.
    for (const char* stored : {"not json", "[]", R"({"path":3,"timestamp":1})",
                               R"({"path":"/menus"})", R"({"path":"/menus","timestamp":"x"})"}) {
        RouterFixture f;
        f.prefs.values.insert(kNavStateKey, QString::fromUtf8(stored));
        f.router.navigate(QStringLiteral("/"));
        EXPECT_EQ(f.router.path(), QStringLiteral("/recipes")) << stored;
    }
}

TEST(RouterMemory, RecorderWritesPathAndQueryNeverFragment)
{
    RouterFixture f;
    f.router.navigate(QStringLiteral("/recipes?recipeId=r1#top"));
    // The query is kept so that an open recipe can be restored; "#top" is dropped.
    EXPECT_EQ(rememberedNavigation(f.prefs.access(), kNow), QStringLiteral("/recipes?recipeId=r1"));
}

TEST(RouterMemory, FailingStoreIsIgnored)
{
    RouterFixture f;
    // The store now refuses writes, and the navigation must go through regardless.
    f.prefs.failWrites = true;
    f.router.navigate(QStringLiteral("/menus"));
    EXPECT_EQ(f.router.path(), QStringLiteral("/menus"));
    EXPECT_TRUE(f.prefs.values.isEmpty());
}

TEST(RouterHistory, NavigationAddsAndRedirectsReplace)
{
    RouterFixture f;
    f.router.navigate(QStringLiteral("/recipes"));
    f.router.navigate(QStringLiteral("/groceries"));
    f.router.navigate(QStringLiteral("/sync"));
    // The visit to /settings was just recorded and the clock has not moved, so the unknown path
    // falls back to it. That is a navigation of its own, hence the second /settings entry.
    f.router.navigate(QStringLiteral("/unknown"));
    EXPECT_EQ(f.router.history(),
              (QStringList{"/recipes", "/groceries", "/settings", "/settings"}));
    f.router.back();
    EXPECT_EQ(f.router.path(), QStringLiteral("/settings"));
}

TEST(RouterQuery, SetAndRemoveKeepOtherParameters)
{
    RouterFixture f;
    f.router.navigate(QStringLiteral("/recipes?category=c1"));
    // The value is passed in plain form and encoded in the query; a bare "&" would otherwise cut
    // it into two parameters.
    f.router.setQueryValue(QStringLiteral("recipeId"), QStringLiteral("a b&c"));
    EXPECT_EQ(f.router.queryValue(QStringLiteral("category")), QStringLiteral("c1"));
    EXPECT_EQ(f.router.queryValue(QStringLiteral("recipeId")), QStringLiteral("a b&c"));
    // An empty value removes the parameter.
    f.router.setQueryValue(QStringLiteral("category"), QString());
    EXPECT_EQ(f.router.query(), QStringLiteral("recipeId=a%20b%26c"));
}

TEST(RouterSignals, SyncDetectionSeesTheRequestedFragment)
{
    RouterFixture f;
    f.router.navigate(QStringLiteral("/recipes"));
    // Attached after the first navigation, so the count covers the sync link alone.
    QSignalSpy spy(&f.router, &Router::fragmentOrQueryChanged);
    f.router.navigate(QStringLiteral("/sync#mnemonic=abc"));
    // One signal, although the path is redirected: it carries the fragment that was requested.
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("mnemonic=abc"));
    EXPECT_EQ(f.router.path(), QStringLiteral("/settings"));
}

} // namespace
