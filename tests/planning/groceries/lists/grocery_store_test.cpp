// Grocery list operations against a real store in a temporary folder.
#include "../../../recipes/catalogue/qt_print.h"
#include "planning/groceries/lists/grocery_store.h"
#include "store/credentials.h"
#include "store/store.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace pantrel;
using namespace pantrel::planning;
using store::Value;

namespace {

// Turns a column value into text so that whole rows can be compared as string maps. Whatever is
// neither text nor a number becomes "null", so a stored text "null" would look the same.
QString show(const Value& v)
{
    if (const QString* t = std::get_if<QString>(&v))
        return *t;
    // QString::number writes six significant digits by default, so a third would show as 0.333333.
    // The longer 0.3333333333333333 expected for an amount further down can only come from a value
    // stored as text.
    if (const double* d = std::get_if<double>(&v))
        return QString::number(*d);
    return QStringLiteral("null");
}

// Gives each test a fresh store in its own folder with a GroceryStore on top. Writes show up in
// lists and views later, through the event loop, so tests act, wait for the effect, and only then
// check it.
class GroceryStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        store::StoreConfig config;
        config.databaseFolder = dir.path();
        store = std::make_unique<store::Store>(config,
                                               std::make_unique<store::MemoryCredentialStore>());
        store->start();
        // The store becomes ready while the event loop runs, which qWaitFor keeps going. A fatal
        // failure in SetUp also keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitFor([&] { return store->isReady(); }, 10000));
        groceries = std::make_unique<GroceryStore>(*store);
        // The grocery store has a readiness of its own; without this wait a test could read its
        // lists before they are loaded.
        ASSERT_TRUE(QTest::qWaitFor([&] { return groceries->isReady(); }, 10000));
    }

    void TearDown() override
    {
        // The grocery store was built on a reference to the store, so it has to go first.
        groceries.reset();
        store.reset();
    }

    // The rows of a one-off query after every write so far, as "column=value" maps.
    QList<QMap<QString, QString>> load(const QString& sql, const std::vector<Value>& params = {})
    {
        // Pushes pending writes through before the query is made, so a test can read back what it
        // has just written without a wait of its own.
        store->flush();
        const auto key = store->createQuery(sql, params).value();
        std::optional<store::QueryRows> rows;
        // The callback copies the rows, so they stay usable after the query is released below.
        store->loadQuery(key, [&](const store::QueryRows& r) { rows = r; });
        // Not an ASSERT, because those return without a value and cannot be used in a function
        // that returns one. A timeout is recorded here and gives an empty list below.
        EXPECT_TRUE(QTest::qWaitFor([&] { return rows.has_value(); }, 10000));
        store->releaseQuery(key);
        QList<QMap<QString, QString>> out;
        if (!rows)
            return out;
        for (const store::Row& row : rows->rows) {
            QMap<QString, QString> map;
            // Rows hold values by position; pairing them with the column names lets tests ask by
            // name. Two columns of the same name would leave just the later value.
            for (int i = 0; i < rows->columns.size(); ++i)
                map.insert(rows->columns[i], show(row[size_t(i)]));
            out.append(map);
        }
        return out;
    }

    QString newList(const QString& name)
    {
        auto id = groceries->createGroceryList(name);
        EXPECT_TRUE(id.ok());
        return id.value();
    }

    // A view of the list once it shows `count` merged items.
    std::unique_ptr<GroceryListView> view(const QString& listId)
    {
        // This waits until the view is loaded, not for a number of items, so callers wait for the
        // items they expect. They hold the view in a local variable, which is gone before TearDown
        // takes the stores away.
        auto v = std::make_unique<GroceryListView>(*groceries, listId);
        EXPECT_TRUE(QTest::qWaitFor([&] { return v->isLoaded(); }, 10000));
        return v;
    }

    // Ten seconds is the upper limit; the wait ends as soon as the condition holds.
    static bool waitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, 10000); }

    // Declared first and so destroyed last: the folder is removed after the store that writes to
    // it.
    QTemporaryDir dir;
    std::unique_ptr<store::Store> store;
    std::unique_ptr<GroceryStore> groceries;
};

TEST_F(GroceryStoreTest, ListsAreNewestFirstAndTheLastOneIsAlwaysReplaced)
{
    ASSERT_TRUE(groceries->lists().isEmpty());
    // The result holds an id only when a list was inserted; an empty one means nothing had to be
    // made.
    const auto ensured = groceries->ensureGroceryList();
    ASSERT_TRUE(ensured.has_value());
    // Asking again before the list shows up does not insert a second one.
    EXPECT_FALSE(groceries->ensureGroceryList().has_value());
    // The new list is not visible at once, which is why the second call above has to remember the
    // pending insert.
    ASSERT_TRUE(waitFor([&] { return groceries->lists().size() == 1; }));
    EXPECT_EQ(groceries->lists()[0].name, "Groceries");
    EXPECT_EQ(load("SELECT notes FROM groceryLists")[0]["notes"], "null");

    const QString weekly = newList("Weekly shop");
    ASSERT_TRUE(waitFor([&] { return groceries->lists().size() == 2; }));
    // The newer list takes the first place and pushes "Groceries" to the second.
    EXPECT_EQ(groceries->lists()[0].id, weekly);
    EXPECT_FALSE(groceries->ensureGroceryList().has_value());

    ASSERT_TRUE(groceries->renameGroceryList(weekly, "Saturday").ok());
    ASSERT_TRUE(waitFor([&] { return groceries->lists()[0].name == "Saturday"; }));

    // Deleting every list: the next ensure makes a fresh "Groceries".
    ASSERT_TRUE(groceries->deleteGroceryList(weekly).ok());
    ASSERT_TRUE(groceries->deleteGroceryList(*ensured).ok());
    ASSERT_TRUE(waitFor([&] { return groceries->lists().isEmpty(); }));
    const auto fresh = groceries->ensureGroceryList();
    ASSERT_TRUE(fresh.has_value());
    // A new row is inserted; the deleted list is not brought back under its old id.
    EXPECT_NE(*fresh, *ensured);
    ASSERT_TRUE(waitFor([&] { return groceries->lists().size() == 1; }));
    EXPECT_EQ(groceries->lists()[0].name, "Groceries");
}

TEST_F(GroceryStoreTest, RefusedInputKeepsItsFixedTextsAndWritesNothing)
{
    const QString list = newList("List");
    struct Case {
        store::Result<QString> result;
        QString text;
    };
    // All the calls run while the array is being filled, before the first check. The last two
    // differ: one id is malformed, the other is well formed but belongs to no list, and both get
    // the same text.
    const Case cases[] = {
        {groceries->createGroceryList(QString()), kInvalidListName},
        {groceries->createGroceryList(QString(1001, u'x')), kInvalidListName},
        {groceries->renameGroceryList(list, QString()), kInvalidListName},
        {groceries->addManualItem(list, "   "), kInvalidItem},
        {groceries->addManualItem(list, QString(1001, u'x')), kInvalidItem},
        {groceries->addManualItem("not an id", "Milk"), kInvalidListId},
        {groceries->addManualItem(store::newRowId(), "Milk"), kInvalidListId},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.result.ok()) << c.text.toStdString();
        EXPECT_EQ(c.result.error().message, c.text);
    }
    // Kept out of the table because this call returns a list of ids, not a single one.
    const auto lines = groceries->addRecipeLines("bad", store::newRowId(), "Soup", {"1 onion"});
    ASSERT_FALSE(lines.ok());
    EXPECT_EQ(lines.error().message, kInvalidListId);
    // The query does not filter on isDeleted, so it also shows that no row was written and then
    // deleted.
    EXPECT_TRUE(load("SELECT id FROM groceryItems").isEmpty());
    // A name of exactly 1000 characters is fine.
    EXPECT_TRUE(groceries->createGroceryList(QString(1000, u'x')).ok());
}

TEST_F(GroceryStoreTest, RowsAreWrittenAsTheTableSays)
{
    const QString list = newList("List");
    const QString recipe = store::newRowId();
    // Six lines go in and five rows come out. "For the sauce:" is not treated as a heading but
    // stored as an item with the key "sauce".
    const auto ids = groceries->addRecipeLines(
        list, recipe, "Pancakes",
        {"1/2 cup milk", "2 eggs", "salt", "1/3 cup sugar", "For the sauce:", "   "});
    ASSERT_TRUE(ids.ok());
    EXPECT_EQ(ids.value().size(), 5); // the blank line is skipped
    ASSERT_TRUE(groceries->addManualItem(list, "  2 cups frozen peas ").ok());
    ASSERT_TRUE(groceries->addManualItem(list, "Candles", "Home and Garden").ok());

    // Rows written together can share a createdAt; the creation stamp then keeps them in the order
    // they were added.
    const auto rows =
        load("SELECT item, normalizedItem, quantity, unit, amount, aisle, isChecked, recipeId, "
             "recipeName FROM groceryItems ORDER BY createdAt, creation_stamp('groceryItems', id)");
    ASSERT_EQ(rows.size(), 7);
    using Row = QMap<QString, QString>;
    // Builds an expected row. New rows start unticked, so isChecked is fixed at 0.
    auto row = [](QString item, QString key, QString quantity, QString unit, QString amount,
                  QString aisle, QString recipeId, QString recipeName) {
        return Row{{"item", item},     {"normalizedItem", key}, {"quantity", quantity},
                   {"unit", unit},     {"amount", amount},      {"aisle", aisle},
                   {"isChecked", "0"}, {"recipeId", recipeId},  {"recipeName", recipeName}};
    };
    // Recipe lines are split up: "1/2 cup milk" becomes the item "Milk" with amount 0.5 and unit
    // "cup". Manual items are only trimmed, so "2 cups frozen peas" stays whole and its key,
    // amount and unit are null. An aisle passed in, as for the candles, is stored as given.
    const QList<Row> expected{
        row("Milk", "milk", "0.5 cup", "cup", "0.5", "Dairy", recipe, "Pancakes"),
        row("Eggs", "egg", "2", "null", "2", "Dairy", recipe, "Pancakes"),
        row("Salt", "salt", "null", "null", "null", "Spices and Seasonings", recipe, "Pancakes"),
        row("Sugar", "sugar", "0.3333333333333333 cup", "cup", "0.3333333333333333", "Baking Goods",
            recipe, "Pancakes"),
        row("For the sauce:", "sauce", "null", "null", "null", "Sauces and Condiments", recipe,
            "Pancakes"),
        row("2 cups frozen peas", "null", "null", "null", "null", "Produce", "null", "null"),
        row("Candles", "null", "null", "null", "null", "Home and Garden", "null", "null"),
    };
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(rows[i], expected[i]) << i;
}

TEST_F(GroceryStoreTest, AddingARecipeTwiceDoublesRowsAndTotalsAndUntick)
{
    const QString list = newList("List");
    const QString recipe = store::newRowId();
    const QStringList lines{"2 cups flour", "1 tsp salt"};
    ASSERT_TRUE(groceries->addRecipeLines(list, recipe, "Bread", lines).ok());
    auto v = view(list);
    ASSERT_TRUE(waitFor([&] { return v->mergedItems().size() == 2; }));
    // The pointer leads into the view's own items, so it is fetched again below once the rows have
    // changed.
    const MergedItem* flour = v->itemForKey("flour");
    ASSERT_NE(flour, nullptr);
    EXPECT_EQ(flour->totalQuantity, "2 cups");
    QStringList ids;
    for (const auto& s : flour->sources)
        ids << s.id;
    // Ticking works on rows, so all the sources of the merged item are passed.
    ASSERT_TRUE(groceries->setItemsChecked(ids, true).ok());
    ASSERT_TRUE(waitFor([&] { return v->itemForKey("flour")->isChecked; }));
    EXPECT_EQ(v->progress().checked, 1);
    EXPECT_EQ(v->progress().total, 2);

    ASSERT_TRUE(groceries->addRecipeLines(list, recipe, "Bread", lines).ok());
    // Waits on the rows, because the number of merged items stays at two and would not show that
    // the second batch has arrived.
    ASSERT_TRUE(waitFor([&] { return v->rows().size() == 4; }));
    flour = v->itemForKey("flour");
    // Two rows of 2 cups each add up to 4.
    EXPECT_EQ(flour->totalQuantity, "4 cups");
    EXPECT_EQ(flour->sources.size(), 2);
    EXPECT_FALSE(flour->isChecked); // only one of its two rows is ticked
    // Progress counts rows, hence the total of 4 for two items. A ticked row counts only when its
    // whole item is ticked, so the one ticked flour row gives 0.
    EXPECT_EQ(v->progress().checked, 0);
    EXPECT_EQ(v->progress().total, 4);
}

TEST_F(GroceryStoreTest, ClearPurchasedKeepsTheUntickedRowsOfAPartlyTickedItem)
{
    const QString list = newList("List");
    const QString other = newList("Other");
    const QString recipe = store::newRowId();
    const auto first = groceries->addRecipeLines(list, recipe, "Soup", {"1 onion", "2 carrots"});
    const auto second = groceries->addRecipeLines(list, recipe, "Soup", {"1 onion"});
    // An onion in another list, there to catch a clear that reaches beyond its own list.
    ASSERT_TRUE(groceries->addManualItem(other, "Onion").ok());
    // One onion row and the carrots ticked.
    ASSERT_TRUE(groceries->setItemsChecked({first.value()[0], first.value()[1]}, true).ok());

    // Zero is a valid answer, so -1 marks that the callback has not run yet.
    int cleared = -1;
    groceries->clearCheckedItems(list, [&](int n) { cleared = n; });
    ASSERT_TRUE(waitFor([&] { return cleared >= 0; }));
    EXPECT_EQ(cleared, 2);
    // Cleared rows stay in the table, marked as deleted. IS NOT also lets through rows where the
    // mark is null, which a plain comparison would drop.
    auto rows = load("SELECT id FROM groceryItems WHERE groceryListId = ? AND isDeleted IS NOT 1",
                     {Value(list)});
    ASSERT_EQ(rows.size(), 1);
    // Both onion rows merge into one item, but only the first was ticked, so the second must
    // survive.
    EXPECT_EQ(rows[0]["id"], second.value()[0]);

    // Reset first, or the wait below would end at once on the old count of 2.
    cleared = -1;
    groceries->clearAllItems(list, [&](int n) { cleared = n; });
    ASSERT_TRUE(waitFor([&] { return cleared >= 0; }));
    EXPECT_EQ(cleared, 1);
    // The other list is untouched.
    EXPECT_EQ(load("SELECT id FROM groceryItems WHERE isDeleted IS NOT 1").size(), 1);
}

TEST_F(GroceryStoreTest, RenamingRegroupsAndKeepsAmounts)
{
    const QString list = newList("List");
    const QString recipe = store::newRowId();
    ASSERT_TRUE(
        groceries->addRecipeLines(list, recipe, "Salad", {"1 cup arugula", "2 cups spinach"}).ok());
    auto v = view(list);
    ASSERT_TRUE(waitFor([&] { return v->mergedItems().size() == 2; }));
    const MergedItem* found = v->itemForKey("arugula");
    ASSERT_NE(found, nullptr);
    // Copied because the rename makes the view regroup, and the row id is still needed after that.
    const MergedItem copy = *found;
    const MergedItem* arugula = &copy;
    ASSERT_TRUE(groceries->renameItems({arugula->sources[0].id}, "  Spinach ").ok());
    ASSERT_TRUE(waitFor([&] { return v->mergedItems().size() == 1; }));
    // 1 cup from the renamed row and 2 cups of spinach.
    EXPECT_EQ(v->mergedItems()[0].totalQuantity, "3 cups");
    EXPECT_EQ(v->mergedItems()[0].sources.size(), 2);
    // The stored normalisation and amounts stay as they were.
    const auto rows = load("SELECT item, normalizedItem, amount FROM groceryItems WHERE id = ?",
                           {Value(arugula->sources[0].id)});
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]["item"], "Spinach");
    // The row now groups with the spinach although its stored key still says "arugula", so the
    // view has to group by the item's current name.
    EXPECT_EQ(rows[0]["normalizedItem"], "arugula");
    EXPECT_EQ(rows[0]["amount"], "1");
    EXPECT_FALSE(groceries->renameItems({arugula->sources[0].id}, "  ").ok());
}

TEST_F(GroceryStoreTest, AMovedItemTeachesItsAisleToLaterRows)
{
    const QString list = newList("List");
    ASSERT_TRUE(groceries->addManualItem(list, "Cilantro").ok());
    auto v = view(list);
    ASSERT_TRUE(waitFor([&] { return v->mergedItems().size() == 1; }));
    EXPECT_EQ(v->mergedItems()[0].aisle, "Produce");
    ASSERT_TRUE(groceries->moveItemsToAisle(v->mergedItems()[0], "Spices and Seasonings").ok());
    ASSERT_TRUE(waitFor([&] { return v->mergedItems()[0].aisle == "Spices and Seasonings"; }));

    const QString other = newList("Other");
    // "fresh" is dropped from the key, so this manual item also meets the choice learned for
    // "Cilantro".
    ASSERT_TRUE(groceries->addManualItem(other, "fresh cilantro").ok());
    ASSERT_TRUE(groceries
                    ->addRecipeLines(other, store::newRowId(), "Salsa",
                                     {"Cilantro, chopped", "1 cup cilantro leaves"})
                    .ok());
    auto rows = load("SELECT item, aisle FROM groceryItems WHERE groceryListId = ? "
                     "ORDER BY createdAt, creation_stamp('groceryItems', id)",
                     {Value(other)});
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0]["aisle"], "Spices and Seasonings");
    EXPECT_EQ(rows[1]["aisle"], "Spices and Seasonings");
    EXPECT_EQ(rows[2]["aisle"], "Produce"); // key "cilantro leaf" is another key

    // Moving again updates the one mapping row, also before the first write has shown up.
    auto otherView = view(other);
    ASSERT_TRUE(waitFor([&] { return !otherView->mergedItems().isEmpty(); }));
    // Two moves without a wait between them: the second has to find the mapping the first one
    // touched, or a duplicate row could be written.
    ASSERT_TRUE(groceries->moveItemsToAisle(v->mergedItems()[0], "Produce").ok());
    ASSERT_TRUE(groceries->moveItemsToAisle(v->mergedItems()[0], "International Cuisine").ok());
    ASSERT_TRUE(
        waitFor([&] { return groceries->lookupAisle("cilantro") == "International Cuisine"; }));
    const auto mappings = load("SELECT normalizedName, displayName, aisle FROM ingredientMappings "
                               "WHERE isDeleted IS NOT 1");
    // One row for three moves; the last aisle wins.
    ASSERT_EQ(mappings.size(), 1);
    EXPECT_EQ(mappings[0]["normalizedName"], "cilantro");
    EXPECT_EQ(mappings[0]["displayName"], "Cilantro");
    EXPECT_EQ(mappings[0]["aisle"], "International Cuisine");

    // A key with nothing in it learns nothing.
    MergedItem fresh;
    // "Fresh" normalises to an empty key and the item has no sources. The move still succeeds,
    // with nothing to learn and no rows to change.
    fresh.displayName = "Fresh";
    ASSERT_TRUE(groceries->moveItemsToAisle(fresh, "Produce").ok());
    EXPECT_EQ(load("SELECT id FROM ingredientMappings").size(), 1);
}

TEST_F(GroceryStoreTest, MappingsFromElsewhereGuideLaterRowsAndTheView)
{
    const QString list = newList("List");
    ASSERT_TRUE(groceries->addManualItem(list, "Tofu").ok());
    auto v = view(list);
    ASSERT_TRUE(waitFor([&] { return v->mergedItems().size() == 1; }));
    // A mapping row as it arrives from another device, with an aisle outside the table.
    ASSERT_TRUE(store
                    ->insert("ingredientMappings", {{"normalizedName", QStringLiteral("tempeh")},
                                                    {"displayName", QStringLiteral("Tempeh")},
                                                    {"aisle", QStringLiteral("Fridge door")}})
                    .ok());
    // The row went into the store directly, so the mappings learn of it later. Adding the item
    // before that would file it by detection.
    ASSERT_TRUE(waitFor([&] { return groceries->lookupAisle("tempeh") == "Fridge door"; }));
    ASSERT_TRUE(groceries->addManualItem(list, "Tempeh").ok());
    ASSERT_TRUE(waitFor([&] { return v->mergedItems().size() == 2; }));
    ASSERT_EQ(v->sections().size(), 2);
    EXPECT_EQ(v->sections()[0].aisle, "International Cuisine");
    EXPECT_EQ(v->sections()[1].aisle, "Fridge door"); // after the table's aisles
}

TEST_F(GroceryStoreTest, TheMergedViewIsRecomputedOnlyWhenItsRowsOrMappingsChange)
{
    const QString list = newList("List");
    const QString other = newList("Other");
    ASSERT_TRUE(groceries->addManualItem(list, "Milk").ok());
    auto v = view(list);
    ASSERT_TRUE(waitFor([&] { return v->mergedItems().size() == 1; }));
    // Taken once the first item is in, so the recomputes needed to load the view are not counted.
    const int before = v->recomputeCount();
    // No event can show that no timer recomputes the view: this one waits on the clock.
    QTest::qWait(300);
    EXPECT_EQ(v->recomputeCount(), before); // no timer
    // Writes to another list do not touch this one.
    ASSERT_TRUE(groceries->addManualItem(other, "Bread").ok());
    // Covers two kinds of foreign change: an item in another list and that list's own name.
    ASSERT_TRUE(groceries->renameGroceryList(other, "Renamed").ok());
    ASSERT_TRUE(waitFor([&] {
        return groceries->lists().size() == 2 && groceries->list(other)->name == "Renamed";
    }));
    load("SELECT 1"); // a round trip through the store: every patch of those writes is in
    EXPECT_EQ(v->recomputeCount(), before);
    ASSERT_TRUE(groceries->addManualItem(list, "Eggs").ok());
    ASSERT_TRUE(waitFor([&] { return v->mergedItems().size() == 2; }));
    // Exactly one more: a single write must not set off several recomputes.
    EXPECT_EQ(v->recomputeCount(), before + 1);
}

TEST_F(GroceryStoreTest, AViewOfADeletedListReportsIt)
{
    const QString list = newList("List");
    auto v = view(list);
    ASSERT_TRUE(waitFor([&] { return v->exists(); }));
    EXPECT_EQ(v->name(), "List");
    ASSERT_TRUE(groceries->deleteGroceryList(list).ok());
    ASSERT_TRUE(waitFor([&] { return !v->exists(); }));
    // A view of an id that was never a list still finishes loading, so loaded does not mean that
    // the list exists.
    auto unknown = view(store::newRowId());
    EXPECT_FALSE(unknown->exists());
}

TEST_F(GroceryStoreTest, RecipesAreReadFromTheStoreInTheGivenOrder)
{
    const QString list = newList("List");
    // Inserts the recipe first, since its ingredient rows need its id.
    auto recipe = [&](const QString& title, const QStringList& lines) {
        const QString id =
            store->insert("recipes", {{"title", title}, {"method", QString()}, {"rating", 0.0}})
                .value();
        for (const QString& line : lines)
            store->insert("ingredients", {{"recipeId", id}, {"item", line}});
        return id;
    };
    const QString soup = recipe("Soup", {"1 onion", "2 carrots"});
    const QString cake = recipe("Cake", {"2 eggs"});
    std::optional<store::Result<QStringList>> added;
    // Cake comes first although Soup was inserted first, and an id without a recipe sits between
    // them. The rows must follow this order, not that of creation.
    groceries->addRecipes(list, {cake, store::newRowId(), soup},
                          [&](const store::Result<QStringList>& r) { added = r; });
    ASSERT_TRUE(waitFor([&] { return added.has_value(); }));
    ASSERT_TRUE(added->ok());
    // One line from the cake and two from the soup; the unknown recipe adds nothing and does not
    // make the call fail.
    EXPECT_EQ(added->value().size(), 3);
    const auto rows = load("SELECT item, recipeName FROM groceryItems "
                           "ORDER BY createdAt, creation_stamp('groceryItems', id)");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0]["recipeName"], "Cake");
    EXPECT_EQ(rows[1]["item"], "Onion");
    EXPECT_EQ(rows[2]["item"], "Carrots");
}

} // namespace
