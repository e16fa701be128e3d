// The editor's rules that need no store: tags, suggestions, image order and swaps.
#include "recipes/recipe/ui/editor_rules.h"

#include <gtest/gtest.h>

using namespace pantrel::recipes;

TEST(EditorRules, TagsAreTrimmedAndComparedIgnoringCase)
{
    // The tag under test is trimmed first: " QUICK " meets "Quick", and three blanks leave nothing
    // to add.
    const QStringList existing{"Vegan", "Quick"};
    EXPECT_TRUE(acceptsTag("  Dinner ", existing));
    EXPECT_FALSE(acceptsTag("vegan", existing));
    EXPECT_FALSE(acceptsTag(" QUICK ", existing));
    EXPECT_FALSE(acceptsTag("   ", existing));
}

TEST(EditorRules, SuggestionsLeaveOutTheRecipesTagsAndStopAtTen)
{
    QStringList library;
    // Gives tag00 to tag14, padded so that text order equals number order.
    for (int i = 0; i < 15; ++i)
        library.append(QStringLiteral("tag%1").arg(i, 2, 10, QLatin1Char('0')));
    library.append("Vegan");
    // With tag00 taken by the recipe, whatever its case, the ten that remain run from tag01 to
    // tag10.
    const QStringList blank = tagSuggestions(library, {"TAG00"}, "");
    ASSERT_EQ(blank.size(), 10);
    EXPECT_EQ(blank.front(), "tag01");
    EXPECT_EQ(tagSuggestions(library, {}, "VEG"), QStringList{"Vegan"});
    EXPECT_EQ(tagSuggestions(library, {"vegan"}, "veg"), QStringList());
}

TEST(EditorRules, DialogOrderCountsMissingSortOrderAsZeroAndBreaksTiesById)
{
    // The missing order of "b" counts as 0 and ties with "a", so the id decides between them.
    const auto ordered = dialogOrder({{"c", 1.0}, {"b", std::nullopt}, {"a", 0.0}, {"d", -1.0}});
    QStringList ids;
    for (const auto& slot : ordered)
        ids.append(slot.id);
    EXPECT_EQ(ids, (QStringList{"d", "a", "b", "c"}));
}

TEST(EditorRules, NextSortOrderIsOneAboveTheLargestAndAtLeastOne)
{
    EXPECT_EQ(nextSortOrder({}), 1.0);
    EXPECT_EQ(nextSortOrder({{"a", std::nullopt}}), 1.0);
    // One above -5 would be -4; the lower limit lifts it to 1.
    EXPECT_EQ(nextSortOrder({{"a", -5.0}}), 1.0);
    EXPECT_EQ(nextSortOrder({{"a", 0.0}, {"b", 3.0}}), 4.0);
}

TEST(EditorRules, SwapUsesPositionsForMissingSortOrders)
{
    // Missing orders count as the positions 0 and 1, so swapping "a" and "b" gives them 1 and 0.
    const std::vector<ImageSlot> ordered{{"a", std::nullopt}, {"b", std::nullopt}, {"c", 7.0}};
    auto down = swapSortOrders(ordered, 0, 1);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->firstId, "a");
    EXPECT_EQ(down->firstSortOrder, 1.0);
    EXPECT_EQ(down->secondId, "b");
    EXPECT_EQ(down->secondSortOrder, 0.0);
    // Here "c" trades its stored 7 for the position 1 of "b".
    auto up = swapSortOrders(ordered, 2, 1);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->firstSortOrder, 1.0);
    EXPECT_EQ(up->secondSortOrder, 7.0);
    // A target before the first or after the last slot yields no swap.
    EXPECT_FALSE(swapSortOrders(ordered, 0, -1));
    EXPECT_FALSE(swapSortOrders(ordered, 2, 3));
}

TEST(EditorRules, SourceTextIsTheHostOrAShortenedText)
{
    EXPECT_EQ(sourceDisplayText("https://www.example.com/recipes/1?x=2"), "www.example.com");
    EXPECT_EQ(sourceDisplayText("Grandma's notebook"), "Grandma's notebook");
    // The first 25 characters are kept, the last being a blank, and three dots follow.
    EXPECT_EQ(sourceDisplayText("From the back of a flour packet, 1987"),
              "From the back of a flour ...");
}

TEST(EditorRules, EditorLinesSplitOnEverySeparator)
{
    // U+2029 and U+2028 are the separators Qt's text documents use for blocks and for line breaks
    // inside a block.
    EXPECT_EQ(editorLines(QStringLiteral("a\nb\u2029c\u2028d")), (QStringList{"a", "b", "c", "d"}));
}
