#pragma once
// QR codes of sync links: encoding to a module matrix (libqrencode), drawing it the way the
// settings page shows it, and decoding codes from images (zxing-cpp).
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

class QPainter;

namespace pantrel::settings {

struct QrMatrix {
    int version = 0;
    char level = 'M'; // 'L', 'M', 'Q' or 'H'
    int size = 0;     // modules per side, without a quiet zone
    std::vector<bool> dark;

    bool isNull() const { return size == 0; }
    bool at(int x, int y) const
    {
        return dark[std::size_t(y) * std::size_t(size) + std::size_t(x)];
    }
};

// The smallest version (1 to 40) that holds the text at level M, then the highest level
// (Q, H) that still fits that version; automatic mask. Null when the text is empty or does
// not fit any version.
QrMatrix encodeQr(const QString& text);

// Geometry of the drawing, in units: the code's side, the white border around it on the
// panel, and the panel's corner radius.
inline constexpr double kQrCodeUnits = 200;
inline constexpr double kQrBorderUnits = 16;
inline constexpr double kQrPanelUnits = kQrCodeUnits + 2 * kQrBorderUnits;
inline constexpr double kQrPanelRadius = 12;

// Draws the white rounded panel filling `panel` (a square) with the code centred on it.
// The modules are filled as one merged shape, so no seams show at any scale.
void paintQrPanel(QPainter& painter, const QRectF& panel, const QrMatrix& matrix);
// The panel as an image of `pixels` x `pixels` (transparent outside the rounded corners).
QImage renderQrPanel(const QrMatrix& matrix, int pixels = int(kQrPanelUnits));

// The text of the first QR code found in the image (or in `region` of it), or nothing.
std::optional<QString> decodeQr(const QImage& image, const QRect& region = {});

} // namespace pantrel::settings
