#pragma once
// Benchmark data: Paprika archives whose recipes carry photo-like JPEGs of several
// megapixels, drawn procedurally so that each differs (gradients, shapes, grain).
#include <QByteArray>
#include <QImage>

namespace pantrel::bench {

QImage drawPhoto(int seed, int width, int height);
QByteArray jpeg(const QImage& image, int quality = 88);
// N recipes, photo i drawn with seed i.
QByteArray photoArchive(int recipes, int width = 3024, int height = 2016);

} // namespace pantrel::bench
