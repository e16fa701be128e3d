/*
 * Pairs a list in order of use with a hash of iterators into it; both change together under the
 * mutex.
 */
#include "recipes/library/thumbnail_cache.h"

#include <QMutexLocker>

namespace pantrel::recipes {

std::optional<QImage> ThumbnailCache::find(const QString& key)
{
    QMutexLocker lock(&mutex_);
    const auto found = entries_.constFind(key);
    if (found == entries_.constEnd())
        return std::nullopt;
    // Splicing relinks the node without moving its contents, so the iterator stored in the hash
    // stays valid.
    order_.splice(order_.begin(), order_, *found);
    return order_.front().image;
}

void ThumbnailCache::insert(const QString& key, const QImage& image)
{
    const qsizetype size = image.sizeInBytes();
    if (size > capacity_)
        return;
    QMutexLocker lock(&mutex_);
    // Replacing an image first takes off its old bytes, which would otherwise stay counted.
    if (const auto found = entries_.constFind(key); found != entries_.constEnd()) {
        bytes_ -= (*found)->image.sizeInBytes();
        order_.erase(*found);
        entries_.erase(found);
    }
    order_.push_front({key, image});
    entries_.insert(key, order_.begin());
    bytes_ += size;
    while (bytes_ > capacity_) {
        const Entry& last = order_.back();
        bytes_ -= last.image.sizeInBytes();
        // The key lives in the list node, so the hash entry must go before pop_back().
        entries_.remove(last.key);
        order_.pop_back();
    }
}

qsizetype ThumbnailCache::bytes() const
{
    QMutexLocker lock(&mutex_);
    return bytes_;
}

} // namespace pantrel::recipes
