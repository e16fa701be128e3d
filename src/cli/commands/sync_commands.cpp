// pantrel-cli sync: one full reconciliation of the profile with a relay, for every owner it
// holds (its own and each shared space), following what the spaces bring (joins confirmed or
// refused, a move to a new key).
//   sync --relay URL [--token T]      prints {"sent": n, "received": m}
// Without --token the relay token stored in the profile's credential file is used.
#include "cli/command.h"
#include "households/spaces/household_spaces.h"
#include "store/credentials.h"
#include "store/sqlite/result.h"
#include "store/store_worker.h"
#include "store/sync/full_sync.h"
#include "store/sync/protocol/sync_error.h"
#include "store/sync/relay_address.h"

#include <QDir>

namespace pantrel::cli {

namespace {

using namespace pantrel::store;
using namespace pantrel::store::sync;
using pantrel::households::HouseholdSpaces;

constexpr int kTimeoutMs = 300000;

int runSync(const CommandContext& context)
{
    QString relay, token;
    bool tokenGiven = false;
    for (qsizetype i = 0; i < context.args.size(); ++i) {
        const QString& a = context.args[i];
        if (a == QLatin1String("--relay") && i + 1 < context.args.size()) {
            relay = context.args[++i];
        } else if (a == QLatin1String("--token") && i + 1 < context.args.size()) {
            token = context.args[++i];
            tokenGiven = true;
        } else {
            printError(QStringLiteral("usage: sync --relay URL [--token T]"));
            return 2;
        }
    }
    if (relay.isEmpty()) {
        printError(QStringLiteral("usage: sync --relay URL [--token T]"));
        return 2;
    }

    StoreConfig config;
    config.databaseFolder = context.profileDir;
    std::unique_ptr<StoreWorker> worker;
    try {
        QDir().mkpath(context.profileDir);
        worker = std::make_unique<StoreWorker>(config, profileCredentials(context));
        worker->init();
        if (!tokenGiven) {
            if (const auto stored = worker->credentials().read(credential_keys::relayToken))
                token = QString::fromUtf8(*stored);
        }
    } catch (const StoreException& e) {
        printError(e.error().toString());
        return 1;
    }

    HouseholdSpaces spaces(*worker);
    const FullSyncResult result =
        syncEveryOwner(*worker, relayAddress(relay, QString(), token), kTimeoutMs,
                       [&](const QSet<QByteArray>& synced) { return spaces.settle(synced); });
    worker->shutdown();
    if (!result.failure.isEmpty()) {
        printError(QStringLiteral("sync failed: ") + result.failure);
        return 1;
    }
    printLine(QStringLiteral("{\"sent\": %1, \"received\": %2}")
                  .arg(result.sent)
                  .arg(result.received)
                  .toUtf8());
    return 0;
}

const CommandRegistration
    registration(QStringLiteral("sync"),
                 QStringLiteral("sync --relay URL [--token T]   one full "
                                "reconciliation of every owner; {\"sent\": n, \"received\": m}"),
                 runSync);

} // namespace

} // namespace pantrel::cli
