// Ingredient lines in German, French, Spanish, Dutch and Italian: the reader, the language
// decision per line and per recipe, and scaling that keeps the line's own unit words.
#include "recipes/ingredients/ingredient.h"
#include "recipes/ingredients/scaling.h"
#include "recipes/ingredients/unit_words.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

using namespace pantrel::recipes;

// One line and the fields expected from it. The language is passed to the parser, so these cases
// test the reading and not the detection.
struct LineCase {
    LineLanguage language;
    const char* line;
    std::optional<double> quantity;
    const char* unit; // "" for none
    const char* name;
    const char* description; // "" for none
    const char* notes;       // "" for none
};

// googletest uses this operator to print the parameter of a failing case. The line alone
// identifies it, and without the operator the raw bytes of the struct would be shown.
std::ostream& operator<<(std::ostream& out, const LineCase& c)
{
    return out << c.line;
}

// Its cases are registered as German/ForeignLines, French/ForeignLines and so on, which keeps them
// apart from the plain tests further down that also use the name ForeignLines.
class ForeignLines : public testing::TestWithParam<LineCase> {};

// Some rules hold across the languages: a range gives its upper end, so "2 bis 3 Zehen" is 3, and
// an article before a unit counts as 1, so "eine Msp." is one pinch. Words such as "gestr." or
// "etwas" go to the notes. Several notes are joined with "; ", the trailing phrase first, as in
// "zum Braten; etwas".
TEST_P(ForeignLines, ReadAmountUnitNameDescriptionAndNotes)
{
    const LineCase& c = GetParam();
    const ParsedIngredient parsed = parseIngredient(QString::fromUtf8(c.line), c.language);
    EXPECT_EQ(parsed.language, c.language);
    if (c.quantity) {
        // The assertion ends the test here if there is no amount, because the next line
        // dereferences it.
        ASSERT_TRUE(parsed.quantity);
        EXPECT_DOUBLE_EQ(*parsed.quantity, *c.quantity);
    } else {
        EXPECT_FALSE(parsed.quantity) << *parsed.quantity;
    }
    // A missing unit becomes an empty string here, so "" in the table matches it. Description and
    // notes are compared in the same way.
    EXPECT_EQ(parsed.unit.value_or(QString()), QString::fromUtf8(c.unit));
    EXPECT_EQ(parsed.name, QString::fromUtf8(c.name));
    EXPECT_EQ(parsed.description.value_or(QString()), QString::fromUtf8(c.description));
    EXPECT_EQ(parsed.notes.value_or(QString()), QString::fromUtf8(c.notes));
    EXPECT_EQ(parsed.original, QString::fromUtf8(c.line).trimmed());
}

constexpr auto de = LineLanguage::German;
constexpr auto fr = LineLanguage::French;
constexpr auto es = LineLanguage::Spanish;
constexpr auto nl = LineLanguage::Dutch;
constexpr auto it = LineLanguage::Italian;

// clang-format off
INSTANTIATE_TEST_SUITE_P(German, ForeignLines, testing::Values(
    LineCase{de, "2 EL Olivenöl", 2, "tbsp", "Olivenöl", "", ""},
    LineCase{de, "1,5 gestr. TL Salz", 1.5, "tsp", "Salz", "", "gestr."},
    LineCase{de, "3 Zwiebel(n), gewürfelt", 3, "", "Zwiebel", "gewürfelt", ""},
    LineCase{de, "2 bis 3 Zehen Knoblauch", 3, "clove", "Knoblauch", "", ""},
    LineCase{de, "0,5 l Milch", 0.5, "L", "Milch", "", ""},
    LineCase{de, "1 Prise(n) Muskat", 1, "pinch", "Muskat", "", ""},
    LineCase{de, "eine Msp. Chili", 1, "pinch", "Chili", "", ""},
    LineCase{de, "1 Pck. Vanillezucker", 1, "pkg", "Vanillezucker", "", ""},
    LineCase{de, "1 Becher Schmand (200 g)", 1, "tub", "Schmand", "", "200 g"},
    LineCase{de, "n. B. Pfeffer, grob gemahlen", std::nullopt, "", "Pfeffer", "grob gemahlen", "n. B."},
    LineCase{de, "etwas Öl zum Braten", std::nullopt, "", "Öl", "", "zum Braten; etwas"},
    LineCase{de, "Salz nach Geschmack", std::nullopt, "", "Salz", "", "nach Geschmack"},
    LineCase{de, "Mehl 250 g", 250, "g", "Mehl", "", ""},
    LineCase{de, "Weizenmehl Type 550", std::nullopt, "", "Weizenmehl Type 550", "", ""},
    LineCase{de, "Für den Teig:", std::nullopt, "", "Für den Teig:", "", ""}));

// The linking "de" or "d'" after the unit is dropped and the name gets a capital, but later links
// stay: "d'huile de noix" gives "Huile de noix". Both the straight and the curved apostrophe are
// read. "à" is part of the unit in "c. à s." and a range word in "2 à 3 gousses".
INSTANTIATE_TEST_SUITE_P(French, ForeignLines, testing::Values(
    LineCase{fr, "3 c. à s. d'huile de noix", 3, "tbsp", "Huile de noix", "", ""},
    LineCase{fr, "2 cuillères à café de curcuma", 2, "tsp", "Curcuma", "", ""},
    LineCase{fr, "1 càc de paprika", 1, "tsp", "Paprika", "", ""},
    LineCase{fr, "1 pincée(s) de sel", 1, "pinch", "Sel", "", ""},
    LineCase{fr, "2 à 3 gousses d’ail, hachées", 3, "clove", "Ail", "hachées", ""},
    LineCase{fr, "20 cl de crème liquide", 20, "cl", "Crème liquide", "", ""},
    LineCase{fr, "Sucre glace - 40 grammes", 40, "g", "Sucre glace", "", ""},
    LineCase{fr, "Poivre à volonté", std::nullopt, "", "Poivre", "", "à volonté"},
    LineCase{fr, "une botte de radis", 1, "bunch", "Radis", "", ""}));

// "o" has several roles. Between two leading numbers it makes a range, so "2 o 3 dientes" is 3.
// Before "al gusto" it is dropped and the phrase becomes a note. In "300 gr de arroz en trozos de
// 2 o 3 cm" the amount has already been read, so the later numbers stay in the name.
INSTANTIATE_TEST_SUITE_P(Spanish, ForeignLines, testing::Values(
    LineCase{es, "1 cucharadita de sal", 1, "tsp", "Sal", "", ""},
    LineCase{es, "2 cdas de aceite de oliva", 2, "tbsp", "Aceite de oliva", "", ""},
    LineCase{es, "Una pizca de comino", 1, "pinch", "Comino", "", ""},
    LineCase{es, "Almendras 120 g", 120, "g", "Almendras", "", ""},
    LineCase{es, "2 o 3 dientes de ajo", 3, "clove", "Ajo", "", ""},
    LineCase{es, "1 pizca de pimienta o al gusto", 1, "pinch", "Pimienta", "", "al gusto"},
    LineCase{es, "300 gr de arroz en trozos de 2 o 3 cm", 300, "g", "Arroz en trozos de 2 o 3 cm", "", ""}));

// "snufje nootmuskaat" has a unit but no number, so the unit is kept and the quantity stays empty
// instead of becoming 1. Compare "una pizca", where the article supplies the 1.
INSTANTIATE_TEST_SUITE_P(Dutch, ForeignLines, testing::Values(
    LineCase{nl, "2 el olijfolie", 2, "tbsp", "Olijfolie", "", ""},
    LineCase{nl, "1 theelepel kerrie", 1, "tsp", "Kerrie", "", ""},
    LineCase{nl, "snufje nootmuskaat", std::nullopt, "pinch", "Nootmuskaat", "", ""},
    LineCase{nl, "2 tot 3 teentjes knoflook", 3, "clove", "Knoflook", "", ""},
    LineCase{nl, "1 blikje mais, uitgelekt", 1, "can", "Mais", "uitgelekt", ""},
    LineCase{nl, "200 gram kleine aardappelen", 200, "g", "Kleine aardappelen", "", ""},
    LineCase{nl, "peper naar smaak", std::nullopt, "", "Peper", "", "naar smaak"}));

// Digits can belong to the name: "farina 0" keeps its 0, and "Farina 00 300 g" reads 300 and
// leaves "Farina 00". "150/200 g" is a range giving 200, not the fraction 0.75. "mezzo" is 0.5.
// "Uova 3" takes a last number without a unit, unlike the German "Type 550", which stays in the
// name. What follows "oppure" is kept out of the name.
INSTANTIATE_TEST_SUITE_P(Italian, ForeignLines, testing::Values(
    LineCase{it, "100 gr di farina 0", 100, "g", "Farina 0", "", ""},
    LineCase{it, "Farina 00 300 g", 300, "g", "Farina 00", "", ""},
    LineCase{it, "Sale q.b.", std::nullopt, "", "Sale", "", "q.b."},
    LineCase{it, "2 cucchiai di olio extravergine", 2, "tbsp", "Olio extravergine", "", ""},
    LineCase{it, "1 spicchio d'aglio", 1, "clove", "Aglio", "", ""},
    LineCase{it, "Rosmarino 2 rametti", 2, "sprig", "Rosmarino", "", ""},
    LineCase{it, "Noce moscata mezzo cucchiaino", 0.5, "tsp", "Noce moscata", "", ""},
    LineCase{it, "150/200 g di ricotta", 200, "g", "Ricotta", "", ""},
    LineCase{it, "Uova 3", 3, "", "Uova", "", ""},
    LineCase{it, "40 g di pecorino oppure 40 g di grana", 40, "g", "Pecorino", "", ""}));
// clang-format on

TEST(ForeignLines, KeepTheMetricValuesForConversionAndMerging)
{
    const ParsedIngredient oil = parseIngredient(QStringLiteral("2 EL Olivenöl"), de);
    EXPECT_EQ(oil.unitSI, QStringLiteral("ml"));
    // EL shares the tablespoon of the English lines, 14.787 ml, so two give 29.574 ml and not 30.
    EXPECT_NEAR(*oil.quantitySI, 29.574, 1e-9);
    EXPECT_EQ(oil.unitCategory, QStringLiteral("volume"));
    const ParsedIngredient cream = parseIngredient(QStringLiteral("2 dl Rahm"), de);
    EXPECT_DOUBLE_EQ(*cream.quantitySI, 200);
    const ParsedIngredient garlic = parseIngredient(QStringLiteral("2 Zehen Knoblauch"), de);
    EXPECT_EQ(garlic.unitCategory, QStringLiteral("count"));
}

TEST(ForeignLines, BadInputLosesNothing)
{
    for (LineLanguage language : allLineLanguages) {
        for (const char* line : {"", "   ", "(", "q.b.", "2", "- -", "de", "1 EL", "½"}) {
            const ParsedIngredient parsed = parseIngredient(QString::fromUtf8(line), language);
            EXPECT_EQ(parsed.original, QString::fromUtf8(line).trimmed()) << line;
            // When neither an amount nor a unit was recognised, the text has to survive in the
            // name. "q.b." is such a line: taking the whole of it as a note would leave the
            // ingredient nameless. Blank lines are exempt, as are lines like "2" and "½" whose
            // content is held by the quantity.
            if (!parsed.original.isEmpty() && !parsed.quantity && !parsed.unit) {
                EXPECT_FALSE(parsed.name.isEmpty()) << line;
            }
        }
    }
}

TEST(LineLanguageDecision, OneLineGoesToTheLanguageWhoseWordsItHolds)
{
    struct Case {
        const char* line;
        LineLanguage preferred;
        LineLanguage expected;
    };
    // The preferred language settles only what the words leave open: "2 cups flour" is English
    // even when German is preferred. Food words do not decide, so "200 g Mehl" follows the
    // preference both ways. Nor does one foreign letter or link outweigh English words, as
    // "jalapeño, seeded" and "1 tbsp herbes de Provence" show.
    const Case cases[] = {
        {"2 EL Olivenöl", LineLanguage::English, de},
        {"1 cucharadita de sal", LineLanguage::English, es},
        {"3 c. à s. d'huile d'olive", LineLanguage::English, fr},
        {"2 el olijfolie", LineLanguage::English, nl},
        {"Sale q.b.", LineLanguage::English, it},
        {"2 bis 3 Äpfel", LineLanguage::English, de},     // a range word
        {"Sucre roux : 70 g", LineLanguage::English, fr}, // a space before the colon
        {"2 cups flour", de, LineLanguage::English},
        {"1 tbsp herbes de Provence", LineLanguage::English, LineLanguage::English},
        {"1 jalapeño, seeded", LineLanguage::English, LineLanguage::English},
        {"200 g Mehl", de, de}, // nothing decides: the interface language
        {"200 g Mehl", LineLanguage::English, LineLanguage::English},
        {"chocolate sprinkles (optional)", LineLanguage::English, LineLanguage::English},
    };
    for (const Case& c : cases)
        EXPECT_EQ(detectLineLanguage(QString::fromUtf8(c.line), c.preferred), c.expected) << c.line;
}

TEST(LineLanguageDecision, ARecipeDecidesTheLinesThatAreAmbiguousAlone)
{
    // "el" is a Dutch tablespoon and a Spanish article: the recipe's other lines decide.
    const QStringList dutch = {QStringLiteral("1 el suiker"), QStringLiteral("2 teentjes knoflook"),
                               QStringLiteral("peper naar smaak"), QStringLiteral("200 g bloem")};
    // The result has one language per line, in the same order. "200 g bloem" has nothing decisive
    // of its own and takes Dutch from its neighbours.
    const std::vector<LineLanguage> languages = recipeLineLanguages(dutch, LineLanguage::English);
    for (LineLanguage language : languages)
        EXPECT_EQ(language, nl);
    // Reading "el" as a unit depends on passing the decided language along with the line;
    // detection and parsing are separate steps.
    EXPECT_EQ(parseIngredient(dutch.at(0), languages.at(0)).unit, QStringLiteral("tbsp"));

    // A mixed recipe is read line by line: the English line stays English.
    const QStringList mixed = {QStringLiteral("2 EL Olivenöl"), QStringLiteral("1 TL Salz"),
                               QStringLiteral("3 Zwiebel(n)"),
                               QStringLiteral("2 cups chicken stock")};
    // Three German lines do not pull the fourth over, because "cups" is evidence of its own. The
    // recipe's majority therefore helps ambiguous lines without overriding clear ones.
    const std::vector<LineLanguage> read = recipeLineLanguages(mixed, LineLanguage::English);
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(read, (std::vector<LineLanguage>{de, de, de, LineLanguage::English}));
}

TEST(LineLanguageDecision, TheInterfaceLanguageComesFirst)
{
    // A default-constructed QLocale holds the current default. setDefault acts on the whole
    // process, so the old value must be put back at the end or later tests would run with
    // Japanese. The checks in between use EXPECT, which lets the test reach that last line even
    // after a failure.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(preferredLineLanguage(), de);
    EXPECT_EQ(parseIngredientAnyLanguage(QStringLiteral("3 Zwiebel(n)")).name,
              QStringLiteral("Zwiebel"));
    // Japanese is not one of the line languages, so the preference falls back to English.
    QLocale::setDefault(QLocale(QLocale::Japanese));
    EXPECT_EQ(preferredLineLanguage(), LineLanguage::English);
    QLocale::setDefault(saved);
}

TEST(LineLanguageCodes, RoundTripAndLocaleNames)
{
    for (LineLanguage language : allLineLanguages)
        EXPECT_EQ(lineLanguageFromCode(lineLanguageCode(language)), language);
    // The region after "_" or "-" is ignored. "deu" is refused, so a code is not matched by its
    // first two letters alone.
    EXPECT_EQ(lineLanguageFromCode(u"de_CH"), de);
    EXPECT_EQ(lineLanguageFromCode(u"fr-BE"), fr);
    EXPECT_FALSE(lineLanguageFromCode(u"pt"));
    EXPECT_FALSE(lineLanguageFromCode(u"deu"));
}

TEST(ForeignScaling, AScaledOrConvertedLineKeepsItsOwnUnitWords)
{
    // The amounts are multiplied by to/from: 2 EL for 2 servings become 3 EL for 3, and 200 g for
    // 4 become 100 g for 2.
    struct Case {
        const char* line;
        LineLanguage language;
        double from;
        double to;
        const char* expected;
    };
    // The line is put together again from its parsed fields and not edited in place. That is why
    // "de" disappears, the name gains a capital and a description moves into parentheses. The unit
    // is printed in the line's language and number, "Zehe" becoming "Zehen", and the litre as "l"
    // although the parser stores "L".
    const Case cases[] = {
        {"2 EL Olivenöl", de, 2, 3, "3 EL Olivenöl"},
        {"1 Zehe Knoblauch", de, 1, 3, "3 Zehen Knoblauch"},
        {"1 cucharada de aceite", es, 1, 2, "2 cucharadas Aceite"},
        {"1 pincée de sel", fr, 1, 2, "2 pincées Sel"},
        {"2 el olijfolie", nl, 2, 1, "1 el Olijfolie"},
        {"1 spicchio d'aglio, tritato", it, 1, 2, "2 spicchi Aglio (tritato)"},
        {"200 g Mehl", de, 4, 2, "100 g Mehl"},
        {"0,5 l Milch", de, 1, 2, "1 l Milch"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scaleIngredientLine(QString::fromUtf8(c.line), c.from, c.to, c.language),
                  QString::fromUtf8(c.expected))
            << c.line;
    // Equal servings leave the amount alone, so only the conversion to metric shows. The expected
    // figure is a rounded one: the cup in the unit table is 236.588 ml.
    EXPECT_EQ(
        displayIngredientLine(QStringLiteral("1 Tasse Mehl"), 1, 1, MeasurementSystem::Metric, de),
        QStringLiteral("235 ml Mehl"));
    // A recipe's lines are shown each in the language decided for it.
    EXPECT_EQ(displayRecipeLines({QStringLiteral("2 EL Olivenöl"), QStringLiteral("1 TL Salz")}, 2,
                                 6, MeasurementSystem::Original),
              (QStringList{QStringLiteral("6 EL Olivenöl"), QStringLiteral("3 TL Salz")}));
}

TEST(ForeignScaling, EnglishLinesPrintAsTheyAlwaysHave)
{
    for (const char* line : {"1 cup flour", "2 cloves garlic, minced", "Salt, to taste",
                             "1 (14 oz) can diced tomatoes", "Flour 200g"}) {
        const QString text = QString::fromUtf8(line);
        // The overload without a language has to print exactly what an explicit English prints,
        // here with amounts scaled by 2.5.
        EXPECT_EQ(scaleIngredientLine(text, 2, 5, LineLanguage::English),
                  scaleIngredientLine(text, 2, 5));
        const ParsedIngredient english = parseIngredient(text);
        const ParsedIngredient chosen = parseIngredient(text, LineLanguage::English);
        EXPECT_EQ(english.name, chosen.name);
        EXPECT_EQ(english.unit, chosen.unit);
        EXPECT_EQ(english.quantity, chosen.quantity);
    }
    // Whether a plural is formed depends on the printed word: "cup" takes an s, while the symbol
    // "g" and the abbreviation "c. à s." stay the same at any amount shown here.
    EXPECT_EQ(printedUnit(QStringLiteral("cup"), LineLanguage::English, 2), QStringLiteral("cups"));
    EXPECT_EQ(printedUnit(QStringLiteral("g"), de, 200), QStringLiteral("g"));
    EXPECT_EQ(printedUnit(QStringLiteral("tbsp"), fr, 2), QStringLiteral("c. à s."));
}

} // namespace
