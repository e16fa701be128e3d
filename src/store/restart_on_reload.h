#pragma once
// After a restore or a reset the store asks for its reload. The running relay connection
// keeps the previous owner's subscription, so nothing syncs until the process starts again:
// callers that can restart it do so at that moment instead of reloading the interface.
#include "store/store.h"

#include <functional>
#include <memory>

namespace pantrel::store {

// Runs `restart` once, when the store next asks for its reload. Nothing when it is empty.
inline void restartOnNextReload(Store& store, std::function<void()> restart)
{
    if (!restart)
        return;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(&store, &Store::reloadRequested, &store,
                                   [restart = std::move(restart), connection] {
                                       QObject::disconnect(*connection);
                                       restart();
                                   });
}

} // namespace pantrel::store
