/*
 * Reads a Paprika export held in memory and reports through a callback: progress, recipes in
 * batches, and at the end a "complete" or an "error" message. readPaprikaRequest() works on the
 * calling thread and picks the archive or the single-recipe route by file name.
 * PaprikaReaderThread runs it on a worker and posts the messages back to its own thread, where
 * they become the `message` signal. With a window set, the worker pauses after a batch until
 * release() brings the unreleased recipes below it. Each run has its own Flow, which carries the
 * stop flag and that count between the threads.
 */
#include "formats/paprika/paprika_reader.h"

#include "base/background_thread.h"
#include "formats/paprika/paprika_format.h"

#include <QDebug>
#include <zip.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace pantrel::import {

namespace {

// Compressed entries larger than this are treated as damaged, like oversized recipes.
constexpr zip_uint64_t kMaxEntryBytes = zip_uint64_t(paprika::kMaxRecipeBytes);

ReaderMessage progress(int total, int extracted, std::optional<QString> currentFile = {})
{
    ReaderMessage m;
    m.type = QStringLiteral("progress");
    m.progress.phase = QStringLiteral("extracting");
    m.progress.total = total;
    m.progress.extracted = extracted;
    m.progress.currentFile = std::move(currentFile);
    return m;
}

ReaderMessage batch(QList<ArchiveRecipe> recipes)
{
    ReaderMessage m;
    m.type = QStringLiteral("batch");
    m.recipes = std::move(recipes);
    return m;
}

// zip_discard() frees the archive without writing anything back.
struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

std::optional<QByteArray> readEntry(zip_t* archive, zip_uint64_t index)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The size is checked before a buffer is allocated from it; an entry whose size is not known
    // is given up.
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        stat.size > kMaxEntryBytes)
        return std::nullopt;
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (!file)
        return std::nullopt;
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    zip_int64_t total = 0;
    while (total < zip_int64_t(stat.size)) {
        const zip_int64_t n =
            zip_fread(file, bytes.data() + total, stat.size - zip_uint64_t(total));
        // Zero is an early end, a negative value an error. Either leaves `total` short, so the
        // entry is refused below, after zip_fclose() has run as the first operand and freed the
        // handle.
        if (n <= 0)
            break;
        total += n;
    }
    // A read error (bad CRC, bad deflate data) shows when the file is closed.
    const bool ok = zip_fclose(file) == 0 && total == zip_int64_t(stat.size);
    return ok ? std::optional<QByteArray>(std::move(bytes)) : std::nullopt;
}

int readArchive(const QByteArray& buffer, const std::function<void(ReaderMessage)>& send,
                const std::atomic_bool* cancelled)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to take over the memory, so `buffer` must outlive `archive`.
    zip_source_t* source =
        zip_source_buffer_create(buffer.constData(), zip_uint64_t(buffer.size()), 0, &error);
    std::unique_ptr<zip_t, ZipCloser> archive;
    if (source) {
        // Once opened, the archive owns the source; after a failure it still belongs to this
        // function and must be freed.
        archive.reset(zip_open_from_source(source, ZIP_RDONLY, &error));
        if (!archive)
            zip_source_free(source);
    }
    if (!archive) {
        // Copied before zip_error_fini(), which may free the text that zip_error_strerror()
        // returned.
        const QString description = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        throw paprika::ReadError(QStringLiteral("ZipError"), description);
    }
    zip_error_fini(&error);

    struct Entry {
        zip_uint64_t index;
        QString name;
    };
    // Collected first, so the total is known for the first progress message. `index` is the place
    // in the ZIP, which differs from the place in this list once other files are passed over.
    std::vector<Entry> entries;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!name)
            continue;
        QString entryName = QString::fromUtf8(name);
        if (entryName.endsWith(QLatin1String(".paprikarecipe")))
            entries.push_back({zip_uint64_t(i), std::move(entryName)});
    }
    // Counts candidates, damaged ones included. With three entries and the second damaged,
    // progress reports 0, 1 and 3 of 3, and the function returns 2.
    const int total = int(entries.size());
    send(progress(total, 0));

    // Only the count is kept: the recipes themselves leave in batches, so the archive's
    // photos are not held twice.
    int read = 0;
    QList<ArchiveRecipe> current;
    for (int i = 0; i < total; ++i) {
        // A stop drops the recipes gathered since the last batch.
        if (cancelled && cancelled->load())
            return read;
        const Entry& entry = entries[size_t(i)];
        const auto bytes = readEntry(archive.get(), entry.index);
        if (!bytes)
            continue;
        ArchiveRecipe recipe;
        try {
            recipe = paprika::readRecipe(*bytes);
        } catch (const std::exception&) {
            // Damaged entries (for example macOS resource forks with the same ending) are
            // part of real exports and skipped without a trace.
            continue;
        }
        ++read;
        current.append(std::move(recipe));
        if (current.size() == kReaderBatchSize)
            send(batch(std::exchange(current, {})));
        send(progress(total, i + 1, entry.name));
    }
    // The remainder, smaller than a full batch; with no readable recipe at all, no batch is sent.
    if (!current.isEmpty())
        send(batch(std::move(current)));
    return read;
}

int readSingle(const QByteArray& buffer, const std::function<void(ReaderMessage)>& send)
{
    send(progress(1, 0));
    ArchiveRecipe recipe;
    try {
        recipe = paprika::readRecipe(buffer);
    } catch (const paprika::ReadError& e) {
        // The kind moves into the description, because the caller shows what() alone: "Failed to
        // extract recipe: GzipError: unexpected end of file".
        throw paprika::ReadError(QString(),
                                 QStringLiteral("Failed to extract recipe: ") + e.text());
    }
    send(batch({recipe}));
    send(progress(1, 1));
    return 1;
}

} // namespace

// Taking the request by value keeps its buffer alive for the whole call, which the ZIP source
// relies on.
void readPaprikaRequest(ReaderRequest request, const std::function<void(ReaderMessage)>& send,
                        const std::atomic_bool* cancelled)
{
    auto error = [&](const QString& text) {
        ReaderMessage m;
        m.type = QStringLiteral("error");
        m.message = text;
        send(std::move(m));
    };
    if (request.provider != QLatin1String("paprika"))
        return error(QStringLiteral("Unsupported provider: ") + request.provider);
    const QString lower = request.fileName.toLower();
    try {
        int recipes = 0;
        if (lower.endsWith(QLatin1String(".paprikarecipes")))
            recipes = readArchive(request.buffer, send, cancelled);
        else if (lower.endsWith(QLatin1String(".paprikarecipe")))
            recipes = readSingle(request.buffer, send);
        else
            return error(QStringLiteral("Unsupported file type: ") + request.fileName);
        ReaderMessage complete;
        complete.type = QStringLiteral("complete");
        complete.totalRecipes = recipes;
        send(std::move(complete));
    } catch (const paprika::ReadError& e) {
        // ReadError is caught before its base class because its text was stored as UTF-8, while
        // other exceptions are read as local 8-bit text.
        error(QString::fromStdString(e.what()));
    } catch (const std::exception& e) {
        error(QString::fromLocal8Bit(e.what()));
    }
}

// What the worker and the receiving thread share: the stop flag and the recipes in flight.
struct PaprikaReaderThread::Flow {
    std::atomic_bool stopped = false;
    std::mutex mutex;
    std::condition_variable changed;
    int window = 0; // 0: no limit
    // May dip below zero when release() runs before the worker has counted the batch it just
    // posted; the sum still comes out right.
    int unreleased = 0;

    void stop()
    {
        {
            // Taken so that the flag cannot change between the worker's check of it and its going
            // to sleep, which would lose the wake-up.
            const std::lock_guard lock(mutex);
            stopped = true;
        }
        changed.notify_all();
    }
};

PaprikaReaderThread::PaprikaReaderThread(QObject* parent)
    : QObject(parent), m_flow(std::make_shared<Flow>())
{
    qRegisterMetaType<ReaderMessage>();
}

PaprikaReaderThread::~PaprikaReaderThread()
{
    stop();
}

void PaprikaReaderThread::start(ReaderRequest request, int window)
{
    stop();
    // A fresh Flow, not a reset one: messages still queued from the previous run hold the old
    // Flow, whose flag stays set, and so are dropped.
    m_flow = std::make_shared<Flow>();
    m_flow->window = window;
    auto flow = m_flow;
    // The worker posts each message to this object's thread; a stopped reader's late
    // messages are dropped there. The object outlives the thread (stop() joins it).
    auto send = [this, flow](ReaderMessage m) {
        if (flow->stopped.load())
            return;
        const int recipes = int(m.recipes.size());
        QMetaObject::invokeMethod(
            this,
            [this, flow, m = std::move(m)]() {
                // Checked again on the receiving thread, since stop() may have come while the
                // message was queued.
                if (!flow->stopped.load())
                    emit message(m);
            },
            Qt::QueuedConnection);
        // Messages without recipes, such as progress, do not count towards the window.
        if (recipes == 0 || flow->window <= 0)
            return;
        std::unique_lock lock(flow->mutex);
        flow->unreleased += recipes;
        // With a window of 15 and batches of 10, the worker goes on at 10, waits at 20 and resumes
        // once 10 are released. The batch is posted before the wait, so the window can be
        // overshot.
        flow->changed.wait(lock,
                           [&] { return flow->stopped.load() || flow->unreleased < flow->window; });
    };
    m_thread = QThread::create([request = std::move(request), send, flow]() mutable {
        base::yieldToTheInterface();
        readPaprikaRequest(std::move(request), send, &flow->stopped);
    });
    m_thread->setObjectName(QStringLiteral("paprika-reader"));
    m_thread->start();
}

// Call it with the number of recipes dealt with from the current run; the count belongs to the
// Flow of the latest start().
void PaprikaReaderThread::release(int recipes)
{
    {
        const std::lock_guard lock(m_flow->mutex);
        m_flow->unreleased -= recipes;
    }
    m_flow->changed.notify_all();
}

void PaprikaReaderThread::stop()
{
    if (!m_thread)
        return;
    // The reader looks at the flag between entries and while it waits for releases, so
    // joining waits for one entry at most.
    m_flow->stop();
    // The worker uses `this`, so it must have ended before the object goes. It posts messages
    // without waiting for them to be handled, so joining from the receiving thread does not block
    // it.
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

} // namespace pantrel::import
