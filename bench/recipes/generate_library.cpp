// generate_library DIR [N]: fills the profile folder DIR (database and credential file, as
// pantrel-cli --profile and the application's data folder use them) with N benchmark
// recipes (10,000 by default), each with a photo of about 250 KB.
#include "library_profile.h"
#include "store/credentials.h"
#include "store/store.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>

using namespace pantrel;

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DIR [N]\n", argv[0]);
        return 2;
    }
    QCoreApplication app(argc, argv);
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    bench::LibraryProfileOptions options;
    if (argc > 2)
        options.recipes = std::atoi(argv[2]);

    store::StoreConfig config;
    config.databaseFolder = dir;
    store::Store store(
        config, std::make_unique<store::FileCredentialStore>(store::profileCredentialFile(dir)));
    store.start();
    QEventLoop ready;
    QObject::connect(&store, &store::Store::readyChanged, &ready, &QEventLoop::quit);
    QObject::connect(&store, &store::Store::errorOccurred, &ready, &QEventLoop::quit);
    QTimer::singleShot(60000, &ready, &QEventLoop::quit);
    if (!store.isReady())
        ready.exec();
    if (!store.isReady()) {
        std::fprintf(stderr, "The store did not start\n");
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    const QString error = bench::writeLibrary(store, options, [&](int written) {
        std::fprintf(stderr, "%d recipes written (%.1f s)\n", written, timer.elapsed() / 1000.0);
    });
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("{\"recipes\": %d, \"seconds\": %.1f}\n", options.recipes,
                timer.elapsed() / 1000.0);
    return 0;
}
