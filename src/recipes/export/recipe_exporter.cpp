/*
 * Writes the chosen recipes, or all live ones, into one Paprika archive or HTML page, with the
 * file work on a thread of its own. start reads the recipe texts; onTexts settles their order and
 * has the Sink open the file; then loadNextSlice and onSliceWritten take turns, fetching images
 * and passing slices to the writer until all are written and the file is committed. Replies are
 * queued calls that carry m_generation, so those of an ended export are dropped. Success, error
 * and cancel all end in finish. exportRecipes wraps the whole into a blocking call.
 */
#include "recipes/export/recipe_exporter.h"

#include "recipes/export/method_directions.h"
#include "recipes/query/live_recipe.h"
#include "store/store.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QThread>
#include <QUrl>
#include <QUuid>

namespace pantrel::recipes {

namespace {

// Ends in an open WHERE that start completes with the live condition and, if needed, the id
// filter. "isDeleted IS NOT 1" also accepts NULL, which "<> 1" would drop. The column names and
// the two aliases are what recipeFromRow looks up, so they have to change together.
const char* const kRecipeColumns =
    "SELECT r.id, r.createdAt, r.title, r.description, r.url, r.method, r.servings, "
    "r.prepTime, r.cookTime, r.totalTime, r.rating, r.notes, r.nutrition, "
    "(SELECT json_group_array(item) FROM (SELECT item FROM ingredients "
    "  WHERE recipeId = r.id AND item IS NOT NULL AND isDeleted IS NOT 1 "
    "  ORDER BY createdAt, creation_stamp('ingredients', id), id)) AS ingredients, "
    "(SELECT json_group_array(tag) FROM (SELECT tag FROM recipeTags "
    "  WHERE recipeId = r.id AND tag IS NOT NULL AND isDeleted IS NOT 1 "
    "  ORDER BY createdAt, creation_stamp('recipeTags', id), id)) AS tags "
    "FROM recipes r WHERE ";

// The first image with data of each recipe of a slice, in the display order of the view.
const char* const kFirstImages =
    "SELECT relationId, image FROM (SELECT relationId, image, row_number() OVER ("
    "  PARTITION BY relationId ORDER BY sortOrder, createdAt, creation_stamp('images', id), id) "
    "  AS n FROM images WHERE relation = 'recipes' "
    "  AND relationId IN (SELECT value FROM json_each(?)) "
    "  AND typeof(image) <> 'null' AND isDeleted IS NOT 1) WHERE n = 1";

QString readFailedText()
{
    return QCoreApplication::translate("RecipeExporter", "The recipes could not be read");
}

// A column index out of range, which includes a negative one, and a value that is not text both
// give an empty string, so NULL columns end up as absent fields.
QString text(const store::Row& row, int column)
{
    if (column < 0 || column >= int(row.size()))
        return {};
    if (const QString* t = std::get_if<QString>(&row[size_t(column)]))
        return *t;
    return {};
}

// The same tolerance as text(): a missing column or a value not held as a double counts as 0.
double number(const store::Row& row, int column)
{
    if (column < 0 || column >= int(row.size()))
        return 0;
    if (const double* d = std::get_if<double>(&row[size_t(column)]))
        return *d;
    return 0;
}

// Unpacks the arrays built by json_group_array. Text that does not parse gives an empty array and
// so an empty list; entries that are not strings are left out.
QStringList textList(const QString& json)
{
    QStringList out;
    for (const QJsonValue& v : QJsonDocument::fromJson(json.toUtf8()).array())
        if (v.isString())
            out << v.toString();
    return out;
}

// Passes a list of any length as one bound parameter, which json_each unfolds again in the SQL, so
// the statement stays the same for one id or a thousand.
QString jsonIds(const QStringList& ids)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(ids)).toJson(QJsonDocument::Compact));
}

// Fills everything but form.images, which stays empty here: loadNextSlice adds the image shortly
// before the recipe is written.
ExportRecipe recipeFromRow(const store::QueryRows& rows, const store::Row& row)
{
    auto col = [&rows](const char* name) { return rows.columnIndex(QString::fromLatin1(name)); };
    ExportRecipe r;
    r.id = text(row, col("id"));
    r.createdAt = text(row, col("createdAt"));
    r.description = text(row, col("description"));
    r.rating = number(row, col("rating"));
    r.form.title = text(row, col("title"));
    r.form.url = text(row, col("url"));
    r.form.method = text(row, col("method"));
    r.form.servings = text(row, col("servings"));
    r.form.prepTime = text(row, col("prepTime"));
    r.form.cookTime = text(row, col("cookTime"));
    r.form.totalTime = text(row, col("totalTime"));
    r.form.notes = text(row, col("notes"));
    r.form.nutrition = text(row, col("nutrition"));
    r.form.ingredients = textList(text(row, col("ingredients")));
    r.form.tags = textList(text(row, col("tags")));
    return r;
}

// The base64 of a JPEG for the data address: JPEG data is taken as it is, any other image
// is decoded and saved as JPEG, because the format calls every photo a JPEG.
QByteArray jpegBase64(const QString& address)
{
    // Only base64 data addresses with a comma get through; anything else gives an empty result,
    // which toPaprikaRecipe takes as "try the next image".
    const qsizetype comma = address.indexOf(u',');
    if (!address.startsWith(QLatin1String("data:")) || comma < 0)
        return {};
    const QString header = address.left(comma);
    if (!header.endsWith(QLatin1String(";base64")))
        return {};
    // No decoding here: the part behind the comma is base64 of a JPEG already, so it is passed on
    // without a loss of quality.
    if (header.startsWith(QLatin1String("data:image/jpeg")) ||
        header.startsWith(QLatin1String("data:image/jpg")))
        return QStringView(address).mid(comma + 1).toLatin1();
    const QImage image =
        QImage::fromData(QByteArray::fromBase64(QStringView(address).mid(comma + 1).toLatin1()));
    if (image.isNull())
        return {};
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // JPEG stores no transparency, so the image is brought to an opaque format before it is saved
    // at quality 90.
    if (!image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", 90))
        return {};
    return jpeg.toBase64();
}

// The sibling selector matches every recipe but the first, so the dividing line, and in print the
// page break, falls between recipes and not above the first. It relies on the "recipe" class and
// on the articles being direct neighbours, as htmlExportRecipe writes them.
const QString kHtmlExportStyle = QStringLiteral(
    ".recipe + .recipe { margin-top: 48px; padding-top: 24px; border-top: 1px solid #ddd; }\n"
    "@media print { .recipe + .recipe { break-before: page; margin-top: 0; padding-top: 0; "
    "border-top: none; } }\n");

} // namespace

// The names are matched exactly, in lower case; an unknown one gives no value, so the caller has
// to deal with it.
std::optional<ExportFormat> exportFormatNamed(const QString& name)
{
    if (name == QLatin1String("paprika"))
        return ExportFormat::Paprika;
    if (name == QLatin1String("html"))
        return ExportFormat::Html;
    return std::nullopt;
}

// Unlike exportFormatNamed this always decides: ".HTML" and ".htm" give Html, and each other
// ending, or none, gives Paprika.
ExportFormat exportFormatForFile(const QString& fileName)
{
    const QString lower = fileName.toLower();
    return lower.endsWith(QLatin1String(".html")) || lower.endsWith(QLatin1String(".htm"))
               ? ExportFormat::Html
               : ExportFormat::Paprika;
}

// (Spelled from the outer namespace: a line that begins with "import" reads to
// clang-format as a module import.)
pantrel::import::paprika::PaprikaRecipe toPaprikaRecipe(const ExportRecipe& r)
{
    pantrel::import::paprika::PaprikaRecipe p;
    // The same recipe keeps its identifier from one export to the next.
    static const QUuid kNamespace(QStringLiteral("{6f1c1b0e-5b7a-4a43-9d2e-2f1f4c6d7a90}"));
    // A version 5 UUID is computed from the namespace and the id alone, so equal ids give equal
    // results. Changing the namespace would give every recipe a new identifier in later exports.
    p.uid = QUuid::createUuidV5(kNamespace, r.id).toString(QUuid::WithoutBraces).toUpper();
    p.name = r.form.title;
    // The ingredients become one text with a line for each, so a line break inside an ingredient
    // would split it in two. "\r\n" is replaced first to leave one space and not two: "1
    // cup\r\nflour" becomes "1 cup flour".
    QStringList lines;
    lines.reserve(r.form.ingredients.size());
    for (const QString& line : r.form.ingredients) {
        QString one = line;
        one.replace(QLatin1String("\r\n"), QLatin1String(" "));
        one.replace(u'\n', u' ');
        one.replace(u'\r', u' ');
        lines << one;
    }
    p.ingredients = lines.join(u'\n');
    p.directions = methodAsDirections(r.form.method);
    p.description = r.description;
    p.notes = r.form.notes;
    p.nutrition = r.form.nutrition;
    p.sourceUrl = r.form.url;
    QString host = QUrl(r.form.url).host();
    if (host.startsWith(QLatin1String("www.")))
        host.remove(0, 4);
    p.source = host;
    p.prepTime = r.form.prepTime;
    p.cookTime = r.form.cookTime;
    p.totalTime = r.form.totalTime;
    p.servings = r.form.servings;
    // Held to 0 to 10 and then halved onto a scale of 0 to 5: 7 becomes 3.5, and 12 is first cut
    // to 10 and becomes 5.
    p.rating = qBound(0.0, r.rating, 10.0) / 2;
    p.categories = r.form.tags;
    // A creation time that does not parse leaves p.created unset; a valid one is converted to UTC,
    // because the written form carries no zone.
    const QDateTime created = QDateTime::fromString(r.createdAt, Qt::ISODateWithMs);
    if (created.isValid())
        p.created = created.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Stops at the first image that can be turned into a JPEG; if none can, the photo stays empty
    // and the recipe is exported without it.
    for (const QString& image : r.form.images) {
        p.photoBase64 = jpegBase64(image);
        if (!p.photoBase64.isEmpty())
            break;
    }
    return p;
}

// Opens the page that htmlExportTail closes, with any number of htmlExportRecipe pieces between
// them. The policy needs 'unsafe-inline' for the style element below and "data:" for the embedded
// images.
QByteArray htmlExportHead(const QString& title)
{
    QString html = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n");
    // A shared page runs nothing and fetches nothing: a method's markup stays inert.
    html += QStringLiteral("<meta http-equiv=\"Content-Security-Policy\" content=\"default-src "
                           "'none'; img-src data:; style-src 'unsafe-inline'\">\n");
    html += QStringLiteral("<title>%1</title>\n<style>%2%3</style>\n</head>\n<body>\n")
                .arg(escapeHtml(title), printDocumentStyle(), kHtmlExportStyle);
    return html.toUtf8();
}

QByteArray htmlExportRecipe(const RecipeForExport& recipe)
{
    return (QStringLiteral("<article class=\"recipe\">\n") + printDocumentBody(recipe) +
            QStringLiteral("</article>\n"))
        .toUtf8();
}

QByteArray htmlExportTail()
{
    return QByteArrayLiteral("</body>\n</html>\n");
}

// Lives on the export thread: the file and the format's writer.
struct RecipeExporter::Sink {
    ExportFormat format = ExportFormat::Paprika;
    // QSaveFile writes to a temporary file and puts it in place of the target only on commit, so
    // an export that fails or is cancelled before then leaves an existing file as it was.
    std::unique_ptr<QSaveFile> file;
    // Set for Paprika only. It is given the bare pointer to `file`, so the file has to stay open
    // for as long as entries are added.
    std::unique_ptr<import::paprika::ZipStreamWriter> zip;
    import::paprika::EntryNames names;

    // Like the other methods that can fail, returns the error text, with an empty string for
    // success. The HTML head is written at once, and its title depends on the count: one recipe
    // gives its own title, any other number the "Recipes (%1)" form.
    QString open(const QString& path, ExportFormat f, int total, const QString& firstTitle)
    {
        format = f;
        file = std::make_unique<QSaveFile>(path);
        if (!file->open(QIODevice::WriteOnly))
            return file->errorString();
        if (format == ExportFormat::Paprika) {
            zip = std::make_unique<import::paprika::ZipStreamWriter>(file.get());
            return {};
        }
        const QString title =
            total == 1 ? firstTitle
                       : QCoreApplication::translate("RecipeExporter", "Recipes (%1)").arg(total);
        return writeAll(htmlExportHead(title));
    }

    QString writeAll(const QByteArray& bytes)
    {
        // A short write counts as an error as well as a failed one, since either would leave a gap
        // in the page.
        if (file->write(bytes) != bytes.size())
            return file->errorString();
        return {};
    }

    // Stops at the first recipe that fails. Those before it are in the temporary file by then, but
    // the error leads to finish, which has the whole file discarded.
    QString write(const QList<ExportRecipe>& recipes)
    {
        for (const ExportRecipe& r : recipes) {
            if (format == ExportFormat::Paprika) {
                // Each recipe is turned into JSON and compressed by itself, then added as one
                // archive entry. An empty result stands for failure here.
                const QByteArray entry =
                    import::paprika::gzip(import::paprika::recipeJson(toPaprikaRecipe(r)));
                if (entry.isEmpty())
                    return QCoreApplication::translate("RecipeExporter",
                                                       "Could not compress the recipe \"%1\"")
                        .arg(r.form.title);
                if (!zip->addEntry(names.nameFor(r.form.title), entry))
                    return zip->errorString();
            } else if (QString error = writeAll(htmlExportRecipe(r.form)); !error.isEmpty()) {
                return error;
            }
        }
        return {};
    }

    // The archive's end or the page's tail has to be written before the file is committed. On an
    // error the file is left uncommitted, for discard to remove.
    QString commit(qint64& bytes)
    {
        if (format == ExportFormat::Paprika) {
            if (!zip->finish())
                return zip->errorString();
        } else if (QString error = writeAll(htmlExportTail()); !error.isEmpty()) {
            return error;
        }
        // Taken while the file is still open and complete; commit closes it.
        bytes = file->size();
        if (!file->commit())
            return file->errorString();
        file.reset();
        return {};
    }

    void discard()
    {
        // Works at any stage: without a file, because open was never reached or commit has already
        // released it, there is nothing to cancel.
        if (file)
            file->cancelWriting();
        // The archive writer goes before the file it was given a pointer to.
        zip.reset();
        file.reset();
    }
};

RecipeExporter::RecipeExporter(store::Store& store, QObject* parent)
    : QObject(parent), m_store(store)
{
    // Lets an ExportOutcome be carried by queued signal connections, for which Qt has to know the
    // type at run time.
    qRegisterMetaType<ExportOutcome>();
}

RecipeExporter::~RecipeExporter()
{
    // Quietly: nobody listens any more. The writer discards an unfinished file, then stops
    // after everything already queued for it (so no temporary file is left behind).
    if (m_running && m_sinkObject)
        QMetaObject::invokeMethod(
            m_sinkObject, [sink = m_sink] { sink->discard(); }, Qt::QueuedConnection);
    m_running = false;
    if (m_thread) {
        // quit is queued like the writer's jobs and so runs behind them. wait() then keeps this
        // object alive until the last job has ended, which matters because those jobs still use
        // `self`. Only with the thread stopped may its object be deleted from here.
        QMetaObject::invokeMethod(
            m_sinkObject, [thread = m_thread] { thread->quit(); }, Qt::QueuedConnection);
        m_thread->wait();
        delete m_sinkObject.data();
        delete m_thread;
    }
}

void RecipeExporter::start(ExportFormat format, const QString& path, const QStringList& recipeIds)
{
    if (isRunning())
        return;
    m_running = true;
    m_cancelled = false;
    m_recipes.clear();
    m_missing.clear();
    m_nextSlice = m_inFlight = m_written = 0;
    m_path = QFileInfo(path).absoluteFilePath();
    // Marks the new export; each callback compares its own copy with this value, so a late answer
    // cannot be taken for one of the current run.
    ++m_generation;
    // The thread is made on the first export and kept for later ones. The object has no parent,
    // since Qt does not move objects with a parent to another thread; it only serves as the
    // address for calls that are to run there.
    if (!m_thread) {
        m_thread = new QThread;
        m_thread->setObjectName(QStringLiteral("recipe export"));
        auto* object = new QObject;
        object->moveToThread(m_thread);
        m_sinkObject = object;
        m_thread->start();
    }
    m_sink = std::make_shared<Sink>();
    m_sink->format = format;

    QString sql = QString::fromLatin1(kRecipeColumns) + liveRecipeCondition();
    std::vector<store::Value> params;
    // An empty list means all live recipes, sorted by title without regard to case and by id where
    // titles are equal. For chosen ids no order is asked for, because onTexts restores the
    // caller's.
    if (!recipeIds.isEmpty()) {
        sql += QStringLiteral(" AND r.id IN (SELECT value FROM json_each(?))");
        params.push_back(store::Value(jsonIds(recipeIds)));
    } else {
        sql += QStringLiteral(" ORDER BY r.title COLLATE NOCASE, r.id");
    }
    const auto key = m_store.createQuery(sql, params);
    if (!key) {
        finish({false, false, 0, 0, m_path, readFailedText(), {}});
        return;
    }
    const quint64 generation = m_generation;
    QPointer<RecipeExporter> self(this);
    m_store.loadQuery(key.value(), [self, key = key.value(), recipeIds,
                                    generation](const store::QueryRows& rows) {
        if (!self)
            return;
        // Released before the generation check, so the answer to an export that has ended still
        // gives its query back.
        self->m_store.releaseQuery(key);
        if (generation != self->m_generation || !self->m_running)
            return;
        // An answer without columns is taken as a failed read. One with columns but no rows is a
        // valid, empty result and goes on to onTexts.
        if (rows.columns.isEmpty()) {
            self->finish({false, false, 0, 0, self->m_path, readFailedText(), {}});
            return;
        }
        QList<ExportRecipe> recipes;
        recipes.reserve(rows.rows.size());
        for (const store::Row& row : rows.rows)
            recipes.append(recipeFromRow(rows, row));
        self->onTexts(recipeIds, recipes);
    });
}

// Settles what is exported and in which order. The ids [b, a, b, x] with a and b found give the
// recipes [b, a] and the missing id [x]: repeats are dropped at their second occurrence, and ids
// without a row are reported in the outcome.
void RecipeExporter::onTexts(const QStringList& ids, const QList<ExportRecipe>& recipes)
{
    if (ids.isEmpty()) {
        m_recipes = recipes;
    } else {
        QHash<QString, qsizetype> byId;
        for (qsizetype i = 0; i < recipes.size(); ++i)
            byId.insert(recipes[i].id, i);
        QSet<QString> seen;
        for (const QString& id : ids) {
            if (seen.contains(id))
                continue;
            seen.insert(id);
            const auto it = byId.constFind(id);
            if (it != byId.cend())
                m_recipes.append(recipes[*it]);
            else
                m_missing.append(id);
        }
    }
    if (!ids.isEmpty() && m_recipes.isEmpty()) {
        // Every chosen recipe is gone: no file rather than an empty one.
        const QString error =
            QCoreApplication::translate("RecipeExporter", "None of the chosen recipes exist");
        finish({false, false, 0, 0, m_path, error, {}});
        return;
    }
    // Kept in a local because a listener to the signal may cancel, which raises m_generation and
    // empties m_recipes before emit returns.
    const quint64 generation = m_generation;
    emit progress(0, int(m_recipes.size()));
    if (generation != m_generation || !m_running)
        return; // cancelled by a listener
    const int total = int(m_recipes.size());
    const QString firstTitle = m_recipes.isEmpty() ? QString() : m_recipes.front().form.title;
    QPointer<RecipeExporter> self(this);
    // The Sink is held by the queued call itself, so it survives finish giving up m_sink. The
    // result comes back as a slice of 0 recipes: onSliceWritten then starts the first reads, or
    // goes straight to the commit if there are no recipes at all.
    QMetaObject::invokeMethod(
        m_sinkObject,
        [self, sink = m_sink, path = m_path, total, firstTitle, generation] {
            const QString error = sink->open(path, sink->format, total, firstTitle);
            QMetaObject::invokeMethod(
                self.data(),
                [self, error, generation] {
                    if (!self || generation != self->m_generation || !self->m_running)
                        return;
                    self->onSliceWritten(0, error);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

// Reads images for the next recipes and passes each slice to the writer when its images arrive. If
// kSlice were 2, five recipes would start as 0-1 and 2-3, and 4 would follow once one of them is
// written. Slices are written in the order the reads are answered, so the recipe order rests on
// that.
void RecipeExporter::loadNextSlice()
{
    // Two slices at most are on their way: one being written while the next is read.
    while (!m_cancelled && m_inFlight < 2 && m_nextSlice < m_recipes.size()) {
        const int first = m_nextSlice;
        const int count = int(qMin<qsizetype>(kSlice, m_recipes.size() - first));
        m_nextSlice += count;
        ++m_inFlight;
        QStringList ids;
        for (int i = first; i < first + count; ++i)
            ids << m_recipes[i].id;
        const auto key =
            m_store.createQuery(QString::fromLatin1(kFirstImages), {store::Value(jsonIds(ids))});
        // onSliceWritten ends the export through finish, which empties m_recipes, so the loop must
        // not go round again.
        if (!key) {
            onSliceWritten(0, readFailedText());
            return;
        }
        const quint64 generation = m_generation;
        QPointer<RecipeExporter> self(this);
        m_store.loadQuery(key.value(), [self, key = key.value(), first, count,
                                        generation](const store::QueryRows& rows) {
            if (!self)
                return;
            self->m_store.releaseQuery(key);
            if (generation != self->m_generation || !self->m_running)
                return;
            if (rows.columns.isEmpty()) {
                self->onSliceWritten(0, readFailedText());
                return;
            }
            QHash<QString, QString> images;
            for (const store::Row& row : rows.rows)
                images.insert(text(row, 0), text(row, 1));
            // The images go into a copy of the slice and not into m_recipes, so image data is held
            // only for slices on their way and freed once they are written.
            QList<ExportRecipe> slice = self->m_recipes.mid(first, count);
            for (ExportRecipe& r : slice) {
                const QString image = images.value(r.id);
                if (!image.isEmpty())
                    r.form.images = {image};
            }
            QMetaObject::invokeMethod(
                self->m_sinkObject,
                [self, sink = self->m_sink, slice = std::move(slice), generation] {
                    const QString error = sink->write(slice);
                    const int written = int(slice.size());
                    // The writer never changes the exporter's members itself; it posts the result
                    // back, so the counters are touched on the exporter's own thread only.
                    QMetaObject::invokeMethod(
                        self.data(),
                        [self, written, error, generation] {
                            if (self && generation == self->m_generation && self->m_running)
                                self->onSliceWritten(written, error);
                        },
                        Qt::QueuedConnection);
                },
                Qt::QueuedConnection);
        });
    }
}

// Takes the result of each writing step and decides how to go on. A count of 0 comes from opening
// the file or from a failed read; a written slice has at least one recipe, so only then is a place
// in m_inFlight given back.
void RecipeExporter::onSliceWritten(int count, const QString& error)
{
    if (!error.isEmpty()) {
        // m_written holds the recipes of completed slices; those written from the failing slice
        // are not counted.
        finish({false, false, m_written, 0, m_path, error, {}});
        return;
    }
    const quint64 generation = m_generation;
    if (count > 0) {
        --m_inFlight;
        m_written += count;
        emit progress(m_written, int(m_recipes.size()));
    }
    if (generation != m_generation || !m_running || m_cancelled)
        return; // cancelled by a listener
    // Also reached while another slice is still on its way; loadNextSlice then does nothing if no
    // recipes are left to read. The commit below is therefore queued once, after the last slice.
    if (m_written < m_recipes.size()) {
        loadNextSlice();
        return;
    }
    QPointer<RecipeExporter> self(this);
    QMetaObject::invokeMethod(
        m_sinkObject,
        [self, sink = m_sink, generation] {
            qint64 bytes = 0;
            const QString commitError = sink->commit(bytes);
            QMetaObject::invokeMethod(
                self.data(),
                [self, commitError, bytes, generation] {
                    if (!self || generation != self->m_generation || !self->m_running)
                        return;
                    self->finish({commitError.isEmpty(),
                                  false,
                                  self->m_written,
                                  bytes,
                                  self->m_path,
                                  commitError,
                                  {}});
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

// Does not interrupt the writer: a job already begun runs to its end, and the discard queued by
// finish comes behind it. The outcome has `cancelled` set and no error text.
void RecipeExporter::cancel()
{
    if (!m_running)
        return;
    m_cancelled = true;
    finish({false, true, m_written, 0, m_path, {}, {}});
}

// Ends an export whatever the result, and adds the missing ids to the outcome, which is why
// callers leave that field empty. The state is reset before `finished` is emitted, so a listener
// does not meet leftovers of this run.
void RecipeExporter::finish(ExportOutcome outcome)
{
    m_running = false;
    ++m_generation; // answers still on their way are ignored
    std::shared_ptr<Sink> sink = std::exchange(m_sink, {});
    m_recipes.clear();
    outcome.missing = std::exchange(m_missing, {});
    // After success the file is committed and nothing needs removing, so the end is told at once;
    // the same holds if there is no writer to ask.
    if (outcome.ok || !m_sinkObject || !sink) {
        emit finished(outcome);
        return;
    }
    // The writer removes the unfinished file (after the slices already queued for it), and
    // only then is the end told: whoever hears `finished` finds nothing left behind.
    m_finishing = true;
    QPointer<RecipeExporter> self(this);
    QMetaObject::invokeMethod(
        m_sinkObject,
        [self, sink, outcome] {
            sink->discard();
            QMetaObject::invokeMethod(
                self.data(),
                [self, outcome] {
                    if (!self)
                        return;
                    self->m_finishing = false;
                    emit self->finished(outcome);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

// Runs an export to its end and returns the outcome. The event loop is needed because the writer's
// answers are queued calls to the exporter, which are delivered only while the calling thread
// handles events; other events are handled meanwhile too.
ExportOutcome exportRecipes(store::Store& store, ExportFormat format, const QString& path,
                            const QStringList& recipeIds,
                            std::function<void(int done, int total)> onProgress)
{
    RecipeExporter exporter(store);
    ExportOutcome result;
    QEventLoop loop;
    // The loop is the context object, so both connections go with it, and the references captured
    // here are not used after this function returns.
    QObject::connect(&exporter, &RecipeExporter::progress, &loop, [&](int done, int total) {
        if (onProgress)
            onProgress(done, total);
    });
    QObject::connect(&exporter, &RecipeExporter::finished, &loop,
                     [&](const ExportOutcome& outcome) {
                         result = outcome;
                         loop.quit();
                     });
    exporter.start(format, path, recipeIds);
    // Entered only if something is still under way: quit has no effect on a loop that is not
    // running, so after an end already told, exec would wait for good.
    if (exporter.isRunning())
        loop.exec();
    return result;
}

} // namespace pantrel::recipes
