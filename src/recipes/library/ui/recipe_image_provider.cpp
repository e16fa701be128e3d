#include "recipes/library/ui/recipe_image_provider.h"

#include "frame/core/services.h"
#include "recipes/library/ui/recipe_image_response.h"
#include "recipes/library/ui/thumbnail_cache.h"
#include "store/sqlite/database.h"
#include "store/store.h"

#include <QBuffer>
#include <QImageReader>
#include <QThreadPool>
#include <chrono>
#include <future>

namespace pantrel::recipes {

namespace {

QString cacheKey(const QString& id, const QSize& size)
{
    return id + u'@' + QString::number(size.width()) + u'x' + QString::number(size.height());
}

QSize coveringSize(const QSize& full, const QSize& requested)
{
    if (full.isEmpty() || (requested.width() <= 0 && requested.height() <= 0))
        return full;
    QSize target;
    if (requested.width() > 0 && requested.height() > 0)
        target = full.scaled(requested, Qt::KeepAspectRatioByExpanding);
    else if (requested.width() > 0)
        target = QSize(requested.width(),
                       qMax(1, int(qint64(full.height()) * requested.width() / full.width())));
    else
        target = QSize(qMax(1, int(qint64(full.width()) * requested.height() / full.height())),
                       requested.height());
    return target.width() >= full.width() ? full : target;
}

struct StoredImage {
    QByteArray address; // the stored text's bytes: a data address is ASCII
    QString error;
    bool askAgain = false; // the store had not opened yet
};

// Blocks the calling (decoding) thread until the reader has answered.
StoredImage readStoredImage(store::Store& store, const QString& id)
{
    auto answer = std::make_shared<std::promise<StoredImage>>();
    std::future<StoredImage> stored = answer->get_future();
    store.runOnReader([answer, id](store::ReadConnection& connection) {
        StoredImage out;
        try {
            if (!connection.isOpen()) {
                out.error = QStringLiteral("The recipe store is not open");
                out.askAgain = connection.timedOut();
                return answer->set_value(out);
            }
            // By the whole primary key (the id alone would scan every image row), in the
            // person's own rows and those of the shared spaces they hold.
            store::Statement& read = connection.database().cached(QStringLiteral(
                "select image from images where ownerId in (select ?1 union all select id "
                "from spaces where ownerId = ?1 and isDeleted is not 1) and id = ?2 limit 1"));
            read.bind(1, connection.ownerId()).bind(2, id);
            if (read.step() && !read.isNull(0))
                out.address = read.blob(0);
            read.reset();
        } catch (const std::exception& e) {
            out.error = QString::fromUtf8(e.what());
            return answer->set_value(out);
        }
        if (out.address.isEmpty())
            out.error = QStringLiteral("No image %1").arg(id);
        answer->set_value(out);
    });
    // The reader answers every read once, at the latest after its wait limit.
    return stored.get();
}

} // namespace

QImage decodeImageAddress(const QString& address, const QSize& requested, QString* error)
{
    return decodeImageAddress(address.toLatin1(), requested, error);
}

QImage decodeImageAddress(const QByteArray& address, const QSize& requested, QString* error)
{
    const qsizetype comma = address.indexOf(',');
    const QByteArray head = address.left(comma).toLower();
    if (comma < 0 || !head.startsWith("data:") || !head.endsWith(";base64")) {
        *error = QStringLiteral("Not an image data address");
        return {};
    }
    QByteArray bytes = QByteArray::fromBase64(address.sliced(comma + 1));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    const QSize target = coveringSize(full, requested);
    if (target.isValid() && target != full)
        reader.setScaledSize(target);
    QImage image = reader.read();
    if (image.isNull()) {
        *error = QStringLiteral("Unreadable image: %1").arg(reader.errorString());
        return {};
    }
    // Readers that ignore the scaled size (those without a header size) are scaled here.
    if (!full.isValid() && (requested.width() > 0 || requested.height() > 0)) {
        const QSize scaled = coveringSize(image.size(), requested);
        if (scaled != image.size())
            image = image.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

RecipeImageProvider::RecipeImageProvider(const frame::Services* services, qsizetype cacheBytes)
    : m_services(services), m_pool(std::make_unique<QThreadPool>()),
      m_cache(std::make_shared<ThumbnailCache>(cacheBytes))
{
}

RecipeImageProvider::~RecipeImageProvider()
{
    close();
}

void RecipeImageProvider::close()
{
    m_closed = true;
    m_pool->clear();
    m_pool->waitForDone();
}

QQuickImageResponse* RecipeImageProvider::requestImageResponse(const QString& id,
                                                               const QSize& requestedSize)
{
    auto job = std::make_shared<ImageJob>();
    auto* response = new RecipeImageResponse(job);
    const QString key = cacheKey(id, requestedSize);
    auto finish = [job](const QImage& image, const QString& error) {
        emit job->done(image, error);
    };

    if (std::optional<QImage> cached = m_cache->find(key)) {
        QThreadPool::globalInstance()->start([finish, image = *cached] { finish(image, {}); });
        return response;
    }
    store::Store* store = m_services && !m_closed ? m_services->store : nullptr;
    if (!store) {
        QThreadPool::globalInstance()->start(
            [finish] { finish({}, QStringLiteral("The recipe store is not open")); });
        return response;
    }
    // The read waits for a decoding thread: requests of cells scrolled past are cancelled
    // while queued and never load their data, so at most one image per thread is in memory.
    m_pool->start([this, job, finish, store, id, key, requestedSize, cache = m_cache] {
        if (job->cancelled)
            return finish({}, QStringLiteral("Cancelled"));
        // On the store's read-only connection: a picture never waits behind a long query
        // or a large batch on the worker. A read that arrives while the store is still
        // starting waits for it; one that waited past the reader's limit is asked again.
        StoredImage stored;
        do {
            if (job->cancelled || m_closed) // close() waits for this job
                return finish({}, QStringLiteral("Cancelled"));
            stored = readStoredImage(*store, id);
        } while (stored.askAgain);
        if (!stored.error.isEmpty())
            return finish({}, stored.error);
        const QByteArray& address = stored.address;
        if (job->cancelled)
            return finish({}, QStringLiteral("Cancelled"));
        QString error;
        const QImage image = decodeImageAddress(address, requestedSize, &error);
        if (!image.isNull())
            cache->insert(key, image);
        finish(image, error);
    });
    return response;
}

} // namespace pantrel::recipes
