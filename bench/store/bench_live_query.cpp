// A live query over 10,000 recipes: after one row changes, the time until the list model
// has signalled that one row.
#include "bench_main.h"
#include "store/credentials.h"
#include "store/live_query_model.h"
#include "store/store.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace pantrel::store;

namespace {

// The store, rows and model are set up before the timed loop, so an iteration covers one update
// and the wait for its signal.
void BM_RefreshAfterOneChange(benchmark::State& state)
{
    QTemporaryDir dir;
    StoreConfig config;
    config.databaseFolder = dir.path();
    Store store(config, std::make_unique<MemoryCredentialStore>());
    store.start();
    if (!QTest::qWaitFor([&] { return store.isReady(); }, 30000))
        state.SkipWithError("the store did not start");
    std::vector<QString> ids;
    // Zero-padded titles sort in insertion order ("Recipe 00009" before "Recipe 00010"), so ids[n]
    // is the id of model row n. The row check in the loop depends on this.
    for (int i = 0; i < 10000; ++i)
        ids.push_back(
            store
                .insert("recipes",
                        {{"title", QStringLiteral("Recipe %1").arg(i, 5, 10, QChar(u'0'))},
                         {"method", QStringLiteral("<p>Cook.</p>")},
                         {"rating", double(i % 11)},
                         {"url", QStringLiteral("https://example.org/%1").arg(i)}})
                .value());
    const QueryKey key = store
                             .createQuery("SELECT id, title, rating, url FROM recipes WHERE "
                                          "isDeleted IS NOT 1 ORDER BY title")
                             .value();
    LiveQueryModel model(&store, key);
    if (!QTest::qWaitFor([&] { return model.rowCount() == 10000; }, 60000))
        state.SkipWithError("the query did not load");

    int round = 0;
    for (auto _ : state) {
        // 7919 shares no factor with 10000, so rows jump about without repeating: 0, 7919, 5838.
        const int row = (round * 7919) % 10000;
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Initial ratings are whole numbers, so the added half makes every update a real change;
        // row 0 goes from 0 to 0.5.
        store.update("recipes", {{"id", ids[size_t(row)]}, {"rating", double(round % 11) + 0.5}});
        // Sleeps between events instead of spinning, with no time limit of its own.
        while (changed.isEmpty())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Argument 0 of dataChanged is the top left index of the changed range.
        if (changed.size() != 1 || changed[0][0].value<QModelIndex>().row() != row)
            state.SkipWithError("the model did not signal exactly the changed row");
        ++round;
    }
}

} // namespace

BENCHMARK(BM_RefreshAfterOneChange)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30)
    ->Repetitions(3)
    ->ReportAggregatesOnly();

PANTREL_BENCHMARK_MAIN()
