// Importing a Paprika archive with photos into a fresh profile, against two floors: the
// photos alone decoded, scaled and encoded, and the whole import without the store (the
// archive read, each photo taken from its base64 text and compressed) on one thread.
// PANTREL_BENCH_ARCHIVE names an archive (for example one of 1,000 recipes from
// paprika_archive_generator); without it a small one is generated.
#include "formats/paprika/paprika_format.h"
#include "import/engine/archive_import.h"
#include "photo_archive.h"
#include "recipes/images/compress_image.h"
#include "store/credentials.h"
#include "store/store.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <zip.h>

namespace {

// Times a whole archive import into a new store and, as floors, parts of the same work without a
// store. This function supplies the archive bytes once for all benchmarks, generating 40 recipes
// when no archive is named or the named one cannot be opened. photos() derives the decoded
// pictures from it, also once. Both are fetched before the timed loops, so reading the file and
// taking the pictures out are not measured in the photo floor. The import waits for callbacks in a
// local event loop, which needs the application object from main().
const QByteArray& archive()
{
    static const QByteArray bytes = [] {
        const QByteArray path = qgetenv("PANTREL_BENCH_ARCHIVE");
        if (!path.isEmpty()) {
            QFile file(QString::fromLocal8Bit(path));
            if (file.open(QIODevice::ReadOnly))
                return file.readAll();
        }
        return pantrel::bench::photoArchive(40);
    }();
    return bytes;
}

// The photos of the archive as JPEG bytes, read once outside the measurement.
const std::vector<QByteArray>& photos()
{
    static const std::vector<QByteArray> list = [] {
        std::vector<QByteArray> out;
        QString name = QStringLiteral("bench.paprikarecipes");
        // The list is returned straight after this call, so it relies on the reader passing on all
        // its messages before it returns.
        pantrel::import::readPaprikaRequest(
            {QStringLiteral("extract_buffer"), archive(), name, QStringLiteral("paprika")},
            [&](pantrel::import::ReaderMessage m) {
                for (const auto& r : m.recipes)
                    if (r.imageData)
                        out.push_back(QByteArray::fromBase64(r.imageData->toLatin1()));
            });
        return out;
    }();
    return list;
}

// ru_maxrss is in KiB on Linux. It is the highest value of the whole process so far, so earlier
// benchmarks count towards it.
long peakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

void BM_PhotoFloor(benchmark::State& state)
{
    const auto& list = photos();
    for (auto _ : state) {
        // DoNotOptimize() keeps the compiler from dropping work whose result is not used.
        for (const QByteArray& photo : list)
            benchmark::DoNotOptimize(pantrel::recipes::compressImageBytes(photo));
    }
    state.counters["photos"] = double(list.size());
}

void BM_ReadAndCompressFloor(benchmark::State& state)
{
    const QByteArray& bytes = archive();
    for (auto _ : state) {
        int photos = 0;
        pantrel::import::readPaprikaRequest(
            {QStringLiteral("extract_buffer"), bytes, QStringLiteral("bench.paprikarecipes"),
             QStringLiteral("paprika")},
            [&](pantrel::import::ReaderMessage m) {
                for (const auto& r : m.recipes) {
                    // The archive holds bare base64, so the prefix is put in front to make the
                    // data URL that dataUrlBytes() takes. Recipes without a picture, and text it
                    // cannot turn into bytes, give no value and are not counted.
                    const auto image =
                        r.imageData ? pantrel::recipes::dataUrlBytes(
                                          QStringLiteral("data:image/jpeg;base64,") + *r.imageData)
                                    : std::nullopt;
                    if (image) {
                        benchmark::DoNotOptimize(pantrel::recipes::compressImageBytes(*image));
                        ++photos;
                    }
                }
            });
        state.counters["photos"] = photos;
    }
}

void BM_ImportArchive(benchmark::State& state)
{
    const QByteArray& bytes = archive();
    for (auto _ : state) {
        // Creating the folder and the store is kept out of the time.
        state.PauseTiming();
        // A new folder for each pass, so that no pass finds the recipes of the one before.
        // Declared before the store, it is removed after the store has closed.
        QTemporaryDir dir;
        pantrel::store::StoreConfig config;
        config.databaseFolder = dir.path();
        pantrel::store::Store store(config,
                                    std::make_unique<pantrel::store::MemoryCredentialStore>());
        store.start();
        QEventLoop loop;
        state.ResumeTiming();
        pantrel::import::ImportResult result;
        pantrel::import::importArchiveFile(store, QStringLiteral("bench.paprikarecipes"), bytes, {},
                                           {}, [&](const pantrel::import::ImportResult& r) {
                                               result = r;
                                               loop.quit();
                                           });
        loop.exec();
        // Done when the store has applied every batch.
        store.flush();
        // Guards against the callback running inside loadQuery(): quit() would then come before
        // exec(), which would never return.
        bool applied = false;
        // The count itself is not used. What matters is when the answer arrives, as that marks the
        // end of the import.
        store.loadQuery(store.createQuery(QStringLiteral("SELECT count(*) FROM images")).value(),
                        [&](const pantrel::store::QueryRows&) {
                            applied = true;
                            loop.quit();
                        });
        if (!applied)
            loop.exec();
        state.counters["imported"] = result.imported;
    }
    state.counters["archiveMB"] = double(bytes.size()) / 1024 / 1024;
    state.counters["peakRssMB"] = double(peakRssMb());
}

} // namespace

// Each repetition makes a single pass, and wall-clock time is taken so that waiting and work on
// other threads are included.
BENCHMARK(BM_PhotoFloor)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();
BENCHMARK(BM_ReadAndCompressFloor)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();
BENCHMARK(BM_ImportArchive)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();

int main(int argc, char** argv)
{
    // Created before the benchmarks run and alive until they finish, which is why main() is
    // written out here: BENCHMARK_MAIN() has no place for it.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
