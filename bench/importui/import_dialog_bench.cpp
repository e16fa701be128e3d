// bench_import_dialog ARCHIVE [BASELINE]: the "Import Recipes" dialog inside the application,
// offscreen, over a real store in a temporary folder, importing ARCHIVE (for example the
// 1,000-recipe archive written by paprika_archive_generator). The event loop is driven here
// in passes and each pass is timed: the report gives the longest pass (how long the interface
// was blocked at most), the 99th percentile, the number of passes over 50 ms, the total time
// and the result. With BASELINE given, the same loop first runs idle for that many ms to show
// the machine's own noise.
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
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace pantrel;

namespace {

std::vector<double> passes;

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
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        passes.push_back(double(pass.nsecsElapsed()) / 1e6);
    }
    return true;
}

void report(const char* label, std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const double worst = v.empty() ? 0 : v.back();
    const double p99 = v.empty() ? 0 : v[size_t(double(v.size() - 1) * 0.99)];
    const long over = std::count_if(v.begin(), v.end(), [](double ms) { return ms > 50; });
    std::printf("%s passes %zu longest_ms %.1f p99_ms %.2f over_50ms %ld\n", label, v.size(), worst,
                p99, over);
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
        std::fprintf(stderr, "usage: %s ARCHIVE [BASELINE_MS]\n", argv[0]);
        return 2;
    }
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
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
        passes.clear();
        waitFor([] { return false; }, std::atoi(argv[2]));
        report("baseline_idle", passes);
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

    passes.clear();
    QElapsedTimer total;
    total.start();
    QMetaObject::invokeMethod(model, "startImport");
    const bool done =
        waitFor([&] { return model->property("state").toString() == QStringLiteral("complete"); },
                30 * 60 * 1000);
    const double seconds = double(total.elapsed()) / 1000;
    report("import_dialog", passes);
    std::printf("import_seconds %.1f done %d imported %d failed %d\n", seconds, done ? 1 : 0,
                model->property("imported").toInt(), model->property("failed").toInt());
    interface.detachStore();
    return done ? 0 : 1;
}
