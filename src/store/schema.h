#pragma once
// The application tables, their column types, and the checks every insert and update
// passes before anything reaches the worker.
#include "store/sqlite/change.h"
#include "store/sqlite/result.h"
#include "store/sqlite/value.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>
#include <utility>
#include <vector>

namespace pantrel::store {

enum class ColumnType { Text, ShortText, Number, Flag, RowId, TimeText };

struct ColumnDef {
    QString name;
    ColumnType type = ColumnType::Text;
    bool nullable = false;
};

struct TableDef {
    QString name;
    std::vector<ColumnDef> columns; // application columns in declared order, without "id"
    const ColumnDef* column(const QString& name) const;
};

using Schema = std::vector<TableDef>;

// The sixteen tables in creation order.
const Schema& appSchema();
const TableDef* findTable(const Schema& schema, const QString& name);

// Columns the store adds to every row, in physical order after "id".
inline const QStringList& systemColumns()
{
    static const QStringList names{QStringLiteral("createdAt"), QStringLiteral("updatedAt"),
                                   QStringLiteral("isDeleted"), QStringLiteral("ownerId")};
    return names;
}

// Column values of one write, in the order given. Insert: application columns.
// Update: "id" plus application columns and optionally "isDeleted".
using Values = std::vector<std::pair<QString, Value>>;

// Writes whose values encode to more MessagePack bytes than this fail as a whole.
constexpr qsizetype kMaxMutationBytes = 655360;

// Checks one insert against the table's shape; on success returns the change to apply
// with a freshly generated id.
Result<Change> validateInsert(const Schema& schema, const QString& table, const Values& values);
// Checks one update ("id" required); on success returns the change to apply.
Result<Change> validateUpdate(const Schema& schema, const QString& table, const Values& values);

// True when the value is of the column type (nullable columns also take null).
bool valueHasType(const Value& value, ColumnType type, bool nullable);
// Size of the values as one MessagePack map (keys as strings, integral numbers as ints).
qsizetype messagePackSize(const Values& values);

// Time text: "YYYY-MM-DDTHH:MM:SS.sssZ", 24 characters, reading back to itself.
QString toTimeText(qint64 msSinceEpoch);
std::optional<qint64> parseTimeText(const QString& text);
inline bool isTimeText(const QString& text)
{
    return parseTimeText(text).has_value();
}

// QML and JSON bridges: null/undefined -> null, numbers -> number, strings -> text,
// QByteArray -> bytes. Other kinds (bools, lists, maps) give nullopt: the write fails.
std::optional<Value> valueFromVariant(const QVariant& v);
QVariant valueToVariant(const Value& v);
std::optional<Values> valuesFromVariantMap(const QVariantMap& map);

} // namespace pantrel::store
