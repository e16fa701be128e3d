#pragma once
// Pieces of SQL text and stored byte forms that the worker's parts (opening, merge, live
// queries) share.
#include "store/ids.h"
#include "store/sqlite/result.h"
#include "store/sqlite/timestamp.h"

#include <QByteArray>
#include <QString>

namespace pantrel::store {

// A table or column name as an SQL identifier: the names come from the schema and from
// received changes, never trusted to be plain.
inline QString quotedName(const QString& name)
{
    QString q = name;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

inline QByteArray timestampBytes(const Timestamp& t)
{
    const auto b = t.toBytes();
    return QByteArray(reinterpret_cast<const char*>(b.data()), 16);
}

inline Timestamp timestampFromBlob(const QByteArray& b)
{
    if (b.size() != 16)
        throw StoreException(QStringLiteral("SqliteError"),
                             QStringLiteral("A stored clock or timestamp is not 16 bytes"));
    return Timestamp::fromBytes(reinterpret_cast<const std::uint8_t*>(b.constData()));
}

inline QByteArray rowIdBytes(const QString& id)
{
    const auto bytes = idToBytes(id);
    if (!bytes)
        throw StoreException(QStringLiteral("ValidationError"),
                             QStringLiteral("Invalid row id %1").arg(id));
    return *bytes;
}

// Columns the store writes from a change's timestamp and flags, after the table's own.
inline bool isStoreManagedColumn(const QString& column)
{
    return column == QLatin1String("createdAt") || column == QLatin1String("updatedAt") ||
           column == QLatin1String("isDeleted");
}

} // namespace pantrel::store
