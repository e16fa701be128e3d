/*
 * Checks the in-memory catalogue without a store: entries built by hand go in through whole loads,
 * preloads and patches and are read back through searches, suggestions, tags and ordered ids. A
 * whole load replaces what is held, a patch changes the recipes it names, and both must end in the
 * same order. The search index is separate from the entries and can lag behind them, so with
 * background indexing a test waits for it to land before it expects new words to be found. Ids by
 * title follow code points, while title ranks follow a collator.
 */
#include "recipes/catalogue/catalogue.h"

#include "qt_print.h"
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace pantrel::recipes;

namespace {

// Builds an entry with the fields these tests look at; the rest keep their defaults. The lists are
// taken by value and moved in.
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
        // Recipes a and d differ in the case of both title and tag, which shows for each lookup
        // whether it heeds case. The ratings 9, 6, 3 and 0 give the rating filter something to
        // cut.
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
    // Fatal, because the next line dereferences the pointer; an unknown id gives null.
    ASSERT_NE(catalogue.getSummary("b"), nullptr);
    EXPECT_EQ(catalogue.getSummary("b")->title, "Banana Bread");
    EXPECT_EQ(catalogue.getSummary("zz"), nullptr);
    // Distinct texts (letter case counts), sorted by code unit.
    EXPECT_EQ(catalogue.allTags(), (QStringList{"Dessert", "Vegan", "baking", "dessert", "soup"}));
    // "apple sauce" comes last: a small a (hex 61) sorts after a capital C (hex 43).
    EXPECT_EQ(catalogue.recipeIdsByTitle(), (QStringList{"a", "b", "c", "d"}));
}

TEST_F(CatalogueTest, SearchRecipesFiltersAndLimits)
{
    SearchOptions all;
    // Without a query the order disregards case, so "apple sauce" stands second here although
    // recipeIdsByTitle puts it last. With no query there is nothing to score, hence the missing
    // score below.
    EXPECT_EQ(titles(catalogue.searchRecipes(all)),
              (QStringList{"Apple Pie", "apple sauce", "Banana Bread", "Carrot Soup"}));
    EXPECT_FALSE(catalogue.searchRecipes(all).front().score.has_value());

    SearchOptions byTag;
    byTag.tags = {"DESSERT"};
    // This filter disregards case: DESSERT finds both "Dessert" and "dessert". librarySearch below
    // treats its tags differently.
    EXPECT_EQ(titles(catalogue.searchRecipes(byTag)), (QStringList{"Apple Pie", "apple sauce"}));

    SearchOptions rated;
    rated.query = "apple";
    rated.minRating = 5;
    // Both apple recipes match the query, but "apple sauce" has rating 0 and falls under the
    // minimum of 5.
    const auto r = catalogue.searchRecipes(rated);
    ASSERT_EQ(titles(r), QStringList{"Apple Pie"});
    EXPECT_TRUE(r.front().score.has_value());

    SearchOptions limited;
    limited.limit = 2;
    EXPECT_EQ(catalogue.searchRecipes(limited).size(), 2u);

    SearchOptions partial;
    partial.query = "apple soup";
    partial.suggest = false;
    // No recipe holds both words, so a strict search gives nothing.
    EXPECT_TRUE(catalogue.searchRecipes(partial).empty());
    partial.suggest = true;
    // With suggestions on, one matching word is enough: "apple" brings two recipes and "soup" the
    // third, while Banana Bread has neither.
    EXPECT_EQ(catalogue.searchRecipes(partial).size(), 3u);
}

TEST_F(CatalogueTest, SuggestRecipes)
{
    const Suggestions s = catalogue.suggestRecipes("APP");
    EXPECT_EQ(s.titles, (QStringList{"Apple Pie", "apple sauce"}));
    EXPECT_TRUE(s.tags.isEmpty());
    // The text may stand anywhere in a tag, here inside "Dessert", and both spellings are returned
    // as separate tags.
    EXPECT_EQ(catalogue.suggestRecipes("ert").tags, (QStringList{"Dessert", "dessert"}));
    // The letter a is in all four titles, so the single result comes from the limit in the second
    // argument.
    EXPECT_EQ(catalogue.suggestRecipes("a", 1).titles.size(), 1);
    // A query of blanks counts as no query and does not match titles that contain a space.
    EXPECT_TRUE(catalogue.suggestRecipes("  ").titles.isEmpty());
}

TEST_F(CatalogueTest, LibrarySearchWithTags)
{
    // Here tags are compared with their case: Apple Pie also matches "apple", but its tag is
    // "Dessert", so d alone is left.
    EXPECT_EQ(catalogue.librarySearch("apple", {"dessert"}), QStringList{"d"});
    // Blank query: each selected tag in turn, a recipe only at its first place.
    EXPECT_EQ(catalogue.librarySearch("", {"soup", "baking", "Dessert"}),
              (QStringList{"c", "a", "b"}));
}

TEST_F(CatalogueTest, LiveRecipesReplaceAndDeletedRecipesLeave)
{
    QSignalSpy changed(&catalogue, &RecipeCatalogue::changed);
    auto renamed = entry("b", "Zucchini Bread", 6, {"baking"});
    // The new list leaves out d, and that alone removes it: a whole load is the complete set, not
    // an addition. It is announced once, however many recipes differ.
    catalogue.setLiveRecipes({entry("a", "Apple Pie", 9, {"Dessert", "baking"}), renamed,
                              entry("c", "Carrot Soup", 3, {"soup", "Vegan"})});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(catalogue.getSummary("d"), nullptr);
    EXPECT_TRUE(catalogue.librarySearch("banana", {}).isEmpty());
    EXPECT_EQ(catalogue.librarySearch("zucchini", {}), QStringList{"b"});
    // The new title moves b from second place to last, so a title edit has to re-sort as well as
    // re-index.
    EXPECT_EQ(catalogue.recipeIdsByTitle(), (QStringList{"a", "c", "b"}));

    // An id the catalogue does not hold is passed over, and the call still gives one signal.
    catalogue.removeRecipes({"c", "unknown"});
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(catalogue.librarySearch("carrot", {}).isEmpty());
    // "soup" and "Vegan" left with c and "dessert" with d: a tag goes when no recipe carries it
    // any more.
    EXPECT_EQ(catalogue.allTags(), (QStringList{"Dessert", "baking"}));
}

// Enough recipes that an update goes to the worker thread when background indexing is on.
std::vector<CatalogueEntry> manyRecipes(int count, const QString& word)
{
    std::vector<CatalogueEntry> out;
    // Titles run from "Quince 0" to "Quince 499" for a count of 500, with ids r0 to r499.
    for (int i = 0; i < count; ++i)
        out.push_back(
            entry(QStringLiteral("r%1").arg(i), QStringLiteral("%1 %2").arg(word).arg(i)));
    return out;
}

TEST(CatalogueBackgroundIndexing, SearchesUseTheOldIndexUntilTheNewOneLands)
{
    RecipeCatalogue catalogue;
    catalogue.setBackgroundIndexing(true);
    catalogue.setLiveRecipes({entry("old", "Walnut Loaf")});
    EXPECT_FALSE(catalogue.isIndexing()) << "a small update is indexed at once";
    EXPECT_EQ(catalogue.librarySearch("walnut", {}), QStringList{"old"});

    QSignalSpy indexed(&catalogue, &RecipeCatalogue::indexChanged);
    // The event loop does not run again until the wait below, so the checks in between see the
    // state before the new index lands.
    catalogue.setLiveRecipes(manyRecipes(500, "Quince"));
    // The recipes are there at once; the index still is the old one, and never names a
    // recipe that has left.
    EXPECT_EQ(catalogue.recipeIdsByTitle().size(), 500);
    EXPECT_TRUE(catalogue.isIndexing());
    EXPECT_TRUE(catalogue.librarySearch("walnut", {}).isEmpty());
    // Both searches are empty for different reasons: walnut is in the old index but its recipe has
    // left, while the quince recipes are held but not yet indexed.
    EXPECT_TRUE(catalogue.librarySearch("quince", {}).isEmpty());

    // Changes made while the worker runs are applied after its index lands.
    catalogue.removeRecipes({"r7"});
    ASSERT_TRUE(indexed.wait(10000));
    // The removal of r7 has to be applied after the first index lands, so the signal alone does
    // not show that the work is done.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !catalogue.isIndexing(); }, 10000));
    const QStringList found = catalogue.librarySearch("quince", {});
    EXPECT_EQ(found.size(), 499);
    EXPECT_FALSE(found.contains("r7"));
    // Asks for containment, not equality, since titles such as "Quince 420" begin with the same
    // text and may match too.
    EXPECT_TRUE(catalogue.librarySearch("quince 42", {}).contains("r42"));
}

TEST(CataloguePreload, PreloadedRecipesShowButOnlyTheFullLoadIndexesThem)
{
    RecipeCatalogue catalogue;
    QSignalSpy changed(&catalogue, &RecipeCatalogue::changed);
    catalogue.preloadRecipes(prepareCatalogueLoad({entry("a", "Apple Pie", 9)}));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(catalogue.hasFullLoad());
    ASSERT_NE(catalogue.getSummary("a"), nullptr);
    EXPECT_EQ(catalogue.recipeIdsByTitle(), QStringList{"a"});
    // The recipe is held and listed, but a preload does not feed the search index.
    EXPECT_TRUE(catalogue.librarySearch("apple", {}).isEmpty());

    // The full load indexes the recipe even though nothing about it changed.
    catalogue.setLiveRecipes({entry("a", "Apple Pie", 9)});
    EXPECT_TRUE(catalogue.hasFullLoad());
    EXPECT_EQ(catalogue.librarySearch("apple", {}), QStringList{"a"});

    // A late preload must not undo the full load.
    catalogue.preloadRecipes(prepareCatalogueLoad({entry("b", "Banana Bread")}));
    // Once a full load has arrived a preload is ignored, so b is not added and a is not replaced.
    EXPECT_EQ(catalogue.getSummary("b"), nullptr);
    EXPECT_EQ(catalogue.librarySearch("apple", {}), QStringList{"a"});
}

TEST(CatalogueTitleRanks, FollowTheCollatorAndShareEqualTitles)
{
    RecipeCatalogue catalogue;
    catalogue.setLiveRecipes({entry("z", "zucchini"), entry("e", "Éclair"), entry("b", "Banana"),
                              entry("a", "apple"), entry("b2", "Banana")});
    // An unknown id has no rank; -1 stands in for it so that the ranks compare as plain numbers.
    auto rank = [&](const char* id) { return catalogue.titleRank(id).value_or(-1); };
    // The collator disregards case and places É near e: apple, Banana, Éclair, zucchini. By code
    // point apple would follow Banana, and Éclair would be last.
    EXPECT_LT(rank("a"), rank("b"));
    // Equal titles share a rank, so whoever sorts by rank has to settle ties in some other way.
    EXPECT_EQ(rank("b"), rank("b2"));
    EXPECT_LT(rank("b"), rank("e"));
    EXPECT_LT(rank("e"), rank("z"));
    EXPECT_FALSE(catalogue.titleRank("missing").has_value());
    // recipeIdsByTitle keeps the store's order of texts (by code point).
    EXPECT_EQ(catalogue.recipeIdsByTitle(), (QStringList{"b", "b2", "a", "z", "e"}));
}

// Catalogue order is the store's order of `ORDER BY title, id`: SQLite compares texts as
// UTF-8 bytes, that is by code point, where QString compares UTF-16 code units.
TEST(CatalogueOrder, TitlesGoByCodePointThenId)
{
    struct Case {
        const char* what;
        const char* titleA;
        const char* idA;
        const char* titleB;
        const char* idB;
        bool less;
    };
    // Where the titles differ, several ids are given the opposite order, so a comparison that
    // looked at the id too early would fail.
    const std::vector<Case> cases{
        {"the title first", "Apple", "z", "Bread", "a", true},
        {"capitals before small letters", "Zest", "b", "apple", "a", true},
        {"a title before its extensions", "Soup", "z", "Soup of the day", "a", true},
        {"equal titles by id", "Soup", "a", "Soup", "b", true},
        {"equal titles by id, the other way", "Soup", "b", "Soup", "a", false},
        {"the same recipe", "Soup", "a", "Soup", "a", false},
        {"an accent after plain letters", "Éclair", "a", "zucchini", "b", false},
        {"U+FB01 before a character past U+FFFF", "ﬁg Roll", "b", "🍋 Tart", "a", true},
        {"past U+FFFF after U+FF03, though its first code unit is smaller", "🍋", "a", "＃", "b",
         false},
        {"two characters past U+FFFF", "🍋", "b", "🍕", "a", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString titleA = QString::fromUtf8(c.titleA), titleB = QString::fromUtf8(c.titleB);
        // Title and id both equal: then neither side may come before the other, as a sort needs
        // from its comparison.
        const bool same = titleA == titleB && qstrcmp(c.idA, c.idB) == 0;
        EXPECT_EQ(titleOrderLess(titleA, c.idA, titleB, c.idB), c.less);
        // Swapping the sides must turn the answer round, except for the same recipe, where both
        // are false.
        EXPECT_EQ(titleOrderLess(titleB, c.idB, titleA, c.idA), !c.less && !same);
        // Checks the expected values against the UTF-8 bytes themselves. Ids play no part here, so
        // equal titles give false on both sides.
        EXPECT_EQ(titleA.toUtf8() < titleB.toUtf8(), titleA != titleB && c.less)
            << "the order of UTF-8 bytes";
    }
}

// Patched in place, the catalogue keeps that order, as a load from scratch of the same
// recipes has it; allSummaries, the ids by title and the suggestions all follow it.
TEST(CatalogueOrder, PatchesKeepIt)
{
    RecipeCatalogue catalogue;
    catalogue.setLiveRecipes({entry("p", "Pie"), entry("s", "Soup"), entry("b", "Bread")});
    struct Step {
        const char* what;
        std::vector<CatalogueEntry> upserts;
        QStringList removed;
        QStringList ids; // in catalogue order afterwards
    };
    // The steps build on one another, so a list of ids depends on the steps before it. For
    // example, "Cake" becoming "Soup" moves c between a and s, because four equal titles then go
    // by id: a, c, s, t.
    const std::vector<Step> steps{
        {"an insert", {entry("c", "Cake")}, {}, {"b", "c", "p", "s"}},
        {"a title edit that moves a recipe", {entry("b", "Tart")}, {}, {"c", "p", "s", "b"}},
        {"equal titles",
         {entry("t", "Soup"), entry("a", "Soup")},
         {},
         {"c", "p", "a", "s", "t", "b"}},
        {"an edit onto an equal title", {entry("c", "Soup")}, {}, {"p", "a", "c", "s", "t", "b"}},
        {"a delete", {}, {"s"}, {"p", "a", "c", "t", "b"}},
        {"an edit and a delete in one patch", {entry("p", "Zest")}, {"a"}, {"c", "t", "b", "p"}},
        {"an edit that keeps the title", {entry("t", "Soup", 8)}, {}, {"c", "t", "b", "p"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        catalogue.patchRecipes(step.upserts, step.removed);
        QStringList ids, titles;
        for (const RecipeSummary& s : catalogue.allSummaries()) {
            ids << s.id;
            titles << s.title;
        }
        EXPECT_EQ(ids, step.ids);
        EXPECT_EQ(catalogue.recipeIdsByTitle(), step.ids);
        // The limit of 10 is more than the six recipes held at most, so nothing is cut and the
        // suggestions must be the titles with an e, in catalogue order.
        EXPECT_EQ(catalogue.suggestRecipes("e", 10).titles,
                  titles.filter("e", Qt::CaseInsensitive));

        std::vector<CatalogueEntry> all;
        const auto entries = catalogue.entries();
        for (const CatalogueEntry& e : entries)
            all.push_back(e);
        // Loading the same entries afresh shows that the patched order does not depend on how the
        // catalogue got there.
        RecipeCatalogue scratch;
        scratch.setLiveRecipes(all);
        EXPECT_EQ(scratch.recipeIdsByTitle(), step.ids);
    }
}

} // namespace
