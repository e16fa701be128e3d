// Web recipes into a real store, with images from a local HTTP server.
#include "host/net/http_client.h"
#include "http_test_server.h"
#include "import/engine/insert_recipe.h"
#include "recipes/operations/recipe_operations.h"
#include "store_fixture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QThreadPool>

using namespace pantrel::import;
using pantrel::import::testing::StoreFixture;

namespace {

// Encodes the picture in memory, so no test needs an image file on disk. One plain colour
// compresses well, so even a 3000 by 2000 picture stays short as PNG bytes while it still has to
// be decoded at full size.
QByteArray png(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    // The buffer writes into bytes through the pointer, so bytes is filled as a side effect of
    // save; the device has to be open for writing first.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// Adds a local server with two good pictures and one 404 to the fixture's store. Tests about texts
// or options pass an empty downloader and never send a request.
class ExtractedInsertTest : public StoreFixture {
protected:
    void SetUp() override
    {
        // This override hides the base version, so it has to be called by hand; without it store
        // would still be a null pointer when the tests dereference it.
        StoreFixture::SetUp();
        ASSERT_TRUE(server.listen());
        server.route("/a.png", pantrel::test::HttpTestResponse::text(png({40, 30}), "image/png"));
        server.route("/c.png",
                     pantrel::test::HttpTestResponse::text(png({3000, 1500}), "image/png"));
        // The response is built as an ordinary one with a body and then given the error status, so
        // the downloader meets a page that does arrive but must not count as an image.
        auto missing = pantrel::test::HttpTestResponse::text("gone");
        missing.status = 404;
        server.route("/missing.png", missing);
    }

    // Adapts the client's page callback to the form the insertion expects: the body on success,
    // nullopt otherwise. The returned function holds this, so it may only be called while the
    // fixture lives.
    ImageDownloader downloader()
    {
        return [this](const QString& address, std::function<void(std::optional<QByteArray>)> done) {
            client.downloadPage(QUrl(address), [done](const pantrel::host::HttpPage& page) {
                // Integer division accepts the whole range 200 to 299. For /missing.png 404 / 100
                // is 4, so done receives nullopt instead of the text "gone".
                const bool ok = page.ok() && page.head.status / 100 == 2;
                done(ok ? std::optional<QByteArray>(page.body) : std::nullopt);
            });
        };
    }

    // Members are destroyed in reverse order, so the client goes before the server it talks to,
    // and both go before the store in the base class.
    pantrel::test::HttpTestServer server;
    pantrel::host::HttpClient client;
};

TEST_F(ExtractedInsertTest, StoresTheRecipeThenItsImagesOneByOne)
{
    ExtractedRecipe recipe;
    recipe.title = QStringLiteral("Recipe: Pancakes");
    // The text of 1001 characters is missing from the rows checked below, while its two neighbours
    // are stored: an overlong ingredient is dropped alone and does not end the insertion.
    recipe.ingredients = {QStringLiteral("flour"), QString(1001, u'x'), QStringLiteral("milk")};
    recipe.categories = {QStringLiteral("Breakfast")};
    recipe.instructions = QStringLiteral("<p onclick=\"steal()\">Mix<script>evil()</script></p>");
    recipe.rating = 9;
    recipe.servings = QStringLiteral("4 servings");
    // The sort order is the position in this list, not a count of the images that arrived: /a.png
    // gets 0, /missing.png would have had 1 and /c.png gets 2.
    recipe.images = {server.url("/a.png").toString(), server.url("/missing.png").toString(),
                     server.url("/c.png").toString()};
    bool imagesDone = false;
    const QString id =
        insertExtractedRecipe(*store, recipe, QStringLiteral("https://example.org/p"),
                              ImportOptions{true, true}, downloader(), [&] { imagesDone = true; });
    // Visible before any image has arrived.
    EXPECT_EQ(column("SELECT title || '|' || method || '|' || rating || '|' || url FROM recipes"),
              QStringList{"Pancakes|<p>Mix</p>|9|https://example.org/p"});
    EXPECT_EQ(column("SELECT item FROM ingredients ORDER BY item"), (QStringList{"flour", "milk"}));
    EXPECT_EQ(column("SELECT tag FROM recipeTags"), QStringList{"Breakfast"});
    // qWaitFor keeps the event loop running, which the network replies need to be delivered; a
    // plain sleep would block them until the time ran out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return imagesDone; }, 20000));
    EXPECT_EQ(
        column("SELECT sortOrder FROM images WHERE relationId = '" + id + "' ORDER BY sortOrder"),
        (QStringList{"0", "2"})); // the broken second image leaves a gap
}

// The completion callback must stay silent once the store is gone, although the pool finishes its
// work later. The picture comes as a data: address, so nothing has to be downloaded and an empty
// downloader is enough.
TEST_F(ExtractedInsertTest, AStoreClosedWhileAnImageIsPreparedIsLeftAlone)
{
    ExtractedRecipe recipe;
    recipe.title = QStringLiteral("Photo");
    // The large size keeps the pool busy for a while, and the wait below depends on seeing a
    // thread at work.
    recipe.images = {QStringLiteral("data:image/png;base64,") +
                     QString::fromLatin1(png({3000, 2000}).toBase64())};
    bool imagesDone = false;
    insertExtractedRecipe(*store, recipe, std::nullopt, {}, {}, [&] { imagesDone = true; });
    // Once the photo is being compressed on the pool, close the store under it.
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return QThreadPool::globalInstance()->activeThreadCount() > 0; }, 10000));
    // This has to come before processEvents. If the pool's result were delivered first, the
    // insertion could finish in the normal way and the test would prove nothing.
    store.reset();
    // Blocks without running this thread's event loop, so a posted result stays queued until the
    // next line delivers it, when the store is already gone.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents(); // the pool's result, posted before it was done
    EXPECT_FALSE(imagesDone);
}

// An empty title is replaced by a default one, and inserting the same record again adds a second
// row instead of replacing the first. With both options off the rating 9 is stored as 0; the first
// test has both on and keeps its 9.
TEST_F(ExtractedInsertTest, EmptyTitleTwiceGivesTwoImportedRecipes)
{
    ExtractedRecipe recipe;
    recipe.rating = 9;
    for (int i = 0; i < 2; ++i)
        insertExtractedRecipe(*store, recipe, std::nullopt, ImportOptions{false, false}, {});
    // In SQL a null operand makes the whole || chain null, so ifnull is needed to see the other
    // columns beside an absent address.
    EXPECT_EQ(column("SELECT title || '/' || rating || '/' || ifnull(url, 'null') FROM recipes"),
              (QStringList{"Imported Recipe/0/null", "Imported Recipe/0/null"}));
}

TEST_F(ExtractedInsertTest, NutritionIsStoredAndAnEmptyOneIsNull)
{
    ExtractedRecipe recipe;
    recipe.title = QStringLiteral("Granola");
    recipe.nutrition = QStringLiteral("Calories: 240, Fat: 9 g");
    insertExtractedRecipe(*store, recipe, std::nullopt, {}, {});
    recipe.title = QStringLiteral("Porridge");
    // Sets the field to an empty text rather than clearing it, and the column must still become
    // null. The notes column is read as well, to show that nutrition does not end up there.
    recipe.nutrition = QString();
    insertExtractedRecipe(*store, recipe, std::nullopt, {}, {});
    EXPECT_EQ(column("SELECT title || '|' || ifnull(nutrition, 'null') || '|' || "
                     "ifnull(notes, 'null') FROM recipes ORDER BY title"),
              (QStringList{"Granola|Calories: 240, Fat: 9 g|null", "Porridge|null|null"}));
}

// A record from outside extraction (the companion's message) keeps no stray white space.
TEST_F(ExtractedInsertTest, TextsAreStoredWithTheWhiteSpaceOfTheirField)
{
    ExtractedRecipe recipe;
    recipe.title = QStringLiteral("\u00a0Pea\tsoup\r");
    recipe.description = QStringLiteral(" One.\r\nTwo.\r\n");
    recipe.instructions = QStringLiteral("\n<p>Mix</p>\r\n");
    recipe.prepTime = QStringLiteral("10 min\r");
    // The narrow no-break space and the ordinary space form one run and become a single space: "4
    // bowls".
    recipe.servings = QStringLiteral("4\u202f bowls");
    recipe.nutrition = QStringLiteral("Calories: 5,\nFat: 1 g ");
    // The second entry is blank once trimmed, so it leaves no row; three entries give two
    // ingredients.
    recipe.ingredients = {QStringLiteral("2 eggs\r"), QStringLiteral("\u00a0"),
                          QStringLiteral(" salt  and\tpepper")};
    // "Soup" followed by a tab equals "Soup" only after trimming. That one tag is stored shows
    // that repeats are looked for in the cleaned texts.
    recipe.categories = {QStringLiteral("Soup\t"), QStringLiteral("Soup"),
                         QStringLiteral("\u2007Winter")};
    insertExtractedRecipe(*store, recipe, QStringLiteral(" https://example.org/p\n"),
                          ImportOptions{true, false}, {});
    EXPECT_EQ(column("SELECT title || '|' || description || '|' || method || '|' || prepTime || "
                     "'|' || servings || '|' || nutrition || '|' || url FROM recipes"),
              QStringList{"Pea soup|One.\nTwo.|<p>Mix</p>|10 min|4 bowls|Calories: 5, Fat: 1 "
                          "g|https://example.org/p"});
    EXPECT_EQ(column("SELECT item FROM ingredients ORDER BY item"),
              (QStringList{"2 eggs", "salt and pepper"}));
    EXPECT_EQ(column("SELECT tag FROM recipeTags ORDER BY tag"), (QStringList{"Soup", "Winter"}));
}

// A title that cannot be stored ends the whole insertion, unlike an overlong ingredient, and the
// final count shows that no recipe row is left behind.
TEST_F(ExtractedInsertTest, RefusedTitlesRaise)
{
    ExtractedRecipe recipe;
    recipe.title = QString(1001, u't');
    EXPECT_THROW(insertExtractedRecipe(*store, recipe, std::nullopt, {}, {}), InsertError);
    recipe.title = QStringLiteral("A,B");
    // The title itself is short and ordinary here, so it is the flag that causes the refusal.
    // Extraction sets it when a page gives a list as the name.
    recipe.nonTextName = true;
    EXPECT_THROW(insertExtractedRecipe(*store, recipe, std::nullopt, {}, {}), InsertError);
    EXPECT_EQ(column("SELECT count(*) FROM recipes"), QStringList{"0"});
}

// One recipe goes through its whole life, and each step builds on the rows left by the one before,
// so the order of the blocks matters.
TEST_F(ExtractedInsertTest, RecipeOperations)
{
    using namespace pantrel::recipes;
    const QString id = createRecipe(*store);
    EXPECT_EQ(column("SELECT title || '|' || method || '|' || rating || '|' || ifnull(description, "
                     "'null') FROM recipes"),
              QStringList{"New Recipe||0|null"});
    // A refused title is reported by the return value, whereas the tag and image functions below
    // raise RecipeError.
    EXPECT_FALSE(
        updateRecipe(*store, id, {{QStringLiteral("title"), pantrel::store::Value(QString())}}));
    store->flush();
    EXPECT_THROW(addRecipeTag(*store, id, QString()), RecipeError);
    EXPECT_THROW(addRecipeTag(*store, QStringLiteral("bad"), QStringLiteral("x")), RecipeError);
    const QString tag = addRecipeTag(*store, id, QStringLiteral("Soup"));
    removeRecipeTag(*store, tag);
    // Removed rows stay in the table with a mark. IS NOT 1 also counts rows where isDeleted is
    // null, which a plain <> 1 would skip.
    EXPECT_EQ(column("SELECT count(*) FROM recipeTags WHERE isDeleted IS NOT 1"), QStringList{"0"});

    bool saved = false;
    saveIngredientLines(
        *store, id,
        {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral(" "), QStringLiteral("a")},
        [&] { saved = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return saved; }, 10000));
    const QStringList firstIds = column("SELECT id FROM ingredients WHERE item = 'a'");
    // Without this reset the next wait would end at once on the true left by the first save.
    saved = false;
    saveIngredientLines(*store, id, {QStringLiteral("a"), QStringLiteral("b2")},
                        [&] { saved = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return saved; }, 10000));
    EXPECT_EQ(
        column("SELECT item FROM ingredients WHERE isDeleted IS NOT 1 ORDER BY createdAt, item"),
        (QStringList{"a", "b2"}));
    // The query does not filter on isDeleted, so it would also show a row added anew for "a": an
    // unchanged line keeps its row and its id.
    EXPECT_EQ(column("SELECT id FROM ingredients WHERE item = 'a'"), firstIds);

    EXPECT_THROW(addImage(*store, QStringLiteral("recipes"), id, QString()), RecipeError);
    const QString image = addImage(*store, QStringLiteral("recipes"), id,
                                   QStringLiteral("data:image/jpeg;base64,AA"), 3);
    EXPECT_TRUE(
        updateImage(*store, image, {{QStringLiteral("sortOrder"), pantrel::store::Value(1.0)}}));
    EXPECT_EQ(column("SELECT sortOrder FROM images"), QStringList{"1"});
    removeImage(*store, image);

    bool deleted = false;
    deleteRecipe(*store, id, [&] { deleted = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return deleted; }, 10000));
    EXPECT_EQ(column("SELECT count(*) FROM recipes WHERE isDeleted IS NOT 1"), QStringList{"0"});
    EXPECT_EQ(column("SELECT count(*) FROM images WHERE isDeleted IS NOT 1"), QStringList{"0"});
}
