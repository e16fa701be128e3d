#pragma once
// A copy of the live recipes query's result kept beside the database, so that a large
// library is whole (and searchable) at start without waiting for that query, which takes
// seconds at ten thousand recipes. It is used only when it was taken at the state the store
// is in: its marker is the owner and the count and fingerprint of the owner's change
// timestamps, to which every stored change, local or from sync, adds one. Both sides read
// on a connection of their own (Store::readOnOwnConnection), so neither waits behind the
// store's worker or reader.
#include "recipes/catalogue/recipe_summary.h"

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QString>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace pantrel::recipes {

// The snapshot file kept in the store's folder, beside the database.
QString catalogueSnapshotPath(const QString& databaseFolder);

// Opens the snapshot and checks it against the store's current state. A stale or unreadable
// file (another owner's included) is removed: it would never match again.
class SnapshotReader {
public:
    explicit SnapshotReader(const QString& databaseFolder);
    ~SnapshotReader();
    SnapshotReader(const SnapshotReader&) = delete;
    SnapshotReader& operator=(const SnapshotReader&) = delete;

    // Taken at the store's current state: its entries are the live recipes query's.
    bool isCurrent() const { return m_stream != nullptr; }
    // The entries as taken; nothing (and the file removed) when the rest of the file cannot
    // be read.
    std::optional<std::vector<CatalogueEntry>> readEntries();

private:
    QString m_path;
    std::unique_ptr<QFile> m_file;
    std::unique_ptr<QDataStream> m_stream;
};

enum class SnapshotWrite { Written, AlreadyCurrent, Cancelled, Failed };

// Runs the live recipes query and takes its marker in one read transaction, and replaces
// the file with the result unless it is already current. `cancelled` is checked while the
// query runs; a cancelled or failed write leaves the previous file as it was.
SnapshotWrite writeCatalogueSnapshot(const QString& databaseFolder,
                                     const std::atomic_bool& cancelled);

// Removes the snapshot (after the store's data was reset or replaced).
void removeCatalogueSnapshot(const QString& databaseFolder);

} // namespace pantrel::recipes
