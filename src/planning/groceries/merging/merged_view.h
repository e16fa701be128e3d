#pragma once
// What a grocery list shows: merged items under aisle sections, and the progress line.
#include "planning/groceries/merging/grocery_types.h"

namespace pantrel::planning {

// The list's rows (non-deleted, any order) as merged items, sorted by aisle and then by
// name (locale-aware). An empty lookup means the built-in detection.
QList<MergedItem> mergedItems(const QList<GroceryRow>& rows, const AisleLookup& lookup = {});

// Sections in the default aisle order; aisles outside the table follow, in item order.
QList<AisleSection> aisleSections(const QList<MergedItem>& sortedItems);

// "{checked} of {total} items checked": rows of fully ticked items, and all rows.
GroceryProgress groceryProgress(const QList<MergedItem>& items);

} // namespace pantrel::planning
