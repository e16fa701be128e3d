/*
 * Decides which files may be read and reads them whole. Roots and picked files are stored in
 * canonical form, and a requested path is brought to the same form before it is compared, so links
 * and ".." do not affect the result. Refusals and read errors both come back as text in the
 * FileRead.
 */
#include "host/files/file_scope.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace pantrel::host {

namespace {

// Symbolic links are resolved so that a link inside an allowed folder cannot reach out of it.
QString canonical(const QString& path)
{
    const QString resolved = QFileInfo(path).canonicalFilePath();
    // canonicalFilePath() is empty for a path that does not exist. The cleaned absolute path
    // stands in, so an application folder that has not been created yet can still be a root.
    return resolved.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : resolved;
}

bool isInside(const QString& path, const QString& root)
{
    // The slash is added so that "/data/app" covers "/data/app/x" but not "/data/app-old/x".
    return path == root || path.startsWith(root.endsWith(u'/') ? root : root + u'/');
}

} // namespace

FileScope::FileScope(QStringList roots, QObject* parent) : QObject(parent)
{
    for (const QString& root : roots)
        if (!root.isEmpty())
            m_roots.append(canonical(root));
}

QStringList FileScope::applicationFolders(const QString& identifier)
{
    auto under = [&](QStandardPaths::StandardLocation location, const QString& tail = {}) {
        return QStandardPaths::writableLocation(location) + u'/' + identifier + tail;
    };
    return {
        under(QStandardPaths::GenericConfigLocation),
        under(QStandardPaths::GenericDataLocation), // data and local data
        under(QStandardPaths::GenericCacheLocation),
        under(QStandardPaths::GenericDataLocation, QStringLiteral("/logs")),
    };
}

void FileScope::allowPicked(const QString& path)
{
    m_picked.insert(canonical(path));
}

QString FileScope::refusal(const QString& path) const
{
    // The meaning of a relative path would change with the working directory, so it is refused
    // before any lookup.
    if (path.isEmpty() || QFileInfo(path).isRelative())
        return QStringLiteral("File read refused: \"%1\" is not an absolute path").arg(path);
    const QString target = canonical(path);
    if (m_picked.contains(target))
        return {};
    for (const QString& root : m_roots)
        if (isInside(target, root))
            return {};
    return QStringLiteral("File read refused: missing permission to read \"%1\" (only files "
                          "picked in a dialog during this run and the application's own "
                          "folders may be read)")
        .arg(path);
}

FileRead FileScope::readFile(const QString& path) const
{
    if (QString refused = refusal(path); !refused.isEmpty())
        return {{}, refused};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, QStringLiteral("Cannot read \"%1\": %2").arg(path, file.errorString())};
    QByteArray bytes = file.readAll();
    // readAll() returns whatever it got before an error, so only this check tells a partial read
    // from a complete one. An empty file passes as a success with no bytes.
    if (file.error() != QFileDevice::NoError)
        return {{}, QStringLiteral("Cannot read \"%1\": %2").arg(path, file.errorString())};
    return {bytes, {}};
}

} // namespace pantrel::host
