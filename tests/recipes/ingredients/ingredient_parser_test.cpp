// Every shape of ingredient line the parser distinguishes, with all fields of the result.
#include "recipes/ingredients/ingredient.h"

#include <gtest/gtest.h>
#include <vector>

// Being inline, this can be linked into one program with the identical definition in
// amounts_test.cpp without a duplicate symbol.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace pantrel::recipes {
namespace {

// The cases are filled by position, so a field added in the middle would shift the values of the
// existing ones. The defaults let a case end after the last field it needs; the fields left out
// are still checked, as absent.
struct ParseCase {
    const char* label;
    const char* line;
    // The amount as written in the line, for example 1.5 for "1 1/2 tsp".
    std::optional<double> quantity = std::nullopt;
    // The amount in the base unit, here 1.5 times 4.929 = 7.3935 ml. It is empty when the reader
    // gives no base quantity, even if the line has an amount and a unit, as in "3 cloves garlic,
    // minced".
    std::optional<double> quantitySI = std::nullopt;
    // The canonical unit and not the spelling in the line, so "lbs." is expected as "lb". A null
    // pointer here and in the other optional text fields means that the parser must leave the
    // field empty.
    const char* unit = nullptr;
    const char* unitSI = nullptr;
    const char* category = nullptr;
    // The name is a plain string in the result and not an optional, so a line without one, such as
    // "2", expects "".
    const char* name = "";
    const char* description = nullptr;
    std::vector<const char*> alternatives = {};
    const char* notes = nullptr;
};

// A failing case is reported by its input line instead of the bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.line;
}

// Null becomes an empty optional, while "" would become a present but empty string. The
// comparisons can therefore tell a missing field from an empty one.
std::optional<QString> text(const char* value)
{
    if (!value)
        return std::nullopt;
    return QString::fromUtf8(value);
}

// ASSERT returns from this helper and not from the test that calls it, so the other fields are
// still checked after a mismatch. The field name in the message tells the two calls apart.
void expectNumber(const std::optional<double>& actual, const std::optional<double>& expected,
                  const char* field)
{
    // Both must be present or both absent; this also guards the dereference below.
    ASSERT_EQ(actual.has_value(), expected.has_value()) << field;
    if (expected) {
        // Base quantities are products of floating-point numbers, such as 5/3 times 236.588, so
        // they are compared with a small tolerance.
        EXPECT_NEAR(*actual, *expected, 1e-9) << field;
    }
}

class ParseIngredientTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseIngredientTest, GivesEveryField)
{
    const ParseCase& c = GetParam();
    // No language is given, so these cases go through the same call that existing English callers
    // use.
    const ParsedIngredient parsed = parseIngredient(QString::fromUtf8(c.line));
    expectNumber(parsed.quantity, c.quantity, "quantity");
    expectNumber(parsed.quantitySI, c.quantitySI, "quantitySI");
    EXPECT_EQ(parsed.unit, text(c.unit));
    EXPECT_EQ(parsed.unitSI, text(c.unitSI));
    EXPECT_EQ(parsed.unitCategory, text(c.category));
    EXPECT_EQ(parsed.name, QString::fromUtf8(c.name));
    EXPECT_EQ(parsed.description, text(c.description));
    // Only the outer white space is removed from the original. For a line of blanks and tabs it is
    // therefore empty.
    EXPECT_EQ(parsed.original, QString::fromUtf8(c.line).trimmed());
    QStringList alternatives;
    for (const char* alternative : c.alternatives)
        alternatives.append(QString::fromUtf8(alternative));
    // Compared as a whole list, so the order counts and an unexpected extra alternative fails the
    // case.
    EXPECT_EQ(parsed.alternatives, alternatives);
    EXPECT_EQ(parsed.notes, text(c.notes));
}

// The documented examples, one per rule of the reader.
const std::vector<ParseCase> documentedExamples = {
    {"sifted_flour", "2 cups all-purpose flour, sifted", 2, 473.176, "cup", "ml", "volume",
     "All-purpose flour", "sifted"},
    {"mixed_number", "1 1/2 tsp baking soda", 1.5, 7.3935, "tsp", "ml", "volume", "Baking soda"},
    {"glyph_amount", "1½ cups milk", 1.5, 354.882, "cup", "ml", "volume", "Milk"},
    {"range_takes_upper_end", "2-3 tbsp olive oil", 3, 44.361, "tbsp", "ml", "volume", "Olive oil"},
    {"capital_T_is_tablespoon", "1 T sugar", 1, 14.787, "tbsp", "ml", "volume", "Sugar"},
    {"garlic_cloves", "3 cloves garlic, minced", 3, std::nullopt, "clove", nullptr, "count",
     "Garlic", "minced"},
    {"can_with_size", "1 (14 oz) can diced tomatoes", 1, std::nullopt, "can", nullptr, "count",
     "Diced tomatoes"},
    {"parenthesised_note",
     "½ cup sugar (optional)",
     0.5,
     118.294,
     "cup",
     "ml",
     "volume",
     "Sugar",
     nullptr,
     {},
     "optional"},
    {"metric_slash_imperial", "200g/7oz plain flour", 200, 200, "g", "g", "weight", "Plain flour"},
    {"or_alternative",
     "1 cup butter or margarine",
     1,
     236.588,
     "cup",
     "ml",
     "volume",
     "Butter",
     nullptr,
     {"margarine"}},
    {"short_or_word_stays", "1 cup milk or water", 1, 236.588, "cup", "ml", "volume",
     "Milk or water"},
    {"slash_alternative_only_name",
     "250 ml / 1 cup stock",
     250,
     250,
     "ml",
     "ml",
     "volume",
     "",
     nullptr,
     {"1 cup stock"}},
    {"amount_last_glued", "Flour 200g", 200, 200, "g", "g", "weight", "Flour"},
    {"glyph_last", "Lemon ½", 0.5, std::nullopt, nullptr, nullptr, nullptr, "Lemon"},
    {"to_taste", "Salt and pepper, to taste", std::nullopt, std::nullopt, "to-taste", nullptr,
     "special", "Salt and pepper"},
    {"for_frying", "Oil for frying", std::nullopt, std::nullopt, "to-taste", nullptr, "special",
     "Oil for frying"},
    {"pinch_of", "pinch of salt", std::nullopt, std::nullopt, "pinch", nullptr, "special", "Salt"},
    {"handful_first", "a handful of basil leaves, torn", std::nullopt, std::nullopt, "handful",
     nullptr, "special", "Basil leaves", "torn"},
    {"slices_with_word", "2 thick slices bread, toasted", 2, std::nullopt, "slice", nullptr,
     "count", "Bread", "thick, toasted"},
    {"no_unit", "2 large eggs", 2, std::nullopt, nullptr, nullptr, nullptr, "Large eggs"},
    {"lbs_with_point", "3 lbs. potatoes", 3, 1360.776, "lb", "g", "weight", "Potatoes"},
    {"heading_with_colon", "For the sauce:", std::nullopt, std::nullopt, nullptr, nullptr, nullptr,
     "For the sauce:"},
};
// The labels become test names, so they must be unique within the list and use only letters,
// digits and underscores. Among the cases above, "200g/7oz plain flour" keeps the first amount and
// drops the second. In "250 ml / 1 cup stock" the only name follows the slash, so the name stays
// empty and "1 cup stock" becomes the alternative. "or" splits off "margarine", but not the short
// "water", which stays in the name.
INSTANTIATE_TEST_SUITE_P(Documented, ParseIngredientTest, testing::ValuesIn(documentedExamples),
                         [](const auto& instance) { return std::string(instance.param.label); });

// Amounts are read as far as they make sense and the rest stays in the name. "1-2 /3 cup" is 1 +
// 2/3, or 394.313 ml. "1.5-2/3 cup" stops at 1.5 and leaves "-2/3 cup". "3/0 cup" stops at 3, so
// nothing is divided by zero. A decimal comma counts when the amount comes last, "Water 1,5 L"
// being 1.5, but "1,5 cups milk" gives 1 and leaves ",5 cups milk". Headings keep their case and
// inner spaces.
const std::vector<ParseCase> edgeCases = {
    {"whitespace_only", " \t  ", std::nullopt, std::nullopt, nullptr, nullptr, nullptr, ""},
    {"heading_word_alone", "Marinade", std::nullopt, std::nullopt, nullptr, nullptr, nullptr,
     "Marinade"},
    {"heading_for_the", "For the dough:", std::nullopt, std::nullopt, nullptr, nullptr, nullptr,
     "For the dough:"},
    {"heading_special_equipment", "Special   equipment", std::nullopt, std::nullopt, nullptr,
     nullptr, nullptr, "Special   equipment"},
    {"heading_keeps_case", "for THE Filling :", std::nullopt, std::nullopt, nullptr, nullptr,
     nullptr, "for THE Filling :"},
    {"to_taste_comma", "Salt, to taste", std::nullopt, std::nullopt, "to-taste", nullptr, "special",
     "Salt"},
    {"as_needed_keeps_words", "salt as needed", std::nullopt, std::nullopt, "to-taste", nullptr,
     "special", "Salt as needed"},
    {"digit_start_never_to_taste", "2 tbsp butter, for frying", 2, 29.574, "tbsp", "ml", "volume",
     "Butter", "for frying"},
    {"hyphenated_mixed_number", "1-1/2 cups flour", 1.5, 354.882, "cup", "ml", "volume", "Flour"},
    {"ampersand_glyph", "1 & ½ cups flour", 1.5, 354.882, "cup", "ml", "volume", "Flour"},
    {"ampersand_fraction", "1 & 1/2 cups flour", 1.5, 354.882, "cup", "ml", "volume", "Flour"},
    {"en_dash_range", "2–3 apples", 3, std::nullopt, nullptr, nullptr, nullptr, "Apples"},
    {"decimal_range", "1.5-2 cups water", 2, 473.176, "cup", "ml", "volume", "Water"},
    {"hyphen_then_spaced_fraction", "1-2 /3 cup", 5.0 / 3, 5.0 / 3 * 236.588, "cup", "ml", "volume",
     ""},
    {"decimal_before_fraction_is_not_range", "1.5-2/3 cup", 1.5, std::nullopt, nullptr, nullptr,
     nullptr, "-2/3 cup"},
    {"zero_denominator", "3/0 cup", 3, std::nullopt, nullptr, nullptr, nullptr, "/0 cup"},
    {"plain_fraction", "3/4 cup cream", 0.75, 177.441, "cup", "ml", "volume", "Cream"},
    {"glyph_first", "½ lemon", 0.5, std::nullopt, nullptr, nullptr, nullptr, "Lemon"},
    {"lower_t_is_teaspoon", "1 t salt", 1, 4.929, "tsp", "ml", "volume", "Salt"},
    {"capital_C_is_cup", "1 C flour", 1, 236.588, "cup", "ml", "volume", "Flour"},
    {"amount_last_after_inner_number", "Juice of 1 lemon 2", 2, std::nullopt, nullptr, nullptr,
     nullptr, "Juice of 1 lemon"},
    {"amount_last_decimal_comma", "Water 1,5 L", 1.5, 1500, "L", "ml", "volume", "Water"},
    {"amount_last_drops_comma_text", "Sugar 100 g, fine", 100, 100, "g", "g", "weight", "Sugar"},
    {"decimal_comma_not_read_first", "1,5 cups milk", 1, std::nullopt, nullptr, nullptr, nullptr,
     ",5 cups milk"},
    {"tin_with_size_is_can", "1 (400g) tin tomatoes", 1, std::nullopt, "can", nullptr, "count",
     "Tomatoes"},
    {"tin_without_size", "1 tin tomatoes", 1, 1, "tin", "count", "count", "Tomatoes"},
    {"two_word_unit", "2 fl oz cream", 2, 59.148, "fl oz", "ml", "volume", "Cream"},
    {"quote_is_inch", "2\" piece ginger", 2, 5.08, "inch", "count", "length", "Piece ginger"},
    {"glued_capitalised_name", "200gFlour", 200, 200, "g", "g", "weight", "Flour"},
    {"of_removed", "1 cup of sugar", 1, 236.588, "cup", "ml", "volume", "Sugar"},
    {"pinches_with_amount", "2 pinches salt", 2, 2, "pinch", "count", "special", "Salt"},
    {"unknown_unit_stays_in_name", "2 smidgens salt", 2, std::nullopt, nullptr, nullptr, nullptr,
     "Smidgens salt"},
    {"amount_alone", "2", 2, std::nullopt, nullptr, nullptr, nullptr, ""},
    {"only_a_note",
     "(optional)",
     std::nullopt,
     std::nullopt,
     nullptr,
     nullptr,
     nullptr,
     "(optional)",
     nullptr,
     {},
     "optional"},
    {"notes_in_order",
     "2 (about 1 lb) onions (chopped)",
     2,
     std::nullopt,
     nullptr,
     nullptr,
     nullptr,
     "Onions",
     nullptr,
     {},
     "about 1 lb; chopped"},
    {"size_note_dropped", "2 (200g) packs tofu", 2, 2, "pkg", "count", "count", "Tofu"},
    {"underscore_note",
     "1 cup flour _sifted_",
     1,
     236.588,
     "cup",
     "ml",
     "volume",
     "Flour",
     nullptr,
     {},
     "sifted"},
    {"dual_amount_with_glyph", "125g/4½oz butter", 125, 125, "g", "g", "weight", "Butter"},
    {"dual_fluid_ounces", "250ml / 8 fl oz milk", 250, 250, "ml", "ml", "volume", "Milk"},
    // After the slash the longest unit counts: "1lb" is pounds, not litres and a "b".
    {"dual_pounds", "450g/1lb sugar", 450, 450, "g", "g", "weight", "Sugar"},
    {"dual_kilos_pounds", "1.5kg/3lb apples", 1.5, 1500, "kg", "g", "weight", "Apples"},
    {"dual_pounds_ounces", "500g/1lb 2oz parsnips", 500, 500, "g", "g", "weight", "Parsnips"},
    {"dual_plural_pounds", "900g/2lbs potatoes", 900, 900, "g", "g", "weight", "Potatoes"},
    {"several_slash_alternatives",
     "1 cup stock / water / wine",
     1,
     236.588,
     "cup",
     "ml",
     "volume",
     "Stock",
     nullptr,
     {"water", "wine"}},
    {"or_before_capital",
     "2 tbsp oil or Ghee",
     2,
     29.574,
     "tbsp",
     "ml",
     "volume",
     "Oil",
     nullptr,
     {"Ghee"}},
    {"or_phrase_stays", "1 cup fresh or dried basil", 1, 236.588, "cup", "ml", "volume",
     "Fresh or dried basil"},
    {"or_next_to_or_word", "2 cups pork or chicken stock", 2, 473.176, "cup", "ml", "volume",
     "Pork or chicken stock"},
    {"handful_last", "Parsley a handful, chopped", std::nullopt, std::nullopt, "handful", nullptr,
     "special", "Parsley", "chopped"},
    {"small_handful", "a small handful of mint", std::nullopt, std::nullopt, "handful", nullptr,
     "special", "Mint"},
    {"garlic_cloves_word_order", "2 garlic cloves", 2, std::nullopt, "clove", nullptr, "count",
     "Garlic"},
    {"large_cloves_garlic", "2 large cloves garlic, crushed", 2, std::nullopt, "clove", nullptr,
     "count", "Garlic", "crushed"},
    {"capital_cloves_takes_general_rule", "3 Cloves garlic", 3, 3, "clove", "count", "count",
     "Garlic"},
    {"garlic_bare_trailing_comma", "3 cloves garlic,", 3, std::nullopt, "clove", nullptr, "count",
     "Garlic"},
    {"slices_of", "4 slices of bacon", 4, std::nullopt, "slice", nullptr, "count", "Bacon"},
    {"unicode_spaces", "2\u00a0cups\u2009flour", 2, 473.176, "cup", "ml", "volume", "Flour"},
    // All-capital lines: a capital after a capital unit letter continues the word.
    {"capitals_large", "2 LARGE EGGS", 2, std::nullopt, nullptr, nullptr, nullptr, "LARGE EGGS"},
    {"capitals_lbs", "3 LBS POTATOES", 3, 1360.776, "lb", "g", "weight", "POTATOES"},
    {"capitals_lb_not_litre", "1 LB FLOUR", 1, 453.592, "lb", "g", "weight", "FLOUR"},
    {"capitals_garlic_not_grams", "2 GARLIC CLOVES", 2, std::nullopt, nullptr, nullptr, nullptr,
     "GARLIC CLOVES"},
};
// Near-identical lines can take different paths. "3 cloves garlic," has no base quantity, while "3
// Cloves garlic" follows the general rule and gets 3 count. "1 tin" is a "tin" with base quantity
// 1, but with a size in parentheses it becomes a "can" without one. "pinch of salt" has no
// amounts, "2 pinches salt" has both. A line that is nothing but "(optional)" keeps its text as
// name and as note. In "2 GARLIC CLOVES" the G must not be taken for grams.
INSTANTIATE_TEST_SUITE_P(EdgeCases, ParseIngredientTest, testing::ValuesIn(edgeCases),
                         [](const auto& instance) { return std::string(instance.param.label); });

// These two predicates classify the whole line before any amount matters, which is why they are
// tested apart from the parsed fields.
TEST(IngredientLineKinds, HeadingsAndToTasteLines)
{
    EXPECT_TRUE(isHeadingLine(QStringLiteral("For the sauce:")));
    // A heading word counts without a colon when it is the whole line. With more words after it,
    // as in the next check, the line is an ingredient.
    EXPECT_TRUE(isHeadingLine(QStringLiteral("Garnish")));
    EXPECT_FALSE(isHeadingLine(QStringLiteral("Garnish with parsley")));
    // "For the" needs something after it to be a heading.
    EXPECT_FALSE(isHeadingLine(QStringLiteral("For the")));
    EXPECT_TRUE(isToTasteLine(QStringLiteral("Pepper to taste")));
    // Serving and frying phrases count as "to taste" too, so such lines are treated like "Pepper
    // to taste".
    EXPECT_TRUE(isToTasteLine(QStringLiteral("Lemon wedges, for serving")));
    // The hyphen matters: "deep-frying" is not recognised, while "deep frying" in the next check
    // is.
    EXPECT_FALSE(isToTasteLine(QStringLiteral("Oil for deep-frying")));
    EXPECT_TRUE(isToTasteLine(QStringLiteral("Oil for deep frying")));
    // A line that starts with a digit has a real amount, so the phrase must not turn its unit into
    // "to-taste". The parser case "2 tbsp butter, for frying" relies on the same rule and keeps
    // its 2 tbsp.
    EXPECT_FALSE(isToTasteLine(QStringLiteral("2 tsp salt, to taste")));
}

} // namespace
} // namespace pantrel::recipes
