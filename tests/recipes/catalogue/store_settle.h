#pragma once
// Waiting for a real store's worker in tests.
#include "store/clock.h"
#include "store/store.h"
#include "store/store_worker.h"

#include <QTest>
#include <future>
#include <gtest/gtest.h>
#include <vector>

namespace pantrel::recipes {

// Waits until the worker has done what was queued before now, `rounds` times over: once
// for a batch, once more for each query run that batch's refresh asks for.
inline void settleStore(store::Store& store, int rounds = 1)
{
    static int settles = 0;
    for (int round = 0; round < rounds; ++round) {
        bool answered = false;
        // A query of its own each time: a loaded one would be answered from its rows.
        const QString key =
            store.createQuery(QStringLiteral("SELECT %1 AS settle").arg(++settles)).value();
        store.loadQuery(key, [&](const store::QueryRows&) { answered = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 10000));
        store.releaseQuery(key);
    }
}

// Applies changes as another device sends them: stamped by that device's clock, merged as
// one received batch on the worker. Fails the test when the worker refuses them.
inline void receiveFromDevice(store::Store& store, store::Clock& deviceClock,
                              const std::vector<store::Change>& changes)
{
    store::ChangeBatch batch;
    for (const store::Change& change : changes)
        batch.emplace_back(deviceClock.send(store::Clock::wallClockMs()), change);
    std::promise<QString> done;
    store.runOnWorker([&](store::StoreWorker& worker) {
        try {
            worker.applyReceived(batch);
            done.set_value({});
        } catch (const std::exception& e) {
            done.set_value(QString::fromUtf8(e.what()));
        }
    });
    auto answer = done.get_future();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        10000));
    EXPECT_EQ(answer.get(), QString());
}

} // namespace pantrel::recipes
