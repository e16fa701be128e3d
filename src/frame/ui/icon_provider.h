#pragma once
// Serves the outline icons as "image://icon/<name>?color=<#rrggbb>": the SVG's
// currentColor is replaced by the theme colour and the icon is drawn at the size asked.
#include <QQuickImageProvider>

namespace pantrel::ui {

class IconProvider : public QQuickImageProvider {
public:
    IconProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace pantrel::ui
