/*
 * Checks how flat category rows become a sorted list, a tree and a flattened tree with depths, and
 * how a click changes the selected category. The tests build rows with `row`, pass them through
 * `categoryList` and then `categoryTree`, and compare the ids, since the order of siblings comes
 * from the list.
 */
#include "../catalogue/qt_print.h"
#include "recipes/categories/category_tree.h"

#include <gtest/gtest.h>

using namespace pantrel::recipes;

namespace {

CategoryRow row(QString id, QString name, std::optional<QString> parent = {},
                std::optional<QString> sortOrder = {})
{
    return CategoryRow{id, name, parent, sortOrder, std::nullopt};
}

QStringList ids(const std::vector<CategoryNode>& nodes)
{
    QStringList out;
    for (const auto& n : nodes)
        out.append(n.id);
    return out;
}

TEST(CategoryList, OrdersBySortOrderTextThenName)
{
    const auto list =
        categoryList({row("c", "Cakes", {}, "2"), row("b", "Bread"), row("a", "Soups", {}, "10"),
                      row("d", "Apples"), row("e", "Zest", {}, "2")});
    // Nulls first; "10" before "2" as texts.
    EXPECT_EQ(ids(list), (QStringList{"d", "b", "a", "c", "e"}));
    // The text "10" sorts before "2", yet the node carries the number 10.
    EXPECT_EQ(list[2].sortOrder, 10);
    EXPECT_FALSE(list[0].sortOrder.has_value());
}

TEST(CategoryList, EmptyTextsAreAbsent)
{
    // These optionals hold a value, an empty string, which is a different input from `nullopt` but
    // must end up absent as well.
    const auto list = categoryList({CategoryRow{"a", "A", QString(""), QString(""), QString("")}});
    EXPECT_FALSE(list[0].parentId.has_value());
    EXPECT_FALSE(list[0].sortOrder.has_value());
    EXPECT_FALSE(list[0].color.has_value());
}

TEST(CategoryTree, ChildrenUnderParentsOrphansAtTopLevel)
{
    const auto list =
        categoryList({row("dessert", "Dessert"), row("cake", "Cake", "dessert"),
                      row("pie", "Pie", "dessert"), row("tart", "Tart", "pie"),
                      row("orphan", "Orphan", "deleted-parent"), row("main", "Main")});
    const auto tree = categoryTree(list);
    // "orphan" names a parent that is not in the list, so it is raised to the top level instead of
    // being lost.
    EXPECT_EQ(ids(tree), (QStringList{"dessert", "main", "orphan"}));
    EXPECT_EQ(ids(tree[0].children), (QStringList{"cake", "pie"}));
    EXPECT_EQ(ids(tree[0].children[1].children), QStringList{"tart"});

    QStringList flat;
    QList<int> depths;
    for (const auto& r : flattenTree(tree)) {
        flat.append(r.node.id);
        depths.append(r.depth);
    }
    // Parents come before their children, depth first: "tart" follows "pie" at depth 2 before
    // "main" returns to 0.
    EXPECT_EQ(flat, (QStringList{"dessert", "cake", "pie", "tart", "main", "orphan"}));
    EXPECT_EQ(depths, (QList<int>{0, 1, 1, 2, 0, 0}));
}

TEST(CategoryTree, ParentLoopsDoNotHideCategories)
{
    const auto tree =
        categoryTree(categoryList({row("a", "A", "b"), row("b", "B", "a"), row("c", "C", "a")}));
    // "a" and "b" name each other as parent, so neither could be reached from a root. Both move to
    // the top level, while "c", which merely hangs from the loop, stays under "a".
    EXPECT_EQ(ids(tree), (QStringList{"a", "b"}));
    EXPECT_EQ(ids(tree[0].children), QStringList{"c"});
}

TEST(CategoryFilter, ClickingTheSelectedCategoryClearsIt)
{
    EXPECT_EQ(toggleCategory(std::nullopt, "a"), QString("a"));
    EXPECT_EQ(toggleCategory(QString("b"), "a"), QString("a"));
    // Choosing the category that is already selected gives `nullopt`, meaning no filter.
    EXPECT_EQ(toggleCategory(QString("a"), "a"), std::nullopt);
}

} // namespace
