// Stored magazines against a real store and the catalogue that follows it.
#include "planning/magazines/magazine_store.h"
#include "recipes/catalogue/catalogue.h"
#include "recipes/catalogue/catalogue_feed.h"
#include "store/credentials.h"
#include "store/store.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace pantrel;
using namespace pantrel::planning;

namespace {

// Runs MagazineStore against a store in a temporary folder. Rows written to the store reach the
// catalogue through the feed, and MagazineStore is built over both, so a test writes, waits until
// the change has arrived, and then compares. The waits run the event loop; reading straight after
// a write could still show the old state. Each test gets its own folder and store.
class MagazineStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        store::StoreConfig config;
        config.databaseFolder = dir.path();
        store = std::make_unique<store::Store>(config,
                                               std::make_unique<store::MemoryCredentialStore>());
        store->start();
        // The store starts in the background of the event loop, so the feed and the magazines are
        // created only once it reports ready.
        ASSERT_TRUE(QTest::qWaitFor([&] { return store->isReady(); }, 10000));
        feed = std::make_unique<recipes::CatalogueFeed>(*store, catalogue);
        magazines = std::make_unique<MagazineStore>(*store, catalogue);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return magazines->isLoaded() && feed->isLoaded(); }, 10000));
    }

    // Writes the recipe first because its ingredient rows need the new id. It returns before the
    // catalogue has necessarily seen the recipe, so callers follow up with waitForRecipes().
    QString recipe(const QString& title, QStringList lines = {})
    {
        const QString id =
            store->insert("recipes", {{"title", title}, {"method", QString()}, {"rating", 0.0}})
                .value();
        for (const QString& line : lines)
            EXPECT_TRUE(store->insert("ingredients", {{"recipeId", id}, {"item", line}}));
        return id;
    }

    bool waitForRecipes(int n)
    {
        return QTest::qWaitFor([&] { return int(catalogue.allSummaries().size()) == n; }, 10000);
    }

    // Members are destroyed in reverse order: the magazines and the feed go before the catalogue
    // and store they were built on, and the store goes before its folder is removed. Keep this
    // order when adding members.
    QTemporaryDir dir;
    std::unique_ptr<store::Store> store;
    recipes::RecipeCatalogue catalogue;
    std::unique_ptr<recipes::CatalogueFeed> feed;
    std::unique_ptr<MagazineStore> magazines;
};

TEST_F(MagazineStoreTest, CreateSmartListNewestFirstAndDelete)
{
    const QString soup = recipe(QStringLiteral("Pea soup"), {QStringLiteral("1 cup peas")});
    recipe(QStringLiteral("Toast"));
    ASSERT_TRUE(waitForRecipes(2));

    SmartCriteria peas;
    // The capitals check that case is ignored, and the time limit checks that a recipe without a
    // time still matches.
    peas.query = QStringLiteral("PEA");
    peas.maxTotalTime = QStringLiteral("30 mins");
    const auto first = magazines->createSmartMagazine(QStringLiteral("Peas"), peas);
    ASSERT_TRUE(first);
    // Written in the same batch, perhaps in the same millisecond: the insert order decides.
    SmartCriteria rated;
    // Both recipes are rated 0, so this magazine is stored but stays empty.
    rated.minRating = 9;
    const auto second = magazines->createSmartMagazine(QStringLiteral("Best"), rated);
    ASSERT_TRUE(second);
    ASSERT_TRUE(QTest::qWaitFor([&] { return magazines->storedMagazines().size() == 2; }, 10000));
    const auto& stored = magazines->storedMagazines();
    EXPECT_EQ(stored[0].id, *second);
    EXPECT_EQ(stored[1].name, u"Peas");
    EXPECT_TRUE(stored[1].isSmart);
    EXPECT_EQ(stored[1].criteria, peas);
    EXPECT_EQ(magazines->smartMagazineRecipes(stored[1].criteria), QStringList{soup});
    EXPECT_TRUE(magazines->smartMagazineRecipes(stored[0].criteria).isEmpty());

    // The row as written: member order, null description, isSmart 1.
    const auto key = store->createQuery(QStringLiteral(
        "SELECT smartCriteria, description, isSmart FROM collections WHERE name = 'Peas'"));
    std::optional<store::QueryRows> rows;
    // The rows are handed to the callback, so the test waits for the optional to be filled before
    // it looks inside.
    store->loadQuery(key.value(), [&](const store::QueryRows& r) { rows = r; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows.has_value(); }, 10000));
    ASSERT_EQ(rows->rows.size(), 1);
    EXPECT_EQ(std::get<QString>(rows->rows[0][0]), uR"({"query":"PEA","maxTotalTime":"30 mins"})");
    EXPECT_TRUE(store::isNull(rows->rows[0][1]));
    EXPECT_EQ(std::get<double>(rows->rows[0][2]), 1.0);

    magazines->deleteMagazine(*first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return magazines->storedMagazines().size() == 1; }, 10000));
    EXPECT_EQ(catalogue.allSummaries().size(), 2u); // recipes stay
}

TEST_F(MagazineStoreTest, RefusedNamesCreateNothing)
{
    SmartCriteria c;
    c.query = QStringLiteral("x");
    QString reason;
    EXPECT_FALSE(magazines->createSmartMagazine(QString(), c, &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_FALSE(magazines->createSmartMagazine(QString(1001, u'n'), c));
    // A name may have up to 1000 characters: 1000 is accepted and 1001 refused. The single stored
    // magazine below also shows that the refused names left no row.
    EXPECT_TRUE(magazines->createSmartMagazine(QString(1000, u'n'), c));
    ASSERT_TRUE(QTest::qWaitFor([&] { return magazines->storedMagazines().size() == 1; }, 10000));
}

TEST_F(MagazineStoreTest, ManualMagazinesInCatalogueOrderWithoutDeletedRecipes)
{
    const QString a = recipe(QStringLiteral("Apple pie"));
    const QString b = recipe(QStringLiteral("Bread"));
    const QString c = recipe(QStringLiteral("Cake"));
    ASSERT_TRUE(waitForRecipes(3));
    // Manual magazines only arrive from other devices; written directly as a peer would.
    const QString manual = store
                               ->insert("collections", {{"name", QStringLiteral("Baking")},
                                                        {"isSmart", 0.0},
                                                        {"description", QStringLiteral("Oven")}})
                               .value();
    // The recipes are linked as c, a, b, an order that should not matter: the expected list is
    // taken from the catalogue itself.
    for (const QString& r : {c, a, b})
        ASSERT_TRUE(store->insert("collectionItems", {{"collectionId", manual}, {"recipeId", r}}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return magazines->manualItemCount(manual) == 3; }, 10000));
    const QStringList order = [&] {
        QStringList ids;
        for (const auto& s : catalogue.allSummaries())
            ids.append(s.id);
        return ids;
    }();
    EXPECT_EQ(magazines->manualMagazineRecipes(manual), order);
    ASSERT_EQ(magazines->storedMagazines().size(), 1u);
    EXPECT_FALSE(magazines->storedMagazines()[0].isSmart);
    EXPECT_EQ(magazines->storedMagazines()[0].description, QStringLiteral("Oven"));

    // Deletion only marks the recipe row. The link row is not touched by the test, yet both the
    // count and the list must leave the recipe out.
    ASSERT_TRUE(store->update("recipes", {{"id", b}, {"isDeleted", 1.0}}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return magazines->manualItemCount(manual) == 2; }, 10000));
    ASSERT_TRUE(waitForRecipes(2));
    EXPECT_FALSE(magazines->manualMagazineRecipes(manual).contains(b));
    EXPECT_EQ(magazines->manualMagazineRecipes(manual).size(), 2);
}

} // namespace
