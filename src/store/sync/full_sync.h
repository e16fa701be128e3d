#pragma once
// One full reconciliation of every owner a worker holds (its own and each space that syncs)
// with a relay, on one connection, for the command line and tests. A pass sends every
// owner's initial request and ends when each owner's round is complete; `afterPass` then
// hears which owners completed and answers whether it wrote anything (a join confirmed, a
// move to a new key), in which case another pass carries that out, as it does for spaces that
// arrived during the pass; at most a few passes.
#include "store/store_worker.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <cstddef>
#include <functional>

namespace pantrel::store::sync {

struct FullSyncResult {
    std::size_t sent = 0;
    std::size_t received = 0;
    QString failure; // empty on success, else the reason ("WebSocketConnectError", ...)
};

FullSyncResult syncEveryOwner(StoreWorker& worker, const QString& address, int timeoutMs,
                              const std::function<bool(const QSet<QByteArray>&)>& afterPass = {});

} // namespace pantrel::store::sync
