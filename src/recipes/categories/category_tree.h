#pragma once
// Categories: a user-defined tree of `categories` rows, linked to recipes by
// `recipeCategories` rows that arrive through synchronisation. Pure functions over rows.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace pantrel::recipes {

struct CategoryNode {
    QString id;
    QString name;
    std::optional<QString> parentId; // absent when null or empty
    std::optional<int> sortOrder;    // the stored text read as a whole number
    std::optional<QString> color;    // absent when null or empty
    std::vector<CategoryNode> children;

    bool operator==(const CategoryNode&) const = default;
};

// A non-deleted `categories` row as stored.
struct CategoryRow {
    QString id;
    QString name;
    std::optional<QString> parentId;
    std::optional<QString> sortOrder; // text
    std::optional<QString> color;
};

// Ordered by the stored sortOrder text (nulls first, texts compared as the store compares
// them: by code point), then by name; flat nodes without children.
std::vector<CategoryNode> categoryList(std::vector<CategoryRow> rows);

// The same nodes as a tree: a node goes under its parent when parentId names a listed
// category, else it is a root (children of a deleted parent move to the top level); siblings
// keep the list order. A parent chain that loops back on itself is cut: its nodes become
// roots rather than vanishing.
std::vector<CategoryNode> categoryTree(const std::vector<CategoryNode>& list);

// Depth-first rows of the tree for a flat list view: (node without children, depth).
struct CategoryRowView {
    CategoryNode node;
    int depth = 0;
};
std::vector<CategoryRowView> flattenTree(const std::vector<CategoryNode>& tree);

// The sidebar's click: choosing the selected category clears the filter.
std::optional<QString> toggleCategory(const std::optional<QString>& current,
                                      const QString& clicked);

} // namespace pantrel::recipes
