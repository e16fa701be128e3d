#pragma once
// One insert, update or deletion of one row, as the store records, merges and syncs it.
#include "store/sqlite/value.h"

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
};

} // namespace pantrel::store
