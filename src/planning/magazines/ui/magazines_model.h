#pragma once
// What the Magazines page draws: the stored and automatic magazines as cards (contents,
// counts and covers), the creation preview, and the pages of the reader. Contents follow the
// catalogue (checked every 2000 ms, recomputed only when it changed) and the stored
// magazines' live queries; everything runs on the GUI thread.
#include <QObject>
#include <QQmlParserStatus>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace pantrel::frame {
struct Services;
}
namespace pantrel::recipes {
class RecipeCatalogue;
}

namespace pantrel::planning {

class MagazineStore;

class MagazinesModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // False until the catalogue had its full load and the stored magazines answered.
    Q_PROPERTY(bool ready READ isReady NOTIFY readyChanged)
    // Cards: {key, id, name, description, kind ("smart", "manual", "automatic"), count,
    // coverImageId, recipeIds}.
    Q_PROPERTY(QVariantList stored READ stored NOTIFY magazinesChanged)
    Q_PROPERTY(QVariantList discover READ discover NOTIFY magazinesChanged)
    Q_PROPERTY(QStringList allTags READ allTags NOTIFY magazinesChanged)
    // The catalogue is loaded and indexed: the preview's search answers for every recipe.
    Q_PROPERTY(bool searchReady READ searchReady NOTIFY searchReadyChanged)
public:
    explicit MagazinesModel(QObject* parent = nullptr);
    ~MagazinesModel() override;

    // Tests and tools attach directly; QML-made models find the services of their engine.
    void attach(const frame::Services* services);

    bool isReady() const { return m_ready; }
    const QVariantList& stored() const { return m_stored; }
    const QVariantList& discover() const { return m_discover; }
    QStringList allTags() const;
    bool searchReady() const;

    // createSmartMagazine with criteria built from the dialog's fields (maxMinutes 0: any
    // time); the new id, or an empty text when nothing was created.
    Q_INVOKABLE QString createSmartMagazine(const QString& name, const QString& query,
                                            const QStringList& tags, int minRating, int maxMinutes);
    Q_INVOKABLE void deleteMagazine(const QString& id);

    // The creation preview: {count, rows (the first 20: id, title, imageId, tags, rating),
    // more}; count is at most 100, the search's limit.
    Q_INVOKABLE QVariantMap preview(const QString& query, const QStringList& tags, int minRating,
                                    int maxMinutes) const;

    // One recipe page of the reader: {id, title, rating, timeText, tags (five at most),
    // ingredients (in the measurement system the settings ask for), lines (as stored, for a
    // grocery list), imageIds, methodHtml, layout}; an empty map for a recipe the catalogue no
    // longer holds.
    Q_INVOKABLE QVariantMap recipePage(const QString& recipeId) const;
    // The cover picture of contents: the first image of the first recipe that has one.
    Q_INVOKABLE QString coverImageId(const QStringList& recipeIds) const;
    // Records the recipe a click on a page passed on, as the address's `recipeId`.
    Q_INVOKABLE void recipeClicked(const QString& recipeId);

    // Recomputes every card now (the timer does this when the catalogue changed).
    void refresh();
    // The automatic magazines' last computation, in milliseconds (benchmarks).
    double lastAutomaticMs() const { return m_lastAutomaticMs; }

    void classBegin() override {}
    void componentComplete() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void readyChanged();
    void magazinesChanged();
    void searchReadyChanged();

private:
    void onCatalogueChanged();
    void scheduleRefresh();

    const frame::Services* m_services = nullptr;
    recipes::RecipeCatalogue* m_catalogue = nullptr;
    std::unique_ptr<MagazineStore> m_store;
    QTimer m_tick;
    bool m_catalogueDirty = false;
    bool m_refreshScheduled = false;
    bool m_ready = false;
    bool m_lastSearchReady = false;
    double m_lastAutomaticMs = 0;
    QVariantList m_stored;
    QVariantList m_discover;
};

} // namespace pantrel::planning
