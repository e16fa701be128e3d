// The recipe picker's filters over a catalogue: search in titles, tags and lines as typed,
// tags, "High Rated", "Quick Meals" (total time, else cook time), in that order.
#include "../../recipes/catalogue/qt_print.h"
#include "planning/mealplans/recipe_picker_filter.h"
#include "recipes/catalogue/catalogue.h"

#include <gtest/gtest.h>

using namespace pantrel;
using namespace pantrel::planning;

namespace {

// Builds one catalogue recipe from the fields the filters read. A time passed as std::nullopt
// stays unset, which the tests tell apart from a text that gives no usable time.
recipes::CatalogueEntry entry(const char* id, const char* title, int rating,
                              std::optional<QString> total, std::optional<QString> cook,
                              QStringList tags = {}, QStringList lines = {})
{
    recipes::CatalogueEntry e;
    e.summary.id = QString::fromLatin1(id);
    e.summary.title = QString::fromLatin1(title);
    e.summary.rating = rating;
    e.summary.totalTime = std::move(total);
    e.summary.cookTime = std::move(cook);
    e.summary.tags = std::move(tags);
    e.summary.ingredients = std::move(lines);
    return e;
}

// Called without arguments it gives filters that narrow nothing, so a case names just the ones it
// turns on.
PickerFilters pf(const QString& search = {}, const QStringList& tags = {}, bool highRated = false,
                 bool quickMeals = false)
{
    PickerFilters f;
    f.search = search;
    f.tags = tags;
    f.highRated = highRated;
    f.quickMeals = quickMeals;
    return f;
}

class PickerFilter : public ::testing::Test {
protected:
    recipes::RecipeCatalogue catalogue;
    void SetUp() override
    {
        // The data sits on the filters' edges: ratings 8 and 7 lie on either side of "High Rated",
        // and the times come as ISO durations, words, a bare number, or not at all. Titles are in
        // alphabetical order of their ids, so a whole-catalogue result reads a to g.
        catalogue.setLiveRecipes(std::vector<recipes::CatalogueEntry>{
            entry("a", "Apple Pie", 9, QStringLiteral("PT1H30M"), std::nullopt, {"Dessert"},
                  {"3 apples", "1 pastry"}),
            entry("b", "Beef Stew", 8, std::nullopt, QStringLiteral("2 hours"), {"Winter"},
                  {"500 g beef"}),
            entry("c", "Carrot Salad", 5, QStringLiteral("PT45M"), QStringLiteral("10 min"),
                  {"quick", "Vegan"}, {"4 carrots"}),
            entry("d", "Dal", 10, QStringLiteral("30 minutes (except resting)"), std::nullopt,
                  {"vegan"}, {"200 g lentils"}),
            entry("e", "Eggs", 0, std::nullopt, std::nullopt, {}, {"2 eggs"}),
            entry("f", "Fish Tacos", 7, QStringLiteral("about 1 h"), std::nullopt, {}, {}),
            entry("g", "Granola", 3, QStringLiteral("20"), std::nullopt, {}, {"oats"}),
        });
    }
    QStringList run(const PickerFilters& f, QStringList candidates = {})
    {
        // An empty list stands for the whole catalogue in title order, so this helper can't test
        // filtering an empty candidate list.
        if (candidates.isEmpty())
            candidates = catalogue.recipeIdsByTitle();
        return filterPickerRecipes(
            candidates, [this](const QString& id) { return catalogue.getSummary(id); }, f);
    }
};

TEST_F(PickerFilter, EachFilterNarrowsThePreviousResult)
{
    // The last case goes through all the steps: "a" is found in a, c, d, f and g; a rating of 8 or
    // more leaves a and d; the 90 minutes of a are too long, so d remains.
    struct Case {
        const char* name;
        PickerFilters filters;
        QStringList expected;
    } cases[] = {
        {"none", pf(), {"a", "b", "c", "d", "e", "f", "g"}},
        {"blank search filters nothing",
         pf(QStringLiteral("   ")),
         {"a", "b", "c", "d", "e", "f", "g"}},
        {"title, any case", pf(QStringLiteral("PIE")), {"a"}},
        {"ingredient line", pf(QStringLiteral("carrot")), {"c"}},
        {"tag", pf(QStringLiteral("winter")), {"b"}},
        {"text as typed, spaces kept", pf(QStringLiteral(" salad")), {"c"}},
        {"leading space does not match at start", pf(QStringLiteral(" dal")), {}},
        {"tags any of, any case",
         pf(QString(), {QStringLiteral("VEGAN"), QStringLiteral("dessert")}),
         {"a", "c", "d"}},
        {"high rated: 8 or more", pf(QString(), {}, true), {"a", "b", "d"}},
        // Total 90 > 30; beef: cook 120; carrot: total 45 wins over cook 10; dal: contains
        // "pt" so no time -> quick; eggs: no time -> quick; fish: 60; granola: 20.
        {"quick meals", pf(QString(), {}, false, true), {"d", "e", "g"}},
        {"search then high rated then quick", pf(QStringLiteral("a"), {}, true, true), {"d"}},
    };
    // EXPECT lets the loop go on after a failure, and the name tells which case failed.
    for (const Case& c : cases)
        EXPECT_EQ(run(c.filters), c.expected) << c.name;
}

// Having no summary differs from having no time: Eggs passes "Quick Meals" without a time, but
// "unknown" is dropped by it.
TEST_F(PickerFilter, RecipesWithoutSummaryAreKeptOnlyWithoutFilters)
{
    const QStringList candidates{"a", "unknown"};
    EXPECT_EQ(run(pf(), candidates), candidates);
    EXPECT_EQ(run(pf(QStringLiteral("a")), candidates), QStringList{"a"});
    // Nothing is left: "a" takes 90 minutes, and "unknown" has no summary to judge.
    EXPECT_EQ(run(pf(QString(), {}, false, true), candidates), QStringList{});
}

// One summary is changed step by step, so the cook time of 80 minutes stays set underneath while
// the total time varies.
TEST(PickerMinutes, QuickMealMinutesUseTotalThenCookTime)
{
    recipes::RecipeSummary s;
    EXPECT_FALSE(quickMealMinutes(s));
    s.cookTime = QStringLiteral("1 hour 20 minutes");
    EXPECT_EQ(quickMealMinutes(s), 80);
    s.totalTime = QStringLiteral("PT45M");
    // The total wins as soon as it can be read, although the cook time is longer.
    EXPECT_EQ(quickMealMinutes(s), 45);
    s.totalTime = QStringLiteral("no time given"); // gives none: the cook time counts
    EXPECT_EQ(quickMealMinutes(s), 80);
    // A bare number counts as minutes.
    s.totalTime = QStringLiteral("90");
    EXPECT_EQ(quickMealMinutes(s), 90);
}

} // namespace
