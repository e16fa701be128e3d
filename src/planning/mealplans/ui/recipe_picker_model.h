#pragma once
// The recipe picker's list: the catalogue's recipes by title, narrowed by the picker's
// filters (the search text 150 ms after the last keystroke), first 50 shown. Until the
// catalogue has had its full load, filters are not applied to its incomplete summaries:
// `ready` is false and the list waits.
#include "planning/mealplans/recipe_picker_filter.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QQmlParserStatus>
#include <QTimer>
#include <qqmlregistration.h>

namespace pantrel::recipes {
class RecipeCatalogue;
}

namespace pantrel::planning {

class RecipePickerModel : public QAbstractListModel, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY filtersChanged)
    Q_PROPERTY(bool highRated READ highRated WRITE setHighRated NOTIFY filtersChanged)
    Q_PROPERTY(bool quickMeals READ quickMeals WRITE setQuickMeals NOTIFY filtersChanged)
    Q_PROPERTY(QStringList chosenTags READ chosenTags WRITE setChosenTags NOTIFY filtersChanged)
    Q_PROPERTY(bool filtersActive READ filtersActive NOTIFY filtersChanged)
    Q_PROPERTY(QStringList allTags READ allTags NOTIFY resultsChanged)
    Q_PROPERTY(int matchCount READ matchCount NOTIFY resultsChanged)
    Q_PROPERTY(bool ready READ isReady NOTIFY resultsChanged)
public:
    enum Role {
        RecipeIdRole = Qt::UserRole + 1,
        TitleRole,
        ImageIdRole,
        TimeRole,
        RatingRole,
        TagsRole
    };
    static constexpr int kQuietMs = 150;

    explicit RecipePickerModel(QObject* parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;
    // Without QML (tests).
    void setCatalogue(recipes::RecipeCatalogue* catalogue);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString searchText() const { return m_filters.search; }
    void setSearchText(const QString& text);
    bool highRated() const { return m_filters.highRated; }
    void setHighRated(bool on);
    bool quickMeals() const { return m_filters.quickMeals; }
    void setQuickMeals(bool on);
    QStringList chosenTags() const { return m_filters.tags; }
    void setChosenTags(const QStringList& tags);
    bool filtersActive() const { return m_filters.active(); }
    QStringList allTags() const;
    int matchCount() const { return int(m_matches.size()); }
    bool isReady() const;

    Q_INVOKABLE void toggleTag(const QString& tag);
    // Empties the search and drops the quick filters and tags.
    Q_INVOKABLE void clearFilters();
    Q_INVOKABLE QVariantMap get(int row) const;
    // The search text now, without waiting for the quiet period (tests).
    void applySearchNow();

signals:
    void filtersChanged();
    void resultsChanged();

private:
    void recompute();
    QPointer<recipes::RecipeCatalogue> m_catalogue;
    PickerFilters m_filters; // as shown
    QString m_appliedSearch; // the search text in effect
    QStringList m_matches;
    QTimer m_quiet;
};

} // namespace pantrel::planning
