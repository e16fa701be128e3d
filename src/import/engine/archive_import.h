#pragma once
// The file import: the archive reader on its own thread, each recipe made ready (method
// markup, photo compressed) on a small pool of preparing threads, and the prepared recipes
// written here in short time slices with idle waits between, in archive order; progress
// along the way, one result at the end.
#include "formats/paprika/import_progress.h"
#include "formats/paprika/paprika_reader.h"
#include "import/engine/import_options.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QThreadPool>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>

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
// deletes itself afterwards, or with the store when that goes first (then `finished` is
// not called). Never throws.
void importArchiveFile(store::Store& store, const QString& fileName, QByteArray bytes,
                       const ImportOptions& options, ProgressCallback onProgress,
                       ResultCallback finished);

struct PreparedArchiveRecipe;

class ArchiveImport : public QObject {
    Q_OBJECT
public:
    ArchiveImport(store::Store& store, ImportOptions options, ProgressCallback onProgress,
                  ResultCallback finished, QObject* parent = nullptr);
    ~ArchiveImport() override;
    void start(const QString& fileName, const QString& provider, QByteArray bytes);

private:
    // One recipe from the reader, waiting for its turn to be written.
    struct Pending {
        quint64 sequence = 0;
        QString title; // as the archive has it: progress and error lines show it
        ArchiveRecipe recipe;
        bool preparing = false;
        std::shared_ptr<const PreparedArchiveRecipe> prepared;
    };

    void onMessage(const ReaderMessage& message);
    void prepareAhead();
    void onPrepared(quint64 sequence, std::shared_ptr<const PreparedArchiveRecipe> prepared);
    void drain();
    void finish();
    void report(const QString& currentRecipe);

    store::Store& m_store;
    ImportOptions m_options;
    ProgressCallback m_onProgress;
    ResultCallback m_finished;
    PaprikaReaderThread m_reader;
    std::deque<Pending> m_queue;
    quint64 m_nextSequence = 0;
    int m_started = 0;    // queued recipes handed to the pool (always the first ones)
    int m_unanswered = 0; // handed to the pool and not yet back
    ImportResult m_result;
    int m_total = 0;
    bool m_readerDone = false;
    bool m_draining = false;
    bool m_waitingForFront = false; // the drain paused until the first recipe is prepared
    bool m_isFinished = false;
    std::shared_ptr<std::atomic_bool> m_cancelled = std::make_shared<std::atomic_bool>(false);
    // Last, so it goes first: its threads are joined while everything they report to exists.
    QThreadPool m_pool;
};

} // namespace pantrel::import
