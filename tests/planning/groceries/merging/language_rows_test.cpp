// Grocery rows from lines in German, French, Spanish, Dutch and Italian: each line keyed and
// placed in its language, totals printed in the lines' own unit words.
#include "planning/groceries/aisles/item_name_normalizer.h"
#include "planning/groceries/merging/grocery_rows.h"
#include "planning/groceries/merging/merged_view.h"
#include "recipes/ingredients/unit_words.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace pantrel::planning;
using pantrel::recipes::LineLanguage;

namespace {

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// language added later. English leaves the switch and shares the final return.
QLocale::Language localeLanguage(LineLanguage language)
{
    switch (language) {
    case LineLanguage::German:
        return QLocale::German;
    case LineLanguage::French:
        return QLocale::French;
    case LineLanguage::Spanish:
        return QLocale::Spanish;
    case LineLanguage::Dutch:
        return QLocale::Dutch;
    case LineLanguage::Italian:
        return QLocale::Italian;
    case LineLanguage::English:
        break;
    }
    return QLocale::English;
}

// The interface language decides a line that has no other language's words.
class InterfaceLanguage {
public:
    // The current default is saved in the initializer list, before the body replaces it. The
    // object must be a named variable, because a temporary would restore the old locale at the end
    // of its own statement.
    explicit InterfaceLanguage(LineLanguage language) : m_saved(QLocale())
    {
        QLocale::setDefault(QLocale(localeLanguage(language)));
    }
    // The default locale is shared by the whole process, so it is put back even when an ASSERT
    // leaves the test early. Otherwise later tests would read bare names in the wrong language.
    ~InterfaceLanguage() { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

// Sends lines through the real line reader, so the merging tests start from the keys, units and
// aisles it writes. All rows share the recipe id "r" and therefore count as lines of one recipe.
QList<GroceryRow> rowsFromLines(const std::vector<const char*>& lines)
{
    QList<GroceryRow> rows;
    for (const char* line : lines) {
        auto row = groceryRowFromRecipeLine(QString::fromUtf8(line), QStringLiteral("r"),
                                            QStringLiteral("Rezept"), {});
        if (!row) {
            // An ASSERT cannot be used in a function that returns a value. The failure is recorded
            // and the line skipped, which also leaves a group with fewer sources than lines.
            ADD_FAILURE() << "no row for " << line;
            continue;
        }
        // The position serves as the id, "0" for the first row and "1" for the next, so ids are
        // unique within one list.
        row->id = QString::number(rows.size());
        rows.append(*row);
    }
    return rows;
}

// Another test file has a different struct with this name. Both sit in unnamed namespaces, so they
// do not clash when linked into one program.
struct TotalCase {
    const char* label;
    LineLanguage language;
    std::vector<const char*> lines;
    double total;
    const char* unit; // canonical; printed in the language
    const char* aisle;
};

class LanguageTotals : public testing::TestWithParam<TotalCase> {};

TEST_P(LanguageTotals, SumInTheLinesOwnUnits)
{
    const TotalCase& c = GetParam();
    // Must stay alive through both mergedItems and printedUnit, since the interface language
    // settles lines whose own words do not.
    const InterfaceLanguage interface(c.language);
    const QList<MergedItem> items = mergedItems(rowsFromLines(c.lines));
    ASSERT_EQ(items.size(), 1);
    // The expected word comes from the canonical unit, the language and the total, since the word
    // can depend on the number. The case table therefore needs no translated unit words.
    const QString unit =
        pantrel::recipes::printedUnit(QString::fromUtf8(c.unit), c.language, c.total);
    // QString::number writes the double 3 as "3", without decimals, which matches the printed
    // total for the whole numbers used here.
    EXPECT_EQ(items[0].totalQuantity, QString::number(c.total) + u' ' + unit);
    EXPECT_EQ(items[0].aisle.toStdString(), c.aisle);
    // Every line must be a source of the group, so a row that was dropped cannot go unnoticed.
    EXPECT_EQ(items[0].sources.size(), qsizetype(c.lines.size()));
}

// Both lines of a case name one food and one unit in different spellings. "2 Zehen" and "1 Zehe"
// both count as cloves and make 3, although the second line adds ", gehackt". "Zwiebeln" and
// "Zwiebel(n)" share a key, so 200 g and 100 g make 300 g, and "gr" adds to "g" in the same way.
INSTANTIATE_TEST_SUITE_P(
    Lines, LanguageTotals,
    testing::Values(TotalCase{"de_spoons",
                              LineLanguage::German,
                              {"2 EL Olivenöl", "1 EL Olivenöl"},
                              3,
                              "tbsp",
                              "Oils and Dressings"},
                    TotalCase{"de_cloves",
                              LineLanguage::German,
                              {"2 Zehen Knoblauch", "1 Zehe Knoblauch, gehackt"},
                              3,
                              "clove",
                              "Produce"},
                    TotalCase{"de_grams",
                              LineLanguage::German,
                              {"200 g Zwiebeln", "100 g Zwiebel(n)"},
                              300,
                              "g",
                              "Produce"},
                    TotalCase{
                        "fr_spoons",
                        LineLanguage::French,
                        {"2 c. à soupe d'huile d'olive", "1 cuillère à soupe d'huile d'olive"},
                        3,
                        "tbsp",
                        "Oils and Dressings"},
                    TotalCase{"es_spoons",
                              LineLanguage::Spanish,
                              {"2 cucharadas de aceite de oliva", "1 cucharada de aceite de oliva"},
                              3,
                              "tbsp",
                              "Oils and Dressings"},
                    TotalCase{"nl_spoons",
                              LineLanguage::Dutch,
                              {"2 eetlepels olijfolie", "1 eetlepel olijfolie"},
                              3,
                              "tbsp",
                              "Oils and Dressings"},
                    TotalCase{"it_grams",
                              LineLanguage::Italian,
                              {"100 gr di farina 00", "200 g di farina 00"},
                              300,
                              "g",
                              "Baking Goods"}),
    [](const auto& instance) { return std::string(instance.param.label); });

// A plain TEST may share the name of the parameterized suite, because that one is registered with
// the prefix "Lines/".
TEST(LanguageTotals, GermanSpoonsPrintAsEL)
{
    const InterfaceLanguage interface(LineLanguage::German);
    const QList<MergedItem> items = mergedItems(rowsFromLines({"2 EL Olivenöl", "1 EL Olivenöl"}));
    ASSERT_EQ(items.size(), 1);
    // The word is written out here. The parameterized test takes its expected unit from
    // printedUnit, so it would follow a change of wording there without failing.
    EXPECT_EQ(items[0].totalQuantity, QStringLiteral("3 EL"));
    EXPECT_EQ(items[0].displayName, QStringLiteral("Olivenöl"));
}

// groups is the number of merged items expected from the whole list, so a case can fail by merging
// too much as well as too little.
struct GroupCase {
    LineLanguage language;
    std::vector<const char*> items; // typed item names
    int groups;
};

class LanguageGroups : public testing::TestWithParam<GroupCase> {};

TEST_P(LanguageGroups, OneGroupPerFood)
{
    const GroupCase& c = GetParam();
    const InterfaceLanguage interface(c.language);
    QList<GroceryRow> rows;
    for (const char* item : c.items) {
        // Only id and item are set. With no stored key and no recipe id, the grouping has to work
        // from the name and the interface language.
        GroceryRow row;
        row.id = QString::number(rows.size());
        row.item = QString::fromUtf8(item);
        rows.append(row);
    }
    // The suite gives its cases no labels, so the first item is printed to show which one failed.
    EXPECT_EQ(mergedItems(rows).size(), c.groups) << c.items.front();
}

// The count is the number of different foods. "rote Zwiebel" holds the onion key as a whole word
// and joins "Zwiebeln", while "Frühlingszwiebeln" stays apart, which makes 2. "tomaten" with
// "tomaat" and "eieren" with "ei" also make 2. "pesce" and "pesche" differ by one letter and must
// not be taken for forms of one word, so with "cipolle" they make 3.
INSTANTIATE_TEST_SUITE_P(
    Items, LanguageGroups,
    testing::Values(
        GroupCase{LineLanguage::German, {"Zwiebel(n)", "Zwiebeln", "Zwiebel, gewürfelt"}, 1},
        GroupCase{LineLanguage::German, {"Eier", "Ei(er)", "Ei"}, 1},
        GroupCase{LineLanguage::German, {"Zwiebeln", "Knoblauch", "Möhren"}, 3},
        // Compounds are other foods: a key inside another counts only as whole words.
        GroupCase{LineLanguage::German, {"Zwiebeln", "Frühlingszwiebeln", "rote Zwiebel"}, 2},
        GroupCase{LineLanguage::German, {"Ei", "Weizenmehl", "Eigelb"}, 3},
        // "lente-ui" holds "ui" as a word, as "spring onion" holds "onion": one group.
        GroupCase{LineLanguage::Dutch, {"ui", "lente-ui", "bosui"}, 2},
        GroupCase{LineLanguage::French, {"tomate(s)", "tomates", "Tomate"}, 1},
        GroupCase{LineLanguage::French, {"poireaux", "pommes", "oignons"}, 3},
        GroupCase{LineLanguage::Spanish, {"limones", "limón"}, 1},
        GroupCase{LineLanguage::Spanish, {"pimienta", "cebolla", "ajo"}, 3},
        GroupCase{LineLanguage::Dutch, {"tomaten", "tomaat", "eieren", "ei"}, 2},
        GroupCase{LineLanguage::Dutch, {"uien", "kaas", "prei"}, 3},
        GroupCase{LineLanguage::Italian, {"pomodori", "pomodoro", "uova", "uovo"}, 2},
        GroupCase{LineLanguage::Italian, {"pesce", "pesche", "cipolle"}, 3}));

// Rows added from one recipe are read as the recipe's lines are: its other rows decide a
// bare name ("Zwiebeln", "Salz") that alone would go to the interface language.
TEST(LanguageGroups, RowsOfOneRecipeShareTheirLanguage)
{
    // English is chosen because it is the wrong language for these rows: German can then come only
    // from the rows of the recipe.
    const InterfaceLanguage interface(LineLanguage::English);
    QList<GroceryRow> rows;
    // Ids run on across both recipes because they are taken from the shared list. The stored key
    // is left unset, so the language has to be worked out during merging.
    const auto add = [&rows](const char* item, const char* recipeId) {
        GroceryRow row;
        row.id = QString::number(rows.size());
        row.item = QString::fromUtf8(item);
        row.recipeId = QString::fromUtf8(recipeId);
        rows.append(row);
    };
    // A German recipe's rows, then another's with the singular.
    for (const char* item : {"Zwiebeln", "Salz", "Pfeffer", "Mehl", "Eier"})
        add(item, "a");
    // The second recipe has the singular, so the two onion rows meet in one group only if both
    // recipes are read as German.
    for (const char* item : {"Zwiebel", "Butter", "Milch", "Zucker"})
        add(item, "b");
    // Counts source rows and not groups, so it shows that both onion rows are present, whether or
    // not they were merged.
    int onions = 0;
    for (const MergedItem& item : mergedItems(rows))
        if (item.displayName.startsWith(QStringLiteral("Zwiebel")))
            onions += int(item.sources.size());
    EXPECT_EQ(onions, 2);
    // The recipes add 5 and 4 rows. With the two onion rows merged and all else apart, 9 rows give
    // 8 groups. 9 groups would mean that singular and plural were not matched.
    EXPECT_EQ(mergedItems(rows).size(), 8);
}

// Lines are decided by their own words: an English interface reads a German and a French
// line in their languages.
TEST(RowFromRecipeLine, ReadsEachLineInItsOwnLanguage)
{
    const InterfaceLanguage interface(LineLanguage::English);
    const auto oil = groceryRowFromRecipeLine(QStringLiteral("2 EL Olivenöl"), QStringLiteral("r"),
                                              QStringLiteral("t"), {});
    ASSERT_TRUE(oil);
    EXPECT_EQ(oil->item, QStringLiteral("Olivenöl"));
    // The unit is stored in its canonical form although the line says "EL", so rows from different
    // languages can be added up. The local word comes back when a total is printed.
    EXPECT_EQ(oil->unit, QStringLiteral("tbsp"));
    EXPECT_EQ(oil->amount, QStringLiteral("2"));
    // Comparing with the normalizer's German result fixes the language used for the key without
    // repeating its spelling rules here.
    EXPECT_EQ(oil->normalizedItem,
              normalizeItemName(QStringLiteral("Olivenöl"), LineLanguage::German));
    EXPECT_EQ(oil->aisle, QStringLiteral("Oils and Dressings"));

    // The name follows an elided "d'", which must not keep the garlic from being found in Produce.
    const auto garlic = groceryRowFromRecipeLine(QStringLiteral("3 gousses d'ail"),
                                                 QStringLiteral("r"), QStringLiteral("t"), {});
    ASSERT_TRUE(garlic);
    EXPECT_EQ(garlic->unit, QStringLiteral("clove"));
    EXPECT_EQ(garlic->aisle, QStringLiteral("Produce"));
}

TEST(RowFromRecipeLine, LookupGetsTheLinesLanguage)
{
    const InterfaceLanguage interface(LineLanguage::Italian);
    // Starts with a language other than the expected one, so the check below can pass only if the
    // lookup was called and was given Italian.
    LineLanguage seen = LineLanguage::English;
    const auto row =
        groceryRowFromRecipeLine(QStringLiteral("2 cipolle"), QStringLiteral("r"),
                                 QStringLiteral("t"), [&](const QString&, LineLanguage language) {
                                     seen = language;
                                     return QStringLiteral("Cantina");
                                 });
    ASSERT_TRUE(row);
    EXPECT_EQ(seen, LineLanguage::Italian);
    EXPECT_EQ(row->aisle, QStringLiteral("Cantina"));
    // The line has the plural "cipolle", and its key must equal that of the singular "cipolla".
    // The aisle from the lookup does not affect the key.
    EXPECT_EQ(row->normalizedItem,
              normalizeItemName(QStringLiteral("cipolla"), LineLanguage::Italian));
}

} // namespace
