/*
 * Checks how mergedItems turns a flat list of grocery rows into groups with one printed total.
 * Rows are built by hand, in the form recipe lines have or as typed text without amount columns,
 * and go straight to mergedItems without a store. The cases cover unit conversion, units that
 * cannot be added together, rows without an amount, and which name a group shows.
 */
#include "planning/groceries/merging/merged_view.h"

#include <gtest/gtest.h>

using namespace pantrel::planning;

namespace {

// A recipe row as addRecipeLines writes it (amount and unit columns).
GroceryRow recipeRow(const char* item, const char* amount, const char* unit)
{
    GroceryRow row;
    // The id joins item and amount, so rows that agree in both share an id: the two "Salt" rows
    // without an amount are both "Salt-".
    row.id = QString::fromUtf8(item) + u'-' + QString::fromUtf8(amount ? amount : "");
    row.item = QString::fromUtf8(item);
    // A null amount or unit leaves its column unset, which is not the same as storing empty text.
    if (amount)
        row.amount = QString::fromUtf8(amount);
    if (unit)
        row.unit = QString::fromUtf8(unit);
    // Follows the stored form: "1" and "cup" give "1 cup", and an amount without a unit stands
    // alone.
    if (amount)
        row.quantity = unit ? *row.amount + u' ' + *row.unit : *row.amount;
    row.aisle = QStringLiteral("Pantry");
    return row;
}

struct TotalCase {
    const char* label;
    std::vector<GroceryRow> rows;
    const char* total;
};

class Totals : public testing::TestWithParam<TotalCase> {};

TEST_P(Totals, SumsTheGroup)
{
    // The cases hold a std::vector, and mergedItems takes a QList.
    const QList<GroceryRow> rows(GetParam().rows.begin(), GetParam().rows.end());
    const QList<MergedItem> items = mergedItems(rows);
    // Exactly one group must come out before its total is read, so a case also fails when its rows
    // do not merge.
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].totalQuantity.toStdString(), GetParam().total);
}

// With one row in each unit, the earlier row sets the unit: 200 g and 1 kg give "1200 g", the
// reverse order "1⅕ kg". A cup is 16 tablespoons, so 1 cup and 2 tbsp make 1⅛ cups. Volume and
// weight do not convert, so they are joined with a plus. A bare number adds to a count, as 2
// cloves and 1 make 3, but is left out beside a volume.
INSTANTIATE_TEST_SUITE_P(
    Groups, Totals,
    testing::Values(
        TotalCase{"cup_and_tbsp",
                  {recipeRow("Flour", "1", "cup"), recipeRow("Flour", "2", "tbsp")},
                  "1⅛ cups"},
        TotalCase{
            "lb_and_oz", {recipeRow("Beef", "1", "lb"), recipeRow("Beef", "8", "oz")}, "1½ lb"},
        TotalCase{
            "g_then_kg", {recipeRow("Sugar", "200", "g"), recipeRow("Sugar", "1", "kg")}, "1200 g"},
        TotalCase{
            "kg_then_g", {recipeRow("Sugar", "1", "kg"), recipeRow("Sugar", "200", "g")}, "1⅕ kg"},
        TotalCase{"mixed",
                  {recipeRow("Milk", "1", "cup"), recipeRow("Milk", "100", "g")},
                  "1 cup + 100 g"},
        TotalCase{"mixed_leaves_out_rows_without_amount",
                  {recipeRow("Milk", "1", "cup"), recipeRow("Milk", nullptr, nullptr),
                   recipeRow("Milk", "2", "kg")},
                  "1 cup + 2 kg"},
        TotalCase{"count_with_unitless",
                  {recipeRow("Garlic", "2", "clove"), recipeRow("Garlic", "1", nullptr)},
                  "3 cloves"},
        TotalCase{"volume_with_unitless",
                  {recipeRow("Milk", "1", "cup"), recipeRow("Milk", "2", nullptr)},
                  "1 cup"},
        TotalCase{
            "egg_and_eggs", {recipeRow("Egg", "1", nullptr), recipeRow("Eggs", "2", nullptr)}, "3"},
        TotalCase{"same_unit",
                  {recipeRow("Milk", "0.5", "cup"), recipeRow("Milk", "0.25", "cup")},
                  "¾ cup"},
        TotalCase{"no_amounts",
                  {recipeRow("Salt", nullptr, nullptr), recipeRow("Salt", nullptr, nullptr)},
                  ""},
        TotalCase{"single_row", {recipeRow("Flour", "2", "cup")}, "2 cups"},
        // The to-taste row gives no finite unit: the total stays in teaspoons.
        TotalCase{"to_taste_majority",
                  {recipeRow("Salt to taste", nullptr, nullptr),
                   recipeRow("Salt to taste", nullptr, nullptr), recipeRow("Salt", "1", "tsp")},
                  "1 tsp"},
        // A pinch never becomes the unit of a total measured in millilitres.
        TotalCase{"pinches_beside_spoons",
                  {recipeRow("pinch of salt", nullptr, nullptr),
                   recipeRow("pinch of salt", nullptr, nullptr), recipeRow("Salt", "1", "tsp")},
                  "1 tsp"}),
    [](const auto& instance) { return std::string(instance.param.label); });

TEST(Totals, HandTypedQuantityCountsAndWinsTheNameTie)
{
    GroceryRow typed;
    typed.id = QStringLiteral("typed");
    // No amount or unit column is set, so the 2 cups must be read out of the item text for the
    // total to reach 2 + 2 = 4 cups.
    typed.item = QStringLiteral("2 cups milk");
    typed.aisle = QStringLiteral("Dairy");
    GroceryRow fromRecipe = recipeRow("Milk", "2", "cup");
    fromRecipe.aisle = QStringLiteral("Dairy");
    // The typed row comes second and its name is still shown, so the tie between two names used
    // once each is not settled by row order.
    const QList<MergedItem> items = mergedItems({fromRecipe, typed});
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].displayName, QStringLiteral("2 cups milk"));
    EXPECT_EQ(items[0].totalQuantity, QStringLiteral("4 cups"));
    // The group's key follows the shown name and keeps the number, with the unit in its singular
    // form.
    EXPECT_EQ(items[0].normalizedItem, QStringLiteral("2 cup milk"));
}

} // namespace
