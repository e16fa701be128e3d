// bench_catalogue_refresh PROFILE_DIR edit [EDITS]
//   The library page over a real profile (see generate_library), offscreen. Once the catalogue
//   is loaded and indexed, renames the recipe of the first card EDITS times (9 by default)
//   and reports, per edit, the time from the write until the card shows the new title and how
//   long the store's worker was busy for it (the write's merge plus the query runs it caused).
// bench_catalogue_refresh PROFILE_DIR import keyed|whole [RECIPES] [PER_BATCH]
//   Without a window: the catalogue over the profile, then RECIPES (1,000 by default) recipes
//   written PER_BATCH (10 by default) to a batch, as an import writes them; reports the store
//   worker's time spent bringing the catalogue's queries up to date. "whole" runs the queries
//   whole after every batch, as before they could be refreshed by key. Writes to the profile:
//   run it on a copy.
#include "app/interface.h"
#include "library_profile.h"
#include "recipes/catalogue/catalogue.h"
#include "recipes/catalogue/catalogue_feed.h"
#include "store/credentials.h"
#include "store/sqlite/database.h"
#include "store/store.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <algorithm>
#include <cstdio>
#include <future>
#include <vector>

using namespace pantrel;

namespace {

// Polls the condition on the calling thread and pumps Qt's events between checks, because no event
// loop runs in this program. The condition is tested before the time, so one that already holds
// returns true at once even with ms = 0. Passing a condition that is always false turns the call
// into a pause during which events still run.
bool waitFor(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        // processEvents leaves deleteLater() requests alone when no event loop is running, so they
        // are delivered here. Otherwise items released by the scene would pile up during the run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// Reads the counters on the worker thread and blocks until they arrive, without processing events
// meanwhile. The promise is shared so that the posted callable keeps it alive until the value is
// set. Callers take one reading before and one after, and work with the differences.
store::StoreWorker::QueryRunStats workerStats(store::Store& store)
{
    auto done = std::make_shared<std::promise<store::StoreWorker::QueryRunStats>>();
    auto answer = done->get_future();
    store.runOnWorker([done](store::StoreWorker& w) { done->set_value(w.queryRunStats()); });
    return answer.get();
}

// Sorts its own copy, so the caller's order is kept. With an even count it takes the upper of the
// two middle values: {1, 2, 3, 4} gives index 2, thus 3.
double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Depth-first search of the visual tree. A hidden card of the same recipe is passed over and the
// search goes on, so the result is one the window can actually draw. Null means no such card
// exists at the moment.
QQuickItem* findCard(QQuickItem* item, const QString& recipeId)
{
    if (item->objectName() == QLatin1String("recipeCard") &&
        item->property("recipeId").toString() == recipeId && item->isVisible())
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findCard(child, recipeId))
            return found;
    return nullptr;
}

int benchEdits(const QString& dir, int edits)
{
    QMap<QString, QString> prefs;
    // Preferences live only in the local map: each run starts with none and leaves none behind.
    // The map is declared first because these callbacks refer to it for as long as the interface
    // exists.
    app::Interface interface({[&](const QString& k) { return prefs.value(k); },
                              [&](const QString& k, const QString& v) {
                                  prefs.insert(k, v);
                                  return true;
                              },
                              [&](const QString& k) { prefs.remove(k); }});
    store::StoreConfig config;
    config.databaseFolder = dir;
    store::Store store(
        config, std::make_unique<store::FileCredentialStore>(store::profileCredentialFile(dir)));
    interface.attachStore(store);
    // Declared after the store and the interface, so on every return path it detaches before
    // either of them is destroyed.
    const auto detach = qScopeGuard([&interface] { interface.detachStore(); });
    store.start();
    QQuickWindow* window = interface.load(QStringLiteral("/recipes"), nullptr);
    if (!window)
        return 1;
    window->show();
    recipes::RecipeCatalogue* catalogue = interface.catalogue();
    // Both the load and the indexing must be over, or their work would be counted in the first
    // edit. The limit is 15 minutes.
    if (!waitFor([&] { return catalogue->hasFullLoad() && !catalogue->isIndexing(); }, 900000))
        return 1;
    // A pause of half a second for the page to settle and create its cards; the false result is
    // expected.
    waitFor([] { return false; }, 500);
    const QString id = catalogue->recipeIdsByTitle().value(0);
    const QString original = catalogue->getSummary(id)->title;
    if (!findCard(window->contentItem(), id)) {
        std::fprintf(stderr, "no card shows the first recipe\n");
        return 1;
    }
    int frames = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, [&] { ++frames; });
    std::vector<double> shownMs, busyMs, refreshMs, catalogueMs;
    for (int i = 0; i < edits; ++i) {
        // Titles that keep the recipe first in alphabetical order, so its card stays in view.
        const QString title = QStringLiteral("   %1 %2").arg(original).arg(i);
        // Read before the clock starts, so the round trip to the worker is not part of the edit's
        // time.
        const auto before = workerStats(store);
        QElapsedTimer clock;
        clock.start();
        if (!store.update(QStringLiteral("recipes"), {{"id", id}, {"title", title}}))
            return 1;
        // Shown: the card holds the new title and a frame has been drawn since.
        int framesAtText = -1;
        double inCatalogueMs = -1;
        // The card is looked up afresh on each poll, since the view may replace it while it
        // refreshes. If the title is first seen when 12 frames have been swapped, the wait ends
        // once the count reaches 13.
        const bool shown = waitFor(
            [&] {
                if (inCatalogueMs < 0 && catalogue->getSummary(id)->title == title)
                    inCatalogueMs = double(clock.nsecsElapsed()) / 1e6;
                QQuickItem* card = findCard(window->contentItem(), id);
                if (framesAtText < 0 && card && card->property("title").toString() == title)
                    framesAtText = frames;
                return framesAtText >= 0 && frames > framesAtText;
            },
            10000);
        if (!shown) {
            QQuickItem* card = findCard(window->contentItem(), id);
            std::fprintf(stderr,
                         "the card never showed the new title (catalogue: \"%s\", card: %s)\n",
                         qPrintable(catalogue->getSummary(id)->title),
                         card ? qPrintable(card->property("title").toString()) : "none");
            // Tells the failures apart: -1 for the text means the card never had the title, a
            // count means no frame followed it. A catalogue time of -1 means the title did not
            // even get that far.
            std::fprintf(stderr, "frames %d, at text %d, in catalogue after %.0f ms\n", frames,
                         framesAtText, inCatalogueMs);
            return 1;
        }
        shownMs.push_back(double(clock.nsecsElapsed()) / 1e6);
        catalogueMs.push_back(inCatalogueMs);
        // Work that goes on after the frame still belongs to this edit, so the worker gets 300 ms
        // before the second reading. The shown time is already recorded and does not include this
        // pause.
        waitFor([] { return false; }, 300);
        const auto after = workerStats(store);
        // The counters are running totals in nanoseconds: a merge total going from 2,000,000 to
        // 5,000,000 adds 3 ms.
        busyMs.push_back(double(after.mutateNs - before.mutateNs + after.keyedNs - before.keyedNs +
                                after.fullNs - before.fullNs) /
                         1e6);
        if (qEnvironmentVariableIsSet("PANTREL_BENCH_VERBOSE"))
            std::fprintf(
                stderr, "edit %d: full %d (%.0f ms), keyed %d (%.0f ms), skips %d, merge %.1f ms\n",
                i, after.fullRuns - before.fullRuns, (after.fullNs - before.fullNs) / 1e6,
                after.keyedRuns - before.keyedRuns, (after.keyedNs - before.keyedNs) / 1e6,
                after.keyedSkips - before.keyedSkips, (after.mutateNs - before.mutateNs) / 1e6);
        // The same sum without the merge, leaving the query runs alone.
        refreshMs.push_back(double(after.keyedNs - before.keyedNs + after.fullNs - before.fullNs) /
                            1e6);
    }
    // Puts the original title back, then keeps events running for a moment before the store is
    // torn down.
    store.update(QStringLiteral("recipes"), {{"id", id}, {"title", original}});
    waitFor([] { return false; }, 500);
    std::printf("{\"recipes\": %d, \"edits\": %d, \"shownMedianMs\": %.1f, \"shownMaxMs\": %.1f, "
                "\"workerBusyMedianMs\": %.2f, \"workerBusyMaxMs\": %.2f, "
                "\"refreshMedianMs\": %.2f, \"inCatalogueMedianMs\": %.1f}\n",
                int(catalogue->recipeIdsByTitle().size()), edits, median(shownMs),
                *std::max_element(shownMs.begin(), shownMs.end()), median(busyMs),
                *std::max_element(busyMs.begin(), busyMs.end()), median(refreshMs),
                median(catalogueMs));
    return 0;
}

// Measures only what the import causes: the feed has finished its first load before the baseline
// count and counters are taken.
int benchImport(const QString& dir, bool keyed, int count, int perBatch)
{
    store::StoreConfig config;
    config.databaseFolder = dir;
    store::Store store(
        config, std::make_unique<store::FileCredentialStore>(store::profileCredentialFile(dir)));
    store.start();
    if (!waitFor([&] { return store.isReady(); }, 60000))
        return 1;
    recipes::RecipeCatalogue catalogue;
    catalogue.setBackgroundIndexing(true);
    // A limit of 0 is what selects the whole mode. The feed is declared last, so it is destroyed
    // before the store and catalogue it was given.
    recipes::CatalogueFeed feed(store, catalogue, nullptr, keyed ? recipes::kKeyedRefreshLimit : 0);
    if (!waitFor([&] { return feed.isLoaded(); }, 900000))
        return 1;
    const int before = int(catalogue.recipeIdsByTitle().size());
    const auto start = workerStats(store);
    QElapsedTimer clock;
    clock.start();
    bench::LibraryProfileOptions options;
    options.recipes = count;
    options.batchSize = perBatch;
    // Fixed, so keyed and whole runs are given the same seed.
    options.seed = 7;
    const QString error = bench::writeLibrary(store, options);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // The catalogue catches up through events after the writing returns: from 10,000 recipes, an
    // import of 1,000 waits for 11,000. If time runs out the report is still printed, and its
    // "imported" figure is the growth actually seen.
    waitFor([&] { return int(catalogue.recipeIdsByTitle().size()) >= before + count; }, 900000);
    const double totalMs = double(clock.nsecsElapsed()) / 1e6;
    const auto end = workerStats(store);
    std::printf("{\"mode\": \"%s\", \"recipesBefore\": %d, \"imported\": %d, \"perBatch\": %d, "
                "\"catalogueRefreshMs\": %.0f, \"fullRuns\": %d, \"keyedRuns\": %d, "
                "\"mergeMs\": %.0f, \"wallMs\": %.0f}\n",
                keyed ? "keyed" : "whole", before,
                int(catalogue.recipeIdsByTitle().size()) - before, perBatch,
                double(end.fullNs - start.fullNs + end.keyedNs - start.keyedNs) / 1e6,
                end.fullRuns - start.fullRuns, end.keyedRuns - start.keyedRuns,
                double(end.mutateNs - start.mutateNs) / 1e6, totalMs);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROFILE_DIR edit [EDITS] | import keyed|whole [N] [PER]\n",
                     argv[0]);
        return 2;
    }
    // Must precede the application object, which picks its platform plugin when constructed. A
    // value set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const QString mode = QString::fromLocal8Bit(argv[2]);
    // Prints a query plan instead of measuring: of the live recipes' keyed query, or of the
    // deleted recipes' one if any further argument is given.
    if (mode == QLatin1String("plan")) {
        // The narrowed query's plan, as SQLite chooses it on this profile.
        store::StoreConfig config;
        config.databaseFolder = dir;
        store::Store store(config, std::make_unique<store::FileCredentialStore>(
                                       store::profileCredentialFile(dir)));
        store.start();
        waitFor([&] { return store.isReady(); }, 60000);
        const QString sql = QStringLiteral("EXPLAIN QUERY PLAN ") +
                            (argc > 3 ? recipes::deletedRecipesRefresh().keyedSql
                                      : recipes::liveRecipesRefresh().keyedSql);
        auto done = std::make_shared<std::promise<void>>();
        store.runOnWorker([sql, done](store::StoreWorker& w) {
            auto st = w.database().prepare(sql);
            // EXPLAIN QUERY PLAN describes the query without running it, so the one-key JSON array
            // merely fills the parameter. The columns printed below are the step's id, its
            // parent's id and the description.
            st->bind(1, QStringLiteral("[\"x\"]"));
            while (st->step())
                std::printf("%s %s %s\n", qPrintable(st->text(0)), qPrintable(st->text(1)),
                            qPrintable(st->text(3)));
            done->set_value();
        });
        // The lambda prints from the worker thread, so the store must not go away until it has
        // finished.
        done->get_future().wait();
        return 0;
    }
    if (mode == QLatin1String("edit"))
        return benchEdits(dir, argc > 3 ? std::atoi(argv[3]) : 9);
    // Only the exact word "keyed" selects keyed refreshes; any other word runs the whole mode.
    // Without that word the call ends as an unknown mode.
    if (mode == QLatin1String("import") && argc > 3)
        return benchImport(dir, QString::fromLocal8Bit(argv[3]) == QLatin1String("keyed"),
                           argc > 4 ? std::atoi(argv[4]) : 1000,
                           argc > 5 ? std::atoi(argv[5]) : 10);
    std::fprintf(stderr, "unknown mode\n");
    return 2;
}
