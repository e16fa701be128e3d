// bench_import_dialog ARCHIVE [BASELINE [sleep]]: the "Import Recipes" dialog inside the
// application, offscreen, over a real store in a temporary folder, importing ARCHIVE (for example
// the 1,000-recipe archive written by paprika_archive_generator). The event loop is driven here in
// passes and each pass is timed: the report gives the longest pass (how long the interface was
// blocked at most), the 99th percentile, the number of passes over 50 ms, the total time and the
// result. With BASELINE given, the same loop first runs idle for that many ms to show the machine's
// own noise. Each pass is also timed in the GUI thread's own CPU time: on a loaded machine a pass
// can last long because the thread waited for a core, not because it worked; the peak resident
// memory closes the report.
//
// The passes above never sleep: the GUI thread spins like no real event loop does, so the
// scheduler treats it as a CPU hog and any other busy thread (the import's own included)
// may hold it off a core mid-pass. With "sleep" the loop waits for events as the
// application's does, and what is timed instead is the lateness of a 5 ms precise timer:
// how long a tick (a key press, a frame) waited for the event loop.
#include "app/interface.h"
#include "frame/core/frame_controller.h"
#include "store/credentials.h"
#include "store/store.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <vector>

using namespace pantrel;

namespace {

std::vector<double> passes;
std::vector<double> cpuPasses; // the GUI thread's CPU time in each pass
bool sleeping = false;         // "sleep": wait for events, time the probe's lateness
constexpr int kProbeMs = 5;
QElapsedTimer probeClock;
qint64 lastTickNs = -1;

void startProbe(QObject* parent)
{
    auto* probe = new QTimer(parent);
    probe->setTimerType(Qt::PreciseTimer);
    probe->setInterval(kProbeMs);
    QObject::connect(probe, &QTimer::timeout, [] {
        const qint64 now = probeClock.nsecsElapsed();
        if (sleeping && lastTickNs >= 0) {
            passes.push_back(std::max(0.0, double(now - lastTickNs) / 1e6 - kProbeMs));
            static const bool trace = qEnvironmentVariableIsSet("BENCH_TRACE");
            if (trace && passes.back() > 50)
                std::fprintf(stderr, "late %.1f ms at %.1f s\n", passes.back(), double(now) / 1e9);
        }
        lastTickNs = now;
    });
    probeClock.start();
    probe->start();
}

void clearPasses()
{
    passes.clear();
    cpuPasses.clear();
    lastTickNs = -1;
}

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

bool waitFor(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > ms)
            return false;
        QElapsedTimer pass;
        pass.start();
        const double cpu = threadCpuMs();
        if (sleeping) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        } else {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            passes.push_back(double(pass.nsecsElapsed()) / 1e6);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        cpuPasses.push_back(threadCpuMs() - cpu);
    }
    return true;
}

void report(const char* label, std::vector<double> v, std::vector<double> cpu)
{
    std::sort(cpu.begin(), cpu.end());
    const long cpuOver = std::count_if(cpu.begin(), cpu.end(), [](double ms) { return ms > 50; });
    std::sort(v.begin(), v.end());
    const double worst = v.empty() ? 0 : v.back();
    const double p99 = v.empty() ? 0 : v[size_t(double(v.size() - 1) * 0.99)];
    const long over = std::count_if(v.begin(), v.end(), [](double ms) { return ms > 50; });
    std::printf("%s%s passes %zu longest_ms %.1f p99_ms %.2f over_50ms %ld longest_cpu_ms %.1f "
                "cpu_over_50ms %ld\n",
                label, sleeping ? "_sleep" : "", v.size(), worst, p99, over,
                cpu.empty() ? 0 : cpu.back(), cpuOver);
}

QObject* findObject(QQuickWindow* window, const QString& name)
{
    std::function<QObject*(QQuickItem*)> walk = [&](QQuickItem* item) -> QObject* {
        if (QObject* o = item->findChild<QObject*>(name))
            return o;
        for (QQuickItem* child : item->childItems())
            if (QObject* o = walk(child))
                return o;
        return nullptr;
    };
    return walk(window->contentItem());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s ARCHIVE [BASELINE_MS [sleep]]\n", argv[0]);
        return 2;
    }
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    sleeping = argc > 3 && QByteArray(argv[3]) == "sleep";
    startProbe(&application);
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = file.readAll();

    QTemporaryDir dir;
    store::StoreConfig config;
    config.databaseFolder = dir.path();
    store::Store store(config, std::make_unique<store::MemoryCredentialStore>());
    QMap<QString, QString> prefs;
    app::Interface interface(
        frame::PreferenceAccess{[&](const QString& k) { return prefs.value(k); },
                                [&](const QString& k, const QString& v) {
                                    prefs.insert(k, v);
                                    return true;
                                },
                                [&](const QString& k) { prefs.remove(k); }});
    interface.attachStore(store);
    store.start();
    if (!waitFor([&] { return store.isReady(); }, 10000))
        return 1;
    QQuickWindow* window = interface.load(QStringLiteral("/recipes"));
    if (!window)
        return 1;
    window->resize(1200, 800);
    window->show();
    waitFor([] { return false; }, 1500);

    if (argc > 2) {
        clearPasses();
        waitFor([] { return false; }, std::atoi(argv[2]));
        report("baseline_idle", passes, cpuPasses);
    }

    interface.frame().openImportDialog(QStringLiteral("file"));
    QObject* model = nullptr;
    waitFor([&] { return (model = findObject(window, QStringLiteral("fileImportModel"))); }, 5000);
    if (!model)
        return 1;
    bool chosen = false;
    QMetaObject::invokeMethod(model, "chooseFile", Q_RETURN_ARG(bool, chosen),
                              Q_ARG(QString, QFileInfo(file).fileName()), Q_ARG(QByteArray, bytes));
    if (!chosen)
        return 1;
    waitFor([] { return false; }, 300);

    clearPasses();
    QElapsedTimer total;
    total.start();
    QMetaObject::invokeMethod(model, "startImport");
    const bool done =
        waitFor([&] { return model->property("state").toString() == QStringLiteral("complete"); },
                30 * 60 * 1000);
    const double seconds = double(total.elapsed()) / 1000;
    report("import_dialog", passes, cpuPasses);
    std::printf("import_seconds %.1f done %d imported %d failed %d\n", seconds, done ? 1 : 0,
                model->property("imported").toInt(), model->property("failed").toInt());
    // Writes still waiting for the store's worker when the dialog says it is done: a
    // writer that outruns the database piles them up in memory.
    QElapsedTimer settle;
    settle.start();
    qint64 lastApplied = 0;
    QObject::connect(&store, &store::Store::batchApplied, [&] { lastApplied = settle.elapsed(); });
    waitFor([&] { return settle.elapsed() - lastApplied > 1000; }, 10 * 60 * 1000);
    std::printf("store_settled_seconds %.1f\n", double(lastApplied) / 1000);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak_rss_mb %.0f\n", double(usage.ru_maxrss) / 1024);
    interface.detachStore();
    return done ? 0 : 1;
}
