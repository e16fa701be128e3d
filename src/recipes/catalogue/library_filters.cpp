#include "recipes/catalogue/library_filters.h"

#include "recipes/catalogue/catalogue.h"
#include "recipes/text/time_rules.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>
#include <limits>

namespace pantrel::recipes {

std::optional<SortKey> sortKeyFromText(const QString& text)
{
    if (text == u"alphabetical")
        return SortKey::Alphabetical;
    if (text == u"rating")
        return SortKey::Rating;
    if (text == u"recent")
        return SortKey::RecentlyAdded;
    if (text == u"cook-time")
        return SortKey::CookTime;
    return std::nullopt;
}

QString sortKeyText(SortKey key)
{
    switch (key) {
    case SortKey::Alphabetical:
        return QStringLiteral("alphabetical");
    case SortKey::Rating:
        return QStringLiteral("rating");
    case SortKey::RecentlyAdded:
        return QStringLiteral("recent");
    case SortKey::CookTime:
        return QStringLiteral("cook-time");
    }
    return {};
}

bool defaultDescending(SortKey key)
{
    return key == SortKey::Rating || key == SortKey::RecentlyAdded;
}

void setHighRated(LibraryFilters& f, bool on)
{
    f.highRated = on;
    if (on)
        f.minRating = kHighRatedMinimum;
    else if (f.minRating == kHighRatedMinimum)
        f.minRating.reset();
}

void setQuickMeals(LibraryFilters& f, bool on)
{
    f.quickMeals = on;
    if (on)
        f.maxCookTime = kQuickMealsMinutes;
    else if (f.maxCookTime == kQuickMealsMinutes)
        f.maxCookTime.reset();
}

void setMinRating(LibraryFilters& f, std::optional<int> rating)
{
    if (rating && *rating <= 0)
        rating.reset();
    f.minRating = rating;
    f.highRated = rating && *rating >= kHighRatedMinimum;
}

void setMaxCookTime(LibraryFilters& f, std::optional<int> minutes)
{
    if (minutes && *minutes >= 120)
        minutes.reset();
    f.maxCookTime = minutes;
    f.quickMeals = minutes && *minutes <= kQuickMealsMinutes;
}

void clearAllFilters(LibraryFilters& f)
{
    f = LibraryFilters{};
}

// A quick filter never loosens the panel's own value: a minimum of 9 (which turns "High
// Rated" on) must not let recipes rated 8 through, nor a maximum of 15 minutes those of 30.
int effectiveMinRating(const LibraryFilters& f)
{
    const int panel = f.minRating.value_or(0);
    return f.highRated ? std::max(kHighRatedMinimum, panel) : panel;
}

std::optional<int> effectiveMaxMinutes(const LibraryFilters& f)
{
    if (!f.quickMeals)
        return f.maxCookTime;
    return std::min(kQuickMealsMinutes, f.maxCookTime.value_or(kQuickMealsMinutes));
}

std::optional<int> recipeMinutes(const RecipeSummary& s)
{
    if (s.totalTime) {
        if (auto m = parseMinutes(*s.totalTime))
            return m;
    }
    if (s.cookTime)
        return parseMinutes(*s.cookTime);
    return std::nullopt;
}

QStringList buildShownList(const ShownListInput& input, const RecipeCatalogue& catalogue)
{
    struct Row {
        QString id;
        const RecipeSummary* summary;
        std::optional<int> minutes;
        int titleRank = 0; // alphabetical sort only
    };
    std::vector<Row> rows;
    rows.reserve(std::size_t(input.baseIds.size()));

    QSet<QString> inCategory;
    for (const QString& id : input.categoryRecipeIds)
        inCategory.insert(id);
    const int minRating = effectiveMinRating(input.filters);
    const std::optional<int> maxMinutes = effectiveMaxMinutes(input.filters);
    const QString& ingredient = input.filters.ingredientSearch;

    for (const QString& id : input.baseIds) {
        if (!inCategory.isEmpty() && !inCategory.contains(id))
            continue;
        const RecipeSummary* s = catalogue.getSummary(id);
        Row row{id, s, std::nullopt};
        if (s) {
            if (s->rating < minRating)
                continue;
            if (maxMinutes || input.sortKey == SortKey::CookTime)
                row.minutes = recipeMinutes(*s);
            if (input.sortKey == SortKey::Alphabetical)
                row.titleRank = catalogue.titleRank(id).value_or(0);
            if (maxMinutes && row.minutes && *row.minutes > *maxMinutes)
                continue;
            if (!ingredient.isEmpty() &&
                std::none_of(s->ingredients.begin(), s->ingredients.end(), [&](const QString& l) {
                    return l.contains(ingredient, Qt::CaseInsensitive);
                }))
                continue;
        } else if (!ingredient.isEmpty()) {
            continue;
        }
        rows.push_back(std::move(row));
    }

    // Compares two rows that both have summaries: <0, 0 or >0 in ascending order.
    const auto compare = [&](const Row& a, const Row& b) -> int {
        switch (input.sortKey) {
        case SortKey::Alphabetical:
            // Ranks from the catalogue: the collator's order, worked out off the GUI thread.
            return (a.titleRank > b.titleRank) - (a.titleRank < b.titleRank);
        case SortKey::Rating:
            return (a.summary->rating > b.summary->rating) -
                   (a.summary->rating < b.summary->rating);
        case SortKey::RecentlyAdded:
            return a.summary->createdAt.compare(b.summary->createdAt);
        case SortKey::CookTime: {
            // No known time counts as infinitely long.
            const long long ta = a.minutes.value_or(std::numeric_limits<int>::max());
            const long long tb = b.minutes.value_or(std::numeric_limits<int>::max());
            return (ta > tb) - (ta < tb);
        }
        }
        return 0;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        if (!a.summary || !b.summary)
            return a.summary && !b.summary;
        const int c = compare(a, b);
        return input.descending ? c > 0 : c < 0;
    });

    QStringList ids;
    ids.reserve(qsizetype(rows.size()));
    for (Row& r : rows)
        ids.append(std::move(r.id));
    return ids;
}

QString maxCookTimeLabel(std::optional<int> minutes)
{
    if (!minutes)
        return QCoreApplication::translate("LibraryFilters", "Any");
    if (*minutes >= 120)
        return QCoreApplication::translate("LibraryFilters", "2+ hrs");
    if (*minutes < 60)
        return QCoreApplication::translate("LibraryFilters", "%1m").arg(*minutes);
    return QCoreApplication::translate("LibraryFilters", "%1h %2m")
        .arg(*minutes / 60)
        .arg(*minutes % 60);
}

} // namespace pantrel::recipes
