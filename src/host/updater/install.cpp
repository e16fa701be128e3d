/*
 * Writes an update into a temporary file beside the target, then swaps it in with rename(). The
 * order is construction, write() as often as needed, then install(), which runs finishWriting()
 * itself while the descriptor is still open. Errors from the steps before install() stay in
 * m_error and make it refuse. The destructor closes and unlinks what was not installed.
 */
#include "host/updater/install.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pantrel::host {

namespace {

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

StagedFile::StagedFile(const QString& targetPath) : m_target(targetPath)
{
    const QFileInfo info(targetPath);
    // The staged file shares the target's folder because rename() cannot cross file systems.
    // mkstemp() replaces the six X characters in this buffer, which is why it is decoded into
    // m_path only afterwards.
    QByteArray pattern = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") +
                                           info.fileName() + QStringLiteral(".update-XXXXXX"));
    m_fd = ::mkstemp(pattern.data()); // mode 0600 until installed
    if (m_fd < 0) {
        m_error = QStringLiteral("cannot write next to the installed application in %1: %2")
                      .arg(info.absolutePath(), systemError());
        return;
    }
    m_path = QFile::decodeName(pattern);
}

StagedFile::~StagedFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_installed && !m_path.isEmpty())
        ::unlink(QFile::encodeName(m_path).constData());
}

bool StagedFile::write(const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(m_fd, data, std::size_t(size));
        // A signal arrived before any byte was written, so the same piece is tried again. A short
        // write instead advances the pointer and loops for the rest.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_error = QStringLiteral("cannot write the update package: %1").arg(systemError());
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

bool StagedFile::finishWriting()
{
    // With the descriptor already closed, a repeated call reports the earlier outcome.
    if (m_fd < 0)
        return m_error.isEmpty();
    const bool synced = ::fsync(m_fd) == 0;
    const bool closed = ::close(m_fd) == 0;
    m_fd = -1;
    if (!synced || !closed) {
        m_error = QStringLiteral("cannot write the update package: %1").arg(systemError());
        return false;
    }
    return true;
}

std::optional<QString> StagedFile::install()
{
    if (!m_error.isEmpty())
        return m_error;
    if (m_fd >= 0 && !finishWriting())
        return m_error;
    const QByteArray target = QFile::encodeName(m_target);
    const QByteArray staged = QFile::encodeName(m_path);
    struct stat old {};
    // A target that does not exist yet gets 0755, since mkstemp() left the file without execute
    // permission.
    const mode_t mode = ::stat(target.constData(), &old) == 0 ? (old.st_mode & 07777) : 0755;
    if (::chmod(staged.constData(), mode) != 0)
        return QStringLiteral("cannot set the mode of the update package: %1").arg(systemError());
    if (::rename(staged.constData(), target.constData()) != 0)
        return QStringLiteral("cannot replace the installed application: %1").arg(systemError());
    // From here the staged name is gone, so the destructor must not unlink it. A failed folder
    // sync below is not reported, as the replacement has already happened.
    m_installed = true;
    // Make the rename itself durable.
    const QByteArray dir = QFile::encodeName(QFileInfo(m_target).absolutePath());
    const int dirFd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return std::nullopt;
}

} // namespace pantrel::host
