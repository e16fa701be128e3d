#pragma once
// Opening the store's file and bringing it to the current layout: the connection's
// settings, the version check, the history's upgrade from its earlier layout, the owner
// (created, or loaded with its secrets from the credential store), the schema's tables and
// columns, and the retry of quarantined values. Also the reset that drops it all. Worker
// thread only; the writes run inside the caller's transaction.
#include "store/clock.h"
#include "store/owner.h"
#include "store/schema.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace pantrel::store {

class CredentialStore;
class Database;
class Merger;

// Opens (creating the folder and the file when missing) the database in `folder` with the
// worker's settings and the store's SQL functions; `owner` answers the current owner's id
// bytes. A damaged or foreign file fails before anything is written to it. Throws
// StoreException.
std::unique_ptr<Database> openStoreFile(const QString& folder, std::function<QByteArray()> owner);

// The owner a start found or made, with its clock.
struct StoreOwner {
    Owner owner;
    Clock clock;
};

// In the caller's transaction: refuses a store of another version, upgrades an earlier
// history layout, loads the owner (or creates one, with a fresh clock and the store's
// tables), moves any secret out of the database, brings the schema's tables and columns and
// drops stray indexes, and creates the quarantine table.
StoreOwner prepareStore(Database& db, const Schema& schema, CredentialStore& credentials);

// In the caller's transaction: merges the quarantined values whose table and column the
// schema now knows, and removes them from the quarantine.
void retryQuarantine(Database& db, const Schema& schema, Merger& merger);

// In the caller's transaction: drops every table; with a restored owner, creates the
// schema's tables and the store's for it. The credential store's secrets are replaced last,
// so a failure before leaves them as they were.
void dropStore(Database& db, const Schema& schema, CredentialStore& credentials,
               const StoreOwner* restored);

} // namespace pantrel::store
