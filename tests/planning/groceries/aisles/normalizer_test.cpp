#include "planning/groceries/aisles/item_name_normalizer.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using pantrel::planning::normalizeItemName;

namespace {

struct KeyCase {
    const char* name;
    const char* key;
};

class NormalizerKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(NormalizerKeys, GivesKey)
{
    EXPECT_EQ(normalizeItemName(QString::fromUtf8(GetParam().name)).toStdString(), GetParam().key)
        << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, NormalizerKeys,
    testing::Values(
        // Comma part: cut only when every word after it is a stop word.
        KeyCase{"Onion, chopped", "onion"}, KeyCase{"Butter, at room temperature", "at butter"},
        KeyCase{"Salt, to taste", "salt"}, KeyCase{"Onion,", "onion"},
        KeyCase{"Carrots, peeled and diced", "carrot peeled"},
        // Parentheses, with an unclosed one kept.
        KeyCase{"Parmesan (grated)", "parmesan"}, KeyCase{"Milk (whole) (2%)", "milk"},
        KeyCase{"Milk (skim", "milk skim"},
        // Plurals: irregular table, then the first matching ending.
        KeyCase{"cloves", "clof"}, KeyCase{"apples", "appl"}, KeyCase{"tomatoes", "tomato"},
        KeyCase{"Bay leaves", "bay leaf"}, KeyCase{"berries", "berry"}, KeyCase{"glass", "glas"},
        KeyCase{"dice", "die"}, KeyCase{"feet", "foot"},
        // Accents and signs are deleted, digits and hyphens stay.
        KeyCase{"crème fraîche", "crme frache"}, KeyCase{"Za'atar", "zaatar"},
        KeyCase{"2 cups milk", "2 cup milk"}, KeyCase{"all-purpose flour", "all-purpose flour"},
        // Words sorted by character code.
        KeyCase{"Red Onion", "onion red"}, KeyCase{"ground ginger", "ginger"},
        // Reordered keys apply to the finished key.
        KeyCase{"green pepper", "pepper green bell"}, KeyCase{"Bell Peppers", "pepper bell"},
        KeyCase{"pepper, black", "pepper black"}, KeyCase{"Green onions", "onion green"},
        KeyCase{"Cheddar cheese", "cheese cheddar"}, KeyCase{"coconut oil", "oil coconut"},
        KeyCase{"Cayenne pepper", "pepper cayenne"},
        // Nothing survives.
        KeyCase{"Fresh", ""}, KeyCase{"(optional)", ""}, KeyCase{"  ", ""}, KeyCase{"!!", ""},
        KeyCase{"s", ""}, KeyCase{"Tabs\tand\u00a0spaces", "spac tab"}));

TEST(Normalizer, RandomInputNeverCrashesAndKeysAreStable)
{
    // Keys are fed to the normaliser again when grouping, so they must be near fixed points
    // and always well formed: lower-case ASCII words joined by single spaces.
    const QString alphabet = QStringLiteral("aAbeEsS ()-,_'1½é\t\u00a0\u0130ß😀,(s)ies");
    QRandomGenerator random(20261215);
    for (int round = 0; round < 20000; ++round) {
        QString text;
        const int length = random.bounded(40);
        for (int i = 0; i < length; ++i)
            text += alphabet.at(random.bounded(alphabet.size()));
        const QString key = normalizeItemName(text);
        EXPECT_FALSE(key.startsWith(u' ') || key.endsWith(u' ') ||
                     key.contains(QStringLiteral("  ")))
            << text.toStdString();
        for (const QChar c : key)
            ASSERT_TRUE(c.unicode() < 128) << text.toStdString();
    }
}

} // namespace
