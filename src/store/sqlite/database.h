#pragma once
// A small RAII wrapper over one sqlite3 connection. Failures throw
// StoreException("SqliteError", ...). Prepared statements are cached by their SQL text.
#include "store/sqlite/value.h"

#include <QHashFunctions> // std::hash<QString>
#include <QString>
#include <memory>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace pantrel::store {

class Statement {
public:
    Statement(sqlite3* db, sqlite3_stmt* stmt) : m_db(db), m_stmt(stmt) {}
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    Statement& reset();                             // clears bindings and rewinds
    Statement& bind(int index, const Value& value); // 1-based
    Statement& bind(int index, const QByteArray& blob);
    Statement& bind(int index, const QString& text);
    // Without SQLite's own copy: the bytes must stay alive and unchanged until the
    // statement has run (the hot paths of the merge bind the same buffers many times).
    Statement& bindBorrowedUtf8(int index, const QByteArray& utf8);
    Statement& bindBorrowed(int index, const QByteArray& blob);
    Statement& bind(int index, qint64 integer);
    Statement& bindNull(int index);
    // True while a row is available.
    bool step();
    void run(); // steps to completion

    int columnCount() const;
    QString columnName(int i) const;
    Value value(int i) const; // integers become doubles
    qint64 integer(int i) const;
    QByteArray blob(int i) const;
    QString text(int i) const;
    bool isNull(int i) const;
    sqlite3_stmt* handle() const { return m_stmt; }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt;
};

class Database {
public:
    enum class Mode { ReadWrite, ReadOnly };
    // Opens (creating when missing) the file; ":memory:" works too. Throws on failure.
    // ReadOnly opens an existing file only, and SQLite refuses every write on it.
    explicit Database(const QString& path, Mode mode = Mode::ReadWrite);
    // Wraps a connection owned elsewhere (the relay's); not closed on destruction.
    static std::unique_ptr<Database> borrow(sqlite3* db);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    sqlite3* handle() const { return m_db; }
    void exec(const QString& sql);
    // Cached prepared statement, reset and ready for binding.
    Statement& cached(const QString& sql);
    // A one-off statement.
    std::unique_ptr<Statement> prepare(const QString& sql);
    void clearCache();
    [[noreturn]] void fail(const QString& what) const;

    // Runs fn in one transaction (BEGIN IMMEDIATE ... COMMIT), rolling back on any
    // exception and rethrowing it (with the rollback's own failure appended).
    template <class Fn> auto transaction(Fn&& fn) -> decltype(fn());

private:
    Database() = default;
    void begin();
    void commit();
    void rollbackAfter(const std::exception& cause);
    sqlite3* m_db = nullptr;
    bool m_owned = true;
    // Keyed by the SQL as given: hashing it is far cheaper than converting it each call.
    std::unordered_map<QString, std::unique_ptr<Statement>> m_cache;
};

template <class Fn> auto Database::transaction(Fn&& fn) -> decltype(fn())
{
    begin();
    try {
        if constexpr (std::is_void_v<decltype(fn())>) {
            fn();
            commit();
        } else {
            auto result = fn();
            commit();
            return result;
        }
    } catch (const std::exception& e) {
        rollbackAfter(e);
        throw;
    }
}

} // namespace pantrel::store
