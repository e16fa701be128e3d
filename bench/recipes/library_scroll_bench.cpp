// library_scroll_bench PROFILE_DIR: the library page over a real profile (see
// generate_library), offscreen. Reports the time from process start to the first frame that
// shows recipe cards, then scrolls the grid from top to bottom in steps of half a viewport
// and reports each frame's time (setting contentY to the frame being swapped), the time until
// the catalogue's full load is indexed (search ready), the longest event loop pass after the
// grid was drawn, and the peak resident memory. The scroll starts at the first frame, while
// the catalogue's full load still runs, unless PANTREL_SCROLL_AFTER_LOAD=1.
#include "app/interface.h"
#include "recipes/catalogue/catalogue.h"
#include "store/credentials.h"
#include "store/store.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <vector>

using namespace pantrel;

namespace {

// One "Name:   123 kB" figure of /proc/self/status, in kB.
long statusKb(const char* name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(name) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLong();
    return -1;
}

long peakResidentKb()
{
    return statusKb("VmHWM");
}

// Bytes handed out by malloc and not freed, in MB.
double heapInUseMb()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / 1048576.0;
}

// The longest single pass of the event loop seen so far, in ms: how long the GUI thread was
// busy with one piece of work (a frame, a catalogue update) while the benchmark waited.
double longestPassMs = 0;

bool waitFor(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > ms)
            return false;
        QElapsedTimer pass;
        pass.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        longestPassMs = std::max(longestPassMs, double(pass.nsecsElapsed()) / 1e6);
        // Outside exec() nothing runs deleteLater(): delegates the grid releases would live on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROFILE_DIR [STEP_FRACTION]\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const double stepFraction = argc > 2 ? std::atof(argv[2]) : 0.5;

    QMap<QString, QString> prefs;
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
    interface.attachStore(store, dir);
    const auto detach = qScopeGuard([&interface] { interface.detachStore(); });
    store.start();
    QQuickWindow* window = interface.load(QStringLiteral("/recipes"), nullptr);
    if (!window)
        return 1;
    window->show();
    QQuickItem* grid = window->findChild<QQuickItem*>(QStringLiteral("recipeGrid"));
    if (!grid)
        return 1;

    int frames = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, [&] { ++frames; });
    // First frame drawn after the grid has its rows.
    if (!waitFor([&] { return grid->property("count").toInt() > 0; }, 900000)) {
        std::fprintf(stderr, "the grid got no rows\n");
        return 1;
    }
    const int before = frames;
    waitFor([&] { return frames > before; }, 10000);
    const double gridDrawnMs = double(sinceStart.nsecsElapsed()) / 1e6;
    longestPassMs = 0;
    recipes::RecipeCatalogue* catalogue = interface.catalogue();
    double searchReadyMs = -1;
    auto noteSearchReady = [&] {
        if (searchReadyMs < 0 && catalogue->hasFullLoad() && !catalogue->isIndexing())
            searchReadyMs = double(sinceStart.nsecsElapsed()) / 1e6;
    };
    QObject::connect(catalogue, &recipes::RecipeCatalogue::changed, noteSearchReady);
    QObject::connect(catalogue, &recipes::RecipeCatalogue::indexChanged, noteSearchReady);
    noteSearchReady();
    const int rows = grid->property("count").toInt();
    const long peakAtGridKb = peakResidentKb();
    // PANTREL_SCREENSHOT_DIR: what the first frame with cards showed.
    const QString shots = qEnvironmentVariable("PANTREL_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        window->grabWindow().save(shots + QStringLiteral("/library-start-grid.png"));
        waitFor([] { return false; }, 500);
        window->grabWindow().save(shots + QStringLiteral("/library-start-grid-500ms.png"));
    }

    // Scroll top to bottom: one contentY step, then the frame it causes.
    std::vector<double> frameMs;
    const double height = grid->height();
    const double step = height * stepFraction;
    // PANTREL_SCROLL_AFTER_LOAD=1: scroll once search is ready (the catalogue fully loaded and
    // indexed) rather than from the first frame on, while the full load still runs.
    if (qEnvironmentVariableIntValue("PANTREL_SCROLL_AFTER_LOAD") == 1)
        waitFor([&] { return searchReadyMs >= 0; }, 900000);
    grid->setProperty("contentY", 0.0);
    waitFor([&] { return false; }, 200);
    for (double y = step;; y += step) {
        const double end = grid->property("contentHeight").toDouble() - height;
        const double target = std::min(y, end);
        const int seen = frames;
        QElapsedTimer t;
        t.start();
        grid->setProperty("contentY", target);
        if (!waitFor([&] { return frames > seen; }, 5000))
            break;
        frameMs.push_back(double(t.nsecsElapsed()) / 1e6);
        if (frameMs.back() > 50)
            std::fprintf(stderr, "slow frame: %.1f ms at %.0f ms since start (search %s)\n",
                         frameMs.back(), double(sinceStart.nsecsElapsed()) / 1e6,
                         searchReadyMs < 0 ? "not ready" : "ready");
        if (target >= end)
            break;
    }
    waitFor([&] { return searchReadyMs >= 0; }, 900000);
    std::vector<double> sorted = frameMs;
    std::sort(sorted.begin(), sorted.end());
    const auto over50 =
        std::count_if(sorted.begin(), sorted.end(), [](double v) { return v > 50; });
    std::printf("{\"recipes\": %d, \"gridDrawnMs\": %.0f, \"searchReadyMs\": %.0f, "
                "\"longestPassMs\": %.1f, \"frames\": %zu, \"frameMedianMs\": %.2f, "
                "\"frameP95Ms\": %.2f, \"frameMaxMs\": %.2f, \"framesOver50Ms\": %ld, "
                "\"peakRssAtGridMb\": %.0f, \"peakRssMb\": %.0f, \"anonRssAtEndMb\": %.0f, "
                "\"heapInUseAtEndMb\": %.0f}\n",
                rows, gridDrawnMs, searchReadyMs, longestPassMs, sorted.size(),
                sorted.empty() ? 0 : sorted[sorted.size() / 2],
                sorted.empty() ? 0 : sorted[sorted.size() * 95 / 100],
                sorted.empty() ? 0 : sorted.back(), long(over50), peakAtGridKb / 1024.0,
                peakResidentKb() / 1024.0, statusKb("RssAnon") / 1024.0, heapInUseMb());
    return 0;
}
