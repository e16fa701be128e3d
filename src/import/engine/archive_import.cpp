#include "import/engine/archive_import.h"

#include "import/engine/insert_recipe.h"

#include <QAbstractEventDispatcher>
#include <QTimer>

namespace pantrel::import {

namespace {

// Recipes inserted between two idle waits, and the longest such wait.
constexpr int kSliceSize = 5;
constexpr int kIdleWaitMs = 50;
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
    auto* job = new ArchiveImport(store, options, std::move(onProgress), std::move(finished));
    job->start(fileName, provider->id, std::move(bytes));
}

ArchiveImport::ArchiveImport(store::Store& store, ImportOptions options,
                             ProgressCallback onProgress, ResultCallback finished, QObject* parent)
    : QObject(parent), store_(store), options_(options), onProgress_(std::move(onProgress)),
      finished_(std::move(finished))
{
    connect(&reader_, &PaprikaReaderThread::message, this, &ArchiveImport::onMessage);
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
        queue_.insert(queue_.end(), message.recipes.begin(), message.recipes.end());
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
        queue_.clear();
        finish();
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

void ArchiveImport::drain()
{
    draining_ = true;
    for (int slice = 0; slice < kSliceSize && !queue_.empty(); ++slice) {
        ArchiveRecipe recipe = std::move(queue_.front());
        queue_.pop_front();
        const QString title = recipe.title.value_or(QString());
        if ((result_.imported + result_.failed) % 3 == 0)
            report(title);
        if (insertArchiveRecipe(store_, recipe, options_)) {
            ++result_.imported;
        } else {
            ++result_.failed;
            result_.errors << QStringLiteral("Failed to import: ") + title;
        }
        reader_.release(1);
    }
    if (!queue_.empty()) {
        whenIdle(this, [this] {
            if (!finished_flag_)
                drain();
        });
        return;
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
    reader_.stop();
    result_.success = result_.failed == 0;
    const ImportResult result = result_;
    auto finished = std::move(finished_);
    deleteLater();
    finished(result);
}

} // namespace pantrel::import
