// Value types, identifiers, time text and the insert/update shapes.
#include "store/ids.h"
#include "store/schema.h"

#include <gtest/gtest.h>

using namespace pantrel::store;

namespace {

QString repeat(QChar c, int n)
{
    return QString(n, c);
}

struct TypeCase {
    // Becomes part of the test's name through the generator at the end of the table, so it must be
    // unique and contain only letters, digits and underscores.
    const char* name;
    ColumnType type;
    bool nullable;
    Value value;
    bool accepted;
};

class ValueTypeTest : public testing::TestWithParam<TypeCase> {};

TEST_P(ValueTypeTest, AcceptsOnlyItsType)
{
    const TypeCase& c = GetParam();
    EXPECT_EQ(valueHasType(c.value, c.type, c.nullable), c.accepted);
}

const QString validId = QStringLiteral("AAAAAAAAAAAAAAAAAAAAAA");

// Value{} is the null value. An id is 16 bytes in 22 characters of 6 bits: 132 bits for 128, so
// the last 4 bits must be zero. A final A has them clear, while a final B sets the lowest one and
// is refused. The plus sign is not in the URL-safe alphabet. Times must have exactly the form with
// milliseconds and Z, and name a real day: 29 February exists in 2024 but not in 2023.
INSTANTIATE_TEST_SUITE_P(
    Types, ValueTypeTest,
    testing::Values(TypeCase{"TextEmpty", ColumnType::Text, false, QString(), true},
                    TypeCase{"TextNumber", ColumnType::Text, false, 1.0, false},
                    TypeCase{"TextNull", ColumnType::Text, false, Value{}, false},
                    TypeCase{"NullableTextNull", ColumnType::Text, true, Value{}, true},
                    TypeCase{"ShortEmpty", ColumnType::ShortText, false, QString(), false},
                    TypeCase{"Short1000", ColumnType::ShortText, false, repeat(u'x', 1000), true},
                    TypeCase{"Short1001", ColumnType::ShortText, false, repeat(u'x', 1001), false},
                    // 500 characters outside the BMP are 1000 UTF-16 code units: still short text.
                    TypeCase{"Short500Emoji", ColumnType::ShortText, false,
                             QString::fromUtf8("\xF0\x9F\x8D\x85").repeated(500), true},
                    TypeCase{"Short501Emoji", ColumnType::ShortText, false,
                             QString::fromUtf8("\xF0\x9F\x8D\x85").repeated(501), false},
                    TypeCase{"NumberText", ColumnType::Number, false, QStringLiteral("5"), false},
                    TypeCase{"NumberFraction", ColumnType::Number, false, 7.5, true},
                    TypeCase{"FlagZero", ColumnType::Flag, false, 0.0, true},
                    TypeCase{"FlagOne", ColumnType::Flag, false, 1.0, true},
                    TypeCase{"FlagTwo", ColumnType::Flag, false, 2.0, false},
                    TypeCase{"FlagText", ColumnType::Flag, false, QStringLiteral("1"), false},
                    TypeCase{"IdEndingA", ColumnType::RowId, false,
                             QStringLiteral("AAAAAAAAAAAAAAAAAAAAAA"), true},
                    TypeCase{"IdEndingB", ColumnType::RowId, false,
                             QStringLiteral("AAAAAAAAAAAAAAAAAAAAAB"), false},
                    TypeCase{"IdTooShort", ColumnType::RowId, false,
                             QStringLiteral("AAAAAAAAAAAAAAAAAAAAA"), false},
                    TypeCase{"IdBadChar", ColumnType::RowId, false,
                             QStringLiteral("AAAAAAAAAAAAAAAAAAAA+A"), false},
                    TypeCase{"TimeValid", ColumnType::TimeText, false,
                             QStringLiteral("2024-02-29T23:59:59.999Z"), true},
                    TypeCase{"TimeNoLeapDay", ColumnType::TimeText, false,
                             QStringLiteral("2023-02-29T00:00:00.000Z"), false},
                    TypeCase{"TimeHour24", ColumnType::TimeText, false,
                             QStringLiteral("2024-01-01T24:00:00.000Z"), false},
                    TypeCase{"TimeNoMillis", ColumnType::TimeText, false,
                             QStringLiteral("2024-01-01T00:00:00Z"), false},
                    TypeCase{"TimeOffset", ColumnType::TimeText, false,
                             QStringLiteral("2024-01-01T00:00:00.000+"), false}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(Ids, NewIdsAreValidAndDistinct)
{
    const QString a = newRowId();
    const QString b = newRowId();
    EXPECT_EQ(a.size(), 22);
    EXPECT_TRUE(isValidId(a));
    EXPECT_NE(a, b);
    const auto bytes = idToBytes(a);
    ASSERT_TRUE(bytes);
    // Bytes and text map one to one, so converting there and back must give the identical string.
    EXPECT_EQ(idFromBytes(*bytes), a);
    // The last character carries 2 bits of data above 4 zero bits, which leaves the values 0, 16,
    // 32 and 48: A, Q, g and w.
    const QChar last = a.back();
    EXPECT_TRUE(last == u'A' || last == u'Q' || last == u'g' || last == u'w');
}

TEST(Ids, KindsAreDistinctTypes)
{
    // Checked when compiling: an id of one kind cannot slip in where another is expected, and a
    // plain string needs an explicit conversion.
    static_assert(!std::is_convertible_v<RecipeId, ImageId>);
    static_assert(!std::is_convertible_v<QString, RecipeId>);
    EXPECT_EQ(tableOf<kind::GroceryItem>(), QStringLiteral("groceryItems"));
}

TEST(TimeText, RoundTripsInstants)
{
    EXPECT_EQ(toTimeText(0), QStringLiteral("1970-01-01T00:00:00.000Z"));
    EXPECT_EQ(toTimeText(1709251199999), QStringLiteral("2024-02-29T23:59:59.999Z"));
    // Instants before 1970 must round down to the earlier second: -1 is 999 ms into the last
    // second of 1969, not a negative fraction.
    EXPECT_EQ(toTimeText(-1), QStringLiteral("1969-12-31T23:59:59.999Z"));
    // The start of a leap day in 2000, a time in 2100 with milliseconds, and exactly one day
    // before the epoch.
    for (qint64 ms : {qint64(0), qint64(951782400000), qint64(4102444800123), qint64(-86400000)})
        EXPECT_EQ(parseTimeText(toTimeText(ms)), ms) << ms;
}

const QString recipeTitle = QStringLiteral("title");

// Holds the columns an insert needs. The order matters to the test that removes the method by its
// position.
Values recipe(const QString& title)
{
    return {{QStringLiteral("title"), title},
            {QStringLiteral("method"), QStringLiteral("<p>Stir.</p>")},
            {QStringLiteral("rating"), 0.0}};
}

// A title is required short text: 1 to 1000 UTF-16 units, with both ends of the range tested.
TEST(InsertShape, TitleLengthLimits)
{
    EXPECT_TRUE(validateInsert(appSchema(), "recipes", recipe(repeat(u'T', 1000))));
    EXPECT_FALSE(validateInsert(appSchema(), "recipes", recipe(repeat(u'T', 1001))));
    EXPECT_FALSE(validateInsert(appSchema(), "recipes", recipe(QString())));
}

TEST(InsertShape, RequiredUnknownAndSystemColumns)
{
    auto missingMethod = recipe("Soup");
    // Index 1 is the method, a required column.
    missingMethod.erase(missingMethod.begin() + 1);
    EXPECT_FALSE(validateInsert(appSchema(), "recipes", missingMethod));

    for (const char* forbidden :
         {"id", "createdAt", "updatedAt", "ownerId", "isDeleted", "colour"}) {
        // Starts from a fresh valid recipe each time, so the one added column is what causes the
        // refusal. The first five belong to the system; the last is in no schema.
        auto values = recipe("Soup");
        values.emplace_back(QString::fromLatin1(forbidden), QStringLiteral("x"));
        EXPECT_FALSE(validateInsert(appSchema(), "recipes", values)) << forbidden;
    }
    // The table name must match exactly; the real one is "recipes".
    EXPECT_FALSE(validateInsert(appSchema(), "recipe", recipe("Soup")));

    const auto ok = validateInsert(appSchema(), "recipes", recipe("Soup"));
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok.value().isInsert);
    // The caller may not pass an id, so validation creates one. The deletion flag stays unset,
    // which is different from false.
    EXPECT_TRUE(isValidId(ok.value().id));
    EXPECT_FALSE(ok.value().isDelete.has_value());
}

TEST(UpdateShape, IdRequiredAndDeletionFlag)
{
    const QString id = newRowId();
    // Without an id there is no row to update. The next case has an id, but one whose unused last
    // bits are not zero.
    EXPECT_FALSE(validateUpdate(appSchema(), "recipes", {{"title", QStringLiteral("x")}}));
    EXPECT_FALSE(
        validateUpdate(appSchema(), "recipes", {{"id", QStringLiteral("AAAAAAAAAAAAAAAAAAAAAB")}}));
    // The deletion flag takes 0 and 1 only. In the next case the time is well formed, yet
    // createdAt is refused because callers may not write it.
    EXPECT_FALSE(validateUpdate(appSchema(), "recipes", {{"id", id}, {"isDeleted", 2.0}}));
    EXPECT_FALSE(
        validateUpdate(appSchema(), "recipes", {{"id", id}, {"createdAt", toTimeText(0)}}));

    const auto deletion = validateUpdate(appSchema(), "recipes", {{"id", id}, {"isDeleted", 1.0}});
    ASSERT_TRUE(deletion);
    EXPECT_EQ(deletion.value().id, id);
    EXPECT_EQ(deletion.value().isDelete, true);
    // isDeleted moves into the change's own isDelete field and must not remain among the column
    // values as well.
    EXPECT_TRUE(deletion.value().values.empty());

    // A nullable column may be set back to null; a required one may not.
    EXPECT_TRUE(validateUpdate(appSchema(), "recipes", {{"id", id}, {"url", Value{}}}));
    EXPECT_FALSE(validateUpdate(appSchema(), "recipes", {{"id", id}, {"title", Value{}}}));
}

TEST(InsertShape, RowIdColumnsTakeOnlyValidIds)
{
    // The two inputs differ only in recipeId, so the second is refused for its malformed id.
    // Whether such a recipe exists plays no part: the first id is freshly made up.
    const Values good{{"recipeId", newRowId()}, {"item", QStringLiteral("2 eggs")}};
    const Values bad{{"recipeId", QStringLiteral("AAAAAAAAAAAAAAAAAAAAAB")},
                     {"item", QStringLiteral("2 eggs")}};
    EXPECT_TRUE(validateInsert(appSchema(), "ingredients", good));
    EXPECT_FALSE(validateInsert(appSchema(), "ingredients", bad));
}

TEST(InsertShape, MessagePackSizeLimit)
{
    // images: fixmap(1) + relation(9+8) + relationId(11+23) + image key(6) + str32 header(5)
    // + sortOrder(10+1): 74 bytes around the picture.
    auto image = [](int n, char16_t c = u'a') {
        // The 5-byte header counted above applies to strings longer than 65,535 bytes, so the sum
        // of 74 holds only for pictures of that size. The whole number 0.0 takes a single byte, as
        // an integer does.
        return Values{{"relation", QStringLiteral("recipes")},
                      {"relationId", QStringLiteral("AAAAAAAAAAAAAAAAAAAAAA")},
                      {"image", QString(n, QChar(c))},
                      {"sortOrder", 0.0}};
    };
    const int atLimit = int(kMaxMutationBytes) - 74;
    // Ties the hand count to the real size function; if a key or the encoding changes, this fails
    // before the limit checks become misleading.
    EXPECT_EQ(messagePackSize(image(atLimit)), kMaxMutationBytes);
    EXPECT_TRUE(validateInsert(appSchema(), "images", image(atLimit)));
    EXPECT_FALSE(validateInsert(appSchema(), "images", image(atLimit + 1)));
    // Counted in UTF-8 bytes: two per character here.
    EXPECT_TRUE(validateInsert(appSchema(), "images", image(atLimit / 2, u'\u00e9')));
    // Halving rounds down, so one more character is needed to pass the limit: for an odd limit L
    // the text then has L + 1 bytes, for an even one L + 2.
    EXPECT_FALSE(validateInsert(appSchema(), "images", image(atLimit / 2 + 1, u'\u00e9')));
}

TEST(VariantBridge, ConvertsOnlyStoreValues)
{
    // The integer 4 is accepted as a number and an invalid QVariant as a null.
    const auto values = valuesFromVariantMap(
        {{"title", QStringLiteral("Soup")}, {"rating", 4}, {"url", QVariant()}});
    ASSERT_TRUE(values);
    EXPECT_EQ(values->size(), 3u);
    // A bool is not turned into 0 or 1, so callers must pass flags as numbers. One unsuitable
    // entry refuses the whole map.
    EXPECT_FALSE(valuesFromVariantMap({{"isChecked", true}}));
    EXPECT_FALSE(valuesFromVariantMap({{"title", QVariantList{1}}}));
}

} // namespace
