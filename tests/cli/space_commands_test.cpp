// The space commands: three people's profiles share a grocery list and a month plan through
// the real relay executable; an invite works once; a removed member follows no more.
#include "cli_table.h"
#include "relay_process.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

using pantrel::test::CliTable;

// Searches the output of space list, where each line is a space with its own members array. The
// first member with the exact name wins, so with two members of one name the later one is not
// found.
QString memberIdNamed(const pantrel::test::CliRun& list, const QString& name)
{
    // A line without members yields an empty array and is simply passed over.
    for (const QJsonObject& space : list.lines)
        for (const QJsonValue& m : space.value("members").toArray())
            if (m.toObject().value("name").toString() == name)
                return m.toObject().value("id").toString();
    // An empty id means no such member; the caller has to test for it before using the result.
    return {};
}

// One profile goes through a space's life with no relay given: created, invited to, refused its
// own invite, then left. The refusals here are thus decided on the device itself.
TEST(CliSpaceCommands, RefusalsWithoutARelay)
{
    CliTable table;
    // This defines the placeholder {a} as a path of its own, in place of the {profile} used by the
    // other tests.
    table.set("a", table.path("a"));
    const QStringList a{"--profile", "{a}"};
    // The order follows the state of the space. The link must be captured while Anna is a member,
    // so that joining with it meets "already in this space". After leaving, the space is still
    // listed, as left and without members, but creating a list in it is refused with the same
    // message as for an unknown id. Text that is no invite and an invite link with unusable
    // contents get different messages.
    table.check({
        {"a space",
         a + QStringList{"space", "create", "Home", "--as", "Anna"},
         0,
         {R"({"id":"*"})"},
         {},
         -1,
         {{"space", "id"}}},
        {"a blank name", a + QStringList{"space", "create", "  "}, 1, {}, "Give the space a name"},
        {"an invite of no time",
         a + QStringList{"space", "invite", "{space}", "--expires-hours", "0"},
         1,
         {},
         "An invite lasts from 1 hour to 1 year."},
        {"an invite of an unknown space",
         a + QStringList{"space", "invite", "AAAAAAAAAAAAAAAAAAAAAA"},
         1,
         {},
         "This device is not a member of that space."},
        {"not an invite",
         a + QStringList{"space", "join", "hello"},
         1,
         {},
         "This is not a household invite."},
        {"a damaged link",
         a + QStringList{"space", "join", "https://pantrel.app/join#invite=AQID"},
         1,
         {},
         "This invite link is damaged. Ask for a new one."},
        {"its own space again",
         a + QStringList{"space", "invite", "{space}"},
         0,
         {R"({"link":"*"})"},
         {},
         -1,
         {{"link", "link"}}},
        {"joining a space one is in",
         a + QStringList{"space", "join", "{link}"},
         1,
         {},
         "You are already in this space."},
        {"a list in an unknown space",
         a + QStringList{"grocery", "create-list", "Shop", "--space", "AAAAAAAAAAAAAAAAAAAAAA"},
         1,
         {},
         "No such space on this device"},
        {"the space listed",
         a + QStringList{"space", "list"},
         0,
         {R"({"id":"{space}","name":"Home","state":"active",
              "members":[{"name":"Anna","status":"member","me":true}]})"}},
        {"leaving", a + QStringList{"space", "leave", "{space}"}, 0, {R"({"id":"{space}"})"}},
        {"the space left",
         a + QStringList{"space", "list"},
         0,
         {R"({"id":"{space}","state":"left","members":[]})"}},
        {"the list gone with it",
         a + QStringList{"grocery", "create-list", "Shop", "--space", "{space}"},
         1,
         {},
         "No such space on this device"},
    });
}

// Anna creates and fills a space, Ben joins and ticks an item, Cy is turned away, and Ben is
// removed. Changes travel between the profiles only through the relay, so the place of each sync
// decides what the next case can see.
TEST(CliSpaceCommands, ThreePeopleShareAListAndAPlan)
{
#ifndef PANTREL_RELAY_PATH
    // The rest has to be compiled out, not just skipped at run time, because RelayProcess is
    // defined only when PANTREL_RELAY_PATH is.
    GTEST_SKIP() << "this build has no relay";
#else
    // Declared before the relay so that it is destroyed after it: the relay process, whose
    // database lies under a path from this table, is stopped first.
    CliTable table;
    pantrel::test::RelayProcess relay;
    // Start returns false if the process does not launch, stays silent for 10 seconds or prints no
    // usable port. The cases below would all fail without it, so the test ends here and shows the
    // relay's error output.
    ASSERT_TRUE(relay.start(table.path("relay.db")))
        << relay.process.readAllStandardError().toStdString();
    // The relay picks its own port, so the address can be set only after a successful start.
    table.set("relay", QStringLiteral("ws://127.0.0.1:%1").arg(relay.port));
    for (const char* who : {"a", "b", "c"})
        table.set(who, table.path(who));
    const QStringList a{"--profile", "{a}"}, b{"--profile", "{b}"}, c{"--profile", "{c}"};
    // A whole command, appended to a profile for the cases that only synchronise.
    const QStringList sync{"sync", "--relay", "{relay}", "--token", "secret"};
    // The same options without the command word, for space join, which contacts the relay itself.
    const QStringList viaRelay{"--relay", "{relay}", "--token", "secret"};

    // Anna must sync before Ben joins, or the relay would have nothing of hers to give him. Ben's
    // tick then needs two syncs in this order: his to send it, Anna's to fetch it. He ticks "2 cup
    // flour" while the list shows "2 cups flour", so check takes a different form of the item than
    // its display name. Cy tries the link after Ben has used it, and the refusal leaves no list on
    // Cy's device. Anna's recipe is not copied into Ben's library, though the shared plan can
    // still name it.
    table.check({
        {"a household",
         a + QStringList{"space", "create", "Berg household", "--as", "Anna Berg"},
         0,
         {R"({"id":"*"})"},
         {},
         -1,
         {{"space", "id"}}},
        {"a shared list",
         a + QStringList{"grocery", "create-list", "Weekly shop", "--space", "{space}"},
         0,
         {R"({"id":"*"})"},
         {},
         -1,
         {{"list", "id"}}},
        {"an item",
         a + QStringList{"grocery", "add", "{list}", "2 cups flour"},
         0,
         {R"({"id":"*"})"}},
        {"a recipe of Anna's",
         a + QStringList{"insert", "recipes", R"({"title":"Lentil Soup","method":"","rating":0})"},
         0,
         {R"({"id":"*"})"},
         {},
         -1,
         {{"soup", "id"}}},
        {"planned in the household",
         a + QStringList{"plan", "add", "2026-12-20", "{soup}", "dinner", "--space", "{space}"},
         0,
         {R"({"id":"*"})"}},
        {"an invite",
         a + QStringList{"space", "invite", "{space}", "--expires-hours", "48"},
         0,
         {R"({"link":"*"})"},
         {},
         -1,
         {{"link", "link"}}},
        {"Anna syncs", a + sync, 0, {R"({"sent":"*"})"}},
        {"Ben joins",
         b + QStringList{"space", "join", "{link}", "--as", "Ben"} + viaRelay,
         0,
         {R"({"id":"{space}","name":"Berg household"})"}},
        {"Ben sees the household",
         b + QStringList{"space", "list"},
         0,
         {R"({"id":"{space}","state":"active","members":[{"name":"Anna Berg"},{"name":"Ben","me":true}]})"}},
        {"Ben sees the list",
         b + QStringList{"grocery", "show", "{list}"},
         0,
         {R"({"displayName":"2 cups flour","isChecked":false})"}},
        {"Ben's library holds no copy", b + QStringList{"recipes"}, 0, {}, {}, 0},
        {"Cy reuses Ben's invite",
         c + QStringList{"space", "join", "{link}", "--as", "Cy"} + viaRelay,
         1,
         {},
         "This invite has already been used. Ask for a new one."},
        {"Cy holds nothing of it",
         c + QStringList{"grocery", "show", "{list}"},
         1,
         {},
         "Grocery list not found"},
        {"Ben ticks in the shop",
         b + QStringList{"grocery", "check", "{list}", "2 cup flour"},
         0,
         {R"({"isChecked":true})"}},
        {"Ben syncs", b + sync, 0, {R"({"sent":"*"})"}},
        {"Anna syncs again", a + sync, 0, {R"({"sent":"*"})"}},
        {"Anna sees the tick",
         a + QStringList{"grocery", "show", "{list}"},
         0,
         {R"({"displayName":"2 cups flour","isChecked":true})"}},
    });

    // The shared plan: Ben's month of the household names Anna's recipe.
    const auto month =
        table.check({"Ben's household month",
                     b + QStringList{"plan", "month", "2026-12", "--space", "{space}"},
                     0,
                     {},
                     {},
                     35});
    // Starts as false so that a month lacking 2026-12-20 fails the test too.
    bool planned = false;
    // If that day has no meals, first gives an undefined value, whose object is empty and whose
    // name cannot equal "Lentil Soup"; planned then stays false without a separate check.
    for (const QJsonObject& day : month.lines)
        if (day.value("date").toString() == QLatin1String("2026-12-20"))
            planned = day.value("meals").toArray().first().toObject().value("recipeName") ==
                      QLatin1String("Lentil Soup");
    EXPECT_TRUE(planned) << month.describe();
    // The same month without --space reads Ben's personal plan. It still has 35 cells, two before
    // and two after the 31 days of December, but Anna's dinner must not appear in it.
    const auto mine = table.check({"Ben's own month stays empty",
                                   b + QStringList{"plan", "month", "2026-12"},
                                   0,
                                   {},
                                   {},
                                   35});
    // Checks each cell, so a meal shown on a wrong day is caught as well.
    for (const QJsonObject& day : mine.lines)
        EXPECT_TRUE(day.value("meals").toArray().isEmpty()) << mine.describe();

    // Anna removes Ben: the household moves to a new key without him.
    const auto list =
        table.check({"Anna's household", a + QStringList{"space", "list"}, 0, {"{}"}});
    // Ben's member id was made when he joined, so it is looked up in Anna's listing and stored by
    // hand for the {ben} placeholder below.
    table.set("ben", memberIdNamed(list, QStringLiteral("Ben")));
    // With an empty id the removal would not name Ben, and the cases after it would fail for a
    // misleading reason.
    ASSERT_FALSE(table.value("ben").isEmpty()) << list.describe();
    // Removing Ben returns a new space id, kept as {moved}; Anna's household now goes by it, while
    // {list} still finds her list. She adds the milk after the removal and syncs before Ben does,
    // so his sync can bring him the news. He still sees the old {space}, now marked removed, and
    // the flour he already had. Anna's list shows the milk together with the flour, whose tick has
    // survived the move.
    table.check({
        {"Ben removed",
         a + QStringList{"space", "remove", "{space}", "{ben}"},
         0,
         {R"({"id":"*"})"},
         {},
         -1,
         {{"moved", "id"}}},
        {"Anna adds after",
         a + QStringList{"grocery", "add", "{list}", "1 l milk"},
         0,
         {R"({"id":"*"})"}},
        {"Anna syncs the move", a + sync, 0, {R"({"sent":"*"})"}},
        {"Ben syncs", b + sync, 0, {R"({"sent":"*"})"}},
        {"Ben learns it",
         b + QStringList{"space", "list"},
         0,
         {R"({"id":"{space}","state":"removed","problem":"You were removed from this space."})"}},
        {"Ben keeps what he had, nothing after",
         b + QStringList{"grocery", "show", "{list}"},
         0,
         {R"({"displayName":"2 cups flour"})"}},
        {"Anna follows the new key",
         a + QStringList{"space", "list"},
         0,
         {R"({"id":"{moved}","name":"Berg household","state":"active",
              "members":[{"name":"Anna Berg","status":"member"},{"name":"Ben","status":"removed"}]})"}},
        {"Anna's list carried over",
         a + QStringList{"grocery", "show", "{list}"},
         0,
         {R"({"displayName":"1 l milk"})", R"({"displayName":"2 cups flour","isChecked":true})"}},
    });
#endif
}

} // namespace
