/*
 * Encodes the text once per change and keeps the module matrix, from which each repaint draws.
 */
#include "settings/ui/qr_code_item.h"

#include <QPainter>

namespace pantrel::settings {

QrCodeItem::QrCodeItem(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setImplicitSize(kQrPanelUnits, kQrPanelUnits);
    setAntialiasing(true);
}

void QrCodeItem::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_matrix = encodeQr(text);
    Q_EMIT textChanged();
    update();
}

void QrCodeItem::paint(QPainter* painter)
{
    if (m_matrix.isNull())
        return;
    const double side = std::min(width(), height());
    // The panel is the largest centred square: an item of 300 x 232 gets side 232 at x 34, y 0.
    paintQrPanel(*painter, QRectF((width() - side) / 2, (height() - side) / 2, side, side),
                 m_matrix);
}

} // namespace pantrel::settings
