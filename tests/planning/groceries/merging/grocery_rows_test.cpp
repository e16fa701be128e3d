/*
 * Checks how one line of text becomes a grocery row, before any merging. A recipe line is split
 * into item, quantity, unit and amount and keeps its recipe's id and name, while typed text stays
 * whole as the item. Both paths then pick an aisle, which a lookup or the user's own choice can
 * override, and both give no row for blank text. The number format used for amounts is checked
 * last.
 */
#include "planning/groceries/merging/grocery_rows.h"

#include <gtest/gtest.h>

using namespace pantrel::planning;

namespace {

// Prints a missing value as "<null>", so that an unset column and an empty one give different text
// and a case table can expect either.
std::string text(const std::optional<QString>& value)
{
    return value ? value->toStdString() : "<null>";
}

// The columns from quantity to aisle are compared through text(), so "<null>" in a case means that
// the column must be unset.
struct LineCase {
    const char* line;
    const char* item;
    const char* quantity;
    const char* unit;
    const char* amount;
    const char* aisle;
};

class RowFromRecipeLine : public testing::TestWithParam<LineCase> {};

TEST_P(RowFromRecipeLine, FillsColumns)
{
    const LineCase& c = GetParam();
    // No lookup is passed, so the expected aisles come from the function's own choice.
    const auto row = groceryRowFromRecipeLine(QString::fromUtf8(c.line), QStringLiteral("r1"),
                                              QStringLiteral("Pancakes"), {});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->item.toStdString(), c.item);
    EXPECT_EQ(text(row->quantity), c.quantity);
    EXPECT_EQ(text(row->unit), c.unit);
    EXPECT_EQ(text(row->amount), c.amount);
    EXPECT_EQ(text(row->aisle), c.aisle);
    EXPECT_EQ(text(row->recipeId), "r1");
    EXPECT_EQ(text(row->recipeName), "Pancakes");
    EXPECT_FALSE(row->isChecked);
}

// Units are stored in one singular form and quantity joins amount and unit: "2 cups milk" gives
// "2", "cup" and "2 cup". Without a unit, quantity is the amount alone, as for the eggs. "to
// taste" sets a unit but no amount, and then quantity stays unset.
INSTANTIATE_TEST_SUITE_P(
    Lines, RowFromRecipeLine,
    testing::Values(LineCase{"2 cups milk", "Milk", "2 cup", "cup", "2", "Dairy"},
                    LineCase{"½ cup sugar (optional)", "Sugar", "0.5 cup", "cup", "0.5",
                             "Baking Goods"},
                    LineCase{"1/3 cup oil", "Oil", "0.3333333333333333 cup", "cup",
                             "0.3333333333333333", "Oils and Dressings"},
                    LineCase{"2 large eggs", "Large eggs", "2", "<null>", "2", "Dairy"},
                    LineCase{"Salt and pepper, to taste", "Salt and pepper", "<null>", "to-taste",
                             "<null>", "Spices and Seasonings"},
                    // A heading is added under its own text.
                    LineCase{"For the sauce:", "For the sauce:", "<null>", "<null>", "<null>",
                             "Sauces and Condiments"},
                    // No name left: the whole line is the item.
                    LineCase{"250 ml / 1 cup stock", "250 ml / 1 cup stock", "250 ml", "ml", "250",
                             "Canned and Jar Goods"}));

TEST(RowFromRecipeLine, NormalisesAndUsesTheLookup)
{
    const auto row = groceryRowFromRecipeLine(
        QStringLiteral("3 cloves garlic, minced"), QStringLiteral("r"), QStringLiteral("t"),
        [](const QString& name, pantrel::recipes::LineLanguage) {
            // The lookup gets the cleaned name with its capital, "Garlic", while the stored key is
            // the lower-case "garlic". Its answer becomes the aisle unchanged.
            return QStringLiteral("Learned:") + name;
        });
    ASSERT_TRUE(row);
    EXPECT_EQ(text(row->normalizedItem), "garlic");
    EXPECT_EQ(text(row->aisle), "Learned:Garlic");
}

TEST(RowFromRecipeLine, SkipsUnacceptableNames)
{
    EXPECT_FALSE(groceryRowFromRecipeLine(QStringLiteral("   "), {}, {}, {}));
    // The limit lies between 1000 and 1001 characters: the longer name gives no row at all and is
    // not cut short.
    EXPECT_FALSE(groceryRowFromRecipeLine(QString(1001, u'a'), {}, {}, {}));
    EXPECT_TRUE(groceryRowFromRecipeLine(QString(1000, u'a'), {}, {}, {}));
}

TEST(RowFromTypedText, KeepsTextAndChosenAisle)
{
    auto row = groceryRowFromTypedText(QStringLiteral("  2 cups milk "), QString(), {});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->item, QStringLiteral("2 cups milk"));
    EXPECT_EQ(text(row->aisle), "Dairy");
    // The text is trimmed but not split, so "2 cups" stays in the item and one filled column is
    // enough to fail this check. The aisle is still found from the whole text.
    EXPECT_FALSE(row->quantity || row->unit || row->amount || row->normalizedItem || row->recipeId);
    // A chosen aisle wins over the one that the name would give, which was Dairy for milk above.
    row = groceryRowFromTypedText(QStringLiteral("milk"), QStringLiteral("Beverages"), {});
    EXPECT_EQ(text(row->aisle), "Beverages");
    EXPECT_FALSE(groceryRowFromTypedText(QStringLiteral(" "), QString(), {}));
}

TEST(ShortestNumberText, ReadsBackAsTheSameDouble)
{
    EXPECT_EQ(shortestNumberText(2), QStringLiteral("2"));
    EXPECT_EQ(shortestNumberText(0.5), QStringLiteral("0.5"));
    EXPECT_EQ(shortestNumberText(1.25), QStringLiteral("1.25"));
    // One third needs 16 digits to read back as the same double. This is also the amount that "1/3
    // cup oil" stores.
    EXPECT_EQ(shortestNumberText(1.0 / 3), QStringLiteral("0.3333333333333333"));
    EXPECT_EQ(shortestNumberText(1200), QStringLiteral("1200"));
    // Negative zero loses its sign, and the two zeros still compare equal.
    EXPECT_EQ(shortestNumberText(-0.0), QStringLiteral("0"));
}

} // namespace
