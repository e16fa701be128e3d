#pragma once
// One insert, update or deletion of one row, as the store records, merges and syncs it.
#include "store/sqlite/value.h"

#include <QByteArray>

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace pantrel::store {

struct Change {
    QString table;
    QString id; // 22-character Base64url row id
    // Column name to value, in the order written. Never createdAt, updatedAt,
    // isDeleted, ownerId or id: those come from the timestamp and the flags.
    std::vector<std::pair<QString, Value>> values;
    bool isInsert = false;
    std::optional<bool> isDelete; // present when the change sets isDeleted
    // Whose row it is, as 16 id bytes; empty for the device's own (application) owner. Only
    // the device uses it, to route a change to the owner that holds the row: it is neither
    // encoded nor stored as a value (each owner's changes travel in its own messages).
    QByteArray ownerId = {};
};

} // namespace pantrel::store
