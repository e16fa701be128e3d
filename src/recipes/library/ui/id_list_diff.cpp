/*
 * Compares two id lists by looking up where each old id goes in the new list and keeping a longest
 * run of ids already in order. Old rows outside that run are removed, then a walk over the new
 * list inserts whatever the kept ids don't cover. A moved id therefore appears as a removal and an
 * insertion.
 */
#include "recipes/library/ui/id_list_diff.h"

#include <QHash>
#include <algorithm>

namespace pantrel::recipes {

namespace {

// Indexes into `values` of one longest strictly increasing subsequence (patience sorting).
std::vector<int> longestIncreasingRun(const std::vector<int>& values)
{
    // tailValues[n] is the smallest value that ends an increasing run of length n + 1, and
    // tailIndex[n] is its index. For 2, 0, 1 the 0 replaces the 2 and the 1 extends it, giving
    // indexes 1 and 2.
    std::vector<int> tailValues;
    std::vector<int> tailIndex;
    std::vector<int> previous(values.size(), -1);
    for (int i = 0; i < int(values.size()); ++i) {
        const auto at = std::lower_bound(tailValues.begin(), tailValues.end(), values[i]);
        const int length = int(at - tailValues.begin());
        // Links back to the end of the next shorter run; the result is read through these links
        // from its last element.
        if (length > 0)
            previous[i] = tailIndex[length - 1];
        if (at == tailValues.end()) {
            tailValues.push_back(values[i]);
            tailIndex.push_back(i);
        } else {
            *at = values[i];
            tailIndex[length] = i;
        }
    }
    std::vector<int> run;
    for (int i = tailIndex.empty() ? -1 : tailIndex.back(); i >= 0; i = previous[i])
        run.push_back(i);
    std::reverse(run.begin(), run.end());
    return run;
}

} // namespace

// From a, b, c to b, c, a the new positions are 2, 0, 1: b and c stay, row 0 is removed and a is
// inserted at row 2.
std::vector<IdListEdit> diffIdLists(const QStringList& from, const QStringList& to)
{
    QHash<QString, int> newPosition;
    newPosition.reserve(to.size());
    for (int i = 0; i < to.size(); ++i)
        newPosition.insert(to[i], i);

    // Old rows that are still wanted, with their new positions.
    std::vector<int> oldRows;
    std::vector<int> positions;
    for (int i = 0; i < from.size(); ++i) {
        const auto found = newPosition.constFind(from[i]);
        if (found != newPosition.constEnd()) {
            oldRows.push_back(i);
            positions.push_back(*found);
        }
    }
    std::vector<bool> stays(std::size_t(from.size()), false);
    for (int k : longestIncreasingRun(positions))
        stays[std::size_t(oldRows[std::size_t(k)])] = true;

    std::vector<IdListEdit> edits;
    // Going backwards keeps the row numbers of removals still to come valid; neighbouring rows
    // share one edit.
    for (int i = int(from.size()) - 1; i >= 0;) {
        if (stays[std::size_t(i)]) {
            --i;
            continue;
        }
        int first = i;
        while (first > 0 && !stays[std::size_t(first - 1)])
            --first;
        edits.push_back({IdListEdit::Remove, first, i - first + 1, {}});
        i = first - 1;
    }

    // What is left is `to` in order with gaps: fill each gap with one insertion.
    QStringList kept;
    for (int i = 0; i < from.size(); ++i)
        if (stays[std::size_t(i)])
            kept.append(from[i]);
    int k = 0;
    for (int i = 0; i < to.size();) {
        if (k < kept.size() && kept[k] == to[i]) {
            ++k;
            ++i;
            continue;
        }
        // Everything before row i already matches the new list, so i is also the row in the list
        // being edited.
        IdListEdit insert{IdListEdit::Insert, i, 0, {}};
        while (i < to.size() && !(k < kept.size() && kept[k] == to[i]))
            insert.ids.append(to[i++]);
        edits.push_back(std::move(insert));
    }
    return edits;
}

} // namespace pantrel::recipes
