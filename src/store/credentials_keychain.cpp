// The OS credential store through QtKeychain, with the file fallback for machines
// where no keyring service answers (headless Linux).
#include "store/credentials.h"

#include "store/sqlite/result.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QThread>
#include <functional>
#include <memory>
#include <qt6keychain/keychain.h>

namespace pantrel::store {

namespace {

Q_LOGGING_CATEGORY(lcCredentials, "pantrel.store.credentials")

struct JobOutcome {
    QKeychain::Error error = QKeychain::NoError;
    QString errorString;
    QByteArray data;
};

// The keyring's jobs answer asynchronously (a D-Bus round trip, or a prompt to unlock the
// keyring). Their event loop runs on a thread of its own: waiting in a local loop on the
// caller's thread would let the store worker handle its next messages in the middle of
// its start. One thread serves the whole process: the keyring's client library keeps state
// bound to the thread that first used it, and jobs made on a second thread were never
// answered.
class KeychainThread {
public:
    static KeychainThread& instance()
    {
        static KeychainThread* thread = [] {
            auto* made = new KeychainThread;
            // Ends with the application object; no job is asked for after that.
            qAddPostRoutine([] { KeychainThread::instance().stop(); });
            return made;
        }();
        return *thread;
    }

    // Makes the job on the keychain thread, runs it there and returns its outcome; the
    // calling thread blocks without handling any of its own events meanwhile.
    JobOutcome run(const std::function<QKeychain::Job*()>& make)
    {
        JobOutcome outcome;
        if (!m_thread.isRunning()) {
            outcome.error = QKeychain::OtherError;
            outcome.errorString = QStringLiteral("The keyring's thread has ended");
            return outcome;
        }
        QMetaObject::invokeMethod(
            &m_context,
            [&] {
                std::unique_ptr<QKeychain::Job> job(make());
                job->setAutoDelete(false);
                QEventLoop loop;
                QObject::connect(job.get(), &QKeychain::Job::finished, &loop, &QEventLoop::quit);
                job->start();
                loop.exec();
                outcome.error = job->error();
                outcome.errorString = job->errorString();
                if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(job.get()))
                    outcome.data = read->binaryData();
            },
            Qt::BlockingQueuedConnection);
        return outcome;
    }

private:
    KeychainThread()
    {
        m_thread.setObjectName(QStringLiteral("pantrel-keychain"));
        m_thread.start();
        m_context.moveToThread(&m_thread);
    }
    void stop()
    {
        m_thread.quit();
        m_thread.wait();
    }

    QThread m_thread;
    QObject m_context;
};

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
        const JobOutcome job = KeychainThread::instance().run([&] {
            auto* read = new QKeychain::ReadPasswordJob(m_service);
            read->setKey(key);
            return read;
        });
        if (job.error == QKeychain::EntryNotFound)
            return m_fallback.read(key); // kept there while no keyring answered earlier
        if (job.error != QKeychain::NoError)
            return switchToFallback(job.errorString).read(key);
        return job.data;
    }

    void write(const QString& key, const QByteArray& value) override
    {
        if (useFallback())
            return m_fallback.write(key, value);
        const JobOutcome job = KeychainThread::instance().run([&] {
            auto* write = new QKeychain::WritePasswordJob(m_service);
            write->setKey(key);
            write->setBinaryData(value);
            return write;
        });
        if (job.error != QKeychain::NoError)
            switchToFallback(job.errorString).write(key, value);
    }

    void remove(const QString& key) override
    {
        if (useFallback())
            return m_fallback.remove(key);
        const JobOutcome job = KeychainThread::instance().run([&] {
            auto* remove = new QKeychain::DeletePasswordJob(m_service);
            remove->setKey(key);
            return remove;
        });
        if (job.error != QKeychain::NoError && job.error != QKeychain::EntryNotFound)
            switchToFallback(job.errorString).remove(key);
    }

private:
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
