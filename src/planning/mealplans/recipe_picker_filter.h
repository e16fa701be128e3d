#pragma once
// The recipe picker's filters over the catalogue's recipes: search text, chosen tags,
// "High Rated" and "Quick Meals", each narrowing the previous result.
#include "recipes/catalogue/recipe_summary.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace pantrel::planning {

struct PickerFilters {
    QString search;   // as typed; blank text filters nothing
    QStringList tags; // keep recipes carrying at least one (case-insensitive)
    bool highRated = false;
    bool quickMeals = false;
    // True when any filter narrows the list.
    bool active() const;
};

inline constexpr int kHighRating = 8;
inline constexpr int kQuickMinutes = 30;
inline constexpr int kPickerRows = 50;

// The minutes "Quick Meals" compares: the total time's, or the cook time's when the total
// time gives none; nothing when neither gives a time.
std::optional<int> quickMealMinutes(const recipes::RecipeSummary& summary);

using SummaryLookup = std::function<const recipes::RecipeSummary*(const QString& id)>;

// The candidates (in their order) that pass every active filter. A candidate without a
// summary passes only when no filter is active.
QStringList filterPickerRecipes(const QStringList& candidates, const SummaryLookup& summaryOf,
                                const PickerFilters& filters);

} // namespace pantrel::planning
