#pragma once
// A list model over one live query: roles are the query's column names, and only rows
// named by a "replaceAt" patch signal dataChanged; "replaceAll" resets the model.
// Nested-list columns (SqlQuery::jsonColumns) are given to QML as lists of maps.
#include "store/query.h"

#include <QAbstractListModel>
#include <QPointer>
#include <functional>

namespace pantrel::store {

class Store;

class LiveQueryModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY loadedChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    LiveQueryModel(Store* store, QueryKey key, QObject* parent = nullptr);
    ~LiveQueryModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    bool isLoaded() const { return m_loaded; }
    const QueryKey& key() const { return m_key; }
    Q_INVOKABLE QVariantMap get(int row) const;

signals:
    void loadedChanged();
    void countChanged();

private:
    void onPatched(const QString& key, const QList<QueryPatch>& patches);
    QPointer<Store> m_store;
    QueryKey m_key;
    QStringList m_jsonColumns;
    QueryRows m_rows;
    bool m_loaded = false;
    std::function<void()> m_unsubscribe;
};

} // namespace pantrel::store
