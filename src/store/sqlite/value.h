#pragma once
// A column value as the store, the merge and the sync protocol carry it:
// null, number, text or bytes.
#include <QByteArray>
#include <QString>
#include <variant>

namespace pantrel::store {

using Value = std::variant<std::monostate, double, QString, QByteArray>;

inline bool isNull(const Value& v)
{
    return std::holds_alternative<std::monostate>(v);
}

} // namespace pantrel::store
