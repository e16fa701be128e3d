/*
 * Turns a caller's list of accepted types into chooser filters, and derives a picked file's name
 * and image type from its path alone. The functions keep no state and never open the file. The
 * native filter uses only plain extensions, while the fallback filter also keeps MIME types and
 * ready-made patterns.
 */
#include "host/files/picker_rules.h"

namespace pantrel::host {

QStringList nativeFilterExtensions(const QStringList& acceptedTypes)
{
    QStringList extensions;
    for (QString entry : acceptedTypes) {
        if (entry.startsWith(u'.'))
            entry.remove(0, 1);
        if (entry.contains(u'/') || entry.contains(u'*'))
            continue;
        extensions.append(entry);
    }
    return extensions;
}

namespace {

QString filterText(const QString& name, const QStringList& extensions)
{
    QStringList patterns;
    for (const QString& e : extensions)
        patterns.append(QStringLiteral("*.") + e);
    // "html" and "pdf" under the name "Supported Files" give "Supported Files (*.html *.pdf)".
    return name + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

} // namespace

QString nativeFileFilter(const QStringList& acceptedTypes)
{
    const QStringList extensions = nativeFilterExtensions(acceptedTypes);
    return extensions.isEmpty() ? QString()
                                : filterText(QStringLiteral("Supported Files"), extensions);
}

QStringList imageExtensions()
{
    return {QStringLiteral("png"), QStringLiteral("jpg"),  QStringLiteral("jpeg"),
            QStringLiteral("gif"), QStringLiteral("webp"), QStringLiteral("bmp"),
            QStringLiteral("heic")};
}

QString imageFileFilter()
{
    return filterText(QStringLiteral("Images"), imageExtensions());
}

QString pickedName(const QString& path, const QString& fallback)
{
    // Without a slash lastIndexOf gives -1, so the text is taken from 0 and kept whole. A path
    // ending in a slash leaves nothing and yields the fallback.
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    return name.isEmpty() ? fallback : name;
}

QString imageTypeForName(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    // "Photo.JPG" gives "jpg". Without the check for a missing dot, a file named just "png" would
    // be taken for one with that extension.
    const QString extension = dot < 0 ? QString() : name.mid(dot + 1).toLower();
    if (extension == u"jpg" || extension == u"jpeg")
        return QStringLiteral("image/jpeg");
    if (extension == u"png" || extension == u"gif" || extension == u"webp" || extension == u"bmp" ||
        extension == u"heic")
        return QStringLiteral("image/") + extension;
    return QStringLiteral("image/jpeg");
}

FallbackFilter fallbackFilter(const QStringList& acceptedTypes)
{
    FallbackFilter filter;
    for (const QString& entry : acceptedTypes) {
        if (entry.contains(u'/'))
            filter.mimeTypes.append(entry);
        else if (entry.startsWith(u'.'))
            filter.namePatterns.append(u'*' + entry);
        else if (!entry.isEmpty())
            filter.namePatterns.append(entry);
    }
    return filter;
}

} // namespace pantrel::host
