/*
 * Builds what a list displays from its stored rows. Rows are ordered and grouped by similar name,
 * each group is reduced to one item with a name, aisle, tick state, total and sources, and the
 * items are then sorted for display. aisleSections expects that sorted result, since it keeps the
 * order of items within a section. Sections count merged items, while the progress figures count
 * the rows behind them.
 */
#include "planning/groceries/merging/merged_view.h"

#include "planning/groceries/aisles/aisle_detection.h"
#include "planning/groceries/aisles/default_aisles.h"
#include "planning/groceries/merging/item_grouping.h"
#include "planning/groceries/merging/quantity_totals.h"

#include <algorithm>

namespace pantrel::planning {
namespace {

// The item text met most often; the first met wins a tie.
QString mostFrequentItem(const std::vector<const GroceryRow*>& rows)
{
    std::vector<std::pair<QString, int>> counts;
    for (const GroceryRow* row : rows) {
        auto it = std::find_if(counts.begin(), counts.end(),
                               [&](const auto& entry) { return entry.first == row->item; });
        if (it == counts.end())
            counts.emplace_back(row->item, 1);
        else
            ++it->second;
    }
    auto best = counts.begin();
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        // The strict comparison keeps the earlier text when counts are equal.
        if (it->second > best->second)
            best = it;
    }
    return best == counts.end() ? QString() : best->first;
}

MergedItem mergeGroup(const ItemGroup& group, const AisleLookup& lookup)
{
    MergedItem item;
    item.normalizedItem = group.key;
    item.displayName = mostFrequentItem(group.rows);
    // Rows arrive sorted by aisle code, so rows with no aisle, "Bakery" and "Produce" yield
    // "Bakery".
    for (const GroceryRow* row : group.rows) {
        if (row->aisle && !row->aisle->isEmpty()) {
            item.aisle = *row->aisle;
            break;
        }
    }
    if (item.aisle.isEmpty()) {
        // The language the shown row was read in.
        recipes::LineLanguage language = group.languages.front();
        for (size_t i = 0; i < group.rows.size(); ++i) {
            if (group.rows[i]->item == item.displayName) {
                language = group.languages[i];
                break;
            }
        }
        item.aisle =
            lookup ? lookup(item.displayName, language) : detectAisle(item.displayName, language);
    }

    std::vector<RowAmount> amounts;
    amounts.reserve(group.rows.size());
    // Starts true and is cleared by any unticked row, so an item counts as ticked only when all
    // its rows are.
    item.isChecked = true;
    for (size_t i = 0; i < group.rows.size(); ++i) {
        const GroceryRow* row = group.rows[i];
        amounts.push_back(rowAmount(*row, group.languages[i]));
        item.isChecked = item.isChecked && row->isChecked;
        item.sources.append({row->id, row->recipeId, row->recipeName, row->quantity});
    }
    item.totalQuantity = formatTotalQuantity(aggregateQuantities(amounts));
    return item;
}

} // namespace

QList<MergedItem> mergedItems(const QList<GroceryRow>& rows, const AisleLookup& lookup)
{
    QList<MergedItem> items;
    // The groups point into rows, which stays alive for the whole loop; the temporary vector of
    // pointers may go, as the groups hold copies.
    for (const ItemGroup& group : groupSimilarItems(rowsInRowOrder(rows)))
        items.append(mergeGroup(group, lookup));
    // Display order is applied after grouping, since grouping relies on the character-code order
    // of rowsInRowOrder.
    std::stable_sort(items.begin(), items.end(), [](const MergedItem& a, const MergedItem& b) {
        const int byAisle = QString::localeAwareCompare(a.aisle, b.aisle);
        if (byAisle != 0)
            return byAisle < 0;
        return QString::localeAwareCompare(a.displayName, b.displayName) < 0;
    });
    return items;
}

QList<AisleSection> aisleSections(const QList<MergedItem>& sortedItems)
{
    const QStringList& defaults = defaultAisleNames();
    // One slot per default aisle, filled by position, gives the table order without sorting; slots
    // left empty are dropped at the end.
    QList<AisleSection> known(defaults.size());
    QList<AisleSection> others;
    for (const MergedItem& item : sortedItems) {
        const int position = defaultAislePosition(item.aisle);
        AisleSection* section = nullptr;
        if (position >= 0) {
            section = &known[position];
        } else {
            auto it = std::find_if(others.begin(), others.end(),
                                   [&](const AisleSection& s) { return s.aisle == item.aisle; });
            // The pointer is used before the next append to others, so a later reallocation cannot
            // leave it dangling.
            section = it != others.end() ? &*it : &others.emplace_back();
        }
        section->aisle = item.aisle;
        section->items.append(item);
        if (item.isChecked)
            ++section->checkedCount;
    }
    QList<AisleSection> sections;
    for (const AisleSection& section : std::as_const(known)) {
        if (!section.items.isEmpty())
            sections.append(section);
    }
    sections.append(others);
    return sections;
}

GroceryProgress groceryProgress(const QList<MergedItem>& items)
{
    GroceryProgress progress;
    for (const MergedItem& item : items) {
        // An item with three rows, one of them unticked, adds 3 to the total and 0 to checked.
        progress.total += int(item.sources.size());
        if (item.isChecked)
            progress.checked += int(item.sources.size());
    }
    return progress;
}

} // namespace pantrel::planning
