#include "store/store_merge.h"

#include "store/ids.h"
#include "store/sqlite/database.h"
#include "store/sqlite/timestamp_set.h"
#include "store/store_sql.h"

#include <algorithm>
#include <optional>
#include <sqlite3.h>

namespace pantrel::store {

namespace {

// History rows of one change in one statement (?1 owner, ?2 table, ?3 id, ?4 timestamp,
// then column and value of each row): the start and end of a statement cost more than
// the row. OR IGNORE instead of an upsert clause: with no way to abort halfway, SQLite
// needs no statement journal for the several rows.
QString historyInsertSql(int rows)
{
    QString sql = QStringLiteral("INSERT OR IGNORE INTO store_history (ownerId, \"table\", id, "
                                 "\"column\", timestamp, value) VALUES ");
    for (int i = 0; i < rows; ++i)
        sql += QStringLiteral("%1(?1, ?2, ?3, ?%2, ?4, ?%3)")
                   .arg(i ? QStringLiteral(", ") : QString())
                   .arg(5 + 2 * i)
                   .arg(6 + 2 * i);
    return sql;
}

} // namespace

Merger::Merger(const Schema& schema, const std::unique_ptr<Database>& db, const Owner& owner,
               Clock& clock, const QSet<QString>& watchedTables,
               std::function<void(const TouchedRows&)> noteTouched)
    : m_schema(schema), m_db(db), m_owner(owner), m_clock(clock), m_watchedTables(watchedTables),
      m_noteTouched(std::move(noteTouched))
{
}

Merger::~Merger() = default;

Database& Merger::database()
{
    if (!m_db)
        throw StoreException(QStringLiteral("SqliteError"),
                             QStringLiteral("The database is not open"));
    return *m_db;
}

TimestampSet& Merger::timestampSet(const QByteArray& ownerId)
{
    if (ownerId.isEmpty() || ownerId == m_owner.idBytes) {
        if (!m_timestamps)
            m_timestamps = std::make_unique<TimestampSet>(database(), m_owner.idBytes);
        return *m_timestamps;
    }
    std::shared_ptr<TimestampSet>& set = m_otherTimestamps[ownerId];
    if (!set)
        set = std::make_shared<TimestampSet>(database(), ownerId);
    return *set;
}

void Merger::forgetOwner()
{
    m_timestamps.reset();
    m_otherTimestamps.clear();
}

ChangeBatch Merger::commitLocal(const std::vector<Change>& changes)
{
    const Clock saved = m_clock;
    ChangeBatch batch;
    batch.reserve(changes.size());
    try {
        database().transaction([&] {
            mergeBatch([&] {
                for (const Change& change : changes) {
                    const Timestamp t = m_clock.send();
                    applyChange(t, change,
                                change.ownerId.isEmpty() ? m_owner.idBytes : change.ownerId);
                    batch.emplace_back(t, change);
                }
            });
            saveClock();
        });
    } catch (...) {
        m_clock = saved;
        throw;
    }
    return batch;
}

void Merger::commitReceived(const ChangeBatch& batch, const QByteArray& ownerId)
{
    const QByteArray& owner = ownerId.isEmpty() ? m_owner.idBytes : ownerId;
    const Clock saved = m_clock;
    try {
        database().transaction([&] {
            for (const auto& [t, change] : batch)
                m_clock.receive(t);
            mergeBatch([&] {
                for (const auto& [t, change] : batch)
                    applyChange(t, change, owner);
            });
            saveClock();
        });
    } catch (...) {
        m_clock = saved;
        throw;
    }
}

namespace {

// A column value a merge records: its index in the row (application columns, then the
// store-managed ones) and its text as UTF-8, converted once for both statements.
struct MergeColumn {
    const std::pair<QString, Value>* kv;
    int index;
    QByteArray utf8;
    bool wins;
};

} // namespace

// State of one merge batch inside the caller's transaction.
struct Merger::Batch {
    // Newest history timestamp of the application owner (inner nullopt: no history);
    // read on first need, then raised by every change recorded.
    std::optional<std::optional<Timestamp>> newest;
    QByteArray appOwnerText; // UTF-8
    // Timestamps for each owner's set, in the order applied.
    std::vector<std::pair<QByteArray, std::vector<Timestamp>>> timestamps;
    // History inserts by number of rows; row upserts by table and column sequence.
    std::vector<Statement*> historyInserts;
    QHash<std::pair<qsizetype, quint64>, Statement*> upserts;
    std::vector<MergeColumn> columns; // reused from change to change
    // Row ids written, per table, for the tables keyed queries read.
    TouchedRows touched;
    // Table and column names as UTF-8, by table and column index, converted once.
    std::vector<QByteArray> tableNames;
    std::vector<std::vector<QByteArray>> columnNames;
};

namespace {

void bindColumnValue(Statement& st, int index, const MergeColumn& column)
{
    if (std::holds_alternative<QString>(column.kv->second))
        st.bindBorrowedUtf8(index, column.utf8);
    else if (const QByteArray* bytes = std::get_if<QByteArray>(&column.kv->second))
        st.bindBorrowed(index, *bytes);
    else
        st.bind(index, column.kv->second);
}

// The store-managed columns follow the application columns of a table.
int storeManagedIndex(const TableDef& def, const QString& column)
{
    const int n = int(def.columns.size());
    if (column == QLatin1String("createdAt"))
        return n;
    if (column == QLatin1String("updatedAt"))
        return n + 1;
    if (column == QLatin1String("isDeleted"))
        return n + 2;
    return -1;
}

} // namespace

void Merger::mergeBatch(const std::function<void()>& applyAll)
{
    if (m_batch) {
        applyAll();
        return;
    }
    Batch merge;
    // SQLite here is built to zero every byte it frees, which a merge does all the time as
    // b-tree pages split. A merge removes nothing the history does not keep, so that
    // zeroing buys nothing; it stays on for everything else (reset, secrets moved out).
    database().exec(QStringLiteral("PRAGMA secure_delete = OFF"));
    struct Scope {
        Batch*& slot;
        sqlite3* db;
        ~Scope()
        {
            slot = nullptr;
            sqlite3_exec(db, "PRAGMA secure_delete = ON", nullptr, nullptr, nullptr);
        }
    } scope{m_batch, m_db->handle()};
    m_batch = &merge;
    applyAll();
    m_batch = nullptr;
    for (const auto& [owner, timestamps] : merge.timestamps)
        timestampSet(owner).insertAll(timestamps);
    // Noted before the caller's commit: should it roll back, the keyed queries read a few
    // rows again for nothing, which is harmless; missing a commit would not be.
    if (!merge.touched.isEmpty())
        m_noteTouched(merge.touched);
}

void Merger::applyChange(const Timestamp& timestamp, const Change& change,
                         const QByteArray& ownerId)
{
    Values completion;
    completion.emplace_back(change.isInsert ? QStringLiteral("createdAt")
                                            : QStringLiteral("updatedAt"),
                            toTimeText(qint64(timestamp.millis)));
    if (change.isDelete)
        completion.emplace_back(QStringLiteral("isDeleted"), *change.isDelete ? 1.0 : 0.0);
    applyValues(timestamp, change.table, change.id, change.values, completion, ownerId);
}

void Merger::applyValues(const Timestamp& timestamp, const QString& table, const QString& id,
                         const Values& values, const Values& completion, const QByteArray& ownerId)
{
    if (!m_batch) {
        mergeBatch([&] { applyValues(timestamp, table, id, values, completion, ownerId); });
        return;
    }
    Batch& merge = *m_batch;
    Database& db = *m_db;
    const QByteArray stamp = timestampBytes(timestamp);
    const QByteArray idBytes = rowIdBytes(id);
    const TableDef* def = findTable(m_schema, table);
    const bool appOwner = ownerId == m_owner.idBytes;
    if (m_watchedTables.contains(table))
        merge.touched[table].insert(id);

    // Known columns are recorded, each once (a repeat in the same change has the same
    // timestamp, so the first stays); others go to quarantine.
    auto& columns = merge.columns;
    columns.clear();
    for (const Values* part : {&values, &completion}) {
        for (const auto& kv : *part) {
            const QString& column = kv.first;
            int index = -1;
            if (def) {
                if (const ColumnDef* c = def->column(column))
                    index = int(c - def->columns.data());
                else
                    index = storeManagedIndex(*def, column);
            }
            if (index < 0) {
                db.cached(
                      QStringLiteral("INSERT INTO store_message_quarantine (ownerId, timestamp, "
                                     "\"table\", id, \"column\", value) "
                                     "VALUES (?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT DO NOTHING"))
                    .bind(1, ownerId)
                    .bind(2, stamp)
                    .bind(3, table)
                    .bind(4, idBytes)
                    .bind(5, column)
                    .bind(6, kv.second)
                    .run();
                continue;
            }
            if (std::any_of(columns.begin(), columns.end(),
                            [index](const MergeColumn& c) { return c.index == index; }))
                continue;
            const QString* text = std::get_if<QString>(&kv.second);
            columns.push_back({&kv, index, text ? text->toUtf8() : QByteArray(), true});
        }
    }

    if (!columns.empty()) {
        // A column loses when store_history holds a value for it at or above this
        // timestamp. Nothing can when the owner's newest stored timestamp is below it
        // (every local change, whose clock is past all it has seen).
        bool mayLose = true;
        if (appOwner) {
            if (!merge.newest) {
                Statement& st = db.cached(
                    QStringLiteral("SELECT timestamp FROM store_history WHERE ownerId = ?1 "
                                   "ORDER BY timestamp DESC LIMIT 1"));
                st.bind(1, ownerId);
                merge.newest.emplace();
                if (st.step())
                    *merge.newest = timestampFromBlob(st.blob(0));
                st.reset();
            }
            mayLose = merge.newest->has_value() && !(**merge.newest < timestamp);
        }
        if (mayLose) {
            // A row without any history (a fresh row) needs no per-column lookups.
            Statement& any =
                db.cached(QStringLiteral("SELECT 1 FROM store_history WHERE ownerId = ?1 "
                                         "AND \"table\" = ?2 AND id = ?3 LIMIT 1"));
            any.bind(1, ownerId).bind(2, table).bind(3, idBytes);
            mayLose = any.step();
            any.reset();
        }
        if (mayLose) {
            for (auto& c : columns) {
                Statement& newest = db.cached(
                    QStringLiteral("SELECT timestamp FROM store_history WHERE ownerId = ?1 "
                                   "AND \"table\" = ?2 AND id = ?3 "
                                   "AND \"column\" = ?4 ORDER BY timestamp DESC LIMIT 1"));
                newest.bind(1, ownerId).bind(2, table).bind(3, idBytes).bind(4, c.kv->first);
                if (newest.step())
                    c.wins = newest.blob(0) < stamp;
                newest.reset();
            }
        }

        // Every value is recorded, winning or not (a record already there stays).
        const auto tableIndex = size_t(def - m_schema.data());
        if (merge.tableNames.size() <= tableIndex) {
            merge.tableNames.resize(m_schema.size());
            merge.columnNames.resize(m_schema.size());
        }
        if (merge.tableNames[tableIndex].isEmpty())
            merge.tableNames[tableIndex] = table.toUtf8();
        auto& names = merge.columnNames[tableIndex];
        const size_t rows = columns.size();
        if (merge.historyInserts.size() <= rows)
            merge.historyInserts.resize(rows + 1);
        if (!merge.historyInserts[rows])
            merge.historyInserts[rows] = &db.cached(historyInsertSql(int(rows)));
        Statement& history = *merge.historyInserts[rows];
        history.bindBorrowed(1, ownerId)
            .bindBorrowedUtf8(2, merge.tableNames[tableIndex])
            .bindBorrowed(3, idBytes)
            .bindBorrowed(4, stamp);
        int param = 5;
        for (const auto& c : columns) {
            const auto index = size_t(c.index);
            if (names.size() <= index)
                names.resize(def->columns.size() + 3);
            if (names[index].isEmpty())
                names[index] = c.kv->first.toUtf8();
            history.bindBorrowedUtf8(param, names[index]);
            bindColumnValue(history, param + 1, c);
            param += 2;
        }
        history.run();

        if (appOwner || !m_archived.contains(ownerId))
            writeWinners(merge, *def, id, ownerId, appOwner);
        if (appOwner && (!*merge.newest || **merge.newest < timestamp))
            *merge.newest = timestamp;
    }

    auto owner = std::find_if(merge.timestamps.begin(), merge.timestamps.end(),
                              [&](const auto& entry) { return entry.first == ownerId; });
    if (owner == merge.timestamps.end())
        owner = merge.timestamps.insert(owner, {ownerId, {}});
    owner->second.push_back(timestamp);
}

void Merger::writeWinners(Batch& merge, const TableDef& def, const QString& id,
                          const QByteArray& ownerId, bool appOwner)
{
    // The statement is cached by table and by the sequence of winning columns (4 bits
    // each, index + 1), which covers every table of the schema; wider ones build it.
    quint64 sequence = 0;
    int winners = 0;
    bool cacheable = true;
    for (const auto& c : merge.columns) {
        if (!c.wins)
            continue;
        ++winners;
        if (c.index + 1 > 15 || winners > 15)
            cacheable = false;
        else
            sequence = (sequence << 4) | quint64(c.index + 1);
    }
    if (winners == 0)
        return;
    const std::pair<qsizetype, quint64> key{&def - m_schema.data(), sequence};
    Statement* upsert = cacheable ? merge.upserts.value(key) : nullptr;
    if (!upsert) {
        QString columns = QStringLiteral("\"ownerId\", \"id\"");
        QString params = QStringLiteral("?1, ?2");
        QString sets;
        int n = 3;
        for (const auto& c : merge.columns) {
            if (!c.wins)
                continue;
            const QString name = quotedName(c.kv->first);
            columns += QStringLiteral(", ") + name;
            params += QStringLiteral(", ?%1").arg(n++);
            if (!sets.isEmpty())
                sets += QStringLiteral(", ");
            sets += QStringLiteral("%1 = excluded.%1").arg(name);
        }
        upsert = &m_db->cached(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT (\"ownerId\", \"id\") "
                           "DO UPDATE SET %4")
                .arg(quotedName(def.name), columns, params, sets));
        if (cacheable)
            merge.upserts.insert(key, upsert);
    }
    if (appOwner) {
        if (merge.appOwnerText.isEmpty())
            merge.appOwnerText = idFromBytes(ownerId).toUtf8();
        upsert->bindBorrowedUtf8(1, merge.appOwnerText);
    } else {
        upsert->bind(1, idFromBytes(ownerId));
    }
    upsert->bind(2, id);
    int n = 3;
    for (const auto& c : merge.columns)
        if (c.wins)
            bindColumnValue(*upsert, n++, c);
    upsert->run();
}

ChangeBatch Merger::readChanges(const std::vector<Timestamp>& timestamps, const QByteArray& ownerId)
{
    Database& db = database();
    const bool appOwner = ownerId.isEmpty() || ownerId == m_owner.idBytes;
    const QByteArray& owner = appOwner ? m_owner.idBytes : ownerId;
    ChangeBatch out;
    for (const Timestamp& t : timestamps) {
        Change change;
        if (!appOwner)
            change.ownerId = owner;
        bool found = false;
        auto collect = [&](Statement& st) {
            st.bind(1, owner).bind(2, timestampBytes(t));
            while (st.step()) {
                found = true;
                change.table = st.text(0);
                change.id = idFromBytes(st.blob(1));
                const QString column = st.text(2);
                const Value value = st.value(3);
                if (column == QLatin1String("createdAt"))
                    change.isInsert = true;
                else if (column == QLatin1String("updatedAt"))
                    continue;
                else if (column == QLatin1String("isDeleted"))
                    change.isDelete = std::get_if<double>(&value) && std::get<double>(value) == 1.0;
                else
                    change.values.emplace_back(column, value);
            }
            st.reset();
        };
        collect(
            db.cached(QStringLiteral("SELECT \"table\", id, \"column\", value FROM store_history "
                                     "WHERE ownerId = ?1 AND timestamp = ?2")));
        // The history holds a change's values by column name: give them back in the order
        // of the table's columns (others after, by name), whatever order they were written in.
        if (const TableDef* def = found ? findTable(m_schema, change.table) : nullptr) {
            auto rank = [def](const QString& column) {
                const ColumnDef* c = def->column(column);
                return c ? c - def->columns.data() : std::ptrdiff_t(def->columns.size());
            };
            std::stable_sort(
                change.values.begin(), change.values.end(),
                [&](const auto& a, const auto& b) { return rank(a.first) < rank(b.first); });
        }
        collect(db.cached(
            QStringLiteral("SELECT \"table\", id, \"column\", value FROM store_message_quarantine "
                           "WHERE ownerId = ?1 AND timestamp = ?2")));
        if (found)
            out.emplace_back(t, std::move(change));
    }
    return out;
}

void Merger::saveClock()
{
    database()
        .cached(QStringLiteral("UPDATE store_config SET clock = ?1"))
        .bind(1, timestampBytes(m_clock.current()))
        .run();
}

} // namespace pantrel::store
