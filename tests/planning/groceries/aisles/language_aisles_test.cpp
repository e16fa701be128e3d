// Aisles of names written in German, French, Spanish, Dutch and Italian: the language's food
// table first, then the English detection; learned choices keyed in the name's language.
#include "planning/groceries/aisles/aisle_detection.h"
#include "planning/groceries/aisles/aisle_mappings.h"
#include "planning/groceries/aisles/default_aisles.h"
#include "planning/groceries/aisles/item_name_normalizer.h"

#include <gtest/gtest.h>

using namespace pantrel::planning;
using pantrel::recipes::LineLanguage;

namespace {

// One name as written in a recipe of the given language, with the English aisle name expected for
// it.
struct LanguageAisle {
    LineLanguage language;
    const char* name;
    const char* aisle;
};

class LanguageAisles : public testing::TestWithParam<LanguageAisle> {};

TEST_P(LanguageAisles, GivesAisle)
{
    const LanguageAisle& c = GetParam();
    // The language picks the food table that is tried first, so the same name may get another
    // aisle under another language.
    EXPECT_EQ(detectAisle(QString::fromUtf8(c.name), c.language).toStdString(), c.aisle) << c.name;
}

// In a compound the food named last can decide: "Hühnerbrühe" is broth and goes with the cans, not
// with the chicken. "Brei" ends in "ei", the word for egg, yet must not land in Dairy, so short
// words may not match inside longer ones. "Zwiebel(n)" and "Type 405" check that an optional
// ending and a flour grade do not get in the way.
INSTANTIATE_TEST_SUITE_P(
    German, LanguageAisles,
    testing::Values(LanguageAisle{LineLanguage::German, "Zwiebel(n)", "Produce"},
                    LanguageAisle{LineLanguage::German, "Olivenöl", "Oils and Dressings"},
                    LanguageAisle{LineLanguage::German, "Sonnenblumenöl", "Oils and Dressings"},
                    LanguageAisle{LineLanguage::German, "Hühnerbrühe", "Canned and Jar Goods"},
                    LanguageAisle{LineLanguage::German, "Knoblauchzehen", "Produce"},
                    LanguageAisle{LineLanguage::German, "Kirschtomaten", "Produce"},
                    LanguageAisle{LineLanguage::German, "grüne Bohnen", "Produce"},
                    LanguageAisle{LineLanguage::German, "Schlagsahne", "Dairy"},
                    LanguageAisle{LineLanguage::German, "Weizenmehl Type 405", "Baking Goods"},
                    LanguageAisle{LineLanguage::German, "Lachsfilet", "Seafood"},
                    LanguageAisle{LineLanguage::German, "Hähnchenbrust", "Meat"},
                    LanguageAisle{LineLanguage::German, "Zimt", "Spices and Seasonings"},
                    // No German word: the English detection reads the name.
                    LanguageAisle{LineLanguage::German, "Tofu", "International Cuisine"},
                    LanguageAisle{LineLanguage::German, "Brei", "Miscellaneous"}));

// Measure words and elided articles stand before the food: "gousses d'ail" is filed by the garlic
// and "pincée(s) de sel" by the salt. "pois chiches" belongs with the dried beans, not with the
// fresh vegetables.
INSTANTIATE_TEST_SUITE_P(
    French, LanguageAisles,
    testing::Values(LanguageAisle{LineLanguage::French, "oignons émincés", "Produce"},
                    LanguageAisle{LineLanguage::French, "huile d'olive", "Oils and Dressings"},
                    LanguageAisle{LineLanguage::French, "gousses d'ail", "Produce"},
                    LanguageAisle{LineLanguage::French, "pincée(s) de sel",
                                  "Spices and Seasonings"},
                    LanguageAisle{LineLanguage::French, "farine de blé", "Baking Goods"},
                    LanguageAisle{LineLanguage::French, "lardons fumés", "Meat"},
                    LanguageAisle{LineLanguage::French, "crème fraîche", "Dairy"},
                    LanguageAisle{LineLanguage::French, "vin blanc sec", "Beer, Wine and Spirits"},
                    LanguageAisle{LineLanguage::French, "pois chiches", "Pasta, Rice and Beans"}));

// "pimienta" and "pimiento" differ in one vowel and belong to different aisles, so the endings
// must stay distinct. "caldo de pollo" follows its first noun, the broth, and not the chicken
// after it.
INSTANTIATE_TEST_SUITE_P(
    Spanish, LanguageAisles,
    testing::Values(LanguageAisle{LineLanguage::Spanish, "cebolla", "Produce"},
                    LanguageAisle{LineLanguage::Spanish, "aceite de oliva virgen extra",
                                  "Oils and Dressings"},
                    LanguageAisle{LineLanguage::Spanish, "caldo de pollo", "Canned and Jar Goods"},
                    LanguageAisle{LineLanguage::Spanish, "pimienta negra", "Spices and Seasonings"},
                    LanguageAisle{LineLanguage::Spanish, "pimiento rojo", "Produce"},
                    LanguageAisle{LineLanguage::Spanish, "carne picada", "Meat"},
                    LanguageAisle{LineLanguage::Spanish, "huevos", "Dairy"},
                    LanguageAisle{LineLanguage::Spanish, "pan rallado", "Breads"}));

// Compounds again: "bosui" is found through its ending "ui", and "kippenbouillon" is broth before
// it is chicken. "kerstomaatjes" is a plural diminutive and "eieren" an irregular plural, and both
// must still be recognised.
INSTANTIATE_TEST_SUITE_P(
    Dutch, LanguageAisles,
    testing::Values(LanguageAisle{LineLanguage::Dutch, "uien", "Produce"},
                    LanguageAisle{LineLanguage::Dutch, "olijfolie", "Oils and Dressings"},
                    LanguageAisle{LineLanguage::Dutch, "bosui", "Produce"},
                    LanguageAisle{LineLanguage::Dutch, "kippenbouillon", "Canned and Jar Goods"},
                    LanguageAisle{LineLanguage::Dutch, "kerstomaatjes", "Produce"},
                    LanguageAisle{LineLanguage::Dutch, "geraspte kaas", "Dairy"},
                    LanguageAisle{LineLanguage::Dutch, "basmatirijst", "Pasta, Rice and Beans"},
                    LanguageAisle{LineLanguage::Dutch, "eieren", "Dairy"}));

// The amount in front and the grade behind "farina" in "100 gr di farina 0" must not hide the
// flour. Tomatoes change aisle with their preparation: peeled ones are canned vegetables, passata
// is a sauce. "pesce" is fish and "pesche" are peaches, one letter apart.
INSTANTIATE_TEST_SUITE_P(
    Italian, LanguageAisles,
    testing::Values(
        LanguageAisle{LineLanguage::Italian, "cipolle", "Produce"},
        LanguageAisle{LineLanguage::Italian, "olio extravergine d'oliva", "Oils and Dressings"},
        LanguageAisle{LineLanguage::Italian, "100 gr di farina 0", "Baking Goods"},
        LanguageAisle{LineLanguage::Italian, "farina di mandorle", "Baking Goods"},
        LanguageAisle{LineLanguage::Italian, "pomodori pelati", "Canned Veges"},
        LanguageAisle{LineLanguage::Italian, "passata di pomodoro", "Sauces and Condiments"},
        LanguageAisle{LineLanguage::Italian, "pesce", "Seafood"},
        LanguageAisle{LineLanguage::Italian, "pesche", "Produce"},
        LanguageAisle{LineLanguage::Italian, "parmigiano grattugiato", "Dairy"},
        LanguageAisle{LineLanguage::Italian, "uova", "Dairy"}));

// Passing English must give the same answer as passing no language for names the English detection
// can place, and for a blank one.
TEST(LanguageAisles, EnglishIsTheEnglishDetection)
{
    for (const char* name : {"frozen peas", "egg noodles", "toilet paper", "green pepper",
                             "crème fraîche", "  ", "Bay leaves"}) {
        // The two overloads are compared with each other, so a change to the English tables does
        // not break this check.
        EXPECT_EQ(detectAisle(QString::fromUtf8(name), LineLanguage::English),
                  detectAisle(QString::fromUtf8(name)))
            << name;
    }
    // Bare names the English detection cannot place meet the other languages' tables.
    EXPECT_EQ(detectAisle(QStringLiteral("Olivenöl"), LineLanguage::English),
              QStringLiteral("Oils and Dressings"));
    EXPECT_EQ(detectAisle(QStringLiteral("Zwiebel"), LineLanguage::English),
              QStringLiteral("Produce"));
    // A name that no table knows still ends in the fallback aisle after the other languages have
    // been tried.
    EXPECT_EQ(detectAisle(QStringLiteral("zzzz"), LineLanguage::English),
              QStringLiteral("Miscellaneous"));
}

// Runs every name through every language, including the wrong ones. The empty text and the bare
// signs leave no food word to look up, and must still give an aisle that has a position in the
// default table.
TEST(LanguageAisles, EveryAnswerIsADefaultAisle)
{
    for (LineLanguage language : pantrel::recipes::allLineLanguages) {
        for (const char* name : {"Zwiebel", "oignon", "cebolla", "ui", "cipolla", "", "!!", "(n)",
                                 "d'", "Toilettenpapier"}) {
            // A position is -1 for an unknown aisle, so zero or more means found.
            EXPECT_GE(defaultAislePosition(detectAisle(QString::fromUtf8(name), language)), 0)
                << name;
        }
    }
}

TEST(LanguageMappings, LearnedInTheNamesLanguage)
{
    AisleMappings mappings;
    // Detection would give "Produce" for this name, so "Keller" in the lookups below can only come
    // from the learned row.
    mappings.learnAisle(QStringLiteral("Zwiebeln"), QStringLiteral("Keller"), LineLanguage::German);
    // Every form of the word finds the choice; English and other foods do not.
    EXPECT_EQ(mappings.lookupAisle(QStringLiteral("Zwiebel(n)"), LineLanguage::German),
              QStringLiteral("Keller"));
    // The amount and the part after the comma fall away, which leaves the key that "Zwiebeln" was
    // learned under.
    EXPECT_EQ(mappings.lookupAisle(QStringLiteral("1 Zwiebel, gewürfelt"), LineLanguage::German),
              QStringLiteral("Keller"));
    EXPECT_EQ(mappings.lookupAisle(QStringLiteral("Knoblauch"), LineLanguage::German),
              QStringLiteral("Produce"));
    // The row is stored under the German key, so whoever searches by key has to normalise with the
    // same language.
    ASSERT_NE(
        mappings.mappingForKey(normalizeItemName(QStringLiteral("Zwiebel"), LineLanguage::German)),
        nullptr);
}

TEST(LanguageMappings, ChoicesLearnedWithEnglishKeysStillApply)
{
    // Rows written before names had a language carry the English key.
    AisleMappings mappings;
    // Without a language the normaliser deletes accented letters, so the stored key is "olivenl".
    // A German lookup therefore has to try the English key as well as its own.
    mappings.replaceAll({{QStringLiteral("1"), normalizeItemName(QStringLiteral("Olivenöl")),
                          QStringLiteral("Olivenöl"), QStringLiteral("Vorrat")}});
    EXPECT_EQ(mappings.lookupAisle(QStringLiteral("Olivenöl"), LineLanguage::German),
              QStringLiteral("Vorrat"));
    // The old row must not catch other oils: this name has no row under either key and falls back
    // on detection.
    EXPECT_EQ(mappings.lookupAisle(QStringLiteral("Rapsöl"), LineLanguage::German),
              QStringLiteral("Oils and Dressings"));
}

} // namespace
