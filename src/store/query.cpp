/*
 * Treats live SQL queries as plain data: a query becomes a JSON text key and can be read back from
 * it, its SQL is checked for changing statements, and the difference between two results becomes
 * patches. Equal queries give equal keys, so the text can serve as identity. Patches from
 * diffRows(), applied in order by applyPatches() to the previous rows, give the next rows. The
 * only shared state is the memory of checked SQL, which a mutex guards.
 */
#include "store/query.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QRegularExpression>
#include <algorithm>
#include <deque>

namespace pantrel::store {

namespace {

QJsonValue paramToJson(const Value& v)
{
    if (const double* d = std::get_if<double>(&v))
        return *d;
    if (const QString* s = std::get_if<QString>(&v))
        return *s;
    // Wrapped in an object to stay distinct from text: the bytes 01 02 become {"bytes":"AQI="}.
    if (const QByteArray* b = std::get_if<QByteArray>(&v))
        return QJsonObject{{QStringLiteral("bytes"), QString::fromLatin1(b->toBase64())}};
    return QJsonValue::Null;
}

Value paramFromJson(const QJsonValue& j)
{
    if (j.isDouble())
        return j.toDouble();
    if (j.isString())
        return j.toString();
    if (j.isObject())
        return QByteArray::fromBase64(
            j.toObject().value(QStringLiteral("bytes")).toString().toLatin1());
    // Null, and any JSON type not handled above, gives a default Value.
    return Value{};
}

} // namespace

QueryKey SqlQuery::key() const
{
    QJsonArray m_params;
    for (const Value& v : params)
        m_params.append(paramToJson(v));
    QJsonArray array{sql, m_params};
    // Left out when empty, so such a key has two elements; fromKey() reads both forms.
    if (!jsonColumns.isEmpty())
        array.append(QJsonArray::fromStringList(jsonColumns));
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

std::optional<SqlQuery> SqlQuery::fromKey(const QueryKey& key)
{
    const QJsonDocument doc = QJsonDocument::fromJson(key.toUtf8());
    if (!doc.isArray() || doc.array().size() < 2 || !doc.array().at(0).isString())
        return std::nullopt;
    const QJsonArray array = doc.array();
    SqlQuery query;
    query.sql = array.at(0).toString();
    for (const auto& p : array.at(1).toArray())
        query.params.push_back(paramFromJson(p));
    if (array.size() > 2)
        for (const auto& c : array.at(2).toArray())
            query.jsonColumns << c.toString();
    return query;
}

Result<bool> checkReadOnlyQuery(const QString& sql)
{
    static QMutex mutex;
    static QHash<QString, bool> seen;
    // Holds the same texts as the hash, in order of arrival, to know which to forget first.
    static std::deque<QString> order;
    constexpr size_t kRemembered = 10000;
    {
        // Held only for the lookup, so matching below does not block other threads.
        QMutexLocker lock(&mutex);
        const auto it = seen.constFind(sql);
        if (it != seen.cend()) {
            if (it.value())
                return true;
            return StoreError{
                QStringLiteral("QueryError"),
                QStringLiteral("Mutations are not allowed in queries; use the write operations")};
        }
    }
    // A word such as "update" in a line comment must not refuse the query.
    static const QRegularExpression comments(QStringLiteral("--[^\\n]*"));
    // Whole words only: a column "updatedAt" passes, while "UPDATE" and a call of replace() are
    // refused.
    static const QRegularExpression mutating(
        QStringLiteral("\\b(alter|create|delete|drop|insert|replace|update|begin|commit|rollback|"
                       "pragma|vacuum)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    QString stripped = sql;
    stripped.remove(comments);
    const bool readOnly = !mutating.match(stripped).hasMatch();
    {
        QMutexLocker lock(&mutex);
        // Another thread may have checked the same text meanwhile; a second entry in the order
        // would later drop a remembered text too early.
        if (!seen.contains(sql)) {
            seen.insert(sql, readOnly);
            order.push_back(sql);
            if (order.size() > kRemembered) {
                seen.remove(order.front());
                order.pop_front();
            }
        }
    }
    if (readOnly)
        return true;
    return StoreError{
        QStringLiteral("QueryError"),
        QStringLiteral("Mutations are not allowed in queries; use the write operations")};
}

std::vector<QueryPatch> diffRows(const Rows* previous, const Rows& next)
{
    auto all = [&] {
        return std::vector<QueryPatch>{QueryPatch{QueryPatch::Kind::ReplaceAll, 0, next}};
    };
    // Rows are compared by position, so a different length means a full replacement; this function
    // makes no Append or RemoveLast.
    if (!previous || previous->size() != next.size())
        return all();
    std::vector<QueryPatch> patches;
    // From a, b, c to a, x, c gives one ReplaceAt with index 1.
    for (qsizetype i = 0; i < next.size(); ++i)
        if ((*previous)[i] != next[i])
            patches.push_back(QueryPatch{QueryPatch::Kind::ReplaceAt, int(i), {next[i]}});
    // When every row differs, one ReplaceAll does the work. Two empty results also have equal
    // counts, 0 and 0, but must give no patch.
    if (!next.empty() && qsizetype(patches.size()) == next.size())
        return all();
    return patches;
}

void applyPatches(QueryRows& rows, const QStringList& columns,
                  const std::vector<QueryPatch>& patches)
{
    // Each index refers to the rows as the patches before it left them.
    // LiveQueryModel::onPatched() reads the kinds the same way, so a change to their meaning
    // belongs in both.
    for (const QueryPatch& patch : patches) {
        if (patch.kind == QueryPatch::Kind::ReplaceAll) {
            rows.columns = columns;
            rows.rows = patch.rows;
        } else if (patch.kind == QueryPatch::Kind::Append) {
            rows.rows.append(patch.rows);
        } else if (patch.kind == QueryPatch::Kind::RemoveLast) {
            // The index is a count here: 5 taken from 3 rows leaves 0, not -2.
            rows.rows.resize(std::max<qsizetype>(0, rows.rows.size() - patch.index));
        } else if (patch.index >= 0 && patch.index < rows.rows.size() && !patch.rows.empty()) {
            rows.rows[patch.index] = patch.rows.front();
        }
    }
}

} // namespace pantrel::store
