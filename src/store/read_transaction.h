#pragma once
// One read transaction on a read-only connection of the caller's own, opened on the calling
// thread for one piece of work (Store::readOnOwnConnection): it neither waits behind the
// worker or the store's reader nor holds them up, and everything read in it (the owner, the
// marker of its changes, a query's rows) is of one committed state.
#include "store/query.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

namespace pantrel::store {

class Database;

// The count and fingerprint of the owner's change timestamps: every stored change, local or
// from sync, adds to them, so equal markers mean the same changes.
struct ChangeMarker {
    qint64 count = 0;
    QByteArray fingerprint; // 12 bytes
    bool operator==(const ChangeMarker&) const = default;
};

class ReadTransaction {
public:
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;
    ~ReadTransaction();

    // The owner's 16-byte id, as store_history holds it.
    const QByteArray& ownerIdBytes() const { return m_owner; }
    ChangeMarker changes();
    // Runs a query that must be read-only (checked as live queries are). `begin` receives
    // the column names first and may decline the rows (false); then `row` receives each
    // row (the same object, refilled) until it returns false. Throws StoreException, also
    // when the transaction's cancel flag was set while the query ran.
    void forEachRow(const QString& sql, const std::function<bool(const QStringList&)>& begin,
                    const std::function<bool(const Row&)>& row);

private:
    friend class Store;
    ReadTransaction(const QString& path, const std::atomic_bool* cancelled);

    std::unique_ptr<Database> m_db;
    const std::atomic_bool* m_cancelled;
    QByteArray m_owner;
};

} // namespace pantrel::store
