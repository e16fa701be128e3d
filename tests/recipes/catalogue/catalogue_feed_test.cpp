// The catalogue fed by a real store: inserts, edits and deletions reach the index.
#include "qt_print.h"
#include "recipes/catalogue/catalogue_feed.h"
#include "store/credentials.h"
#include "store/store.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace pantrel;
using namespace pantrel::recipes;

namespace {

// Runs a real store in a temporary folder and connects it through a CatalogueFeed to an in-memory
// RecipeCatalogue. SetUp waits until the store is ready before it builds the feed, so a test
// begins with an empty library. Tests write rows through the insert helpers or store->update, then
// poll the catalogue with waitFor, because changes arrive through the event loop after the write.
// The last test also runs the two recipe queries directly and compares the entries built from
// their rows.
class CatalogueFeedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a store
        // that did not start.
        ASSERT_TRUE(dir.isValid());
        store::StoreConfig config;
        config.databaseFolder = dir.path();
        store = std::make_unique<store::Store>(config,
                                               std::make_unique<store::MemoryCredentialStore>());
        store->start();
        // qWaitFor processes events while it polls, so anything the store delivers to this thread
        // can arrive during the wait.
        ASSERT_TRUE(QTest::qWaitFor([&] { return store->isReady(); }, 10000));
        feed = std::make_unique<CatalogueFeed>(*store, catalogue);
    }

    // Returns the new row's id, which tests use as the foreign key of child rows. A failed insert
    // is recorded as a test failure and gives an empty string.
    QString insert(const QString& table, store::Values values)
    {
        auto r = store->insert(table, values);
        // EXPECT and not ASSERT, because ASSERT returns without a value and so compiles only in
        // void functions.
        EXPECT_TRUE(r) << (r ? "" : r.error().toString().toStdString());
        return r ? r.value() : QString();
    }

    // Each recipe gets the same method, rating and time, so tests can tell recipes apart by title
    // and can find all of them with "gently".
    QString insertRecipe(const QString& title)
    {
        return insert("recipes", {{"title", title},
                                  {"method", QStringLiteral("<p>Stir gently</p>")},
                                  {"rating", 7.0},
                                  {"totalTime", QStringLiteral("PT45M")}});
    }

    bool waitFor(const std::function<bool()>& condition)
    {
        return QTest::qWaitFor(condition, 10000);
    }

    // Members are destroyed in reverse order: the feed goes before the catalogue and store it was
    // given, and the folder is removed after the store is gone.
    QTemporaryDir dir;
    std::unique_ptr<store::Store> store;
    RecipeCatalogue catalogue;
    std::unique_ptr<CatalogueFeed> feed;
};

TEST_F(CatalogueFeedTest, FollowsTheStore)
{
    const QString soup = insertRecipe("Pumpkin Soup");
    const QString cake = insertRecipe("Carrot Cake");
    insert("ingredients", {{"recipeId", soup}, {"item", QStringLiteral("1 pumpkin")}});
    insert("recipeTags", {{"recipeId", soup}, {"tag", QStringLiteral("Autumn")}});
    // The image with sortOrder 2 is written before the one with sortOrder 1, so the expected
    // {first, second} can't come from insertion order.
    const QString second = insert("images", {{"relation", QStringLiteral("recipes")},
                                             {"relationId", soup},
                                             {"image", QStringLiteral("data:image/jpeg;base64,AA")},
                                             {"sortOrder", 2.0}});
    const QString first = insert("images", {{"relation", QStringLiteral("recipes")},
                                            {"relationId", soup},
                                            {"image", QStringLiteral("data:image/jpeg;base64,AB")},
                                            {"sortOrder", 1.0}});
    ASSERT_TRUE(waitFor([&] { return catalogue.allSummaries().size() == 2; }));
    EXPECT_TRUE(feed->isLoaded());
    // Title order, not insertion order: the cake was written after the soup but is listed first.
    EXPECT_EQ(catalogue.recipeIdsByTitle(), (QStringList{cake, soup}));
    const RecipeSummary* s = catalogue.getSummary(soup);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->rating, 7);
    EXPECT_EQ(s->totalTime, QStringLiteral("PT45M"));
    EXPECT_EQ(s->ingredients, QStringList{"1 pumpkin"});
    EXPECT_EQ(s->tags, QStringList{"Autumn"});
    EXPECT_EQ(s->imageIds, (QStringList{first, second}));
    EXPECT_EQ(catalogue.librarySearch("pumpkin", {}), QStringList{soup});
    // "gently" occurs only in the method text both recipes share, so two hits show that methods
    // are indexed.
    EXPECT_EQ(catalogue.librarySearch("gently", {}).size(), 2);

    // An edit re-indexes; a deletion (as one arriving through sync would) leaves the index.
    ASSERT_TRUE(store->update("recipes", {{"id", soup}, {"title", QStringLiteral("Squash Soup")}}));
    // "squash" occurs only in the new title, so a hit means the edit has reached the index.
    ASSERT_TRUE(waitFor([&] { return !catalogue.librarySearch("squash", {}).isEmpty(); }));
    EXPECT_TRUE(catalogue.librarySearch("pumpkin soup", {}).isEmpty());
    // A deletion is a write to the isDeleted column. The catalogue then answers getSummary with
    // null for that id.
    ASSERT_TRUE(store->update("recipes", {{"id", cake}, {"isDeleted", 1.0}}));
    ASSERT_TRUE(waitFor([&] { return catalogue.getSummary(cake) == nullptr; }));
    EXPECT_TRUE(catalogue.librarySearch("carrot", {}).isEmpty());
    EXPECT_EQ(catalogue.recipeIdsByTitle(), QStringList{soup});
}

TEST_F(CatalogueFeedTest, ASecondFeedOverTheSameStoreGetsTheWholeLibrary)
{
    const QString soup = insertRecipe("Pumpkin Soup");
    const QString cake = insertRecipe("Carrot Cake");
    // isLoaded alone would not do: the feed was built over an empty store and can be loaded before
    // these two recipes arrive.
    ASSERT_TRUE(waitFor([&] { return feed->isLoaded() && catalogue.allSummaries().size() == 2; }));

    // The live query is loaded already when the second feed subscribes to it.
    RecipeCatalogue other;
    CatalogueFeed otherFeed(*store, other);
    // Nothing more is awaited here, so the checks below hold only if a feed that reports itself
    // loaded has already filled its catalogue.
    ASSERT_TRUE(waitFor([&] { return otherFeed.isLoaded(); }));
    EXPECT_EQ(other.recipeIdsByTitle(), (QStringList{cake, soup}));
    EXPECT_EQ(other.librarySearch("gently", {}).size(), 2); // methods come with the full load

    // One write has to reach both feeds, so each catalogue is checked for the removal.
    ASSERT_TRUE(store->update("recipes", {{"id", cake}, {"isDeleted", 1.0}}));
    ASSERT_TRUE(waitFor([&] { return other.getSummary(cake) == nullptr; }));
    EXPECT_TRUE(waitFor([&] { return catalogue.getSummary(cake) == nullptr; }));
}

TEST_F(CatalogueFeedTest, ListsKeepTheOrderTheyWereWrittenIn)
{
    // Everything below goes in one batch, so all rows share one createdAt millisecond.
    const QString bread = insertRecipe("Bread");
    // A recipe without ingredients, tags or images must still be listed, with empty lists.
    const QString plain = insertRecipe("Plain");
    QStringList lines, tags;
    for (int i = 0; i < 12; ++i) {
        lines << QStringLiteral("line %1").arg(i);
        insert("ingredients", {{"recipeId", bread}, {"item", lines.last()}});
    }
    // The tags are not alphabetical, so a sorted list (Baking, Morning, Zesty) would fail.
    for (const char* tag : {"Zesty", "Baking", "Morning"}) {
        tags << tag;
        insert("recipeTags", {{"recipeId", bread}, {"tag", QString::fromLatin1(tag)}});
    }
    const QString gone =
        insert("ingredients", {{"recipeId", bread}, {"item", QStringLiteral("gone")}});
    const QString image =
        insert("images", {{"relation", QStringLiteral("recipes")},
                          {"relationId", bread},
                          {"image", QStringLiteral("data:image/jpeg;base64,AA")}});
    ASSERT_TRUE(waitFor([&] { return catalogue.allSummaries().size() == 2; }));
    ASSERT_TRUE(store->update("ingredients", {{"id", gone}, {"isDeleted", 1.0}}));
    ASSERT_TRUE(store->update("images", {{"id", image}, {"isDeleted", 1.0}}));
    // Thirteen ingredients were written and one is deleted, so a size of 12 shows that the
    // deletion has arrived.
    ASSERT_TRUE(waitFor([&] {
        const RecipeSummary* s = catalogue.getSummary(bread);
        return s && s->ingredients.size() == 12;
    }));

    // Needs no null check, since the wait above succeeded only with a summary present.
    const RecipeSummary* s = catalogue.getSummary(bread);
    EXPECT_EQ(s->ingredients, lines);
    EXPECT_EQ(s->tags, tags);
    EXPECT_TRUE(s->imageIds.isEmpty()) << "a deleted image is not shown";
    const RecipeSummary* empty = catalogue.getSummary(plain);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->ingredients.isEmpty());
    EXPECT_TRUE(empty->tags.isEmpty());
    EXPECT_TRUE(empty->imageIds.isEmpty());
}

TEST_F(CatalogueFeedTest, CardsReadTheSameRecipesAndImagesAsTheFullQuery)
{
    const QString soup = insertRecipe("Soup");
    const QString gone = insertRecipe("Gone");
    insert("ingredients", {{"recipeId", soup}, {"item", QStringLiteral("1 leek")}});
    insert("recipeTags", {{"recipeId", soup}, {"tag", QStringLiteral("Winter")}});
    QStringList images;
    // images[0], images[1] and images[2] get sortOrder 3, 1 and 2, so sorting gives images[1],
    // images[2], images[0], as expected below.
    for (double order : {3.0, 1.0, 2.0})
        images << insert("images", {{"relation", QStringLiteral("recipes")},
                                    {"relationId", soup},
                                    {"image", QStringLiteral("data:image/jpeg;base64,AA")},
                                    {"sortOrder", order}});
    ASSERT_TRUE(store->update("recipes", {{"id", gone}, {"isDeleted", 1.0}}));
    ASSERT_TRUE(waitFor([&] { return catalogue.recipeIdsByTitle() == QStringList{soup}; }));

    // Runs a query once and turns its rows into catalogue entries. On a timeout the failure is
    // recorded and an empty row set is used, so the size checks below stop the test.
    auto load = [&](const QString& sql) {
        std::optional<store::QueryRows> rows;
        store->loadQuery(store->createQuery(sql).value(),
                         [&](const store::QueryRows& r) { rows = r; });
        EXPECT_TRUE(waitFor([&] { return rows.has_value(); }));
        return entriesFromRows(rows.value_or(store::QueryRows{}));
    };
    const auto cards = load(libraryCardsSql());
    const auto full = load(liveRecipesSql());
    // A size of 1 shows that the deleted recipe is left out of both queries, and it must hold
    // before front() is called.
    ASSERT_EQ(cards.size(), 1u);
    ASSERT_EQ(full.size(), 1u);
    const RecipeSummary& card = cards.front().summary;
    EXPECT_EQ(card.id, soup);
    EXPECT_EQ(card.title, full.front().summary.title);
    EXPECT_EQ(card.rating, 7);
    EXPECT_EQ(card.totalTime, QStringLiteral("PT45M"));
    EXPECT_EQ(card.imageIds, (QStringList{images[1], images[2], images[0]}));
    EXPECT_EQ(card.imageIds, full.front().summary.imageIds);
    // What only search needs is left to the full query.
    EXPECT_TRUE(card.ingredients.isEmpty());
    EXPECT_TRUE(card.tags.isEmpty());
    EXPECT_TRUE(card.method.isEmpty());
    // The same recipe does have a tag in the store, so the empty lists above come from the card
    // query and not from missing data.
    EXPECT_EQ(full.front().summary.tags, QStringList{"Winter"});
}

} // namespace
