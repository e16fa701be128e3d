/*
 * Turns the feed's address template and its HTTP answer into plain values, with no network access
 * of its own. The target that names the running build fills the placeholders in expandFeedUrl and
 * later picks the platform entry in readFeedResponse, so both calls need the same one. An answer
 * is judged in a fixed order: status, JSON shape, versions, package address, signature, and last
 * whether the offer is newer. An outcome with neither an update nor an error means there is
 * nothing to install.
 */
#include "host/updater/update_feed.h"

#include "host/updater/semver.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <QSysInfo>

namespace pantrel::host {

UpdateTarget UpdateTarget::current()
{
    UpdateTarget t;
    const QString kernel = QSysInfo::kernelType();
    // Qt says "winnt" for the kernel, while "linux" and "darwin" already are the feed's words. A
    // 64-bit Intel build on Windows thus gets the platform key "windows-x86_64".
    t.target = kernel == u"winnt" ? QStringLiteral("windows") : kernel;
    const QString cpu = QSysInfo::currentCpuArchitecture();
    if (cpu == u"arm64")
        t.arch = QStringLiteral("aarch64");
    else if (cpu == u"i386")
        t.arch = QStringLiteral("i686");
    else if (cpu == u"arm")
        t.arch = QStringLiteral("armv7");
    else
        t.arch = cpu; // "x86_64" and the rest keep Qt's name
    // The package is the executable itself, replaced in place.
    t.bundleType = QStringLiteral("executable");
    return t;
}

QString expandFeedUrl(const QString& feedTemplate, const QString& currentVersion,
                      const UpdateTarget& target)
{
    const std::pair<QString, QString> names[] = {
        {QStringLiteral("current_version"), currentVersion},
        {QStringLiteral("target"), target.target},
        {QStringLiteral("arch"), target.arch},
        {QStringLiteral("bundle_type"), target.bundleType},
    };
    QString url = feedTemplate;
    for (const auto& [name, value] : names) {
        // Encoding keeps a value from changing the address around it: version "1.2.0+5" goes in as
        // "1.2.0%2B5", because a bare "+" in a query may be read as a space.
        const QString encodedValue = QString::fromLatin1(QUrl::toPercentEncoding(value));
        url.replace(QStringLiteral("{{") + name + QStringLiteral("}}"), encodedValue);
        // The hex digits of a percent escape may be in either case, so "%7b%7b" has to match as
        // well.
        url.replace(QStringLiteral("%7B%7B") + name + QStringLiteral("%7D%7D"), encodedValue,
                    Qt::CaseInsensitive);
    }
    return url;
}

namespace {

const QString kStatusError =
    QStringLiteral("update endpoint did not respond with a successful status code");
const QString kParseError = QStringLiteral("failed to deserialize update response");
const QString kUrlError = QStringLiteral("the `url` field was not set on the updater response");
const QString kSignatureError =
    QStringLiteral("the `signature` field was not set on the updater response");

std::optional<QString> text(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isString())
        return std::nullopt;
    return v.toString();
}

} // namespace

FeedOutcome readFeedResponse(int status, const QByteArray& body, const QString& currentVersion,
                             const UpdateTarget& target)
{
    // Must come before the range check: 204 is a success status too, but its empty body would fail
    // as JSON.
    if (status == 204)
        return {};
    if (status < 200 || status > 299)
        return {std::nullopt, kStatusError};

    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject())
        return {std::nullopt, kParseError};
    const QJsonObject root = doc.object();

    // "name" is a fallback for a missing "version" key, not for a bad value: "version": null ends
    // in a parse error.
    const QJsonValue versionValue =
        root.contains(u"version") ? root.value(u"version") : root.value(u"name");
    const auto offered = SemVer::parse(versionValue.toString());
    const auto running = SemVer::parse(currentVersion);
    if (!versionValue.isString() || !offered || !running)
        return {std::nullopt, kParseError};

    // The package of this platform, or the top-level pair when the feed lists no platforms.
    QJsonObject source = root;
    if (root.contains(u"platforms")) {
        const QJsonValue platforms = root.value(u"platforms");
        if (!platforms.isObject())
            return {std::nullopt, kParseError};
        const QJsonValue entry = platforms.toObject().value(target.platformKey());
        if (!entry.isUndefined() && !entry.isObject())
            return {std::nullopt, kParseError};
        // A platform missing from the list leaves an empty object here, so it ends in the
        // missing-url error and does not fall back to the top-level pair.
        source = entry.toObject();
    }
    const auto url = text(source, "url");
    const QUrl downloadUrl(url.value_or(QString()), QUrl::StrictMode);
    if (!url || url->isEmpty() || !downloadUrl.isValid() || downloadUrl.isRelative())
        return {std::nullopt, kUrlError};
    const auto signature = text(source, "signature");
    if (!signature || signature->trimmed().isEmpty())
        return {std::nullopt, kSignatureError};

    // Compared last, so a feed entry without a url or signature is reported even when its version
    // is not newer. An equal or older version gives the empty outcome, which means a downgrade is
    // not offered.
    if (compareSemVer(*offered, *running) <= 0)
        return {};

    UpdateRecord record;
    record.version = offered->toString();
    record.currentVersion = currentVersion;
    record.date = text(root, "pub_date");
    record.body = text(root, "notes");
    record.rawJson = root;
    record.downloadUrl = downloadUrl;
    record.signature = *signature;
    return {record, {}};
}

} // namespace pantrel::host
