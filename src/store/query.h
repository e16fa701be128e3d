#pragma once
// Live query values exchanged between the interface half and the worker.
#include "store/sqlite/result.h"
#include "store/sqlite/value.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace pantrel::store {

// The text of the SQL with its parameters: same SQL and parameters give the same key.
using QueryKey = QString;

struct SqlQuery {
    QString sql;
    std::vector<Value> params;
    // Columns holding a nested list (json_group_array of json_object ...): their JSON
    // text is handed to QML as a list of maps (an empty list when null).
    QStringList jsonColumns;
    QueryKey key() const;
    static std::optional<SqlQuery> fromKey(const QueryKey& key);
};

using Row = std::vector<Value>;

// Row lists are implicitly shared (copy-on-write): the interface hands the same rows to the
// query's entry, its listeners and worker threads without copying ten thousand rows.
using Rows = QList<Row>;

struct QueryRows {
    QStringList columns;
    Rows rows;
    int columnIndex(const QString& name) const { return int(columns.indexOf(name)); }
};

// Patches apply in order. Append and RemoveLast come only from queries refreshed by key
// (see KeyedRefresh), whose row order is no order anyone relies on.
struct QueryPatch {
    enum class Kind { ReplaceAll, ReplaceAt, Append, RemoveLast };
    Kind kind = Kind::ReplaceAll;
    int index = 0; // ReplaceAt: the row index; RemoveLast: how many rows leave the end
    Rows rows;     // ReplaceAll: every row; ReplaceAt: the one new row; Append: new rows
};

struct QueryPatches {
    QueryKey key;
    QStringList columns;
    std::vector<QueryPatch> patches; // empty: nothing changed
    QString error;                   // non-empty when the query failed (rows: none)
};

// How a live query over many rows is brought up to date after a batch that touched few of
// them: the rows of the keys the batch touched are read again with `keyedSql` and patched
// in place, instead of running the whole query again. Every row's `keyColumn` holds a key
// unique within the query.
struct KeyedRefresh {
    QString keyColumn;
    // The query narrowed to some keys: ?1 is a JSON array of them. It must give, for each of
    // those keys, exactly the row the whole query gives (none for a key the query drops).
    QString keyedSql;
    // The tables whose rows the query reads, each with the SQL naming the keys that changed
    // rows of it belong to (?1: JSON array of the changed rows' ids); an empty SQL means a
    // changed row's id is itself the key. A batch touching no listed table leaves the rows
    // as they are.
    std::vector<std::pair<QString, QString>> tables;
    // Above this many touched keys the whole query runs again.
    int maxKeys = 500;
    // (table, column) pairs the store keeps an index on, so that keyedSql finds a key's rows
    // without reading the whole table. Only the column: without statistics SQLite takes any
    // constraint on ownerId (the first column of every key) for a narrow one and would walk
    // the whole table by it. The indexes are the store's own ("store_keyed_<table>_<column>").
    std::vector<std::pair<QString, QString>> indexed;
};

// What the interface asks the worker to run. `fresh`: the interface holds no rows for
// this query, so the worker forgets its previous rows and answers with ReplaceAll.
struct QueryRequest {
    QueryKey key;
    bool fresh = false;
};

// Refuses queries containing a mutating keyword (whole words, any case, "--" comments
// removed first). Remembers the answers for the last 10,000 queries seen.
Result<bool> checkReadOnlyQuery(const QString& sql);

// Patches turning `previous` into `next` (ReplaceAll when the row count differs or every
// row differs, else one ReplaceAt per changed row).
std::vector<QueryPatch> diffRows(const Rows* previous, const Rows& next);
void applyPatches(QueryRows& rows, const QStringList& columns,
                  const std::vector<QueryPatch>& patches);

} // namespace pantrel::store

Q_DECLARE_METATYPE(pantrel::store::QueryPatches)
Q_DECLARE_METATYPE(QList<pantrel::store::QueryPatches>)
Q_DECLARE_METATYPE(pantrel::store::StoreError)
