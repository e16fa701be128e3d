/*
 * Checks the functions that turn the filters, a category and a sort key into the list of shown
 * ids, first on a small catalogue and then on their own. A list starts from base ids in a given
 * order, is narrowed by the filters, and is then sorted so that equal keys keep the base order. A
 * recipe without a readable time passes the time limits. The quick filters and the panel's values
 * share state, so setting one may change the other.
 */
#include "recipes/catalogue/catalogue.h"
#include "recipes/catalogue/library_filters.h"

#include "qt_print.h"

#include <gtest/gtest.h>

using namespace pantrel::recipes;

namespace {

CatalogueEntry recipe(const QString& id, const QString& title, int rating,
                      std::optional<QString> total = {}, std::optional<QString> cook = {},
                      QStringList ingredients = {}, QString createdAt = {})
{
    CatalogueEntry e;
    e.summary.id = id;
    e.summary.title = title;
    e.summary.rating = rating;
    e.summary.totalTime = total;
    e.summary.cookTime = cook;
    e.summary.ingredients = ingredients;
    e.summary.createdAt = createdAt;
    return e;
}

class ShownListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // "cook" has a total time that cannot be read and a usable cook time, while "none" and
        // "tie" have neither. The titles "Eggs" and "eggs" differ in case alone.
        catalogue.setLiveRecipes({
            recipe("hour", "Stew", 9, "1 hour", {}, {"2 Carrots", "beef"}, "2024-01-03"),
            recipe("quick", "Salad", 8, "25 minutes", {}, {"lettuce"}, "2024-01-01"),
            recipe("none", "Bread", 5, {}, {}, {"flour"}, "2024-01-02"),
            recipe("cook", "Eggs", 8, "soon", "10 mins", {"eggs"}, "2024-01-04"),
            recipe("tie", "eggs", 5, {}, {}, {}, "2024-01-05"),
        });
    }
    // An empty base stands for the whole catalogue by title, so a test cannot use this helper to
    // ask for a list with no base ids. The input is a copy, so the caller's stays as it was.
    QStringList shown(ShownListInput input)
    {
        if (input.baseIds.isEmpty())
            input.baseIds = catalogue.recipeIdsByTitle();
        return buildShownList(input, catalogue);
    }
    RecipeCatalogue catalogue;
};

TEST_F(ShownListTest, QuickMealsHidesLongRecipesKeepsUnknownTimes)
{
    ShownListInput in;
    setQuickMeals(in.filters, true);
    // At 30 minutes "hour" drops out. The base has "Eggs" (cook) before "eggs" (tie), yet tie
    // comes first here: the alphabetical sort decides, not the code points.
    EXPECT_EQ(shown(in), (QStringList{"none", "tie", "cook", "quick"}));
}

TEST_F(ShownListTest, TimeFallsBackToCookTime)
{
    ShownListInput in;
    setMaxCookTime(in.filters, 15);
    // "soon" gives no minutes, so the cook time of 10 counts and fits under 15; the 25 minutes of
    // "quick" do not.
    EXPECT_EQ(shown(in), (QStringList{"none", "tie", "cook"}));
}

TEST_F(ShownListTest, EffectiveRatingAndIngredientSearch)
{
    ShownListInput in;
    setHighRated(in.filters, true);
    // The high-rated filter means at least 8, so cook and quick at 8 pass along with hour at 9.
    EXPECT_EQ(shown(in), (QStringList{"cook", "quick", "hour"}));
    // Part of an ingredient is enough, in any case: "CARROT" is found in "2 Carrots".
    in.filters.ingredientSearch = "CARROT";
    EXPECT_EQ(shown(in), QStringList{"hour"});
}

TEST_F(ShownListTest, SliderAboveQuickFilterValueIsNotLoosened)
{
    ShownListInput in;
    setMinRating(in.filters, 9);
    ASSERT_TRUE(in.filters.highRated);
    // With both set, the stricter value counts. Falling back to the quick filter's 8 would let
    // cook and quick in.
    EXPECT_EQ(shown(in), QStringList{"hour"});
}

TEST_F(ShownListTest, CategoryNarrowsOnlyWhenItHasRecipes)
{
    ShownListInput in;
    // An id the catalogue does not hold has no effect on the list.
    in.categoryRecipeIds = {"quick", "tie", "deleted-elsewhere"};
    EXPECT_EQ(shown(in), (QStringList{"tie", "quick"}));
    in.categoryRecipeIds = {};
    EXPECT_EQ(shown(in).size(), 5);
}

struct SortCase {
    // Also becomes the test's name, so it may hold no spaces or punctuation.
    const char* name;
    SortKey key;
    bool descending;
    QStringList expected;
};

class ShownListSortTest : public ShownListTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(ShownListSortTest, SortsStably)
{
    ShownListInput in;
    // The base order decides between equal keys.
    in.baseIds = {"tie", "none", "hour", "quick", "cook"};
    in.sortKey = GetParam().key;
    in.descending = GetParam().descending;
    EXPECT_EQ(shown(in), GetParam().expected);
}

// Ties keep the base order in both directions, so a descending list is not the ascending one
// reversed. By rating, quick and cook share 8 and tie and none share 5: descending gives hour,
// quick, cook, tie, none and ascending gives tie, none, quick, cook, hour. An unknown time counts
// as the longest: last when ascending, first when descending.
INSTANTIATE_TEST_SUITE_P(
    Keys, ShownListSortTest,
    ::testing::Values(
        SortCase{
            "Alphabetical", SortKey::Alphabetical, false, {"none", "tie", "cook", "quick", "hour"}},
        SortCase{"AlphabeticalDescending",
                 SortKey::Alphabetical,
                 true,
                 {"hour", "quick", "cook", "tie", "none"}},
        SortCase{
            "RatingDescending", SortKey::Rating, true, {"hour", "quick", "cook", "tie", "none"}},
        SortCase{"Rating", SortKey::Rating, false, {"tie", "none", "quick", "cook", "hour"}},
        SortCase{"CookTime", SortKey::CookTime, false, {"cook", "quick", "hour", "tie", "none"}},
        SortCase{"CookTimeDescending",
                 SortKey::CookTime,
                 true,
                 {"tie", "none", "hour", "quick", "cook"}},
        SortCase{"Recent", SortKey::RecentlyAdded, true, {"tie", "cook", "hour", "none", "quick"}}),
    [](const auto& instance) { return std::string(instance.param.name); });

struct MinutesCase {
    const char* name;
    std::optional<QString> total;
    std::optional<QString> cook;
    std::optional<int> minutes;
};

class RecipeMinutesTest : public ::testing::TestWithParam<MinutesCase> {};

TEST_P(RecipeMinutesTest, ReadsTotalThenCookTime)
{
    RecipeSummary s;
    s.totalTime = GetParam().total;
    s.cookTime = GetParam().cook;
    EXPECT_EQ(recipeMinutes(s), GetParam().minutes);
}

// "1 hr 15 min" is 60 + 15 = 75, and a bare number is read as minutes. The cook time is used if
// the total gives nothing. Zero counts as unknown, so such a recipe is not treated as the
// quickest.
INSTANTIATE_TEST_SUITE_P(Cases, RecipeMinutesTest,
                         ::testing::Values(MinutesCase{"Iso", "PT45M", {}, 45},
                                           MinutesCase{"HrAndMin", "1 hr 15 min", {}, 75},
                                           MinutesCase{"BareNumber", "90", {}, 90},
                                           MinutesCase{"CookTimeWhenTotalYieldsNothing", "a while",
                                                       "20 minutes", 20},
                                           MinutesCase{"TotalWins", "10 min", "40 min", 10},
                                           MinutesCase{"NoTime", {}, {}, std::nullopt},
                                           MinutesCase{"ZeroIsNoTime", "0", {}, std::nullopt}),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(ShownListTest, UnknownIdsStayAtTheEnd)
{
    ShownListInput in;
    in.baseIds = {"missing", "quick", "hour"};
    // Ids without a recipe are kept but have nothing to sort by, so "missing" moves from the front
    // of the base to the end.
    EXPECT_EQ(shown(in), (QStringList{"quick", "hour", "missing"}));
}

TEST(LibraryFilterSync, QuickFiltersFollowTheAdvancedPanel)
{
    LibraryFilters f;
    // A minimum of 8 or more switches the quick filter on, so 9 does and the 7 further down does
    // not.
    setMinRating(f, 9);
    EXPECT_TRUE(f.highRated);
    setHighRated(f, false);
    EXPECT_EQ(f.minRating, 9); // only a minimum of exactly 8 is cleared

    // Switching it on writes 8 even over the 9 that was set; switching it off then finds exactly 8
    // and clears it.
    setHighRated(f, true);
    EXPECT_EQ(f.minRating, 8);
    setHighRated(f, false);
    EXPECT_FALSE(f.minRating.has_value());

    setMinRating(f, 7);
    EXPECT_FALSE(f.highRated);
    // Zero is stored as no minimum, not as a minimum of 0.
    setMinRating(f, 0);
    EXPECT_FALSE(f.minRating.has_value());

    setMaxCookTime(f, 30);
    EXPECT_TRUE(f.quickMeals);
    // A limit of 30 or less counts as quick meals, so 15 keeps the filter on and 45 turns it off.
    setMaxCookTime(f, 15);
    EXPECT_TRUE(f.quickMeals);
    setMaxCookTime(f, 45);
    EXPECT_FALSE(f.quickMeals);
    setQuickMeals(f, true);
    EXPECT_EQ(f.maxCookTime, 30);
    setQuickMeals(f, false);
    EXPECT_FALSE(f.maxCookTime.has_value());
    // 120 stands for no upper limit and is stored as none, which fits its label "2+ hrs" below.
    setMaxCookTime(f, 120);
    EXPECT_FALSE(f.maxCookTime.has_value());
}

TEST(LibraryFilterSync, LabelsAndDefaults)
{
    EXPECT_EQ(maxCookTimeLabel(std::nullopt), "Any");
    EXPECT_EQ(maxCookTimeLabel(45), "45m");
    // 90 is one hour and 30 left over. The minutes are written even when they are 0, as for 60.
    EXPECT_EQ(maxCookTimeLabel(90), "1h 30m");
    EXPECT_EQ(maxCookTimeLabel(60), "1h 0m");
    EXPECT_EQ(maxCookTimeLabel(120), "2+ hrs");
    EXPECT_FALSE(defaultDescending(SortKey::Alphabetical));
    EXPECT_FALSE(defaultDescending(SortKey::CookTime));
    EXPECT_TRUE(defaultDescending(SortKey::Rating));
    EXPECT_TRUE(defaultDescending(SortKey::RecentlyAdded));
    EXPECT_EQ(sortKeyFromText("cook-time"), SortKey::CookTime);
    // An unknown text gives no key instead of a default, so the caller has to choose one.
    EXPECT_EQ(sortKeyFromText("bogus"), std::nullopt);
}

} // namespace
