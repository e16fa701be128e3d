/*
 * Keeps one JSON record in the preferences store and turns it back into a route on request. The
 * caller supplies the time on both sides, so age is the difference between two readings of the
 * caller's clock. A record whose fields are absent or of the wrong type counts as nothing
 * remembered and stays in the store.
 */
#include "frame/core/navigation_memory.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace pantrel::frame {

void recordNavigation(const PreferenceAccess& prefs, const QString& pathAndQuery,
                      std::int64_t nowMs)
{
    if (!prefs.write)
        return;
    QJsonObject record{{QStringLiteral("path"), pathAndQuery},
                       {QStringLiteral("timestamp"), double(nowMs)}};
    prefs.write(QString::fromLatin1(kNavStateKey),
                QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact)));
}

QString rememberedNavigation(const PreferenceAccess& prefs, std::int64_t nowMs)
{
    if (!prefs.read)
        return {};
    const QString key = QString::fromLatin1(kNavStateKey);
    const QString text = prefs.read(key);
    if (text.isEmpty())
        return {};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject())
        return {};
    const QJsonObject record = doc.object();
    const QJsonValue path = record.value(QStringLiteral("path"));
    const QJsonValue timestamp = record.value(QStringLiteral("timestamp"));
    if (!path.isString() || !timestamp.isDouble())
        return {};
    // The limit itself still counts as fresh: a record 14,400,000 ms old is returned, one of
    // 14,400,001 ms is not.
    if (double(nowMs) - timestamp.toDouble() > double(kNavStateLifetimeMs)) {
        if (prefs.remove)
            prefs.remove(key);
        return {};
    }
    return path.toString();
}

} // namespace pantrel::frame
