/*
 * Lets a test open, close and reopen one store over the same folder and wait for its sync to make
 * progress. Starting builds a configuration and a worker; the extension factory inside it fills in
 * the extension pointer, the round counter and the error list, which goOnline and reconcile then
 * watch through waitUntil. The database and credentials stay in the device's own folder across
 * restarts, while the worker and its extension are replaced. Waiting runs short event loops on the
 * calling thread, so a Qt application object has to exist.
 */
#pragma once
// A device for end-to-end tests: a real store worker on a temporary folder, with the sync
// extension attached when online, driven synchronously on the test thread.
#include "store/credentials.h"
#include "store/sqlite/database.h"
#include "store/store_worker.h"
#include "store/sync/sync_extension.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

namespace pantrel::store::sync::sim {

// Returns true as soon as the predicate holds and false once the time is up. The predicate is
// tested before any event runs and again after the last slice. A predicate that is constantly
// false turns this into a plain pause that still delivers events.
template <class Pred> bool waitUntil(Pred done, int timeoutMs = 10000)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(timeoutMs);
    while (!done()) {
        if (!timer.isActive())
            return false;
        QEventLoop loop;
        // Hands control to Qt for about 2 ms; the timeout timer and the devices' signals can fire
        // only while this loop runs.
        QTimer::singleShot(2, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

class Device {
public:
    // `schema`: the tables and columns this device's version knows.
    Device(const QString& phrase, QString relayUrl, Schema knownSchema = appSchema())
        : schema(std::move(knownSchema)), m_url(std::move(relayUrl))
    {
        // Offline first, so the phrase is set before the device has a relay address to connect to.
        // Devices built from one phrase share an owner.
        start(false);
        worker->reset(phrase);
        worker->init();
    }
    // Members are destroyed in reverse order, which would remove m_dir before the worker; stopping
    // here closes the store while its folder still exists.
    ~Device() { stop(); }

    void start(bool online)
    {
        StoreConfig config;
        config.databaseFolder = m_dir.path();
        config.schema = schema;
        config.relayUrlPreference = online ? m_url : QString();
        config.defaultRelayUrl = QString();
        // Captures this, so a Device must stay at one address while its worker lives. The worker
        // gets ownership of the extension and ext only borrows it.
        config.makeExtension = [this](StoreWorker& w) -> std::unique_ptr<WorkerExtension> {
            auto e = std::make_unique<SyncExtension>(w);
            ext = e.get();
            // Without this reset, a round from before the restart would satisfy goOnline at once.
            // The error list is deliberately not cleared and spans restarts.
            rounds = 0;
            QObject::connect(e.get(), &SyncExtension::roundComplete, [this] { ++rounds; });
            QObject::connect(e.get(), &SyncExtension::protocolError,
                             [this](const QString& name) { errors << name; });
            return e;
        };
        worker = std::make_unique<StoreWorker>(
            config, std::make_unique<FileCredentialStore>(m_dir.filePath("credentials.json")));
        worker->init();
    }

    void stop()
    {
        if (worker)
            worker->shutdown();
        worker.reset();
        ext = nullptr;
    }

    void restart(bool online)
    {
        stop();
        start(online);
    }

    // Online again and wait for the reconciliation of the opening to finish.
    bool goOnline()
    {
        restart(true);
        return waitUntil([&] { return rounds > 0; });
    }

    bool reconcile()
    {
        // Rounds accumulate while the extension lives, so waiting for progress needs the count
        // from before the request.
        const int before = rounds;
        if (!ext || !waitUntil([&] { return ext->transport() && ext->transport()->isOpen(); }))
            return false;
        ext->reconcileNow();
        return waitUntil([&] { return rounds > before; });
    }

    // Tells whether a transport exists, not whether it is connected; reconcile checks isOpen for
    // that.
    bool isOnline() const { return ext && ext->transport(); }

    // Every live application row of a table as text, ordered by id.
    QStringList dump(const QString& table)
    {
        QStringList rows;
        auto st = worker->database().prepare(
            QStringLiteral("SELECT * FROM \"%1\" ORDER BY id").arg(table));
        while (st->step()) {
            QStringList cols;
            for (int i = 0; i < st->columnCount(); ++i) {
                // Numbers get 17 significant digits, enough to tell any two different doubles
                // apart, so equal dumps mean equal values.
                const Value v = st->value(i);
                if (const QString* s = std::get_if<QString>(&v))
                    cols << *s;
                else if (const double* d = std::get_if<double>(&v))
                    cols << QString::number(*d, 'g', 17);
                else if (std::holds_alternative<QByteArray>(v))
                    cols << QString::fromLatin1(std::get<QByteArray>(v).toHex());
                else
                    cols << QStringLiteral("null");
            }
            rows << cols.join(u'|');
        }
        return rows;
    }

    Schema schema; // taken by the next start
    std::unique_ptr<StoreWorker> worker;
    SyncExtension* ext = nullptr;
    int rounds = 0;
    QStringList errors;

private:
    QTemporaryDir m_dir;
    QString m_url;
};

} // namespace pantrel::store::sync::sim
