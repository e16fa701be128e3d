#pragma once
// The relay's database: per owner its bound write key, the bytes it stores, its
// encrypted changes and their timestamp set. One connection, used only by the thread
// that created it; SQLite in WAL mode so every acknowledged write survives a stop.
#include "store/sync/reconcile.h"
#include "store/sync/sync_message.h"

#include <QByteArray>
#include <QString>
#include <map>
#include <memory>
#include <vector>

namespace pantrel::store {
class Database;
class TimestampSet;
} // namespace pantrel::store

namespace pantrel::relay {

using store::sync::ResponseError;

struct WriteOutcome {
    ResponseError error = ResponseError::NoError;
    std::vector<std::size_t> stored; // indexes of the message's changes that were new
};

class RelayStorage {
public:
    explicit RelayStorage(const QString& path); // throws StoreException on failure
    ~RelayStorage();

    // In one transaction: checks the write key (binding it on the owner's first write),
    // the size of each change and the quota (0: none), then stores the new changes.
    // Nothing is stored unless everything passes.
    WriteOutcome write(const QByteArray& ownerId,
                       const std::optional<store::sync::WriteKey>& writeKey,
                       const std::vector<store::Timestamp>& timestamps,
                       const std::vector<QByteArray>& changes, qint64 quotaBytes);

    // The owner's set and stored changes, for answering ranges.
    store::sync::TimestampIndex& index(const QByteArray& ownerId);
    store::sync::ChangeSource& changes(const QByteArray& ownerId);

    qint64 storedBytes(const QByteArray& ownerId);
    void close();

private:
    struct Owner;
    Owner& owner(const QByteArray& ownerId);

    std::unique_ptr<store::Database> m_db;
    std::map<QByteArray, std::unique_ptr<Owner>> m_owners;
};

} // namespace pantrel::relay
