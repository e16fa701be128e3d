/*
 * Builds a whole recipe archive in memory, with no file access of its own. For each index a photo
 * is drawn from that index as seed, compressed to JPEG and stored as base64 text inside the
 * recipe's JSON. The JSON is gzipped into one entry, and the entries are zipped together at the
 * end, so every compressed recipe is held in memory until then.
 */
#include "photo_archive.h"

#include "fixtures/archive_builder.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRandomGenerator>

namespace pantrel::bench {

QImage drawPhoto(int seed, int width, int height)
{
    // The product wraps in 32 bits, and the odd factor keeps different seeds different. The 1
    // added keeps seed 0 from seeding the generator with 0.
    QRandomGenerator random(quint32(seed) * 2654435761u + 1);
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient background(0, 0, width, height);
    background.setColorAt(0, QColor::fromHsv(random.bounded(360), 90 + random.bounded(120),
                                             120 + random.bounded(120)));
    background.setColorAt(1, QColor::fromHsv(random.bounded(360), 60 + random.bounded(150),
                                             60 + random.bounded(150)));
    painter.fillRect(image.rect(), background);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 40; ++i) { // plates, vegetables, crumbs
        // The bounds here and for r divide width by 4 and by 5 as integers, so width must be at
        // least 5 to keep them above zero.
        QRadialGradient blob(random.bounded(width), random.bounded(height),
                             30 + random.bounded(width / 4));
        blob.setColorAt(0, QColor::fromHsv(random.bounded(360), random.bounded(256),
                                           100 + random.bounded(156), 230));
        blob.setColorAt(
            1, QColor::fromHsv(random.bounded(360), random.bounded(256), random.bounded(256), 0));
        painter.setBrush(blob);
        painter.setPen(Qt::NoPen);
        const int r = 20 + random.bounded(width / 5);
        // The vertical radius is 50 to 149 percent of r; multiplying before dividing keeps the
        // fraction, as in 101 * 75 / 100 = 75.
        painter.drawEllipse(QPoint(random.bounded(width), random.bounded(height)), r,
                            r * (50 + random.bounded(100)) / 100);
    }
    // Painting has to be finished before the loop below writes to the pixels directly.
    painter.end();
    // Sensor grain keeps the JPEG from compressing unrealistically well.
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        quint32 state = quint32(seed * 7919 + y) * 747796405u;
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            // The top four bits give 0 to 15, so grain runs from -8 to 7. One value goes to all
            // three channels, which changes brightness more than hue.
            const int grain = int(state >> 28) - 8;
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + grain, 255), qBound(0, qGreen(p) + grain, 255),
                           qBound(0, qBlue(p) + grain, 255));
        }
    }
    return image;
}

QByteArray jpeg(const QImage& image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return bytes;
}

QByteArray photoArchive(int recipes, int width, int height)
{
    QList<import::fixtures::ZipEntry> entries;
    for (int i = 0; i < recipes; ++i) {
        // The remainders vary the fields: recipe 7 gets 3 eggs, rating 1 and category "Set 7".
        const QJsonObject recipe{
            {"name", QStringLiteral("Benchmark dish %1").arg(i)},
            {"ingredients",
             QStringLiteral("2 cups flour\n1 tsp salt\n%1 eggs\n**Topping**\n200 g butter")
                 .arg(i % 5 + 1)},
            {"directions", QStringLiteral("Preheat the oven.\n1. Mix the dry things.\n2. Add the "
                                          "eggs.\n**Bake** for 30 minutes.")},
            {"rating", i % 6},
            {"categories",
             QJsonArray{QStringLiteral("Baking"), QStringLiteral("Set %1").arg(i % 10)}},
            {"prep_time", "15 min"},
            {"cook_time", "30 min"},
            {"servings", "4"},
            {"source_url", QStringLiteral("https://example.org/dish/%1").arg(i)},
            {"photo_data", QString::fromLatin1(jpeg(drawPhoto(i, width, height)).toBase64())},
        };
        entries.append(
            {QStringLiteral("Benchmark dish %1.paprikarecipe").arg(i),
             import::fixtures::gzip(QJsonDocument(recipe).toJson(QJsonDocument::Compact))});
    }
    return import::fixtures::zip(entries);
}

} // namespace pantrel::bench
