#include "import/engine/archive_import.h"

#include "base/background_thread.h"
#include "import/engine/insert_recipe.h"
#include "store/store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <algorithm>

namespace pantrel::import {

namespace {

// Writing goes on for about this long before the drain lets the event loop run; the
// longest wait for an idle moment after that.
constexpr int kSliceMs = 12;
constexpr int kIdleWaitMs = 50;
// Recipes prepared or being prepared ahead of the writer. Each preparing thread holds one
// decoded photo at most, each prepared recipe one compressed photo.
constexpr int kPreparedAhead = 6;
// Recipes read ahead of insertion: two batches, so the next one is ready when a batch is
// done, while the photos of a large archive are never all held at once.
constexpr int kRecipesInFlight = 2 * kReaderBatchSize;

// Calls `next` once the event loop has handled what is waiting (a zero timer fires after
// pending events), or after kIdleWaitMs at the latest.
void whenIdle(QObject* context, std::function<void()> next)
{
    auto fired = std::make_shared<bool>(false);
    auto once = [fired, next = std::move(next)] {
        if (!*fired) {
            *fired = true;
            next();
        }
    };
    QTimer::singleShot(0, context, once);
    QTimer::singleShot(kIdleWaitMs, context, once);
}

int preparingThreads()
{
    // The writer and the store's worker need little; the rest of the machine prepares.
    return std::clamp(QThread::idealThreadCount(), 2, 4);
}

} // namespace

const QList<ImportProvider>& importProviders()
{
    static const QList<ImportProvider> providers{
        {QStringLiteral("paprika"),
         {QStringLiteral(".paprikarecipes"), QStringLiteral(".paprikarecipe")}}};
    return providers;
}

std::optional<ImportProvider> providerForFile(const QString& fileName)
{
    for (const ImportProvider& provider : importProviders()) {
        for (const QString& ending : provider.endings) {
            if (fileName.endsWith(ending, Qt::CaseInsensitive))
                return provider;
        }
    }
    return std::nullopt;
}

QString supportedFormatsText()
{
    QStringList endings;
    for (const ImportProvider& provider : importProviders())
        endings << provider.endings;
    return endings.join(QStringLiteral(", "));
}

void importArchiveFile(store::Store& store, const QString& fileName, QByteArray bytes,
                       const ImportOptions& options, ProgressCallback onProgress,
                       ResultCallback finished)
{
    const auto provider = providerForFile(fileName);
    if (!provider) {
        ImportResult result;
        result.errors << QCoreApplication::translate("ArchiveImport", "Unsupported file type: %1")
                             .arg(fileName);
        finished(result);
        return;
    }
    // A child of the store: the import never writes to a store that is gone.
    auto* job =
        new ArchiveImport(store, options, std::move(onProgress), std::move(finished), &store);
    job->start(fileName, provider->id, std::move(bytes));
}

ArchiveImport::ArchiveImport(store::Store& store, ImportOptions options,
                             ProgressCallback onProgress, ResultCallback finished, QObject* parent)
    : QObject(parent), m_store(store), m_options(options), m_onProgress(std::move(onProgress)),
      m_finished(std::move(finished))
{
    m_pool.setMaxThreadCount(preparingThreads());
    connect(&m_reader, &PaprikaReaderThread::message, this, &ArchiveImport::onMessage);
}

ArchiveImport::~ArchiveImport()
{
    // Recipes not yet begun are skipped; the pool then waits for the ones under way.
    m_cancelled->store(true);
    m_reader.stop();
}

void ArchiveImport::start(const QString& fileName, const QString& provider, QByteArray bytes)
{
    m_reader.start({QStringLiteral("extract_buffer"), std::move(bytes), fileName, provider},
                   kRecipesInFlight);
}

void ArchiveImport::onMessage(const ReaderMessage& message)
{
    if (m_isFinished)
        return;
    if (message.type == QLatin1String("progress")) {
        if (m_onProgress)
            m_onProgress(message.progress);
    } else if (message.type == QLatin1String("batch")) {
        for (const ArchiveRecipe& recipe : message.recipes)
            m_queue.push_back(
                {m_nextSequence++, recipe.title.value_or(QString()), recipe, false, nullptr});
        prepareAhead();
        if (!m_draining)
            drain();
    } else if (message.type == QLatin1String("complete")) {
        m_total = message.totalRecipes;
        m_readerDone = true;
        if (m_queue.empty() && !m_draining)
            finish();
    } else if (message.type == QLatin1String("error")) {
        ++m_result.failed;
        m_result.errors << message.message;
        finish();
    }
}

// Hands the next queued recipes to the pool, in queue order, so that the writer finds
// them ready; the pool runs them first come, first served.
void ArchiveImport::prepareAhead()
{
    while (m_started < int(m_queue.size()) && m_started < kPreparedAhead) {
        Pending& pending = m_queue[size_t(m_started)];
        ++m_started;
        ++m_unanswered;
        pending.preparing = true;
        m_pool.start([this, sequence = pending.sequence, recipe = std::move(pending.recipe),
                      options = m_options, cancelled = m_cancelled] {
            base::yieldToTheInterface();
            std::shared_ptr<const PreparedArchiveRecipe> prepared;
            if (!cancelled->load()) {
                try {
                    prepared = std::make_shared<const PreparedArchiveRecipe>(
                        prepareArchiveRecipe(recipe, options));
                } catch (...) { // out of memory: the recipe fails, the import goes on
                    auto failed = std::make_shared<PreparedArchiveRecipe>();
                    failed->failure = QStringLiteral("Error inserting recipe: out of memory");
                    prepared = failed;
                }
            }
            // `this` outlives every job: it is deleted only when all have answered, and its
            // pool is joined before it is gone.
            QMetaObject::invokeMethod(
                this, [this, sequence, prepared] { onPrepared(sequence, prepared); },
                Qt::QueuedConnection);
        });
    }
}

void ArchiveImport::onPrepared(quint64 sequence,
                               std::shared_ptr<const PreparedArchiveRecipe> prepared)
{
    --m_unanswered;
    if (m_isFinished) {
        if (m_unanswered == 0)
            deleteLater();
        return;
    }
    if (m_queue.empty() || sequence < m_queue.front().sequence)
        return;
    Pending& pending = m_queue[size_t(sequence - m_queue.front().sequence)];
    pending.prepared = std::move(prepared);
    if (m_waitingForFront && m_queue.front().prepared) {
        m_waitingForFront = false;
        drain();
    }
}

void ArchiveImport::report(const QString& currentRecipe)
{
    if (!m_onProgress)
        return;
    ImportProgress progress;
    progress.phase = QStringLiteral("inserting");
    progress.total = m_total;
    progress.inserted = m_result.imported + m_result.failed;
    progress.currentRecipe = currentRecipe;
    m_onProgress(progress);
}

// Writes prepared recipes in queue order until the slice's time is used up, then lets the
// event loop run; when the next recipe is still being prepared, its arrival resumes it.
// A recipe's rows are always written within one slice, so a finish between slices never
// leaves one half-written.
void ArchiveImport::drain()
{
    m_draining = true;
    QElapsedTimer slice;
    slice.start();
    while (!m_queue.empty()) {
        if (!m_queue.front().prepared) {
            m_waitingForFront = true;
            return;
        }
        if (slice.elapsed() >= kSliceMs) {
            whenIdle(this, [this] {
                if (!m_isFinished)
                    drain();
            });
            return;
        }
        const Pending pending = std::move(m_queue.front());
        m_queue.pop_front();
        --m_started;
        prepareAhead();
        if ((m_result.imported + m_result.failed) % 3 == 0)
            report(pending.title);
        if (writeArchiveRecipe(m_store, *pending.prepared)) {
            ++m_result.imported;
        } else {
            ++m_result.failed;
            m_result.errors << QCoreApplication::translate("ArchiveImport", "Failed to import: %1")
                                   .arg(pending.title);
        }
        m_reader.release(1);
    }
    report(QString());
    m_draining = false;
    if (m_readerDone)
        finish();
}

void ArchiveImport::finish()
{
    if (m_isFinished)
        return;
    m_isFinished = true;
    m_cancelled->store(true);
    m_queue.clear();
    m_reader.stop();
    m_result.success = m_result.failed == 0;
    const ImportResult result = m_result;
    auto finished = std::move(m_finished);
    // Preparing threads still at work report back here; the import goes once they have.
    if (m_unanswered == 0)
        deleteLater();
    finished(result);
}

} // namespace pantrel::import
