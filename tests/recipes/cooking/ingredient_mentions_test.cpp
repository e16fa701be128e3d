/*
 * Checks how ingredient names are found in the text of a cooking step. Ingredient lines are
 * parsed, turned into mention sources with ids by position, and given to a `MentionDetector`; its
 * mentions are then compared as "text@id" strings. Tables cover whole names, partial names,
 * misspellings and nearby cookware, and a separate table covers the test for a quantity just
 * before a name. Further tests check amounts and text positions, random steps, and German lines.
 */
#include "recipes/cooking/ingredient_mentions.h"
#include "recipes/ingredients/ingredient.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace pantrel::recipes;

namespace {

// The id is the line's position, so the first line is "ing0". The expected values in the tables
// depend on this order.
QList<MentionSource> sourcesFromLines(const QStringList& lines)
{
    QList<MentionSource> sources;
    for (int i = 0; i < lines.size(); ++i)
        sources.append(mentionSource(QStringLiteral("ing%1").arg(i), parseIngredient(lines[i])));
    return sources;
}

// "text@id" for each mention, in order.
std::vector<std::string> describe(const QList<IngredientMention>& mentions)
{
    std::vector<std::string> out;
    for (const IngredientMention& mention : mentions)
        out.push_back((mention.text + u'@' + mention.ingredientId).toStdString());
    return out;
}

// Add new lines at the end: inserting one earlier shifts the ids that the cases below expect. A
// new line that shares a word with an old one can also change which mentions are found.
const QStringList kLines = {
    QStringLiteral("2 cups all-purpose flour, sifted"),
    QStringLiteral("3 cloves garlic, minced"),
    QStringLiteral("2 tbsp extra virgin olive oil"),
    QStringLiteral("1 lb boneless skinless chicken thighs"),
    QStringLiteral("2 large tomatoes"),
    QStringLiteral("Salt and pepper, to taste"),
    QStringLiteral("1 cup grated parmesan cheese"),
    QStringLiteral("4 slices bread"),
    QStringLiteral("x"),
};

struct MentionCase {
    const char* label;
    const char* step;
    // Listed in the order they stand in the step, not in the order of the ingredient lines:
    // "chicken thigh@ing3" comes before "olive oil@ing2".
    std::vector<std::string> mentions;
};

class DetectMentions : public testing::TestWithParam<MentionCase> {};

TEST_P(DetectMentions, FindsMentions)
{
    const MentionDetector detector(sourcesFromLines(kLines));
    EXPECT_EQ(describe(detector.detect(QString::fromUtf8(GetParam().step))), GetParam().mentions);
}

// A misspelled word may still match: "parmesian" is one letter from "parmesan", and "garlicky"
// contains "garlic". "oilcloth" must not match, although it begins with "oil". In "chicken,
// skinless thighs" the separate finds for one ingredient are joined into a single mention that
// spans the comma.
INSTANTIATE_TEST_SUITE_P(
    Steps, DetectMentions,
    testing::Values(MentionCase{"whole_names",
                                "Whisk the all-purpose flour with the garlic.",
                                {"all-purpose flour@ing0", "garlic@ing1"}},
                    // Core tokens without filler words, and the last word in any variant.
                    MentionCase{"core_phrase",
                                "Brown the chicken thigh, then add olive oil.",
                                {"chicken thigh@ing3", "olive oil@ing2"}},
                    MentionCase{"plural_variant", "Chop the tomato.", {"tomato@ing4"}},
                    MentionCase{"single_word", "Season the chicken well.", {"chicken@ing3"}},
                    // A single word next to cookware is left alone; a whole name is not.
                    MentionCase{"beside_cookware", "Heat the oil pan and the chicken tray.", {}},
                    MentionCase{"whole_name_beside_cookware",
                                "Put the olive oil pan aside.",
                                {"olive oil@ing2"}},
                    // Words shared by two ingredients are ambiguous.
                    MentionCase{"fuzzy",
                                "Add the parmesian and the tomatos.",
                                {"parmesian@ing6", "tomatos@ing4"}},
                    MentionCase{"merged_candidates",
                                "Add the chicken, skinless thighs.",
                                {"chicken, skinless thighs@ing3"}},
                    MentionCase{"fuzzy_contains", "Add garlicky butter.", {"garlicky@ing1"}},
                    MentionCase{"too_far_from_any", "Spread the oilcloth.", {}}),
    [](const auto& instance) { return std::string(instance.param.label); });

struct QuantityCase {
    // The step's text up to where the ingredient name would begin, including the trailing space.
    const char* before;
    bool stated;
};

class QuantityBefore : public testing::TestWithParam<QuantityCase> {};

TEST_P(QuantityBefore, Detects)
{
    EXPECT_EQ(hasQuantityBefore(QString::fromUtf8(GetParam().before)), GetParam().stated)
        << GetParam().before;
}

// A number directly before the name counts, and so does a unit with "of" or "of the" after it. A
// unit without a number is enough, as in "a bunch of", and case is ignored, as in "TBSP". Plain
// words such as "some" do not count.
INSTANTIATE_TEST_SUITE_P(
    Texts, QuantityBefore,
    testing::Values(QuantityCase{"Add 2 ", true}, QuantityCase{"Add ½ ", true},
                    QuantityCase{"Add 2 cups of ", true}, QuantityCase{"Add 2 cups of the ", true},
                    QuantityCase{"Add 1 TBSP ", true}, QuantityCase{"Add a bunch of ", true},
                    QuantityCase{"Add 3 bunches ", true}, QuantityCase{"Add some ", false},
                    QuantityCase{"Stir in the ", false}, QuantityCase{"", false},
                    // Unit words need no word start ("bowl" ends in l).
                    QuantityCase{"Into the bowl ", true}));

TEST(DetectMentions, ReportsLineAmountsAndStatedQuantities)
{
    const MentionDetector detector(sourcesFromLines(kLines));
    const QList<IngredientMention> mentions =
        detector.detect(QStringLiteral("Add 2 tomatoes, then the garlic."));
    // Stops the test here on a wrong count, because the checks below index into the list.
    ASSERT_EQ(mentions.size(), 2);
    EXPECT_TRUE(mentions[0].hasQuantityInStep);
    EXPECT_EQ(mentions[0].quantity, 2.0);
    // The step gives no amount for garlic, so the flag is false, and the 3 can come just from the
    // line "3 cloves garlic, minced". The unit is reported in the singular.
    EXPECT_FALSE(mentions[1].hasQuantityInStep);
    EXPECT_EQ(mentions[1].quantity, 3.0);
    EXPECT_EQ(mentions[1].unit, QStringLiteral("clove"));
    EXPECT_EQ(mentions[1].ingredientName, QStringLiteral("Garlic"));
    // Positions count from 0 and the end is exclusive: "garlic" fills 25 to 30, so the end is 31.
    EXPECT_EQ(mentions[1].startIndex, 25);
    EXPECT_EQ(mentions[1].endIndex, 31);
}

TEST(DetectMentions, RandomStepsNeverCrash)
{
    const MentionDetector detector(sourcesFromLines(kLines));
    // Mixes exact names, a misspelling, cookware, a number, a unit, punctuation, a non-ASCII
    // letter and extra spaces, so that random steps reach the different matching rules in unusual
    // orders.
    const QStringList words = {
        QStringLiteral("flour"),  QStringLiteral("the"),      QStringLiteral("pan"),
        QStringLiteral("chiken"), QStringLiteral("2"),        QStringLiteral(","),
        QStringLiteral("oil"),    QStringLiteral("tomatoes"), QStringLiteral("é"),
        QStringLiteral("("),      QStringLiteral("cups"),     QStringLiteral("  ")};
    QRandomGenerator random(99);
    for (int round = 0; round < 2000; ++round) {
        QString step;
        // Gives 0 to 24 words, so the empty step is tried too.
        const int count = random.bounded(25);
        for (int i = 0; i < count; ++i)
            step += words.at(random.bounded(words.size())) + u' ';
        qsizetype last = 0;
        for (const IngredientMention& mention : detector.detect(step)) {
            // Starting no earlier than the previous end means that mentions are in text order and
            // do not overlap, which code that cuts the step into pieces can rely on.
            ASSERT_GE(mention.startIndex, last);
            ASSERT_LE(mention.endIndex, step.size());
            last = mention.endIndex;
        }
    }
}

} // namespace

namespace {

TEST(DetectMentions, GermanLinesAreFoundWithoutTheirArticles)
{
    // "Zwiebel(n)" carries an optional plural ending, and the step's "Zwiebeln" must be matched to
    // it.
    const QStringList lines = {QStringLiteral("6 Eier"), QStringLiteral("2 EL Olivenöl"),
                               QStringLiteral("3 Zwiebel(n)")};
    QList<MentionSource> sources;
    for (int i = 0; i < lines.size(); ++i)
        sources.append(mentionSource(QStringLiteral("ing%1").arg(i),
                                     parseIngredient(lines[i], LineLanguage::German)));
    const MentionDetector detector(sources);
    // "einer" is an article one letter from "Eier"; the foods are found in their plurals.
    const QList<IngredientMention> mentions = detector.detect(
        QStringLiteral("In einer Pfanne Olivenöl erhitzen, die Zwiebeln und dann die Eier dazu."));
    EXPECT_EQ(describe(mentions),
              (std::vector<std::string>{"Olivenöl@ing1", "Zwiebeln@ing2", "Eier@ing0"}));
    // `first()` must not be called on an empty list, so the test stops here if nothing was found.
    ASSERT_FALSE(mentions.isEmpty());
    EXPECT_EQ(mentions.first().language, LineLanguage::German);
    // The German "EL" is reported under the same unit name as an English tablespoon line.
    EXPECT_EQ(mentions.first().unit, QStringLiteral("tbsp"));
}

} // namespace
