/*
 * Turns image bytes into a JPEG data address that fits a size box. The file and data address entry
 * points only obtain the bytes, each with its own failure text, and both end in
 * compressImageBytes. There the size is checked before any pixel is decoded, then the image is
 * turned upright, scaled, flattened onto white and encoded. No state is kept between calls.
 */
#include "recipes/images/compress_image.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QUrl>

#include <cmath>

namespace pantrel::recipes {

namespace {

CompressedImage failure(const char* text)
{
    return {QString(), QString::fromLatin1(text)};
}

} // namespace

QSize fittedSize(QSize source, const ImageLimits& limits)
{
    double width = source.width();
    double height = source.height();
    if (width > limits.maxWidth) {
        height *= limits.maxWidth / width;
        width = limits.maxWidth;
    }
    // Tests the height already reduced by the width step, so both limits hold: with 1920 x 1920,
    // 3000 x 4000 becomes 1920 x 2560 here, then 1440 x 1920.
    if (height > limits.maxHeight) {
        width *= limits.maxHeight / height;
        height = limits.maxHeight;
    }
    // A very flat image would otherwise lose a side: 10000 x 2 gives a height of 0.384, cut to 0
    // and raised to 1.
    return QSize(std::max(1, int(width)), std::max(1, int(height)));
}

std::optional<QByteArray> dataUrlBytes(QStringView dataUrl)
{
    if (!dataUrl.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
        return std::nullopt;
    const qsizetype comma = dataUrl.indexOf(u',');
    if (comma < 0)
        return std::nullopt;
    // The five characters of "data:" hold no comma, so this length is never negative.
    const QStringView header = dataUrl.sliced(5, comma - 5);
    const QByteArray payload = dataUrl.sliced(comma + 1).toLatin1();
    if (header.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive)) {
        auto decoded = QByteArray::fromBase64Encoding(payload);
        if (!decoded)
            return std::nullopt;
        return std::move(*decoded);
    }
    return QByteArray::fromPercentEncoding(payload);
}

CompressedImage compressImageBytes(const QByteArray& bytes, const ImageLimits& limits)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    // The product is taken in 64 bits, since two int sides can overflow. An image whose size the
    // reader cannot tell is refused too.
    if (!stored.isValid() || qint64(stored.width()) * stored.height() > kMaxImagePixels)
        return failure("Failed to load image");

    // The box applies to the image as shown, after its orientation tag is honoured.
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize shown = turned ? stored.transposed() : stored;
    // For a stored 4000 x 3000 photo tagged as turned, the default target is 1440 x 1920, but the
    // decoder scales before turning and must be asked for 1920 x 1440.
    const QSize target = fittedSize(shown, limits);
    // Decoders such as JPEG can scale while decoding, which saves most of the work on
    // large photos; the result is scaled smoothly to the exact size below.
    if (target != shown && reader.supportsOption(QImageIOHandler::ScaledSize))
        reader.setScaledSize(turned ? target.transposed() : target);

    QImage image;
    if (!reader.read(&image) || image.isNull())
        return failure("Failed to load image");
    if (image.size() != target)
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (image.hasAlphaChannel()) {
        // JPEG has no transparency: see-through parts become white rather than black.
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
        // The painter must let go of the image before it is moved from.
        painter.end();
        image = std::move(flat);
    }

    QByteArray jpeg;
    QBuffer out(&jpeg);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, "jpeg");
    // Rounded because a product such as 0.29 * 100 falls just below 29 and would be cut to 28.
    writer.setQuality(int(std::lround(limits.quality * 100)));
    if (!writer.write(image))
        return failure("Failed to load image");
    return {QStringLiteral("data:image/jpeg;base64,") + QString::fromLatin1(jpeg.toBase64()),
            QString()};
}

CompressedImage compressImageFile(const QString& path, const ImageLimits& limits)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure("Failed to read file");
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got even when reading breaks off, so only this check catches a
    // partial read.
    if (file.error() != QFile::NoError)
        return failure("Failed to read file");
    return compressImageBytes(bytes, limits);
}

CompressedImage compressImageDataUrl(const QString& dataUrl, const ImageLimits& limits)
{
    const auto bytes = dataUrlBytes(dataUrl);
    if (!bytes)
        return failure("Failed to load image");
    return compressImageBytes(*bytes, limits);
}

} // namespace pantrel::recipes
