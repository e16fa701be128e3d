#pragma once
// The image pipeline every stored image passes: decode, fit into a box without enlarging,
// encode as JPEG, return a data address.
#include <QByteArray>
#include <QSize>
#include <QString>
#include <optional>

namespace pantrel::recipes {

struct ImageLimits {
    int maxWidth = 1920;
    int maxHeight = 1920;
    double quality = 0.82; // 0 to 1
};

// Decoded images above this many pixels are refused like undecodable ones: a hostile
// file must not claim gigabytes (phone cameras stay well below it).
constexpr qint64 kMaxImagePixels = 100'000'000;

struct CompressedImage {
    QString dataUrl; // "data:image/jpeg;base64,..." on success
    QString error;   // "Failed to read file" or "Failed to load image" otherwise
    bool ok() const { return error.isEmpty(); }
};

// Width first, then height, scaled down to the limits; never enlarged. Fractions are cut
// off when the pixels are drawn.
QSize fittedSize(QSize source, const ImageLimits& limits);

CompressedImage compressImageFile(const QString& path, const ImageLimits& limits = {});
CompressedImage compressImageBytes(const QByteArray& bytes, const ImageLimits& limits = {});
// Also accepts any image given as a data address (base64 or percent-encoded).
CompressedImage compressImageDataUrl(const QString& dataUrl, const ImageLimits& limits = {});

// The bytes of a data address; nothing when the text is not one.
std::optional<QByteArray> dataUrlBytes(QStringView dataUrl);

} // namespace pantrel::recipes
