/*
 * A hash finds an entry by key while a list keeps the order of use; the hash holds list iterators,
 * which splicing and erasing other nodes leave valid.
 */
#include "recipes/library/ui/thumbnail_cache.h"

#include <QMutexLocker>

namespace pantrel::recipes {

std::optional<QImage> ThumbnailCache::find(const QString& key)
{
    QMutexLocker lock(&m_mutex);
    const auto found = m_entries.constFind(key);
    if (found == m_entries.constEnd())
        return std::nullopt;
    m_order.splice(m_order.begin(), m_order, *found);
    return m_order.front().image;
}

void ThumbnailCache::insert(const QString& key, const QImage& image)
{
    const qsizetype size = image.sizeInBytes();
    if (size > m_capacity)
        return;
    QMutexLocker lock(&m_mutex);
    if (const auto found = m_entries.constFind(key); found != m_entries.constEnd()) {
        m_bytes -= (*found)->image.sizeInBytes();
        m_order.erase(*found);
        m_entries.erase(found);
    }
    m_order.push_front({key, image});
    m_entries.insert(key, m_order.begin());
    m_bytes += size;
    // With a capacity of 100, adding 50 to entries of 30 and an oldest 60 gives 140; dropping the
    // 60 leaves 80.
    while (m_bytes > m_capacity) {
        const Entry& last = m_order.back();
        m_bytes -= last.image.sizeInBytes();
        // last.key lives in the list node, so the hash entry must go before the node does.
        m_entries.remove(last.key);
        m_order.pop_back();
    }
}

qsizetype ThumbnailCache::bytes() const
{
    QMutexLocker lock(&m_mutex);
    return m_bytes;
}

} // namespace pantrel::recipes
