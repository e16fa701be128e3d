// The OS credential store through QtKeychain, with the file fallback for machines
// where no keyring service answers (headless Linux).
#include "store/credentials.h"

#include "store/result.h"

#include <QEventLoop>
#include <QLoggingCategory>
#include <qt6keychain/keychain.h>

namespace pantrel::store {

namespace {

Q_LOGGING_CATEGORY(lcCredentials, "pantrel.store.credentials")

class KeychainCredentialStore : public CredentialStore {
public:
    KeychainCredentialStore(QString service, QString fallbackPath)
        : m_service(std::move(service)), m_fallback(std::move(fallbackPath))
    {
    }

    std::optional<QByteArray> read(const QString& key) override
    {
        if (useFallback())
            return m_fallback.read(key);
        QKeychain::ReadPasswordJob job(m_service);
        job.setAutoDelete(false);
        job.setKey(key);
        run(job);
        if (job.error() == QKeychain::EntryNotFound)
            return m_fallback.read(key); // kept there while no keyring answered earlier
        if (job.error() != QKeychain::NoError)
            return switchToFallback(job.errorString()).read(key);
        return job.binaryData();
    }

    void write(const QString& key, const QByteArray& value) override
    {
        if (useFallback())
            return m_fallback.write(key, value);
        QKeychain::WritePasswordJob job(m_service);
        job.setAutoDelete(false);
        job.setKey(key);
        job.setBinaryData(value);
        run(job);
        if (job.error() != QKeychain::NoError)
            switchToFallback(job.errorString()).write(key, value);
    }

    void remove(const QString& key) override
    {
        if (useFallback())
            return m_fallback.remove(key);
        QKeychain::DeletePasswordJob job(m_service);
        job.setAutoDelete(false);
        job.setKey(key);
        run(job);
        if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
            switchToFallback(job.errorString()).remove(key);
    }

private:
    // The jobs are asynchronous; the worker waits for each in a local event loop.
    static void run(QKeychain::Job& job)
    {
        QEventLoop loop;
        QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
        job.start();
        loop.exec();
    }

    bool useFallback() const { return m_usingFallback; }

    FileCredentialStore& switchToFallback(const QString& reason)
    {
        if (!m_usingFallback)
            qCWarning(lcCredentials).noquote()
                << "No keyring answered (" + reason + "); keeping credentials in"
                << m_fallback.path();
        m_usingFallback = true;
        return m_fallback;
    }

    QString m_service;
    FileCredentialStore m_fallback;
    bool m_usingFallback = false;
};

} // namespace

std::unique_ptr<CredentialStore> makeKeychainCredentialStore(const QString& service,
                                                             const QString& fallbackPath)
{
    return std::make_unique<KeychainCredentialStore>(service, fallbackPath);
}

} // namespace pantrel::store
