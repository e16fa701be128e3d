/*
 * Pins which aisle detectAisle gives an English item name, and checks the tables the answer rests
 * on. One parameterised body runs three groups of cases: names settled by the name table, names
 * settled by the keyword rules, and names that neither can place. The plain tests after them fix
 * the table sizes and tie detection to the default aisles, since an aisle it returns needs a
 * position there. The cases share no state, so they can run in any order.
 */
#include "planning/groceries/aisles/aisle_detection.h"
#include "planning/groceries/aisles/default_aisles.h"

#include <gtest/gtest.h>

using namespace pantrel::planning;

namespace {

// Both texts are UTF-8. The aisle is compared letter for letter, so its capitals and commas must
// match the default table.
struct AisleCase {
    const char* name;
    const char* aisle;
};

class DetectAisle : public testing::TestWithParam<AisleCase> {};

TEST_P(DetectAisle, GivesAisle)
{
    // Compared as std::string so that a failure prints readable text; the streamed name tells
    // which case failed.
    EXPECT_EQ(detectAisle(QString::fromUtf8(GetParam().name)).toStdString(), GetParam().aisle)
        << GetParam().name;
}

// The odd answers are intended: "toilet paper" contains "oil" and "shampoo" contains "ham". Adding
// a short key to the name table can therefore move names that merely contain it.
INSTANTIATE_TEST_SUITE_P(
    NameTableBeforeRules, DetectAisle,
    testing::Values(
        // A key of the name table occurring anywhere wins over the keyword rules.
        AisleCase{"frozen peas", "Produce"}, AisleCase{"frozen pizza", "Frozen Foods"},
        AisleCase{"egg noodles", "Dairy"}, AisleCase{"toilet paper", "Oils and Dressings"},
        AisleCase{"shampoo", "Meat"}, AisleCase{"hamburger buns", "Meat"},
        // Exact keys before substrings.
        AisleCase{"popcorn", "Snacks"}, AisleCase{"cornmeal", "Produce"},
        AisleCase{"canned corn", "Produce"}, AisleCase{"canned spam", "Canned and Jar Goods"},
        AisleCase{"green pepper", "Spices and Seasonings"}, AisleCase{"bell pepper", "Produce"},
        AisleCase{"ground ginger", "Produce"}, AisleCase{"crème fraîche", "Dairy"},
        AisleCase{"Crème Fraîche", "Dairy"}, AisleCase{"  Salmon  ", "Seafood"},
        AisleCase{"Bay leaves", "Spices and Seasonings"},
        AisleCase{"Black Pepper", "Spices and Seasonings"}));

// These names get past the name table. "sprinkle" matches a rule while "sprinkles" does not, so a
// plural is not covered by its singular. The no-break space in "bok choy" has to count as a space.
INSTANTIATE_TEST_SUITE_P(
    KeywordRules, DetectAisle,
    testing::Values(
        // \b is ASCII-only: no boundary after a final accented letter.
        AisleCase{"rosé", "Miscellaneous"}, AisleCase{"Rosé wine", "Beer, Wine and Spirits"},
        AisleCase{"frozen waffles", "Frozen Foods"},
        AisleCase{"can of spam", "Canned and Jar Goods"}, AisleCase{"kefir", "Dairy"},
        AisleCase{"arugula", "Produce"}, AisleCase{"half-and-half", "Dairy"},
        AisleCase{"half and half", "Dairy"}, AisleCase{"gnocchi", "Pasta, Rice and Beans"},
        AisleCase{"bok choy", "Produce"}, AisleCase{"bok\u00a0choy", "Produce"},
        AisleCase{"dog food", "Pet Products"}, AisleCase{"jalapeño", "Produce"},
        AisleCase{"hummus", "Deli"}, AisleCase{"fish fillet", "Seafood"},
        AisleCase{"liver", "Meat"}, AisleCase{"steak sauce", "Meat"},
        AisleCase{"BBQ Sauce", "Sauces and Condiments"},
        AisleCase{"condiment", "Sauces and Condiments"}, AisleCase{"brownie", "Bakery"},
        AisleCase{"sprinkle", "Baking Goods"}, AisleCase{"sprinkles", "Miscellaneous"},
        AisleCase{"wipes", "Baby Products"}));

// A lone "(" is an invalid regular expression, so it shows that a name is handled as plain text
// and never as a pattern.
INSTANTIATE_TEST_SUITE_P(Fallback, DetectAisle,
                         testing::Values(AisleCase{"", "Miscellaneous"},
                                         AisleCase{"   ", "Miscellaneous"},
                                         AisleCase{"xyzzy", "Miscellaneous"},
                                         AisleCase{"(", "Miscellaneous"}));

TEST(AisleTables, HaveTheirFullSize)
{
    EXPECT_EQ(builtInAisleNameCount(), 466);
    EXPECT_EQ(keywordRuleCount(), 126);
    int count = 0;
    const DefaultAisle* table = defaultAisleTable(&count);
    // Stops the test here on a wrong count, because table[25] below would otherwise read past the
    // end.
    ASSERT_EQ(count, 26);
    EXPECT_EQ(QString::fromUtf16(table[25].name), QStringLiteral("Miscellaneous"));
    // Position and sort order are separate values: this entry sits at index 25 but sorts as 99.
    EXPECT_EQ(table[25].sortOrder, 99);
    EXPECT_EQ(defaultAislePosition(QStringLiteral("Produce")), 0);
    EXPECT_EQ(defaultAislePosition(QStringLiteral("Frozen Foods")), 24);
    EXPECT_EQ(defaultAislePosition(QStringLiteral("Garage")), -1);
}

TEST(AisleTables, EveryDetectionIsADefaultAisle)
{
    for (const char* name : {"tofu", "whisky", "paper towel", "cat food", "vitamin d", "oats"})
        EXPECT_GE(defaultAislePosition(detectAisle(QString::fromUtf8(name))), 0) << name;
}

} // namespace
