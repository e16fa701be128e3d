/*
 * Drives the library list's controller on a small catalogue and checks which ids it shows. Text
 * queries and tags go through a search that waits for a quiet period, or runs at once on
 * flushSearch, while the rating and time filters, the sort and the category take effect directly.
 * The controller also follows the catalogue's own changes, and reports a search as pending while
 * the index behind it is not complete.
 */
#include "qt_print.h"
#include "recipes/catalogue/catalogue.h"
#include "recipes/catalogue/library_controller.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace pantrel::recipes;

namespace {

CatalogueEntry recipe(const QString& id, const QString& title, int rating, QString total,
                      QStringList tags = {})
{
    CatalogueEntry e;
    e.summary.id = id;
    e.summary.title = title;
    e.summary.rating = rating;
    e.summary.totalTime = total;
    e.summary.tags = tags;
    return e;
}

class LibraryControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        catalogue.setLiveRecipes({recipe("stew", "Beef Stew", 9, "1 hour", {"winter"}),
                                  recipe("salad", "Crème Salad", 6, "25 minutes", {"summer"}),
                                  recipe("toast", "Toast", 8, "", {"winter"})});
    }
    // Declared before the controller, which is given a reference to it and so must be destroyed
    // first. The controller starts on an empty catalogue and learns of the recipes when SetUp
    // loads them.
    RecipeCatalogue catalogue;
    LibraryController library{catalogue};
};

TEST_F(LibraryControllerTest, SearchWaitsForTheQuietPeriod)
{
    EXPECT_EQ(library.shownIds(), (QStringList{"stew", "salad", "toast"}));
    QSignalSpy shown(&library, &LibraryController::shownIdsChanged);
    library.setQuery("c");
    // The second query replaces the first within the quiet period, so one change of the list is
    // announced and not two.
    library.setQuery("creme");
    EXPECT_EQ(shown.count(), 0);
    ASSERT_TRUE(shown.wait(1000));
    EXPECT_EQ(shown.count(), 1);
    // The search disregards accents: "creme" finds "Crème Salad".
    EXPECT_EQ(library.shownIds(), QStringList{"salad"});
    library.clearSearchAndQuickFilters();
    EXPECT_EQ(library.count(), 3);
}

TEST_F(LibraryControllerTest, QuickFiltersAndPanelStayInStep)
{
    // Sets the time limit to 30 minutes: the stew's hour is too long, the salad's 25 minutes fit,
    // and toast stays because it has no known time.
    library.setQuickMeals(true);
    EXPECT_EQ(library.maxCookTime(), 30);
    EXPECT_EQ(library.shownIds(), (QStringList{"salad", "toast"}));
    library.setMinRating(9);
    EXPECT_TRUE(library.highRated());
    // The stew alone reaches 9, but its hour is still over the time limit; the filters apply
    // together.
    EXPECT_TRUE(library.shownIds().isEmpty());
    library.setHighRated(false);
    // Switching the quick filter off leaves a stricter minimum from the panel alone.
    EXPECT_EQ(library.minRating(), 9);
    library.clearAll();
    EXPECT_FALSE(library.anyFilter());
    EXPECT_EQ(library.count(), 3);
}

TEST_F(LibraryControllerTest, TagsSortAndCategory)
{
    library.toggleTag("winter");
    // A tag change waits like a typed query; this runs the search at once.
    library.flushSearch();
    EXPECT_EQ(library.shownIds(), (QStringList{"stew", "toast"}));
    library.setSortKey("rating");
    // Choosing a key also sets its usual direction, for ratings the highest first: the stew's 9
    // before the toast's 8.
    EXPECT_TRUE(library.descending());
    EXPECT_EQ(library.shownIds(), (QStringList{"stew", "toast"}));
    library.reverseDirection();
    EXPECT_EQ(library.shownIds(), (QStringList{"toast", "stew"}));
    library.toggleTag("winter");
    library.flushSearch();
    library.setCategoryRecipeIds({"salad"});
    library.setCategory("cat");
    EXPECT_EQ(library.shownIds(), QStringList{"salad"});
    library.setCategoryRecipeIds({});
    EXPECT_EQ(library.count(), 3) << "a category without recipes does not narrow the list";
}

TEST_F(LibraryControllerTest, FollowsTheCatalogue)
{
    catalogue.removeRecipes({"toast"});
    EXPECT_EQ(library.shownIds(), (QStringList{"stew", "salad"}));
}

TEST(LibraryControllerStart, SearchIsPendingUntilTheCatalogueIsLoadedAndIndexed)
{
    RecipeCatalogue catalogue;
    catalogue.setBackgroundIndexing(true);
    LibraryController library{catalogue};
    // Started from the cards alone: a search finds nothing yet, and says it is pending.
    std::vector<CatalogueEntry> cards;
    for (int i = 0; i < 400; ++i)
        cards.push_back(
            recipe(QStringLiteral("r%1").arg(i), QStringLiteral("Fig tart %1").arg(i), 5, ""));
    catalogue.preloadRecipes(prepareCatalogueLoad(cards));
    library.setQuery("fig");
    library.flushSearch();
    // The cards are held but not indexed, so an empty list here does not mean that nothing
    // matches.
    EXPECT_EQ(library.count(), 0);
    EXPECT_TRUE(library.searchPending());

    // The full load is indexed on the worker; the search follows when its index lands.
    QSignalSpy pending(&library, &LibraryController::searchPendingChanged);
    // The search is pending already when the spy starts, so the signal awaited below is the change
    // back to not pending.
    catalogue.setLiveRecipes(cards);
    EXPECT_TRUE(library.searchPending());
    ASSERT_TRUE(pending.wait(10000));
    EXPECT_FALSE(library.searchPending());
    EXPECT_EQ(library.count(), 400);

    library.clearSearchAndQuickFilters();
    EXPECT_FALSE(library.searchPending());
}

} // namespace
