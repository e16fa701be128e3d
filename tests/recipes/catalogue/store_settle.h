#pragma once
// Waiting for a real store's worker in tests.
#include "store/store.h"

#include <QTest>
#include <gtest/gtest.h>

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

} // namespace pantrel::recipes
