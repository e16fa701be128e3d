#include "store/store_worker.h"

#include "store/database.h"
#include "store/ids.h"
#include "store/mnemonic.h"
#include "store/store_functions.h"
#include "store/timestamp_set.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSet>
#include <QUrl>
#include <algorithm>
#include <sqlite3.h>

namespace pantrel::store {

namespace {

constexpr qint64 kProtocolVersion = 1;

QString quoted(const QString& name)
{
    QString q = name;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

QByteArray bytesOf(const Timestamp& t)
{
    const auto b = t.toBytes();
    return QByteArray(reinterpret_cast<const char*>(b.data()), 16);
}

Timestamp timestampFromBlob(const QByteArray& b)
{
    if (b.size() != 16)
        throw StoreException(QStringLiteral("SqliteError"),
                             QStringLiteral("A stored clock or timestamp is not 16 bytes"));
    return Timestamp::fromBytes(reinterpret_cast<const std::uint8_t*>(b.constData()));
}

QByteArray rowIdBytes(const QString& id)
{
    const auto bytes = idToBytes(id);
    if (!bytes)
        throw StoreException(QStringLiteral("ValidationError"),
                             QStringLiteral("Invalid row id %1").arg(id));
    return *bytes;
}

// store_history is keyed by owner and timestamp, the order in which a device appends it
// and the relay reads it back; the unique index by row and column serves the merge. A
// rowid table would be a third b-tree written for every column value of every change.
QString historyTableSql(const QString& name)
{
    return QStringLiteral(
               "CREATE TABLE %1 (\"ownerId\" BLOB NOT NULL, \"table\" TEXT NOT NULL, "
               "\"id\" BLOB NOT NULL, \"column\" TEXT NOT NULL, \"timestamp\" BLOB NOT "
               "NULL, \"value\" ANY, PRIMARY KEY (\"ownerId\", \"timestamp\", \"table\", "
               "\"id\", \"column\")) STRICT, WITHOUT ROWID;")
        .arg(name);
}

const QString kHistoryIndexSql = QStringLiteral(
    "CREATE UNIQUE INDEX store_history_ownerId_table_id_column_timestampDesc ON store_history "
    "(\"ownerId\", \"table\", \"id\", \"column\", \"timestamp\" DESC);");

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

bool isStoreManagedColumn(const QString& column)
{
    return column == QLatin1String("createdAt") || column == QLatin1String("updatedAt") ||
           column == QLatin1String("isDeleted");
}

} // namespace

QString relayAddress(const QString& storedUrl, const QString& defaultUrl, const QString& token)
{
    QString address = storedUrl.isEmpty() ? defaultUrl : storedUrl;
    if (token.isEmpty())
        return address;
    // The token is escaped and joins a query the address may already carry: appended raw, a
    // token holding "&" or "#", or an address with its own query, reached the relay as a
    // different token, and the connection was refused.
    const QChar joiner = address.contains(u'?') ? u'&' : u'?';
    return address + joiner + QStringLiteral("token=") +
           QString::fromLatin1(QUrl::toPercentEncoding(token));
}

StoreWorker::StoreWorker(StoreConfig config, std::unique_ptr<CredentialStore> credentials,
                         QObject* parent)
    : QObject(parent), m_config(std::move(config)), m_credentials(std::move(credentials))
{
}

StoreWorker::~StoreWorker()
{
    shutdown();
}

Database& StoreWorker::database()
{
    if (!m_db)
        throw StoreException(QStringLiteral("SqliteError"),
                             QStringLiteral("The database is not open"));
    return *m_db;
}

TimestampSet& StoreWorker::timestampSet()
{
    if (!m_timestamps)
        m_timestamps = std::make_unique<TimestampSet>(database(), m_owner.idBytes);
    return *m_timestamps;
}

void StoreWorker::shutdown()
{
    m_extension.reset();
    m_timestamps.reset();
    m_db.reset();
    m_ready = false;
}

void StoreWorker::openDatabase()
{
    if (m_db)
        return;
    if (!QDir().mkpath(m_config.databaseFolder))
        throw StoreException(
            QStringLiteral("SqliteError"),
            QStringLiteral("Cannot create the folder %1").arg(m_config.databaseFolder));
    const QString path = QDir(m_config.databaseFolder).filePath(kDatabaseFileName);
    auto db = std::make_unique<Database>(path);
    // Read before writing anything: a damaged or foreign file fails here and stays untouched.
    db->exec(QStringLiteral("SELECT count(*) FROM sqlite_schema"));
    // Larger pages for a new file (an existing one keeps its own): a batch of thousands of
    // rows writes and checkpoints a quarter as many WAL frames.
    db->exec(QStringLiteral("PRAGMA page_size = 16384"));
    db->exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    db->exec(QStringLiteral("PRAGMA synchronous = FULL"));
    // Freed bytes are zeroed (a secret moved out of store_config, data dropped by a reset),
    // whatever the SQLite build's default; merges alone turn it off while they run.
    db->exec(QStringLiteral("PRAGMA secure_delete = ON"));
    // Reads keep at most 4 MiB of pages: a full read of a large library would otherwise
    // leave the cache holding all it may, for good. The size also bounds each sort's memory
    // before it goes to a temporary file (the library's full query sorts three tables).
    // Written pages may take up to 64 MiB before any is spilled, so that a large batch stays
    // in memory until its commit instead of going to the WAL mid-transaction and being read
    // back.
    db->exec(QStringLiteral("PRAGMA cache_size = -4096"));
    auto pageSize = db->prepare(QStringLiteral("PRAGMA page_size"));
    const qint64 bytes = pageSize->step() ? std::max<qint64>(pageSize->integer(0), 512) : 4096;
    pageSize.reset();
    db->exec(QStringLiteral("PRAGMA cache_spill = %1").arg(qint64(64) * 1024 * 1024 / bytes));
    registerStoreFunctions(*db, [this] { return m_owner.idBytes; });
    m_db = std::move(db);
}

void StoreWorker::init()
{
    m_ready = false;
    m_extension.reset();
    m_timestamps.reset();
    openDatabase();
    Database& db = *m_db;
    db.transaction([&] {
        bool storeExists = false;
        {
            Statement& st = db.cached(QStringLiteral(
                "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'store_version'"));
            storeExists = st.step();
            st.reset();
        }
        if (storeExists) {
            Statement& st = db.cached(QStringLiteral("SELECT protocolVersion FROM store_version"));
            if (!st.step())
                throw StoreException(QStringLiteral("SqliteError"),
                                     QStringLiteral("store_version is empty"));
            const qint64 version = st.integer(0);
            st.reset();
            if (version > kProtocolVersion)
                throw StoreException(
                    QStringLiteral("StoreVersionError"),
                    QStringLiteral("The database was written by a newer version of Pantrel "
                                   "(store version %1); it is left unchanged")
                        .arg(version));
            if (version < kProtocolVersion)
                throw StoreException(QStringLiteral("StoreVersionError"),
                                     QStringLiteral("Unknown store version %1").arg(version));
        }
        if (storeExists)
            upgradeHistory();
        loadOrCreateOwner(storeExists);
        bringSchema();
        db.exec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS store_message_quarantine (\"ownerId\" BLOB NOT NULL, "
            "\"timestamp\" BLOB NOT NULL, \"table\" TEXT NOT NULL, \"id\" BLOB NOT NULL, "
            "\"column\" TEXT NOT NULL, \"value\" ANY, "
            "PRIMARY KEY (\"ownerId\", \"timestamp\", \"table\", \"id\", \"column\")) STRICT"));
        retryQuarantine();
    });
    const auto token = m_credentials->read(credential_keys::relayToken);
    m_relayAddress =
        pantrel::store::relayAddress(m_config.relayUrlPreference, m_config.defaultRelayUrl,
                                     token ? QString::fromUtf8(*token) : QString());
    m_ready = true;
    createKeyedIndexes();
    if (m_config.makeExtension)
        m_extension = m_config.makeExtension(*this);
}

void StoreWorker::createStoreTables()
{
    Database& db = *m_db;
    db.exec(QStringLiteral(
        "CREATE TABLE store_version (\"protocolVersion\" INTEGER NOT NULL) STRICT;"
        "CREATE TABLE store_config (\"clock\" BLOB NOT NULL, \"appOwnerId\" TEXT NOT NULL, "
        "\"appOwnerEncryptionKey\" BLOB NOT NULL, \"appOwnerWriteKey\" BLOB NOT NULL, "
        "\"appOwnerMnemonic\" TEXT) STRICT;"));
    db.exec(historyTableSql(QStringLiteral("store_history")) + kHistoryIndexSql);
    TimestampSet::createTables(db);
    db.cached(QStringLiteral("INSERT INTO store_version (protocolVersion) VALUES (?1)"))
        .bind(1, kProtocolVersion)
        .run();
    Statement& st =
        db.cached(QStringLiteral("INSERT INTO store_config (clock, appOwnerId, "
                                 "appOwnerEncryptionKey, appOwnerWriteKey, appOwnerMnemonic) "
                                 "VALUES (?1, ?2, ?3, ?4, NULL)"));
    st.bind(1, bytesOf(m_clock.current()))
        .bind(2, m_owner.id)
        .bind(3, QByteArray(""))
        .bind(4, QByteArray(""));
    st.run();
}

void StoreWorker::upgradeHistory()
{
    Database& db = *m_db;
    Statement& st = db.cached(QStringLiteral(
        "SELECT wr FROM pragma_table_list WHERE schema = 'main' AND name = 'store_history'"));
    const bool rowidTable = st.step() && st.integer(0) == 0;
    st.reset();
    if (!rowidTable)
        return;
    // Files written before the history was keyed by timestamp: copy it over within the
    // start's transaction (its unique index guarantees no two rows share a key).
    db.exec(
        historyTableSql(QStringLiteral("store_history_upgrade")) +
        QStringLiteral("INSERT INTO store_history_upgrade (ownerId, \"table\", id, \"column\", "
                       "timestamp, value) SELECT ownerId, \"table\", id, \"column\", timestamp, "
                       "value FROM store_history ORDER BY ownerId, timestamp, \"table\", id, "
                       "\"column\";"
                       "DROP TABLE store_history;"
                       "ALTER TABLE store_history_upgrade RENAME TO store_history;") +
        kHistoryIndexSql);
    db.clearCache(); // statements prepared against the old layout
}

void StoreWorker::storeSecrets(const Owner& owner)
{
    m_credentials->write(credential_keys::mnemonic, owner.mnemonic.toUtf8());
    m_credentials->write(credential_keys::encryptionKey, owner.encryptionKey);
    m_credentials->write(credential_keys::writeKey, owner.writeKey);
}

void StoreWorker::removeSecrets()
{
    m_credentials->remove(credential_keys::mnemonic);
    m_credentials->remove(credential_keys::encryptionKey);
    m_credentials->remove(credential_keys::writeKey);
}

void StoreWorker::loadOrCreateOwner(bool storeExists)
{
    Database& db = *m_db;
    if (!storeExists) {
        m_owner = createOwner();
        m_clock = Clock::fresh();
        createStoreTables();
        storeSecrets(m_owner);
        return;
    }
    Statement& st =
        db.cached(QStringLiteral("SELECT clock, appOwnerId, appOwnerEncryptionKey, "
                                 "appOwnerWriteKey, appOwnerMnemonic FROM store_config"));
    if (!st.step())
        throw StoreException(QStringLiteral("SqliteError"),
                             QStringLiteral("store_config is empty"));
    const QByteArray clock = st.blob(0);
    const QString ownerId = st.text(1);
    const QByteArray columnEncryptionKey = st.isNull(2) ? QByteArray() : st.blob(2);
    const QByteArray columnWriteKey = st.isNull(3) ? QByteArray() : st.blob(3);
    const QString columnMnemonic = st.isNull(4) ? QString() : st.text(4);
    st.reset();
    m_clock = Clock(timestampFromBlob(clock));

    const bool secretsInColumns =
        !columnEncryptionKey.isEmpty() || !columnWriteKey.isEmpty() || !columnMnemonic.isEmpty();
    Owner owner;
    QString mnemonic = columnMnemonic;
    if (mnemonic.isEmpty())
        if (const auto stored = m_credentials->read(credential_keys::mnemonic))
            mnemonic = QString::fromUtf8(*stored);
    if (!mnemonic.isEmpty()) {
        const auto derived = ownerFromMnemonic(mnemonic);
        if (!derived)
            throw StoreException(QStringLiteral("OwnerError"),
                                 QStringLiteral("The stored recovery phrase is not valid"));
        owner = *derived;
    } else {
        owner.id = ownerId;
        owner.idBytes = idToBytes(ownerId).value_or(QByteArray());
        owner.encryptionKey =
            !columnEncryptionKey.isEmpty()
                ? columnEncryptionKey
                : m_credentials->read(credential_keys::encryptionKey).value_or(QByteArray());
        owner.writeKey =
            !columnWriteKey.isEmpty()
                ? columnWriteKey
                : m_credentials->read(credential_keys::writeKey).value_or(QByteArray());
        if (owner.encryptionKey.size() != 32 || owner.writeKey.size() != 16)
            throw StoreException(
                QStringLiteral("OwnerError"),
                QStringLiteral("The owner's keys are missing from the credential store"));
    }
    if (owner.id != ownerId)
        throw StoreException(
            QStringLiteral("OwnerError"),
            QStringLiteral("The credential store holds a different owner than the database"));
    m_owner = owner;
    if (secretsInColumns) {
        // Secrets never stay in the database: move them out in this same transaction.
        storeSecrets(m_owner);
        db.exec(QStringLiteral(
            "UPDATE store_config SET appOwnerEncryptionKey = x'', appOwnerWriteKey = x'', "
            "appOwnerMnemonic = NULL"));
    }
}

void StoreWorker::bringSchema()
{
    Database& db = *m_db;
    QHash<QString, QSet<QString>> existing;
    {
        auto tables =
            db.prepare(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table'"));
        while (tables->step())
            existing.insert(tables->text(0), {});
    }
    for (auto it = existing.begin(); it != existing.end(); ++it) {
        auto columns = db.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?1)"));
        columns->bind(1, it.key());
        while (columns->step())
            it.value().insert(columns->text(0));
    }
    for (const TableDef& table : m_config.schema) {
        const auto found = existing.constFind(table.name);
        if (found == existing.cend()) {
            QString sql =
                QStringLiteral("CREATE TABLE %1 (\"id\" TEXT NOT NULL").arg(quoted(table.name));
            for (const QString& c : systemColumns())
                sql += QStringLiteral(", %1 ANY").arg(quoted(c));
            for (const ColumnDef& c : table.columns)
                sql += QStringLiteral(", %1 ANY").arg(quoted(c.name));
            sql += QStringLiteral(", PRIMARY KEY (\"ownerId\", \"id\")) STRICT, WITHOUT ROWID");
            db.exec(sql);
            continue;
        }
        QStringList wanted = systemColumns();
        for (const ColumnDef& c : table.columns)
            wanted << c.name;
        for (const QString& c : wanted)
            if (!found->contains(c))
                db.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 ANY")
                            .arg(quoted(table.name), quoted(c)));
    }
    // The application declares no indexes: drop any stray one (store_ and sqlite_ stay).
    QStringList stray;
    {
        auto indexes =
            db.prepare(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'index' AND "
                                      "name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                                      "AND name NOT LIKE 'store\\_%' ESCAPE '\\'"));
        while (indexes->step())
            stray << indexes->text(0);
    }
    for (const QString& name : stray)
        db.exec(QStringLiteral("DROP INDEX %1").arg(quoted(name)));
    db.clearCache(); // statements prepared against the old layout
}

void StoreWorker::retryQuarantine()
{
    Database& db = *m_db;
    struct Held {
        QByteArray owner, timestamp, id;
        QString table, column;
        Value value;
    };
    std::vector<Held> ready;
    {
        auto st = db.prepare(QStringLiteral("SELECT ownerId, timestamp, \"table\", id, \"column\", "
                                            "value FROM store_message_quarantine "
                                            "ORDER BY ownerId, timestamp"));
        while (st->step()) {
            const QString table = st->text(2);
            const QString column = st->text(4);
            const TableDef* def = findTable(m_config.schema, table);
            if (!def || (!def->column(column) && !isStoreManagedColumn(column)))
                continue;
            ready.push_back(
                Held{st->blob(0), st->blob(1), st->blob(3), table, column, st->value(5)});
        }
    }
    mergeBatch([&] {
        for (const Held& h : ready) {
            const Values values{{h.column, h.value}};
            applyValues(timestampFromBlob(h.timestamp), h.table, idFromBytes(h.id), values, {},
                        h.owner);
            db.cached(QStringLiteral("DELETE FROM store_message_quarantine WHERE ownerId = ?1 AND "
                                     "timestamp = ?2 AND \"table\" = ?3 AND id = ?4 AND "
                                     "\"column\" = ?5"))
                .bind(1, h.owner)
                .bind(2, h.timestamp)
                .bind(3, h.table)
                .bind(4, h.id)
                .bind(5, h.column)
                .run();
        }
    });
}

void StoreWorker::saveClock()
{
    database()
        .cached(QStringLiteral("UPDATE store_config SET clock = ?1"))
        .bind(1, bytesOf(m_clock.current()))
        .run();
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
struct StoreWorker::MergeBatch {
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
    QHash<QString, QSet<QString>> touched;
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

void StoreWorker::mergeBatch(const std::function<void()>& applyAll)
{
    if (m_merge) {
        applyAll();
        return;
    }
    MergeBatch merge;
    // SQLite here is built to zero every byte it frees, which a merge does all the time as
    // b-tree pages split. A merge removes nothing the history does not keep, so that
    // zeroing buys nothing; it stays on for everything else (reset, secrets moved out).
    database().exec(QStringLiteral("PRAGMA secure_delete = OFF"));
    struct Scope {
        MergeBatch*& slot;
        sqlite3* db;
        ~Scope()
        {
            slot = nullptr;
            sqlite3_exec(db, "PRAGMA secure_delete = ON", nullptr, nullptr, nullptr);
        }
    } scope{m_merge, m_db->handle()};
    m_merge = &merge;
    applyAll();
    m_merge = nullptr;
    for (const auto& [owner, timestamps] : merge.timestamps) {
        if (owner == m_owner.idBytes)
            timestampSet().insertAll(timestamps);
        else
            TimestampSet(database(), owner).insertAll(timestamps);
    }
    // Noted before the caller's commit: should it roll back, the keyed queries read a few
    // rows again for nothing, which is harmless; missing a commit would not be.
    if (!merge.touched.isEmpty())
        noteTouched(merge.touched);
}

void StoreWorker::applyChange(const Timestamp& timestamp, const Change& change,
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

void StoreWorker::applyValues(const Timestamp& timestamp, const QString& table, const QString& id,
                              const Values& values, const Values& completion,
                              const QByteArray& ownerId)
{
    if (!m_merge) {
        mergeBatch([&] { applyValues(timestamp, table, id, values, completion, ownerId); });
        return;
    }
    MergeBatch& merge = *m_merge;
    Database& db = *m_db;
    const QByteArray stamp = bytesOf(timestamp);
    const QByteArray idBytes = rowIdBytes(id);
    const TableDef* def = findTable(m_config.schema, table);
    const bool appOwner = ownerId == m_owner.idBytes;
    if (m_keyedTables.contains(table))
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
        const auto tableIndex = size_t(def - m_config.schema.data());
        if (merge.tableNames.size() <= tableIndex) {
            merge.tableNames.resize(m_config.schema.size());
            merge.columnNames.resize(m_config.schema.size());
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

void StoreWorker::writeWinners(MergeBatch& merge, const TableDef& def, const QString& id,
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
    const std::pair<qsizetype, quint64> key{&def - m_config.schema.data(), sequence};
    Statement* upsert = cacheable ? merge.upserts.value(key) : nullptr;
    if (!upsert) {
        QString columns = QStringLiteral("\"ownerId\", \"id\"");
        QString params = QStringLiteral("?1, ?2");
        QString sets;
        int n = 3;
        for (const auto& c : merge.columns) {
            if (!c.wins)
                continue;
            const QString name = quoted(c.kv->first);
            columns += QStringLiteral(", ") + name;
            params += QStringLiteral(", ?%1").arg(n++);
            if (!sets.isEmpty())
                sets += QStringLiteral(", ");
            sets += QStringLiteral("%1 = excluded.%1").arg(name);
        }
        upsert = &m_db->cached(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT (\"ownerId\", \"id\") "
                           "DO UPDATE SET %4")
                .arg(quoted(def.name), columns, params, sets));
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

ChangeBatch StoreWorker::mutate(const std::vector<Change>& changes)
{
    if (!m_ready)
        throw StoreException(QStringLiteral("StoreError"),
                             QStringLiteral("The store has not started"));
    QElapsedTimer clock;
    clock.start();
    const auto counted = qScopeGuard([&] { m_queryStats.mutateNs += clock.nsecsElapsed(); });
    const Clock saved = m_clock;
    ChangeBatch batch;
    batch.reserve(changes.size());
    try {
        m_db->transaction([&] {
            mergeBatch([&] {
                for (const Change& change : changes) {
                    const Timestamp t = m_clock.send();
                    applyChange(t, change, m_owner.idBytes);
                    batch.emplace_back(t, change);
                }
            });
            saveClock();
        });
    } catch (...) {
        m_clock = saved;
        throw;
    }
    if (m_extension) {
        try {
            m_extension->afterMutate(*this, batch);
        } catch (const StoreException& e) {
            emit failed(e.error());
        }
    }
    return batch;
}

void StoreWorker::applyReceived(const ChangeBatch& batch)
{
    const Clock saved = m_clock;
    try {
        database().transaction([&] {
            for (const auto& [t, change] : batch)
                m_clock.receive(t);
            mergeBatch([&] {
                for (const auto& [t, change] : batch)
                    applyChange(t, change, m_owner.idBytes);
            });
            saveClock();
        });
    } catch (const StoreException& e) {
        m_clock = saved;
        emit failed(e.error());
        throw;
    }
    emit refreshQueries();
}

ChangeBatch StoreWorker::readChanges(const std::vector<Timestamp>& timestamps)
{
    Database& db = database();
    ChangeBatch out;
    for (const Timestamp& t : timestamps) {
        Change change;
        bool found = false;
        auto collect = [&](Statement& st) {
            st.bind(1, m_owner.idBytes).bind(2, bytesOf(t));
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
        if (const TableDef* def = found ? findTable(m_config.schema, change.table) : nullptr) {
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

std::vector<QueryPatches> StoreWorker::runQueries(const std::vector<QueryRequest>& requests)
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
            const auto spec = QuerySpec::fromKey(request.key);
            if (!spec)
                throw StoreException(QStringLiteral("QueryError"),
                                     QStringLiteral("Malformed query key"));
            const auto check = checkReadOnlyQuery(spec->sql);
            if (!check)
                throw StoreException(check.error());
            auto st = database().prepare(spec->sql);
            // Second line of defence: SQLite itself must see a read-only statement.
            if (!sqlite3_stmt_readonly(st->handle()))
                throw StoreException(
                    QStringLiteral("QueryError"),
                    QStringLiteral(
                        "Mutations are not allowed in queries; use the write operations"));
            for (size_t i = 0; i < spec->params.size(); ++i)
                st->bind(int(i) + 1, spec->params[i]);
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
            emit failed(e.error());
        }
        countRun(clock.nsecsElapsed(), false);
        out.push_back(std::move(result));
    }
    return out;
}

void StoreWorker::countRun(qint64 ns, bool keyed)
{
    (keyed ? m_queryStats.keyedRuns : m_queryStats.fullRuns) += 1;
    (keyed ? m_queryStats.keyedNs : m_queryStats.fullNs) += ns;
    m_queryStats.longestNs = std::max(m_queryStats.longestNs, ns);
}

void StoreWorker::KeyedState::forgetRows()
{
    touched.clear();
    touchedCount = 0;
    overflow = false;
    rowOfKey.clear();
}

void StoreWorker::setKeyedRefresh(const QueryKey& key, const KeyedRefresh& refresh)
{
    KeyedState state;
    state.refresh = refresh;
    m_keyed.insert(key, std::move(state));
    for (const auto& table : refresh.tables)
        m_keyedTables.insert(table.first);
    if (m_ready)
        createKeyedIndexes();
}

void StoreWorker::createKeyedIndexes()
{
    for (const KeyedState& state : std::as_const(m_keyed)) {
        for (const auto& [table, column] : state.refresh.indexed) {
            // Only columns of the schema: the names end up in SQL.
            const TableDef* def = findTable(m_config.schema, table);
            if (!def || !def->column(column)) {
                qWarning() << "[store] no index on unknown column" << table << column;
                continue;
            }
            try {
                database().exec(
                    QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                        .arg(quoted(QStringLiteral("store_keyed_%1_%2").arg(table, column)),
                             quoted(table), quoted(column)));
            } catch (const StoreException& e) {
                // The queries still answer, only slower: reading whole tables.
                qWarning() << "[store] cannot create an index:" << e.error().toString();
            }
        }
    }
}

void StoreWorker::noteTouched(const QHash<QString, QSet<QString>>& touched)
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

void StoreWorker::indexRows(KeyedState& state, Rows& rows)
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

bool StoreWorker::refreshByKey(const QueryKey& key, KeyedState& state, QueryPatches& result)
{
    if (state.overflow || state.keyColumn < 0)
        return false;
    if (state.touched.isEmpty()) {
        ++m_queryStats.keyedSkips;
        return true; // nothing it reads changed: no patches
    }
    QElapsedTimer clock;
    clock.start();
    Rows& rows = m_lastRows[key];
    try {
        Database& db = database();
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
        emit failed(e.error());
        return false;
    }
    countRun(clock.nsecsElapsed(), true);
    return true;
}

void StoreWorker::forgetQueries(const QStringList& keys)
{
    for (const QString& key : keys) {
        m_lastRows.remove(key);
        const auto keyed = m_keyed.find(key);
        if (keyed != m_keyed.end())
            keyed->forgetRows();
    }
}

void StoreWorker::reset(const std::optional<QString>& restorePhrase)
{
    std::optional<Owner> restored;
    if (restorePhrase) {
        restored = ownerFromMnemonic(*restorePhrase);
        if (!restored)
            throw StoreException(QStringLiteral("OwnerError"), kInvalidMnemonicMessage);
    }
    m_extension.reset();
    m_timestamps.reset();
    m_ready = false;
    openDatabase();
    Database& db = *m_db;
    db.clearCache();
    db.transaction([&] {
        QStringList tables;
        {
            auto st =
                db.prepare(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND "
                                          "name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"));
            while (st->step())
                tables << st->text(0);
        }
        for (const QString& t : tables)
            db.exec(QStringLiteral("DROP TABLE %1").arg(quoted(t)));
        if (restored) {
            m_owner = *restored;
            m_clock = Clock::fresh();
            bringSchema();
            createStoreTables();
        }
        // Last, so that a failure above leaves the credential store as it was.
        removeSecrets();
        if (restored)
            storeSecrets(m_owner);
    });
    db.clearCache();
    m_lastRows.clear();
    for (KeyedState& state : m_keyed)
        state.forgetRows();
}

StoreError StoreWorker::couldNotStart()
{
    return StoreError{QStringLiteral("StoreClosedError"),
                      QStringLiteral("The store could not start")};
}

bool StoreWorker::guard(const std::function<void()>& fn)
{
    if (m_failed)
        return false; // a failed start was answered once; later messages stay unhandled
    try {
        fn();
        return true;
    } catch (const StoreException& e) {
        emit failed(e.error());
    } catch (const std::exception& e) {
        emit failed(StoreError{QStringLiteral("SqliteError"), QString::fromUtf8(e.what())});
    }
    return false;
}

void StoreWorker::handleInit()
{
    if (!guard([this] { init(); })) {
        m_failed = true;
        emit dataFailed(m_generation, couldNotStart());
        return;
    }
    emit started(m_owner, m_relayAddress);
    emit dataOpened(m_generation, m_owner.idBytes);
}

void StoreWorker::handleMutate(quint64 batchId, const std::vector<Change>& changes,
                               const std::vector<QueryRequest>& subscribed,
                               const QStringList& released)
{
    if (m_failed)
        return;
    forgetQueries(released);
    guard([&] { mutate(changes); });
    QList<QueryPatches> patches;
    guard([&] {
        for (auto& p : runQueries(subscribed))
            patches.append(std::move(p));
    });
    emit mutated(batchId, patches);
}

void StoreWorker::handleQuery(const std::vector<QueryRequest>& requests)
{
    QList<QueryPatches> patches;
    if (!guard([&] {
            for (auto& p : runQueries(requests))
                patches.append(std::move(p));
        }))
        return;
    emit queried(patches);
}

void StoreWorker::handleGetAppOwner()
{
    if (!m_failed && m_ready)
        emit ownerAnswered(m_owner);
}

void StoreWorker::handleReset(const std::optional<QString>& restorePhrase, quint64 generation)
{
    m_generation = generation;
    if (m_failed || !guard([&] { reset(restorePhrase); })) {
        emit dataFailed(generation, couldNotStart());
        return;
    }
    emit resetDone();
    // Start again, as the reloaded interface would: a reset creates a new owner here, a
    // restore loads the restored one.
    handleInit();
}

} // namespace pantrel::store
