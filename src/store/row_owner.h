#pragma once
// Which owner a local change belongs to when its writer did not say: the owner that already
// holds the row (an update or deletion), else the owner of its parent row (a grocery item
// joins its list, a planned meal its plan, a recipe's lines, tags and photos their recipe),
// else the device's own owner. Only the spaces a device holds are looked in, so a device
// without any pays nothing.
#include "store/sqlite/change.h"

#include <QByteArray>
#include <QList>

namespace pantrel::store {

class Database;

// Fills Change::ownerId of the changes that name none, from the rows of `spaceOwners` (their
// 16 id bytes). A change of the device's own owner keeps an empty id.
void routeChanges(Database& db, const QList<QByteArray>& spaceOwners, std::vector<Change>& changes);

} // namespace pantrel::store
