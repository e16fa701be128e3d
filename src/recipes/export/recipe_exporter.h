#pragma once
// Exporting recipes from the store to one file: a Paprika archive (.paprikarecipes), which
// Pantrel and other recipe managers import, or one self-contained HTML page in the print
// layout. The store is read in slices of a few recipes (text first, then the slice's first
// photos) and a worker thread encodes and writes each slice while the next one is read, so
// neither the library's photos nor the file are ever held in memory whole. The file appears
// under its name only once complete (a cancelled or failed export leaves nothing behind).
#include "import/paprika/paprika_writer.h"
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

    // Exports the recipes with these ids in this order (deleted or unknown ids are left
    // out), or every recipe by title when the list is empty. One export at a time.
    void start(ExportFormat format, const QString& path, const QStringList& recipeIds = {});
    void cancel();
    bool isRunning() const { return running_; }

    // Recipes per slice read from the store.
    static constexpr int kSlice = 12;

signals:
    void progress(int done, int total);
    void finished(const pantrel::recipes::ExportOutcome& outcome);

private:
    struct Sink;
    void onTexts(const QStringList& ids, const QList<ExportRecipe>& recipes);
    void loadNextSlice();
    void onSliceWritten(int count, const QString& error);
    void finish(ExportOutcome outcome);

    store::Store& store_;
    bool running_ = false;
    bool cancelled_ = false;
    QList<ExportRecipe> recipes_;
    QStringList missing_;
    int nextSlice_ = 0; // index of the next recipe to read
    int inFlight_ = 0;  // slices handed to the writer and not yet written
    int written_ = 0;
    QString path_;
    QThread* thread_ = nullptr;
    QPointer<QObject> sinkObject_;
    std::shared_ptr<Sink> sink_;
    quint64 generation_ = 0;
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
