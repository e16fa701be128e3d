/*
 * Wraps the SQLite C interface so that failures become a StoreException with SQLite's own message.
 * A Database owns its connection, unless borrowed, and a cache of prepared statements; a Statement
 * is bound, stepped and read column by column. Index numbers follow SQLite: parameters count from
 * 1, columns from 0. A transaction runs from begin to commit, or to rollbackAfter when something
 * failed in between.
 */
#include "store/sqlite/database.h"

#include "store/sqlite/result.h"

#include <cmath>
#include <sqlite3.h>

namespace pantrel::store {

namespace {

[[noreturn]] void throwSqlite(sqlite3* db, const QString& what)
{
    const QString detail =
        db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
    throw StoreException(QStringLiteral("SqliteError"), what + QStringLiteral(": ") + detail);
}

} // namespace

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

// The result of sqlite3_reset is ignored because it repeats the error of the last step, which
// step() has already thrown. Clearing the bindings makes a parameter that is not bound again null
// instead of keeping its old value.
Statement& Statement::reset()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    return *this;
}

Statement& Statement::bind(int index, const Value& value)
{
    int rc = SQLITE_OK;
    // The full name is needed: inside the class, isNull would find the member that takes a column
    // index.
    if (::pantrel::store::isNull(value)) {
        rc = sqlite3_bind_null(m_stmt, index);
    } else if (const double* d = std::get_if<double>(&value)) {
        // Whole numbers are stored as integers, as they would be from a script runtime,
        // so 1 and 1.0 are the same stored value.
        if (std::isfinite(*d) && std::trunc(*d) == *d && std::fabs(*d) <= 9007199254740991.0)
            rc = sqlite3_bind_int64(m_stmt, index, sqlite3_int64(*d));
        else
            rc = sqlite3_bind_double(m_stmt, index, *d);
    } else if (const QString* s = std::get_if<QString>(&value)) {
        return bind(index, *s);
    } else {
        return bind(index, std::get<QByteArray>(value));
    }
    if (rc != SQLITE_OK)
        throwSqlite(m_db, QStringLiteral("Cannot bind a value"));
    return *this;
}

Statement& Statement::bind(int index, const QByteArray& blob)
{
    // A null QByteArray would bind SQL null; an empty blob must stay a blob.
    if (sqlite3_bind_blob64(m_stmt, index, blob.isNull() ? "" : blob.constData(),
                            sqlite3_uint64(blob.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        throwSqlite(m_db, QStringLiteral("Cannot bind a value"));
    return *this;
}

// SQLITE_TRANSIENT makes SQLite copy the bytes, which is required because utf8 is gone when this
// returns. A null QString is stored as empty text, not as SQL null.
Statement& Statement::bind(int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    if (sqlite3_bind_text64(m_stmt, index, utf8.isNull() ? "" : utf8.constData(),
                            sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT,
                            SQLITE_UTF8) != SQLITE_OK)
        throwSqlite(m_db, QStringLiteral("Cannot bind a value"));
    return *this;
}

// SQLite keeps the pointer without copying, so the caller must keep the bytes alive and unchanged
// until the parameter is bound again or cleared, or the statement is destroyed. Use it for large
// values that outlive the statement's run.
Statement& Statement::bindBorrowedUtf8(int index, const QByteArray& utf8)
{
    if (sqlite3_bind_text64(m_stmt, index, utf8.isNull() ? "" : utf8.constData(),
                            sqlite3_uint64(utf8.size()), SQLITE_STATIC, SQLITE_UTF8) != SQLITE_OK)
        throwSqlite(m_db, QStringLiteral("Cannot bind a value"));
    return *this;
}

Statement& Statement::bindBorrowed(int index, const QByteArray& blob)
{
    if (sqlite3_bind_blob64(m_stmt, index, blob.isNull() ? "" : blob.constData(),
                            sqlite3_uint64(blob.size()), SQLITE_STATIC) != SQLITE_OK)
        throwSqlite(m_db, QStringLiteral("Cannot bind a value"));
    return *this;
}

Statement& Statement::bind(int index, qint64 integer)
{
    if (sqlite3_bind_int64(m_stmt, index, integer) != SQLITE_OK)
        throwSqlite(m_db, QStringLiteral("Cannot bind a value"));
    return *this;
}

Statement& Statement::bindNull(int index)
{
    sqlite3_bind_null(m_stmt, index);
    return *this;
}

// Returns true while a row is ready to read and false at the end.
bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The message is copied before the reset, since later SQLite calls on the connection may
    // replace it.
    const QString sql = QString::fromUtf8(sqlite3_sql(m_stmt)).left(200);
    const QString detail = QString::fromUtf8(sqlite3_errmsg(m_db));
    sqlite3_reset(m_stmt);
    throw StoreException(QStringLiteral("SqliteError"), detail + QStringLiteral(" (") + sql + u')');
}

// For statements whose rows do not matter; rows that do come are skipped.
void Statement::run()
{
    while (step()) {
    }
    sqlite3_reset(m_stmt); // ready to be bound again
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString Statement::columnName(int i) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, i));
}

Value Statement::value(int i) const
{
    switch (sqlite3_column_type(m_stmt, i)) {
    case SQLITE_INTEGER:
        // A Value has one number type, so integers beyond 2^53 may be rounded here; integer()
        // reads them exactly.
        return double(sqlite3_column_int64(m_stmt, i));
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_stmt, i);
    case SQLITE_TEXT:
        return text(i);
    case SQLITE_BLOB:
        return blob(i);
    default:
        return Value{};
    }
}

qint64 Statement::integer(int i) const
{
    return sqlite3_column_int64(m_stmt, i);
}

QByteArray Statement::blob(int i) const
{
    const void* data = sqlite3_column_blob(m_stmt, i);
    const int size = sqlite3_column_bytes(m_stmt, i);
    // SQLite gives a null pointer for an empty blob as well as for SQL null. Both become an empty
    // array that is not null, so a caller that must tell them apart asks isNull().
    return data ? QByteArray(static_cast<const char*>(data), size) : QByteArray("");
}

QString Statement::text(int i) const
{
    // The text is fetched before its size because the fetch may convert the value, and the size
    // must be that of the converted bytes. SQL null gives a null QString.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i));
    const int size = sqlite3_column_bytes(m_stmt, i);
    return data ? QString::fromUtf8(data, size) : QString();
}

bool Statement::isNull(int i) const
{
    return sqlite3_column_type(m_stmt, i) == SQLITE_NULL;
}

Database::Database(const QString& path, Mode mode)
{
    const int flags =
        mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // SQLITE_OPEN_NOMUTEX turns off the connection's own locking, so two threads must not use one
    // Database at the same time.
    const int rc =
        sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString detail =
            m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
        // A failed open usually still leaves a handle to be closed, and the destructor does not
        // run when the constructor throws.
        sqlite3_close(m_db);
        m_db = nullptr;
        throw StoreException(QStringLiteral("SqliteError"),
                             QStringLiteral("Cannot open the database %1: %2").arg(path, detail));
    }
    sqlite3_extended_result_codes(m_db, 1);
    // Waits up to 5 seconds for a lock held by another connection before a statement fails as
    // busy.
    sqlite3_busy_timeout(m_db, 5000);
}

// The connection stays the caller's and is not closed here. It must outlive the returned object,
// whose cached statements are finalized against it.
std::unique_ptr<Database> Database::borrow(sqlite3* db)
{
    std::unique_ptr<Database> d(new Database());
    d->m_db = db;
    d->m_owned = false;
    return d;
}

Database::~Database()
{
    // Cached statements go before their connection. sqlite3_close_v2 also copes with statements
    // from prepare() that still exist, and closes once the last one is finalized.
    m_cache.clear();
    if (m_owned && m_db)
        sqlite3_close_v2(m_db);
}

void Database::fail(const QString& what) const
{
    throwSqlite(m_db, what);
}

void Database::exec(const QString& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : "unknown error");
        sqlite3_free(error);
        throw StoreException(QStringLiteral("SqliteError"),
                             message + QStringLiteral(" (") + sql.left(200) + u')');
    }
}

std::unique_ptr<Statement> Database::prepare(const QString& sql)
{
    sqlite3_stmt* stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    // Compiles the first statement of the text and ignores what follows it. Text with nothing but
    // spaces or comments succeeds without a statement, which the check below turns into an error.
    if (sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT,
                           &stmt, nullptr) != SQLITE_OK)
        throwSqlite(m_db, QStringLiteral("Cannot prepare (%1)").arg(sql.left(200)));
    if (!stmt)
        throw StoreException(QStringLiteral("SqliteError"), QStringLiteral("Empty statement"));
    return std::make_unique<Statement>(m_db, stmt);
}

// One statement per SQL text, handed out reset and unbound. Asking for the same text again while
// still stepping through its rows restarts it, so nested use needs prepare().
Statement& Database::cached(const QString& sql)
{
    auto it = m_cache.find(sql);
    if (it == m_cache.end())
        it = m_cache.emplace(sql, prepare(sql)).first;
    return it->second->reset();
}

// References returned by cached() are dangling after this.
void Database::clearCache()
{
    m_cache.clear();
}

void Database::begin()
{
    // Takes the write lock at once, so waiting for another writer happens here and not at the
    // first write inside the transaction. Transactions do not nest: a second begin fails.
    exec(QStringLiteral("BEGIN IMMEDIATE"));
}

void Database::commit()
{
    exec(QStringLiteral("COMMIT"));
}

// Undoes the open transaction after a failure. It returns normally when the rollback worked,
// leaving the caller to pass on the cause; if the rollback fails too, the new exception carries
// both messages.
void Database::rollbackAfter(const std::exception& cause)
{
    Q_UNUSED(cause)
    if (sqlite3_get_autocommit(m_db))
        return; // SQLite already rolled back (or never began)
    // Statements still stepping would keep the rollback from releasing their locks.
    for (auto& [sql, stmt] : m_cache)
        sqlite3_reset(stmt->handle());
    char* error = nullptr;
    if (sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : "unknown error");
        sqlite3_free(error);
        const auto* original = dynamic_cast<const StoreException*>(&cause);
        const QString first =
            original ? original->error().message : QString::fromUtf8(cause.what());
        throw StoreException(QStringLiteral("SqliteError"),
                             first + QStringLiteral("; the rollback failed too: ") + message);
    }
}

} // namespace pantrel::store
