#pragma once
// The relay's log: one line per event on standard error, filtered by level. Callers pass
// only what is safe to keep: never tokens, write keys, change bytes or full owner ids.
#include <QString>

namespace pantrel::relay {

enum class LogLevel { Error = 0, Warning = 1, Info = 2, Debug = 3 };

bool parseLogLevel(const QString& text, LogLevel& level);
void setLogLevel(LogLevel level);
void log(LogLevel level, const QString& message);

// A short, non-reversible tag for an owner in the log (first 4 bytes of its SHA-256).
QString ownerTag(const QByteArray& ownerId);

} // namespace pantrel::relay
