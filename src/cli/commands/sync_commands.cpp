// pantrel-cli sync: one full reconciliation of the profile with a relay.
//   sync --relay URL [--token T]      prints {"sent": n, "received": m}
// Without --token the relay token stored in the profile's credential file is used.
#include "cli/command.h"
#include "store/credentials.h"
#include "store/sqlite/result.h"
#include "store/store_worker.h"
#include "store/sync/protocol/sync_error.h"
#include "store/sync/relay_address.h"
#include "store/sync/relay_transport.h"
#include "store/sync/sync_session.h"

#include <QDir>
#include <QEventLoop>
#include <QTimer>

namespace pantrel::cli {

namespace {

using namespace pantrel::store;
using namespace pantrel::store::sync;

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

    SyncSession session(*worker);
    RelayTransport transport(QUrl(relayAddress(relay, QString(), token)));
    QEventLoop loop;
    int status = -1;
    QString failure;
    auto finish = [&](int code, const QString& message) {
        if (status >= 0)
            return;
        status = code;
        failure = message;
        loop.quit();
    };
    QObject::connect(&transport, &RelayTransport::opened, &loop, [&] {
        try {
            transport.send(session.initialRequest());
        } catch (const std::exception& e) {
            finish(1, QString::fromUtf8(e.what()));
        }
    });
    // One attempt only: a command that waits for ever helps nobody.
    QObject::connect(&transport, &RelayTransport::connectionLost, &loop,
                     [&](const QString& reason) { finish(1, reason); });
    QObject::connect(
        &transport, &RelayTransport::messageReceived, &loop, [&](const QByteArray& bytes) {
            try {
                const SyncSession::Outcome outcome = session.receive(bytes);
                if (outcome.answer)
                    transport.send(*outcome.answer);
                if (outcome.complete)
                    finish(0, {});
            } catch (const SyncError& e) {
                finish(1, e.name() + (e.detail().isEmpty() ? QString()
                                                           : QStringLiteral(": ") + e.detail()));
            } catch (const StoreException& e) {
                finish(1, e.error().toString());
            }
        });
    QTimer::singleShot(kTimeoutMs, &loop,
                       [&] { finish(1, QStringLiteral("the relay did not finish in time")); });
    transport.addUser(QByteArray(worker->owner().idBytes));
    loop.exec();
    transport.removeUser(QByteArray(worker->owner().idBytes));
    worker->shutdown();
    if (status != 0) {
        printError(QStringLiteral("sync failed: ") + failure);
        return status;
    }
    printLine(QStringLiteral("{\"sent\": %1, \"received\": %2}")
                  .arg(session.changesSent())
                  .arg(session.changesReceived())
                  .toUtf8());
    return 0;
}

const CommandRegistration
    registration(QStringLiteral("sync"),
                 QStringLiteral("sync --relay URL [--token T]   one full "
                                "reconciliation; {\"sent\": n, \"received\": m}"),
                 runSync);

} // namespace

} // namespace pantrel::cli
