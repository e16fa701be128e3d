// The import commands: read-paprika and import of a Paprika archive, extract and import of
// saved pages and of addresses a local HTTP server answers.
#include "cli_table.h"
#include "fixtures/archive_builder.h"
#include "http_test_server.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

using pantrel::test::CliTable;
using pantrel::test::HttpTestResponse;
using pantrel::test::HttpTestServer;
namespace fixtures = pantrel::import::fixtures;

// Encodes a plain 64 by 48 picture in memory, so the tests have real JPEG data without a picture
// file on disk.
QByteArray jpeg(const QColor& colour)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// Makes one archive entry: a JSON object compressed with gzip. The fields differ in form from what
// the rows expect back: the ingredients are one string with line breaks and return as a list ("1
// can beans\n2 cups stock" gives two elements), and the rating of 4 returns as 8.
QByteArray paprikaRecipe(const QString& name, const QString& ingredients, const QByteArray& photo)
{
    QJsonObject recipe{{"uid", name.toUpper()},
                       {"name", name},
                       {"ingredients", ingredients},
                       {"directions", "Simmer 20 minutes."},
                       {"servings", "4"},
                       {"rating", 4},
                       {"categories", QJsonArray{"Dinner"}},
                       {"created", "2026-01-02 10:00:00"}};
    // JSON cannot hold raw bytes, so the photo goes in as base64. An empty photo leaves the key
    // out, and the reader's row then expects a null imageData, as for Dal.
    if (!photo.isEmpty())
        recipe.insert("photo_data", QString::fromLatin1(photo.toBase64()));
    return fixtures::gzip(QJsonDocument(recipe).toJson(QJsonDocument::Compact));
}

// Returns void because ASSERT_TRUE needs that. A failed open leaves only this helper, not the test
// that called it. The file is flushed and closed on return, before a command reads it.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The body holds only a heading, so ingredients, steps and times can come only from the JSON-LD
// block; its "PT40M" is expected back as "40 min". The image address is filled in at %1, which
// lets one page serve as a saved file with a relative name and as a served page with a full
// address.
QByteArray recipePage(const QString& imageAddress)
{
    return QStringLiteral(
               R"(<!doctype html><html><head><title>Lentil Soup</title>
<script type="application/ld+json">{"@context":"https://schema.org","@type":"Recipe",
"name":"Lentil Soup","image":"%1","recipeIngredient":["1 cup lentils","4 cups water"],
"recipeInstructions":[{"@type":"HowToStep","text":"Rinse the lentils."},
{"@type":"HowToStep","text":"Simmer 30 minutes."}],"totalTime":"PT40M","recipeYield":"4"}
</script></head><body><h1>Lentil Soup</h1></body></html>)")
        .arg(imageAddress)
        .toUtf8();
}

// Has a heading and text but no recipe data. It is used both as a saved file and as a served page,
// and both must end with exit code 3.
const QByteArray kBlogPage = "<html><body><h1>Our holiday</h1><p>No recipe here.</p></body></html>";

TEST(CliImportCommands, ArchivesPagesAndAddresses)
{
    // Lives in the test's own process and must outlast the rows that fetch from it. Its addresses
    // are asked for only after listen() has succeeded.
    HttpTestServer server;
    ASSERT_TRUE(server.listen());
    const QByteArray photo = jpeg(QColor(200, 80, 60));
    server.route("/photo.jpg", HttpTestResponse::text(photo, "image/jpeg"));
    server.route("/soup", HttpTestResponse::text(recipePage(server.url("/photo.jpg").toString()),
                                                 "text/html; charset=utf-8"));
    server.route("/blog", HttpTestResponse::text(kBlogPage, "text/html"));
    // A 404 answer has to end like a page without a recipe, with exit code 3 and the same message.
    HttpTestResponse missing = HttpTestResponse::text("not here", "text/plain");
    missing.status = 404;
    server.route("/missing", missing);

    CliTable table;
    // The value ends with a slash, so rows write "{server}soup" without adding one.
    table.set("server", server.url("/").toString());
    // The order of the entries matters: the progress rows expect Bean Soup as the first file done
    // and Dal as the second. Only Bean Soup carries a photo.
    write(table.path("two.paprikarecipes"),
          fixtures::zip({{"Bean Soup.paprikarecipe",
                          paprikaRecipe("Bean Soup", "1 can beans\n2 cups stock", photo)},
                         {"Dal.paprikarecipe", paprikaRecipe("Dal", "1 cup lentils", {})}}));
    write(table.path("notzip.paprikarecipes"), "hello");
    // The image name is relative here, and the row for the saved page expects it back unchanged as
    // "photo.jpg", while the served page yields a full address.
    write(table.path("soup.html"), recipePage(QStringLiteral("photo.jpg")));
    write(table.path("blog.html"), kBlogPage);

    const QStringList p{"--profile", "{profile}"};
    // The rows build on one profile, so their counts add up. The archive brings two recipes and
    // one image; the address then adds one of each, giving three recipes and two images. Line
    // counts must match exactly, so a failed import in between that stored something would make a
    // later listing fail. Exit code 1 stands for a file that cannot be read or is no archive, 2
    // for wrong usage and 3 for a page without a recipe. The id kept as "soup" ties the second
    // image and the last recipe to the imported address.
    table.check({
        {"the reader's messages",
         {"read-paprika", "{dir}/two.paprikarecipes"},
         0,
         {R"({"type":"progress","progress":{"phase":"extracting","extracted":0,"total":2}})",
          R"({"type":"progress","progress":{"phase":"extracting","extracted":1,"total":2,
              "currentFile":"Bean Soup.paprikarecipe"}})",
          R"({"type":"progress","progress":{"extracted":2,"currentFile":"Dal.paprikarecipe"}})",
          R"({"type":"batch","recipes":[
              {"title":"Bean Soup","ingredients":["1 can beans","2 cups stock"],
               "directions":"Simmer 20 minutes.","rating":8,"servings":"4",
               "categories":["Dinner"],"imageData":"*"},
              {"title":"Dal","ingredients":["1 cup lentils"],"imageData":null}]})",
          R"({"type":"complete","totalRecipes":2})"}},
        {"a file that is not an archive",
         {"read-paprika", "{dir}/notzip.paprikarecipes"},
         1,
         {R"({"type":"error","message":"Not a zip archive"})"}},
        {"reading a file that does not exist",
         {"read-paprika", "{dir}/none.paprikarecipes"},
         1,
         {},
         "Failed to read file: No such file or directory"},
        {"read-paprika without a file", {"read-paprika"}, 2, {}, "usage: read-paprika FILE"},

        {"an archive imported",
         p + QStringList{"import", "{dir}/two.paprikarecipes"},
         0,
         {R"({"success":true,"imported":2,"failed":0,"errors":[]})"},
         R"({"currentRecipe":"","inserted":2,"phase":"inserting","total":2})"},
        {"its recipes",
         p + QStringList{"recipes"},
         0,
         {R"({"title":"Bean Soup","tags":["Dinner"],"ingredients":["1 can beans","2 cups stock"],
              "imageIds":["*"],"rating":8})",
          R"({"title":"Dal","imageIds":[]})"}},
        {"its photo", p + QStringList{"dump", "images"}, 0, {R"({"relation":"*","image":"*"})"}},
        {"an archive that is not one",
         p + QStringList{"import", "{dir}/notzip.paprikarecipes"},
         1,
         {R"({"success":false,"imported":0,"failed":1,"errors":["Not a zip archive"]})"}},
        {"importing a file that does not exist",
         p + QStringList{"import", "{dir}/none.zip"},
         1,
         {},
         "Failed to read file: No such file or directory"},
        {"import without a file", p + QStringList{"import"}, 2, {}, "usage: import FILE|URL"},

        {"a saved page",
         {"extract", "{dir}/soup.html"},
         0,
         {R"({"title":"Lentil Soup","ingredients":["1 cup lentils","4 cups water"],
              "instructions":"<ol><li><p>Rinse the lentils.</p></li><li><p>Simmer 30 minutes.</p></li></ol>",
              "totalTime":"40 min","servings":"4","rating":0,"categories":[],
              "images":["photo.jpg"]})"}},
        {"a saved page without a recipe",
         {"extract", "{dir}/blog.html"},
         3,
         {},
         "Could not extract a recipe from this page."},
        {"extracting a file that does not exist",
         {"extract", "{dir}/none.html"},
         1,
         {},
         "Failed to read file: No such file or directory"},
        {"an address",
         {"extract", "{server}soup"},
         0,
         {R"({"title":"Lentil Soup","images":["{server}photo.jpg"]})"}},
        {"an address without a recipe",
         {"extract", "{server}blog"},
         3,
         {},
         "Could not extract a recipe from this page."},
        {"an address that answers 404",
         {"extract", "{server}missing"},
         3,
         {},
         "Could not extract a recipe from this page."},
        {"extract without an argument", {"extract"}, 2, {}, "usage: extract FILE|URL"},

        {"an address imported",
         p + QStringList{"import", "{server}soup"},
         0,
         {R"({"id":"*","title":"Lentil Soup"})"},
         {},
         -1,
         {{"soup", "id"}}},
        {"with its photo",
         p + QStringList{"dump", "images"},
         0,
         {R"({"relation":"*"})", R"({"relation":"*","relationId":"{soup}","image":"*"})"}},
        {"an address without a recipe imported",
         p + QStringList{"import", "{server}blog"},
         3,
         {},
         "Could not extract a recipe from this page. Make sure the URL points to a recipe."},
        {"every recipe",
         p + QStringList{"recipes"},
         0,
         {R"({"title":"Bean Soup"})", R"({"title":"Dal"})",
          R"({"id":"{soup}","title":"Lentil Soup","ingredients":["1 cup lentils","4 cups water"],
              "imageIds":["*"]})"}},
    });
    // Two rows load the soup page, one with extract and one with import. A count of 1 therefore
    // also shows that extract only reports the image's address, and that import fetches the photo
    // once.
    EXPECT_EQ(server.requestCount("/photo.jpg"), 1) << "the imported page's photo was downloaded";
}

} // namespace
