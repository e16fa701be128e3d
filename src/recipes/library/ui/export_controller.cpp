/*
 * Runs one export at a time from the interface: exportRecipes() asks for a path and passes it to
 * exportTo(), which starts the exporter. The exporter's signals come back as progress and, at the
 * end, in onFinished(), which shows a toast and emits finished(). Whether an export is running is
 * read from the exporter, so busyChanged() has to be emitted by hand after it starts and ends.
 */
#include "recipes/library/ui/export_controller.h"

#include "frame/core/services.h"
#include "frame/core/toast_model.h"

#include <QPointer>
#include <QQmlEngine>

namespace pantrel::recipes {

ExportController::ExportController(QObject* parent) : QObject(parent)
{
}

ExportController::~ExportController() = default;

QString ExportController::suggestedFileName(const QString& title)
{
    QString stem;
    // Control characters and those that file systems reserve become "_": "Soup: hot/cold" gives
    // "Soup_ hot_cold.paprikarecipes".
    for (const QChar c : title.left(80)) {
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c))
            stem += u'_';
        else
            stem += c;
    }
    stem = stem.trimmed();
    // A leading point would make the file hidden on Unix systems.
    while (stem.startsWith(u'.'))
        stem.remove(0, 1);
    if (stem.isEmpty())
        stem = tr("Pantrel recipes");
    return stem + QStringLiteral(".paprikarecipes");
}

void ExportController::exportRecipes(const QStringList& recipeIds, const QString& title)
{
    frame::Services* s = frame::servicesOf(qmlEngine(this));
    if (!s || !s->pickSaveFile || busy() || recipeIds.isEmpty())
        return;
    // The dialog may answer after this controller is gone; the guarded pointer then turns the
    // answer into nothing.
    QPointer<ExportController> self(this);
    const QString dialogTitle = recipeIds.size() == 1
                                    ? tr("Export Recipe")
                                    : tr("Export %n Recipes", nullptr, int(recipeIds.size()));
    s->pickSaveFile(dialogTitle, suggestedFileName(title),
                    {tr("Paprika archive (*.paprikarecipes)"), tr("Web page (*.html)")},
                    [self, recipeIds](const std::optional<QString>& path) {
                        if (self && path)
                            self->exportTo(recipeIds, *path);
                    });
}

void ExportController::exportTo(const QStringList& recipeIds, const QString& path)
{
    frame::Services* s = frame::servicesOf(qmlEngine(this));
    // Checked again although exportRecipes() did so, because another export may have started while
    // the dialog was open.
    if (!s || !s->store || busy() || path.isEmpty())
        return;
    // Created on first use and kept, so its signals are connected once and later exports don't
    // report twice.
    if (!m_exporter) {
        m_exporter = std::make_unique<RecipeExporter>(*s->store);
        connect(m_exporter.get(), &RecipeExporter::progress, this, [this](int done, int total) {
            m_done = done;
            m_total = total;
            emit progressChanged();
        });
        connect(m_exporter.get(), &RecipeExporter::finished, this, &ExportController::onFinished);
    }
    m_done = 0;
    m_total = int(recipeIds.size());
    // Sent before the start, so the progress display begins at 0 of the new total instead of the
    // last export's numbers.
    emit progressChanged();
    m_exporter->start(exportFormatForFile(path), path, recipeIds);
    emit busyChanged();
}

void ExportController::cancel()
{
    if (m_exporter)
        m_exporter->cancel();
}

void ExportController::onFinished(const ExportOutcome& outcome)
{
    emit busyChanged();
    frame::Services* s = frame::servicesOf(qmlEngine(this));
    if (s && s->toasts) {
        if (outcome.ok)
            s->toasts->success(outcome.exported == 1
                                   ? tr("Exported 1 recipe")
                                   : tr("Exported %n recipes", nullptr, outcome.exported));
        else if (outcome.cancelled)
            s->toasts->info(tr("Export cancelled"));
        else
            s->toasts->error(tr("Export failed: %1").arg(outcome.error));
    }
    // Cancelling is the user's choice and is not logged as a failure.
    if (!outcome.ok && !outcome.cancelled)
        qWarning().noquote() << "[export]" << outcome.error;
    emit finished(outcome.ok);
}

} // namespace pantrel::recipes
