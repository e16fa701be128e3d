// Exporting a profile's recipes, with their photos, as a Paprika archive and as an HTML page,
// against a floor: the same rows read from the store in the same slices and each recipe's
// data (texts and photo) gzip-compressed at the same level, with nothing encoded or written.
//
// PANTREL_BENCH_PROFILE names a profile folder (for example one that `pantrel-cli import`
// filled from a 1,000-recipe archive of paprika_archive_generator); without it, an archive of
// 40 recipes is generated and imported into a temporary profile first.
#include "formats/paprika/paprika_writer.h"
#include "import/engine/archive_import.h"
#include "photo_archive.h"
#include "recipes/export/recipe_exporter.h"
#include "recipes/query/live_recipe.h"
#include "store/credentials.h"
#include "store/store.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

using namespace pantrel;

// Times a full recipe export in two formats and, as a floor, the bare reading and compressing of
// the same data. The benchmarks share one store, which profile() opens on first use, before the
// timed loop of whichever benchmark asks first. This folder holds the exported files and, when no
// profile is named, the generated profile too. Store calls answer through callbacks, so setup and
// load() spin a local event loop until the answer is there; main() therefore creates the
// application object before running anything.
QTemporaryDir& scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// The lambda runs once, on the first call, and later calls return the same open store.
store::Store& profile()
{
    static std::unique_ptr<store::Store> s = [] {
        QString folder = qEnvironmentVariable("PANTREL_BENCH_PROFILE");
        const bool generate = folder.isEmpty();
        if (generate) {
            // Calling scratch() here completes its static before the store's own, so at exit the
            // store is destroyed first and its folder removed afterwards.
            folder = scratch().filePath(QStringLiteral("profile"));
            QDir().mkpath(folder);
        }
        store::StoreConfig config;
        config.databaseFolder = folder;
        // The credentials come from a file worked out from the folder, not from memory, so that a
        // profile filled by another process can be opened.
        auto store = std::make_unique<store::Store>(
            config,
            std::make_unique<store::FileCredentialStore>(store::profileCredentialFile(folder)));
        store->start();
        if (generate) {
            QEventLoop loop;
            import::importArchiveFile(*store, QStringLiteral("bench.paprikarecipes"),
                                      bench::photoArchive(40, 1600, 1067), {}, {},
                                      [&](const import::ImportResult&) { loop.quit();
        });
        loop.exec();
    } return store;
}
();
return *s;
}

// Turns the callback query into a plain call that returns the rows. The SQL must be valid, since
// the key is taken from the result unchecked. The rows are copied out before the query is
// released.
store::QueryRows load(store::Store& s, const QString& sql, std::vector<store::Value> params = {})
{
    const auto key = s.createQuery(sql, params).value();
    store::QueryRows rows;
    QEventLoop loop;
    // The callback may run inside loadQuery() itself. quit() has no effect on a loop that has not
    // started, so exec() would then never return; the flag skips it.
    bool done = false;
    s.loadQuery(key, [&](const store::QueryRows& r) {
        rows = r;
        done = true;
        loop.quit();
    });
    if (!done)
        loop.exec();
    s.releaseQuery(key);
    return rows;
}

// The exporter's reads, one after the other, with each recipe's data compressed alone.
void BM_ReadAndGzipFloor(benchmark::State& state)
{
    store::Store& s = profile();
    for (auto _ : state) {
        // Ingredients and tags are gathered into JSON arrays by subqueries, which keeps the result
        // at one row per recipe. The id must stay the first column, as the code below reads it by
        // position.
        const store::QueryRows recipes = load(
            s, QStringLiteral(
                   "SELECT r.id, r.createdAt, r.title, r.description, r.url, r.method, r.servings, "
                   "r.prepTime, r.cookTime, r.totalTime, r.rating, "
                   "(SELECT json_group_array(item) FROM (SELECT item FROM ingredients "
                   "  WHERE recipeId = r.id AND item IS NOT NULL AND isDeleted IS NOT 1 "
                   "  ORDER BY createdAt, creation_stamp('ingredients', id), id)) AS ingredients, "
                   "(SELECT json_group_array(tag) FROM (SELECT tag FROM recipeTags "
                   "  WHERE recipeId = r.id AND tag IS NOT NULL AND isDeleted IS NOT 1 "
                   "  ORDER BY createdAt, creation_stamp('recipeTags', id), id)) AS tags "
                   "FROM recipes r WHERE %1 ORDER BY r.title COLLATE NOCASE, r.id")
                   .arg(recipes::liveRecipeCondition()));
        qint64 compressed = 0;
        // Works through the rows in slices, the last of which may be short. With a slice size of
        // 20, 45 recipes would be read as 0 to 19, 20 to 39 and 40 to 44.
        for (qsizetype first = 0; first < recipes.rows.size();
             first += recipes::RecipeExporter::kSlice) {
            QJsonArray ids;
            const qsizetype end =
                qMin<qsizetype>(first + recipes::RecipeExporter::kSlice, recipes.rows.size());
            for (qsizetype i = first; i < end; ++i)
                ids.append(std::get<QString>(recipes.rows[i][0]));
            // The ids travel as one JSON array that json_each() unpacks, so the SQL is the same
            // for any slice length. row_number() ranks each recipe's images and n = 1 keeps the
            // first.
            const store::QueryRows images = load(
                s,
                QStringLiteral(
                    "SELECT relationId, image FROM (SELECT relationId, image, row_number() OVER ("
                    "  PARTITION BY relationId ORDER BY sortOrder, createdAt, "
                    "creation_stamp('images', id), id) AS n FROM images WHERE relation = "
                    "'recipes' AND relationId IN (SELECT value FROM json_each(?)) "
                    "  AND typeof(image) <> 'null' AND isDeleted IS NOT 1) WHERE n = 1"),
                {store::Value(
                    QString::fromUtf8(QJsonDocument(ids).toJson(QJsonDocument::Compact)))});
            // The image rows come back in no set order, and recipes without a photo have none, so
            // they are looked up by id.
            QHash<QString, QString> byId;
            for (const store::Row& row : images.rows)
                byId.insert(std::get<QString>(row[0]), std::get<QString>(row[1]));
            for (qsizetype i = first; i < end; ++i) {
                QByteArray data;
                for (const store::Value& v : recipes.rows[i])
                    if (const QString* t = std::get_if<QString>(&v))
                        data += t->toUtf8();
                const QString image = byId.value(std::get<QString>(recipes.rows[i][0]));
                // Drops the data URL's prefix up to the comma. Without a comma indexOf() gives -1
                // and the whole text is kept; a missing photo adds nothing. The base64 text is
                // compressed as it stands, not decoded.
                data += QStringView(image).mid(image.indexOf(u',') + 1).toLatin1();
                compressed += import::paprika::gzip(data).size();
            }
        }
        state.counters["recipes"] = double(recipes.rows.size());
        state.counters["gzipMB"] = double(compressed) / 1024 / 1024;
    }
}

void exportBench(benchmark::State& state, recipes::ExportFormat format, const char* name)
{
    store::Store& s = profile();
    const QString path = scratch().filePath(QString::fromLatin1(name));
    for (auto _ : state) {
        const recipes::ExportOutcome outcome = recipes::exportRecipes(s, format, path);
        // This ends the benchmark loop after the current pass but does not leave the pass, so the
        // counters below are still set.
        if (!outcome.ok)
            state.SkipWithError(outcome.error.toUtf8().constData());
        state.counters["recipes"] = outcome.exported;
        state.counters["fileMB"] = double(outcome.bytes) / 1024 / 1024;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB, so this is MiB. It is the peak of the whole process so far and
    // never falls, so it includes setup and earlier benchmarks.
    state.counters["peakRssMB"] = double(usage.ru_maxrss) / 1024;
}

void BM_ExportPaprika(benchmark::State& state)
{
    exportBench(state, recipes::ExportFormat::Paprika, "bench.paprikarecipes");
}

void BM_ExportHtml(benchmark::State& state)
{
    exportBench(state, recipes::ExportFormat::Html, "bench.html");
}

} // namespace

// Each repetition is one full pass. Wall-clock time is used because the default CPU time covers
// the calling thread and would miss waiting and work done on others.
BENCHMARK(BM_ReadAndGzipFloor)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->UseRealTime();
BENCHMARK(BM_ExportPaprika)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->UseRealTime();
BENCHMARK(BM_ExportHtml)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the generated photos are drawn with QPainter
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
