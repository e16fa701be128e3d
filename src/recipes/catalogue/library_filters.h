#pragma once
// The library's filters and the building of its shown list: pure functions over values, so
// the page controller stays thin and every rule is testable without a window.
#include "recipes/catalogue/recipe_summary.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace pantrel::recipes {

class RecipeCatalogue;

enum class SortKey { Alphabetical, Rating, RecentlyAdded, CookTime };

// "alphabetical", "rating", "recent", "cook-time"; unknown texts give nullopt.
std::optional<SortKey> sortKeyFromText(const QString& text);
QString sortKeyText(SortKey key);
// Choosing a key sets its natural direction: ascending for names and times.
bool defaultDescending(SortKey key);

inline constexpr int kHighRatedMinimum = 8;
inline constexpr int kQuickMealsMinutes = 30;

struct LibraryFilters {
    bool highRated = false;
    bool quickMeals = false;
    std::optional<int> minRating;
    std::optional<int> maxCookTime; // minutes
    QString ingredientSearch;
    QStringList selectedTags;

    bool anyAdvanced() const
    {
        return minRating || maxCookTime || !ingredientSearch.isEmpty() || !selectedTags.isEmpty();
    }
    bool operator==(const LibraryFilters&) const = default;
};

// The quick filters and the advanced panel stay in step: "High Rated" is a minimum rating of
// 8 and "Quick Meals" a maximum time of 30 minutes.
void setHighRated(LibraryFilters& f, bool on);
void setQuickMeals(LibraryFilters& f, bool on);
// 0 (the slider's "Any") clears the minimum.
void setMinRating(LibraryFilters& f, std::optional<int> rating);
// 120 (the slider's "2+ hrs") clears the maximum.
void setMaxCookTime(LibraryFilters& f, std::optional<int> minutes);
void clearAllFilters(LibraryFilters& f);

int effectiveMinRating(const LibraryFilters& f); // 0: none
std::optional<int> effectiveMaxMinutes(const LibraryFilters& f);

// Minutes of a recipe (parseMinutes): of its total time, else of its cook time; none when
// neither yields a time.
std::optional<int> recipeMinutes(const RecipeSummary& s);

struct ShownListInput {
    QStringList baseIds;           // search result or the ids by title
    QStringList categoryRecipeIds; // recipes linked to the chosen category (empty: no effect)
    LibraryFilters filters;
    SortKey sortKey = SortKey::Alphabetical;
    bool descending = false;
};

// Ids whose summary is not (yet) in the catalogue stay in the list so their cards can show a
// placeholder; they pass the value filters and sort last under every key.
QStringList buildShownList(const ShownListInput& input, const RecipeCatalogue& catalogue);

// The panel's time label: "Any", "45m", "1h 30m", "2+ hrs".
QString maxCookTimeLabel(std::optional<int> minutes);

} // namespace pantrel::recipes
