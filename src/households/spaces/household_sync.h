#pragma once
// The application's sync extension with households: the store's sync sessions, and after
// each round or batch a space received, the spaces follow what it brought (a join confirmed
// or refused, a move to a new key, this person's removal; HouseholdSpaces::settle). Settling
// runs on the worker as a queued call, after the message that caused it was handled.
#include "store/store_worker.h"

#include <memory>

namespace pantrel::households {

std::unique_ptr<store::WorkerExtension> makeHouseholdSyncExtension(store::StoreWorker& worker);

} // namespace pantrel::households
