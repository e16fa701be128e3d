#pragma once
// The update feed: the request address with its placeholders and the reading of the answer.
#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QUrl>
#include <optional>

namespace pantrel::host {

// Which build is running, in the words the feed uses ("platforms" keys are "<target>-<arch>").
struct UpdateTarget {
    QString target;     // "linux", "darwin", "windows"
    QString arch;       // "x86_64", "aarch64", "i686", "armv7"
    QString bundleType; // the package kind this build installs from
    QString platformKey() const { return target + u'-' + arch; }
    static UpdateTarget current();
};

struct UpdateRecord {
    QString version;
    QString currentVersion;
    std::optional<QString> date;
    std::optional<QString> body;
    QJsonObject rawJson;
    QUrl downloadUrl;
    QString signature; // Base64 minisign signature of the package
};

// The feed address with "{{current_version}}", "{{target}}", "{{arch}}" and "{{bundle_type}}"
// (also percent-encoded) replaced.
QString expandFeedUrl(const QString& feedTemplate, const QString& currentVersion,
                      const UpdateTarget& target);

struct FeedOutcome {
    std::optional<UpdateRecord> update; // empty with an empty error: no newer version
    QString error;
    bool failed() const { return !error.isEmpty(); }
};

FeedOutcome readFeedResponse(int status, const QByteArray& body, const QString& currentVersion,
                             const UpdateTarget& target);

} // namespace pantrel::host
