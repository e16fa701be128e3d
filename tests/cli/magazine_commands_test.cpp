// The magazine and menu commands on a profile: the magazines as the page lists them,
// creating a smart magazine, and the menus by course.
#include "cli_table.h"

#include <gtest/gtest.h>

namespace {

using pantrel::test::CliCase;
using pantrel::test::CliTable;

// An insert whose new id is kept under `name`.
CliCase insert(const char* what, const QString& table, const QString& json, const QString& name)
{
    // The values are positional, so their order matters: label, arguments, exit status 0, expected
    // output line, no error text, -1 in the place where other cases give a line count such as 35,
    // and the capture. The id is made by the command and cannot be known beforehand, hence the "*"
    // in the expected line. The capture pairs the caller's name with the field "id", which lets a
    // later case write {quick} in its arguments or JSON. A case using such a placeholder must
    // therefore come after the insert that fills it.
    return {what,
            {"--profile", "{profile}", "insert", table, json},
            0,
            {R"({"id":"*"})"},
            {},
            -1,
            {{name, QStringLiteral("id")}}};
}

// The cases build on one another in a single profile. Quick Thai asks for curry, the tag Thai, a
// rating of at least 4 and at most 30 minutes. Both curries meet the first three with their rating
// of 8, but only the 25 minute one is short enough, as 1h 30m is 90 minutes; so the magazine lists
// {quick} alone. Favourites is given {slow} and {gone}, yet lists only {slow}, because {gone} is
// flagged isDeleted before the listing. Favourites comes first since it was inserted after Quick
// Thai.
TEST(CliMagazineCommands, MagazinesAndMenus)
{
    // The criteria are passed as maxTotalTime, tags, query, minRating but are expected back as
    // query, tags, minRating, maxTotalTime, so the stored text does not depend on the order typed.
    // The refusals use exit status 1 for a bad name or bad criteria and 2 for a wrong number of
    // arguments. Two of them sit just past a limit: 1001 characters against 1000, and a rating of
    // 11 against 10. The dump after them must still show only {smart} and {manual}, so a stored
    // magazine added earlier in the table has to be added there too.
    CliTable table;
    // Each profile command is this prefix plus its own words. The menu cases at the end expect
    // eight courses in a set order for each menu, with empty lists where nothing is planned. In
    // Sunday Lunch, Main holds {slow} then {quick}, following the sortOrder values 1000 and 3000.
    // Brunch is not among the eight, so it is appended after Other instead of being dropped.
    // Dessert stays empty because its one item points to the deleted recipe. Picnic, inserted
    // last, is listed first and shows the eight courses with no Brunch.
    const QStringList p{"--profile", "{profile}"};
    // Two live recipes: too few for any automatic magazine, so only stored ones are listed.
    table.check({
        insert(
            "a quick curry", "recipes",
            R"({"title":"Green Curry","method":"<p>Simmer.</p>","rating":8,"totalTime":"25 mins"})",
            "quick"),
        insert("its tag", "recipeTags", R"({"recipeId":"{quick}","tag":"Thai"})", "tag1"),
        insert(
            "a slow curry", "recipes",
            R"({"title":"Slow Curry","method":"<p>Braise.</p>","rating":8,"totalTime":"1h 30m"})",
            "slow"),
        insert("its tag", "recipeTags", R"({"recipeId":"{slow}","tag":"Thai"})", "tag2"),
        insert("a recipe deleted later", "recipes",
               R"({"title":"Gone","method":"<p>x</p>","rating":2})", "gone"),

        {"a smart magazine",
         p + QStringList{"magazine-create", "Quick Thai",
                         R"({"maxTotalTime":"30 mins","tags":["Thai"],
                                                 "query":"curry","minRating":4})"},
         0,
         {R"({"id":"*"})"},
         {},
         -1,
         {{"smart", "id"}}},
        {"its criteria are stored in their order",
         p + QStringList{"dump", "collections"},
         0,
         {R"({"id":"{smart}","name":"Quick Thai","isSmart":1,
              "smartCriteria":"{\"query\":\"curry\",\"tags\":[\"Thai\"],\"minRating\":4,\"maxTotalTime\":\"30 mins\"}"})"}},
        insert("a manual magazine", "collections", R"({"name":"Favourites","isSmart":0})",
               "manual"),
        insert("with the slow curry", "collectionItems",
               R"({"collectionId":"{manual}","recipeId":"{slow}"})", "item1"),
        insert("and a recipe to be deleted", "collectionItems",
               R"({"collectionId":"{manual}","recipeId":"{gone}"})", "item2"),
        {"the deletion",
         p + QStringList{"update", "recipes", R"({"id":"{gone}","isDeleted":1})"},
         0,
         {R"({"id":"{gone}"})"}},
        {"stored magazines, newest first",
         p + QStringList{"magazines"},
         0,
         {R"({"name":"Favourites","kind":"manual","recipeIds":["{slow}"]})",
          R"({"name":"Quick Thai","kind":"smart","recipeIds":["{quick}"]})"}},

        {"a magazine without a name",
         p + QStringList{"magazine-create", "", R"({"query":"soup"})"},
         1,
         {},
         "The magazine needs a name."},
        {"no criterion",
         p + QStringList{"magazine-create", "Empty", "{}"},
         1,
         {},
         "At least one criterion is needed."},
        {"criteria that are not JSON",
         p + QStringList{"magazine-create", "Bad", "soup"},
         1,
         {},
         "The criteria are not valid JSON"},
        {"a rating out of range",
         p + QStringList{"magazine-create", "Bad", R"({"minRating":11})"},
         1,
         {},
         "\"minRating\" must be a whole number from 1 to 10."},
        {"an empty tag list",
         p + QStringList{"magazine-create", "Bad", R"({"tags":[]})"},
         1,
         {},
         "\"tags\" must be a non-empty list of tag texts."},
        {"an unknown criterion",
         p + QStringList{"magazine-create", "Bad", R"({"colour":"red"})"},
         1,
         {},
         "Unknown criterion \"colour\"."},
        {"a name over 1000 characters",
         p + QStringList{"magazine-create", QString(1001, u'n'), R"({"query":"soup"})"},
         1,
         {},
         "The magazine's name is longer than 1000 characters."},
        {"magazine-create without criteria",
         p + QStringList{"magazine-create", "Soups"},
         2,
         {},
         "usage: magazine-create NAME CRITERIA"},
        {"magazines takes no arguments",
         p + QStringList{"magazines", "all"},
         2,
         {},
         "usage: magazines"},
        {"refusals stored nothing",
         p + QStringList{"dump", "collections"},
         0,
         {R"({"id":"{smart}"})", R"({"id":"{manual}"})"}},

        {"no menus yet", p + QStringList{"menus"}, 0},
        // Items carry their sortOrder, as the application writes them (millisecond text);
        // the order among items without one is not defined.
        insert("a menu", "menus", R"({"name":"Sunday Lunch"})", "lunch"),
        insert("a main", "menuItems",
               R"({"menuId":"{lunch}","recipeId":"{slow}","course":"Main","sortOrder":"1000"})",
               "m1"),
        insert("a course from another device", "menuItems",
               R"({"menuId":"{lunch}","recipeId":"{quick}","course":"Brunch","sortOrder":"2000"})",
               "m2"),
        insert("a second main", "menuItems",
               R"({"menuId":"{lunch}","recipeId":"{quick}","course":"Main","sortOrder":"3000"})",
               "m3"),
        insert("an item of a deleted recipe", "menuItems",
               R"({"menuId":"{lunch}","recipeId":"{gone}","course":"Dessert","sortOrder":"4000"})",
               "m4"),
        insert("a newer menu", "menus", R"({"name":"Picnic"})", "picnic"),
        {"menus, newest first, by course",
         p + QStringList{"menus"},
         0,
         {R"({"id":"{picnic}","name":"Picnic",
              "courses":[{"course":"Appetizer","recipeIds":[]},{"course":"Soup","recipeIds":[]},
                         {"course":"Salad","recipeIds":[]},{"course":"Main","recipeIds":[]},
                         {"course":"Side","recipeIds":[]},{"course":"Dessert","recipeIds":[]},
                         {"course":"Drink","recipeIds":[]},{"course":"Other","recipeIds":[]}]})",
          R"({"id":"{lunch}","name":"Sunday Lunch",
              "courses":[{"course":"Appetizer","recipeIds":[]},{"course":"Soup","recipeIds":[]},
                         {"course":"Salad","recipeIds":[]},
                         {"course":"Main","recipeIds":["{slow}","{quick}"]},
                         {"course":"Side","recipeIds":[]},{"course":"Dessert","recipeIds":[]},
                         {"course":"Drink","recipeIds":[]},{"course":"Other","recipeIds":[]},
                         {"course":"Brunch","recipeIds":["{quick}"]}]})"}},
        {"menus takes no arguments", p + QStringList{"menus", "all"}, 2, {}, "usage: menus"},
    });
}

} // namespace
