#pragma once
// The SQL functions every connection to the store's database registers, so any read query
// runs the same on the worker's connection and on the read-only one.
#include <QByteArray>
#include <functional>

namespace pantrel::store {

class Database;

// Registers on `db`:
// - creation_stamp(table, id): the timestamp of the row's insert, from its own history
//   (NULL without one); lists in creation order break ties of createdAt with it.
// - store_owner(): the current owner's 16-byte id, as store_history holds it.
// - row_id_text(bytes): the 22-character text of a 16-byte row id (NULL otherwise).
// - row_id_bytes(text): the 16 bytes of a row id's text (NULL otherwise).
// `owner` answers the current owner's id bytes; it is asked on the connection's thread,
// each time a statement evaluates one of the functions. Throws StoreException on failure.
void registerStoreFunctions(Database& db, std::function<QByteArray()> owner);

} // namespace pantrel::store
