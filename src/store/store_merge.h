#pragma once
// The merge of stamped changes into the store. Every value is recorded in store_history; a
// row takes the values that win (no history of its column at or above the change's
// timestamp); values of tables or columns the schema does not know wait in the quarantine.
// The owner's timestamp set takes every timestamp merged. Worker thread only.
#include "store/clock.h"
#include "store/owner.h"
#include "store/schema.h"
#include "store/sqlite/change.h"
#include "store/sqlite/timestamp.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace pantrel::store {

class Database;
class TimestampSet;

using StampedChange = std::pair<Timestamp, Change>;
using ChangeBatch = std::vector<StampedChange>;

// Row ids a merge wrote, per table.
using TouchedRows = QHash<QString, QSet<QString>>;

class Merger {
public:
    // The worker's connection, owner and clock, which outlive the merger. The row ids merged
    // into the tables of `watchedTables` go to `noteTouched` once per batch (the live queries
    // refreshed by key read them).
    Merger(const Schema& schema, const std::unique_ptr<Database>& db, const Owner& owner,
           Clock& clock, const QSet<QString>& watchedTables,
           std::function<void(const TouchedRows&)> noteTouched);
    ~Merger();
    Merger(const Merger&) = delete;
    Merger& operator=(const Merger&) = delete;

    // Stamps the changes with the clock and merges them in one transaction with the saved
    // clock, each into the owner it names (Change::ownerId, empty: the application owner);
    // the clock is as it was when that fails (and the exception goes on).
    ChangeBatch commitLocal(const std::vector<Change>& changes);
    // Received changes of one owner (empty: the application owner): in one transaction
    // advances the clock by the receiving rule for each timestamp in order, merges them and
    // saves the clock; the clock is as it was when that fails (and the exception goes on).
    void commitReceived(const ChangeBatch& batch, const QByteArray& ownerId = {});

    // Merge of one stamped change (no transaction of its own).
    void applyChange(const Timestamp& timestamp, const Change& change, const QByteArray& ownerId);
    // The change's own values, then the store-managed ones it completes them with.
    void applyValues(const Timestamp& timestamp, const QString& table, const QString& id,
                     const Values& values, const Values& completion, const QByteArray& ownerId);
    // Runs applyAll (which calls applyChange) as one batch of the caller's transaction:
    // statements are resolved once, changes above every stored timestamp of the owner skip
    // the per-column lookups, and the timestamps join the sets at the end, in order.
    void mergeBatch(const std::function<void()>& applyAll);

    // The changes with these timestamps, read back from store_history (a timestamp with
    // no history is skipped). createdAt marks an insert, isDeleted the deletion.
    // Changes of another owner carry its id in Change::ownerId.
    ChangeBatch readChanges(const std::vector<Timestamp>& timestamps,
                            const QByteArray& ownerId = {});
    void saveClock();
    // An owner's timestamp set on this connection (empty: the application owner's).
    TimestampSet& timestampSet(const QByteArray& ownerId = {});
    // Owners whose rows the device no longer keeps (a space it left or that moved to a new
    // key): their changes are still recorded in the history, which sync serves, but no
    // longer written into the tables.
    void setArchivedOwners(QSet<QByteArray> owners) { m_archived = std::move(owners); }
    // Before the owner changes or the connection closes.
    void forgetOwner();

private:
    struct Batch;
    Database& database();
    // The row upsert of the columns that won, with one statement per shape of batch.
    void writeWinners(Batch& merge, const TableDef& def, const QString& id,
                      const QByteArray& ownerId, bool appOwner);

    const Schema& m_schema;
    const std::unique_ptr<Database>& m_db;
    const Owner& m_owner;
    Clock& m_clock;
    const QSet<QString>& m_watchedTables;
    std::function<void(const TouchedRows&)> m_noteTouched;
    std::unique_ptr<TimestampSet> m_timestamps;
    QHash<QByteArray, std::shared_ptr<TimestampSet>> m_otherTimestamps;
    QSet<QByteArray> m_archived;
    Batch* m_batch = nullptr; // while mergeBatch runs
};

} // namespace pantrel::store
