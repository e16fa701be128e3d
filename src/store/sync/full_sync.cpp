/*
 * Reconciles the worker's owners with a relay by running passes over one connection inside a local
 * event loop, and returns once that loop quits. Signals drive it: the opened connection starts the
 * first pass, each message is routed to a session by the owner it names, and the last pending
 * owner to complete ends the pass, which then starts another or quits. The lambdas share the
 * sessions, the owner sets and the pass count as locals of the call.
 */
#include "store/sync/full_sync.h"

#include "store/sqlite/result.h"
#include "store/sync/protocol/sync_error.h"
#include "store/sync/protocol/sync_message.h"
#include "store/sync/relay_transport.h"
#include "store/sync/sync_session.h"

#include <QEventLoop>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <vector>

namespace pantrel::store::sync {

namespace {

constexpr int kMaxPasses = 6;

} // namespace

FullSyncResult syncEveryOwner(StoreWorker& worker, const QString& address, int timeoutMs,
                              const std::function<bool(const QSet<QByteArray>&)>& afterPass)
{
    FullSyncResult result;
    // Sessions stay from one pass to the next, so the totals summed at the end cover the whole
    // run.
    std::vector<std::unique_ptr<SyncSession>> sessions;
    RelayTransport transport{QUrl(address)};
    // Declared after the transport and so destroyed before it: as the context object of the
    // connections below, it cuts them off before the transport is torn down.
    QEventLoop loop;
    QSet<QByteArray> pending, completed;
    bool failed = false;
    int passes = 0;

    auto fail = [&](const QString& reason) {
        // The first reason wins; a later timeout or lost connection must not replace it.
        if (failed)
            return;
        failed = true;
        result.failure = reason;
        loop.quit();
    };
    auto sessionOf = [&](const QByteArray& id) -> SyncSession* {
        for (const auto& s : sessions)
            if (s->ownerId() == id)
                return s.get();
        return nullptr;
    };
    // Sessions for owners the worker holds now; every session starts a round.
    auto startPass = [&] {
        ++passes;
        // The worker's own owner is registered with the transport before the loop runs, so only
        // spaces need addUser here.
        if (!sessionOf(worker.owner().idBytes))
            sessions.push_back(std::make_unique<SyncSession>(worker));
        for (const SpaceOwner& space : worker.spaces())
            if (space.syncs() && !sessionOf(space.owner.idBytes)) {
                sessions.push_back(std::make_unique<SyncSession>(worker, space.owner));
                transport.addUser(space.owner.idBytes);
            }
        pending.clear();
        for (const auto& s : sessions) {
            pending.insert(s->ownerId());
            transport.send(s->initialRequest());
        }
    };
    // A space that arrived with this pass (from the person's other device) has no session yet.
    auto newSpaces = [&] {
        for (const SpaceOwner& space : worker.spaces())
            if (space.syncs() && !sessionOf(space.owner.idBytes))
                return true;
        return false;
    };
    auto endPass = [&] {
        // The callback runs before the search for new spaces, so a space it adds to the worker is
        // found as well.
        bool again = afterPass && afterPass(completed);
        again = newSpaces() || again;
        completed.clear();
        // startPass has already counted the pass that just ended, so with a limit of 6 the sixth
        // pass is the last, whatever is still wanted.
        if (!again || passes >= kMaxPasses) {
            loop.quit();
            return;
        }
        try {
            startPass();
        } catch (const std::exception& e) {
            fail(QString::fromUtf8(e.what()));
        }
    };

    QObject::connect(&transport, &RelayTransport::opened, &loop, [&] {
        try {
            startPass();
        } catch (const std::exception& e) {
            fail(QString::fromUtf8(e.what()));
        }
    });
    // One attempt only: a command that waits for ever helps nobody.
    QObject::connect(&transport, &RelayTransport::connectionLost, &loop, fail);
    QObject::connect(
        &transport, &RelayTransport::messageReceived, &loop, [&](const QByteArray& bytes) {
            const auto owner = peekOwnerId(bytes);
            SyncSession* session =
                owner ? sessionOf(QByteArray(reinterpret_cast<const char*>(owner->data()),
                                             qsizetype(owner->size())))
                      : nullptr;
            if (!session)
                session = sessions.front().get(); // refuses it
            try {
                const SyncSession::Outcome outcome = session->receive(bytes);
                if (outcome.answer)
                    transport.send(*outcome.answer);
                // remove() is true only the first time an owner completes in a pass, so a repeated
                // completion cannot end the pass twice.
                if (outcome.complete && pending.remove(session->ownerId())) {
                    completed.insert(session->ownerId());
                    if (pending.isEmpty())
                        endPass();
                }
            } catch (const SyncError& e) {
                fail(e.name() +
                     (e.detail().isEmpty() ? QString() : QStringLiteral(": ") + e.detail()));
            } catch (const StoreException& e) {
                fail(e.error().toString());
            }
        });
    // One timer covers the whole run, not each pass.
    QTimer::singleShot(timeoutMs, &loop,
                       [&] { fail(QStringLiteral("the relay did not finish in time")); });
    transport.addUser(worker.owner().idBytes);
    loop.exec();
    // Also reached after a failure, so the counts then tell what was exchanged up to that point.
    for (const auto& s : sessions) {
        result.sent += s->changesSent();
        result.received += s->changesReceived();
        transport.removeUser(s->ownerId());
    }
    return result;
}

} // namespace pantrel::store::sync
