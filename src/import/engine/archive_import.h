#pragma once
// The file import: the archive reader on its own thread, its recipes inserted here in
// slices of five with idle waits between, progress along the way, one result at the end.
#include "import/engine/import_options.h"
#include "import/paprika/import_progress.h"
#include "import/paprika/paprika_reader.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <deque>
#include <functional>

namespace pantrel::store {
class Store;
}

namespace pantrel::import {

struct ImportResult {
    bool success = false;
    int imported = 0;
    int failed = 0;
    QStringList errors;
};

struct ImportProvider {
    QString id;
    QStringList endings;
};

// The providers in order; a file belongs to the first one of whose endings ends its name.
const QList<ImportProvider>& importProviders();
std::optional<ImportProvider> providerForFile(const QString& fileName);
// ".paprikarecipes, .paprikarecipe": the text of the supported formats.
QString supportedFormatsText();

using ProgressCallback = std::function<void(const ImportProgress&)>;
using ResultCallback = std::function<void(const ImportResult&)>;

// Runs one import; `finished` is called exactly once, on this thread. The import object
// deletes itself afterwards. Never throws.
void importArchiveFile(store::Store& store, const QString& fileName, QByteArray bytes,
                       const ImportOptions& options, ProgressCallback onProgress,
                       ResultCallback finished);

class ArchiveImport : public QObject {
    Q_OBJECT
public:
    ArchiveImport(store::Store& store, ImportOptions options, ProgressCallback onProgress,
                  ResultCallback finished, QObject* parent = nullptr);
    void start(const QString& fileName, const QString& provider, QByteArray bytes);

private:
    void onMessage(const ReaderMessage& message);
    void drain();
    void finish();
    void report(const QString& currentRecipe);

    store::Store& store_;
    ImportOptions options_;
    ProgressCallback onProgress_;
    ResultCallback finished_;
    PaprikaReaderThread reader_;
    std::deque<ArchiveRecipe> queue_;
    ImportResult result_;
    int total_ = 0;
    bool readerDone_ = false;
    bool draining_ = false;
    bool finished_flag_ = false;
};

} // namespace pantrel::import
