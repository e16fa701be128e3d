/*
 * Stores credentials by key, either in a hash in memory or in a JSON file. The file store keeps no
 * copy of its entries: each call of read(), write() or remove() loads the whole file again, and a
 * change goes back through save() as the whole set. Failures to open, parse or write the file
 * surface as a StoreException.
 */
#include "store/credentials.h"

#include "store/sqlite/result.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace pantrel::store {

std::optional<QByteArray> MemoryCredentialStore::read(const QString& key)
{
    const auto it = m_entries.constFind(key);
    if (it == m_entries.cend())
        return std::nullopt;
    return it.value();
}

void MemoryCredentialStore::write(const QString& key, const QByteArray& value)
{
    m_entries.insert(key, value);
}

void MemoryCredentialStore::remove(const QString& key)
{
    m_entries.remove(key);
}

FileCredentialStore::FileCredentialStore(QString path) : m_path(std::move(path))
{
}

QHash<QString, QByteArray> FileCredentialStore::load() const
{
    QHash<QString, QByteArray> entries;
    QFile file(m_path);
    // A file that does not exist yet counts as an empty store, so the first write can create it.
    if (!file.exists())
        return entries;
    if (!file.open(QIODevice::ReadOnly))
        throw StoreException(QStringLiteral("CredentialStoreError"),
                             QStringLiteral("Cannot read the credential file %1: %2")
                                 .arg(m_path, file.errorString()));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw StoreException(QStringLiteral("CredentialStoreError"),
                             QStringLiteral("The credential file %1 is damaged").arg(m_path));
    const QJsonObject object = doc.object();
    for (auto it = object.begin(); it != object.end(); ++it)
        entries.insert(it.key(), QByteArray::fromBase64(it.value().toString().toLatin1()));
    return entries;
}

void FileCredentialStore::save(const QHash<QString, QByteArray>& entries)
{
    // Base64 because a JSON string cannot carry arbitrary bytes.
    QJsonObject object;
    for (auto it = entries.begin(); it != entries.end(); ++it)
        object.insert(it.key(), QString::fromLatin1(it.value().toBase64()));
    // The temporary file is made beside the target, so the folder has to exist first. A failure
    // here shows up as the failed open below.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // Until commit() the old file stays as it was, and a failure at any step before that discards
    // the temporary one.
    QSaveFile file(m_path);
    // Owner-only from the first byte: the temporary file gets the mode before any secret.
    if (!file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(QJsonDocument(object).toJson(QJsonDocument::Compact)) < 0 || !file.commit())
        throw StoreException(QStringLiteral("CredentialStoreError"),
                             QStringLiteral("Cannot write the credential file %1: %2")
                                 .arg(m_path, file.errorString()));
}

std::optional<QByteArray> FileCredentialStore::read(const QString& key)
{
    const auto entries = load();
    const auto it = entries.constFind(key);
    if (it == entries.cend())
        return std::nullopt;
    return it.value();
}

void FileCredentialStore::write(const QString& key, const QByteArray& value)
{
    // A damaged file throws here, before save() could replace it.
    auto entries = load();
    entries.insert(key, value);
    save(entries);
}

void FileCredentialStore::remove(const QString& key)
{
    auto entries = load();
    // Removing an absent key neither rewrites the file nor creates one.
    if (entries.remove(key))
        save(entries);
}

} // namespace pantrel::store
