/*
 * Encodes text to a grid of modules, paints that grid on a white panel and reads codes back from
 * images. Drawing to an image reuses the painter version, so both look alike. Decoding does not
 * depend on the other two: it crops and flattens the picture to grey before handing it to ZXing.
 */
#include "settings/qr/qr_code.h"

#include <QPainter>
#include <QPainterPath>
#include <ZXing/ReadBarcode.h>
#include <memory>
#include <qrencode.h>

namespace pantrel::settings {

namespace {

// The code is allocated by libqrencode, so it must be released with that library's own function.
struct QrCodeDeleter {
    void operator()(QRcode* code) const { QRcode_free(code); }
};
using QrCodePtr = std::unique_ptr<QRcode, QrCodeDeleter>;

// Version 0 lets the library choose the smallest one that fits. The text is passed as a C string
// and ends at the first zero byte, which is why encodeQr refuses text containing one.
QrCodePtr encodeAt(const QByteArray& utf8, int version, QRecLevel level)
{
    return QrCodePtr(QRcode_encodeString(utf8.constData(), version, level, QR_MODE_8, 1));
}

} // namespace

QrMatrix encodeQr(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    if (utf8.isEmpty() || utf8.contains('\0'))
        return {};
    QrCodePtr code = encodeAt(utf8, 0, QR_ECLEVEL_M);
    if (!code)
        return {};
    char level = 'M';
    // Version fixed: libqrencode grows the version when the data no longer fits, so a
    // result of the same version means the higher level holds the data.
    const std::pair<QRecLevel, char> higher[] = {{QR_ECLEVEL_H, 'H'}, {QR_ECLEVEL_Q, 'Q'}};
    // H comes first, so the strongest level that fits wins. If M needs version 5, H returns
    // version 7 and Q stays at 5, the result is Q at version 5. A null result, when no version can
    // hold the data, leaves the current code in place.
    for (const auto& [candidate, name] : higher) {
        QrCodePtr raised = encodeAt(utf8, code->version, candidate);
        if (raised && raised->version == code->version) {
            code = std::move(raised);
            level = name;
            break;
        }
    }
    QrMatrix matrix;
    matrix.version = code->version;
    matrix.level = level;
    matrix.size = code->width;
    matrix.dark.resize(std::size_t(code->width) * std::size_t(code->width));
    // The lowest bit of each byte tells dark from light; the higher bits describe the module's
    // role and are masked off. Rows follow one another, as at() expects.
    for (std::size_t i = 0; i < matrix.dark.size(); ++i)
        matrix.dark[i] = code->data[i] & 1;
    return matrix;
}

void paintQrPanel(QPainter& painter, const QRectF& panel, const QrMatrix& matrix)
{
    // Everything scales with the panel's width: at 464 pixels the scale is 2, the border 32 and
    // the code 400 wide.
    const double scale = panel.width() / kQrPanelUnits;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(panel, kQrPanelRadius * scale, kQrPanelRadius * scale);
    // A null matrix leaves just the white panel, and the division by its size is skipped.
    if (!matrix.isNull()) {
        const QRectF code(panel.x() + kQrBorderUnits * scale, panel.y() + kQrBorderUnits * scale,
                          kQrCodeUnits * scale, kQrCodeUnits * scale);
        const double module = code.width() / matrix.size;
        QPainterPath path;
        // With winding fill, an area covered twice through rounding stays filled; the odd-even
        // rule would leave it blank.
        path.setFillRule(Qt::WindingFill);
        for (int y = 0; y < matrix.size; ++y) {
            for (int x = 0; x < matrix.size;) {
                if (!matrix.at(x, y)) {
                    ++x;
                    continue;
                }
                const int start = x;
                // Joins neighbouring dark modules into one rectangle: the 7 dark modules on top of
                // a finder pattern become a single one. This loop moves x on, so the outer loop
                // has no step of its own.
                while (x < matrix.size && matrix.at(x, y))
                    ++x;
                path.addRect(QRectF(code.x() + start * module, code.y() + y * module,
                                    (x - start) * module, module));
            }
        }
        painter.setBrush(Qt::black);
        painter.drawPath(path);
    }
    painter.restore();
}

QImage renderQrPanel(const QrMatrix& matrix, int pixels)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintQrPanel(painter, QRectF(0, 0, pixels, pixels), matrix);
    // Painting has to end before the image is handed on.
    painter.end();
    return image;
}

std::optional<QString> decodeQr(const QImage& image, const QRect& region)
{
    if (image.isNull())
        return std::nullopt;
    // An invalid region, such as the default one, means the whole image.
    QImage source = region.isValid() ? image.copy(region) : image;
    if (source.hasAlphaChannel()) {
        // Transparent pixels read as black in grey scale; lay the image on white first.
        QImage flat(source.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, source);
        painter.end();
        source = flat;
    }
    const QImage grey = source.convertToFormat(QImage::Format_Grayscale8);
    // The view only points at the pixels, so grey must live until reading is done. The row length
    // is passed because QImage pads rows to 4 bytes: 505 pixels take 508.
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(),
                                ZXing::ImageFormat::Lum, int(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return std::nullopt;
    return QString::fromStdString(result.text());
}

} // namespace pantrel::settings
