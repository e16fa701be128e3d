#pragma once
// Scaled recipe images kept for reuse, least recently used first out, bounded by the bytes
// of their pixels. Shared by the image provider's decoding threads, hence the mutex.
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QString>
#include <list>
#include <optional>

namespace pantrel::recipes {

class ThumbnailCache {
public:
    explicit ThumbnailCache(qsizetype capacityBytes) : m_capacity(capacityBytes) {}

    std::optional<QImage> find(const QString& key);
    // Images larger than the whole capacity are not kept.
    void insert(const QString& key, const QImage& image);
    qsizetype bytes() const;
    qsizetype capacity() const { return m_capacity; }

private:
    struct Entry {
        QString key;
        QImage image;
    };
    mutable QMutex m_mutex;
    const qsizetype m_capacity;
    qsizetype m_bytes = 0;
    std::list<Entry> m_order; // most recently used first
    QHash<QString, std::list<Entry>::iterator> m_entries;
};

} // namespace pantrel::recipes
