/*
 * Turns the query, tags, filters, sort and category into the list of ids the page shows. It works
 * in two stages: runSearch() asks the catalogue for the ids matching query and tags and keeps them
 * in m_searchResult, then rebuild() filters and sorts these, or all ids when there is no search.
 * Changes to the query or tags go through the first stage, the others only through the second.
 * Typed text waits for one of two timers, while the catalogue's own signals start the same stages
 * again.
 */
#include "recipes/catalogue/library_controller.h"

#include "recipes/catalogue/catalogue.h"

namespace pantrel::recipes {

LibraryController::LibraryController(RecipeCatalogue& catalogue, QObject* parent)
    : QObject(parent), m_catalogue(catalogue)
{
    m_searchTimer.setSingleShot(true);
    // Each start() begins the wait anew: keys at 0, 30 and 60 ms give one search, at 110 ms.
    m_searchTimer.setInterval(50);
    connect(&m_searchTimer, &QTimer::timeout, this, &LibraryController::runSearch);
    m_ingredientTimer.setSingleShot(true);
    m_ingredientTimer.setInterval(300);
    connect(&m_ingredientTimer, &QTimer::timeout, this, [this] {
        m_applied.ingredientSearch = m_filters.ingredientSearch;
        rebuild();
    });
    // The catalogue changing (an edit, an import, a deletion through sync) refreshes both
    // the search result and the shown list.
    connect(&m_catalogue, &RecipeCatalogue::changed, this, [this] {
        // A kept result holds ids from before the change, so it is searched again. Without one,
        // rebuild() fetches the ids by title afresh.
        if (m_searchResult)
            runSearch();
        else
            rebuild();
    });
    // An index that caught up in the background may answer the current search differently.
    connect(&m_catalogue, &RecipeCatalogue::indexChanged, this, [this] {
        if (m_searchResult)
            runSearch();
        else
            updateSearchPending();
    });
    rebuild();
}

void LibraryController::setQuery(const QString& q)
{
    if (q == m_query)
        return;
    m_query = q;
    emit queryChanged();
    scheduleSearch();
}

void LibraryController::scheduleSearch()
{
    m_searchTimer.start();
}

void LibraryController::flushSearch()
{
    // Each timer is stopped before its work is done here, so it does not fire later and repeat it.
    if (m_searchTimer.isActive()) {
        m_searchTimer.stop();
        runSearch();
    }
    if (m_ingredientTimer.isActive()) {
        m_ingredientTimer.stop();
        m_applied.ingredientSearch = m_filters.ingredientSearch;
        rebuild();
    }
}

void LibraryController::runSearch()
{
    // A query of spaces alone counts as none, but one selected tag is enough for a search.
    if (m_query.trimmed().isEmpty() && m_filters.selectedTags.isEmpty())
        m_searchResult.reset();
    else
        m_searchResult = m_catalogue.librarySearch(m_query, m_filters.selectedTags);
    rebuild();
}

void LibraryController::rebuild()
{
    ShownListInput in;
    // An empty result differs from no result: the first shows no recipes, the second starts from
    // all of them.
    in.baseIds = m_searchResult ? *m_searchResult : m_catalogue.recipeIdsByTitle();
    if (!m_category.isEmpty())
        in.categoryRecipeIds = m_categoryRecipeIds;
    in.filters = m_filters;
    // m_filters already holds the text as typed. Without this, changing the rating during the 300
    // ms wait would apply half-typed text.
    in.filters.ingredientSearch = m_applied.ingredientSearch;
    in.sortKey = m_sortKey;
    in.descending = m_descending;
    QStringList shown = buildShownList(in, m_catalogue);
    // The comparison includes order, so a new sort is announced, while a rebuild that ends in the
    // same list leaves the page alone.
    if (shown != m_shown) {
        m_shown = std::move(shown);
        emit shownIdsChanged();
    }
    updateSearchPending();
}

void LibraryController::updateSearchPending()
{
    // Uses the applied ingredient text, as text still waiting for its timer has not shaped the
    // list yet.
    const bool searching = m_searchResult.has_value() || !m_applied.ingredientSearch.isEmpty();
    const bool pending = searching && (!m_catalogue.hasFullLoad() || m_catalogue.isIndexing());
    if (pending != m_searchPending) {
        m_searchPending = pending;
        emit searchPendingChanged();
    }
}

void LibraryController::setHighRated(bool on)
{
    // The qualified name reaches the free function, which this method's own name hides. The same
    // holds for the next three setters.
    recipes::setHighRated(m_filters, on);
    emit filtersChanged();
    rebuild();
}

void LibraryController::setQuickMeals(bool on)
{
    recipes::setQuickMeals(m_filters, on);
    emit filtersChanged();
    rebuild();
}

void LibraryController::setMinRating(int rating)
{
    // Zero or less removes the limit, and minRating() then reads 0 again.
    recipes::setMinRating(m_filters, rating > 0 ? std::optional<int>(rating) : std::nullopt);
    emit filtersChanged();
    rebuild();
}

void LibraryController::setMaxCookTime(int minutes)
{
    // Only 1 to 119 set a limit: 45 is kept, while 0 and 120 mean any time, which maxCookTime()
    // reads back as 120.
    recipes::setMaxCookTime(m_filters, minutes > 0 && minutes < 120 ? std::optional<int>(minutes)
                                                                    : std::nullopt);
    emit filtersChanged();
    rebuild();
}

void LibraryController::setIngredientSearch(const QString& text)
{
    if (text == m_filters.ingredientSearch)
        return;
    // Stored at once so the text field reads back what was typed. The list follows when the timer
    // copies it to m_applied.
    m_filters.ingredientSearch = text;
    emit filtersChanged();
    m_ingredientTimer.start();
}

void LibraryController::toggleTag(const QString& tag)
{
    // removeOne() tells whether the tag was there, so a tag not yet selected is added instead.
    if (!m_filters.selectedTags.removeOne(tag))
        m_filters.selectedTags.append(tag);
    emit filtersChanged();
    scheduleSearch();
}

void LibraryController::clearAll()
{
    // Noted before clearing: a result narrowed by tags needs a new search, otherwise a rebuild is
    // enough.
    const bool hadTags = !m_filters.selectedTags.isEmpty();
    clearAllFilters(m_filters);
    // Clears the applied ingredient text as well, without waiting for the timer.
    m_applied = m_filters;
    m_ingredientTimer.stop();
    emit filtersChanged();
    if (hadTags)
        runSearch();
    else
        rebuild();
}

void LibraryController::clearSearchAndQuickFilters()
{
    recipes::setHighRated(m_filters, false);
    recipes::setQuickMeals(m_filters, false);
    emit filtersChanged();
    if (!m_query.isEmpty()) {
        m_query.clear();
        emit queryChanged();
    }
    // Selected tags are kept here, so this may still be a search, by tags alone.
    runSearch();
}

void LibraryController::clearFilters()
{
    if (!m_query.isEmpty()) {
        m_query.clear();
        emit queryChanged();
    }
    clearAll();
    // clearAll() searches only when tags were selected. Without this call, the result of the query
    // just cleared could stay in use.
    runSearch();
}

bool LibraryController::anyFilter() const
{
    // The query, sort and category do not count as filters here.
    return m_filters.highRated || m_filters.quickMeals || m_filters.anyAdvanced();
}

void LibraryController::setSortKey(const QString& key)
{
    const auto parsed = sortKeyFromText(key);
    if (!parsed)
        return;
    m_sortKey = *parsed;
    // Replaces a direction chosen earlier, even when the key is the same, so set the key first and
    // the direction after it.
    m_descending = defaultDescending(m_sortKey);
    emit sortChanged();
    rebuild();
}

void LibraryController::setDescending(bool d)
{
    if (d == m_descending)
        return;
    m_descending = d;
    emit sortChanged();
    rebuild();
}

void LibraryController::setCategory(const QString& id)
{
    if (id == m_category)
        return;
    m_category = id;
    emit categoryChanged();
    rebuild();
}

void LibraryController::setCategoryRecipeIds(const QStringList& ids)
{
    // The ids are kept even while no category is chosen, but rebuild() passes them on only when
    // one is.
    m_categoryRecipeIds = ids;
    rebuild();
}

QStringList LibraryController::suggestions(const QString& text) const
{
    // Depends only on the given text: the current query, filters and category are not passed on.
    return m_catalogue.suggestRecipes(text, 5).titles;
}

} // namespace pantrel::recipes
