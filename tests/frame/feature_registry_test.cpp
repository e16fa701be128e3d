/*
 * Fills a FeatureRegistry with pages and redirects and checks what it gives back: the ordered
 * navigation lists, the home page and the page a path leads to. The Registry fixture gives a test
 * its own filled registry, while paths() and labels() reduce the returned variant lists to plain
 * strings for comparison. The last test places a Router on a registry that is filled only after
 * the router is built.
 */
#include "frame/core/feature_registry.h"
#include "frame/core/router.h"
#include "memory_prefs.h"

#include <QVariantMap>
#include <gtest/gtest.h>

using namespace pantrel::frame;

namespace {

// The path must begin with a slash, because path + 1 drops the first character: "/plans" gives the
// name "plans" and the icon "icon-plans".
PageRegistration page(const char* path, int order, NavPlaces places, const char* label,
                      const char* shortLabel = nullptr)
{
    return {.name = QString::fromLatin1(path + 1),
            .path = QString::fromLatin1(path),
            .module = QStringLiteral("Pantrel.Test"),
            .component = QStringLiteral("Page"),
            .label = label,
            .shortLabel = shortLabel,
            .icon = QStringLiteral("icon-") + QString::fromLatin1(path + 1),
            .order = order,
            .places = places};
}

// An entry without a "path" key adds an empty string, so a malformed entry shows up as a mismatch
// instead of vanishing.
QStringList paths(const QVariantList& entries)
{
    QStringList out;
    for (const QVariant& entry : entries)
        out << entry.toMap().value(QStringLiteral("path")).toString();
    return out;
}

QStringList labels(const QVariantList& entries)
{
    QStringList out;
    for (const QVariant& entry : entries)
        out << entry.toMap().value(QStringLiteral("label")).toString();
    return out;
}

// Features register in any order; the navigation follows `order`, then registration.
struct Registry {
    FeatureRegistry features;
    // /plans and /menus share order 30, so their registration sequence decides between them; the
    // other orders differ from the sequence on purpose.
    Registry()
    {
        features.addPage(page("/settings", 60, NavPlace::Sidebar | NavPlace::More, "Settings"));
        features.addPage(
            page("/plans", 30, NavPlace::Sidebar | NavPlace::BottomBar, "Meal Plans", "Plans"));
        features.addPage(page("/library", 10, NavPlace::Sidebar | NavPlace::BottomBar, "Recipes"));
        // With no places the page stays out of the navigation lists but can still be reached by
        // its path.
        features.addPage(page("/import", 70, {}, "Import"));
        features.addPage(page("/menus", 30, NavPlace::Sidebar | NavPlace::More, "Menus"));
        features.addRedirect(QStringLiteral("/sync"), QStringLiteral("/settings"));
        // The target is not a registered page, so this redirect must lead nowhere.
        features.addRedirect(QStringLiteral("/gone"), QStringLiteral("/nowhere"));
    }
};

TEST(FeatureRegistry, NavigationFollowsOrderThenRegistration)
{
    Registry r;
    // /library has the lowest order, 10, though it is registered third.
    EXPECT_EQ(r.features.home(), QStringLiteral("/library"));
    EXPECT_EQ(paths(r.features.sidebar()),
              (QStringList{"/library", "/plans", "/menus", "/settings"}));
    EXPECT_EQ(paths(r.features.bottomBar()), (QStringList{"/library", "/plans"}));
    EXPECT_EQ(paths(r.features.more()), (QStringList{"/menus", "/settings"}));
    // The bottom bar takes the short label where there is one.
    EXPECT_EQ(labels(r.features.sidebar()),
              (QStringList{"Recipes", "Meal Plans", "Menus", "Settings"}));
    EXPECT_EQ(labels(r.features.bottomBar()), (QStringList{"Recipes", "Plans"}));
    EXPECT_EQ(r.features.sidebar().first().toMap().value(QStringLiteral("icon")).toString(),
              QStringLiteral("icon-library"));
}

TEST(FeatureRegistry, RoutesArePagesAndRedirectsToPages)
{
    Registry r;
    struct Case {
        const char* requested;
        const char* shown; // empty: no page
    };
    // "/" gives no page here: route() does not substitute the home page, which is left to the
    // router.
    for (const Case& c : {Case{"/import", "/import"}, Case{"/sync", "/settings"}, Case{"/gone", ""},
                          Case{"/unknown", ""}, Case{"/", ""}})
        EXPECT_EQ(r.features.route(QString::fromLatin1(c.requested)), QString::fromLatin1(c.shown))
            << c.requested;
}

TEST(FeatureRegistry, ASecondPageForAPathIsIgnored)
{
    Registry r;
    // /menus is already a page and /sync already a redirect, so both are refused. With order 1,
    // either one would otherwise come before /library at 10 and head the bottom bar.
    r.features.addPage(page("/menus", 1, NavPlace::BottomBar, "Other"));
    r.features.addPage(page("/sync", 1, NavPlace::BottomBar, "Sync"));
    EXPECT_EQ(r.features.pages().size(), 5);
    EXPECT_EQ(r.features.home(), QStringLiteral("/library"));
    EXPECT_EQ(paths(r.features.bottomBar()), (QStringList{"/library", "/plans"}));
}

TEST(FeatureRegistry, TheRouterKnowsWhatFeaturesRegister)
{
    FeatureRegistry features;
    MemoryPrefs prefs;
    // The registry is still empty here, so the router must see pages that are added to it later.
    Router router(features, prefs.access(), [] { return std::int64_t(1'700'000'000'000); });
    features.addPage(page("/first", 20, NavPlace::Sidebar, "First"));
    features.addPage(page("/extra", 30, {}, "Extra"));
    features.addRedirect(QStringLiteral("/old"), QStringLiteral("/extra"));
    router.navigate(QStringLiteral("/extra?x=1#top"));
    EXPECT_EQ(router.address(), QStringLiteral("/extra?x=1#top"));
    // A redirect swaps the path and keeps the query, so y=2 moves over to /extra.
    router.navigate(QStringLiteral("/old?y=2"));
    EXPECT_EQ(router.address(), QStringLiteral("/extra?y=2"));
    // The visits above left a remembered page in the store; without clearing it, the unknown path
    // would lead back there and not to the home page.
    prefs.values.clear();
    router.navigate(QStringLiteral("/unknown"));
    EXPECT_EQ(router.address(), QStringLiteral("/first")) << "no remembered page: the home page";
}

} // namespace
