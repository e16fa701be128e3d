/*
 * Checks the list of singular and plural forms built for a word, including the order of the list.
 */
#include "recipes/cooking/word_variants.h"

#include <gtest/gtest.h>

using pantrel::recipes::wordVariants;

namespace {

struct VariantCase {
    const char* word;
    std::vector<std::string> variants;
};

class WordVariants : public testing::TestWithParam<VariantCase> {};

TEST_P(WordVariants, ListsVariants)
{
    // Converted to std::string so that a failure prints readable words.
    std::vector<std::string> variants;
    for (const QString& variant : wordVariants(QString::fromUtf8(GetParam().word)))
        variants.push_back(variant.toStdString());
    EXPECT_EQ(variants, GetParam().variants) << GetParam().word;
}

// The word itself comes first, in lower case. The rest are candidates by spelling rule, not
// checked words: "leaves" gives both "leaf" and "leafe", and a plural gets a further ending, as in
// "eggses". A "y" after a consonant turns into "ies" (berry), but after a vowel it only takes an
// "s" (day).
INSTANTIATE_TEST_SUITE_P(
    Words, WordVariants,
    testing::Values(VariantCase{"Tomatoes", {"tomatoes", "tomato", "tomatoeses"}},
                    VariantCase{"tomato", {"tomato", "tomatoes", "tomatos"}},
                    VariantCase{"leaves", {"leaves", "leaf", "leafe", "leaveses"}},
                    VariantCase{"berries", {"berries", "berry", "berrieses"}},
                    VariantCase{"berry", {"berry", "berries"}}, VariantCase{"day", {"day", "days"}},
                    VariantCase{"dishes", {"dishes", "dish", "dishe", "disheses"}},
                    VariantCase{"glass", {"glass", "glasses"}},
                    VariantCase{"peach", {"peach", "peaches"}},
                    VariantCase{"knife", {"knife", "knives"}},
                    VariantCase{"loaf", {"loaf", "loaves"}}, VariantCase{"egg", {"egg", "eggs"}},
                    VariantCase{"eggs", {"eggs", "egg", "eggses"}},
                    VariantCase{"mice", {"mice", "mouse", "mices"}}));

} // namespace
