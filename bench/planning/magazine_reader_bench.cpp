// bench_magazine_reader PROFILE_DIR [PAGES] [RECIPES]: the Magazines page over a real profile
// (see generate_library), offscreen. Opens the reader on a magazine of the first RECIPES
// recipes (500 by default) that have photos, pages forward PAGES times (all by default) with
// the Right key, each turn given 380 ms, and reports the time between frames while turning
// (median, 95th percentile, maximum, frames over 50 ms), the longest event-loop pass, how
// many recipe pages and pictures exist at the end (pages far from the current one must be
// gone), and resident memory after the first turns and at the end.
#include "app/interface.h"
#include "recipes/catalogue/catalogue.h"
#include "store/credentials.h"
#include "store/store.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace pantrel;

namespace {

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
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void collect(QQuickItem* root, const QString& name, QList<QQuickItem*>& out)
{
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name)
            out.append(child);
        collect(child, name, out);
    }
}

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
        std::fprintf(stderr, "usage: %s PROFILE_DIR [PAGES] [RECIPES]\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const int wantedRecipes = argc > 3 ? std::atoi(argv[3]) : 500;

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
    const auto detach = qScopeGuard([&interface] { interface.detachStore(); });
    store.start();
    QQuickWindow* window = interface.load(QStringLiteral("/magazines"), nullptr);
    if (!window)
        return 1;
    window->resize(1200, 800);
    window->show();
    QObject* model = nullptr;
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
    const int pages =
        argc > 2 ? std::min<int>(std::atoi(argv[2]), int(ids.size())) : int(ids.size());
    QObject* loader = window->findChild<QObject*>(QStringLiteral("readerLoader"));
    if (!loader)
        return 1;
    loader->setProperty("magazine",
                        QVariantMap{{QStringLiteral("name"), QStringLiteral("Benchmark")},
                                    {QStringLiteral("kind"), QStringLiteral("automatic")},
                                    {QStringLiteral("recipeIds"), ids}});
    const long rssBeforeOpenKb = statusKb("VmRSS");
    QElapsedTimer opening;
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
    bool turning = false;
    std::vector<double> frameMs;
    QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (turning && lastFrameNs >= 0)
            frameMs.push_back(double(now - lastFrameNs) / 1e6);
        lastFrameNs = now;
    });
    longestPassMs = 0;
    long rssAfter10Kb = 0;
    int maxPagesAlive = 0;
    for (int i = 0; i < pages; ++i) {
        lastFrameNs = clock.nsecsElapsed();
        turning = true;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &press);
        QCoreApplication::sendEvent(window, &release);
        waitFor([] { return false; }, 380);
        turning = false;
        maxPagesAlive =
            std::max(maxPagesAlive, countItems(window, QStringLiteral("readerRecipePage")));
        if (i == 9)
            rssAfter10Kb = statusKb("VmRSS");
    }
    waitFor([] { return false; }, 500);
    const int pagesAlive = countItems(window, QStringLiteral("readerRecipePage"));
    int picturesLoaded = 0;
    {
        QList<QQuickItem*> pictures;
        collect(window->contentItem(), QStringLiteral("pictureCollage"), pictures);
        picturesLoaded = int(pictures.size());
    }
    const QString shots = qEnvironmentVariable("PANTREL_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        window->grabWindow().save(shots + QStringLiteral("/reader-bench-last-page.png"));

    std::vector<double> sorted = frameMs;
    std::sort(sorted.begin(), sorted.end());
    const auto over50 =
        std::count_if(sorted.begin(), sorted.end(), [](double v) { return v > 50; });
    std::printf("{\"recipes\": %lld, \"pagesTurned\": %d, \"position\": %d, \"openMs\": %.1f, "
                "\"frames\": %zu, \"frameMedianMs\": %.2f, \"frameP95Ms\": %.2f, "
                "\"frameMaxMs\": %.2f, \"framesOver50Ms\": %ld, \"longestPassMs\": %.1f, "
                "\"maxRecipePagesAlive\": %d, \"recipePagesAliveAtEnd\": %d, "
                "\"collagesAliveAtEnd\": %d, \"rssBeforeOpenMb\": %.0f, \"rssAfter10PagesMb\": %.0f, \"rssAtEndMb\": %.0f, "
                "\"peakRssMb\": %.0f}\n",
                qint64(ids.size()), pages, reader->property("position").toInt(), openMs,
                sorted.size(), sorted.empty() ? 0 : sorted[sorted.size() / 2],
                sorted.empty() ? 0 : sorted[sorted.size() * 95 / 100],
                sorted.empty() ? 0 : sorted.back(), long(over50), longestPassMs, maxPagesAlive,
                pagesAlive, picturesLoaded, rssBeforeOpenKb / 1024.0, rssAfter10Kb / 1024.0, statusKb("VmRSS") / 1024.0,
                statusKb("VmHWM") / 1024.0);
    return 0;
}
