#pragma once
// People and their devices for household tests: a real store worker per device folder
// (SQLite file, file credentials), with the person's spaces driven on the test thread and
// synced with a relay by full reconciliations.
#include "households/spaces/household_spaces.h"
#include "households/spaces/household_sync.h"
#include "relay/relay_server.h"
#include "store/credentials.h"
#include "store/ids.h"
#include "store/owner.h"
#include "store/schema.h"
#include "store/sqlite/database.h"
#include "store/store_worker.h"
#include "store/sync/full_sync.h"

#include <QDateTime>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace pantrel::households::testing {

// A relay on 127.0.0.1 over a SQLite file; restarts on the same file and port.
class Relay {
public:
    Relay() { start(); }
    ~Relay() { stop(); }
    bool start()
    {
        relay::RelayOptions options;
        options.databasePath = path();
        options.port = m_port;
        m_server = std::make_unique<relay::RelayServer>(options);
        if (!m_server->start())
            return false;
        m_port = m_server->port();
        return true;
    }
    void stop()
    {
        if (m_server)
            m_server->stop();
        m_server.reset();
    }
    QString url() const { return QStringLiteral("ws://127.0.0.1:%1/").arg(m_port); }
    QString path() const { return m_dir.filePath(QStringLiteral("relay.db")); }
    // The database file and its log, as stored on disk now.
    QByteArray fileBytes() const
    {
        QByteArray all;
        for (const QString& name : {path(), path() + QStringLiteral("-wal")}) {
            QFile f(name);
            if (f.open(QIODevice::ReadOnly))
                all += f.readAll();
        }
        return all;
    }
    relay::RelayServer& server() { return *m_server; }

private:
    QTemporaryDir m_dir;
    quint16 m_port = 0;
    std::unique_ptr<relay::RelayServer> m_server;
};

class Device {
public:
    // A device of the person with this phrase; `now` is the clock the spaces use.
    explicit Device(const QString& phrase, HouseholdSpaces::Clock now = {}) : m_now(std::move(now))
    {
        start(QString());
        worker->reset(phrase);
        worker->init();
        spaces = std::make_unique<HouseholdSpaces>(*worker, m_now);
    }
    ~Device() { stop(); }

    // Opens the device again with the application's live sync (the relay at `url`) attached,
    // as the application runs it.
    void goLive(const QString& url)
    {
        stop();
        start(url);
        spaces = std::make_unique<HouseholdSpaces>(*worker, m_now);
    }

    // One full reconciliation of every owner, following what it brought.
    bool sync(const QString& url, QString* failure = nullptr)
    {
        const auto result = store::sync::syncEveryOwner(
            *worker, url, 30000,
            [this](const QSet<QByteArray>& synced) { return spaces->settle(synced); });
        if (failure)
            *failure = result.failure;
        return result.failure.isEmpty();
    }

    // Inserts a row into a space (or the person's own rows when `spaceId` is empty); its id.
    QString insert(const QString& spaceId, const QString& table, const store::Values& values)
    {
        auto change = store::validateInsert(worker->schema(), table, values);
        if (!change)
            throw store::StoreException(change.error());
        if (!spaceId.isEmpty())
            change.value().ownerId = store::idToBytes(spaceId).value_or(QByteArray());
        worker->mutate({change.value()});
        return change.value().id;
    }
    store::ChangeBatch update(const QString& table, const QString& id, store::Values values)
    {
        values.insert(values.begin(), {QStringLiteral("id"), store::Value(id)});
        auto change = store::validateUpdate(worker->schema(), table, values);
        if (!change)
            throw store::StoreException(change.error());
        return worker->mutate({change.value()});
    }

    // Every row (deleted ones too) one owner holds in a table, id and every column, by id.
    QStringList dump(const QString& table, const QString& ownerId)
    {
        QStringList rows;
        auto st = worker->database().prepare(
            QStringLiteral("SELECT * FROM \"%1\" WHERE ownerId = ?1 ORDER BY id").arg(table));
        st->bind(1, ownerId);
        while (st->step()) {
            QStringList cols;
            for (int i = 0; i < st->columnCount(); ++i) {
                const store::Value v = st->value(i);
                if (const QString* s = std::get_if<QString>(&v))
                    cols << *s;
                else if (const double* d = std::get_if<double>(&v))
                    cols << QString::number(*d, 'g', 17);
                else if (const QByteArray* b = std::get_if<QByteArray>(&v))
                    cols << QString::fromLatin1(b->toHex());
                else
                    cols << QStringLiteral("null");
            }
            rows << cols.join(u'|');
        }
        return rows;
    }
    // How many rows of that owner the device holds over every data table.
    int rowsOf(const QString& ownerId)
    {
        int n = 0;
        for (const store::TableDef& t : worker->schema()) {
            auto st = worker->database().prepare(
                QStringLiteral("SELECT count(*) FROM \"%1\" WHERE ownerId = ?1").arg(t.name));
            st->bind(1, ownerId);
            if (st->step())
                n += int(st->integer(0));
        }
        return n;
    }
    // One column of a live row (any owner), or a null value when there is none.
    store::Value column(const QString& table, const QString& id, const QString& column)
    {
        auto st = worker->database().prepare(
            QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE id = ?1 AND isDeleted IS NOT 1")
                .arg(column, table));
        st->bind(1, id);
        return st->step() ? st->value(0) : store::Value();
    }

    // The device's database file and its log, as stored on disk now.
    QByteArray fileBytes() const
    {
        QByteArray all;
        const QString path = m_dir.filePath(store::kDatabaseFileName);
        for (const QString& name : {path, path + QStringLiteral("-wal")}) {
            QFile f(name);
            if (f.open(QIODevice::ReadOnly))
                all += f.readAll();
        }
        return all;
    }

    std::unique_ptr<store::StoreWorker> worker;
    std::unique_ptr<HouseholdSpaces> spaces;

private:
    void start(const QString& liveUrl)
    {
        store::StoreConfig config;
        config.databaseFolder = m_dir.path();
        config.relayUrlPreference = liveUrl;
        config.defaultRelayUrl = QString();
        if (!liveUrl.isEmpty())
            config.makeExtension = [](store::StoreWorker& w) {
                return makeHouseholdSyncExtension(w);
            };
        worker = std::make_unique<store::StoreWorker>(
            config,
            std::make_unique<store::FileCredentialStore>(m_dir.filePath("credentials.json")));
        worker->init();
    }
    void stop()
    {
        spaces.reset();
        if (worker)
            worker->shutdown();
        worker.reset();
    }

    QTemporaryDir m_dir;
    HouseholdSpaces::Clock m_now;
};

} // namespace pantrel::households::testing
