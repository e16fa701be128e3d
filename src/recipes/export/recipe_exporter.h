#pragma once
// Exporting recipes from the store to one file: a Paprika archive (.paprikarecipes), which
// Pantrel and other recipe managers import, or one self-contained HTML page in the print
// layout. The store is read in slices of a few recipes (text first, then the slice's first
// photos) and a worker thread encodes and writes each slice while the next one is read, so
// neither the library's photos nor the file are ever held in memory whole. The file appears
// under its name only once complete (a cancelled or failed export leaves nothing behind).
#include "formats/paprika/paprika_writer.h"
#include "recipes/export/recipe_export.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class QThread;

namespace pantrel::store {
class Store;
}

namespace pantrel::recipes {

enum class ExportFormat { Paprika, Html };

// "paprika" or "html"; nothing for any other name.
std::optional<ExportFormat> exportFormatNamed(const QString& name);
// The format a file name asks for by its ending (".html"/".htm": HTML, else Paprika).
ExportFormat exportFormatForFile(const QString& fileName);

// One recipe as the export takes it from the store.
struct ExportRecipe {
    QString id;
    QString createdAt;
    QString description;
    double rating = 0;    // 0 to 10
    RecipeForExport form; // images: the first photo's data address, when there is one
};

// The recipe in Paprika's terms: rating halved, method as directions, photo as JPEG base64.
import::paprika::PaprikaRecipe toPaprikaRecipe(const ExportRecipe& recipe);

// The HTML page of several recipes, written piece by piece (one recipe: exactly its print
// document, with a policy that lets the page run no script and load nothing from outside).
QByteArray htmlExportHead(const QString& title);
QByteArray htmlExportRecipe(const RecipeForExport& recipe);
QByteArray htmlExportTail();

struct ExportOutcome {
    bool ok = false;
    bool cancelled = false;
    int exported = 0;
    qint64 bytes = 0;
    QString path;
    QString error;       // when not ok and not cancelled
    QStringList missing; // asked-for ids that name no live recipe
};

class RecipeExporter : public QObject {
    Q_OBJECT
public:
    explicit RecipeExporter(store::Store& store, QObject* parent = nullptr);
    ~RecipeExporter() override; // cancels a running export and joins its thread

    // Exports the recipes with these ids in this order (ids of no live recipe are left out),
    // or every live recipe by title when the list is empty. One export at a time.
    void start(ExportFormat format, const QString& path, const QStringList& recipeIds = {});
    // Stops reading and writing at once; `finished` (cancelled) follows once the unfinished
    // file is gone.
    void cancel();
    // Also while a stopped export's file is being removed, until `finished`.
    bool isRunning() const { return m_running || m_finishing; }

    // Recipes per slice read from the store.
    static constexpr int kSlice = 12;

signals:
    void progress(int done, int total);
    // The end of an export, ok or not; the file is complete, or nothing of it is left.
    void finished(const pantrel::recipes::ExportOutcome& outcome);

private:
    struct Sink;
    void onTexts(const QStringList& ids, const QList<ExportRecipe>& recipes);
    void loadNextSlice();
    void onSliceWritten(int count, const QString& error);
    void finish(ExportOutcome outcome);

    store::Store& m_store;
    bool m_running = false;
    bool m_finishing = false; // stopped; `finished` waits for the file to be removed
    bool m_cancelled = false;
    QList<ExportRecipe> m_recipes;
    QStringList m_missing;
    int m_nextSlice = 0; // index of the next recipe to read
    int m_inFlight = 0;  // slices handed to the writer and not yet written
    int m_written = 0;
    QString m_path;
    QThread* m_thread = nullptr;
    QPointer<QObject> m_sinkObject;
    std::shared_ptr<Sink> m_sink;
    quint64 m_generation = 0;
};

// The same export without an event loop of the caller's own: runs one and waits for it
// (pantrel-cli and tests). `onProgress` may be empty.
ExportOutcome exportRecipes(store::Store& store, ExportFormat format, const QString& path,
                            const QStringList& recipeIds = {},
                            std::function<void(int done, int total)> onProgress = {});

// The Paprika archive of the recipes (all when `recipeIds` is empty).
inline ExportOutcome exportPaprikaArchive(store::Store& store, const QString& path,
                                          const QStringList& recipeIds = {},
                                          std::function<void(int, int)> onProgress = {})
{
    return exportRecipes(store, ExportFormat::Paprika, path, recipeIds, std::move(onProgress));
}

} // namespace pantrel::recipes

Q_DECLARE_METATYPE(pantrel::recipes::ExportOutcome)
