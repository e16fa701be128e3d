#pragma once
// Category operations on the store and their live results: the list, the tree and the
// recipes linked to a category (links arrive through synchronisation and are only read).
#include "recipes/categories/category_tree.h"
#include "store/query.h"

#include <QObject>
#include <functional>
#include <stdexcept>

namespace pantrel::store {
class Store;
}

namespace pantrel::recipes {

// A refused category write, carrying the text shown to the user.
class CategoryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CategoryStore : public QObject {
    Q_OBJECT
public:
    CategoryStore(store::Store& store, QObject* parent = nullptr);
    ~CategoryStore() override;

    // Inserts a category (sortOrder and color null); throws "Failed to create category".
    QString createCategory(const QString& name, const std::optional<QString>& parentId = {});
    // Soft-deletes that row only; children and links stay.
    void deleteCategory(const QString& id);

    const std::vector<CategoryNode>& categoryList() const { return m_list; }
    const std::vector<CategoryNode>& categoryTree() const { return m_tree; }
    // Recipe ids linked to the category by non-deleted rows; empty for no id.
    QStringList recipesInCategory(const std::optional<QString>& id) const;

signals:
    void categoriesChanged();
    void linksChanged();

private:
    void onCategories();

    store::Store& m_store;
    store::QueryKey m_categoriesKey;
    store::QueryKey m_linksKey;
    std::function<void()> m_unsubscribeCategories;
    std::function<void()> m_unsubscribeLinks;
    std::vector<CategoryNode> m_list;
    std::vector<CategoryNode> m_tree;
};

} // namespace pantrel::recipes
