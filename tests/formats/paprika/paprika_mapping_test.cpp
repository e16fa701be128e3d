// How one exported recipe maps to an ArchiveRecipe, and the gzip/UTF-8 layers under it.
#include "fixtures/archive_builder.h"
#include "formats/paprika/paprika_format.h"

#include <gtest/gtest.h>

using namespace pantrel::import;
using paprika::readRecipe;

namespace {

// Compresses the JSON first, because readRecipe expects the gzip layer of an exported recipe. The
// tests that need damaged bytes call readRecipe directly.
ArchiveRecipe read(const QByteArray& json)
{
    return readRecipe(fixtures::gzip(json));
}

} // namespace

TEST(PaprikaMapping, MapsEveryKeyAndDoublesTheRating)
{
    // In a raw string the \n stays two characters, so it reaches the parser as a JSON escape and
    // becomes a line break only there.
    const ArchiveRecipe r = read(R"({"name":"Soup\n","directions":"Boil.","rating":3,
        "source_url":"https://example.org/soup","prep_time":"10 min","cook_time":"",
        "total_time":"1 hr","ingredients":"1 onion","categories":["Soups","Winter"],
        "photo_data":"AAAA","description":"","servings":"4"})");
    EXPECT_EQ(r.title, QStringLiteral("Soup\n")); // not trimmed
    EXPECT_EQ(r.directions, QStringLiteral("Boil."));
    // The rating is doubled: 3 in the export becomes 6.
    EXPECT_EQ(r.rating, 6);
    EXPECT_EQ(r.sourceUrl, QStringLiteral("https://example.org/soup"));
    EXPECT_EQ(r.prepTime, QStringLiteral("10 min"));
    // An empty text counts as absent, here for cook_time and below for description.
    EXPECT_FALSE(r.cookTime.has_value());
    EXPECT_EQ(r.totalTime, QStringLiteral("1 hr"));
    EXPECT_EQ(r.categories, (QStringList{"Soups", "Winter"}));
    EXPECT_EQ(r.imageData, QStringLiteral("AAAA"));
    EXPECT_FALSE(r.description.has_value());
    EXPECT_EQ(r.servings, QStringLiteral("4"));
}

// Ingredients are the one key a recipe cannot do without, and even they may be empty. Missing
// texts become empty optionals, while the rating falls back to 0 and the lists to no entries.
TEST(PaprikaMapping, MissingOptionalKeysGiveEmptyValues)
{
    const ArchiveRecipe r = read(R"({"ingredients":""})");
    EXPECT_FALSE(r.title.has_value());
    EXPECT_FALSE(r.directions.has_value());
    EXPECT_EQ(r.rating, 0);
    EXPECT_TRUE(r.ingredients.isEmpty());
    EXPECT_TRUE(r.categories.isEmpty());
    EXPECT_FALSE(r.imageData.has_value());
}

// The text is placed between JSON quotes as it stands, so it must already be escaped for JSON.
struct IngredientCase {
    const char* name;
    const char* text;
};

class PaprikaIngredients : public testing::TestWithParam<IngredientCase> {};

// Both line endings must give the same list. Of the four lines, the empty one and **Topping** are
// dropped, and the milk line loses its trailing spaces.
TEST_P(PaprikaIngredients, DropsEmptyAndStarredLinesAndTrims)
{
    const QByteArray json = QByteArray(R"({"ingredients":")") + GetParam().text + "\"}";
    EXPECT_EQ(read(json).ingredients, (QStringList{"2 eggs", "1 cup milk"}));
}

INSTANTIATE_TEST_SUITE_P(
    LineEndings, PaprikaIngredients,
    testing::Values(IngredientCase{"lf", R"(2 eggs\n\n**Topping**\n1 cup milk   )"},
                    IngredientCase{"crlf", R"(2 eggs\r\n\r\n**Topping**\r\n1 cup milk   )"}),
    [](const auto& instance) { return std::string(instance.param.name); });

// An absent value and an empty text are different results here, so nullptr stands for absent.
struct NotesCase {
    const char* name;
    const char* keys;      // JSON members besides the ingredients
    const char* notes;     // nullptr: absent
    const char* nutrition; // nullptr: absent
};

class PaprikaNotes : public testing::TestWithParam<NotesCase> {};

TEST_P(PaprikaNotes, NotesTakeTheDifficultyAndBothAreTrimmed)
{
    const NotesCase& c = GetParam();
    // The keys follow the ingredients directly, so a non-empty keys text has to begin with its own
    // comma.
    const ArchiveRecipe r = read(QByteArray(R"({"ingredients":"x")") + c.keys + "}");
    auto expected = [](const char* text) {
        return text ? std::optional<QString>(QString::fromUtf8(text)) : std::nullopt;
    };
    EXPECT_EQ(r.notes, expected(c.notes));
    EXPECT_EQ(r.nutrition, expected(c.nutrition));
}

// The difficulty is appended to the notes after a blank line, or stands alone if there are no
// notes; a blank difficulty adds nothing. Line endings are unified, so \r\r becomes two line feeds
// and \r\n one. Values that are not texts count as absent, and keys inside a nested object are not
// taken for the recipe's own.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaprikaNotes,
    testing::Values(
        NotesCase{"absent", "", nullptr, nullptr},
        NotesCase{"blank", R"(,"notes":" \n\t","nutritional_info":"","difficulty":"  ")", nullptr,
                  nullptr},
        NotesCase{"notes_only", R"(,"notes":"\n  Good w bacon  \n")", "Good w bacon", nullptr},
        NotesCase{"nutrition_only", R"(,"nutritional_info":" Calories: 5987\r\nFat: 9 g\n")",
                  nullptr, "Calories: 5987\nFat: 9 g"},
        NotesCase{"difficulty_only", R"(,"difficulty":" Easy ")", "Difficulty: Easy", nullptr},
        NotesCase{"notes_and_difficulty",
                  R"(,"notes":"KRM always make at least 2x\r\rKeeps 3 days.\n",)"
                  R"("difficulty":"Medium")",
                  "KRM always make at least 2x\n\nKeeps 3 days.\n\nDifficulty: Medium", nullptr},
        NotesCase{"other_shapes", R"(,"notes":["a"],"nutritional_info":{"kcal":5},"difficulty":3)",
                  nullptr, nullptr},
        NotesCase{"nested_keys_are_not_mine",
                  R"(,"extra":{"notes":"No","difficulty":"Hard"},"notes":"Yes")", "Yes", nullptr}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(PaprikaMapping, DecodesBrokenUtf8WithReplacementAndDropsTheByteOrderMark)
{
    // The text starts with the three bytes of a UTF-8 byte order mark. It also holds a valid
    // two-byte ä and a lone FF, which can never occur in UTF-8.
    const ArchiveRecipe r =
        read("\xEF\xBB\xBF{\"name\":\"K\xC3\xA4se \xFF\",\"ingredients\":\"x\"}");
    // Only the broken byte is replaced, by U+FFFD; the ä before it survives.
    EXPECT_EQ(r.title, QString::fromUtf8("K\xC3\xA4se \xEF\xBF\xBD"));
}

// These bytes go to the reader unchanged, so each case adds the gzip layer itself where it wants
// one.
struct FailureCase {
    const char* name;
    QByteArray bytes;
    const char* kind;
};

class PaprikaDamage : public testing::TestWithParam<FailureCase> {};

TEST_P(PaprikaDamage, FailsWithKindAndDescription)
{
    try {
        readRecipe(GetParam().bytes);
        // Reached only if nothing was thrown. An exception of another type is not caught below and
        // fails the test as well.
        FAIL() << "read a damaged recipe";
    } catch (const paprika::ReadError& e) {
        EXPECT_EQ(e.kind, QLatin1String(GetParam().kind));
        EXPECT_FALSE(QString::fromStdString(e.what()).isEmpty());
    }
}

// The kind names the layer that failed: GzipError for the compression, SyntaxError for the JSON,
// TypeError for valid JSON of the wrong shape. So [1] is a TypeError, because it parses but is no
// object.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaprikaDamage,
    testing::Values(FailureCase{"plain_json", R"({"ingredients":"x"})", "GzipError"},
                    FailureCase{"truncated_gzip", fixtures::gzip(R"({"ingredients":"x"})").left(12),
                                "GzipError"},
                    FailureCase{"invalid_json", fixtures::gzip("{nope"), "SyntaxError"},
                    FailureCase{"no_ingredients", fixtures::gzip(R"({"name":"x"})"), "TypeError"},
                    FailureCase{"ingredients_not_text", fixtures::gzip(R"({"ingredients":["x"]})"),
                                "TypeError"},
                    FailureCase{"not_an_object", fixtures::gzip("[1]"), "TypeError"}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(PaprikaMapping, RefusesRecipesThatDecompressBeyondTheCap)
{
    // A mebibyte of spaces compresses to very little, so the limit has to apply to the output, not
    // the input.
    const QByteArray bomb = fixtures::gzip(QByteArray(1 << 20, ' '));
    // The cap is inclusive: output of exactly that size passes, and a cap one byte lower throws.
    EXPECT_EQ(paprika::gunzip(bomb, 1 << 20).size(), 1 << 20);
    EXPECT_THROW(paprika::gunzip(bomb, (1 << 20) - 1), paprika::ReadError);
}

TEST(PaprikaMapping, ValuesOfOtherShapesCountAsAbsentAndTheLastOfTwinKeysWins)
{
    // A text "5" is not converted to a rating and a number 4 not to servings. In categories only
    // the texts at the top level are kept, so the nested list, the object and the 7 disappear
    // without harming their neighbours.
    const ArchiveRecipe r = read(R"({"name":"First","name":"Second","directions":{"a":"b"},
        "rating":"5","servings":4,"description":null,"ingredients":"x",
        "categories":["Soups",["Nested"],{"name":"Object"},7,"Winter"],
        "extra":{"name":"Not mine","categories":["No"]}})");
    EXPECT_EQ(r.title, QStringLiteral("Second"));
    EXPECT_FALSE(r.directions.has_value());
    EXPECT_EQ(r.rating, 0);
    EXPECT_FALSE(r.servings.has_value());
    EXPECT_FALSE(r.description.has_value());
    EXPECT_EQ(r.categories, (QStringList{"Soups", "Winter"}));
    // A single text is not taken as a list of one category.
    EXPECT_TRUE(read(R"({"ingredients":"x","categories":"Soups"})").categories.isEmpty());
}

TEST(PaprikaMapping, BulkyValuesTheMappingDoesNotTakeAreSkipped)
{
    // Held as parsed values these took gigabytes: millions of numbers and of nested lists.
    const int n = 4'000'000;
    // The closing 0 avoids a trailing comma, which would be invalid JSON. The lists are nested
    // four million deep, far too deep for a parser that recurses once per level. The name comes
    // last, so finding it shows that the reader got past both values and was still in step.
    const QByteArray json = R"({"ingredients":"x","numbers":[)" + QByteArray("0,").repeated(n) +
                            R"(0],"lists":)" + QByteArray(n, '[') + QByteArray(n, ']') +
                            R"(,"name":"Kept"})";
    EXPECT_EQ(read(json).title, QStringLiteral("Kept"));
}
