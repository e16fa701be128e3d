#include "import/engine/archive_import.h"

#include "import/engine/insert_recipe.h"
#include "host/process/background_thread.h"
#include "store/store.h"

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
        result.errors << QStringLiteral("Unsupported file type: ") + fileName;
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
    : QObject(parent), store_(store), options_(options), onProgress_(std::move(onProgress)),
      finished_(std::move(finished))
{
    pool_.setMaxThreadCount(preparingThreads());
    connect(&reader_, &PaprikaReaderThread::message, this, &ArchiveImport::onMessage);
}

ArchiveImport::~ArchiveImport()
{
    // Recipes not yet begun are skipped; the pool then waits for the ones under way.
    cancelled_->store(true);
    reader_.stop();
}

void ArchiveImport::start(const QString& fileName, const QString& provider, QByteArray bytes)
{
    reader_.start({QStringLiteral("extract_buffer"), std::move(bytes), fileName, provider},
                  kRecipesInFlight);
}

void ArchiveImport::onMessage(const ReaderMessage& message)
{
    if (finished_flag_)
        return;
    if (message.type == QLatin1String("progress")) {
        if (onProgress_)
            onProgress_(message.progress);
    } else if (message.type == QLatin1String("batch")) {
        for (const ArchiveRecipe& recipe : message.recipes)
            queue_.push_back(
                {nextSequence_++, recipe.title.value_or(QString()), recipe, false, nullptr});
        prepareAhead();
        if (!draining_)
            drain();
    } else if (message.type == QLatin1String("complete")) {
        total_ = message.totalRecipes;
        readerDone_ = true;
        if (queue_.empty() && !draining_)
            finish();
    } else if (message.type == QLatin1String("error")) {
        ++result_.failed;
        result_.errors << message.message;
        finish();
    }
}

// Hands the next queued recipes to the pool, in queue order, so that the writer finds
// them ready; the pool runs them first come, first served.
void ArchiveImport::prepareAhead()
{
    while (started_ < int(queue_.size()) && started_ < kPreparedAhead) {
        Pending& pending = queue_[size_t(started_)];
        ++started_;
        ++unanswered_;
        pending.preparing = true;
        pool_.start([this, sequence = pending.sequence, recipe = std::move(pending.recipe),
                     options = options_, cancelled = cancelled_] {
            host::yieldToTheInterface();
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
    --unanswered_;
    if (finished_flag_) {
        if (unanswered_ == 0)
            deleteLater();
        return;
    }
    if (queue_.empty() || sequence < queue_.front().sequence)
        return;
    Pending& pending = queue_[size_t(sequence - queue_.front().sequence)];
    pending.prepared = std::move(prepared);
    if (waitingForFront_ && queue_.front().prepared) {
        waitingForFront_ = false;
        drain();
    }
}

void ArchiveImport::report(const QString& currentRecipe)
{
    if (!onProgress_)
        return;
    ImportProgress progress;
    progress.phase = QStringLiteral("inserting");
    progress.total = total_;
    progress.inserted = result_.imported + result_.failed;
    progress.currentRecipe = currentRecipe;
    onProgress_(progress);
}

// Writes prepared recipes in queue order until the slice's time is used up, then lets the
// event loop run; when the next recipe is still being prepared, its arrival resumes it.
// A recipe's rows are always written within one slice, so a finish between slices never
// leaves one half-written.
void ArchiveImport::drain()
{
    draining_ = true;
    QElapsedTimer slice;
    slice.start();
    while (!queue_.empty()) {
        if (!queue_.front().prepared) {
            waitingForFront_ = true;
            return;
        }
        if (slice.elapsed() >= kSliceMs) {
            whenIdle(this, [this] {
                if (!finished_flag_)
                    drain();
            });
            return;
        }
        const Pending pending = std::move(queue_.front());
        queue_.pop_front();
        --started_;
        prepareAhead();
        if ((result_.imported + result_.failed) % 3 == 0)
            report(pending.title);
        if (writeArchiveRecipe(store_, *pending.prepared)) {
            ++result_.imported;
        } else {
            ++result_.failed;
            result_.errors << QStringLiteral("Failed to import: ") + pending.title;
        }
        reader_.release(1);
    }
    report(QString());
    draining_ = false;
    if (readerDone_)
        finish();
}

void ArchiveImport::finish()
{
    if (finished_flag_)
        return;
    finished_flag_ = true;
    cancelled_->store(true);
    queue_.clear();
    reader_.stop();
    result_.success = result_.failed == 0;
    const ImportResult result = result_;
    auto finished = std::move(finished_);
    // Preparing threads still at work report back here; the import goes once they have.
    if (unanswered_ == 0)
        deleteLater();
    finished(result);
}

} // namespace pantrel::import
