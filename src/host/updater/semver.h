#pragma once
// Semantic versions (semver.org 2.0.0) with their precedence rules. Build metadata is kept
// but never takes part in comparisons.
#include <QString>
#include <QStringList>
#include <compare>
#include <optional>

namespace pantrel::host {

struct SemVer {
    quint64 major = 0;
    quint64 minor = 0;
    quint64 patch = 0;
    QStringList preRelease;
    QString build;

    // Strict parse; a leading "v" is accepted because feeds often tag versions that way.
    static std::optional<SemVer> parse(const QString& text);
    QString toString() const;
};

// Precedence: <0 when a is lower than b, 0 when equal, >0 when greater.
int compareSemVer(const SemVer& a, const SemVer& b);

} // namespace pantrel::host
