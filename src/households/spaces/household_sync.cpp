#include "households/spaces/household_sync.h"

#include "households/spaces/household_spaces.h"
#include "store/sync/sync_extension.h"

#include <QPointer>

namespace pantrel::households {

namespace {

// Joins are confirmed only once a round of their space completed (an invite not seen by then
// is missing); other changes are followed as soon as they are stored.
void settleLater(store::StoreWorker& worker, const QByteArray& ownerId, bool roundComplete)
{
    QMetaObject::invokeMethod(
        &worker,
        [alive = QPointer<store::StoreWorker>(&worker), ownerId, roundComplete] {
            if (!alive || !alive->isReady())
                return;
            if (ownerId == alive->owner().idBytes && !roundComplete)
                return;
            HouseholdSpaces spaces(*alive);
            spaces.settle(roundComplete ? QSet<QByteArray>{ownerId} : QSet<QByteArray>{});
        },
        Qt::QueuedConnection);
}

} // namespace

std::unique_ptr<store::WorkerExtension> makeHouseholdSyncExtension(store::StoreWorker& worker)
{
    auto extension = std::make_unique<store::sync::SyncExtension>(worker);
    QObject::connect(extension.get(), &store::sync::SyncExtension::ownerRoundComplete,
                     extension.get(),
                     [&worker](const QByteArray& id) { settleLater(worker, id, true); });
    QObject::connect(extension.get(), &store::sync::SyncExtension::ownerChangesStored,
                     extension.get(),
                     [&worker](const QByteArray& id) { settleLater(worker, id, false); });
    return extension;
}

} // namespace pantrel::households
