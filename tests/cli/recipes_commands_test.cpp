// The catalogue commands on a profile: every recipe summary, and search with its filters.
#include "cli_table.h"

#include <gtest/gtest.h>

namespace {

using pantrel::test::CliCase;
using pantrel::test::CliTable;

// Keeping the id under a name lets the tag and ingredient rows refer to their recipe as {lentil},
// so the recipe has to be inserted before them.
CliCase insert(const char* what, const QString& table, const QString& json, const QString& name)
{
    // Success means status 0 and one line with an id of whatever value; the last entry then stores
    // that "id" under the given name for the cases that follow.
    return {what,
            {"--profile", "{profile}", "insert", table, json},
            0,
            {R"({"id":"*"})"},
            {},
            -1,
            {{name, QStringLiteral("id")}}};
}

// The listing is sorted by title, not by insertion: the tart goes in third but comes out first.
// Alphabet Soup would precede it, so its absence shows that a recipe flagged isDeleted is left
// out. The searches for soup leave it out as well.
TEST(CliRecipesCommands, SummariesAndSearch)
{
    // The empty listing has to be the first case, since the inserts after it fill the same
    // profile.
    CliTable table;
    // The placeholder is kept as text here and is filled in when the table runs a case.
    const QStringList p{"--profile", "{profile}"};
    // An expected line may name only some of the fields: the tart's spells out null times and
    // empty lists, the tomato soup's just id, title and rating. Searching soup gives {lentil} then
    // {tomato}, and the option cases narrow that pair. The tag winter matches the stored Winter,
    // so case does not count; a least rating of 5 keeps the 8 and drops the 4; a limit of 1 keeps
    // the first result. A limit of 0 is valid and ends with status 0, while -1 is refused with 2.
    table.check({
        {"a new profile has no recipes", p + QStringList{"recipes"}, 0},
        insert("a soup", "recipes",
               R"({"title":"Soup of Lentils","method":"<p>Simmer the lentils.</p>","rating":8,
                   "totalTime":"40 mins"})",
               "lentil"),
        insert("its tag", "recipeTags", R"({"recipeId":"{lentil}","tag":"Winter"})", "t1"),
        insert("its line", "ingredients", R"({"recipeId":"{lentil}","item":"1 cup lentils"})",
               "i1"),
        insert("another soup", "recipes",
               R"({"title":"Tomato Soup","method":"<p>Blend.</p>","rating":4})", "tomato"),
        insert("a tart", "recipes", R"({"title":"Lemon Tart","method":"<p>Bake.</p>","rating":10})",
               "tart"),
        insert("a deleted recipe", "recipes",
               R"({"title":"Alphabet Soup","method":"<p>x</p>","rating":2})", "gone"),
        {"the deletion",
         p + QStringList{"update", "recipes", R"({"id":"{gone}","isDeleted":1})"},
         0,
         {R"({"id":"{gone}"})"}},

        {"live summaries by title",
         p + QStringList{"recipes"},
         0,
         {R"({"id":"{tart}","title":"Lemon Tart","rating":10,"tags":[],"ingredients":[],
              "imageIds":[],"method":"<p>Bake.</p>","prepTime":null,"cookTime":null,
              "totalTime":null,"createdAt":"*"})",
          R"({"id":"{lentil}","title":"Soup of Lentils","rating":8,"tags":["Winter"],
              "ingredients":["1 cup lentils"],"totalTime":"40 mins"})",
          R"({"id":"{tomato}","title":"Tomato Soup","rating":4})"}},
        {"a word of two titles",
         p + QStringList{"search", "soup"},
         0,
         {R"({"id":"{lentil}","score":"*"})", R"({"id":"{tomato}","score":"*"})"}},
        {"a word of an ingredient",
         p + QStringList{"search", "lentils"},
         0,
         {R"({"id":"{lentil}","title":"Soup of Lentils"})"}},
        {"with a tag",
         p + QStringList{"search", "soup", "--tag", "winter"},
         0,
         {R"({"id":"{lentil}"})"}},
        {"with a least rating",
         p + QStringList{"search", "soup", "--min-rating", "5"},
         0,
         {R"({"id":"{lentil}"})"}},
        {"with a limit",
         p + QStringList{"search", "soup", "--limit", "1"},
         0,
         {R"({"id":"{lentil}"})"}},
        {"a limit of 0", p + QStringList{"search", "soup", "--limit", "0"}, 0},
        {"no match", p + QStringList{"search", "xyzzy"}, 0},

        {"recipes takes no arguments", p + QStringList{"recipes", "all"}, 2, {}, "usage: recipes"},
        {"search without a query",
         p + QStringList{"search"},
         2,
         {},
         "usage: search QUERY [--tag T]... [--min-rating N] [--limit N]"},
        {"two queries", p + QStringList{"search", "soup", "tart"}, 2, {}, "usage: search QUERY"},
        {"a rating that is not a number",
         p + QStringList{"search", "soup", "--min-rating", "high"},
         2,
         {},
         "--min-rating needs a whole number"},
        {"a negative limit",
         p + QStringList{"search", "soup", "--limit", "-1"},
         2,
         {},
         "--limit needs a whole number of at least 0"},
        {"a limit without its number",
         p + QStringList{"search", "soup", "--limit"},
         2,
         {},
         "--limit needs a whole number of at least 0"},
    });
}

} // namespace
