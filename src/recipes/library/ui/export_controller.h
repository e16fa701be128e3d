#pragma once
// The "Export..." action of the library and the recipe view: asks the host's save dialog for
// a file (a Paprika archive or a web page, by the chosen type), runs the export on the
// store's data while the interface stays responsive, reports progress for the page's
// progress dialog and ends with a toast.
#include "recipes/export/recipe_exporter.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace pantrel::recipes {

class ExportController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(int done READ done NOTIFY progressChanged)
    Q_PROPERTY(int total READ total NOTIFY progressChanged)
public:
    explicit ExportController(QObject* parent = nullptr);
    ~ExportController() override;

    bool busy() const { return m_exporter && m_exporter->isRunning(); }
    int done() const { return m_done; }
    int total() const { return m_total; }

    // Asks where to save, then exports these recipes (in this order). `title` names a single
    // recipe for the suggested file name; empty for a list.
    Q_INVOKABLE void exportRecipes(const QStringList& recipeIds, const QString& title = {});
    // Exports straight to a path (the format follows its ending).
    Q_INVOKABLE void exportTo(const QStringList& recipeIds, const QString& path);
    Q_INVOKABLE void cancel();

    // The file name the save dialog suggests.
    static QString suggestedFileName(const QString& title);

signals:
    void busyChanged();
    void progressChanged();
    void finished(bool ok);

private:
    void onFinished(const ExportOutcome& outcome);

    std::unique_ptr<RecipeExporter> m_exporter;
    int m_done = 0;
    int m_total = 0;
};

} // namespace pantrel::recipes
