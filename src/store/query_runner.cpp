#include "store/query_runner.h"

#include "store/sqlite/database.h"
#include "store/sqlite/result.h"
#include "store/store_sql.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <sqlite3.h>

namespace pantrel::store {

QueryRunner::QueryRunner(const Schema& schema, std::function<Database&()> database,
                         std::function<void(const StoreError&)> failed)
    : m_schema(schema), m_database(std::move(database)), m_failed(std::move(failed))
{
}

std::vector<QueryPatches> QueryRunner::run(const std::vector<QueryRequest>& requests)
{
    std::vector<QueryPatches> out;
    for (const QueryRequest& request : requests) {
        QueryPatches result;
        result.key = request.key;
        if (request.fresh)
            m_lastRows.remove(request.key);
        const auto keyed = m_keyed.find(request.key);
        if (keyed != m_keyed.end()) {
            if (!m_lastRows.contains(request.key))
                keyed->forgetRows();
            else if (refreshByKey(request.key, *keyed, result)) {
                out.push_back(std::move(result));
                continue;
            }
        }
        QElapsedTimer clock;
        clock.start();
        try {
            const auto query = SqlQuery::fromKey(request.key);
            if (!query)
                throw StoreException(QStringLiteral("QueryError"),
                                     QStringLiteral("Malformed query key"));
            const auto check = checkReadOnlyQuery(query->sql);
            if (!check)
                throw StoreException(check.error());
            auto st = m_database().prepare(query->sql);
            // Second line of defence: SQLite itself must see a read-only statement.
            if (!sqlite3_stmt_readonly(st->handle()))
                throw StoreException(
                    QStringLiteral("QueryError"),
                    QStringLiteral(
                        "Mutations are not allowed in queries; use the write operations"));
            for (size_t i = 0; i < query->params.size(); ++i)
                st->bind(int(i) + 1, query->params[i]);
            for (int i = 0; i < st->columnCount(); ++i)
                result.columns << st->columnName(i);
            Rows rows;
            while (st->step()) {
                Row row;
                row.reserve(size_t(st->columnCount()));
                for (int i = 0; i < st->columnCount(); ++i)
                    row.push_back(st->value(i));
                rows.push_back(std::move(row));
            }
            const auto previous = m_lastRows.constFind(request.key);
            result.patches =
                diffRows(previous == m_lastRows.cend() ? nullptr : &previous.value(), rows);
            m_lastRows.insert(request.key, std::move(rows));
            if (keyed != m_keyed.end()) {
                keyed->forgetRows();
                keyed->keyColumn = int(result.columns.indexOf(keyed->refresh.keyColumn));
                if (keyed->keyColumn >= 0)
                    indexRows(*keyed, m_lastRows[request.key]);
            }
        } catch (const StoreException& e) {
            result.error = e.error().toString();
            m_lastRows.remove(request.key);
            m_failed(e.error());
        }
        countRun(clock.nsecsElapsed(), false);
        out.push_back(std::move(result));
    }
    return out;
}

void QueryRunner::countRun(qint64 ns, bool keyed)
{
    (keyed ? m_stats.keyedRuns : m_stats.fullRuns) += 1;
    (keyed ? m_stats.keyedNs : m_stats.fullNs) += ns;
    m_stats.longestNs = std::max(m_stats.longestNs, ns);
}

void QueryRunner::KeyedState::forgetRows()
{
    touched.clear();
    touchedCount = 0;
    overflow = false;
    rowOfKey.clear();
}

void QueryRunner::setKeyedRefresh(const QueryKey& key, const KeyedRefresh& refresh)
{
    KeyedState state;
    state.refresh = refresh;
    m_keyed.insert(key, std::move(state));
    for (const auto& table : refresh.tables)
        m_keyedTables.insert(table.first);
}

void QueryRunner::createKeyedIndexes()
{
    for (const KeyedState& state : std::as_const(m_keyed)) {
        for (const auto& [table, column] : state.refresh.indexed) {
            // Only columns of the schema: the names end up in SQL.
            const TableDef* def = findTable(m_schema, table);
            if (!def || !def->column(column)) {
                qWarning() << "[store] no index on unknown column" << table << column;
                continue;
            }
            try {
                m_database().exec(
                    QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                        .arg(quotedName(QStringLiteral("store_keyed_%1_%2").arg(table, column)),
                             quotedName(table), quotedName(column)));
            } catch (const StoreException& e) {
                // The queries still answer, only slower: reading whole tables.
                qWarning() << "[store] cannot create an index:" << e.error().toString();
            }
        }
    }
}

void QueryRunner::noteTouched(const QHash<QString, QSet<QString>>& touched)
{
    for (auto it = m_keyed.begin(); it != m_keyed.end(); ++it) {
        KeyedState& state = it.value();
        // A query with no rows yet runs whole anyway.
        if (state.overflow || !m_lastRows.contains(it.key()))
            continue;
        for (const auto& [table, sql] : std::as_const(state.refresh.tables)) {
            const auto ids = touched.constFind(table);
            if (ids == touched.cend())
                continue;
            QSet<QString>& into = state.touched[table];
            const qsizetype before = into.size();
            into.unite(*ids);
            state.touchedCount += into.size() - before;
        }
        // Child rows may outnumber their keys; past this no key-by-key refresh can win.
        if (state.touchedCount > qsizetype(state.refresh.maxKeys) * 50) {
            state.touched.clear();
            state.touchedCount = 0;
            state.overflow = true;
        }
    }
}

namespace {

Statement& readOnly(Statement& st)
{
    if (!sqlite3_stmt_readonly(st.handle()))
        throw StoreException(
            QStringLiteral("QueryError"),
            QStringLiteral("Mutations are not allowed in queries; use the write operations"));
    return st;
}

QString keyOfRow(const Row& row, int keyColumn)
{
    const QString* text = std::get_if<QString>(&row[size_t(keyColumn)]);
    return text ? *text : QString();
}

QString jsonArrayOf(const QSet<QString>& texts)
{
    QJsonArray array;
    for (const QString& t : texts)
        array.append(t);
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

} // namespace

void QueryRunner::indexRows(KeyedState& state, Rows& rows)
{
    // A whole run's rows are shared with the answer, which the interface keeps: patched in
    // place, they would be copied row by row at the first patch, in the middle of the edit
    // that caused it (ten thousand rows, and freshly mapped memory when the allocator has
    // just handed its free pages back). Copied here, the cost is part of the whole run.
    rows.detach();
    state.rowOfKey.clear();
    state.rowOfKey.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        state.rowOfKey.insert(keyOfRow(std::as_const(rows)[i], state.keyColumn), int(i));
}

bool QueryRunner::refreshByKey(const QueryKey& key, KeyedState& state, QueryPatches& result)
{
    if (state.overflow || state.keyColumn < 0)
        return false;
    if (state.touched.isEmpty()) {
        ++m_stats.keyedSkips;
        return true; // nothing it reads changed: no patches
    }
    QElapsedTimer clock;
    clock.start();
    Rows& rows = m_lastRows[key];
    try {
        Database& db = m_database();
        QSet<QString> keys;
        for (const auto& [table, sql] : std::as_const(state.refresh.tables)) {
            const auto ids = state.touched.constFind(table);
            if (ids == state.touched.cend() || ids->isEmpty())
                continue;
            if (sql.isEmpty()) {
                keys.unite(*ids);
            } else {
                Statement& st = readOnly(db.cached(sql));
                st.bind(1, jsonArrayOf(*ids));
                while (st.step())
                    if (!st.isNull(0))
                        keys.insert(st.text(0));
                st.reset();
            }
            if (keys.size() > state.refresh.maxKeys)
                return false;
        }
        state.touched.clear();
        state.touchedCount = 0;

        Rows fresh;
        if (!keys.isEmpty()) {
            Statement& st = readOnly(db.cached(state.refresh.keyedSql));
            st.bind(1, jsonArrayOf(keys));
            const int columns = st.columnCount();
            if (columns != int(rows.isEmpty() ? columns : rows.front().size()))
                throw StoreException(QStringLiteral("QueryError"),
                                     QStringLiteral("A keyed query's columns differ from its own"));
            for (int i = 0; i < columns; ++i)
                result.columns << st.columnName(i);
            while (st.step()) {
                Row row;
                row.reserve(size_t(columns));
                for (int i = 0; i < columns; ++i)
                    row.push_back(st.value(i));
                fresh.push_back(std::move(row));
            }
            st.reset();
        }

        // The whole run that gave these rows indexed them (indexRows).
        auto keyOf = [&](const Row& row) { return keyOfRow(row, state.keyColumn); };
        // Changed rows in place, new ones at the end, then each row that left swapped with
        // the last one and the end cut off.
        Rows appended;
        QSet<QString> present;
        for (Row& row : fresh) {
            const QString k = keyOf(row);
            present.insert(k);
            const auto at = state.rowOfKey.constFind(k);
            if (at == state.rowOfKey.cend()) {
                state.rowOfKey.insert(k, int(rows.size()));
                rows.push_back(row);
                appended.push_back(std::move(row));
            } else if (rows[*at] != row) {
                rows[*at] = row;
                result.patches.push_back(
                    QueryPatch{QueryPatch::Kind::ReplaceAt, *at, {std::move(row)}});
            }
        }
        if (!appended.isEmpty())
            result.patches.push_back(QueryPatch{QueryPatch::Kind::Append, 0, std::move(appended)});
        for (const QString& k : std::as_const(keys)) {
            if (present.contains(k))
                continue;
            const auto at = state.rowOfKey.constFind(k);
            if (at == state.rowOfKey.cend())
                continue;
            const int index = *at;
            const int last = int(rows.size()) - 1;
            state.rowOfKey.remove(k);
            if (index != last) {
                rows[index] = rows[last];
                state.rowOfKey.insert(keyOf(rows[index]), index);
                result.patches.push_back(
                    QueryPatch{QueryPatch::Kind::ReplaceAt, index, {rows[index]}});
            }
            rows.removeLast();
            result.patches.push_back(QueryPatch{QueryPatch::Kind::RemoveLast, 1, {}});
        }
    } catch (const StoreException& e) {
        // The rows may be half patched: the next run is a whole one.
        result.patches.clear();
        result.columns.clear();
        m_lastRows.remove(key);
        state.forgetRows();
        m_failed(e.error());
        return false;
    }
    countRun(clock.nsecsElapsed(), true);
    return true;
}

void QueryRunner::forget(const QStringList& keys)
{
    for (const QString& key : keys) {
        m_lastRows.remove(key);
        const auto keyed = m_keyed.find(key);
        if (keyed != m_keyed.end())
            keyed->forgetRows();
    }
}

void QueryRunner::forgetAll()
{
    m_lastRows.clear();
    for (KeyedState& state : m_keyed)
        state.forgetRows();
}

} // namespace pantrel::store
