#include "store/store_functions.h"

#include "store/ids.h"
#include "store/sqlite/database.h"

#include <sqlite3.h>

namespace pantrel::store {

namespace {

struct FunctionContext {
    Database* db;
    std::function<QByteArray()> owner;
};

// createdAt holds only milliseconds, so rows inserted in one batch tie on it; lists in
// creation order break the tie with this. NULL when the row has no such record.
void creationStamp(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    if (argc != 2 || sqlite3_value_type(argv[0]) != SQLITE_TEXT ||
        sqlite3_value_type(argv[1]) != SQLITE_TEXT) {
        sqlite3_result_null(context);
        return;
    }
    const auto id = idToBytes(QString::fromUtf8(
        reinterpret_cast<const char*>(sqlite3_value_text(argv[1])), sqlite3_value_bytes(argv[1])));
    if (!id) {
        sqlite3_result_null(context);
        return;
    }
    auto* fc = static_cast<FunctionContext*>(sqlite3_user_data(context));
    try {
        sqlite3_stmt* st = fc->db
                               ->cached(QStringLiteral(
                                   "SELECT timestamp FROM store_history WHERE ownerId = ?1 AND "
                                   "\"table\" = ?2 AND id = ?3 AND \"column\" = 'createdAt' "
                                   "ORDER BY timestamp LIMIT 1"))
                               .handle();
        const QByteArray owner = fc->owner();
        sqlite3_bind_blob(st, 1, owner.constData(), int(owner.size()), SQLITE_STATIC);
        sqlite3_bind_value(st, 2, argv[0]);
        sqlite3_bind_blob(st, 3, id->constData(), int(id->size()), SQLITE_STATIC);
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW)
            sqlite3_result_blob(context, sqlite3_column_blob(st, 0), sqlite3_column_bytes(st, 0),
                                SQLITE_TRANSIENT);
        else if (rc == SQLITE_DONE)
            sqlite3_result_null(context);
        else
            sqlite3_result_error(context, sqlite3_errmsg(sqlite3_db_handle(st)), -1);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st); // the bound bytes belong to this call
    } catch (const std::exception& e) {
        sqlite3_result_error(context, e.what(), -1);
    }
}

void storeOwner(sqlite3_context* context, int, sqlite3_value**)
{
    auto* fc = static_cast<FunctionContext*>(sqlite3_user_data(context));
    const QByteArray owner = fc->owner();
    sqlite3_result_blob(context, owner.constData(), int(owner.size()), SQLITE_TRANSIENT);
}

// Joins history rows (16-byte ids) to data rows (22-character texts).
void rowIdText(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    if (argc != 1 || sqlite3_value_type(argv[0]) != SQLITE_BLOB ||
        sqlite3_value_bytes(argv[0]) != 16) {
        sqlite3_result_null(context);
        return;
    }
    const QString text = idFromBytes(QByteArray::fromRawData(
        static_cast<const char*>(sqlite3_value_blob(argv[0])), sqlite3_value_bytes(argv[0])));
    sqlite3_result_text16(context, text.utf16(), int(text.size() * sizeof(char16_t)),
                          SQLITE_TRANSIENT);
}

// The inverse of row_id_text: the 16 bytes of a row id's text, as store_history holds ids.
void rowIdBytes(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    if (argc != 1 || sqlite3_value_type(argv[0]) != SQLITE_TEXT) {
        sqlite3_result_null(context);
        return;
    }
    const auto bytes = idToBytes(QString::fromUtf8(
        reinterpret_cast<const char*>(sqlite3_value_text(argv[0])), sqlite3_value_bytes(argv[0])));
    if (!bytes)
        sqlite3_result_null(context);
    else
        sqlite3_result_blob(context, bytes->constData(), int(bytes->size()), SQLITE_TRANSIENT);
}

void destroyContext(void* p)
{
    delete static_cast<FunctionContext*>(p);
}

} // namespace

void registerStoreFunctions(Database& db, std::function<QByteArray()> owner)
{
    auto* context = new FunctionContext{&db, std::move(owner)};
    // store_owner owns the context: SQLite frees it when the connection closes, or at
    // once when the registration fails. It is constant within a statement, which lets a
    // query seek the history index by owner.
    if (sqlite3_create_function_v2(db.handle(), "store_owner", 0,
                                   SQLITE_UTF8 | SQLITE_DIRECTONLY | SQLITE_DETERMINISTIC, context,
                                   &storeOwner, nullptr, nullptr, &destroyContext) != SQLITE_OK)
        db.fail(QStringLiteral("Cannot register the history functions"));
    // creation_stamp is not deterministic: the answer changes as history grows. All are
    // direct-only, so schema objects (views, triggers) cannot depend on them.
    if (sqlite3_create_function_v2(db.handle(), "creation_stamp", 2,
                                   SQLITE_UTF8 | SQLITE_DIRECTONLY, context, &creationStamp,
                                   nullptr, nullptr, nullptr) != SQLITE_OK)
        db.fail(QStringLiteral("Cannot register creation_stamp"));
    if (sqlite3_create_function_v2(db.handle(), "row_id_text", 1,
                                   SQLITE_UTF8 | SQLITE_DIRECTONLY | SQLITE_DETERMINISTIC, nullptr,
                                   &rowIdText, nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_create_function_v2(db.handle(), "row_id_bytes", 1,
                                   SQLITE_UTF8 | SQLITE_DIRECTONLY | SQLITE_DETERMINISTIC, nullptr,
                                   &rowIdBytes, nullptr, nullptr, nullptr) != SQLITE_OK)
        db.fail(QStringLiteral("Cannot register the history functions"));
}

} // namespace pantrel::store
