/*
 * Turns stored category rows into a sorted flat list, nests that list by parent id, and flattens
 * the tree again into rows with a depth. Sorting settles the order once; nesting and flattening
 * keep it by walking their input from front to back. Nodes are copied at each stage, so no result
 * points into another.
 */
#include "recipes/categories/category_tree.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <functional>

namespace pantrel::recipes {
namespace {

std::optional<QString> nonEmpty(const std::optional<QString>& v)
{
    return v && !v->isEmpty() ? v : std::nullopt;
}

// SQLite compares texts by their UTF-8 bytes, which is code point order; UTF-16 code unit
// order differs for characters beyond the BMP, so compare code points.
int compareCodePoints(const QString& a, const QString& b)
{
    const auto ua = a.toUcs4();
    const auto ub = b.toUcs4();
    return std::lexicographical_compare(ua.begin(), ua.end(), ub.begin(), ub.end())   ? -1
           : std::lexicographical_compare(ub.begin(), ub.end(), ua.begin(), ua.end()) ? 1
                                                                                      : 0;
}

} // namespace

std::vector<CategoryNode> categoryList(std::vector<CategoryRow> rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const CategoryRow& a, const CategoryRow& b) {
        if (a.sortOrder.has_value() != b.sortOrder.has_value())
            return !a.sortOrder.has_value();
        // Past the first test both orders are present or both are null, so b can be dereferenced.
        // Texts are compared, not numbers: "10" sorts before "9".
        if (a.sortOrder && *a.sortOrder != *b.sortOrder)
            return compareCodePoints(*a.sortOrder, *b.sortOrder) < 0;
        return compareCodePoints(a.name, b.name) < 0;
    });
    std::vector<CategoryNode> out;
    out.reserve(rows.size());
    for (CategoryRow& r : rows) {
        CategoryNode n;
        n.id = r.id;
        n.name = r.name;
        n.parentId = nonEmpty(r.parentId);
        if (const auto order = nonEmpty(r.sortOrder)) {
            // Text that is no whole number leaves sortOrder absent, though it has already decided
            // the row's place in the sort; " 7 " reads as 7.
            bool ok = false;
            const int v = order->trimmed().toInt(&ok);
            if (ok)
                n.sortOrder = v;
        }
        n.color = nonEmpty(r.color);
        out.push_back(std::move(n));
    }
    return out;
}

std::vector<CategoryNode> categoryTree(const std::vector<CategoryNode>& list)
{
    // On a repeated id the later index replaces the earlier one, so children attach to the last
    // such node.
    QHash<QString, int> indexOf;
    for (int i = 0; i < int(list.size()); ++i)
        indexOf.insert(list[std::size_t(i)].id, i);

    // A node is a root when its parent is not listed, or when following parents from it
    // comes back to it (a loop would otherwise hide the whole chain).
    auto parentIndex = [&](int i) -> int {
        const auto& p = list[std::size_t(i)].parentId;
        return p ? indexOf.value(*p, -1) : -1;
    };
    std::vector<bool> root(list.size(), false);
    for (int i = 0; i < int(list.size()); ++i) {
        // The walk ends at a missing parent or at a node already seen, so loops terminate. With a
        // under b, and b and c under each other, the walk from a stops at b, so a stays a child,
        // while b and c come back to themselves and become roots.
        QSet<int> seen{i};
        int p = parentIndex(i);
        while (p >= 0 && !seen.contains(p)) {
            seen.insert(p);
            p = parentIndex(p);
        }
        root[std::size_t(i)] = parentIndex(i) < 0 || p == i;
    }
    std::vector<std::vector<int>> children(list.size());
    std::vector<int> roots;
    for (int i = 0; i < int(list.size()); ++i) {
        if (root[std::size_t(i)])
            roots.push_back(i);
        else
            children[std::size_t(parentIndex(i))].push_back(i);
    }
    // Children of a looped chain that is itself cut still hang under their listed parent.
    std::function<CategoryNode(int, QSet<int>&)> build = [&](int i, QSet<int>& path) {
        CategoryNode n = list[std::size_t(i)];
        n.children.clear();
        // The path names the nodes from the root down to i; i is taken out again once its children
        // are built.
        path.insert(i);
        for (int c : children[std::size_t(i)]) {
            if (!path.contains(c) && !root[std::size_t(c)])
                n.children.push_back(build(c, path));
        }
        path.remove(i);
        return n;
    };
    std::vector<CategoryNode> tree;
    for (int r : roots) {
        QSet<int> path;
        tree.push_back(build(r, path));
    }
    return tree;
}

std::vector<CategoryRowView> flattenTree(const std::vector<CategoryNode>& tree)
{
    std::vector<CategoryRowView> out;
    std::function<void(const CategoryNode&, int)> walk = [&](const CategoryNode& n, int depth) {
        CategoryNode flat = n;
        // The copy drops its children because the walk emits them as rows of their own, directly
        // after their parent.
        flat.children.clear();
        out.push_back({std::move(flat), depth});
        for (const CategoryNode& c : n.children)
            walk(c, depth + 1);
    };
    for (const CategoryNode& n : tree)
        walk(n, 0);
    return out;
}

std::optional<QString> toggleCategory(const std::optional<QString>& current, const QString& clicked)
{
    if (current && *current == clicked)
        return std::nullopt;
    return clicked;
}

} // namespace pantrel::recipes
