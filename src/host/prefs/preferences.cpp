/*
 * Stores texts in an INI file through QSettings. Reads go straight to the settings object, while
 * set() and remove() share commit(), which syncs to disk, turns the QSettings status into the
 * return value and emits changed() only after a sync without error.
 */
#include "host/prefs/preferences.h"

#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace pantrel::host {

namespace {

// QSettings reads "/" as a group separator; keep keys flat and unambiguous.
QString storageKey(const QString& key)
{
    // Percent-encoding hides the slash, so the key "a/b" becomes "values/a%2Fb" and opens no
    // subgroup.
    return QStringLiteral("values/") + QString::fromLatin1(QUrl::toPercentEncoding(key));
}

} // namespace

Preferences::Preferences(const QString& filePath, QObject* parent)
    : QObject(parent), m_settings(new QSettings(filePath, QSettings::IniFormat))
{
}

Preferences::~Preferences()
{
    // The settings object was created without a parent, so nothing else deletes it.
    delete m_settings;
}

QString Preferences::defaultFilePath(const QString& identifier)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' +
           identifier + QStringLiteral("/preferences.ini");
}

std::optional<QString> Preferences::text(const QString& key) const
{
    const QVariant value = m_settings->value(storageKey(key));
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

QVariant Preferences::get(const QString& key) const
{
    const auto value = text(key);
    // An invalid QVariant would reach QML as undefined; one that holds nullptr arrives as null.
    return value ? QVariant(*value) : QVariant::fromValue(nullptr);
}

bool Preferences::set(const QString& key, const QString& value)
{
    m_settings->setValue(storageKey(key), value);
    return commit(key);
}

bool Preferences::remove(const QString& key)
{
    // Removing an absent key succeeds without a sync or a changed() signal.
    if (!m_settings->contains(storageKey(key)))
        return true;
    m_settings->remove(storageKey(key));
    return commit(key);
}

bool Preferences::commit(const QString& key)
{
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError) {
        qWarning("[preferences] could not write %s", qPrintable(m_settings->fileName()));
        return false;
    }
    emit changed(key);
    return true;
}

} // namespace pantrel::host
