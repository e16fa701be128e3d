// A whole file import into a real store: counts, progress, options, failures and photos.
#include "fixtures/archive_builder.h"
#include "import/engine/archive_import.h"
#include "store_fixture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>

using namespace pantrel::import;
using pantrel::import::testing::StoreFixture;

namespace {

// Colours change from pixel to pixel, so decoding and scaling the photo is real work; the tests
// recognise the stored result by its dimensions.
QByteArray jpegPhoto(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

// The assertions below rely on the two ingredient lines, the two direction lines and the rating of
// 4. The extra text is pasted before the closing brace, so it must begin with a comma. A null name
// gives JSON null, while an empty one gives an empty string. Both values go into a single arg
// call, so a % sequence inside one is not replaced by the other.
QByteArray recipeJson(const QString& name, const QString& extra = {})
{
    return QStringLiteral(
               R"({"name":%1,"ingredients":"1 egg\n2 eggs","directions":"Mix.\nBake.","rating":4,
        "categories":["Cakes"],"servings":"4"%2})")
        .arg(name.isNull() ? QStringLiteral("null") : QStringLiteral("\"%1\"").arg(name), extra)
        .toUtf8();
}

// Packs a zip with one gzipped JSON entry per recipe, in list order, which the order test below
// depends on.
QByteArray archive(const QList<QByteArray>& recipes)
{
    QList<fixtures::ZipEntry> entries;
    for (int i = 0; i < recipes.size(); ++i)
        entries.append({QStringLiteral("r%1.paprikarecipe").arg(i), fixtures::gzip(recipes[i])});
    return fixtures::zip(entries);
}

} // namespace

class ArchiveImportTest : public StoreFixture {
protected:
    // The import reports through callbacks, so run keeps the event loop turning until the result
    // arrives, for up to 30 seconds. Reports of an earlier run are cleared first; afterwards
    // progress holds this run's in the order they came.
    ImportResult run(const QString& fileName, const QByteArray& bytes, ImportOptions options = {})
    {
        std::optional<ImportResult> result;
        progress.clear();
        importArchiveFile(
            *store, fileName, bytes, options,
            [&](const ImportProgress& p) { progress.push_back(p); },
            [&](const ImportResult& r) { result = r; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 30000));
        return result.value_or(ImportResult{});
    }
    std::vector<ImportProgress> progress;
};

TEST_F(ArchiveImportTest, TwentySevenRecipesAllArrive)
{
    QList<QByteArray> recipes;
    for (int i = 0; i < 27; ++i)
        recipes << recipeJson(QStringLiteral("Cake %1").arg(i));
    const ImportResult result = run(QStringLiteral("x.paprikarecipes"), archive(recipes));
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.imported, 27);
    EXPECT_EQ(result.failed, 0);
    EXPECT_EQ(column("SELECT count(*) FROM recipes"), QStringList{"27"});
    // 27 recipes of two ingredient lines give 54 rows, and the rating of 4 in the file is stored
    // as 8.
    EXPECT_EQ(column("SELECT count(*) FROM ingredients"), QStringList{"54"});
    EXPECT_EQ(column("SELECT DISTINCT rating FROM recipes"), QStringList{"8"});
    EXPECT_EQ(column("SELECT DISTINCT method FROM recipes"),
              QStringList{"<p>Mix.</p><p>Bake.</p>"});
    // Inserting reports every third recipe and once when the queue runs dry, with the total
    // only known after the reader completed.
    std::vector<int> inserted;
    for (const auto& p : progress)
        if (p.phase == QLatin1String("inserting"))
            inserted.push_back(p.inserted);
    ASSERT_FALSE(inserted.empty());
    for (int n : inserted)
        EXPECT_TRUE(n % 3 == 0 || n == 25 || n == 27) << n;
    EXPECT_EQ(inserted.back(), 27);
    EXPECT_EQ(progress.front().phase, QStringLiteral("extracting"));
}

TEST_F(ArchiveImportTest, FailedRecipesAreCountedAndNamed)
{
    // Three of the four recipes must fail: the empty name, the missing directions and the name of
    // 1001 characters. An ingredient line of that length is not fatal: Kept loses the line and is
    // imported. Failures make success false even though a recipe was stored.
    const QByteArray kept =
        R"({"name":"Kept","directions":"x","ingredients":"ok\n)" + QByteArray(1001, 'i') + "\"}";
    const ImportResult result = run(QStringLiteral("x.paprikarecipes"),
                                    archive({R"({"name":"","directions":"x","ingredients":""})",
                                             kept, R"({"name":"No method","ingredients":""})",
                                             R"({"name":")" + QByteArray(1001, 'x') +
                                                 R"(","directions":"x","ingredients":""})"}));
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.imported, 1);
    EXPECT_EQ(result.failed, 3);
    ASSERT_FALSE(result.errors.isEmpty());
    // The message ends with the recipe's name, which is empty for the first recipe, so nothing
    // follows the colon.
    EXPECT_EQ(result.errors.first(), QStringLiteral("Failed to import: "));
    EXPECT_EQ(column("SELECT title FROM recipes"), QStringList{"Kept"});
    EXPECT_EQ(column("SELECT item FROM ingredients"),
              QStringList{"ok"}); // the 1001-character line is skipped
}

TEST_F(ArchiveImportTest, OptionsTrimTitlesAndDropRatings)
{
    // The title loses its "Recipe: " prefix and the rating is stored as 0, where the default
    // options turn the same 4 into 8.
    const ImportResult result =
        run(QStringLiteral("x.paprikarecipes"), archive({recipeJson("Recipe: Pancakes")}),
            ImportOptions{false, true});
    EXPECT_EQ(result.imported, 1);
    EXPECT_EQ(column("SELECT title || '/' || rating FROM recipes"), QStringList{"Pancakes/0"});
}

TEST_F(ArchiveImportTest, NotesNutritionAndDifficultyAreStored)
{
    const ImportResult result = run(
        QStringLiteral("x.paprikarecipes"),
        archive({recipeJson("Chili", R"(,"notes":"Good w bacon","nutritional_info":"Calories: 5987",
                                     "difficulty":"Easy")"),
                 recipeJson("Plain", R"(,"notes":"","nutritional_info":"","difficulty":"")")}));
    EXPECT_EQ(result.imported, 2);
    // Difficulty is appended to the notes after a blank line. Empty texts are stored as NULL;
    // ifnull makes that visible, since in SQL a single NULL would turn the whole joined text into
    // NULL.
    EXPECT_EQ(
        column("SELECT title || '|' || ifnull(notes, 'null') || '|' || "
               "ifnull(nutrition, 'null') FROM recipes ORDER BY title"),
        (QStringList{"Chili|Good w bacon\n\nDifficulty: Easy|Calories: 5987", "Plain|null|null"}));
}

TEST_F(ArchiveImportTest, TextsAreStoredWithTheWhiteSpaceOfTheirField)
{
    // White space at the ends of a field goes, and a CRLF inside the description becomes a plain
    // line feed. In the ingredients two no-break spaces become one space, the byte order mark
    // before "2 eggs" goes, and the trailing line end adds no empty row. Two of the categories are
    // equal once trimmed, so Soup is stored once.
    const ImportResult result =
        run(QStringLiteral("x.paprikarecipes"),
            archive({R"({"name":"Soup\n","ingredients":"1\u00a0\u00a0leek\r\n\ufeff2 eggs\t\r\n",
                     "directions":"Mix.\r\nBake.\r\n","description":"\u00a0Warm.\r\nThick.\r",
                     "categories":["Soup ","\tSoup","Winter\u202f"],"servings":" 4\r",
                     "prep_time":"10\u00a0min","source_url":" https://example.org/s\t"})"}));
    EXPECT_EQ(result.imported, 1);
    EXPECT_EQ(column("SELECT title || '|' || description || '|' || method || '|' || servings || "
                     "'|' || prepTime || '|' || url FROM recipes"),
              QStringList{"Soup|Warm.\nThick.|<p>Mix.</p><p>Bake.</p>|4|10 "
                          "min|https://example.org/s"});
    EXPECT_EQ(column("SELECT item FROM ingredients ORDER BY item"),
              (QStringList{"1 leek", "2 eggs"}));
    EXPECT_EQ(column("SELECT tag FROM recipeTags ORDER BY tag"), (QStringList{"Soup", "Winter"}));
}

TEST_F(ArchiveImportTest, PhotosAreStoredFittedAndBrokenOnesDoNotFailTheRecipe)
{
    // Width 2400 is brought down to 1920, a factor of 0.8, which takes the height from 1200 to
    // 960. The second photo leaves no image row, yet its recipe still counts as imported.
    const QString photo = QString::fromLatin1(jpegPhoto({2400, 1200}).toBase64());
    const ImportResult result =
        run(QStringLiteral("x.paprikarecipes"),
            archive({recipeJson("With photo", QStringLiteral(",\"photo_data\":\"%1\"").arg(photo)),
                     recipeJson("Broken photo",
                                QStringLiteral(",\"photo_data\":\"bm90IGFuIGltYWdl\""))}));
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.imported, 2);
    const QStringList images =
        column("SELECT image FROM images WHERE relation = 'recipes' AND sortOrder = 0");
    ASSERT_EQ(images.size(), 1);
    ASSERT_TRUE(images[0].startsWith(QLatin1String("data:image/jpeg;base64,")));
    // 23 is the length of the data URL prefix checked above, so what remains is the base64 text.
    const QImage stored =
        QImage::fromData(QByteArray::fromBase64(images[0].mid(23).toLatin1()), "JPEG");
    EXPECT_EQ(stored.size(), QSize(1920, 960));
}

// An import that stores nothing, with its expected outcome. An empty lastError means that no error
// may be reported.
struct EndCase {
    const char* name;
    QByteArray bytes;
    const char* fileName;
    int failed;
    const char* lastError; // prefix
};

// WithParamInterface adds the parameter alone; TestWithParam would bring a second test base class
// beside the one the store fixture already has.
class ArchiveImportEnds : public ArchiveImportTest,
                          public ::testing::WithParamInterface<EndCase> {};

TEST_P(ArchiveImportEnds, WithTheRightResult)
{
    const EndCase& c = GetParam();
    const ImportResult result = run(QString::fromUtf8(c.fileName), c.bytes);
    // Zero failures are not enough for success: the unsupported file counts no failed recipe but
    // reports an error, so it must not succeed.
    EXPECT_EQ(result.success, c.failed == 0 && QByteArray(c.lastError).isEmpty());
    EXPECT_EQ(result.imported, 0);
    EXPECT_EQ(result.failed, c.failed);
    if (QByteArray(c.lastError).isEmpty())
        EXPECT_TRUE(result.errors.isEmpty());
    else
        EXPECT_TRUE(!result.errors.isEmpty() &&
                    result.errors.last().startsWith(QLatin1String(c.lastError)));
}

// A zip without a recipe entry is a success with nothing imported. A file whose bytes do not fit
// its name counts as one failure, be it an archive that is not a zip or a single recipe that is
// bare JSON and not gzip.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArchiveImportEnds,
    ::testing::Values(
        EndCase{"no_entries", fixtures::zip({{"notes.txt", "x"}}), "a.paprikarecipes", 0, ""},
        EndCase{"unsupported", "x", "a.zip", 0, "Unsupported file type: a.zip"},
        EndCase{"damaged_archive", "garbage", "a.paprikarecipes", 1, "Not a zip archive"},
        EndCase{"plain_json_single", "{}", "a.paprikarecipe", 1, "Failed to extract recipe: "}),
    [](const auto& instance) { return std::string(instance.param.name); });

// Recipes are prepared on several threads and a recipe without a photo is ready long before
// one with a large photo; they must still be stored, reported and given their photos in the
// archive's order.
TEST_F(ArchiveImportTest, RecipesKeepTheArchiveOrderWhilePhotosFinishOutOfOrder)
{
    constexpr int kRecipes = 10;
    QList<QByteArray> recipes;
    QStringList titles;
    QList<QSize> fitted; // by recipe; empty size: no photo
    for (int i = 0; i < kRecipes; ++i) {
        const bool withPhoto = i % 2 == 0;
        titles << (withPhoto ? QStringLiteral("R%1 photo") : QStringLiteral("R%1")).arg(i);
        QString extra;
        if (withPhoto) {
            // The widths differ, so the fitted heights do too: recipe 0 goes from 2400x1000 to
            // 1920x800, recipe 2 from 2640x1000 to 1920x727, the fraction cut off by int. A photo
            // stored with the wrong recipe would show in its size.
            const QSize size(2400 + 120 * i, 1000);
            extra = QStringLiteral(",\"photo_data\":\"%1\"")
                        .arg(QString::fromLatin1(jpegPhoto(size).toBase64()));
            fitted << QSize(1920, int(1000 * (1920.0 / size.width())));
        } else {
            fitted << QSize();
        }
        recipes << recipeJson(titles.last(), extra);
    }
    const ImportResult result = run(QStringLiteral("x.paprikarecipes"), archive(recipes));
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.imported, kRecipes);

    // Several rows can share a createdAt; creation_stamp then decides the order among them.
    EXPECT_EQ(column("SELECT title FROM recipes ORDER BY createdAt, creation_stamp('recipes', id)"),
              titles);
    EXPECT_EQ(column("SELECT r.title || ':' || i.item FROM ingredients i JOIN recipes r ON "
                     "r.id = i.recipeId ORDER BY i.createdAt, creation_stamp('ingredients', i.id)"),
              [&] {
                  QStringList lines;
                  for (const QString& title : titles)
                      lines << title + QStringLiteral(":1 egg")
                            << title + QStringLiteral(":2 eggs");
                  return lines;
              }());
    const auto images = rows("SELECT r.title, g.image FROM images g JOIN recipes r ON r.id = "
                             "g.relationId ORDER BY g.createdAt, creation_stamp('images', g.id)");
    QStringList withImages;
    for (const auto& row : images.rows) {
        const QString title = std::get<QString>(row[0]);
        withImages << title;
        const QImage stored = QImage::fromData(
            QByteArray::fromBase64(std::get<QString>(row[1]).mid(23).toLatin1()), "JPEG");
        EXPECT_EQ(stored.size(), fitted[titles.indexOf(title)]) << title.toStdString();
    }
    EXPECT_EQ(withImages, titles.filter(QStringLiteral("photo")));

    QStringList reported;
    for (const auto& p : progress)
        if (p.phase == QLatin1String("inserting") && !p.currentRecipe.isEmpty())
            reported << QStringLiteral("%1 %2").arg(p.inserted).arg(p.currentRecipe);
    // A report gives the number already stored and names the next recipe, so the one at 3 names
    // R3, the fourth in the archive. Reports without a current recipe were left out above.
    EXPECT_EQ(reported, (QStringList{"0 R0 photo", "3 R3", "6 R6 photo", "9 R9"}));
}

// The store going away in the middle of an import ends the import with it: no crash, no
// write to the store that is gone, and every recipe written before is whole.
TEST_F(ArchiveImportTest, StoreClosedMidwayLeavesOnlyWholeRecipes)
{
    // A database of its own whose owner's keys outlive the store object.
    const QString folder = dir.filePath(QStringLiteral("midway"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString credentials = dir.filePath(QStringLiteral("credentials.json"));
    // Used twice on the same folder and credentials file, so that the second store can read what
    // the first one wrote.
    auto open = [&] {
        pantrel::store::StoreConfig config;
        config.databaseFolder = folder;
        store = std::make_unique<pantrel::store::Store>(
            config, std::make_unique<pantrel::store::FileCredentialStore>(credentials));
        store->start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return store->isReady(); }, 10000));
    };
    // The assignment in open builds the new store before it destroys the old one, so the fixture's
    // own store is closed first.
    store.reset();
    open();

    // A large photo in each recipe keeps the import busy long enough to be stopped partway.
    const QString photo = QString::fromLatin1(jpegPhoto({2400, 1200}).toBase64());
    QList<QByteArray> recipes;
    for (int i = 0; i < 24; ++i)
        recipes << recipeJson(QStringLiteral("Cake %1").arg(i),
                              QStringLiteral(",\"photo_data\":\"%1\"").arg(photo));
    bool finished = false;
    int inserted = 0;
    importArchiveFile(
        *store, QStringLiteral("x.paprikarecipes"), archive(recipes), {},
        [&](const ImportProgress& p) {
            if (p.phase == QLatin1String("inserting"))
                inserted = p.inserted;
        },
        [&](const ImportResult&) { finished = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return inserted >= 6; }, 30000));
    store.reset();                     // joins the preparing threads still at work
    QCoreApplication::processEvents(); // whatever they posted before that is delivered now
    EXPECT_FALSE(finished);

    open();
    const QStringList counts =
        column("SELECT (SELECT count(*) FROM ingredients i WHERE i.recipeId = r.id) || '/' || "
               "(SELECT count(*) FROM images g WHERE g.relationId = r.id) FROM recipes r");
    // The six already reported must have survived the closing; fewer than 24 shows that the import
    // really was cut short.
    EXPECT_GE(counts.size(), 6);
    EXPECT_LT(counts.size(), 24);
    // 2/1 is a whole recipe: two ingredient rows and one image. A recipe stored apart from its
    // photo could show up as 2/0.
    for (const QString& count : counts)
        EXPECT_EQ(count, QStringLiteral("2/1"));
}
