/*
 * Draws a bundled SVG icon into a fresh image, taking the icon name and colour from the requested
 * id. An unknown name gives a transparent image of the same size and a warning.
 */
#include "frame/ui/icon_provider.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QUrlQuery>

namespace pantrel::ui {

IconProvider::IconProvider() : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage IconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const qsizetype question = id.indexOf(u'?');
    // Without a "?" the index is -1 and left() returns the whole id; "trash?color=%23ff0000" gives
    // "trash" and "#ff0000".
    const QString name = id.left(question);
    const QString color = question < 0
                              ? QStringLiteral("#3d3129")
                              : QUrlQuery(id.mid(question + 1))
                                    .queryItemValue(QStringLiteral("color"), QUrl::FullyDecoded);
    QFile file(QStringLiteral(":/icons/%1.svg").arg(name));
    const QSize target =
        requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : QSize(24, 24);
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is cleared before drawing.
    image.fill(Qt::transparent);
    if (size)
        *size = target;
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("[icons] unknown icon: %s", qPrintable(name));
        return image;
    }
    QByteArray svg = file.readAll();
    // The colour goes in as text because the renderer parses the SVG on construction.
    svg.replace("currentColor", color.toLatin1());
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

} // namespace pantrel::ui
