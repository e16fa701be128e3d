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
    explicit ThumbnailCache(qsizetype capacityBytes) : capacity_(capacityBytes) {}

    std::optional<QImage> find(const QString& key);
    // Images larger than the whole capacity are not kept.
    void insert(const QString& key, const QImage& image);
    qsizetype bytes() const;
    qsizetype capacity() const { return capacity_; }

private:
    struct Entry {
        QString key;
        QImage image;
    };
    mutable QMutex mutex_;
    const qsizetype capacity_;
    qsizetype bytes_ = 0;
    std::list<Entry> order_; // most recently used first
    QHash<QString, std::list<Entry>::iterator> entries_;
};

} // namespace pantrel::recipes
