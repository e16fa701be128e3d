/*
 * Filters log messages against one process-wide level and writes those that pass to standard
 * error, each stamped with the UTC time.
 */
#include "relay/relay_log.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <cstdio>

namespace pantrel::relay {

namespace {
LogLevel g_level = LogLevel::Info;
}

// On unknown text `level` keeps its old value, so a caller can preset a default. "WARN" and
// "warning" both give Warning.
bool parseLogLevel(const QString& text, LogLevel& level)
{
    static const std::pair<const char*, LogLevel> names[] = {{"error", LogLevel::Error},
                                                             {"warning", LogLevel::Warning},
                                                             {"warn", LogLevel::Warning},
                                                             {"info", LogLevel::Info},
                                                             {"debug", LogLevel::Debug}};
    for (const auto& [name, value] : names) {
        if (text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            level = value;
            return true;
        }
    }
    return false;
}

void setLogLevel(LogLevel level)
{
    g_level = level;
}

void log(LogLevel level, const QString& message)
{
    // At Info (2), a Debug message (3) is dropped and a Warning (1) passes.
    if (int(level) > int(g_level))
        return;
    // Indexed by the enum's value, so the order must follow LogLevel.
    static const char* names[] = {"error", "warning", "info", "debug"};
    const QByteArray line = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toUtf8() +
                            ' ' + names[int(level)] + ' ' + message.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

QString ownerTag(const QByteArray& ownerId)
{
    // The four bytes print as eight hex digits.
    return QString::fromLatin1(
        QCryptographicHash::hash(ownerId, QCryptographicHash::Sha256).left(4).toHex());
}

} // namespace pantrel::relay
