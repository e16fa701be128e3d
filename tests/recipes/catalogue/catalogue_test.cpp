#include "recipes/catalogue/catalogue.h"

#include "qt_print.h"
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace pantrel::recipes;

namespace {

CatalogueEntry entry(const QString& id, const QString& title, int rating = 0, QStringList tags = {},
                     QStringList ingredients = {})
{
    CatalogueEntry e;
    e.summary.id = id;
    e.summary.title = title;
    e.summary.rating = rating;
    e.summary.tags = std::move(tags);
    e.summary.ingredients = std::move(ingredients);
    return e;
}

QStringList titles(const std::vector<ScoredSummary>& list)
{
    QStringList out;
    for (const auto& s : list)
        out.append(s.summary.title);
    return out;
}

class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        catalogue.setLiveRecipes({entry("a", "Apple Pie", 9, {"Dessert", "baking"}),
                                  entry("b", "Banana Bread", 6, {"baking"}),
                                  entry("c", "Carrot Soup", 3, {"soup", "Vegan"}),
                                  entry("d", "apple sauce", 0, {"dessert"})});
    }
    RecipeCatalogue catalogue;
};

TEST_F(CatalogueTest, SummariesTagsAndTitleOrder)
{
    EXPECT_EQ(catalogue.allSummaries().size(), 4u);
    ASSERT_NE(catalogue.getSummary("b"), nullptr);
    EXPECT_EQ(catalogue.getSummary("b")->title, "Banana Bread");
    EXPECT_EQ(catalogue.getSummary("zz"), nullptr);
    // Distinct texts (letter case counts), sorted by code unit.
    EXPECT_EQ(catalogue.allTags(), (QStringList{"Dessert", "Vegan", "baking", "dessert", "soup"}));
    EXPECT_EQ(catalogue.recipeIdsByTitle(), (QStringList{"a", "b", "c", "d"}));
}

TEST_F(CatalogueTest, SearchRecipesFiltersAndLimits)
{
    SearchOptions all;
    EXPECT_EQ(titles(catalogue.searchRecipes(all)),
              (QStringList{"Apple Pie", "apple sauce", "Banana Bread", "Carrot Soup"}));
    EXPECT_FALSE(catalogue.searchRecipes(all).front().score.has_value());

    SearchOptions byTag;
    byTag.tags = {"DESSERT"};
    EXPECT_EQ(titles(catalogue.searchRecipes(byTag)), (QStringList{"Apple Pie", "apple sauce"}));

    SearchOptions rated;
    rated.query = "apple";
    rated.minRating = 5;
    const auto r = catalogue.searchRecipes(rated);
    ASSERT_EQ(titles(r), QStringList{"Apple Pie"});
    EXPECT_TRUE(r.front().score.has_value());

    SearchOptions limited;
    limited.limit = 2;
    EXPECT_EQ(catalogue.searchRecipes(limited).size(), 2u);

    SearchOptions partial;
    partial.query = "apple soup";
    partial.suggest = false;
    EXPECT_TRUE(catalogue.searchRecipes(partial).empty());
    partial.suggest = true;
    EXPECT_EQ(catalogue.searchRecipes(partial).size(), 3u);
}

TEST_F(CatalogueTest, SuggestRecipes)
{
    const Suggestions s = catalogue.suggestRecipes("APP");
    EXPECT_EQ(s.titles, (QStringList{"Apple Pie", "apple sauce"}));
    EXPECT_TRUE(s.tags.isEmpty());
    EXPECT_EQ(catalogue.suggestRecipes("ert").tags, (QStringList{"Dessert", "dessert"}));
    EXPECT_EQ(catalogue.suggestRecipes("a", 1).titles.size(), 1);
    EXPECT_TRUE(catalogue.suggestRecipes("  ").titles.isEmpty());
}

TEST_F(CatalogueTest, LibrarySearchWithTags)
{
    EXPECT_EQ(catalogue.librarySearch("apple", {"dessert"}), QStringList{"d"});
    // Blank query: each selected tag in turn, a recipe only at its first place.
    EXPECT_EQ(catalogue.librarySearch("", {"soup", "baking", "Dessert"}),
              (QStringList{"c", "a", "b"}));
}

TEST_F(CatalogueTest, LiveRecipesReplaceAndDeletedRecipesLeave)
{
    QSignalSpy changed(&catalogue, &RecipeCatalogue::changed);
    auto renamed = entry("b", "Zucchini Bread", 6, {"baking"});
    catalogue.setLiveRecipes({entry("a", "Apple Pie", 9, {"Dessert", "baking"}), renamed,
                              entry("c", "Carrot Soup", 3, {"soup", "Vegan"})});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(catalogue.getSummary("d"), nullptr);
    EXPECT_TRUE(catalogue.librarySearch("banana", {}).isEmpty());
    EXPECT_EQ(catalogue.librarySearch("zucchini", {}), QStringList{"b"});
    EXPECT_EQ(catalogue.recipeIdsByTitle(), (QStringList{"a", "c", "b"}));

    catalogue.removeRecipes({"c", "unknown"});
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(catalogue.librarySearch("carrot", {}).isEmpty());
    EXPECT_EQ(catalogue.allTags(), (QStringList{"Dessert", "baking"}));
}

} // namespace
