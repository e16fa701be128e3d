// The export command on a profile: Paprika archives and HTML pages, chosen recipes, and the
// failures that must leave no file behind.
#include "cli_table.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using pantrel::test::CliCase;
using pantrel::test::CliTable;

// Builds a row that stores one record and keeps the id from the answer under `name`. The JSON is
// an argument, so it is expanded too: "{soup}" in an ingredient becomes the recipe's id, which is
// why the recipe's row must run first. The -1 with one expected line demands exactly one line of
// output, and the empty error text demands a silent standard error.
CliCase insert(const char* what, const QString& table, const QString& json, const QString& name)
{
    return {what,
            {"--profile", "{profile}", "insert", table, json},
            0,
            {R"({"id":"*"})"},
            {},
            -1,
            {{name, QStringLiteral("id")}}};
}

// A missing file and an empty one both give an empty array, so a check that some text is absent
// means something only beside one that finds other text in the same file.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(CliExportCommands, ArchivesAndPages)
{
    CliTable table;
    // A second profile folder in the same temporary home, so the import row starts from a profile
    // without the exported recipes.
    table.set("copy", table.path("copy"));
    {
        // The inner scope destroys the QFile, which flushes and closes it before the command runs
        // against the same path.
        QFile kept(table.path("kept.html"));
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
        kept.write("an earlier export");
    }
    const QStringList p{"--profile", "{profile}"};
    // The rows share one profile and run in order. Reading the archive of two recipes back gives
    // five lines: three of progress (0, 1 and 2 done), one batch and one completion. Tomato Soup
    // is inserted first but is expected second, since the order is by title. The chosen export
    // names soup twice and an unknown id once: it reports one exported and one missing, and exits
    // with 1 although it writes the file. Exit code 2 marks wrong usage, 1 an export that failed
    // or was incomplete.
    table.check({
        insert("a recipe", "recipes",
               R"({"title":"Tomato Soup","method":"<p>Blend the tomatoes.</p>","rating":6,
                   "notes":"Freezes well.","nutrition":"120 kcal","servings":"2",
                   "url":"https://example.test/tomato-soup"})",
               "soup"),
        insert("its line", "ingredients", R"({"recipeId":"{soup}","item":"6 tomatoes"})", "i1"),
        insert("its tag", "recipeTags", R"({"recipeId":"{soup}","tag":"Lunch"})", "t1"),
        insert(
            "another recipe", "recipes",
            R"({"title":"Apple Pie","method":"<ol><li>Peel.</li><li>Bake.</li></ol>","rating":10})",
            "pie"),

        {"every recipe as an archive",
         p + QStringList{"export", "{dir}/all.paprikarecipes"},
         0,
         {R"({"file":"{dir}/all.paprikarecipes","format":"paprika","exported":2,"bytes":"*",
              "missing":[]})"},
         R"({"exported":2,"phase":"exporting","total":2})"},
        {"the archive reads back, by title",
         {"read-paprika", "{dir}/all.paprikarecipes"},
         0,
         {R"({"type":"progress"})", R"({"type":"progress"})", R"({"type":"progress"})",
          R"({"type":"batch","recipes":[
              {"title":"Apple Pie","rating":10,"directions":"1. Peel.\n2. Bake."},
              {"title":"Tomato Soup","ingredients":["6 tomatoes"],"categories":["Lunch"],
               "notes":"Freezes well.","nutrition":"120 kcal","servings":"2","rating":6,
               "sourceUrl":"https://example.test/tomato-soup",
               "directions":"Blend the tomatoes."}]})",
          R"({"type":"complete","totalRecipes":2})"}},
        {"and imports into another profile",
         {"--profile", "{copy}", "import", "{dir}/all.paprikarecipes"},
         0,
         {R"({"success":true,"imported":2})"},
         R"("phase":"inserting")"},
        {"as the same recipes",
         {"--profile", "{copy}", "recipes"},
         0,
         {R"({"title":"Apple Pie","rating":10})",
          R"({"title":"Tomato Soup","rating":6,"tags":["Lunch"],"ingredients":["6 tomatoes"]})"}},

        {"a page, by the file's name",
         p + QStringList{"export", "{dir}/all.html"},
         0,
         {R"({"file":"{dir}/all.html","format":"html","exported":2})"},
         R"("phase":"exporting")"},
        {"chosen recipes, in the given order, one missing",
         p + QStringList{"export", "{dir}/chosen.out", "--format", "html", "--recipe", "{soup}",
                         "--recipe", "norecipe", "--recipe", "{soup}"},
         1,
         {R"({"file":"{dir}/chosen.out","format":"html","exported":1,"missing":["norecipe"]})"},
         "no recipe with id norecipe"},
        {"none of the chosen recipes exists",
         p + QStringList{"export", "{dir}/kept.html", "--recipe", "norecipe"},
         1,
         {},
         "Export failed: None of the chosen recipes exist"},
        {"a folder that does not exist",
         p + QStringList{"export", "{dir}/none/all.html"},
         1,
         {},
         "Export failed: "},
        {"an unknown format",
         p + QStringList{"export", "{dir}/x.pdf", "--format", "pdf"},
         2,
         {},
         "unknown format: pdf (paprika or html)"},
        {"no file",
         p + QStringList{"export"},
         2,
         {},
         "usage: export FILE [--format paprika|html] [--recipe ID]..."},
        {"an unknown option",
         p + QStringList{"export", "{dir}/x.html", "--all"},
         2,
         {},
         "usage: export FILE"},
    });

    // The files read from here on are written by the rows above, so these checks must stay after
    // table.check().
    const QByteArray page = contents(table.path("all.html"));
    EXPECT_TRUE(page.contains("Tomato Soup") && page.contains("Apple Pie"));
    EXPECT_TRUE(page.contains("Freezes well.") && page.contains("120 kcal"));
    EXPECT_FALSE(page.contains("<script")) << "the page runs no script";
    // This export ended with exit code 1 because of the unknown id, yet its page must hold the
    // recipe that was found and not the one that was not chosen.
    const QByteArray chosen = contents(table.path("chosen.out"));
    EXPECT_TRUE(chosen.contains("Tomato Soup"));
    EXPECT_FALSE(chosen.contains("Apple Pie"));
    // Comparing the whole content also catches a deleted or truncated file, as contents() would
    // then return an empty array.
    EXPECT_EQ(contents(table.path("kept.html")), "an earlier export")
        << "a failed export leaves an existing file as it was";
    // The unknown format has to be refused before the target file is created.
    EXPECT_FALSE(QFile::exists(table.path("x.pdf")));
}

} // namespace
