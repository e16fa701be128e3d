// The command line's own surface and the store commands: owner, restore, insert, update and
// dump on a real profile, with the store's validation and the usage errors.
#include "cli_table.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using pantrel::test::CliTable;

// Exit code 2 marks a usage error and 0 a successful answer. An unknown command is answered with
// its name and with the command list: the second and third rows look for different parts of the
// answer to bogus. Leaving out the command is an error too, with or without --profile, whereas
// --help asks for the same kind of list and succeeds.
TEST(CliCommandLine, AnswersUnknownAndMissingCommandsWithItsUsage)
{
    CliTable table;
    table.check({
        {"no command", {}, 2, {}, "usage: pantrel-cli [--profile DIR] COMMAND [ARGS]"},
        {"an unknown command",
         {"--profile", "{profile}", "bogus"},
         2,
         {},
         "unknown command: bogus"},
        {"the usage lists every command", {"bogus"}, 2, {}, "sync --relay URL [--token T]"},
        {"--help lists the commands, successfully", {"--help"}, 0, {}, "  owner [--show-phrase]"},
        {"--profile without a command", {"--profile", "{profile}"}, 2, {}, "usage: pantrel-cli"},
    });
    // Two of the rows above name a profile directory, one with an unknown command and one with no
    // command at all. The arguments must therefore be judged before the profile is opened, since
    // opening one creates it.
    EXPECT_FALSE(QFile::exists(table.path("profile"))) << "no profile is made for a usage error";
}

// One recipe is followed through its life: inserted with rating 8, updated to 10, dumped, and
// dumped again after a run of refused writes. The rows depend on their order, because ids and the
// owner captured by early rows fill the {soup}, {tag} and {owner} placeholders of later ones. A
// new row that writes to recipes must go where neither dump of that table would notice it, or the
// expected dumps must change with it.
TEST(CliStoreCommands, WriteReadAndRefuseRows)
{
    CliTable table;
    // The exit codes separate two layers. Code 2 means the command line could not turn its
    // arguments into a request: a missing argument, JSON that is no object, or a value such as
    // true that is neither null, number nor text. Code 1 means the request was well formed and
    // then refused, as with an unknown table, a missing rating or isDeleted 2. In expected output
    // a "*" stands for a value that differs on each run, such as an id or a time. The last dump
    // still expects Lentil Soup with rating 10, so the refused updates left no mark.
    table.check({
        {"the owner of a new profile",
         {"--profile", "{profile}", "owner"},
         0,
         {R"({"ownerId":"*"})"},
         {},
         -1,
         {{"owner", "ownerId"}}},
        {"the phrase only when asked",
         {"--profile", "{profile}", "owner", "--show-phrase"},
         0,
         {R"({"ownerId":"{owner}","phrase":"*"})"},
         {},
         -1,
         {{"phrase", "phrase"}}},
        {"a misplaced --profile is refused",
         {"owner", "--profile", "{profile}", "--show-phrase"},
         2,
         {},
         "usage: owner [--show-phrase]"},
        {"an insert prints the new id",
         {"--profile", "{profile}", "insert", "recipes",
          R"({"title":"Lentil Soup","method":"<p>Simmer.</p>","rating":8,"servings":"4"})"},
         0,
         {R"({"id":"*"})"},
         {},
         -1,
         {{"soup", "id"}}},
        {"an update names its row",
         {"--profile", "{profile}", "update", "recipes", R"({"id":"{soup}","rating":10})"},
         0,
         {R"({"id":"{soup}"})"}},
        {"a second row",
         {"--profile", "{profile}", "insert", "recipeTags",
          R"({"recipeId":"{soup}","tag":"Winter"})"},
         0,
         {R"({"id":"*"})"},
         {},
         -1,
         {{"tag", "id"}}},
        {"dump prints live rows with their system columns",
         {"--profile", "{profile}", "dump", "recipes"},
         0,
         {R"({"id":"{soup}","createdAt":"*","updatedAt":"*","isDeleted":null,"ownerId":"{owner}",
              "title":"Lentil Soup","description":null,"method":"<p>Simmer.</p>","rating":10,
              "servings":"4"})"}},
        {"a deleted row leaves the dump",
         {"--profile", "{profile}", "update", "recipeTags", R"({"id":"{tag}","isDeleted":1})"},
         0,
         {R"({"id":"{tag}"})"}},
        {"an empty table", {"--profile", "{profile}", "dump", "recipeTags"}, 0},

        {"JSON that does not parse",
         {"--profile", "{profile}", "insert", "recipes", "{title"},
         2,
         {},
         "JSON must be an object of column values"},
        {"JSON that is not an object",
         {"--profile", "{profile}", "insert", "recipes", "[1]"},
         2,
         {},
         "JSON must be an object of column values"},
        {"a value of no store type",
         {"--profile", "{profile}", "insert", "recipes", R"({"title":"X","rating":true})"},
         2,
         {},
         "rating: values must be null, numbers or texts"},
        {"an unknown table",
         {"--profile", "{profile}", "insert", "pantry", R"({"name":"x"})"},
         1,
         {},
         "ValidationError: Unknown table pantry"},
        {"a required column missing",
         {"--profile", "{profile}", "insert", "recipes", R"({"title":"X","method":"m"})"},
         1,
         {},
         "ValidationError: recipes.rating is required"},
        {"an empty short text",
         {"--profile", "{profile}", "insert", "recipes", R"({"title":"","method":"m","rating":1})"},
         1,
         {},
         "recipes.title must be short text (1 to 1000 characters)"},
        {"a column the table lacks",
         {"--profile", "{profile}", "update", "recipes", R"({"id":"{soup}","colour":"red"})"},
         1,
         {},
         "\"colour\" is not a writable column of recipes"},
        {"an update without its id",
         {"--profile", "{profile}", "update", "recipes", R"({"rating":1})"},
         1,
         {},
         "An update must contain the row id"},
        {"isDeleted must be a flag",
         {"--profile", "{profile}", "update", "recipes", R"({"id":"{soup}","isDeleted":2})"},
         1,
         {},
         "isDeleted must be 0 or 1"},
        {"insert without its JSON",
         {"--profile", "{profile}", "insert", "recipes"},
         2,
         {},
         "usage: insert TABLE JSON"},
        {"update without arguments",
         {"--profile", "{profile}", "update"},
         2,
         {},
         "usage: update TABLE JSON"},
        {"dump of an unknown table",
         {"--profile", "{profile}", "dump", "pantry"},
         1,
         {},
         "Unknown table pantry"},
        {"dump without a table", {"--profile", "{profile}", "dump"}, 2, {}, "usage: dump TABLE"},
        {"refused writes changed nothing",
         {"--profile", "{profile}", "dump", "recipes"},
         0,
         {R"({"id":"{soup}","title":"Lentil Soup","rating":10})"}},
    });
}

// Restoring replaces the owner of a profile and drops the rows it held. The test needs two
// profiles: one lends its phrase, the other has a row of its own to lose.
TEST(CliStoreCommands, RestoreTakesAnotherOwnersPhrase)
{
    CliTable table;
    // The second directory gets a placeholder of its own, so that rows can name either profile. It
    // must be set before the first row, which already uses {other}.
    table.set("other", table.path("other"));
    // The first row captures the other owner's id and phrase, which the later rows rely on. The
    // grocery list is inserted before the restore, because an empty dump at the end proves nothing
    // unless there was something to remove. Both refused phrases come before the valid one, and a
    // restore without words gives exit code 1 with the invalid phrase message, not a usage error
    // with 2. After the successful restore, owner must report the other id, which shows that the
    // change outlasts the command that made it.
    table.check({
        {"the other profile's phrase",
         {"--profile", "{other}", "owner", "--show-phrase"},
         0,
         {R"({"ownerId":"*","phrase":"*"})"},
         {},
         -1,
         {{"otherOwner", "ownerId"}, {"phrase", "phrase"}}},
        {"this profile's own row",
         {"--profile", "{profile}", "insert", "groceryLists", R"({"name":"Weekly"})"},
         0,
         {R"({"id":"*"})"}},
        {"an invalid phrase",
         {"--profile", "{profile}", "restore", "not", "a", "phrase"},
         1,
         {},
         "Invalid mnemonic phrase. Please check and try again."},
        {"no phrase", {"--profile", "{profile}", "restore"}, 1, {}, "Invalid mnemonic phrase."},
        {"the phrase as one argument",
         {"--profile", "{profile}", "restore", "{phrase}"},
         0,
         {R"({"ownerId":"{otherOwner}"})"}},
        {"the profile now belongs to that owner",
         {"--profile", "{profile}", "owner"},
         0,
         {R"({"ownerId":"{otherOwner}"})"}},
        {"and holds none of its former data",
         {"--profile", "{profile}", "dump", "groceryLists"},
         0},
    });
    // The phrase as separate words, as a shell splits it unquoted.
    table.check(
        {"the phrase as words",
         QStringList{"--profile", "{profile}", "restore"} + table.value("phrase").split(u' '),
         0,
         {R"({"ownerId":"{otherOwner}"})"}});
}

// A profile whose owner's keys are gone: every command that opens it says why and stops.
TEST(CliStoreCommands, AProfileWithoutItsKeysFailsWithTheStoresError)
{
    CliTable table;
    // Any command that opens the profile would do here; owner creates it together with the
    // credentials file that the next step removes.
    table.check({"a profile", {"--profile", "{profile}", "owner"}, 0, {R"({"ownerId":"*"})"}});
    // The removal fails if the file is not there, which also pins down where the keys are kept. It
    // has to stop the test, because with the keys still in place the commands below would not meet
    // the error they are meant to show.
    ASSERT_TRUE(QFile::remove(table.path("profile/credentials.json")));
    // Every row passes complete arguments, such as a month for plan month and a query for
    // magazine-create. A row with a missing argument could end in a usage error with code 2 and
    // would say nothing about the keys. Reading and writing commands are both listed, and each
    // must fail with code 1 and the same message.
    table.check({
        {"owner", {"--profile", "{profile}", "owner"}, 1, {}, "The owner's keys are missing"},
        {"dump",
         {"--profile", "{profile}", "dump", "recipes"},
         1,
         {},
         "The owner's keys are missing"},
        {"insert",
         {"--profile", "{profile}", "insert", "groceryLists", R"({"name":"x"})"},
         1,
         {},
         "The owner's keys are missing"},
        {"sync-link",
         {"--profile", "{profile}", "sync-link"},
         1,
         {},
         "The owner's keys are missing"},
        {"grocery lists",
         {"--profile", "{profile}", "grocery", "lists"},
         1,
         {},
         "The owner's keys are missing"},
        {"plan month",
         {"--profile", "{profile}", "plan", "month", "2025-06"},
         1,
         {},
         "The owner's keys are missing"},
        {"recipes", {"--profile", "{profile}", "recipes"}, 1, {}, "The owner's keys are missing"},
        {"magazines",
         {"--profile", "{profile}", "magazines"},
         1,
         {},
         "The owner's keys are missing"},
        {"magazine-create",
         {"--profile", "{profile}", "magazine-create", "Soups", R"({"query":"soup"})"},
         1,
         {},
         "The owner's keys are missing"},
        {"menus", {"--profile", "{profile}", "menus"}, 1, {}, "The owner's keys are missing"},
        {"export",
         {"--profile", "{profile}", "export", "{dir}/out.html"},
         1,
         {},
         "The owner's keys are missing"},
    });
    // The export row was given this target. A failed export must not leave a file behind, not even
    // an empty one that could pass for a finished export.
    EXPECT_FALSE(QFile::exists(table.path("out.html")));
}

} // namespace
