// The meal plan commands on a profile: scheduling a recipe on a day and the month grid.
#include "cli_table.h"

#include <gtest/gtest.h>

namespace {

using pantrel::test::CliTable;

// Scheduling and showing both touch the month's plan row. Three additions in June leave a single
// row named June 2025, running from the 1st to the 30th. Showing July 2025 and February 2026 then
// creates rows for them as well, although nothing was scheduled there, so the second dump of
// mealPlans expects three rows. Its position after the grid cases is what makes that result hold.
TEST(CliMealPlanCommands, ScheduleAndShowAMonth)
{
    // The table carries the ids {shakshuka}, {tart} and {stew} from the inserts to the later
    // cases, so the recipes must be added before anything is scheduled.
    CliTable table;
    // Adding a list to p gives a new list and leaves p itself unchanged, so the cases can all
    // share it.
    const QStringList p{"--profile", "{profile}"};
    // The lambda borrows p by reference, which is fine here because it is used only inside this
    // test, while p is alive.
    auto recipe = [&](const char* what, const char* title, const char* name) {
        // The title replaces %1 as it stands, with no JSON escaping, so a title holding a quote or
        // a backslash would break the JSON. The braces in {profile} are not touched by arg, which
        // replaces only % markers.
        return pantrel::test::CliCase{
            what,
            p + QStringList{"insert", "recipes",
                            QStringLiteral(R"({"title":"%1","method":"<p>Cook.</p>","rating":6})")
                                .arg(QString::fromUtf8(title))},
            0,
            {R"({"id":"*"})"},
            {},
            -1,
            {{QString::fromUtf8(name), QStringLiteral("id")}}};
    };
    // A grid is made of whole weeks from Sunday to Saturday. July 2025 starts on a Tuesday, so two
    // June days come before its 31 days and two August days follow: 2 + 31 + 2 = 35. February 2026
    // starts on a Sunday and has 28 days, so it needs no neighbouring cells. The stew's lunch
    // vanishes from the grid once the recipe is deleted, but its row stays in mealPlanItems, which
    // is why the last dump still expects three items. An unusable recipe id ends with status 1, a
    // malformed argument with 2.
    table.check({
        recipe("a breakfast", "Shakshuka", "shakshuka"),
        recipe("a dinner", "Lemon Tart", "tart"),
        recipe("a recipe deleted later", "Old Stew", "stew"),
        // Scheduled out of meal-type order: the grid sorts them.
        {"dinner first",
         p + QStringList{"plan", "add", "2025-06-01", "{tart}", "dinner"},
         0,
         {R"({"id":"*"})"}},
        {"then breakfast",
         p + QStringList{"plan", "add", "2025-06-01", "{shakshuka}", "breakfast"},
         0,
         {R"({"id":"*"})"}},
        {"a lunch the next day",
         p + QStringList{"plan", "add", "2025-06-02", "{stew}", "lunch"},
         0,
         {R"({"id":"*"})"}},
        {"the stew is deleted",
         p + QStringList{"update", "recipes", R"({"id":"{stew}","isDeleted":1})"},
         0,
         {R"({"id":"{stew}"})"}},
        {"the month's plan row was made once",
         p + QStringList{"dump", "mealPlans"},
         0,
         {R"({"name":"June 2025","startDate":"2025-06-01","endDate":"2025-06-30"})"}},
        // June 2025 begins on a Sunday: five whole weeks, no cells of May.
        {"the month grid",
         p + QStringList{"plan", "month", "2025-06"},
         0,
         {R"({"date":"2025-06-01","inMonth":true,
              "meals":[{"recipeName":"Shakshuka","mealType":"breakfast"},
                       {"recipeName":"Lemon Tart","mealType":"dinner"}]})",
          R"({"date":"2025-06-02","inMonth":true,"meals":[]})"},
         {},
         35},
        {"a month with cells of its neighbours",
         p + QStringList{"plan", "month", "2025-07"},
         0,
         {R"({"date":"2025-06-29","inMonth":false,"meals":[]})",
          R"({"date":"2025-06-30","inMonth":false,"meals":[]})",
          R"({"date":"2025-07-01","inMonth":true,"meals":[]})"},
         {},
         35},
        {"February 2026 fills four weeks",
         p + QStringList{"plan", "month", "2026-02"},
         0,
         {R"({"date":"2026-02-01","inMonth":true})"},
         {},
         28},
        {"showing months made their plan rows",
         p + QStringList{"dump", "mealPlans"},
         0,
         {R"({"name":"June 2025"})", R"({"name":"July 2025","startDate":"2025-07-01",
              "endDate":"2025-07-31"})",
          R"({"name":"February 2026"})"}},

        {"a deleted recipe",
         p + QStringList{"plan", "add", "2025-06-03", "{stew}", "dinner"},
         1,
         {},
         "No recipe with id {stew}"},
        {"an unknown recipe",
         p + QStringList{"plan", "add", "2025-06-03", "norecipe", "dinner"},
         1,
         {},
         "No recipe with id norecipe"},
        {"a day the calendar lacks",
         p + QStringList{"plan", "add", "2025-06-31", "{tart}", "dinner"},
         2,
         {},
         "DATE must be a calendar date written YYYY-MM-DD"},
        {"a date written otherwise",
         p + QStringList{"plan", "add", "1/6/2025", "{tart}", "dinner"},
         2,
         {},
         "DATE must be a calendar date written YYYY-MM-DD"},
        {"an unknown meal type",
         p + QStringList{"plan", "add", "2025-06-03", "{tart}", "brunch"},
         2,
         {},
         "MEALTYPE must be one of: breakfast, lunch, dinner, snack"},
        {"add without its arguments",
         p + QStringList{"plan", "add", "2025-06-03"},
         2,
         {},
         "usage: plan add DATE RECIPE_ID MEALTYPE"},
        {"a month that does not exist",
         p + QStringList{"plan", "month", "2025-13"},
         2,
         {},
         "usage: plan month YYYY-MM"},
        {"an unknown operation",
         p + QStringList{"plan", "week"},
         2,
         {},
         "usage: plan add DATE RECIPE_ID MEALTYPE [--space SPACE_ID] | plan month YYYY-MM"},
        {"no operation", p + QStringList{"plan"}, 2, {}, "usage: plan add"},
        {"refusals scheduled nothing",
         p + QStringList{"dump", "mealPlanItems"},
         0,
         {R"({"date":"2025-06-01","mealType":"dinner","recipeId":"{tart}"})",
          R"({"date":"2025-06-01","mealType":"breakfast","recipeId":"{shakshuka}"})",
          R"({"date":"2025-06-02","mealType":"lunch","recipeId":"{stew}"})"}},
    });
}

} // namespace
