// pantrel-cli commands for importing: web extraction, the Paprika reader's messages and a
// whole import into the profile.
#include "cli/command.h"
#include "formats/paprika/paprika_reader.h"
#include "host/net/http_client.h"
#include "import/engine/archive_import.h"
#include "import/engine/insert_recipe.h"
#include "import/extract/extract.h"
#include "import/fetch/fetch_recipe.h"
#include "store/credentials.h"
#include "store/store.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace pantrel::cli {

namespace {

using namespace pantrel::import;

bool isWebAddress(const QString& arg)
{
    return arg.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           arg.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

// Reads the whole file into memory. Nullopt means it could not be opened and the reason is
// printed; an empty file gives an empty array instead.
std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        printError(QStringLiteral("Failed to read file: ") + file.errorString());
        return std::nullopt;
    }
    return file.readAll();
}

void printJson(const QJsonObject& object)
{
    printLine(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The callback has to arrive while the loop runs, since a quit() before exec() has no effect. The
// client is a local, so it lives until the answer is in.
std::optional<ExtractedRecipe> fetchBlocking(const QString& address)
{
    host::HttpClient client(pageFetchSettings());
    QEventLoop loop;
    std::optional<ExtractedRecipe> result;
    fetchRecipeFromUrl(client, address, [&](std::optional<ExtractedRecipe> recipe) {
        result = std::move(recipe);
        loop.quit();
    });
    loop.exec();
    return result;
}

int extract(const CommandContext& context)
{
    if (context.args.size() != 1) {
        printError(QStringLiteral("usage: extract FILE|URL"));
        return 2;
    }
    std::optional<ExtractedRecipe> recipe;
    if (isWebAddress(context.args.first())) {
        recipe = fetchBlocking(context.args.first());
    } else {
        const auto bytes = readFile(context.args.first());
        if (!bytes)
            return 1;
        recipe = extractRecipeFromHtml(*bytes);
    }
    if (!recipe) {
        // Status 3 separates a page without a recipe from a file that could not be read, which
        // gives 1.
        printError(QStringLiteral("Could not extract a recipe from this page."));
        return 3;
    }
    printJson(toJson(*recipe));
    return 0;
}

QJsonValue optionalText(const std::optional<QString>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// Absent fields are written as null rather than left out, so each record has the same set of keys.
QJsonObject toJson(const ArchiveRecipe& r)
{
    return QJsonObject{{QStringLiteral("title"), optionalText(r.title)},
                       {QStringLiteral("directions"), optionalText(r.directions)},
                       {QStringLiteral("rating"), r.rating},
                       {QStringLiteral("sourceUrl"), optionalText(r.sourceUrl)},
                       {QStringLiteral("prepTime"), optionalText(r.prepTime)},
                       {QStringLiteral("cookTime"), optionalText(r.cookTime)},
                       {QStringLiteral("totalTime"), optionalText(r.totalTime)},
                       {QStringLiteral("ingredients"), QJsonArray::fromStringList(r.ingredients)},
                       {QStringLiteral("categories"), QJsonArray::fromStringList(r.categories)},
                       {QStringLiteral("imageData"), optionalText(r.imageData)},
                       {QStringLiteral("description"), optionalText(r.description)},
                       {QStringLiteral("servings"), optionalText(r.servings)},
                       {QStringLiteral("notes"), optionalText(r.notes)},
                       {QStringLiteral("nutrition"), optionalText(r.nutrition)}};
}

// The phase decides which counters are written: "extracting" gives the extracted count and, if
// known, the current file; any other phase is written as inserting, with its count and current
// recipe.
QJsonObject toJson(const ImportProgress& p)
{
    QJsonObject json{{QStringLiteral("phase"), p.phase}, {QStringLiteral("total"), p.total}};
    if (p.phase == QLatin1String("extracting")) {
        json.insert(QStringLiteral("extracted"), p.extracted);
        if (p.currentFile)
            json.insert(QStringLiteral("currentFile"), *p.currentFile);
    } else {
        json.insert(QStringLiteral("inserted"), p.inserted);
        json.insert(QStringLiteral("currentRecipe"), p.currentRecipe);
    }
    return json;
}

// The type decides which payload goes along. A type other than the three tested here, "error"
// among them, is written with its message text.
QJsonObject toJson(const ReaderMessage& m)
{
    QJsonObject json{{QStringLiteral("type"), m.type}};
    if (m.type == QLatin1String("progress")) {
        json.insert(QStringLiteral("progress"), toJson(m.progress));
    } else if (m.type == QLatin1String("batch")) {
        QJsonArray recipes;
        for (const ArchiveRecipe& r : m.recipes)
            recipes.append(toJson(r));
        json.insert(QStringLiteral("recipes"), recipes);
    } else if (m.type == QLatin1String("complete")) {
        json.insert(QStringLiteral("totalRecipes"), m.totalRecipes);
    } else {
        json.insert(QStringLiteral("message"), m.message);
    }
    return json;
}

int readPaprika(const CommandContext& context)
{
    if (context.args.size() != 1) {
        printError(QStringLiteral("usage: read-paprika FILE"));
        return 2;
    }
    // Not const, so that the archive's bytes can be moved into the request instead of copied.
    auto bytes = readFile(context.args.first());
    if (!bytes)
        return 1;
    bool failed = false;
    readPaprikaRequest({QStringLiteral("extract_buffer"), std::move(*bytes),
                        QFileInfo(context.args.first()).fileName(), QStringLiteral("paprika")},
                       [&](const ReaderMessage& m) {
                           // Once set, the flag stays set: messages that follow an error are still
                           // printed, but the exit status remains 1. It is read right after the
                           // call, so it covers the messages delivered before the call returns.
                           failed = failed || m.type == QLatin1String("error");
                           printJson(toJson(m));
                       });
    return failed ? 1 : 0;
}

QJsonObject toJson(const ImportResult& r)
{
    return QJsonObject{{QStringLiteral("success"), r.success},
                       {QStringLiteral("imported"), r.imported},
                       {QStringLiteral("failed"), r.failed},
                       {QStringLiteral("errors"), QJsonArray::fromStringList(r.errors)}};
}

// Goes to standard error, which leaves standard output to the final record.
void printProgress(const ImportProgress& progress)
{
    printError(QString::fromUtf8(QJsonDocument(toJson(progress)).toJson(QJsonDocument::Compact)));
}

// Returns once every write handed to the store so far has been applied: the worker
// answers messages in order, so a query loaded now is answered after them.
void waitForStore(store::Store& store, QEventLoop& loop)
{
    // Sends pending writes ahead of the query; without this, its answer would say nothing about
    // them.
    store.flush();
    const auto key = store.createQuery(QStringLiteral("SELECT count(*) FROM recipes"));
    if (!key)
        return;
    bool done = false;
    store.loadQuery(key.value(), [&](const store::QueryRows&) {
        done = true;
        loop.quit();
    });
    // The answer may come before the loop runs, and a quit() sent then is lost; entering exec()
    // regardless could wait forever.
    if (!done)
        loop.exec();
}

// The returned function keeps a reference to the client, so the client must outlive it and the
// downloads it starts.
ImageDownloader downloaderFor(host::HttpClient& client)
{
    return [&client](const QString& address, std::function<void(std::optional<QByteArray>)> done) {
        const QUrl url(address);
        // An address that is malformed, relative or refused by the client's scope check is
        // answered with nullopt and never requested.
        if (!url.isValid() || url.isRelative() || host::HttpClient::scopeError(url)) {
            // Answered from the event loop rather than inside the call, so the caller is not
            // called back before the downloader has returned.
            QTimer::singleShot(0, [done] { done(std::nullopt); });
            return;
        }
        client.downloadPage(url, [done](const host::HttpPage& page) {
            // A reply counts as an image just for a status from 200 to 299: a 404 that arrives
            // with an HTML body gives nullopt, so the error page is not taken for a picture.
            const bool ok = page.ok() && page.head.status >= 200 && page.head.status < 300;
            done(ok ? std::optional<QByteArray>(page.body) : std::nullopt);
        });
    };
}

int importCommand(const CommandContext& context)
{
    if (context.args.size() != 1) {
        printError(QStringLiteral("usage: import FILE|URL"));
        return 2;
    }
    const QString arg = context.args.first();
    store::StoreConfig config;
    config.databaseFolder = context.profileDir;
    store::Store store(config, profileCredentials(context));
    if (!startStore(store))
        return 1;
    QEventLoop loop;
    const ImportOptions options; // the command line keeps the preferences' defaults

    if (!isWebAddress(arg)) {
        auto bytes = readFile(arg);
        if (!bytes)
            return 1;
        // Filled by the completion callback, and doubles as the sign that it has run.
        std::optional<ImportResult> result;
        importArchiveFile(store, QFileInfo(arg).fileName(), std::move(*bytes), options,
                          printProgress, [&](const ImportResult& r) {
                              result = r;
                              loop.quit();
                          });
        // If the import finished inside the call, its quit() came before the loop ran; exec()
        // would then have nothing left to end it.
        if (!result)
            loop.exec();
        // The result can be in while writes are still queued for the worker, so the record is
        // printed after they have been applied.
        waitForStore(store, loop);
        printJson(toJson(*result));
        return result->success ? 0 : 1;
    }

    const auto recipe = fetchBlocking(arg);
    if (!recipe) {
        printError(QStringLiteral(
            "Could not extract a recipe from this page. Make sure the URL points to a recipe."));
        return 3;
    }
    // A second client, with default settings rather than those for page fetches, used for the
    // pictures. Declared outside the try block because the downloads go on in the loop further
    // down.
    host::HttpClient client;
    QString id;
    // Set by the callback so that a finish during insertExtractedRecipe itself is noticed and the
    // loop is skipped.
    bool imagesDone = false;
    try {
        id = insertExtractedRecipe(store, *recipe, arg, options, downloaderFor(client), [&] {
            imagesDone = true;
            loop.quit();
        });
    } catch (const InsertError&) {
        printError(QStringLiteral("Failed to save the recipe."));
        return 1;
    }
    // Leaving before the callback would destroy the client and the store while pictures are still
    // being fetched.
    if (!imagesDone)
        loop.exec();
    waitForStore(store, loop);
    printJson(QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("title"), recipe->title}});
    return 0;
}

// Registered by a static object's constructor, like the two below, so nothing has to call into
// this code to add its commands.
const CommandRegistration importRegistration(
    QStringLiteral("import"),
    QStringLiteral(
        "import FILE|URL                 progress on standard error; the result record at the end"),
    importCommand);
const CommandRegistration extractCommand(
    QStringLiteral("extract"),
    QStringLiteral(
        "extract FILE|URL                the extracted recipe record, or exit status 3 when none"),
    extract);
const CommandRegistration readPaprikaCommand(
    QStringLiteral("read-paprika"),
    QStringLiteral(
        "read-paprika FILE               the reader's messages, one JSON object per line"),
    readPaprika);

} // namespace

} // namespace pantrel::cli
