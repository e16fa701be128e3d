#include "store/store_opening.h"

#include "store/credentials.h"
#include "store/ids.h"
#include "store/mnemonic.h"
#include "store/sqlite/database.h"
#include "store/sqlite/timestamp_set.h"
#include "store/store_functions.h"
#include "store/store_merge.h"
#include "store/store_sql.h"
#include "store/store_worker.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace pantrel::store {

namespace {

constexpr qint64 kProtocolVersion = 1;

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

void createStoreTables(Database& db, const StoreOwner& opened)
{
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
    st.bind(1, timestampBytes(opened.clock.current()))
        .bind(2, opened.owner.id)
        .bind(3, QByteArray(""))
        .bind(4, QByteArray(""));
    st.run();
}

// Whether the file holds a store, after checking that this version can open it.
bool checkVersion(Database& db)
{
    {
        Statement& st = db.cached(QStringLiteral(
            "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'store_version'"));
        const bool exists = st.step();
        st.reset();
        if (!exists)
            return false;
    }
    Statement& st = db.cached(QStringLiteral("SELECT protocolVersion FROM store_version"));
    if (!st.step())
        throw StoreException(QStringLiteral("SqliteError"),
                             QStringLiteral("store_version is empty"));
    const qint64 version = st.integer(0);
    st.reset();
    if (version > kProtocolVersion)
        throw StoreException(QStringLiteral("StoreVersionError"),
                             QStringLiteral("The database was written by a newer version of "
                                            "Pantrel (store version %1); it is left unchanged")
                                 .arg(version));
    if (version < kProtocolVersion)
        throw StoreException(QStringLiteral("StoreVersionError"),
                             QStringLiteral("Unknown store version %1").arg(version));
    return true;
}

// Brings a history written in an earlier layout to the current one.
void upgradeHistory(Database& db)
{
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

void storeSecrets(CredentialStore& credentials, const Owner& owner)
{
    credentials.write(credential_keys::mnemonic, owner.mnemonic.toUtf8());
    credentials.write(credential_keys::encryptionKey, owner.encryptionKey);
    credentials.write(credential_keys::writeKey, owner.writeKey);
}

void removeSecrets(CredentialStore& credentials)
{
    credentials.remove(credential_keys::mnemonic);
    credentials.remove(credential_keys::encryptionKey);
    credentials.remove(credential_keys::writeKey);
}

StoreOwner loadOwner(Database& db, CredentialStore& credentials)
{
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
    StoreOwner loaded{Owner{}, Clock(timestampFromBlob(clock))};

    const bool secretsInColumns =
        !columnEncryptionKey.isEmpty() || !columnWriteKey.isEmpty() || !columnMnemonic.isEmpty();
    Owner& owner = loaded.owner;
    QString mnemonic = columnMnemonic;
    if (mnemonic.isEmpty())
        if (const auto stored = credentials.read(credential_keys::mnemonic))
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
                : credentials.read(credential_keys::encryptionKey).value_or(QByteArray());
        owner.writeKey = !columnWriteKey.isEmpty()
                             ? columnWriteKey
                             : credentials.read(credential_keys::writeKey).value_or(QByteArray());
        if (owner.encryptionKey.size() != 32 || owner.writeKey.size() != 16)
            throw StoreException(
                QStringLiteral("OwnerError"),
                QStringLiteral("The owner's keys are missing from the credential store"));
    }
    if (owner.id != ownerId)
        throw StoreException(
            QStringLiteral("OwnerError"),
            QStringLiteral("The credential store holds a different owner than the database"));
    if (secretsInColumns) {
        // Secrets never stay in the database: move them out in this same transaction.
        storeSecrets(credentials, owner);
        db.exec(QStringLiteral(
            "UPDATE store_config SET appOwnerEncryptionKey = x'', appOwnerWriteKey = x'', "
            "appOwnerMnemonic = NULL"));
    }
    return loaded;
}

void bringSchema(Database& db, const Schema& schema)
{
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
    for (const TableDef& table : schema) {
        const auto found = existing.constFind(table.name);
        if (found == existing.cend()) {
            QString sql =
                QStringLiteral("CREATE TABLE %1 (\"id\" TEXT NOT NULL").arg(quotedName(table.name));
            for (const QString& c : systemColumns())
                sql += QStringLiteral(", %1 ANY").arg(quotedName(c));
            for (const ColumnDef& c : table.columns)
                sql += QStringLiteral(", %1 ANY").arg(quotedName(c.name));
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
                            .arg(quotedName(table.name), quotedName(c)));
    }
    // The application declares no indexes: drop any stray one (m_store and sqlite_ stay).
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
        db.exec(QStringLiteral("DROP INDEX %1").arg(quotedName(name)));
    db.clearCache(); // statements prepared against the old layout
}

} // namespace

std::unique_ptr<Database> openStoreFile(const QString& folder, std::function<QByteArray()> owner)
{
    if (!QDir().mkpath(folder))
        throw StoreException(QStringLiteral("SqliteError"),
                             QStringLiteral("Cannot create the folder %1").arg(folder));
    const QString path = QDir(folder).filePath(kDatabaseFileName);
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
    registerStoreFunctions(*db, std::move(owner));
    return db;
}

StoreOwner prepareStore(Database& db, const Schema& schema, CredentialStore& credentials)
{
    StoreOwner opened;
    if (checkVersion(db)) {
        upgradeHistory(db);
        opened = loadOwner(db, credentials);
    } else {
        opened = StoreOwner{createOwner(), Clock::fresh()};
        createStoreTables(db, opened);
        storeSecrets(credentials, opened.owner);
    }
    bringSchema(db, schema);
    db.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS store_message_quarantine (\"ownerId\" BLOB NOT NULL, "
        "\"timestamp\" BLOB NOT NULL, \"table\" TEXT NOT NULL, \"id\" BLOB NOT NULL, "
        "\"column\" TEXT NOT NULL, \"value\" ANY, "
        "PRIMARY KEY (\"ownerId\", \"timestamp\", \"table\", \"id\", \"column\")) STRICT"));
    return opened;
}

void retryQuarantine(Database& db, const Schema& schema, Merger& merger)
{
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
            const TableDef* def = findTable(schema, table);
            if (!def || (!def->column(column) && !isStoreManagedColumn(column)))
                continue;
            ready.push_back(
                Held{st->blob(0), st->blob(1), st->blob(3), table, column, st->value(5)});
        }
    }
    merger.mergeBatch([&] {
        for (const Held& h : ready) {
            const Values values{{h.column, h.value}};
            merger.applyValues(timestampFromBlob(h.timestamp), h.table, idFromBytes(h.id), values,
                               {}, h.owner);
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

void dropStore(Database& db, const Schema& schema, CredentialStore& credentials,
               const StoreOwner* restored)
{
    QStringList tables;
    {
        auto st = db.prepare(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' "
                                            "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"));
        while (st->step())
            tables << st->text(0);
    }
    for (const QString& t : tables)
        db.exec(QStringLiteral("DROP TABLE %1").arg(quotedName(t)));
    if (restored) {
        bringSchema(db, schema);
        createStoreTables(db, *restored);
    }
    // Last, so that a failure above leaves the credential store as it was.
    removeSecrets(credentials);
    if (restored)
        storeSecrets(credentials, restored->owner);
}

} // namespace pantrel::store
