#pragma once
// "image://recipe-image/<image row id>": a recipe image scaled to the requested size. The
// image's data address is read on the store's read-only connection (never in the GUI thread,
// never behind the worker's queries), decoded and scaled on the thread pool, and the scaled
// result kept in a byte-bounded cache, so a grid of thousands of photos only ever holds
// small thumbnails.
#include <QQuickAsyncImageProvider>
#include <QSize>
#include <QString>
#include <QThreadPool>
#include <atomic>
#include <memory>

namespace pantrel::frame {
struct Services;
}

namespace pantrel::recipes {

class ThumbnailCache;

// The image of a "data:" address, scaled (never enlarged) to cover `requested`; a requested
// side of 0 follows the other. Null with `error` set when the address is not a readable image.
QImage decodeImageAddress(const QString& address, const QSize& requested, QString* error);
// The same over the address's bytes as stored (ASCII), without a UTF-16 copy.
QImage decodeImageAddress(const QByteArray& address, const QSize& requested, QString* error);

class RecipeImageProvider : public QQuickAsyncImageProvider {
public:
    static constexpr qsizetype kDefaultCacheBytes = 64 * 1024 * 1024;

    // `services` belongs to the application's interface and outlives the engine; its store
    // may be attached after the provider is made.
    explicit RecipeImageProvider(const frame::Services* services,
                                 qsizetype cacheBytes = kDefaultCacheBytes);
    ~RecipeImageProvider() override;

    QQuickImageResponse* requestImageResponse(const QString& id,
                                              const QSize& requestedSize) override;

    const ThumbnailCache& cache() const { return *m_cache; }

    // Answers every later request with an error and waits for the reads already running
    // (those still queued are dropped): the store may go away after this.
    void close();

private:
    const frame::Services* m_services;
    std::unique_ptr<QThreadPool> m_pool;
    std::atomic<bool> m_closed{false};
    std::shared_ptr<ThumbnailCache> m_cache;
};

} // namespace pantrel::recipes
