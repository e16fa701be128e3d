// Scaling lines to other servings and showing them in another measurement system.
#include "recipes/ingredients/scaling.h"

#include <gtest/gtest.h>

// Compares scaled, converted and displayed ingredient lines with exact expected text, mostly
// through tables of cases. A line that changes is rebuilt from its parsed parts, with the amount
// first, the unit in a fixed spelling, the name capitalised and a preparation note in brackets; a
// line that needs no change must come back exactly as typed. The last test runs scaling and
// conversion together. This printer makes failures show readable text, and it sits in the global
// namespace because GoogleTest finds it through the namespace of QString.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace pantrel::recipes {
namespace {

// The amount is multiplied by to / from, so 2 cups from 4 to 6 servings become 2 × 1.5 = 3.
struct LineCase {
    const char* line;
    double from;
    double to;
    const char* expected;
};

TEST(ScaleIngredientLine, DocumentedExamplesAndUnchangedLines)
{
    // Amounts near a common fraction use its glyph: 8/3 gives 2⅔, while 10/7 = 1.4286 is near none
    // and prints as 1.43. Zero or negative servings, a zero amount and a line without a number
    // return the input untouched, which the lower-case names in those rows show.
    const LineCase cases[] = {
        {"2 cups all-purpose flour, sifted", 4, 6, "3 cup All-purpose flour (sifted)"},
        {"3 cloves garlic, minced", 4, 6, "4½ clove Garlic (minced)"},
        {"Salt and pepper, to taste", 4, 6, "Salt and pepper, to taste"},
        {"For the sauce:", 4, 6, "For the sauce:"},
        {"Marinade", 4, 6, "Marinade"},
        {"½ cup sugar (optional)", 2, 3, "¾ cup Sugar"},
        {"0 cups sugar", 2, 4, "0 cups sugar"},
        {"2  cups   flour", 4, 4, "2  cups   flour"}, // equal servings: not even reformatted
        {"2 cups flour", 0, 4, "2 cups flour"},
        {"2 cups flour", 4, -1, "2 cups flour"},
        {"Eggs", 2, 4, "Eggs"},
        {"250 ml / 1 cup stock", 1, 2, "500 ml"},
        {"1 cup butter or margarine", 1, 3, "3 cup Butter"},
        {"2 large eggs", 2, 3, "3 Large eggs"},
        {"1 tbsp oil", 3, 1, "⅓ tbsp Oil"},
        {"pinch of salt", 1, 2, "pinch of salt"},
        {"1 (14 oz) can diced tomatoes", 1, 2, "2 can Diced tomatoes"},
        {"1 cup flour", 3, 8, "2⅔ cup Flour"},
        {"1 cup flour", 7, 10, "1.43 cup Flour"},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the message
    // names the failing row.
    for (const LineCase& c : cases)
        EXPECT_EQ(scaleIngredientLine(QString::fromUtf8(c.line), c.from, c.to),
                  QString::fromUtf8(c.expected))
            << c.line << " " << c.from << "->" << c.to;
}

TEST(ParseServings, FirstRunOfDigits)
{
    // A range yields its lower end because reading stops at the first character after the digits.
    EXPECT_EQ(parseServings(QStringLiteral("4-6")), 4);
    EXPECT_EQ(parseServings(QStringLiteral("Serves 8")), 8);
    EXPECT_EQ(parseServings(QStringLiteral("12 muffins (2 trays)")), 12);
    EXPECT_FALSE(parseServings(QString()));
    EXPECT_FALSE(parseServings(QStringLiteral("a few")));
    // Twenty nines exceed even 64 bits; the result must be empty, not a wrapped or clamped number.
    EXPECT_FALSE(parseServings(QStringLiteral("99999999999999999999")));
}

TEST(MeasurementSystem, PreferenceValues)
{
    EXPECT_EQ(measurementSystemFromPreference(QStringLiteral("metric")), MeasurementSystem::Metric);
    EXPECT_EQ(measurementSystemFromPreference(QStringLiteral("imperial")),
              MeasurementSystem::Imperial);
    EXPECT_EQ(measurementSystemFromPreference(QString()), MeasurementSystem::Original);
    // Matching is case-sensitive, and an unrecognised value falls back to Original, which leaves
    // units as written.
    EXPECT_EQ(measurementSystemFromPreference(QStringLiteral("Metric")),
              MeasurementSystem::Original);
    EXPECT_EQ(measurementSystemName(MeasurementSystem::Imperial), QStringLiteral("imperial"));
}

struct ConversionCase {
    const char* line;
    MeasurementSystem system;
    const char* expected;
};

TEST(ConvertIngredientLine, Metric)
{
    // Rounding grows coarser with size: 2 fl oz is 59.1 ml and shows 59, but 1 cup is 236.6 ml and
    // shows 235, the nearest 5. From 1000 on the larger unit takes over with two decimals, so 4
    // cups (946 ml) stay in millilitres and 5 cups (1183 ml) become 1.18 L.
    const ConversionCase cases[] = {
        {"2 cups all-purpose flour, sifted", MeasurementSystem::Metric,
         "475 ml All-purpose flour (sifted)"},
        {"1 cup milk", MeasurementSystem::Metric, "235 ml Milk"},
        {"½ cup sugar (optional)", MeasurementSystem::Metric, "120 ml Sugar"},
        {"2 fl oz cream", MeasurementSystem::Metric, "59 ml Cream"},
        {"1 pint stock", MeasurementSystem::Metric, "475 ml Stock"},
        {"1 quart water", MeasurementSystem::Metric, "945 ml Water"},
        {"4 cups stock", MeasurementSystem::Metric, "945 ml Stock"},
        {"5 cups stock", MeasurementSystem::Metric, "1.18 L Stock"},
        {"1 gallon water", MeasurementSystem::Metric, "3.79 L Water"},
        {"8 oz cream cheese, softened", MeasurementSystem::Metric, "225 g Cream cheese (softened)"},
        {"1 oz butter", MeasurementSystem::Metric, "28 g Butter"},
        {"3 lbs. potatoes", MeasurementSystem::Metric, "1.36 kg Potatoes"},
        {"1 inch ginger", MeasurementSystem::Metric, "2.5 cm Ginger"},
        {"12 in pizza base", MeasurementSystem::Metric, "30 cm Pizza base"},
        // Spoons, metric amounts, counts and lines without amounts stay as written.
        {"2 tbsp butter", MeasurementSystem::Metric, "2 tbsp butter"},
        {"1 tsp salt", MeasurementSystem::Metric, "1 tsp salt"},
        {"250 ml milk", MeasurementSystem::Metric, "250 ml milk"},
        {"2 large eggs", MeasurementSystem::Metric, "2 large eggs"},
        {"1 (14 oz) can tomatoes", MeasurementSystem::Metric, "1 (14 oz) can tomatoes"},
        {"Salt, to taste", MeasurementSystem::Metric, "Salt, to taste"},
        {"For the sauce:", MeasurementSystem::Metric, "For the sauce:"},
        {"0 cups sugar", MeasurementSystem::Metric, "0 cups sugar"},
        {"2 cups flour", MeasurementSystem::Original, "2 cups flour"},
    };
    for (const ConversionCase& c : cases)
        EXPECT_EQ(convertIngredientLine(QString::fromUtf8(c.line), c.system),
                  QString::fromUtf8(c.expected))
            << c.line;
}

TEST(ConvertIngredientLine, Imperial)
{
    // The amount picks the unit: 450 g is just under a pound (453.6 g) and stays in ounces, 15.87
    // rounding to 16, while 500 g is 1.10 lb and lands on 1⅛. Larger amounts lose their fraction,
    // as 3 L is 12.68 cups and shows 13. Lines already in cups or spoons are not reformatted.
    const ConversionCase cases[] = {
        {"250 ml milk", MeasurementSystem::Imperial, "1 cup Milk"},
        {"60 ml cream", MeasurementSystem::Imperial, "¼ cup Cream"},
        {"1 L stock", MeasurementSystem::Imperial, "4¼ cup Stock"},
        {"3 L water", MeasurementSystem::Imperial, "13 cup Water"},
        {"45 ml soy sauce", MeasurementSystem::Imperial, "3 tbsp Soy sauce"},
        {"15 ml oil", MeasurementSystem::Imperial, "1 tbsp Oil"},
        {"5 ml vanilla extract", MeasurementSystem::Imperial, "1 tsp Vanilla extract"},
        {"2.5 ml salt", MeasurementSystem::Imperial, "½ tsp Salt"},
        {"200g/7oz plain flour", MeasurementSystem::Imperial, "7 oz Plain flour"},
        {"100 g dark chocolate, chopped", MeasurementSystem::Imperial,
         "3½ oz Dark chocolate (chopped)"},
        {"450 g pasta", MeasurementSystem::Imperial, "16 oz Pasta"},
        {"500 g beef mince", MeasurementSystem::Imperial, "1⅛ lb Beef mince"},
        {"1 kg potatoes", MeasurementSystem::Imperial, "2¼ lb Potatoes"},
        {"2.5 cm ginger", MeasurementSystem::Imperial, "1 inch Ginger"},
        {"Flour 200g", MeasurementSystem::Imperial, "7 oz Flour"},
        {"2 cups flour", MeasurementSystem::Imperial, "2 cups flour"},
        {"1 tsp salt", MeasurementSystem::Imperial, "1 tsp salt"},
        {"a handful of basil", MeasurementSystem::Imperial, "a handful of basil"},
    };
    for (const ConversionCase& c : cases)
        EXPECT_EQ(convertIngredientLine(QString::fromUtf8(c.line), c.system),
                  QString::fromUtf8(c.expected))
            << c.line;
}

// The order matters because conversion rounds: converting 1 cup first would give 235 ml, and
// doubling that 470 ml instead of 475.
TEST(DisplayIngredientLine, ScalesBeforeConverting)
{
    // 1 cup for 4 becomes 2 cups for 8, then 473 ml rounds to the nearest 5.
    EXPECT_EQ(displayIngredientLine(QStringLiteral("1 cup milk"), 4, 8, MeasurementSystem::Metric),
              QStringLiteral("475 ml Milk"));
    // 600 g for 2 becomes 1.5 kg for 5; 1500 g is above a pound: 3.31 lb lands on 3⅓.
    EXPECT_EQ(
        displayIngredientLine(QStringLiteral("600 g flour"), 2, 5, MeasurementSystem::Imperial),
        QStringLiteral("3⅓ lb Flour"));
    // A unit that does not convert is still scaled.
    EXPECT_EQ(
        displayIngredientLine(QStringLiteral("2 tbsp butter"), 2, 4, MeasurementSystem::Metric),
        QStringLiteral("4 tbsp Butter"));
    // Equal servings and the Original system leave nothing to do, so the name keeps its lower
    // case, unlike in the scaled line above.
    EXPECT_EQ(
        displayIngredientLine(QStringLiteral("2 tbsp butter"), 2, 2, MeasurementSystem::Original),
        QStringLiteral("2 tbsp butter"));
    // Scaled metric amounts cross into litres.
    EXPECT_EQ(
        displayIngredientLine(QStringLiteral("3 cups stock"), 2, 4, MeasurementSystem::Metric),
        QStringLiteral("1.42 L Stock"));
}

} // namespace
} // namespace pantrel::recipes
