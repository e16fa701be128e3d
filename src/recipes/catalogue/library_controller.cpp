#include "recipes/catalogue/library_controller.h"

#include "recipes/catalogue/catalogue.h"

namespace pantrel::recipes {

LibraryController::LibraryController(RecipeCatalogue& catalogue, QObject* parent)
    : QObject(parent), catalogue_(catalogue)
{
    searchTimer_.setSingleShot(true);
    searchTimer_.setInterval(50);
    connect(&searchTimer_, &QTimer::timeout, this, &LibraryController::runSearch);
    ingredientTimer_.setSingleShot(true);
    ingredientTimer_.setInterval(300);
    connect(&ingredientTimer_, &QTimer::timeout, this, [this] {
        applied_.ingredientSearch = filters_.ingredientSearch;
        rebuild();
    });
    // The catalogue changing (an edit, an import, a deletion through sync) refreshes both
    // the search result and the shown list.
    connect(&catalogue_, &RecipeCatalogue::changed, this, [this] {
        if (searchResult_)
            runSearch();
        else
            rebuild();
    });
    // An index that caught up in the background may answer the current search differently.
    connect(&catalogue_, &RecipeCatalogue::indexChanged, this, [this] {
        if (searchResult_)
            runSearch();
        else
            updateSearchPending();
    });
    rebuild();
}

void LibraryController::setQuery(const QString& q)
{
    if (q == query_)
        return;
    query_ = q;
    emit queryChanged();
    scheduleSearch();
}

void LibraryController::scheduleSearch()
{
    searchTimer_.start();
}

void LibraryController::flushSearch()
{
    if (searchTimer_.isActive()) {
        searchTimer_.stop();
        runSearch();
    }
    if (ingredientTimer_.isActive()) {
        ingredientTimer_.stop();
        applied_.ingredientSearch = filters_.ingredientSearch;
        rebuild();
    }
}

void LibraryController::runSearch()
{
    if (query_.trimmed().isEmpty() && filters_.selectedTags.isEmpty())
        searchResult_.reset();
    else
        searchResult_ = catalogue_.librarySearch(query_, filters_.selectedTags);
    rebuild();
}

void LibraryController::rebuild()
{
    ShownListInput in;
    in.baseIds = searchResult_ ? *searchResult_ : catalogue_.recipeIdsByTitle();
    if (!category_.isEmpty())
        in.categoryRecipeIds = categoryRecipeIds_;
    in.filters = filters_;
    in.filters.ingredientSearch = applied_.ingredientSearch;
    in.sortKey = sortKey_;
    in.descending = descending_;
    QStringList shown = buildShownList(in, catalogue_);
    if (shown != shown_) {
        shown_ = std::move(shown);
        emit shownIdsChanged();
    }
    updateSearchPending();
}

void LibraryController::updateSearchPending()
{
    const bool searching = searchResult_.has_value() || !applied_.ingredientSearch.isEmpty();
    const bool pending = searching && (!catalogue_.hasFullLoad() || catalogue_.isIndexing());
    if (pending != searchPending_) {
        searchPending_ = pending;
        emit searchPendingChanged();
    }
}

void LibraryController::setHighRated(bool on)
{
    recipes::setHighRated(filters_, on);
    emit filtersChanged();
    rebuild();
}

void LibraryController::setQuickMeals(bool on)
{
    recipes::setQuickMeals(filters_, on);
    emit filtersChanged();
    rebuild();
}

void LibraryController::setMinRating(int rating)
{
    recipes::setMinRating(filters_, rating > 0 ? std::optional<int>(rating) : std::nullopt);
    emit filtersChanged();
    rebuild();
}

void LibraryController::setMaxCookTime(int minutes)
{
    recipes::setMaxCookTime(filters_, minutes > 0 && minutes < 120 ? std::optional<int>(minutes)
                                                                   : std::nullopt);
    emit filtersChanged();
    rebuild();
}

void LibraryController::setIngredientSearch(const QString& text)
{
    if (text == filters_.ingredientSearch)
        return;
    filters_.ingredientSearch = text;
    emit filtersChanged();
    ingredientTimer_.start();
}

void LibraryController::toggleTag(const QString& tag)
{
    if (!filters_.selectedTags.removeOne(tag))
        filters_.selectedTags.append(tag);
    emit filtersChanged();
    scheduleSearch();
}

void LibraryController::clearAll()
{
    const bool hadTags = !filters_.selectedTags.isEmpty();
    clearAllFilters(filters_);
    applied_ = filters_;
    ingredientTimer_.stop();
    emit filtersChanged();
    if (hadTags)
        runSearch();
    else
        rebuild();
}

void LibraryController::clearSearchAndQuickFilters()
{
    recipes::setHighRated(filters_, false);
    recipes::setQuickMeals(filters_, false);
    emit filtersChanged();
    if (!query_.isEmpty()) {
        query_.clear();
        emit queryChanged();
    }
    runSearch();
}

void LibraryController::clearFilters()
{
    if (!query_.isEmpty()) {
        query_.clear();
        emit queryChanged();
    }
    clearAll();
    runSearch();
}

bool LibraryController::anyFilter() const
{
    return filters_.highRated || filters_.quickMeals || filters_.anyAdvanced();
}

void LibraryController::setSortKey(const QString& key)
{
    const auto parsed = sortKeyFromText(key);
    if (!parsed)
        return;
    sortKey_ = *parsed;
    descending_ = defaultDescending(sortKey_);
    emit sortChanged();
    rebuild();
}

void LibraryController::setDescending(bool d)
{
    if (d == descending_)
        return;
    descending_ = d;
    emit sortChanged();
    rebuild();
}

void LibraryController::setCategory(const QString& id)
{
    if (id == category_)
        return;
    category_ = id;
    emit categoryChanged();
    rebuild();
}

void LibraryController::setCategoryRecipeIds(const QStringList& ids)
{
    categoryRecipeIds_ = ids;
    rebuild();
}

QStringList LibraryController::suggestions(const QString& text) const
{
    return catalogue_.suggestRecipes(text, 5).titles;
}

} // namespace pantrel::recipes
