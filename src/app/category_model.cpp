/*
 * Turns the store's category tree into rows a list view can show and lets a choice change the
 * address. A change in the store leads to reload(), which rebuilds m_rows between the two reset
 * calls; rowCount() and data() answer from that copy. choose() leaves the rows alone and writes
 * only to the router.
 */
#include "app/category_model.h"

#include "frame/core/router.h"
#include "recipes/categories/category_store.h"

namespace pantrel::app {

CategoryModel::CategoryModel(recipes::CategoryStore& categories, frame::Router& router,
                             QObject* parent)
    : QAbstractListModel(parent), m_categories(categories), m_router(router)
{
    connect(&m_categories, &recipes::CategoryStore::categoriesChanged, this,
            &CategoryModel::reload);
    reload();
}

int CategoryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant CategoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row& row = m_rows[index.row()];
    switch (role) {
    case CategoryIdRole:
        return row.id;
    case NameRole:
        return row.name;
    case DepthRole:
        return row.depth;
    default:
        return {};
    }
}

QHash<int, QByteArray> CategoryModel::roleNames() const
{
    return {{CategoryIdRole, "categoryId"}, {NameRole, "name"}, {DepthRole, "depth"}};
}

void CategoryModel::choose(const QString& categoryId)
{
    const QString current = m_router.queryValue(QStringLiteral("category"));
    // An absent parameter reads as an empty string, which becomes nullopt for toggleCategory(); a
    // nullopt result goes back as an empty value.
    const auto next = recipes::toggleCategory(
        current.isEmpty() ? std::nullopt : std::optional<QString>(current), categoryId);
    m_router.setQueryValue(QStringLiteral("category"), next.value_or(QString()));
}

void CategoryModel::reload()
{
    // Category lists are short; a reset keeps this simple and the view recreates few rows.
    beginResetModel();
    m_rows.clear();
    for (const auto& view : recipes::flattenTree(m_categories.categoryTree()))
        m_rows.append({view.node.id, view.node.name, view.depth});
    endResetModel();
    // Sent after the reset, so whoever reads count in response gets the new number of rows.
    Q_EMIT countChanged();
}

} // namespace pantrel::app
