// The sync command: two profiles of one owner reconciled through the real relay executable
// on 127.0.0.1 with a SQLite database.
#include "cli_table.h"
#include "relay_process.h"

#include <gtest/gtest.h>

namespace {

using pantrel::test::CliTable;

// The rows tell one story in order: device a writes and sends, device b takes over the owner and
// receives, then an update travels back. Each sync reports how many changes went each way, so the
// counts show that nothing is sent twice.
TEST(CliSyncCommands, TwoProfilesMeetThroughARelay)
{
#ifndef PANTREL_RELAY_PATH
    // Skipping ends the test here and reports it as skipped, so a build without the relay does not
    // look as if syncing had been tested.
    GTEST_SKIP() << "this build has no relay";
#else
    CliTable table;
    pantrel::test::RelayProcess relay;
    // Without a running relay each sync row would fail for the wrong reason, so the test stops and
    // shows what the relay wrote to its error output.
    ASSERT_TRUE(relay.start(table.path("relay.db")))
        << relay.process.readAllStandardError().toStdString();
    // The port is read only after the relay has started.
    table.set("relay", QStringLiteral("ws://127.0.0.1:%1").arg(relay.port));
    table.set("a", table.path("a"));
    table.set("b", table.path("b"));
    // The placeholders stay unfilled in these lists; they are replaced when a row runs.
    const QStringList a{"--profile", "{a}"};
    const QStringList b{"--profile", "{b}"};
    // Two inserts on a give sent 2, and b receives the same 2. One changed rating on b gives sent
    // 1 there and received 1 on a, after which a further sync reports 0 and 0. Device b must
    // restore the phrase before its first sync, since the rows belong to that owner. The row
    // without a token runs after several syncs that passed one, so it also shows that --token is
    // not remembered. Failed syncs exit with 1, malformed options with 2.
    table.check({
        {"the first device's phrase",
         a + QStringList{"owner", "--show-phrase"},
         0,
         {R"({"ownerId":"*","phrase":"*"})"},
         {},
         -1,
         {{"phrase", "phrase"}, {"owner", "ownerId"}}},
        {"a recipe",
         a + QStringList{"insert", "recipes",
                         R"({"title":"Soup","method":"<p>Boil.</p>","rating":4})"},
         0,
         {R"({"id":"*"})"},
         {},
         -1,
         {{"soup", "id"}}},
        {"a grocery list",
         a + QStringList{"insert", "groceryLists", R"({"name":"Weekly"})"},
         0,
         {R"({"id":"*"})"}},
        {"the first device sends",
         a + QStringList{"sync", "--relay", "{relay}", "--token", "secret"},
         0,
         {R"({"sent":2,"received":0})"}},
        {"the second device takes the owner's phrase",
         b + QStringList{"restore", "{phrase}"},
         0,
         {R"({"ownerId":"{owner}"})"}},
        {"the second device receives",
         b + QStringList{"sync", "--relay", "{relay}", "--token", "secret"},
         0,
         {R"({"sent":0,"received":2})"}},
        {"the rows arrived",
         b + QStringList{"dump", "recipes"},
         0,
         {R"({"id":"{soup}","title":"Soup","ownerId":"{owner}"})"}},
        {"an update on the second device",
         b + QStringList{"update", "recipes", R"({"id":"{soup}","rating":9})"},
         0,
         {R"({"id":"{soup}"})"}},
        {"which it sends",
         b + QStringList{"sync", "--relay", "{relay}", "--token", "secret"},
         0,
         {R"({"sent":1,"received":0})"}},
        {"and the first device receives",
         a + QStringList{"sync", "--relay", "{relay}", "--token", "secret"},
         0,
         {R"({"sent":0,"received":1})"}},
        {"the update arrived",
         a + QStringList{"dump", "recipes"},
         0,
         {R"({"id":"{soup}","rating":9})"}},
        {"nothing left to exchange",
         a + QStringList{"sync", "--relay", "{relay}", "--token", "secret"},
         0,
         {R"({"sent":0,"received":0})"}},

        {"a token the relay refuses",
         a + QStringList{"sync", "--relay", "{relay}", "--token", "wrong"},
         1,
         {},
         "sync failed: "},
        {"no token given or stored",
         a + QStringList{"sync", "--relay", "{relay}"},
         1,
         {},
         "sync failed: "},
        {"a relay that is not there",
         a + QStringList{"sync", "--relay", "ws://127.0.0.1:1", "--token", "secret"},
         1,
         {},
         "sync failed: "},
        {"no relay", a + QStringList{"sync"}, 2, {}, "usage: sync --relay URL [--token T]"},
        {"--relay without its address",
         a + QStringList{"sync", "--relay"},
         2,
         {},
         "usage: sync --relay URL [--token T]"},
        {"an unknown option",
         a + QStringList{"sync", "--relay", "{relay}", "--fast"},
         2,
         {},
         "usage: sync --relay URL [--token T]"},
    });
#endif
}

} // namespace
