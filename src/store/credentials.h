#pragma once
// Where the owner's secrets and the relay token are kept. The worker reads and writes
// through this interface: the application uses the OS keychain (with a 0600 file
// fallback when no keyring answers), the command line a file, the tests memory.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>
#include <optional>

namespace pantrel::store {

namespace credential_keys {
inline const QString mnemonic = QStringLiteral("pantrel-app-owner-mnemonic");
inline const QString encryptionKey = QStringLiteral("pantrel-app-owner-encryption-key");
inline const QString writeKey = QStringLiteral("pantrel-app-owner-write-key");
inline const QString relayToken = QStringLiteral("pantrel-relay-token");
} // namespace credential_keys

class CredentialStore {
public:
    virtual ~CredentialStore() = default;
    // nullopt when there is no entry. Failures of the backing store throw
    // StoreException("CredentialStoreError", ...).
    virtual std::optional<QByteArray> read(const QString& key) = 0;
    virtual void write(const QString& key, const QByteArray& value) = 0;
    virtual void remove(const QString& key) = 0;
};

class MemoryCredentialStore : public CredentialStore {
public:
    std::optional<QByteArray> read(const QString& key) override;
    void write(const QString& key, const QByteArray& value) override;
    void remove(const QString& key) override;

private:
    QHash<QString, QByteArray> m_entries;
};

// A JSON file of Base64 values, written atomically with mode 0600.
class FileCredentialStore : public CredentialStore {
public:
    explicit FileCredentialStore(QString path);
    std::optional<QByteArray> read(const QString& key) override;
    void write(const QString& key, const QByteArray& value) override;
    void remove(const QString& key) override;
    const QString& path() const { return m_path; }

private:
    QHash<QString, QByteArray> load() const;
    void save(const QHash<QString, QByteArray>& entries);
    QString m_path;
};

// The credential file of a command-line profile folder (beside its database).
inline QString profileCredentialFile(const QString& profileDir)
{
    return profileDir + QStringLiteral("/credentials.json");
}

// The OS credential store (QtKeychain) under the service name; when no keyring answers,
// falls back to a FileCredentialStore at fallbackPath and logs a warning once.
// Must be used from a thread with an event loop (the worker's).
std::unique_ptr<CredentialStore> makeKeychainCredentialStore(const QString& service,
                                                             const QString& fallbackPath);

} // namespace pantrel::store
