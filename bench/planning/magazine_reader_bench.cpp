// bench_magazine_reader PROFILE_DIR [PAGES] [RECIPES] [TURN_MS]: the Magazines page over a real
// profile (see generate_library), offscreen. Opens the reader on a magazine of the first
// RECIPES recipes (500 by default) that have photos, pages forward PAGES times (all by default)
// with the Right key, each turn given TURN_MS (380 by default: the 350 ms slide and hardly a
// pause) of a sleeping event loop, and reports:
//   the time between frames while turning (median, 95th percentile, maximum, frames over
//   50 ms) and the GUI thread's processor time per frame (the work done for one frame, which
//   the shared machine's other loads do not stretch), with the longest render of one frame;
//   the process's processor time while paging (decoding threads included);
//   how many recipe pages exist (pages far from the current one must be gone);
//   resident memory before opening and every 25 pages (memory must level off), with the two
//   bounded caches it holds: SQLite's memory (the store's page cache, which the photos'
//   rows pass through) and the image provider's decoded pictures.
#include "app/interface.h"
#include "recipes/catalogue/catalogue.h"
#include "recipes/library/ui/recipe_image_provider.h"
#include "recipes/library/ui/thumbnail_cache.h"
#include "store/credentials.h"
#include "store/store.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMap>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sqlite3.h>
#include <sys/resource.h>
#include <vector>

using namespace pantrel;

namespace {

// Looks up one field of the process status by name. A line such as "VmRSS:   2048 kB" is cut after
// the colon, trimmed and split at the space, giving 2048. The result is -1 when the file cannot be
// opened or has no such field.
long statusKb(const char* name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The colon makes the whole field name match, not just the beginning of a longer one.
    const QByteArray prefix = QByteArray(name) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLong();
    return -1;
}

// Counts the calling thread only, so a difference between two readings means something only if
// both were taken on the same thread.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// User plus system time of all threads in the process, so it can grow faster than the wall clock
// when several work at once.
double processCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// Lets the event loop run (sleeping when idle) for `ms`.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Times are in milliseconds and over50 is a count; all stay 0 when there are no samples.
struct Stats {
    double median = 0, p95 = 0, max = 0;
    long over50 = 0;
};

// Takes a copy because it sorts. The median is the upper middle value for an even count: index 2
// of 4.
Stats statsOf(std::vector<double> v)
{
    Stats s;
    if (v.empty())
        return s;
    std::sort(v.begin(), v.end());
    s.median = v[v.size() / 2];
    // The integer index stays below the size: 95 for 100 samples, 0 for a single one.
    s.p95 = v[v.size() * 95 / 100];
    s.max = v.back();
    s.over50 = long(std::count_if(v.begin(), v.end(), [](double x) { return x > 50; }));
    return s;
}

// Polls without sleeping, unlike runFor, so it suits setup and not the measured turns. The
// condition is tested before the deadline, so one that already holds succeeds even with ms at 0. A
// long pass can overrun the limit, since time is checked only between passes.
bool waitFor(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // processEvents does not deliver deferred deletions, so without this line objects released
        // with deleteLater would stay alive during the wait.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// Walks the visual tree depth first and appends to out without clearing it. The root itself is not
// tested, and the search goes on below a match, so nested matches are found too.
void collect(QQuickItem* root, const QString& name, QList<QQuickItem*>& out)
{
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name)
            out.append(child);
        collect(child, name, out);
    }
}

// Counts the items that exist in the scene, whether visible or not.
int countItems(QQuickWindow* window, const QString& name)
{
    QList<QQuickItem*> out;
    collect(window->contentItem(), name, out);
    return int(out.size());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROFILE_DIR [PAGES] [RECIPES] [TURN_MS]\n", argv[0]);
        return 2;
    }
    // Both variables must be set before the application and its windows exist, as Qt reads them
    // when it starts up. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const int wantedRecipes = argc > 3 ? std::atoi(argv[3]) : 500;
    // A turn lasts at least 360 ms, the window in which slide frames are counted below, so that
    // the next key press cannot cut it short: 100 becomes 360.
    const int turnMs = argc > 4 ? std::max(360, std::atoi(argv[4])) : 380;

    // Preferences live in this map for the run only. It is declared before the interface because
    // the callbacks hold a reference to it.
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
    interface.attachStore(store);
    // Declared after the store, so on every return from here on the interface is detached before
    // the store is destroyed.
    const auto detach = qScopeGuard([&interface] { interface.detachStore(); });
    store.start();
    QQuickWindow* window = interface.load(QStringLiteral("/magazines"), nullptr);
    if (!window)
        return 1;
    window->resize(1200, 800);
    window->show();
    QObject* model = nullptr;
    // The model is looked up again on each pass because it may not exist yet. The limit is 15
    // minutes.
    if (!waitFor(
            [&] {
                QList<QQuickItem*> found;
                collect(window->contentItem(), QStringLiteral("magazinesModel"), found);
                model = window->findChild<QObject*>(QStringLiteral("magazinesModel"));
                return model && model->property("ready").toBool();
            },
            900000)) {
        std::fprintf(stderr, "the magazines never got ready\n");
        return 1;
    }
    QStringList ids;
    for (const recipes::RecipeSummary& s : interface.catalogue()->allSummaries()) {
        if (!s.imageIds.isEmpty() && ids.size() < wantedRecipes)
            ids.append(s.id);
    }
    // PAGES is capped at the number of recipes collected: 800 asked of 500 gives 500.
    const int pages =
        argc > 2 ? std::min<int>(std::atoi(argv[2]), int(ids.size())) : int(ids.size());
    QObject* loader = window->findChild<QObject*>(QStringLiteral("readerLoader"));
    if (!loader)
        return 1;
    // The recipe list is set before the loader is activated below, so it is already in place when
    // the reader is created.
    loader->setProperty("magazine",
                        QVariantMap{{QStringLiteral("name"), QStringLiteral("Benchmark")},
                                    {QStringLiteral("kind"), QStringLiteral("automatic")},
                                    {QStringLiteral("recipeIds"), ids}});
    const long rssBeforeOpenKb = statusKb("VmRSS");
    QElapsedTimer opening;
    // Started before activation, so openMs covers creating the reader as well as its opening.
    opening.start();
    loader->setProperty("active", true);
    QObject* reader = nullptr;
    waitFor(
        [&] {
            reader = window->findChild<QObject*>(QStringLiteral("magazineReader"));
            return reader && reader->property("opened").toBool();
        },
        10000);
    if (!reader)
        return 1;
    const double openMs = double(opening.nsecsElapsed()) / 1e6;

    QElapsedTimer clock;
    clock.start();
    qint64 lastFrameNs = -1;
    double lastFrameCpuMs = 0;
    bool turning = false;
    std::vector<double> frameMs, frameCpuMs;
    // Frames that end within the slide (360 ms of the key press).
    qint64 pressNs = 0;
    std::vector<double> slideFrameMs, slideFrameCpuMs;
    double renderStartCpu = 0, longestRenderCpuMs = 0;
    // Direct connections run these two slots on the thread that renders, at the moment of the
    // signal, so both ends of a render are read from the same thread's CPU clock.
    QObject::connect(
        window, &QQuickWindow::beforeRendering, window, [&] { renderStartCpu = threadCpuMs(); },
        Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::afterRendering, window,
        [&] {
            if (turning)
                longestRenderCpuMs = std::max(longestRenderCpuMs, threadCpuMs() - renderStartCpu);
        },
        Qt::DirectConnection);
    // Records the time since the previous frame, or since the key press for the first frame of a
    // turn. With a press at 1000 ms and swaps at 1016 and 1033, the samples are 16 and 17. The CPU
    // figure needs this slot to run on the GUI thread, where the paging loop sets lastFrameCpuMs.
    QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
        const qint64 now = clock.nsecsElapsed();
        const double cpu = threadCpuMs();
        if (turning && lastFrameNs >= 0) {
            frameMs.push_back(double(now - lastFrameNs) / 1e6);
            frameCpuMs.push_back(cpu - lastFrameCpuMs);
            // A frame ending 370 ms after the press counts in the overall figures but not in the
            // slide's.
            if (now - pressNs <= 360'000'000) {
                slideFrameMs.push_back(frameMs.back());
                slideFrameCpuMs.push_back(frameCpuMs.back());
            }
        }
        // Updated even when no turn is being measured, so the marks follow the latest frame.
        lastFrameNs = now;
        lastFrameCpuMs = cpu;
    });
    // The cast is unchecked: the provider registered under this id must be a RecipeImageProvider.
    auto* provider = static_cast<recipes::RecipeImageProvider*>(
        interface.engine().imageProvider(QStringLiteral("recipe-image")));
    const recipes::ThumbnailCache& pictures = provider->cache();
    int maxPagesAlive = 0;
    QStringList rssSamples;
    const double cpuStart = processCpuMs();
    const double guiCpuStart = threadCpuMs();
    QElapsedTimer paging;
    paging.start();
    for (int i = 0; i < pages; ++i) {
        // Restarting the marks at the press keeps the pause between turns out of the samples. They
        // are taken before the events are sent, so the key handler's work falls into the first
        // frame.
        lastFrameNs = clock.nsecsElapsed();
        pressNs = lastFrameNs;
        lastFrameCpuMs = threadCpuMs();
        turning = true;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &press);
        QCoreApplication::sendEvent(window, &release);
        runFor(turnMs);
        // Cleared before the counting and sampling below, which therefore stay out of the frame
        // figures, though the paging totals include them.
        turning = false;
        maxPagesAlive =
            std::max(maxPagesAlive, countItems(window, QStringLiteral("readerRecipePage")));
        // Samples every 25 pages and after the last: 60 pages give samples at 25, 50 and 60. Each
        // is a JSON member keyed by page number, in whole megabytes.
        if ((i + 1) % 25 == 0 || i + 1 == pages)
            rssSamples.append(
                QStringLiteral("\"%1\": {\"rss\": %2, \"sqlite\": %3, \"pictures\": %4}")
                    .arg(i + 1)
                    .arg(double(statusKb("VmRSS")) / 1024.0, 0, 'f', 0)
                    .arg(double(sqlite3_memory_used()) / 1048576.0, 0, 'f', 0)
                    .arg(double(pictures.bytes()) / 1048576.0, 0, 'f', 0));
    }
    const double pagingMs = double(paging.nsecsElapsed()) / 1e6;
    const double cpuMs = processCpuMs() - cpuStart;
    const double guiCpuMs = threadCpuMs() - guiCpuStart;
    // Gives the last turn time to settle, so the count at the end shows what stays alive at rest,
    // while maxPagesAlive holds the highest count seen right after a turn.
    runFor(500);
    const int pagesAlive = countItems(window, QStringLiteral("readerRecipePage"));
    int picturesLoaded = 0;
    {
        // Counts the collage items in the scene, not the pictures decoded for them.
        QList<QQuickItem*> collages;
        collect(window->contentItem(), QStringLiteral("pictureCollage"), collages);
        picturesLoaded = int(collages.size());
    }
    // Taken after the paging figures are closed, so it does not affect them; the peak memory is
    // read later and does include it.
    const QString shots = qEnvironmentVariable("PANTREL_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        window->grabWindow().save(shots + QStringLiteral("/reader-bench-last-page.png"));

    // What one page asks of the model when it is built (method and ingredient lines).
    std::vector<double> pageCpuMs;
    // The call runs directly on this thread, so its CPU clock covers the work. At most the first
    // 50 recipes are asked for, and the pages returned are dropped.
    for (int i = 0; i < std::min<int>(50, int(ids.size())); ++i) {
        const double before = threadCpuMs();
        QVariantMap page;
        QMetaObject::invokeMethod(model, "recipePage", Q_RETURN_ARG(QVariantMap, page),
                                  Q_ARG(QString, ids[i]));
        pageCpuMs.push_back(threadCpuMs() - before);
    }
    const Stats pageCpu = statsOf(pageCpuMs);
    const Stats wall = statsOf(frameMs);
    const Stats cpu = statsOf(frameCpuMs);
    const Stats slideWall = statsOf(slideFrameMs);
    const Stats slideCpu = statsOf(slideFrameCpuMs);
    // Prints one JSON object on a single line. pagesTurned is the number of key presses sent,
    // while position is read back from the reader and shows where it really stands. The peak comes
    // from the process's high-water mark, so it covers startup and opening as well as paging.
    std::printf(
        "{\"recipes\": %lld, \"turnMs\": %d, \"pagesTurned\": %d, \"position\": %d, \"openMs\": "
        "%.1f, "
        "\"frames\": %zu, \"frameMedianMs\": %.2f, \"frameP95Ms\": %.2f, \"frameMaxMs\": %.2f, "
        "\"framesOver50Ms\": %ld, \"frameCpuMedianMs\": %.2f, \"frameCpuP95Ms\": %.2f, "
        "\"frameCpuMaxMs\": %.2f, \"framesCpuOver50Ms\": %ld, \"slideFrames\": %zu, "
        "\"slideFrameMaxMs\": %.2f, \"slideFramesOver50Ms\": %ld, \"slideFrameCpuP95Ms\": %.2f, "
        "\"slideFrameCpuMaxMs\": %.2f, \"longestRenderCpuMs\": %.1f, "
        "\"recipePageCpuMedianMs\": %.2f, \"pagingMs\": %.0f, \"pagingCpuMs\": %.0f, "
        "\"pagingGuiThreadCpuMs\": %.0f, "
        "\"maxRecipePagesAlive\": %d, \"recipePagesAliveAtEnd\": %d, \"collagesAliveAtEnd\": %d, "
        "\"rssBeforeOpenMb\": %.0f, \"memoryMbAfterPages\": {%s}, \"peakRssMb\": %.0f}\n",
        qint64(ids.size()), turnMs, pages, reader->property("position").toInt(), openMs,
        frameMs.size(), wall.median, wall.p95, wall.max, wall.over50, cpu.median, cpu.p95, cpu.max,
        cpu.over50, slideFrameMs.size(), slideWall.max, slideWall.over50, slideCpu.p95,
        slideCpu.max, longestRenderCpuMs, pageCpu.median, pagingMs, cpuMs, guiCpuMs, maxPagesAlive,
        pagesAlive, picturesLoaded, double(rssBeforeOpenKb) / 1024.0,
        qPrintable(rssSamples.join(QStringLiteral(", "))), double(statusKb("VmHWM")) / 1024.0);
    return 0;
}
