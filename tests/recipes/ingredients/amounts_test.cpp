// Number formatting, unit plurals, unit spellings and base quantities.
#include "recipes/ingredients/ingredient.h"

#include <QSet>
#include <gtest/gtest.h>

// It stands in the global namespace because googletest finds PrintTo through the namespace of its
// argument, which for QString is the global one. Inside pantrel::recipes a failed comparison would
// not print readable text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace pantrel::recipes {
namespace {

TEST(FormatQuantity, WholeNumbersGlyphsAndDecimals)
{
    // A fractional part close to a glyph takes the nearest one: 0.35 is 0.017 from ⅓ and 0.025
    // from ⅜, while 0.36 is 0.027 from ⅓ and 0.015 from ⅜. 0.1 stays a decimal although ⅛ is 0.025
    // away. Negative zero must lose its sign, and 12.456 shows the cut to two decimals.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {4, "4"},          {0, "0"},       {-0.0, "0"}, {1.0 / 3, "⅓"}, {2.5, "2½"},
        {1.3, "1.3"},      {0.5, "½"},     {0.75, "¾"}, {1.125, "1⅛"},  {0.666, "⅔"},
        {0.98, "0.98"},    {0.35, "⅓"},    {0.36, "⅜"}, {2.999, "3"},   {0.1, "0.1"},
        {12.456, "12.46"}, {1.0 / 6, "⅙"}, {4.5, "4½"}, {1200, "1200"}, {1.2, "1⅕"},
        {0.03, "0.03"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatQuantity(c.value), QString::fromUtf8(c.text)) << c.value;
}

TEST(FormatQuantity, NonFiniteValuesDoNotCrash)
{
    EXPECT_FALSE(formatQuantity(std::numeric_limits<double>::infinity()).isEmpty());
    EXPECT_FALSE(formatQuantity(std::numeric_limits<double>::quiet_NaN()).isEmpty());
    // 1e20 is beyond a 64-bit integer, so the whole part cannot be printed by casting it to one.
    EXPECT_EQ(formatQuantity(1e20), QStringLiteral("100000000000000000000"));
}

TEST(VulgarFractions, ExactValues)
{
    EXPECT_DOUBLE_EQ(*vulgarFractionValue(QChar(u'⅓')), 1.0 / 3);
    EXPECT_DOUBLE_EQ(*vulgarFractionValue(QChar(u'⅞')), 7.0 / 8);
    EXPECT_DOUBLE_EQ(*vulgarFractionValue(QChar(u'¼')), 0.25);
    // An ordinary digit gives no value rather than 1, so a caller can use the result to tell
    // glyphs from digits.
    EXPECT_FALSE(vulgarFractionValue(QChar(u'1')));
    EXPECT_FALSE(vulgarFractionValue(QChar(0x2189))); // ↉ zero thirds is not read
}

TEST(PluralizeUnit, OnlyAboveOneAndOnlyListedUnits)
{
    // The plural starts above one, so 1.5 gives "cups" but 1 and 0.5 give "cup". Abbreviations
    // come back unchanged, which is why "inch" and "in" differ.
    const struct {
        const char* unit;
        double quantity;
        const char* text;
    } cases[] = {
        {"cup", 2, "cups"},
        {"cup", 1, "cup"},
        {"tbsp", 3, "tbsp"},
        {"cup", 1.5, "cups"},
        {"cup", 0.5, "cup"},
        {"leaf", 2, "leaves"},
        {"box", 4, "boxes"},
        {"inch", 3, "inches"},
        {"in", 3, "in"},
        {"pkg", 2, "pkg"},
        {"g", 500, "g"},
        {"pinch", 2, "pinches"},
        {"to-taste", 2, "to-taste"},
        {"handful", 2, "handfuls"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pluralizeUnit(QString::fromUtf8(c.unit), c.quantity), QString::fromUtf8(c.text))
            << c.unit << " " << c.quantity;
}

TEST(NormalizeUnit, SpellingsToCanonicalUnits)
{
    // Case and trailing points are dropped, yet the litre keeps its capital "L" while "mL" becomes
    // "ml". An unknown word such as "smidgen" is returned as it is, so a result does not prove
    // that the unit exists.
    const struct {
        const char* spelling;
        const char* unit;
    } cases[] = {
        {"Cups", "cup"}, {"lbs.", "lb"},         {"Tbsp.", "tbsp"},   {"oz...", "oz"},
        {"Kilos", "kg"}, {"mL", "ml"},           {"L", "L"},          {"fl. oz.", "fl oz"},
        {"#", "lb"},     {"smidgen", "smidgen"}, {"Slices", "slice"}, {"leaves", "leaf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(normalizeUnit(QString::fromUtf8(c.spelling)), QString::fromUtf8(c.unit))
            << c.spelling;
}

TEST(UnitAlias, ExactSpellingDecidesBetweenTeaspoonAndTablespoon)
{
    EXPECT_EQ(unitAlias(u"t"), QStringLiteral("tsp"));
    EXPECT_EQ(unitAlias(u"T"), QStringLiteral("tbsp"));
    EXPECT_EQ(unitAlias(u"C"), QStringLiteral("cup"));
    EXPECT_FALSE(unitAlias(u"TSP"));
}

TEST(UnitTable, AliasesAndPluralsNameTableUnits)
{
    EXPECT_EQ(unitTable().size(), 57u);
    for (const UnitInfo& info : unitTable()) {
        // Comparing addresses shows that findUnit returns the table's own entry, and that no unit
        // is listed twice: the second of two equal names would find the first.
        EXPECT_EQ(findUnit(info.unit), &info);
        EXPECT_TRUE(info.siUnit == u"ml" || info.siUnit == u"g" || info.siUnit == u"count");
    }
    const UnitInfo* inch = findUnit(u"inch");
    ASSERT_TRUE(inch);
    EXPECT_DOUBLE_EQ(inch->factor, 2.54);
    // The inch has a factor of 2.54 but the base unit "count", so lengths are not turned into
    // millilitres or grams.
    EXPECT_EQ(inch->siUnit, QStringLiteral("count"));
    EXPECT_EQ(findUnit(u"handful")->category, QStringLiteral("count"));
    EXPECT_EQ(findUnit(u"as-needed")->factor, 0);
    EXPECT_FALSE(findUnit(u"Cup"));
}

TEST(ToBaseQuantity, NeedsBothPartsAndAKnownUnit)
{
    const auto cups = toBaseQuantity(2.0, QStringLiteral("cup"));
    ASSERT_TRUE(cups);
    EXPECT_DOUBLE_EQ(cups->quantitySI, 473.176);
    EXPECT_EQ(cups->unitSI, QStringLiteral("ml"));
    EXPECT_EQ(cups->category, QStringLiteral("volume"));
    const auto taste = toBaseQuantity(1.0, QStringLiteral("to-taste"));
    ASSERT_TRUE(taste);
    // A special unit still gives a result, with quantity 0, which differs from the empty result of
    // an unknown unit.
    EXPECT_EQ(taste->quantitySI, 0);
    EXPECT_EQ(taste->category, QStringLiteral("special"));
    EXPECT_FALSE(toBaseQuantity(std::nullopt, QStringLiteral("cup")));
    EXPECT_FALSE(toBaseQuantity(2.0, std::nullopt));
    EXPECT_FALSE(toBaseQuantity(2.0, QStringLiteral("smidgen")));
    // Plurals are not looked up here, so a spelling has to be normalised to "cup" first.
    EXPECT_FALSE(toBaseQuantity(2.0, QStringLiteral("cups")));
}

} // namespace
} // namespace pantrel::recipes
