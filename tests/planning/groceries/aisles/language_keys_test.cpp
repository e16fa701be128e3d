// Item keys of names written in German, French, Spanish, Dutch and Italian: the forms one
// food takes share a key, different foods keep different ones.
#include "planning/groceries/aisles/item_name_normalizer.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using pantrel::planning::normalizeItemName;
using pantrel::recipes::LineLanguage;

namespace {

// Two spellings to normalise in the same language, and whether they must meet in one key.
struct KeyPair {
    LineLanguage language;
    const char* a;
    const char* b;
    bool same; // one key, or two
};

class LanguageKeys : public testing::TestWithParam<KeyPair> {};

TEST_P(LanguageKeys, AgreeOnlyForOneFood)
{
    const KeyPair& c = GetParam();
    const QString a = normalizeItemName(QString::fromUtf8(c.a), c.language);
    const QString b = normalizeItemName(QString::fromUtf8(c.b), c.language);
    // Two empty keys would be equal, so a pair whose words were all stripped would pass without
    // this. When the keys must match, checking the first one covers both.
    EXPECT_FALSE(a.isEmpty()) << c.a;
    if (c.same)
        EXPECT_EQ(a.toStdString(), b.toStdString()) << c.a << " / " << c.b;
    else
        EXPECT_NE(a.toStdString(), b.toStdString()) << c.a << " / " << c.b;
}

// Covers plurals that add letters, plurals that change the vowel ("Äpfel"), and umlauts typed
// without dots ("Mohre"). A leading amount goes too, so "1 Ei" equals "Eier", whereas the English
// key of "2 cups milk" keeps its 2. "Reis" and "Mais" guard against cutting a word down to its
// ending.
INSTANTIATE_TEST_SUITE_P(
    German, LanguageKeys,
    testing::Values(KeyPair{LineLanguage::German, "Zwiebel(n)", "Zwiebeln", true},
                    KeyPair{LineLanguage::German, "Zwiebeln", "1 Zwiebel, gewürfelt", true},
                    KeyPair{LineLanguage::German, "Tomaten", "Tomate", true},
                    KeyPair{LineLanguage::German, "Kartoffeln", "Kartoffel, geschält", true},
                    KeyPair{LineLanguage::German, "Ei(er)", "Eier", true},
                    KeyPair{LineLanguage::German, "Eier", "1 Ei", true},
                    KeyPair{LineLanguage::German, "Möhren", "Mohre", true},
                    KeyPair{LineLanguage::German, "frische Petersilie, gehackt", "Petersilie",
                            true},
                    KeyPair{LineLanguage::German, "Äpfel", "Apfel", true},
                    KeyPair{LineLanguage::German, "Champignons", "Champignon", true},
                    KeyPair{LineLanguage::German, "Zwiebeln", "Zucchini", false},
                    KeyPair{LineLanguage::German, "Eier", "Essig", false},
                    KeyPair{LineLanguage::German, "Reis", "Mais", false}));

// Straight and curly apostrophes, "œ" and "oe", and accented and plain letters must agree. The
// catch is "pâté" against "pâtes": folding accents and then dropping the plural "s" would make
// both "pate", so the final accented letter has to count before it is folded.
INSTANTIATE_TEST_SUITE_P(
    French, LanguageKeys,
    testing::Values(KeyPair{LineLanguage::French, "pincée(s) de sel", "pincées de sel", true},
                    KeyPair{LineLanguage::French, "tomate(s)", "tomates", true},
                    KeyPair{LineLanguage::French, "huile d'olive", "Huile d’olive", true},
                    KeyPair{LineLanguage::French, "poireaux", "poireau émincé", true},
                    KeyPair{LineLanguage::French, "oignons hachés", "un oignon", true},
                    KeyPair{LineLanguage::French, "Œufs", "oeuf", true},
                    KeyPair{LineLanguage::French, "crème fraîche", "creme fraiche", true},
                    KeyPair{LineLanguage::French, "pâté", "pâtes", false},
                    KeyPair{LineLanguage::French, "pois chiches", "poireaux", false},
                    KeyPair{LineLanguage::French, "sel", "sucre", false}));

// Some plurals change the stem: "nueces" goes back to "nuez" with a z, and "limones" to a word
// whose singular has an accent. Articles inside a phrase are dropped as well. The final vowel has
// to stay, or "pimienta" and "pimiento" would become one food.
INSTANTIATE_TEST_SUITE_P(
    Spanish, LanguageKeys,
    testing::Values(KeyPair{LineLanguage::Spanish, "tomates", "tomate picado", true},
                    KeyPair{LineLanguage::Spanish, "limones", "limón", true},
                    KeyPair{LineLanguage::Spanish, "nueces", "nuez", true},
                    KeyPair{LineLanguage::Spanish, "diente de ajo", "dientes de ajo", true},
                    KeyPair{LineLanguage::Spanish, "aceite de oliva", "el aceite de la oliva",
                            true},
                    KeyPair{LineLanguage::Spanish, "cebollas", "cebolla fresca", true},
                    KeyPair{LineLanguage::Spanish, "pimienta", "pimiento", false},
                    KeyPair{LineLanguage::Spanish, "pasas", "pasta", false}));

// Dutch spelling shifts between the forms: "bonen" has one o where "boon" has two, and "kazen"
// turns its z back into the s of "kaas". "wortels" and "wortelen" are two plurals of one word.
// Undoing this must not go too far: "peren" comes from "peer", a letter away from "peper".
INSTANTIATE_TEST_SUITE_P(
    Dutch, LanguageKeys,
    testing::Values(KeyPair{LineLanguage::Dutch, "tomaten", "tomaat", true},
                    KeyPair{LineLanguage::Dutch, "uien", "ui, gesnipperd", true},
                    KeyPair{LineLanguage::Dutch, "eieren", "ei", true},
                    KeyPair{LineLanguage::Dutch, "wortels", "wortelen", true},
                    KeyPair{LineLanguage::Dutch, "bonen", "boon", true},
                    KeyPair{LineLanguage::Dutch, "kazen", "kaas", true},
                    KeyPair{LineLanguage::Dutch, "paprika's", "paprika", true},
                    KeyPair{LineLanguage::Dutch, "kerstomaatjes", "kerstomaat", true},
                    KeyPair{LineLanguage::Dutch, "peterselie", "selderij", false},
                    KeyPair{LineLanguage::Dutch, "kaas", "kip", false},
                    KeyPair{LineLanguage::Dutch, "peren", "peper", false}));

// Plurals swap the last vowel, so the rule has to unify "pomodori" and "pomodoro" while keeping
// "pesce" from "pesche". The grade in "farina 00" stays in the key, because it names a different
// flour. "pomodorini" is a food of its own here, although the Dutch diminutive shares the key of
// its base word.
INSTANTIATE_TEST_SUITE_P(
    Italian, LanguageKeys,
    testing::Values(KeyPair{LineLanguage::Italian, "pomodori", "pomodoro", true},
                    KeyPair{LineLanguage::Italian, "cipolle", "cipolla tritata", true},
                    KeyPair{LineLanguage::Italian, "uova", "uovo", true},
                    KeyPair{LineLanguage::Italian, "funghi", "fungo", true},
                    KeyPair{LineLanguage::Italian, "olio d'oliva", "olio dell'oliva", true},
                    KeyPair{LineLanguage::Italian, "farina 00", "farina 0", false},
                    KeyPair{LineLanguage::Italian, "farina di mandorle", "farina", false},
                    KeyPair{LineLanguage::Italian, "pesce", "pesche", false},
                    KeyPair{LineLanguage::Italian, "pomodori", "pomodorini", false},
                    KeyPair{LineLanguage::Italian, "mela", "miele", false}));

TEST(LanguageKeys, EnglishIsTheEnglishKey)
{
    for (const char* name : {"Onion, chopped", "Bay leaves", "crème fraîche", "2 cups milk",
                             "green pepper", "Fresh"}) {
        // "Fresh" gives an empty key, and the overload with a language must agree on that too.
        EXPECT_EQ(normalizeItemName(QString::fromUtf8(name), LineLanguage::English),
                  normalizeItemName(QString::fromUtf8(name)))
            << name;
    }
}

TEST(LanguageKeys, RandomInputGivesWellFormedKeys)
{
    // Grouping feeds keys to the normaliser again: no stray spaces, never a crash.
    const QString alphabet = QStringLiteral("aAeEnsS ()-,'’1½éäöüßœ\t\u00a0😀(n)(er)de la ");
    // A fixed seed makes each run draw the same texts, so a failure can be repeated.
    QRandomGenerator random(20261218);
    for (int round = 0; round < 5000; ++round) {
        QString text;
        // The bound is exclusive: lengths run from 0 to 29, which includes the empty text.
        const int length = random.bounded(30);
        // Characters are drawn one UTF-16 unit at a time. The emoji takes two units, so halves of
        // it turn up alone, and groups such as "(er)" only make their letters and brackets more
        // frequent.
        for (int i = 0; i < length; ++i)
            text += alphabet.at(random.bounded(alphabet.size()));
        for (LineLanguage language : pantrel::recipes::allLineLanguages) {
            const QString key = normalizeItemName(text, language);
            // An empty key passes, as it has no spaces. The assertion ends the test at the first
            // bad key instead of reporting thousands.
            ASSERT_FALSE(key.startsWith(u' ') || key.endsWith(u' ') ||
                         key.contains(QStringLiteral("  ")))
                << text.toStdString();
        }
    }
}

} // namespace
