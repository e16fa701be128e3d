// Child of the kill test: commits batches of recipe inserts forever, announcing each
// batch before it starts and after it committed, until the parent kills it.
#include "store/credentials.h"
#include "store/store_worker.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

using namespace pantrel::store;

// Turns a folder and a batch size into a worker and a run of mutate calls. Each batch is built and
// validated before its begin line, so the time between begin and committed is spent in mutate. The
// loop has no exit of its own: short of a kill, the process ends with 2 when arguments are missing
// or 1 when the store throws.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: store_engine_kill_child FOLDER BATCH\n");
        return 2;
    }
    StoreConfig config;
    config.databaseFolder = QString::fromLocal8Bit(argv[1]);
    const int batchSize = std::atoi(argv[2]);
    StoreWorker worker(config, std::make_unique<FileCredentialStore>(
                                   QDir(config.databaseFolder).filePath("credentials.json")));
    try {
        worker.init();
        for (int batch = 0;; ++batch) {
            std::vector<Change> changes;
            for (int i = 0; i < batchSize; ++i) {
                auto change = validateInsert(
                    appSchema(), "recipes",
                    {{"title", QStringLiteral("Batch %1 recipe %2").arg(batch).arg(i)},
                     {"method", QStringLiteral("<p>Mix.</p>")},
                     {"rating", 3.0}});
                changes.push_back(change.value());
            }
            std::printf("begin %d\n", batch);
            // Output to a pipe is buffered in blocks, so without the flush the parent would learn
            // of the batch too late to interrupt it.
            std::fflush(stdout);
            worker.mutate(changes);
            std::printf("committed %d\n", batch);
            std::fflush(stdout);
        }
    } catch (const StoreException& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
