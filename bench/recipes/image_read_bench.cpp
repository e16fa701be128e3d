// image_read_bench PROFILE_DIR [RUNS]: over a real profile (see generate_library), starts the
// catalogue's full query on the store worker and, while it runs, asks for one thumbnail;
// reports the time from the request to the decoded image. Each run does this twice, once
// through the recipe image provider (the store's read-only connection) and once by reading
// the image on the worker's connection as the provider used to (decoded the same way), so
// both figures come from the same run. Also reports the same request with the store idle
// and the time of the catalogue query itself. Medians over RUNS (7 by default). The images
// read are in the system's file cache first, unless PANTREL_BENCH_COLD is set.
#include "frame/core/services.h"
#include "recipes/catalogue/catalogue_feed.h"
#include "recipes/library/ui/recipe_image_provider.h"
#include "store/credentials.h"
#include "store/sqlite/database.h"
#include "store/store.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickImageResponse>
#include <QRandomGenerator>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <future>
#include <memory>
#include <thread>

using namespace pantrel;

namespace {

const QSize kThumbnail(288, 288); // a library card's image at its usual width

// Runs the event loop until the condition holds, sleeping between events as the
// application's loop does (a spinning loop would take a core from the threads measured).
bool waitFor(const std::function<bool()>& condition, int ms)
{
    if (condition())
        return true;
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(1);
    QElapsedTimer t;
    t.start();
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (condition() || t.elapsed() > ms)
            loop.quit();
    });
    tick.start();
    loop.exec();
    return condition();
}

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

QString joined(const std::vector<double>& values)
{
    QStringList out;
    for (double v : values)
        out << QString::number(v, 'f', 1);
    return out.join(QStringLiteral(", "));
}

// Through the provider, as the grid asks: request to decoded image, in ms (-1: failed).
double throughProvider(recipes::RecipeImageProvider& provider, const QString& id)
{
    QElapsedTimer t;
    t.start();
    std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(id, kThumbnail));
    bool finished = false;
    QObject::connect(response.get(), &QQuickImageResponse::finished, [&] { finished = true; });
    if (!waitFor([&] { return finished; }, 60000) || !response->errorString().isEmpty()) {
        std::fprintf(stderr, "provider: %s\n", qPrintable(response->errorString()));
        return -1;
    }
    return double(t.nsecsElapsed()) / 1e6;
}

// Reads one stored image on a connection of the store: `schedule` queues `read` there.
using ReadOn = std::function<void(std::function<QByteArray(store::Database&, const QString&)>,
                                  std::function<void(QByteArray)>)>;

// The stored data read through `readOn`, decoded on another thread, in ms; -1 on failure.
double timedRead(const ReadOn& readOn, const QString& sql, bool byOwner, const QString& id)
{
    QElapsedTimer t;
    t.start();
    auto answer = std::make_shared<std::promise<QByteArray>>();
    std::future<QByteArray> stored = answer->get_future();
    std::future<QImage> decoded =
        std::async(std::launch::async, [&, answer, stored = std::move(stored)]() mutable {
            readOn(
                [sql, byOwner, id](store::Database& db, const QString& owner) {
                    QByteArray address;
                    try {
                        store::Statement& read = db.cached(sql);
                        if (byOwner)
                            read.bind(1, owner).bind(2, id);
                        else
                            read.bind(1, id);
                        if (read.step() && !read.isNull(0))
                            address = read.blob(0);
                        read.reset();
                    } catch (const std::exception&) {
                    }
                    return address;
                },
                [answer](QByteArray address) { answer->set_value(std::move(address)); });
            QString error;
            return recipes::decodeImageAddress(stored.get(), kThumbnail, &error);
        });
    if (!waitFor(
            [&] { return decoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
            60000))
        return -1;
    if (decoded.get().isNull()) {
        std::fprintf(stderr, "no image %s\n", qPrintable(id));
        return -1;
    }
    return double(t.nsecsElapsed()) / 1e6;
}

// The provider's former path, as it was: the read queued to the worker (by id alone, which
// scans the images), the decoding on another thread.
double throughWorker(store::Store& store, const QString& id)
{
    const ReadOn onWorker = [&store](auto read, auto done) {
        store.runOnWorker(
            [read, done](store::StoreWorker& worker) { done(read(worker.database(), QString())); });
    };
    return timedRead(onWorker, QStringLiteral("select image from images where id = ?"), false, id);
}

// The read on the reader with the plumbing of throughWorker (no provider, no thread pool).
double throughReaderDirect(store::Store& store, const QString& id)
{
    const ReadOn onReader = [&store](auto read, auto done) {
        store.runOnReader([read, done](store::ReadConnection& connection) {
            done(read(connection.database(), connection.ownerId()));
        });
    };
    return timedRead(onReader,
                     QStringLiteral("select image from images where ownerId = ? and id = ?"), true,
                     id);
}

// Only the read on the reader (no decoding), in ms: the share of the time the connection takes.
double readOnly(store::Store& store, const QString& id)
{
    QElapsedTimer t;
    t.start();
    std::promise<qsizetype> answer;
    store.runOnReader([&answer, id](store::ReadConnection& connection) {
        qsizetype size = 0;
        try {
            store::Statement& read = connection.database().cached(
                QStringLiteral("select image from images where ownerId = ? and id = ?"));
            read.bind(1, connection.ownerId()).bind(2, id);
            if (read.step())
                size = read.blob(0).size();
            read.reset();
        } catch (const std::exception&) {
        }
        answer.set_value(size);
    });
    return answer.get_future().get() > 0 ? double(t.nsecsElapsed()) / 1e6 : -1;
}

QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll().split(' ').value(0))
                                       : QString();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROFILE_DIR [RUNS]\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;

    store::StoreConfig config;
    config.databaseFolder = dir;
    store::Store store(
        config, std::make_unique<store::FileCredentialStore>(store::profileCredentialFile(dir)));
    store.start();
    if (!waitFor([&] { return store.isReady(); }, 60000)) {
        std::fprintf(stderr, "The store did not start\n");
        return 1;
    }
    frame::Services services;
    services.store = &store;
    recipes::RecipeImageProvider provider(&services);

    std::optional<store::QueryRows> idRows;
    store.readOnce(QStringLiteral("SELECT id FROM images WHERE isDeleted IS NOT 1"), {},
                   [&](const store::QueryRows& rows) { idRows = rows; });
    waitFor([&] { return idRows.has_value(); }, 60000);
    QStringList ids;
    for (const store::Row& row : idRows.value_or(store::QueryRows{}).rows)
        ids << std::get<QString>(row[0]);
    const int needed = 3 * runs + 17;
    if (ids.size() < needed) {
        std::fprintf(stderr, "The profile has %d images; %d needed\n", int(ids.size()), needed);
        return 1;
    }
    // Each request reads an image not read before (no cache, no warm pages of its own).
    std::shuffle(ids.begin(), ids.end(), *QRandomGenerator::global());
    int next = 0;
    // The images the runs read are brought into the system's file cache first, through a
    // connection of their own that closes again (neither path's SQLite cache holds them):
    // both paths then measure waiting and decoding, not this machine's shared disk.
    if (!qEnvironmentVariableIsSet("PANTREL_BENCH_COLD")) {
        QStringList chosen = ids.mid(0, needed);
        store::Database warm(QDir(dir).filePath(store::kDatabaseFileName),
                             store::Database::Mode::ReadOnly);
        auto st = warm.prepare(QStringLiteral(
            "SELECT sum(length(image)) FROM images WHERE id IN (SELECT value FROM json_each(?))"));
        st->bind(1, QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(chosen)).toJson()));
        st->step();
    }

    const auto catalogue = store.createQuery(recipes::liveRecipesSql());
    if (!catalogue) {
        std::fprintf(stderr, "%s\n", qPrintable(catalogue.error().toString()));
        return 1;
    }
    // Loads the catalogue on the worker; `whileRunning` runs once it has been going 150 ms.
    // Returns the query's time; `stillRunning` tells whether it outlasted whileRunning.
    auto loadCatalogue = [&](const std::function<double()>& whileRunning, double* measured,
                             bool* stillRunning) {
        QElapsedTimer t;
        t.start();
        bool loaded = false;
        store.loadQuery(catalogue.value(), [&](const store::QueryRows&) { loaded = true; });
        if (whileRunning) {
            waitFor([] { return false; }, 150);
            *measured = whileRunning();
            *stillRunning = !loaded;
        }
        waitFor([&] { return loaded; }, 600000);
        const double ms = double(t.nsecsElapsed()) / 1e6;
        store.releaseQuery(catalogue.value()); // so the next load runs the query again
        return ms;
    };

    loadCatalogue({}, nullptr, nullptr); // warms the page cache for both paths alike
    // First uses (image plugin, threads, statements) are not what is measured.
    throughProvider(provider, ids[next++]);
    throughWorker(store, ids[next++]);
    // Decoding alone, on this thread (the images read first, untimed).
    std::vector<double> decode;
    for (int i = 0; i < 6; ++i) {
        std::promise<QByteArray> bytes;
        store.runOnReader([&bytes, id = ids[next++]](store::ReadConnection& connection) {
            QByteArray address;
            try {
                store::Statement& read = connection.database().cached(
                    QStringLiteral("select image from images where ownerId = ? and id = ?"));
                read.bind(1, connection.ownerId()).bind(2, id);
                if (read.step())
                    address = read.blob(0);
                read.reset();
            } catch (const std::exception&) {
            }
            bytes.set_value(address);
        });
        const QByteArray address = bytes.get_future().get();
        QElapsedTimer t;
        t.start();
        QString error;
        recipes::decodeImageAddress(address, kThumbnail, &error);
        decode.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    const QString loadBefore = loadAverage();
    std::vector<double> idle, idleWorker, idleDirect, reader, worker, query, read;
    int overlapped = 0;
    for (int i = 0; i < 3; ++i)
        idle.push_back(throughProvider(provider, ids[next++]));
    for (int i = 0; i < 3; ++i)
        idleWorker.push_back(throughWorker(store, ids[next++]));
    for (int i = 0; i < 3; ++i)
        idleDirect.push_back(throughReaderDirect(store, ids[next++]));
    for (int run = 0; run < runs; ++run) {
        double ms = 0;
        bool running = false;
        query.push_back(
            loadCatalogue([&] { return throughProvider(provider, ids[next++]); }, &ms, &running));
        reader.push_back(ms);
        overlapped += running;
        query.push_back(
            loadCatalogue([&] { return throughWorker(store, ids[next++]); }, &ms, &running));
        worker.push_back(ms);
        query.push_back(loadCatalogue([&] { return readOnly(store, ids[next++]); }, &ms, &running));
        read.push_back(ms);
    }
    provider.close();

    std::printf("{\"runs\": %d, \"thumbnail\": \"%dx%d\", \"fileCache\": \"%s\", "
                "\"loadAverage\": \"%s -> %s\",\n",
                runs, kThumbnail.width(), kThumbnail.height(),
                qEnvironmentVariableIsSet("PANTREL_BENCH_COLD") ? "cold" : "warm",
                qPrintable(loadBefore), qPrintable(loadAverage()));
    std::printf(" \"catalogueQueryMs\": %.0f,\n", median(query));
    std::printf(" \"idleReaderMs\": %.1f, \"idleWorkerMs\": %.1f, \"decodeOnlyMs\": %.1f,\n",
                median(idle), median(idleWorker), median(decode));
    std::printf(" \"idleReaderWithoutProviderMs\": %.1f,\n", median(idleDirect));
    std::printf(" \"duringLoadReaderMs\": %.1f, \"readerRuns\": [%s],\n", median(reader),
                qPrintable(joined(reader)));
    std::printf(" \"duringLoadReadOnlyMs\": %.1f,\n", median(read));
    std::printf(" \"duringLoadWorkerMs\": %.1f, \"workerRuns\": [%s],\n", median(worker),
                qPrintable(joined(worker)));
    std::printf(" \"readerAnsweredBeforeTheQueryEnded\": %d}\n", overlapped);
    return 0;
}
