/*
 * Turns recipes from outside into store rows along two routes. Archive recipes are first prepared
 * without touching the store, so that part can run on a pool thread, and are then written on the
 * store's thread. Extracted recipes are written in one call, and their images follow one at a time
 * through the event loop. Both routes clean white space before checking lengths, and both flush
 * the store around writes that may be refused, so that a refusal costs only its own batch. An
 * image that cannot be used is logged or skipped, and the recipe stays.
 */
#include "import/engine/insert_recipe.h"

#include "import/extract/clean_text.h"
#include "import/markup/method_markup.h"
#include "recipes/images/compress_image.h"
#include "recipes/operations/recipe_operations.h"
#include "recipes/text/recipe_title.h"
#include "store/store.h"

#include <QDebug>
#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>
#include <QTimer>
#include <memory>

namespace pantrel::import {

using recipes::CompressedImage;
using recipes::compressImageBytes;
using recipes::dataUrlBytes;
using store::Value;
using store::Values;

namespace {

// Absent and empty text both become a null value, so a field that held only white space ends up
// the same as one that was never given.
Value nullable(const std::optional<QString>& text)
{
    return text && !text->isEmpty() ? Value(*text) : Value();
}

// Adds the child rows in list order, skipping lines and tags that fail the length check. Prepared
// archive recipes have passed that check already; for extracted recipes this is the only place it
// is made. Nothing is flushed here, so the rows stay in the current batch until the caller or a
// later write flushes it.
void insertLinesAndTags(store::Store& store, const QString& recipeId,
                        const QStringList& ingredients, const QStringList& categories)
{
    for (const QString& line : ingredients) {
        if (recipes::isShortText(line))
            store.insert(QStringLiteral("ingredients"),
                         {{QStringLiteral("recipeId"), Value(recipeId)},
                          {QStringLiteral("item"), Value(line)}});
    }
    for (const QString& tag : categories) {
        if (recipes::isShortText(tag))
            store.insert(QStringLiteral("recipeTags"),
                         {{QStringLiteral("recipeId"), Value(recipeId)},
                          {QStringLiteral("tag"), Value(tag)}});
    }
}

// Stores an image already compressed and checked against the size limit.
bool storePreparedImage(store::Store& store, const QString& recipeId, const QString& dataUrl,
                        double sortOrder = 0)
{
    // Earlier writes go first as their own batch: a refused image must not discard them.
    store.flush();
    // The flush inside the try makes the image a batch of its own. A RecipeError ends here as a
    // false result, so callers can carry on with the next image or recipe.
    try {
        recipes::addImage(store, QStringLiteral("recipes"), recipeId, dataUrl, sortOrder);
        store.flush();
        return true;
    } catch (const recipes::RecipeError& e) {
        qWarning().noquote() << "[import] image refused:" << e.text();
    }
    store.flush(); // clears a refused write
    return false;
}

} // namespace

namespace {

// Whether an image row with this data address stays within the store's limit for one
// write (the id it will carry is always 22 characters long).
bool fitsOneWrite(const QString& dataUrl)
{
    // This row is built only to be measured and is never inserted. It has the columns of the real
    // row because their names and values count towards the size as well as the image text.
    const Values values{{QStringLiteral("relation"), Value(QStringLiteral("recipes"))},
                        {QStringLiteral("relationId"), Value(QString(22, u'A'))},
                        {QStringLiteral("image"), Value(dataUrl)},
                        {QStringLiteral("sortOrder"), Value(0.0)}};
    return store::messagePackSize(values) <= store::kMaxMutationBytes;
}

// A photo compressed at the defaults; one too large for a single write is made smaller the
// way the recompression pass does rather than lost. Thread-safe.
CompressedImage compressForOneWrite(const QByteArray& bytes)
{
    CompressedImage compressed = compressImageBytes(bytes);
    // Only a photo that compressed but is too large gets the second, tighter pass, which starts
    // again from the original bytes rather than from the first result. A failed compression is
    // returned as it is, so callers must test ok().
    if (compressed.ok() && !fitsOneWrite(compressed.dataUrl))
        compressed = compressImageBytes(bytes, {1280, 1280, 0.65});
    return compressed;
}

// The photo of an archive recipe.
void preparePhoto(PreparedArchiveRecipe& prepared, const QString& imageData)
{
    using Photo = PreparedArchiveRecipe::Photo;
    // The archive gives bare base64 text; the prefix makes it a data address so that the common
    // decoder can read it.
    const auto bytes = dataUrlBytes(QStringLiteral("data:image/jpeg;base64,") + imageData);
    if (!bytes) {
        // Failed is kept apart from having no photo at all: the writer still inserts the recipe
        // and logs a warning about its image.
        prepared.photo = Photo::Failed;
        return;
    }
    CompressedImage compressed = compressForOneWrite(*bytes);
    if (!compressed.ok()) {
        prepared.photo = Photo::Failed;
        return;
    }
    prepared.photo = Photo::Ready;
    prepared.image = std::move(compressed.dataUrl);
}

} // namespace

namespace {

// Every text from outside is stored with the white space of its field (clean_text.h): one
// line, or several with trimmed ends and LF line breaks. Lines and tags left empty are dropped.
std::optional<QString> oneLine(const std::optional<QString>& text)
{
    // Absent text stays absent, while text that cleans down to nothing stays present but empty.
    // prepareArchiveRecipe depends on this difference for the directions.
    return text ? std::optional<QString>(singleLineText(*text)) : std::nullopt;
}

std::optional<QString> severalLines(const std::optional<QString>& text)
{
    return text ? std::optional<QString>(multiLineText(*text)) : std::nullopt;
}

QStringList oneLineEach(const QStringList& texts)
{
    QStringList out;
    for (const QString& text : texts) {
        if (QString line = singleLineText(text); !line.isEmpty())
            out << line;
    }
    return out;
}

ExtractedRecipe withStoredWhiteSpace(ExtractedRecipe recipe)
{
    recipe.title = singleLineText(recipe.title);
    recipe.description = severalLines(recipe.description);
    recipe.instructions = multiLineText(recipe.instructions);
    recipe.prepTime = oneLine(recipe.prepTime);
    recipe.cookTime = oneLine(recipe.cookTime);
    recipe.totalTime = oneLine(recipe.totalTime);
    recipe.servings = oneLine(recipe.servings);
    recipe.nutrition = oneLine(recipe.nutrition);
    recipe.ingredients = oneLineEach(recipe.ingredients);
    recipe.categories = oneLineEach(recipe.categories);
    // Duplicates are removed after cleaning, since "Soup" and "Soup " become equal only then.
    recipe.categories.removeDuplicates();
    return recipe;
}

ArchiveRecipe withStoredWhiteSpace(ArchiveRecipe recipe)
{
    recipe.title = oneLine(recipe.title);
    recipe.description = severalLines(recipe.description);
    recipe.directions = severalLines(recipe.directions);
    recipe.notes = severalLines(recipe.notes);
    recipe.nutrition = severalLines(recipe.nutrition); // Paprika's is free text of lines
    recipe.sourceUrl = oneLine(recipe.sourceUrl);
    recipe.prepTime = oneLine(recipe.prepTime);
    recipe.cookTime = oneLine(recipe.cookTime);
    recipe.totalTime = oneLine(recipe.totalTime);
    recipe.servings = oneLine(recipe.servings);
    recipe.ingredients = oneLineEach(recipe.ingredients);
    recipe.categories = oneLineEach(recipe.categories);
    recipe.categories.removeDuplicates();
    return recipe;
}

} // namespace

// Works on its arguments alone and leaves every problem in `failure`, which writeArchiveRecipe
// tests before it touches the store. Fields filled before a failure may remain set, so `failure`
// has to be looked at first.
PreparedArchiveRecipe prepareArchiveRecipe(const ArchiveRecipe& incoming,
                                           const ImportOptions& options)
{
    PreparedArchiveRecipe prepared;
    try {
        const ArchiveRecipe recipe = withStoredWhiteSpace(incoming);
        QString title = recipe.title.value_or(QString());
        if (options.trimRecipeName)
            title = recipes::trimRecipeWord(title);
        prepared.title = title;
        // The check comes after trimming, so it judges the title that will be stored and not the
        // one in the archive.
        if (!recipes::isShortText(title)) {
            prepared.failure = QStringLiteral("Invalid title: ") + title;
            return prepared;
        }
        // Only absent directions are refused; directions that are present but empty pass and are
        // converted like others.
        if (!recipe.directions) {
            prepared.failure = QStringLiteral("Error inserting recipe: no directions for ") + title;
            return prepared;
        }
        prepared.values = {
            {QStringLiteral("title"), Value(title)},
            {QStringLiteral("description"), nullable(recipe.description)},
            {QStringLiteral("method"), Value(directionsToMethod(*recipe.directions))},
            {QStringLiteral("rating"), Value(options.importRatings ? recipe.rating : 0.0)},
            {QStringLiteral("url"), nullable(recipe.sourceUrl)},
            {QStringLiteral("prepTime"), nullable(recipe.prepTime)},
            {QStringLiteral("cookTime"), nullable(recipe.cookTime)},
            {QStringLiteral("totalTime"), nullable(recipe.totalTime)},
            {QStringLiteral("servings"), nullable(recipe.servings)},
            {QStringLiteral("notes"), nullable(recipe.notes)},
            {QStringLiteral("nutrition"), nullable(recipe.nutrition)},
        };
        for (const QString& line : recipe.ingredients)
            if (recipes::isShortText(line))
                prepared.ingredients << line;
        for (const QString& tag : recipe.categories)
            if (recipes::isShortText(tag))
                prepared.categories << tag;
        // The photo comes last because it is the costly step: a recipe refused for its title or
        // directions never reaches it.
        if (recipe.imageData)
            preparePhoto(prepared, *recipe.imageData);
    } catch (const std::exception& e) {
        prepared.failure = QStringLiteral("Error inserting recipe: ") + QString::fromUtf8(e.what());
    }
    return prepared;
}

// Returns the new recipe's id, or nothing when no recipe row could be written, which the archive
// import counts as a failure. Must run on the thread that uses the store.
std::optional<QString> writeArchiveRecipe(store::Store& store, const PreparedArchiveRecipe& recipe)
{
    using Photo = PreparedArchiveRecipe::Photo;
    try {
        if (!recipe.failure.isEmpty()) {
            qWarning().noquote() << recipe.failure;
            return std::nullopt;
        }
        // Whatever this turn holds so far goes as its own batch: a refused recipe row must
        // not discard recipes inserted before it.
        store.flush();
        const auto id = store.insert(QStringLiteral("recipes"), recipe.values);
        if (!id) {
            qWarning().noquote() << "Failed to insert recipe:" << id.error().toString();
            // Clears the refused row from the batch, so that the next recipe starts with a clean
            // one.
            store.flush();
            return std::nullopt;
        }
        insertLinesAndTags(store, id.value(), recipe.ingredients, recipe.categories);
        // The condition also does the storing: storePreparedImage runs only for a Ready photo.
        // Whichever way it turns out, the id is returned below, so a lost photo does not count as
        // a failed recipe.
        if (recipe.photo == Photo::Failed ||
            (recipe.photo == Photo::Ready && !storePreparedImage(store, id.value(), recipe.image)))
            qWarning().noquote() << "Failed to compress image for recipe:" << recipe.title;
        return id.value();
    } catch (const std::exception& e) {
        qWarning().noquote() << "Error inserting recipe:" << e.what();
        return std::nullopt;
    }
}

std::optional<QString> insertArchiveRecipe(store::Store& store, const ArchiveRecipe& recipe,
                                           const ImportOptions& options)
{
    return writeArchiveRecipe(store, prepareArchiveRecipe(recipe, options));
}

namespace {

// The state of one recipe's image run, shared by the callbacks that carry it from step to step. It
// lives as long as one of them holds it.
struct ImageTask {
    store::Store* store;
    QString recipeId;
    QStringList references;
    int next = 0;
    ImageDownloader download;
    std::function<void()> done;
};

// Declared early because compressAndStore and runImageTask call each other: each finished image
// starts the next.
void runImageTask(std::shared_ptr<ImageTask> task);

// Decoding and encoding a photo takes hundreds of milliseconds: it runs on the shared pool,
// and the result is stored on the store's thread. The watcher is the store's child, so a
// result arriving after the store is gone is dropped with it.
void compressAndStore(const std::shared_ptr<ImageTask>& task, int position, const QByteArray& bytes)
{
    // A QPromise cannot be copied, so the pool's job and this function share one through a
    // pointer.
    auto promise = std::make_shared<QPromise<CompressedImage>>();
    auto* watcher = new QFutureWatcher<CompressedImage>(task->store);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [task, position, watcher] {
        const CompressedImage compressed = watcher->future().result();
        watcher->deleteLater();
        // A refused write is logged where it is refused.
        if (!compressed.ok())
            qWarning().noquote() << "[import] image skipped:" << compressed.error;
        else
            storePreparedImage(*task->store, task->recipeId, compressed.dataUrl, position);
        runImageTask(task);
    });
    // Set after the connection is made, so that the finished signal cannot be missed.
    watcher->setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, bytes] {
        promise->start();
        promise->addResult(compressForOneWrite(bytes));
        promise->finish();
    });
}

// Handles one reference per call and runs `done` once `next` has passed the last one. Images are
// therefore stored strictly one after another, with at most one photo of this recipe in work.
void runImageTask(std::shared_ptr<ImageTask> task)
{
    if (task->next >= task->references.size()) {
        if (task->done)
            task->done();
        return;
    }
    // The position becomes the sort order and is used up even if the image is skipped: of three
    // references whose second fails, the others are stored with 0 and 2.
    const int position = task->next++;
    const QString reference = task->references[position];
    if (reference.startsWith(QLatin1String("data:"))) {
        // A reference that cannot be decoded goes on as empty bytes, so it takes the same path as
        // the rest and the run still advances.
        compressAndStore(task, position, dataUrlBytes(reference).value_or(QByteArray()));
        return;
    }
    if (!task->download) {
        // Going through the event loop instead of calling directly keeps a long list of skipped
        // references from nesting ever deeper.
        QTimer::singleShot(0, [task] { runImageTask(task); });
        return;
    }
    // The run continues only from this callback, so the downloader has to call it for failures
    // too, with no body.
    task->download(reference, [task, position](std::optional<QByteArray> body) {
        if (body)
            compressAndStore(task, position, *body);
        else
            QTimer::singleShot(0, [task] { runImageTask(task); });
    });
}

} // namespace

// Returns once the text rows are flushed; images are added later, so the calling thread needs a
// running event loop and the store must outlive the run. Throws InsertError when no recipe row is
// made, and then `imagesDone` is not called.
QString insertExtractedRecipe(store::Store& store, const ExtractedRecipe& incoming,
                              const std::optional<QString>& incomingUrl,
                              const ImportOptions& options, ImageDownloader download,
                              std::function<void()> imagesDone)
{
    const ExtractedRecipe recipe = withStoredWhiteSpace(incoming);
    const std::optional<QString> sourceUrl = oneLine(incomingUrl);
    if (recipe.nonTextName)
        throw InsertError("Failed to create recipe");
    QString title = recipe.title.isEmpty() ? QStringLiteral("Imported Recipe") : recipe.title;
    if (options.trimRecipeName)
        title = recipes::trimRecipeWord(title);
    // Counts UTF-16 units after trimming: 1000 are accepted, 1001 are refused.
    if (title.size() > 1000)
        throw InsertError("Failed to create recipe");
    const Values values{
        {QStringLiteral("title"), Value(title)},
        {QStringLiteral("description"), nullable(recipe.description)},
        {QStringLiteral("method"), Value(reduceMethodMarkup(recipe.instructions))},
        {QStringLiteral("rating"), Value(options.importRatings ? recipe.rating : 0.0)},
        {QStringLiteral("url"), nullable(sourceUrl)},
        {QStringLiteral("prepTime"), nullable(recipe.prepTime)},
        {QStringLiteral("cookTime"), nullable(recipe.cookTime)},
        {QStringLiteral("totalTime"), nullable(recipe.totalTime)},
        {QStringLiteral("servings"), nullable(recipe.servings)},
        {QStringLiteral("nutrition"), nullable(recipe.nutrition)},
    };
    store.flush();
    const auto id = store.insert(QStringLiteral("recipes"), values);
    if (!id) {
        store.flush();
        throw InsertError("Failed to create recipe");
    }
    insertLinesAndTags(store, id.value(), recipe.ingredients, recipe.categories);
    store.flush();
    if (recipe.images.isEmpty()) {
        // Deferred so that the callback comes after this function has returned, just as it does
        // when there are images.
        if (imagesDone)
            QTimer::singleShot(0, std::move(imagesDone));
        return id.value();
    }
    auto task = std::make_shared<ImageTask>(ImageTask{&store, id.value(), recipe.images, 0,
                                                      std::move(download), std::move(imagesDone)});
    QTimer::singleShot(0, [task] { runImageTask(task); });
    return id.value();
}

} // namespace pantrel::import
