/*
 * Runs the two network jobs of the self-update, the feed check and the download with installation,
 * and reports through callbacks. A check expands the feed address, fetches it and hands the answer
 * to readFeedResponse. An installation parses key and signature first, then streams the package
 * into a staged file, verifies that file and puts it in place. The handlers of one download share
 * an InstallJob, whose end() settles the result once, whichever signal comes first.
 */
#include "host/updater/updater.h"

#include "host/config/host_config.h"
#include "host/net/http_client.h"
#include "host/process/restart.h"
#include "host/updater/install.h"
#include "host/updater/minisign.h"

#include <QCoreApplication>
#include <memory>

namespace pantrel::host {

UpdaterSettings UpdaterSettings::fromHostConfig(const HostConfig& config)
{
    UpdaterSettings s;
    s.feedUrl = config.updateFeedUrl;
    s.publicKey = config.updatePublicKey;
    s.currentVersion = config.version;
    s.installPath = QCoreApplication::applicationFilePath();
    return s;
}

Updater::Updater(UpdaterSettings settings, HttpClient* http, QObject* parent)
    : QObject(parent), m_settings(std::move(settings)), m_http(http)
{
}

QString Updater::userAgent() const
{
    return QStringLiteral("pantrel-updater/") + m_settings.currentVersion;
}

void Updater::check(CheckDone done)
{
    HttpRequest request;
    request.url =
        QUrl(expandFeedUrl(m_settings.feedUrl, m_settings.currentVersion, m_settings.target));
    request.headers = {{"Accept", "application/json"}, {"User-Agent", userAgent().toUtf8()}};
    HttpSettings http;
    http.connectTimeoutMs = m_settings.feedTimeoutMs;
    http.readTimeoutMs = m_settings.feedTimeoutMs;
    http.maxBodyBytes = m_settings.maxFeedBytes;
    request.settings = http;
    // The callback below holds copies and not `this`, so it can still read the answer if the
    // Updater is gone by then.
    const QString current = m_settings.currentVersion;
    const UpdateTarget target = m_settings.target;
    m_http->downloadPage(
        request.url,
        [done, current, target](const HttpPage& page) {
            // A transfer that failed has no answer to read, so its error text goes out as the
            // outcome's error.
            if (!page.ok()) {
                done({std::nullopt, page.error});
                return;
            }
            done(readFeedResponse(page.head.status, page.body, current, target));
        },
        request);
}

namespace {

// State of one download-and-install, shared by the exchange's handlers.
struct InstallJob {
    std::unique_ptr<StagedFile> staged;
    MinisignPublicKey key;
    MinisignSignature signature;
    Updater::EventSink onEvent;
    Updater::InstallDone done;
    bool ended = false;

    void end(QString error) // by value: the text may live in `staged`, which this resets
    {
        // Cancelling an exchange or a late signal may lead here again; the first result stands and
        // `done` runs once.
        if (ended)
            return;
        ended = true;
        if (!error.isEmpty())
            staged.reset(); // removes the partial package
        done(error);
    }
};

} // namespace

// A bad key, a bad signature or a staging error calls `done` before this method returns, so
// callers must have their own state ready before the call. Later results arrive from the
// exchange's signals.
void Updater::downloadAndInstall(const UpdateRecord& update, EventSink onEvent, InstallDone done)
{
    // The handlers connected below each hold a reference, which keeps the staged file and the
    // callbacks alive after this method returns.
    auto job = std::make_shared<InstallJob>();
    job->onEvent = std::move(onEvent);
    job->done = std::move(done);

    QString problem;
    // Key and signature are parsed before the request, so a package that could not be verified is
    // not downloaded at all.
    const auto key = MinisignPublicKey::parse(m_settings.publicKey, &problem);
    if (!key) {
        job->end(QStringLiteral("invalid update public key: ") + problem);
        return;
    }
    const auto signature = MinisignSignature::parse(update.signature, &problem);
    if (!signature) {
        job->end(QStringLiteral("invalid update signature: ") + problem);
        return;
    }
    job->key = *key;
    job->signature = *signature;
    job->staged = std::make_unique<StagedFile>(m_settings.installPath);
    if (!job->staged->error().isEmpty()) {
        job->end(job->staged->error());
        return;
    }

    HttpRequest request;
    request.url = update.downloadUrl;
    request.headers = {{"Accept", "application/octet-stream"},
                       {"User-Agent", userAgent().toUtf8()}};
    HttpSettings http;
    http.connectTimeoutMs = m_settings.downloadTimeoutMs;
    http.readTimeoutMs = m_settings.downloadTimeoutMs;
    http.maxBodyBytes = m_settings.maxPackageBytes;
    request.settings = http;

    HttpExchange* exchange = m_http->send(request);
    connect(exchange, &HttpExchange::responseStarted, this,
            [job, exchange](const HttpResponseHead& head) {
                if (head.status < 200 || head.status > 299) {
                    // The job ends before the cancel, so this status message is what `done` gets
                    // and not an error the cancel might raise.
                    job->end(
                        QStringLiteral("update download failed with status %1").arg(head.status));
                    exchange->cancel();
                    return;
                }
                job->onEvent({DownloadEvent::Kind::Started, head.contentLength, 0});
            });
    connect(exchange, &HttpExchange::bodyChunk, this, [job, exchange](const QByteArray& chunk) {
        // Chunks may still arrive after a refused status or a failed write; by then `staged` has
        // been reset and must not be touched.
        if (job->ended)
            return;
        if (!job->staged->write(chunk.constData(), chunk.size())) {
            job->end(job->staged->error());
            exchange->cancel();
            return;
        }
        // Carries the length of this chunk, not a running total: chunks of 4096 and 1000 bytes are
        // reported as 4096 and 1000, and the receiver adds them up.
        job->onEvent({DownloadEvent::Kind::Progress, std::nullopt, chunk.size()});
    });
    connect(exchange, &HttpExchange::failed, this,
            [job](const QString& error) { job->end(error); });
    connect(exchange, &HttpExchange::finished, this, [job] {
        if (job->ended)
            return;
        // Marks the end of the download, not of the update: finishing the file, verification or
        // installation can still fail, and `done` tells the result.
        job->onEvent({DownloadEvent::Kind::Finished, std::nullopt, 0});
        // The file has to be complete before the check below, which reads it back by its path.
        if (!job->staged->finishWriting()) {
            job->end(job->staged->error());
            return;
        }
        // Nothing is installed before the package proves to come from the update key.
        if (auto bad = verifyMinisignFile(job->staged->path(), job->key, job->signature)) {
            job->end(QStringLiteral("update signature verification failed: ") + *bad);
            return;
        }
        if (auto failed = job->staged->install()) {
            job->end(*failed);
            return;
        }
        job->end({});
    });
}

void Updater::restart()
{
    if (m_restart)
        m_restart();
    else
        restartApplication(m_settings.installPath);
}

} // namespace pantrel::host
