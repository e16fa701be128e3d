/*
 * Checks how grocery rows become what the list shows. Rows go into mergedItems, which groups those
 * with similar keys into one item that keeps its source rows; aisleSections and groceryProgress
 * then work from these items, not from the rows. The similarity functions behind the grouping rule
 * are also tested directly. The tests share no state, only the two helpers that build rows and
 * list display names.
 */
#include "planning/groceries/merging/item_grouping.h"
#include "planning/groceries/merging/merged_view.h"

#include <gtest/gtest.h>

using namespace pantrel::planning;

namespace {

// Leaves the remaining fields at their defaults; a test that needs an amount sets it afterwards.
// The optional aisle lets a test tell "no aisle" (std::nullopt) from an empty string.
GroceryRow row(const QString& id, const QString& item, const std::optional<QString>& aisle,
               bool checked = false)
{
    GroceryRow r;
    r.id = id;
    r.item = item;
    r.aisle = aisle;
    r.isChecked = checked;
    return r;
}

// Keeps the order of the items, so a comparison checks the sorting as well as the content.
std::vector<std::string> names(const QList<MergedItem>& items)
{
    std::vector<std::string> out;
    for (const MergedItem& item : items)
        out.push_back(item.displayName.toStdString());
    return out;
}

TEST(Grouping, ContainedKeysMerge)
{
    const QList<MergedItem> items = mergedItems(
        {row("1", QStringLiteral("Rice"), QStringLiteral("Pasta, Rice and Beans")),
         row("2", QStringLiteral("Rice vinegar"), QStringLiteral("Pasta, Rice and Beans"))});
    // Stops the test here on a wrong count, since items[0] below needs an item to exist.
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].sources.size(), 2);
    EXPECT_EQ(items[0].normalizedItem, QStringLiteral("rice"));
}

TEST(Grouping, EmptyKeyJoinsTheFirstGroupOrGathersEverything)
{
    // "Fresh" has an empty key; after Apples and Bread in row order it joins Apples.
    QList<MergedItem> items = mergedItems({row("1", QStringLiteral("Bread"), QStringLiteral("B")),
                                           row("2", QStringLiteral("Apples"), QStringLiteral("A")),
                                           row("3", QStringLiteral("Fresh"), QStringLiteral("C"))});
    // Apples was given second but comes first, because rows are taken by aisle: A, B, then C.
    EXPECT_EQ(names(items), (std::vector<std::string>{"Apples", "Bread"}));
    EXPECT_EQ(items[0].sources.size(), 2);
    // First in row order (no aisle sorts first), it founds the group every row joins.
    items = mergedItems({row("1", QStringLiteral("Bread"), QStringLiteral("B")),
                         row("2", QStringLiteral("Apples"), QStringLiteral("A")),
                         row("3", QStringLiteral("Fresh"), std::nullopt)});
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].sources.size(), 3);
    EXPECT_EQ(items[0].aisle, QStringLiteral("A")); // first row with an aisle
}

TEST(Grouping, SimilarSpellingsMergeDifferentOnesDoNot)
{
    EXPECT_TRUE(keysAreSimilar(QStringLiteral("parmesan"), QStringLiteral("parmigiano")) == false);
    EXPECT_TRUE(keysAreSimilar(QStringLiteral("mozarella"), QStringLiteral("mozzarella")));
    // An empty key matches any other, which is why "Fresh" joins whichever group comes first.
    EXPECT_TRUE(keysAreSimilar(QStringLiteral(""), QStringLiteral("milk")));
    EXPECT_FALSE(keysAreSimilar(QStringLiteral("milk"), QStringLiteral("mint")));
    EXPECT_DOUBLE_EQ(textSimilarity(u"abc", u"abc"), 1.0);
    // The score for empty text is 0, so the match of the empty key above does not depend on a high
    // score.
    EXPECT_DOUBLE_EQ(textSimilarity(u"", u"abc"), 0.0);
    // Three edits (k to s, e to i, an added g) over the longer length of 7 give 4/7, about 0.571.
    EXPECT_NEAR(textSimilarity(u"kitten", u"sitting"), 1.0 - 3.0 / 7.0, 1e-12);
}

TEST(MergedView, AisleOfTheFirstRowWithOneElseLookup)
{
    const QList<MergedItem> items =
        mergedItems({row("1", QStringLiteral("Milk"), std::nullopt),
                     row("2", QStringLiteral("milk"), QString()),
                     row("3", QStringLiteral("Tofu"), std::nullopt)},
                    [](const QString& name, pantrel::recipes::LineLanguage) {
                        // The result shows the name that was passed in: "Milk", not the second
                        // row's "milk". That row's empty aisle counts as none, so the lookup still
                        // runs.
                        return QStringLiteral("Looked up ") + name;
                    });
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].aisle, QStringLiteral("Looked up Milk"));
    EXPECT_EQ(items[1].aisle, QStringLiteral("Looked up Tofu"));
}

TEST(MergedView, SectionsFollowTheDefaultTableThenUnknownAisles)
{
    const QList<MergedItem> items = mergedItems({
        row("1", QStringLiteral("Soap"), QStringLiteral("Zeta shelf")),
        row("2", QStringLiteral("Mystery"), QStringLiteral("Miscellaneous")),
        row("3", QStringLiteral("Pears"), QStringLiteral("Produce"), true),
        row("4", QStringLiteral("Apples"), QStringLiteral("Produce")),
        row("5", QStringLiteral("Nails"), QStringLiteral("Alpha shelf")),
        row("6", QStringLiteral("Cod"), QStringLiteral("Seafood"), true),
    });
    const QList<AisleSection> sections = aisleSections(items);
    std::vector<std::string> order;
    for (const AisleSection& section : sections)
        order.push_back(section.aisle.toStdString());
    // Known aisles keep the table's order, and those without items get no section. The two unknown
    // shelves follow alphabetically, though Zeta's row was given first.
    EXPECT_EQ(order, (std::vector<std::string>{"Produce", "Seafood", "Miscellaneous", "Alpha shelf",
                                               "Zeta shelf"}));
    EXPECT_EQ(names(sections[0].items), (std::vector<std::string>{"Apples", "Pears"}));
    EXPECT_EQ(sections[0].checkedCount, 1);
    // A section whose only item is ticked is still listed.
    EXPECT_EQ(sections[1].checkedCount, 1);
}

TEST(MergedView, PartlyTickedItemsCountAsUnticked)
{
    // The same recipe added twice after ticking its item: the item shows unticked.
    QList<GroceryRow> rows = {
        row("1", QStringLiteral("Eggs"), QStringLiteral("Dairy"), true),
        row("2", QStringLiteral("Eggs"), QStringLiteral("Dairy"), false),
        row("3", QStringLiteral("Cod"), QStringLiteral("Seafood"), true),
        row("4", QStringLiteral("Cod fillet"), QStringLiteral("Seafood"), true),
        row("5", QStringLiteral("Tea"), QStringLiteral("Beverages"))};
    rows[0].amount = QStringLiteral("2");
    rows[1].amount = QStringLiteral("2");
    const QList<MergedItem> items = mergedItems(rows);
    // Two Eggs rows, Cod with Cod fillet, and Tea make three items.
    ASSERT_EQ(items.size(), 3);
    const auto eggs = std::find_if(items.begin(), items.end(), [](const MergedItem& i) {
        return i.displayName == QStringLiteral("Eggs");
    });
    ASSERT_NE(eggs, items.end());
    EXPECT_FALSE(eggs->isChecked);
    EXPECT_EQ(eggs->totalQuantity, QStringLiteral("4"));
    const GroceryProgress progress = groceryProgress(items);
    // Progress counts source rows, so the total is 5 rather than 3 items. Both Cod rows count as
    // checked; the ticked Eggs row does not, because its item is unticked.
    EXPECT_EQ(progress.total, 5);
    EXPECT_EQ(progress.checked, 2);
}

TEST(MergedView, EmptyListHasNoSections)
{
    EXPECT_TRUE(mergedItems({}).isEmpty());
    EXPECT_TRUE(aisleSections({}).isEmpty());
    EXPECT_EQ(groceryProgress({}).total, 0);
}

} // namespace
