/*
 * Mirrors the rows of one live query for views. The constructor takes the rows getQueryRows()
 * gives and subscribes; from then on the store's queryPatched signal drives onPatched(), which
 * applies the patches to the copy in m_rows and announces each change. Roles are column positions
 * counted from Qt::UserRole, so data(), roleNames() and get() all depend on m_rows.columns.
 */
#include "store/live_query_model.h"

#include "store/schema.h"
#include "store/store.h"

#include <QJsonDocument>
#include <algorithm>

namespace pantrel::store {

LiveQueryModel::LiveQueryModel(Store* store, QueryKey key, QObject* parent)
    : QAbstractListModel(parent), m_store(store), m_key(std::move(key))
{
    // The key itself names the JSON columns; one that does not parse leaves the list empty.
    if (const auto query = SqlQuery::fromKey(m_key))
        m_jsonColumns = query->jsonColumns;
    // Connected before subscribing, so a patch sent during the subscription is not missed.
    connect(store, &Store::queryPatched, this, &LiveQueryModel::onPatched);
    m_rows = store->getQueryRows(m_key);
    // Columns decide, not rows: a result with columns but no rows counts as loaded.
    m_loaded = !m_rows.columns.isEmpty();
    // The model only needs the patches; subscribing keeps the query live.
    m_unsubscribe = store->subscribeQuery(m_key, [] {});
}

LiveQueryModel::~LiveQueryModel()
{
    if (m_unsubscribe)
        m_unsubscribe();
}

int LiveQueryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.rows.size());
}

QVariant LiveQueryModel::data(const QModelIndex& index, int role) const
{
    const int column = role - Qt::UserRole;
    if (!index.isValid() || index.row() >= rowCount() || column < 0 ||
        column >= m_rows.columns.size())
        return {};
    const Value& value = m_rows.rows[size_t(index.row())][size_t(column)];
    if (m_jsonColumns.contains(m_rows.columns[column])) {
        // A value that is not text, such as null, becomes an empty list.
        const QString* text = std::get_if<QString>(&value);
        return text ? QJsonDocument::fromJson(text->toUtf8()).toVariant() : QVariantList{};
    }
    return valueToVariant(value);
}

QHash<int, QByteArray> LiveQueryModel::roleNames() const
{
    QHash<int, QByteArray> roles;
    for (int i = 0; i < m_rows.columns.size(); ++i)
        roles.insert(Qt::UserRole + i, m_rows.columns[i].toUtf8());
    return roles;
}

QVariantMap LiveQueryModel::get(int row) const
{
    QVariantMap map;
    if (row < 0 || row >= rowCount())
        return map;
    for (int i = 0; i < m_rows.columns.size(); ++i)
        map.insert(m_rows.columns[i], data(index(row), Qt::UserRole + i));
    return map;
}

void LiveQueryModel::onPatched(const QString& key, const QList<QueryPatch>& patches)
{
    if (key != m_key)
        return;
    const int before = rowCount();
    // Only rows are taken from a patch, so the column names come from the store, or stay as they
    // are once the store is gone.
    const QStringList columns = m_store ? m_store->getQueryRows(m_key).columns : m_rows.columns;
    for (const QueryPatch& patch : patches) {
        if (patch.kind == QueryPatch::Kind::ReplaceAll) {
            beginResetModel();
            // Views ask for role names again after a reset, so columns change only inside one.
            m_rows.columns = columns;
            m_rows.rows = patch.rows;
            endResetModel();
        } else if (patch.kind == QueryPatch::Kind::Append) {
            if (patch.rows.isEmpty())
                continue;
            // Qt wants the inclusive range before the rows change: 2 rows added to 3 give 3 to 4.
            beginInsertRows({}, rowCount(), rowCount() + int(patch.rows.size()) - 1);
            m_rows.rows.append(patch.rows);
            endInsertRows();
        } else if (patch.kind == QueryPatch::Kind::RemoveLast) {
            // Here the index is a number of rows: 5 asked of 3 removes 3.
            const int count = std::min(patch.index, rowCount());
            if (count <= 0)
                continue;
            beginRemoveRows({}, rowCount() - count, rowCount() - 1);
            m_rows.rows.resize(rowCount() - count);
            endRemoveRows();
        } else if (patch.index >= 0 && patch.index < rowCount() && !patch.rows.empty()) {
            m_rows.rows[size_t(patch.index)] = patch.rows.front();
            emit dataChanged(index(patch.index), index(patch.index));
        }
    }
    // The first signal for this key marks the model loaded even with no patches; the columns then
    // still need a reset to reach the views.
    if (!m_loaded) {
        if (m_rows.columns.isEmpty() && !columns.isEmpty()) {
            beginResetModel();
            m_rows.columns = columns;
            endResetModel();
        }
        m_loaded = true;
        emit loadedChanged();
    }
    if (rowCount() != before)
        emit countChanged();
}

} // namespace pantrel::store
