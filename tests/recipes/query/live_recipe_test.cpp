// One rule of a live recipe for every feature that shows recipes: a deleted recipe, and one
// that arrived from another device before its title, are left out alike by the library,
// menus, magazines and grocery lists; once the title arrives, all of them show the recipe.
// The meal plan keeps the untitled recipe's meal and names it "Unknown Recipe".
#include "../catalogue/qt_print.h"
#include "../catalogue/store_settle.h"
#include "planning/groceries/lists/grocery_store.h"
#include "planning/magazines/magazine_store.h"
#include "planning/mealplans/meal_plan_store.h"
#include "planning/menus/menu_store.h"
#include "recipes/catalogue/catalogue.h"
#include "recipes/catalogue/catalogue_feed.h"
#include "store/clock.h"
#include "store/credentials.h"
#include "store/ids.h"
#include "store/store.h"

#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace pantrel;
using store::Value;

namespace {

// Runs one real store with the library, menu, magazine and grocery features on top of it, so that
// a single change to a recipe can be followed through all their readers. The meal plan has no
// member here, as its functions take the store directly.
class LiveRecipe : public ::testing::Test {
protected:
    void SetUp() override
    {
        store::StoreConfig config;
        config.databaseFolder = dir.path();
        store = std::make_unique<store::Store>(config,
                                               std::make_unique<store::MemoryCredentialStore>());
        store->start();
        // The store becomes ready some time after start(), and the features below are built on it,
        // so the wait comes first.
        ASSERT_TRUE(QTest::qWaitFor([&] { return store->isReady(); }, 10000));
        feed = std::make_unique<recipes::CatalogueFeed>(*store, catalogue);
        menus = std::make_unique<planning::MenuStore>(*store);
        magazines = std::make_unique<planning::MagazineStore>(*store, catalogue);
        groceries = std::make_unique<planning::GroceryStore>(*store);
        // The features load in the background too; a reader asked before this point could miss
        // rows for that reason alone.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return feed->isLoaded() && menus->isLoaded() && magazines->isLoaded() &&
                       groceries->isReady();
            },
            10000));
    }

    // Inserts a titled recipe with one ingredient line, "Soup stock" for "Soup", so that the
    // grocery readers have something to load.
    QString recipe(const QString& title)
    {
        const QString id =
            store->insert("recipes", {{"title", title}, {"method", QString()}, {"rating", 0.0}})
                .value();
        EXPECT_TRUE(store->insert("ingredients", {{"recipeId", id}, {"item", title + " stock"}}));
        return id;
    }

    // Changes as another device sends them: its own clock, applied as one received batch.
    void receive(const std::vector<store::Change>& changes)
    {
        recipes::receiveFromDevice(*store, remoteClock, changes);
    }

    // Gives the id of the plan for June 2025. The answer comes through a callback, so the method
    // waits for it; on a timeout the test fails and the id is empty.
    QString monthPlan()
    {
        std::optional<QString> plan;
        planning::ensureMonthPlan(*store, 2025, 6,
                                  [&](std::optional<QString> id, const QString&) { plan = id; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return plan.has_value(); }, 10000));
        return plan.value_or(QString());
    }

    // The readers list recipes in their own orders and row ids are generated, so lists are
    // compared as sorted ids.
    static QStringList sorted(QStringList ids)
    {
        ids.sort();
        return ids;
    }

    // Members are destroyed in reverse order: the features go before the catalogue and the store
    // they refer to, and the store goes before the folder that holds its database.
    QTemporaryDir dir;
    std::unique_ptr<store::Store> store;
    // A clock apart from the store's own, kept for the whole test so that the later title change
    // is stamped by the same device as the row it completes.
    store::Clock remoteClock = store::Clock::fresh();
    recipes::RecipeCatalogue catalogue;
    std::unique_ptr<recipes::CatalogueFeed> feed;
    std::unique_ptr<planning::MenuStore> menus;
    std::unique_ptr<planning::MagazineStore> magazines;
    std::unique_ptr<planning::GroceryStore> groceries;
};

TEST_F(LiveRecipe, EveryFeatureShowsTheSameRecipes)
{
    const QString soup = recipe("Soup");
    const QString gone = recipe("Gone");
    // Another device's recipe whose title has not come yet (columns merge one by one).
    const QString untitled = store::newRowId();
    // The flag after the columns is true for these new rows and false for the later change to the
    // existing recipe.
    receive({{"recipes", untitled, {{"method", QString()}, {"rating", 0.0}}, true, std::nullopt},
             {"ingredients",
              store::newRowId(),
              {{"recipeId", untitled}, {"item", QStringLiteral("2 eggs")}},
              true,
              std::nullopt}});

    // Each recipe in a menu, on the meal plan and in a magazine.
    const QString menu = menus->createMenu("Sunday").value();
    const QString plan = monthPlan();
    const QString magazine =
        store->insert("collections", {{"name", QStringLiteral("Mine")}, {"isSmart", 0.0}}).value();
    // Soup falls on 2025-06-01, the deleted recipe on the 2nd and the untitled one on the 3rd, the
    // day whose meal name is checked at the end.
    int day = 1;
    for (const QString& id : {soup, gone, untitled}) {
        ASSERT_TRUE(menus->addMenuItem(menu, id, "Main").ok());
        planning::scheduleMeal(*store, plan, id, QStringLiteral("2025-06-0%1").arg(day++),
                               "dinner");
        ASSERT_TRUE(
            store->insert("collectionItems", {{"collectionId", magazine}, {"recipeId", id}}));
    }
    store->flush();
    // Deleted on another device before its entries were: the recipe's own flag decides.
    ASSERT_TRUE(store->update("recipes", {{"id", gone}, {"isDeleted", 1.0}}));

    // These two queries stay open through both rounds of checks, so they must also pick up the
    // title that arrives in between.
    planning::MenuItemsQuery menuItems(*store, menu);
    planning::MealsInRange meals(*store);
    meals.setRange("2025-06-01", "2025-06-30");

    // Each reader gives the ids of the recipes it shows (or counts them).
    struct Reader {
        const char* name;
        std::function<QStringList()> ids;
        bool keepsUntitled = false; // the meal plan's readers
    };
    const Reader readers[] = {
        {"library", [&] { return catalogue.recipeIdsByTitle(); }},
        {"menu items",
         [&] {
             QStringList ids;
             for (const planning::MenuItem& item : menuItems.items())
                 ids << item.recipeId;
             return ids;
         }},
        {"meals of the month",
         [&] {
             QStringList ids;
             for (const auto& dayMeals : meals.meals())
                 for (const planning::ScheduledMeal& meal : dayMeals)
                     ids << meal.recipeId;
             return ids;
         },
         true},
        {"month's recipes for a grocery list",
         [&] {
             // Asks the store anew on each call, so that the polling in expectShown sees the
             // newest state instead of a first answer.
             std::optional<std::vector<planning::ScheduledRecipe>> scheduled;
             planning::scheduledRecipesInRange(
                 *store, "2025-06-01", "2025-06-30",
                 [&](std::vector<planning::ScheduledRecipe> r) { scheduled = std::move(r); });
             EXPECT_TRUE(QTest::qWaitFor([&] { return scheduled.has_value(); }, 10000));
             QStringList ids;
             for (const planning::ScheduledRecipe& r :
                  scheduled.value_or(std::vector<planning::ScheduledRecipe>{}))
                 ids << r.recipeId;
             return ids;
         },
         true},
        {"recipes added to a grocery list",
         [&] {
             std::optional<QList<planning::RecipeLines>> loaded;
             // All three ids are asked for by name, so leaving recipes out is up to the loading
             // and not to the choice made here.
             groceries->loadRecipeLines({soup, gone, untitled},
                                        [&](const QList<planning::RecipeLines>& r) { loaded = r; });
             EXPECT_TRUE(QTest::qWaitFor([&] { return loaded.has_value(); }, 10000));
             QStringList ids;
             for (const planning::RecipeLines& r : loaded.value_or(QList<planning::RecipeLines>{}))
                 ids << r.recipeId;
             return ids;
         }},
        {"magazine", [&] { return magazines->manualMagazineRecipes(magazine); }},
    };
    // Counts are checked apart from the lists, as a count could include a recipe that its list
    // leaves out.
    const struct {
        const char* name;
        std::function<int()> count;
    } counters[] = {
        {"menu's item count",
         [&] { return menus->menus().empty() ? -1 : menus->menus()[0].itemCount; }},
        {"magazine's item count", [&] { return magazines->manualItemCount(magazine); }},
    };
    // Both lists must come in sorted, since they are compared with sorted ids. The counters use
    // the size of the first list, 1 before the title arrives and 2 after it.
    auto expectShown = [&](const QStringList& expected, const QStringList& scheduled) {
        recipes::settleStore(*store, 2);
        for (const auto& reader : readers) {
            const QStringList& want = reader.keepsUntitled ? scheduled : expected;
            // Polls because the readers follow the store's changes with a delay; a wrong result
            // therefore shows up as a timeout, with the ids last seen in the message.
            EXPECT_TRUE(QTest::qWaitFor([&] { return sorted(reader.ids()) == want; }, 10000))
                << reader.name << ": " << reader.ids().join(u' ').toStdString();
        }
        for (const auto& counter : counters) {
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return counter.count() == int(expected.size()); }, 10000))
                << counter.name << ": " << counter.count();
        }
    };

    {
        SCOPED_TRACE("without its title");
        expectShown({soup}, sorted({soup, untitled}));
        // An empty day would give a default meal through value(0), so the comparison fails without
        // reading past the end.
        EXPECT_EQ(meals.mealsOn("2025-06-03").value(0).recipeName, "Unknown Recipe");
    }
    // Sends the title column alone; the method and rating received earlier stay as they are.
    receive({{"recipes", untitled, {{"title", QStringLiteral("Stew")}}, false, std::nullopt}});
    {
        SCOPED_TRACE("with its title");
        expectShown(sorted({soup, untitled}), sorted({soup, untitled}));
    }
    EXPECT_EQ(meals.mealsOn("2025-06-03").value(0).recipeName, "Stew");
}

} // namespace
