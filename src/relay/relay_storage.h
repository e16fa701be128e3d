#pragma once
// Where the relay keeps, per owner, its bound write key, the bytes it stores, its encrypted
// changes and their timestamp set. Two implementations: one SQLite file (the default, one
// relay process) and PostgreSQL (any number of relay nodes over one database). Used only
// from the thread of the relay's event loop.
#include "store/sync/protocol/reconcile.h"
#include "store/sync/protocol/sync_message.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace pantrel::relay {

using store::sync::ResponseError;

struct WriteOutcome {
    ResponseError error = ResponseError::NoError;
    std::vector<std::size_t> stored; // indexes of the message's changes that were new
};

struct WriteRequest {
    QByteArray ownerId;
    std::optional<store::sync::WriteKey> writeKey;
    std::vector<store::Timestamp> timestamps;
    std::vector<QByteArray> changes;
    qint64 quotaBytes = 0; // 0: none
};

// A failure of the storage itself (not a refusal of the write); the message says what
// failed without secrets.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RelayStorage {
public:
    virtual ~RelayStorage() = default;

    // In one transaction: checks the write key (binding it on the owner's first write),
    // the size of each change and the quota, then stores the new changes. Nothing is
    // stored unless everything passes. `done` runs once the outcome is committed (or
    // refused); it may run before write() returns. A storage failure gives WriteError.
    virtual void write(WriteRequest request, std::function<void(WriteOutcome)> done) = 0;

    // The owner's current set and stored changes, for answering ranges. Both stay valid
    // until the next call for any owner.
    virtual store::sync::TimestampIndex& index(const QByteArray& ownerId) = 0;
    virtual store::sync::ChangeSource& changes(const QByteArray& ownerId) = 0;

    // The stored changes among `timestamps`, in timestamp order.
    virtual std::vector<std::pair<store::Timestamp, QByteArray>>
    read(const QByteArray& ownerId, const std::vector<store::Timestamp>& timestamps) = 0;

    virtual qint64 storedBytes(const QByteArray& ownerId) = 0;
    virtual qint64 ownerCount() = 0;
    // Writes handed to write() whose outcome is not known yet.
    virtual int writesInFlight() const { return 0; }
    virtual void close() = 0;

    // Changes committed by another relay node over the same database: the owner and their
    // timestamps. Only storages shared between nodes call it.
    std::function<void(const QByteArray& ownerId, std::vector<store::Timestamp> timestamps)>
        onRemoteChanges;
};

// Throw StorageError when the database cannot be opened or prepared.
std::unique_ptr<RelayStorage> openSqliteStorage(const QString& path);
// `connection` is a libpq connection string or URI; `writers` connections carry writes
// concurrently so their commits share the log flushes.
std::unique_ptr<RelayStorage> openPostgresStorage(const QByteArray& connection, int writers);

} // namespace pantrel::relay
