/*
 * Narrows a list of recipe ids in a single pass. The filters are checked in turn for an id and the
 * first one it fails drops it, so the result is what passes them all, in the incoming order. Text
 * is lower-cased on both sides: the search looks for a substring in title, tags and ingredients,
 * while a chosen tag must equal a recipe's tag in full.
 */
#include "planning/mealplans/recipe_picker_filter.h"

#include "recipes/text/time_rules.h"

namespace pantrel::planning {

namespace {

bool anyContains(const QStringList& texts, const QString& lowered)
{
    for (const QString& text : texts) {
        if (text.toLower().contains(lowered))
            return true;
    }
    return false;
}

bool matchesSearch(const recipes::RecipeSummary& s, const QString& lowered)
{
    return s.title.toLower().contains(lowered) || anyContains(s.tags, lowered) ||
           anyContains(s.ingredients, lowered);
}

bool hasAnyTag(const recipes::RecipeSummary& s, const QStringList& loweredTags)
{
    for (const QString& tag : s.tags) {
        if (loweredTags.contains(tag.toLower()))
            return true;
    }
    return false;
}

} // namespace

bool PickerFilters::active() const
{
    return !search.trimmed().isEmpty() || !tags.isEmpty() || highRated || quickMeals;
}

std::optional<int> quickMealMinutes(const recipes::RecipeSummary& summary)
{
    // A total time that is present but yields no minutes still falls through to the cook time.
    std::optional<int> minutes;
    if (summary.totalTime)
        minutes = recipes::pickerMinutes(*summary.totalTime);
    if (!minutes && summary.cookTime)
        minutes = recipes::pickerMinutes(*summary.cookTime);
    return minutes;
}

QStringList filterPickerRecipes(const QStringList& candidates, const SummaryLookup& summaryOf,
                                const PickerFilters& filters)
{
    if (!filters.active())
        return candidates;
    // Blank search text must not filter when another filter is active, so it is tested apart from
    // active().
    const bool searching = !filters.search.trimmed().isEmpty();
    // The text as typed, spaces included: " egg" does not match "eggs" at a title's start.
    const QString lowered = filters.search.toLower();
    QStringList loweredTags;
    for (const QString& tag : filters.tags)
        loweredTags.append(tag.toLower());

    QStringList kept;
    for (const QString& id : candidates) {
        const recipes::RecipeSummary* s = summaryOf(id);
        if (!s)
            continue;
        if (searching && !matchesSearch(*s, lowered))
            continue;
        if (!loweredTags.isEmpty() && !hasAnyTag(*s, loweredTags))
            continue;
        if (filters.highRated && s->rating < kHighRating)
            continue;
        if (filters.quickMeals) {
            // A recipe that gives no minutes is kept; 30 minutes passes and 31 does not.
            const auto minutes = quickMealMinutes(*s);
            if (minutes && *minutes > kQuickMinutes)
                continue;
        }
        kept.append(id);
    }
    return kept;
}

} // namespace pantrel::planning
