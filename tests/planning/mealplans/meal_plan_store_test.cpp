// Meal-plan store operations on a real profile: plan rows per month, scheduled meals read
// back per date, meals of unknown types and of deleted recipes left out, and the month's
// recipes for a grocery list.
#include "../../recipes/catalogue/qt_print.h"
#include "planning/mealplans/meal_calendar.h"
#include "planning/mealplans/meal_plan_store.h"
#include "recipes/catalogue/catalogue.h"
#include "recipes/operations/recipe_operations.h"
#include "store/credentials.h"
#include "store/store.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace pantrel;
using namespace pantrel::planning;
using store::Value;

namespace {

// Fixture giving each test its own Store over a database in a fresh temporary folder, so no rows
// carry over between tests. Members are destroyed in reverse order, so dir has to stay declared
// above store: the Store goes first, and only then is the folder under its database removed.
class MealPlanStore : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<store::Store> store;

    void SetUp() override
    {
        store::StoreConfig config;
        config.databaseFolder = dir.path();
        store = std::make_unique<store::Store>(config,
                                               std::make_unique<store::MemoryCredentialStore>());
        store->start();
        // isReady() is polled while qWaitFor keeps the event loop running. A timeout here is a
        // fatal failure in SetUp, so googletest skips the test body and no test works on a store
        // that never became ready.
        ASSERT_TRUE(QTest::qWaitFor([&] { return store->isReady(); }, 10000));
    }

    // Creates a recipe, gives it a title and inserts one ingredients row per line, in the order
    // given. The id is returned without waiting for the writes, so a test that reads them back has
    // to flush or wait first.
    QString recipe(const QString& title, const QStringList& lines = {})
    {
        const QString id = recipes::createRecipe(*store);
        recipes::updateRecipe(*store, id, {{"title", Value(title)}});
        for (const QString& line : lines)
            store->insert("ingredients", {{"recipeId", Value(id)}, {"item", Value(line)}});
        return id;
    }

    // Rows of a one-off query, waited for.
    store::QueryRows rows(const QString& sql, const std::vector<Value>& params = {})
    {
        // Flushing first lets the query see writes issued just before it, such as plans made a
        // line earlier.
        store->flush();
        const auto key = store->createQuery(sql, params).value();
        // The optional separates "no answer yet" from "an answer with no rows", which also ends
        // the wait. On a timeout the failure is recorded and the caller gets an empty QueryRows,
        // so callers check the row count before they index.
        std::optional<store::QueryRows> out;
        store->loadQuery(key, [&](const store::QueryRows& r) { out = r; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return out.has_value(); }, 10000));
        store->releaseQuery(key);
        return out.value_or(store::QueryRows{});
    }

    // Waits for ensureMonthPlan's callback and returns the plan's id. The done flag is kept apart
    // from the id because the callback may also come without one; a null string is returned then.
    QString ensure(int year, int month)
    {
        std::optional<QString> id;
        bool done = false;
        ensureMonthPlan(*store, year, month, [&](std::optional<QString> found, const QString&) {
            id = found;
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
        return id.value_or(QString());
    }

    // Renders meals as "Cake/breakfast" and keeps their order, so comparing two lists checks the
    // order of the meals as well as their content.
    static QStringList names(const QList<ScheduledMeal>& meals)
    {
        QStringList out;
        for (const auto& m : meals)
            out << m.recipeName + QLatin1Char('/') + m.mealType;
        return out;
    }
};

TEST_F(MealPlanStore, ShowingAMonthCreatesItsPlanOnce)
{
    // Two requests in one turn (the page and a dialog) share one find and one row.
    std::vector<std::optional<QString>> ids;
    for (int i = 0; i < 2; ++i)
        ensureMonthPlan(*store, 2025, 6,
                        [&](std::optional<QString> id, const QString&) { ids.push_back(id); });
    // The callbacks arrive only in this wait or earlier, so both must be in before ids[0] and
    // ids[1] are read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ids.size() == 2; }, 10000));
    ASSERT_TRUE(ids[0]);
    EXPECT_EQ(ids[0], ids[1]);
    // Shown again later: found, not created.
    EXPECT_EQ(ensure(2025, 6), *ids[0]);
    // IS NOT 1 also keeps rows whose isDeleted is NULL, which a plain <> 1 would drop.
    const auto plans = rows("SELECT id, name, startDate, endDate, notes FROM mealPlans "
                            "WHERE isDeleted IS NOT 1");
    ASSERT_EQ(plans.rows.size(), 1);
    EXPECT_EQ(std::get<QString>(plans.rows[0][1]), "June 2025");
    EXPECT_EQ(std::get<QString>(plans.rows[0][2]), "2025-06-01");
    EXPECT_EQ(std::get<QString>(plans.rows[0][3]), "2025-06-30");
    EXPECT_TRUE(store::isNull(plans.rows[0][4]));

    // Leap February and December get their own rows with the right last day.
    ensure(2024, 2);
    ensure(2025, 12);
    // ISO dates sort as text in calendar order, so the rows are February 2024, June 2025, December
    // 2025, and indexes 0 and 2 are the two new plans. With no isDeleted filter, the count of
    // three also shows that June has no second row, deleted or not.
    const auto ends = rows("SELECT endDate FROM mealPlans ORDER BY startDate");
    ASSERT_EQ(ends.rows.size(), 3);
    EXPECT_EQ(std::get<QString>(ends.rows[0][0]), "2024-02-29");
    EXPECT_EQ(std::get<QString>(ends.rows[2][0]), "2025-12-31");
    bool found = false;
    std::optional<QString> plan;
    // July has had no plan made for it. Here found means that the callback came, while plan must
    // still be empty.
    findMonthPlan(*store, 2025, 7, [&](std::optional<QString> id) {
        plan = id;
        found = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return found; }, 10000));
    EXPECT_FALSE(plan) << "finding does not create";
}

TEST_F(MealPlanStore, MealsInRangeByDateAndTypeLeavingOutUnknownTypesAndDeletedRecipes)
{
    const QString soup = recipe("Soup");
    const QString cake = recipe("Cake");
    const QString gone = recipe("Gone");
    const QString june = ensure(2025, 6);
    // The range is set before any meal is scheduled, so the meals below have to reach it as
    // changes to a range already in use.
    MealsInRange range(*store);
    range.setRange("2025-06-01", "2025-06-30");

    scheduleMeal(*store, june, soup, "2025-06-02", "lunch");
    scheduleMeal(*store, june, cake, "2025-06-02", "breakfast");
    scheduleMeal(*store, june, cake, "2025-06-02", "snack");
    scheduleMeal(*store, june, gone, "2025-06-03", "dinner");
    // A meal scheduled from the June grid on 1 July: June's plan, July's date.
    scheduleMeal(*store, june, soup, "2025-07-01", "dinner");
    // Another device's newer meal type: stored, never shown.
    ASSERT_TRUE(store->insert("mealPlanItems", {{"mealPlanId", Value(june)},
                                                {"recipeId", Value(soup)},
                                                {"date", Value(QStringLiteral("2025-06-02"))},
                                                {"mealType", Value(QStringLiteral("brunch"))}}));
    // meals() is keyed by date, so 2 counts days, 2 June and 3 June, and not the four meals on
    // them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return range.meals().size() == 2; }, 10000));
    // Lunch was scheduled before breakfast, yet breakfast comes first: meals within a day follow
    // the order of the meal types.
    EXPECT_EQ(names(range.mealsOn("2025-06-02")),
              QStringList({"Cake/breakfast", "Soup/lunch", "Cake/snack"}));
    EXPECT_FALSE(range.meals().contains("2025-07-01"));

    MealsInRange july(*store);
    // The range goes by the meal's own date, so this one finds the soup although the meal belongs
    // to June's plan.
    july.setRange("2025-07-01", "2025-07-31");
    ASSERT_TRUE(QTest::qWaitFor([&] { return july.isLoaded(); }, 10000));
    EXPECT_EQ(names(july.mealsOn("2025-07-01")), QStringList({"Soup/dinner"}));

    // Deleting a recipe makes its meal disappear; so does removing a meal.
    recipes::deleteRecipe(*store, gone);
    // That recipe had the only meal on 3 June, and a day left without meals loses its key
    // altogether.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !range.meals().contains("2025-06-03"); }, 10000));
    // The snack sorts last of the three meals that day, so last() picks it and two remain after
    // the removal.
    const QString snackId = range.mealsOn("2025-06-02").last().id;
    removeMeal(*store, snackId);
    ASSERT_TRUE(QTest::qWaitFor([&] { return range.mealsOn("2025-06-02").size() == 2; }, 10000));
    // The deleted recipe's item itself was deleted too.
    const auto items = rows("SELECT count(*) FROM mealPlanItems WHERE recipeId = ?1 AND "
                            "isDeleted IS NOT 1",
                            {Value(gone)});
    EXPECT_EQ(std::get<double>(items.rows[0][0]), 0.0);
}

TEST(MealPlanRows, MissingTitleShowsUnknownRecipeAndUnknownTypeIsLeftOut)
{
    // A title or a meal type can only go wrong through sync: rows as the query returns them.
    store::QueryRows rows;
    // The values built by row below must stay in this column order.
    rows.columns = QStringList{"id", "recipeId", "title", "date", "mealType"};
    const auto row = [](const char* id, Value title, const char* type) {
        return store::Row{Value(QString::fromLatin1(id)), Value(QStringLiteral("r")), title,
                          Value(QStringLiteral("2025-06-05")), Value(QString::fromLatin1(type))};
    };
    // Value() is a null title, which still yields a meal. "Dinner" is left out because types match
    // by exact case, so a and c remain out of three rows.
    rows.rows = {row("a", Value(), "lunch"), row("b", Value(QStringLiteral("Stew")), "Dinner"),
                 row("c", Value(QStringLiteral("Pie")), "dinner")};
    const auto meals = mealsFromRows(rows).value("2025-06-05");
    ASSERT_EQ(meals.size(), 2);
    EXPECT_EQ(meals[0].recipeName, "Unknown Recipe");
    EXPECT_EQ(meals[1].recipeName, "Pie");
}

TEST_F(MealPlanStore, RefusedWritesRaiseTheirTexts)
{
    const QString id = recipe("Soup");
    const QString plan = ensure(2025, 6);
    // Returns the text of the MealPlanError, or a null string if the write was accepted. Any other
    // exception escapes and fails the test.
    auto refused = [&](const QString& p, const QString& r, const QString& date,
                       const QString& type) {
        try {
            scheduleMeal(*store, p, r, date, type);
            return QString();
        } catch (const MealPlanError& e) {
            return e.text();
        }
    };
    // Each call spoils one argument and keeps the rest valid: an unpadded date, a padded date that
    // doesn't exist, an unknown type, a malformed recipe id.
    EXPECT_EQ(refused(plan, id, "2025-6-1", "dinner"), kAddMealItemFailed);
    EXPECT_EQ(refused(plan, id, "2025-02-30", "dinner"), kAddMealItemFailed);
    EXPECT_EQ(refused(plan, id, "2025-06-01", "brunch"), kAddMealItemFailed);
    EXPECT_EQ(refused(plan, "not an id", "2025-06-01", "dinner"), kAddMealItemFailed);
    EXPECT_THROW(createMonthPlan(*store, 2025, 13), MealPlanError);
}

TEST_F(MealPlanStore, ScheduledRecipesForTheGroceryListRepeatRecipesScheduledTwice)
{
    const QString soup = recipe("Soup", {"1 onion", "2 carrots", "1 l stock"});
    const QString cake = recipe("Cake", {"200 g flour"});
    const QString gone = recipe("Gone", {"1 egg"});
    const QString plan = ensure(2025, 6);
    scheduleMeal(*store, plan, soup, "2025-06-10", "dinner");
    scheduleMeal(*store, plan, cake, "2025-06-01", "snack");
    scheduleMeal(*store, plan, soup, "2025-06-20", "lunch");
    scheduleMeal(*store, plan, gone, "2025-06-11", "lunch");
    scheduleMeal(*store, plan, cake, "2025-07-01", "lunch"); // outside the month
    // Of six scheduled meals, three must survive: the July cake is out of range, this one is
    // removed, and the deleted recipe's goes with it. That leaves one cake and two soups.
    const QString removed = scheduleMeal(*store, plan, cake, "2025-06-12", "lunch");
    removeMeal(*store, removed);
    store->flush();
    bool deleted = false;
    recipes::deleteRecipe(*store, gone, [&] { deleted = true; });
    // The list below is read from one answer, not from a range that keeps updating, so the
    // deletion has to be finished before it is requested.
    ASSERT_TRUE(QTest::qWaitFor([&] { return deleted; }, 10000)); // its meals deleted too
    std::optional<std::vector<ScheduledRecipe>> entries;
    scheduledRecipesInRange(*store, "2025-06-01", "2025-06-30",
                            [&](std::vector<ScheduledRecipe> e) { entries = std::move(e); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return entries.has_value(); }, 10000));
    // One entry per scheduled meal, not per recipe: soup on 10 and 20 June appears twice, so its
    // ingredients can count twice.
    ASSERT_EQ(entries->size(), 3u);
    EXPECT_EQ((*entries)[0].title, "Cake");
    EXPECT_EQ((*entries)[0].lines, QStringList({"200 g flour"}));
    EXPECT_EQ((*entries)[1].title, "Soup");
    EXPECT_EQ((*entries)[1].lines, QStringList({"1 onion", "2 carrots", "1 l stock"}));
    EXPECT_EQ((*entries)[2].recipeId, soup);
}

} // namespace
