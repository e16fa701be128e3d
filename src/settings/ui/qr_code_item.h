#pragma once
// Draws the QR code of `text` on its white rounded panel, from the module matrix, at the
// item's size (232 x 232 units: the 200-unit code and its 16-unit border).
#include "settings/qr/qr_code.h"

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace pantrel::settings {

class QrCodeItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int version READ version NOTIFY textChanged)
    Q_PROPERTY(QString level READ level NOTIFY textChanged)

public:
    explicit QrCodeItem(QQuickItem* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    int version() const { return m_matrix.version; }
    QString level() const { return m_matrix.isNull() ? QString() : QString(QChar(m_matrix.level)); }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void textChanged();

private:
    QString m_text;
    QrMatrix m_matrix;
};

} // namespace pantrel::settings
