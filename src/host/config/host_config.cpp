/*
 * Assembles the host's settings from build-time macros, checks them and delivers them to the
 * caller or ends the process. loadHostConfig() has buildOnLargeStack() run the builder on a
 * separate thread. Exceptions are turned into an outcome there, and the calling thread decides
 * what to do with it.
 */
#include "host/config/host_config.h"

#include "host/updater/minisign.h"

#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <pthread.h>
#include <stdexcept>

#ifndef PANTREL_UPDATE_FEED_URL
#define PANTREL_UPDATE_FEED_URL ""
#endif
#ifndef PANTREL_VERSION
#define PANTREL_VERSION "0.0.0"
#endif
#ifndef PANTREL_UPDATE_PUBLIC_KEY
#define PANTREL_UPDATE_PUBLIC_KEY ""
#endif

namespace pantrel::host {

HostConfig buildHostConfig()
{
    HostConfig c;
    c.identifier = QStringLiteral("app.pantrel.recipes");
    c.productName = QStringLiteral("Pantrel");
    c.version = QStringLiteral(PANTREL_VERSION);
    c.deepLinkScheme = QStringLiteral("pantrel");
    c.updateFeedUrl = QStringLiteral(PANTREL_UPDATE_FEED_URL);
    c.updatePublicKey = QStringLiteral(PANTREL_UPDATE_PUBLIC_KEY);
    c.mainWindow = {QStringLiteral("main"), QStringLiteral("Pantrel"), 1200, 800, 800, 600};

    // Strict mode rejects a malformed address instead of repairing it.
    const QUrl feed(c.updateFeedUrl, QUrl::StrictMode);
    if (!feed.isValid() || (feed.scheme() != u"https" && feed.scheme() != u"http"))
        throw std::runtime_error("the update feed address is not an http(s) address: " +
                                 c.updateFeedUrl.toStdString());
    QString keyError;
    // The parsed key is discarded: this only proves that the text decodes, and the record keeps
    // the text itself.
    if (!MinisignPublicKey::parse(c.updatePublicKey, &keyError))
        throw std::runtime_error("the update public key is unusable: " + keyError.toStdString());
    return c;
}

namespace {

// Lives on the stack of buildOnLargeStack(), which stays in place until the thread has been
// joined.
struct ThreadJob {
    const std::function<HostConfig()>* builder;
    HostConfigOutcome outcome;
};

// Catches everything, because an exception that escapes a thread's start function terminates the
// process.
void* runJob(void* arg)
{
    auto* job = static_cast<ThreadJob*>(arg);
    try {
        // The config is stored before the status, so Built implies that a config is present;
        // loadHostConfig() relies on this when it dereferences it.
        job->outcome.config = (*job->builder)();
        job->outcome.status = HostConfigOutcome::Status::Built;
    } catch (const std::exception& e) {
        job->outcome.status = HostConfigOutcome::Status::BuildFailed;
        job->outcome.message = QString::fromUtf8(e.what());
    } catch (...) {
        job->outcome.status = HostConfigOutcome::Status::BuildFailed;
        job->outcome.message = QStringLiteral("unknown error");
    }
    return nullptr;
}

} // namespace

HostConfigOutcome buildOnLargeStack(const std::function<HostConfig()>& builder,
                                    std::size_t stackBytes)
{
    ThreadJob job{&builder, {}};
    pthread_attr_t attr;
    pthread_t thread;
    bool created = pthread_attr_init(&attr) == 0;
    if (created) {
        // A refused stack size skips the thread creation and ends as ThreadFailed. The attributes
        // are destroyed only if their initialisation succeeded, and a running thread no longer
        // needs them.
        created = pthread_attr_setstacksize(&attr, stackBytes) == 0 &&
                  pthread_create(&thread, &attr, &runJob, &job) == 0;
        pthread_attr_destroy(&attr);
    }
    if (!created) {
        job.outcome.status = HostConfigOutcome::Status::ThreadFailed;
        job.outcome.message = QStringLiteral("unable to create thread with 8MiB stack");
        return job.outcome;
    }
    // The outcome may be read only after the join, which also makes the thread's writes visible
    // here.
    pthread_join(thread, nullptr);
    return job.outcome;
}

HostConfig loadHostConfig(const std::function<HostConfig()>& builder)
{
    HostConfigOutcome outcome = buildOnLargeStack(builder);
    switch (outcome.status) {
    case HostConfigOutcome::Status::Built:
        return *outcome.config;
    case HostConfigOutcome::Status::ThreadFailed:
        std::fprintf(stderr, "fatal: %s\n", qPrintable(outcome.message));
        break;
    case HostConfigOutcome::Status::BuildFailed:
        std::fprintf(stderr, "fatal: building the host configuration failed: %s\n",
                     qPrintable(outcome.message));
        break;
    }
    // Only the two failure cases get here, since Built has already returned.
    std::fflush(stderr);
    std::exit(kConfigFailureExitCode);
}

} // namespace pantrel::host
