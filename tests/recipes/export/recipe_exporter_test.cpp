// Exporting from a real store: the Paprika archive read back by our own reader and imported
// into a second store gives the same recipes; the HTML page; cancelling and failing leave no
// file behind; the method as directions.
#include "../catalogue/qt_print.h"
#include "fixtures/archive_builder.h"
#include "formats/paprika/paprika_reader.h"
#include "import/engine/archive_import.h"
#include "import/markup/method_markup.h"
#include "recipes/export/method_directions.h"
#include "recipes/export/recipe_exporter.h"
#include "store/credentials.h"
#include "store/store.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace pantrel;
using namespace pantrel::recipes;
using store::Value;

namespace {

// Opens a store on the folder and runs the event loop for up to 10 seconds until it is ready. A
// fatal assertion cannot be used in a function that returns a value, so after a timeout the
// failure is recorded and the store is returned all the same.
std::unique_ptr<store::Store> openStore(const QString& folder)
{
    store::StoreConfig config;
    config.databaseFolder = folder;
    auto s =
        std::make_unique<store::Store>(config, std::make_unique<store::MemoryCredentialStore>());
    s->start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return s->isReady(); }, 10000));
    return s;
}

// Turns the store's callback into a return value. It flushes first, so that rows inserted just
// before are part of the answer, then runs the event loop for up to 20 seconds. After a timeout
// the test is marked as failed and the caller gets empty rows.
store::QueryRows query(store::Store& s, const QString& sql)
{
    s.flush();
    std::optional<store::QueryRows> result;
    s.loadQuery(s.createQuery(sql).value(), [&](const store::QueryRows& r) { result = r; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20000));
    return result.value_or(store::QueryRows{});
}

// The format name serves twice: as it stands for the encoder and in lower case for the address, so
// "JPEG" gives "data:image/jpeg;base64,".
QString dataAddress(const QImage& image, const char* format, int quality = 90)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return QStringLiteral("data:image/%1;base64,").arg(QString::fromLatin1(format).toLower()) +
           QString::fromLatin1(bytes.toBase64());
}

// Noise does not compress: the largest photo one write of the store takes.
QString largestStorablePhoto()
{
    QImage image(1400, 1000, QImage::Format_RGB32);
    // The fixed seed gives the same noise in every run. Only the green channel is noise; red and
    // blue are plain ramps across and down the picture.
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / 1400, random.bounded(256), y * 255 / 1000));
    // Tries quality 95, 90 and so on down to 10 and takes the first address that fits, which is
    // the largest of those tried that does. Base64 is plain ASCII, so the number of characters
    // equals the number of bytes. The 4096 leave room for the other values of the same write.
    for (int quality = 95; quality > 5; quality -= 5) {
        const QString address = dataAddress(image, "JPEG", quality);
        if (address.size() < store::kMaxMutationBytes - 4096)
            return address;
    }
    // No quality fitted. The round-trip test asserts that the photo is not empty, so this cannot
    // pass unnoticed there.
    return {};
}

// The colours repeat every 256 pixels, which gives a picture with both smooth ramps and hard edges
// without a random source.
QImage gradient(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    return image;
}

// One recipe as a test wants it in the store. awkwardRecipes() fills it by position, so a new or
// moved field changes the meaning of those lists. An empty photo means that no image row is
// written.
struct Generated {
    QString title;
    QString description;
    QString method;
    QString url;
    QString prepTime, cookTime, totalTime, servings;
    double rating = 0;
    QStringList lines;
    QStringList tags;
    QString photo; // data address
};

// The tests pick recipes by position, such as [0] for the one full of Unicode, [3] for the big
// picture and [4] for the PNG, so new ones belong at the end.
QList<Generated> awkwardRecipes()
{
    // The phrase has 16 code units. The loop stops at 63 repeats, which is 1,008, and the cut to
    // 998 leaves room for just the two units of the emoji. Code that cut the title at 999 would
    // split that pair.
    QString longTitle;
    while (longTitle.size() < 998)
        longTitle += QStringLiteral("Très long titre ");
    longTitle = longTitle.left(998) + QStringLiteral("🍲"); // 1,000 code units, a pair at the end
    // The method mixes real structure, such as a list that starts at 3, with plain text that only
    // looks like Markdown. That text has to come back as text. The same goes for the ingredient
    // lines "# 2 tbsp brown sugar" and "1. pinch salt", which must not turn into a heading or a
    // list item.
    Generated unicode{
        QStringLiteral("Crème brûlée — 焼きプリン 🍮 & <friends>"),
        QStringLiteral("Zart, süß und \"knusprig\"."),
        QStringLiteral("<h2>Vorbereitung</h2><p>Heat the oven to 150 °C &amp; butter 6 ramekins."
                       "</p><ol start=\"3\"><li>Whisk <strong>yolks</strong> with <em>sugar</em>"
                       "</li><li>Add cream_at_room_temp * 2</li></ol><ul><li>Tip: use "
                       "<code>a*b</code></li></ul><blockquote><p>Grand-mère says: patience"
                       "</p></blockquote><p>1. This is not a list. # nor a heading</p>"
                       "<p>- nor an item; [not](a link) &lt;b&gt;not bold&lt;/b&gt; &amp;amp;</p>"
                       "<p>Line one<br>line two</p><hr><p>Serve 🍮</p>"),
        QStringLiteral("https://www.example.org/crème?x=1&y=2"),
        QStringLiteral("20 Min."),
        QStringLiteral("45 min"),
        QStringLiteral("1 h 5 min"),
        QStringLiteral("6 Portionen"),
        7,
        {QStringLiteral("500 ml crème fraîche"), QStringLiteral("6 œufs (yolks)"),
         QStringLiteral("100 g sucre — superfin"), QStringLiteral("1 vanilla pod \"Bourbon\""),
         QStringLiteral("# 2 tbsp brown sugar"), QStringLiteral("1. pinch salt")},
        {QStringLiteral("Dessert"), QStringLiteral("Français"), QStringLiteral("甘い")},
        dataAddress(gradient(640, 480), "JPEG")};
    // Only the title is set, which shows how absent values travel through the archive.
    Generated empty{QStringLiteral("Plain"), {}, {}, {}, {}, {}, {}, {}, 0, {}, {}, {}};
    Generated longOne{longTitle,
                      {},
                      QStringLiteral("<p>Just cook.</p>"),
                      {},
                      {},
                      {},
                      {},
                      QStringLiteral("2"),
                      10,
                      {QStringLiteral("1 pot")},
                      {QStringLiteral("Long")},
                      {}};
    Generated large{QStringLiteral("Big picture"),
                    {},
                    QStringLiteral("<p>Look.</p>"),
                    QStringLiteral("https://example.com/big"),
                    {},
                    {},
                    {},
                    {},
                    3,
                    {QStringLiteral("1 camera")},
                    {},
                    largestStorablePhoto()};
    // This recipe and the next share the title "Soup", so their archive entries need different
    // names and a lookup by title alone cannot tell them apart. Only this one has a photo.
    Generated png{QStringLiteral("Soup"),
                  {},
                  QStringLiteral("<p>Stir.</p>"),
                  {},
                  {},
                  {},
                  {},
                  {},
                  4,
                  {QStringLiteral("1 l water")},
                  {QStringLiteral("Soup")},
                  dataAddress(gradient(300, 200), "PNG")};
    Generated sameTitle{QStringLiteral("Soup"),
                        {},
                        QStringLiteral("<p>Stir again.</p>"),
                        {},
                        {},
                        {},
                        {},
                        {},
                        2,
                        {QStringLiteral("2 l water")},
                        {},
                        {}};
    return {unicode, empty, longOne, large, png, sameTitle};
}

// Writes the recipe row first, because the ingredient, tag and image rows refer to its id. When
// that row cannot be inserted, the failure is recorded and an empty id is returned without writing
// the rest.
QString insertRecipe(store::Store& s, const Generated& g)
{
    // Empty optional texts are stored as null. Title and method do not go through this, so an
    // empty method is stored as an empty text.
    auto nullable = [](const QString& t) { return t.isEmpty() ? Value() : Value(t); };
    const auto id = s.insert(QStringLiteral("recipes"),
                             {{QStringLiteral("title"), Value(g.title)},
                              {QStringLiteral("description"), nullable(g.description)},
                              {QStringLiteral("method"), Value(g.method)},
                              {QStringLiteral("rating"), Value(g.rating)},
                              {QStringLiteral("url"), nullable(g.url)},
                              {QStringLiteral("prepTime"), nullable(g.prepTime)},
                              {QStringLiteral("cookTime"), nullable(g.cookTime)},
                              {QStringLiteral("totalTime"), nullable(g.totalTime)},
                              {QStringLiteral("servings"), nullable(g.servings)}});
    EXPECT_TRUE(id) << g.title.left(40).toStdString();
    if (!id)
        return {};
    // No position is stored with a line or a tag. Their order is the order of insertion, which
    // loadAll() restores by sorting on the time and stamp of creation.
    for (const QString& line : g.lines)
        s.insert(QStringLiteral("ingredients"), {{QStringLiteral("recipeId"), Value(id.value())},
                                                 {QStringLiteral("item"), Value(line)}});
    for (const QString& tag : g.tags)
        s.insert(QStringLiteral("recipeTags"), {{QStringLiteral("recipeId"), Value(id.value())},
                                                {QStringLiteral("tag"), Value(tag)}});
    // The largest photo may fill all but 4096 bytes of kMaxMutationBytes on its own, so the rows
    // before it are flushed first.
    if (!g.photo.isEmpty()) {
        s.flush();
        EXPECT_TRUE(s.insert(QStringLiteral("images"),
                             {{QStringLiteral("relation"), Value(QStringLiteral("recipes"))},
                              {QStringLiteral("relationId"), Value(id.value())},
                              {QStringLiteral("image"), Value(g.photo)},
                              {QStringLiteral("sortOrder"), Value(0.0)}}));
    }
    s.flush();
    return id.value();
}

// Every recipe as comparable text: fields, lines, tags and the first photo's pixels.
struct Loaded {
    QString title, method, url, prepTime, cookTime, totalTime, servings, description;
    double rating = 0;
    QStringList lines, tags;
    // Stays null when the recipe has no image or when its data cannot be decoded.
    QImage photo;
};

// Leaves out the ids, which need not agree between two stores, and sorts by title and then method,
// so that the lists of two stores can be compared position by position.
QList<Loaded> loadAll(store::Store& s)
{
    // "IS NOT 1" also keeps rows whose isDeleted is null, which "<> 1" would drop. The inner
    // selects put lines and tags in order before json_group_array collects them: by createdAt,
    // then by creation stamp for rows with the same time, then by id. The columns are read by
    // number below, with lines at 9, tags at 10 and the photo at 11, so a new column must not
    // shift them.
    const store::QueryRows rows =
        query(s, QStringLiteral(
                     "SELECT r.title, r.method, r.url, r.prepTime, r.cookTime, r.totalTime, "
                     "r.servings, r.description, r.rating, "
                     "(SELECT json_group_array(item) FROM (SELECT item FROM ingredients WHERE "
                     "recipeId = r.id AND isDeleted IS NOT 1 ORDER BY createdAt, "
                     "creation_stamp('ingredients', id), id)), "
                     "(SELECT json_group_array(tag) FROM (SELECT tag FROM recipeTags WHERE "
                     "recipeId = r.id AND isDeleted IS NOT 1 ORDER BY createdAt, "
                     "creation_stamp('recipeTags', id), id)), "
                     "(SELECT image FROM images WHERE relationId = r.id AND isDeleted IS NOT 1 "
                     "ORDER BY sortOrder LIMIT 1) "
                     "FROM recipes r WHERE r.isDeleted IS NOT 1 ORDER BY r.title, r.method"));
    // A null column gives an empty string, so null and empty text count as equal in the
    // comparisons.
    auto text = [](const store::Row& row, int i) {
        const QString* t = std::get_if<QString>(&row[size_t(i)]);
        return t ? *t : QString();
    };
    auto list = [&](const store::Row& row, int i) {
        QStringList out;
        for (const auto& v : QJsonDocument::fromJson(text(row, i).toUtf8()).array())
            out << v.toString();
        return out;
    };
    QList<Loaded> out;
    for (const store::Row& row : rows.rows) {
        // Unlike the texts, the rating has to be a double: std::get throws on null or on another
        // type.
        Loaded l{text(row, 0), text(row, 1),  text(row, 2),
                 text(row, 3), text(row, 4),  text(row, 5),
                 text(row, 6), text(row, 7),  std::get<double>(row[8]),
                 list(row, 9), list(row, 10), {}};
        const QString photo = text(row, 11);
        // Only the part after the comma is Base64. Without a comma indexOf gives -1, and the whole
        // text is decoded.
        if (!photo.isEmpty())
            l.photo = QImage::fromData(
                QByteArray::fromBase64(photo.mid(photo.indexOf(u',') + 1).toLatin1()));
        out << l;
    }
    return out;
}

// Mean absolute difference of the colour channels, 0 to 255.
double meanDifference(const QImage& a, const QImage& b)
{
    // At a coarse scale, where recompressing grain changes nothing that one could see.
    const QImage x = a.convertToFormat(QImage::Format_RGB32)
                         .scaled(64, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage y = b.convertToFormat(QImage::Format_RGB32)
                         .scaled(64, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Both pictures are now 64 by 48 whatever their size was, so one pair of coordinates serves
    // for both.
    double sum = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c) {
            const QRgb p = x.pixel(c, r), q = y.pixel(c, r);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    // The sum runs over 3 * 64 * 48 = 9,216 channel values. If each of them differed by 6, the sum
    // would be 55,296 and the result 6.0, which is just too much for the round-trip test.
    return sum / (3.0 * x.width() * x.height());
}

// Hands the whole file to the reader and gathers the recipes from its messages. The list is
// returned right after the call, so this relies on the messages arriving before readPaprikaRequest
// returns. The total is set only by the "complete" message; without one the caller's value stays
// as it was.
QList<import::ArchiveRecipe> readArchive(const QString& path, int* total = nullptr)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QList<import::ArchiveRecipe> recipes;
    pantrel::import::readPaprikaRequest(
        {QStringLiteral("extract_buffer"), file.readAll(), QStringLiteral("x.paprikarecipes"),
         QStringLiteral("paprika")},
        [&](import::ReaderMessage m) {
            recipes += m.recipes;
            if (m.type == QLatin1String("complete") && total)
                *total = m.totalRecipes;
            EXPECT_NE(m.type, QStringLiteral("error")) << m.message.toStdString();
        });
    return recipes;
}

class RecipeExporterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both folders are made for every test, but only the source store is opened here. Tests
        // that import open the target themselves.
        ASSERT_TRUE(QDir().mkpath(dir.filePath("source")));
        ASSERT_TRUE(QDir().mkpath(dir.filePath("target")));
        source = openStore(dir.filePath("source"));
    }
    // Members are destroyed in reverse order, so with the folder declared first the store is gone
    // before its files are removed.
    QTemporaryDir dir;
    std::unique_ptr<store::Store> source;
};

// Writes the awkward recipes to one store, exports them, checks the archive with the reader alone,
// then imports it into an empty store and compares both stores. The middle step is what can check
// the photo bytes, since the import compresses pictures again.
TEST_F(RecipeExporterTest, PaprikaArchiveImportsBackToTheSameRecipes)
{
    const QList<Generated> generated = awkwardRecipes();
    ASSERT_FALSE(generated[3].photo.isEmpty());
    QStringList ids;
    for (const Generated& g : generated)
        ids << insertRecipe(*source, g);
    const QList<Loaded> before = loadAll(*source);
    ASSERT_EQ(before.size(), generated.size());

    const QString path = dir.filePath("library.paprikarecipes");
    std::vector<std::pair<int, int>> progress;
    // The empty list of ids stands for the whole store, here six recipes. The first progress
    // report must therefore be (0, 6) and the last (6, 6).
    const ExportOutcome outcome = exportPaprikaArchive(
        *source, path, {}, [&](int done, int total) { progress.emplace_back(done, total); });
    ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
    EXPECT_EQ(outcome.exported, generated.size());
    EXPECT_EQ(outcome.bytes, QFileInfo(path).size());
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), std::make_pair(0, int(generated.size())));
    EXPECT_EQ(progress.back(), std::make_pair(int(generated.size()), int(generated.size())));

    // The reader takes every entry (the two "Soup" entries under different names) and the
    // JPEG photos come back byte for byte.
    int total = 0;
    const QList<import::ArchiveRecipe> read = readArchive(path, &total);
    EXPECT_EQ(total, generated.size());
    for (const import::ArchiveRecipe& r : read) {
        // The entries are found by title, so the check does not depend on their order. The reader
        // gives bare Base64, hence the prefix added before comparing with the stored address.
        if (r.title == generated[3].title) {
            EXPECT_EQ(QStringLiteral("data:image/jpeg;base64,") + r.imageData.value_or(""),
                      generated[3].photo);
        }
        if (r.title == QStringLiteral("Plain")) {
            EXPECT_FALSE(r.imageData || r.prepTime || r.servings || r.sourceUrl || r.description);
            EXPECT_EQ(r.directions.value_or("<none>"), QString());
            EXPECT_TRUE(r.ingredients.isEmpty() && r.categories.isEmpty());
        }
    }

    auto target = openStore(dir.filePath("target"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::optional<import::ImportResult> result;
    pantrel::import::importArchiveFile(*target, QStringLiteral("library.paprikarecipes"),
                                       file.readAll(), {}, {},
                                       [&](const import::ImportResult& r) { result = r; });
    // This has to be fatal, because result is dereferenced right after it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 60000));
    EXPECT_EQ(result->imported, generated.size());
    EXPECT_EQ(result->failed, 0);

    const QList<Loaded> after = loadAll(*target);
    ASSERT_EQ(after.size(), before.size());
    // Equal positions hold the same recipe, even for the two titled "Soup": a space sorts before a
    // full stop, so "Stir again." comes before "Stir." in both stores.
    for (qsizetype i = 0; i < before.size(); ++i) {
        const Loaded& b = before[i];
        const Loaded& a = after[i];
        // The cut keeps the title of 1,000 code units from flooding the failure message.
        SCOPED_TRACE(b.title.left(40).toStdString());
        EXPECT_EQ(a.title, b.title);
        EXPECT_EQ(a.lines, b.lines);
        EXPECT_EQ(a.tags, b.tags);
        EXPECT_EQ(htmlTextContent(a.method), htmlTextContent(b.method));
        // Same structure too: exporting the imported method gives the same directions.
        EXPECT_EQ(methodAsDirections(a.method), methodAsDirections(b.method));
        EXPECT_EQ(a.prepTime, b.prepTime);
        EXPECT_EQ(a.cookTime, b.cookTime);
        EXPECT_EQ(a.totalTime, b.totalTime);
        EXPECT_EQ(a.servings, b.servings);
        EXPECT_EQ(a.url, b.url);
        EXPECT_EQ(a.description, b.description);
        EXPECT_EQ(a.rating, b.rating);
        EXPECT_EQ(a.photo.isNull(), b.photo.isNull());
        // Sizes are whole pixels, so a smaller copy can miss the exact ratio a little: 1400 by
        // 1000 is 1.4, while 1024 by 731 would be about 1.4008. The tolerance of 0.01 allows for
        // that.
        if (!b.photo.isNull()) {
            // The import compresses photos again: the same picture, perhaps made smaller.
            EXPECT_NEAR(double(a.photo.width()) / a.photo.height(),
                        double(b.photo.width()) / b.photo.height(), 0.01);
            EXPECT_LT(meanDifference(b.photo, a.photo), 6.0);
        }
    }
}

// Notes, nutrition and difficulty as another application's archive holds them: imported,
// exported and imported again, the cook's words come back unchanged.
TEST_F(RecipeExporterTest, NotesAndNutritionSurviveAPaprikaRoundTrip)
{
    // Within the raw strings the line ends stay JSON escapes, so it is the reader that decodes
    // them. "Chili" has outer white space and CRLF line ends, "Hard" has blank notes beside a
    // difficulty, and "Plain" has null notes and an empty difficulty.
    const QByteArray archive = import::fixtures::zip(
        {{"Chili.paprikarecipe",
          import::fixtures::gzip(
              R"({"uid":"A1","name":"Chili","ingredients":"1 lb beef","directions":"Simmer.",
                  "notes":"  KRM always make at least 2x\r\n\r\nGood w bacon\n",
                  "nutritional_info":"Calories: 5987\nProtein: 300 g  ","difficulty":"Easy",
                  "rating":4,"categories":["Chili"]})")},
         {"Hard.paprikarecipe",
          import::fixtures::gzip(R"({"name":"Hard","ingredients":"","directions":"Wait.",
                                     "notes":" ","nutritional_info":"","difficulty":"Hard"})")},
         {"Plain.paprikarecipe",
          import::fixtures::gzip(R"({"name":"Plain","ingredients":"","directions":"",
                                     "notes":null,"difficulty":""})")}});
    auto importInto = [](store::Store& s, const QByteArray& bytes) {
        std::optional<import::ImportResult> result;
        pantrel::import::importArchiveFile(s, QStringLiteral("x.paprikarecipes"), bytes, {}, {},
                                           [&](const import::ImportResult& r) { result = r; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 30000));
        EXPECT_EQ(result.value_or(import::ImportResult{}).imported, 3);
    };
    // A null is turned into "<null>", which keeps it apart from an empty text and also lets
    // std::get read the column, as it would throw on null.
    auto notesAndNutrition = [](store::Store& s) {
        QStringList out;
        for (const store::Row& row :
             query(s, QStringLiteral("SELECT title, ifnull(notes, '<null>'), "
                                     "ifnull(nutrition, '<null>') FROM recipes ORDER BY title"))
                 .rows)
            out << std::get<QString>(row[0]) + u'|' + std::get<QString>(row[1]) + u'|' +
                       std::get<QString>(row[2]);
        return out;
    };
    // The difficulty becomes the last paragraph of the notes, or the whole of them when the notes
    // are blank. With neither, the notes stay null instead of empty.
    const QStringList expected{
        "Chili|KRM always make at least 2x\n\nGood w bacon\n\nDifficulty: Easy|"
        "Calories: 5987\nProtein: 300 g",
        "Hard|Difficulty: Hard|<null>", "Plain|<null>|<null>"};

    importInto(*source, archive);
    EXPECT_EQ(notesAndNutrition(*source), expected);

    const QString path = dir.filePath("round.paprikarecipes");
    const ExportOutcome outcome = exportPaprikaArchive(*source, path);
    ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
    QStringList exported;
    for (const import::ArchiveRecipe& r : readArchive(path))
        exported << r.title.value_or("") + u'|' + r.notes.value_or("<null>") + u'|' +
                        r.nutrition.value_or("<null>");
    // The order of entries in the archive is not part of this test. The expected list is already
    // in sorted order.
    exported.sort();
    EXPECT_EQ(exported, expected);

    // Imported again, the difficulty is not added a second time.
    auto target = openStore(dir.filePath("target"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    importInto(*target, file.readAll());
    EXPECT_EQ(notesAndNutrition(*target), expected);
}

TEST_F(RecipeExporterTest, ChosenRecipesInTheirOrderAndMissingIdsReported)
{
    const QList<Generated> generated = awkwardRecipes();
    const QString first = insertRecipe(*source, generated[0]);
    const QString second = insertRecipe(*source, generated[4]);
    insertRecipe(*source, generated[1]);
    const QString path = dir.filePath("two.paprikarecipes");
    // The list names one recipe twice and one id that does not exist. The repeated id counts once,
    // at its first place, so the archive holds second and then first. The third recipe in the
    // store is not named and must stay out, which leaves two exported.
    const ExportOutcome outcome =
        exportPaprikaArchive(*source, path, {second, QStringLiteral("nope"), first, second});
    ASSERT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.exported, 2);
    EXPECT_EQ(outcome.missing, QStringList{"nope"});
    const auto read = readArchive(path);
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0].title, generated[4].title);
    EXPECT_EQ(read[1].title, generated[0].title);
    EXPECT_EQ(read[1].rating, 7);
}

// Uses one recipe with a JPEG and one with a PNG, so both kinds of photo have to appear inside the
// page.
TEST_F(RecipeExporterTest, HtmlPageHoldsEveryRecipeWithItsPhotoEmbedded)
{
    const QList<Generated> generated = awkwardRecipes();
    const QString a = insertRecipe(*source, generated[0]);
    const QString b = insertRecipe(*source, generated[4]);
    const QString path = dir.filePath("share.html");
    const ExportOutcome outcome = exportRecipes(*source, ExportFormat::Html, path, {a, b});
    ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(html.startsWith("<!DOCTYPE html>"));
    EXPECT_TRUE(html.contains("<title>Recipes (2)</title>"));
    EXPECT_TRUE(html.contains("Content-Security-Policy"));
    EXPECT_EQ(html.count("<article class=\"recipe\">"), 2);
    EXPECT_TRUE(html.contains("<h1>Crème brûlée — 焼きプリン 🍮 &amp; &lt;friends&gt;</h1>"));
    EXPECT_LT(html.indexOf("<h1>Crème"), html.indexOf("<h1>Soup</h1>"));
    EXPECT_EQ(html.count("<img class=\"image\" src=\"data:image/"), 2);
    EXPECT_TRUE(html.contains(generated[4].photo)) << "the photo as stored";
    // The first recipe has a web address as its source. That may appear as text or as a link, but
    // nothing on the page may load from the network.
    EXPECT_FALSE(html.contains("src=\"http"));
    // A page that was cut short would lack its closing tag; white space after it does not matter.
    EXPECT_TRUE(html.trimmed().endsWith("</html>"));
}

// What is left of files in `folder`: its entries, and the files this process still holds
// open there (a QSaveFile on Linux writes to an unnamed file until it commits).
QStringList filesIn(const QString& folder)
{
    QStringList out = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    // The links under /proc/self/fd show resolved paths, so the folder's path must be resolved
    // too. The slash at the end keeps a sibling whose name merely begins the same from matching.
    const QString prefix = QDir(folder).canonicalPath() + u'/';
    // The System filter is needed because QDir otherwise leaves out links to paths that do not
    // exist, and an unnamed file has such a link. Where there is no /proc/self/fd the loop finds
    // nothing, and only the folder's own entries count.
    for (const QFileInfo& fd :
         QDir(QStringLiteral("/proc/self/fd"))
             .entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
        if (fd.symLinkTarget().startsWith(prefix))
            out << QStringLiteral("open: ") + fd.symLinkTarget();
    return out;
}

TEST_F(RecipeExporterTest, FailedAndCancelledExportsLeaveNoFile)
{
    // Three slices: when the first is written, the writer has the second in hand.
    const QList<Generated> generated = awkwardRecipes();
    // The recipes are reused in turn, so titles repeat many times over in this store.
    for (int i = 0; i < 3 * RecipeExporter::kSlice; ++i)
        insertRecipe(*source, generated[i % generated.size()]);
    // The parent folders do not exist, so the file cannot be created. This must count as a failure
    // with an error text and not as a cancellation.
    const QString unwritable = dir.filePath("no/such/folder/x.paprikarecipes");
    const ExportOutcome failed = exportPaprikaArchive(*source, unwritable);
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.cancelled);
    EXPECT_FALSE(failed.error.isEmpty());
    EXPECT_FALSE(QFile::exists(unwritable));

    const QString none = dir.filePath("none.html");
    // When none of the chosen ids exists, the export fails instead of writing a page without
    // recipes, and the outcome still names the missing id.
    const ExportOutcome gone = exportRecipes(*source, ExportFormat::Html, none, {"nope"});
    EXPECT_FALSE(gone.ok);
    EXPECT_EQ(gone.missing, QStringList{"nope"});
    EXPECT_FALSE(QFile::exists(none));

    // Cancelled before the file is opened, and with its first slice written: when
    // `finished` comes, nothing of the file is left, not even open.
    const QString folder = dir.filePath("cancelled");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const bool afterASlice : {false, true}) {
        SCOPED_TRACE(afterASlice);
        const QString path = QDir(folder).filePath("cancelled.paprikarecipes");
        RecipeExporter exporter(*source);
        std::optional<ExportOutcome> outcome;
        // This starting value differs from the expected empty list, so the check can only pass if
        // the handler has replaced it.
        QStringList leftAtFinish{"not finished"};
        // The folder is examined inside the handler, at the moment the signal arrives. Looking
        // after the wait would also accept a file that is cleaned up later.
        QObject::connect(&exporter, &RecipeExporter::finished, [&](const ExportOutcome& o) {
            outcome = o;
            leftAtFinish = filesIn(folder);
        });
        // Cancels from within the exporter's own signal. In the first round the report with done
        // at 0 triggers it, in the second the first report with done above 0, when a slice has
        // been written.
        QObject::connect(&exporter, &RecipeExporter::progress, [&](int done, int) {
            if ((done > 0) == afterASlice)
                exporter.cancel();
        });
        // The handlers are connected before the start, so that the first progress report cannot be
        // missed.
        exporter.start(ExportFormat::Paprika, path);
        ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 10000));
        EXPECT_TRUE(outcome->cancelled);
        EXPECT_EQ(leftAtFinish, QStringList());
        EXPECT_FALSE(exporter.isRunning());
    }
}

TEST(MethodAsDirections, BlocksBecomeLinesAndSyntaxIsEscaped)
{
    // A backslash appears only where the text would otherwise be read as syntax: "1." and "-" at
    // the start of a line get one, the "+" within a line does not. The space in the bold "Bold "
    // moves outside the asterisks, since "**Bold **" would not be read as bold. Code keeps its
    // asterisks as they are, between backticks or indented by four spaces.
    const struct {
        const char* html;
        const char* directions;
    } cases[] = {
        {"", ""},
        {"<p>Mix.</p><p>Bake.</p>", "Mix.\nBake."},
        {"<p>a<br>b</p>", "a\nb"},
        {"<h2>Go</h2><ol start=\"3\"><li>x</li><li>y</li></ol><ul><li>z</li></ul>",
         "## Go\n3. x\n4. y\n- z"},
        {"<p><strong>Hot</strong> and <em>cold</em> <s>old</s> <code>a*b</code></p>",
         "**Hot** and *cold* ~~old~~ `a*b`"},
        {"<p><strong>Bold </strong>end</p>", "**Bold** end"},
        {"<p>1. not a list</p><p># not a heading</p><p>- nor + items</p>",
         "1\\. not a list\n\\# not a heading\n\\- nor + items"},
        {"<p>2*3 = 6_a [b] &lt;i&gt; &amp;amp; ~x~ \\</p>",
         "2\\*3 = 6\\_a \\[b\\] \\<i> \\&amp; \\~x\\~ \\\\"},
        {"<blockquote><p>Said</p></blockquote><hr><pre><code>x = 1\ny = *2*</code></pre>",
         "> Said\n---\n    x = 1\n    y = *2*"},
        {"<ul><li><p>one</p></li><li>two<ul><li>inner</li></ul></li></ul>",
         "- one\n- two\n  - inner"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(methodAsDirections(QString::fromUtf8(c.html)), QString::fromUtf8(c.directions))
            << c.html;
}

TEST(MethodAsDirections, ImportReadsBackTheSameDirections)
{
    // Each sample goes from HTML to directions, through the import back to HTML, and to directions
    // again. The directions are compared because the HTML may differ in form, for instance in
    // paragraphs inside list items.
    for (const char* html :
         {"<p>Mix.</p><p>Bake at 200 °C.</p>", "<ol><li><p>a *b*</p></li><li><p>c</p></li></ol>",
          "<h3>Sauce</h3><p><strong>Stir</strong> 2_3 [x] &amp;copy;</p>",
          "<blockquote><p>q</p></blockquote><ul><li><p>1. no</p></li></ul>"}) {
        const QString directions = methodAsDirections(QString::fromUtf8(html));
        const QString imported = import::directionsToMethod(directions);
        EXPECT_EQ(methodAsDirections(imported), directions)
            << html << " -> " << imported.toStdString();
        // The white space between blocks may differ after the import, so runs of it are reduced to
        // one space on both sides before the words are compared.
        EXPECT_EQ(htmlTextContent(imported).simplified(),
                  htmlTextContent(QString::fromUtf8(html)).simplified())
            << html;
    }
}

} // namespace
