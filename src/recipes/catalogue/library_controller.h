#pragma once
// The library page's state and logic for QML: the query with its 50 ms quiet period, the
// quick and advanced filters kept in step, the sort, the category, and the shown ids built
// from the catalogue. QML binds to the properties and forwards intent.
#include "recipes/catalogue/library_filters.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace pantrel::recipes {

class RecipeCatalogue;

class LibraryController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(bool highRated READ highRated WRITE setHighRated NOTIFY filtersChanged)
    Q_PROPERTY(bool quickMeals READ quickMeals WRITE setQuickMeals NOTIFY filtersChanged)
    Q_PROPERTY(int minRating READ minRating WRITE setMinRating NOTIFY filtersChanged)
    Q_PROPERTY(int maxCookTime READ maxCookTime WRITE setMaxCookTime NOTIFY filtersChanged)
    Q_PROPERTY(QString maxCookTimeLabel READ maxCookTimeText NOTIFY filtersChanged)
    Q_PROPERTY(QString ingredientSearch READ ingredientSearch WRITE setIngredientSearch NOTIFY
                   filtersChanged)
    Q_PROPERTY(QStringList selectedTags READ selectedTags NOTIFY filtersChanged)
    Q_PROPERTY(bool anyFilter READ anyFilter NOTIFY filtersChanged)
    Q_PROPERTY(QString sortKey READ sortKeyName WRITE setSortKey NOTIFY sortChanged)
    Q_PROPERTY(bool descending READ descending WRITE setDescending NOTIFY sortChanged)
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY categoryChanged)
    Q_PROPERTY(QStringList shownIds READ shownIds NOTIFY shownIdsChanged)
    Q_PROPERTY(int count READ count NOTIFY shownIdsChanged)
    // True while a search or ingredient filter answers from a catalogue that has not finished
    // loading or indexing (just after start): the page shows that, not "No matching recipes".
    Q_PROPERTY(bool searchPending READ searchPending NOTIFY searchPendingChanged)
public:
    explicit LibraryController(RecipeCatalogue& catalogue, QObject* parent = nullptr);

    QString query() const { return m_query; }
    void setQuery(const QString& q);
    bool highRated() const { return m_filters.highRated; }
    void setHighRated(bool on);
    bool quickMeals() const { return m_filters.quickMeals; }
    void setQuickMeals(bool on);
    int minRating() const { return m_filters.minRating.value_or(0); } // 0: any
    void setMinRating(int rating);
    int maxCookTime() const { return m_filters.maxCookTime.value_or(120); } // 120: any
    void setMaxCookTime(int minutes);
    QString maxCookTimeText() const { return maxCookTimeLabel(m_filters.maxCookTime); }
    QString ingredientSearch() const { return m_filters.ingredientSearch; }
    // Applied after its own 300 ms quiet period.
    void setIngredientSearch(const QString& text);
    QStringList selectedTags() const { return m_filters.selectedTags; }
    Q_INVOKABLE void toggleTag(const QString& tag);
    Q_INVOKABLE void clearAll();                   // advanced and quick filters
    Q_INVOKABLE void clearSearchAndQuickFilters(); // the search bar's clear button
    Q_INVOKABLE void clearFilters();               // the empty state's "Clear Filters"
    bool anyFilter() const;

    QString sortKeyName() const { return sortKeyText(m_sortKey); }
    // Choosing a key also sets its natural direction.
    void setSortKey(const QString& key);
    bool descending() const { return m_descending; }
    void setDescending(bool d);
    Q_INVOKABLE void reverseDirection() { setDescending(!m_descending); }

    QString category() const { return m_category; }
    void setCategory(const QString& id);
    // Recipes linked to the chosen category (from the categories' live query).
    void setCategoryRecipeIds(const QStringList& ids);

    QStringList shownIds() const { return m_shown; }
    int count() const { return int(m_shown.size()); }
    bool searchPending() const { return m_searchPending; }
    Q_INVOKABLE QStringList suggestions(const QString& text) const;

    // Runs a pending search at once (tests, and the page when it opens).
    void flushSearch();

signals:
    void queryChanged();
    void filtersChanged();
    void sortChanged();
    void categoryChanged();
    void shownIdsChanged();
    void searchPendingChanged();

private:
    void scheduleSearch();
    void runSearch();
    void rebuild();
    void updateSearchPending();

    RecipeCatalogue& m_catalogue;
    QString m_query;
    LibraryFilters m_filters;
    LibraryFilters m_applied; // m_filters with the ingredient text as last applied
    SortKey m_sortKey = SortKey::Alphabetical;
    bool m_descending = false;
    QString m_category;
    QStringList m_categoryRecipeIds;
    std::optional<QStringList> m_searchResult; // none: no search (the ids by title)
    QStringList m_shown;
    bool m_searchPending = false;
    QTimer m_searchTimer;
    QTimer m_ingredientTimer;
};

} // namespace pantrel::recipes
