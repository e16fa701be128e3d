#pragma once
// The self-updater: asks the feed for a newer version, downloads its package with progress
// events, verifies the minisign signature and only then replaces the installed executable.
// A failure at any step leaves the installed version as it was.
#include "host/updater/update_feed.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace pantrel::host {

class HttpClient;
struct HostConfig;

struct UpdaterSettings {
    QString feedUrl;
    QString publicKey; // Base64 minisign public key
    QString currentVersion;
    UpdateTarget target = UpdateTarget::current();
    QString installPath; // the executable that an update replaces
    int feedTimeoutMs = 30'000;
    int downloadTimeoutMs = 60'000;
    qint64 maxFeedBytes = 1024 * 1024;
    qint64 maxPackageBytes = 1024ll * 1024 * 1024;

    // The host's feed and key, this executable as the install path.
    static UpdaterSettings fromHostConfig(const HostConfig& config);
};

struct DownloadEvent {
    enum class Kind { Started, Progress, Finished };
    Kind kind = Kind::Started;
    std::optional<qint64> contentLength; // Started only; empty when the server does not say
    qint64 chunkLength = 0;              // Progress only
};

class Updater : public QObject {
    Q_OBJECT
public:
    Updater(UpdaterSettings settings, HttpClient* http, QObject* parent = nullptr);

    const UpdaterSettings& settings() const { return m_settings; }
    QString userAgent() const;

    using CheckDone = std::function<void(const FeedOutcome&)>;
    using EventSink = std::function<void(const DownloadEvent&)>;
    using InstallDone = std::function<void(const QString& error)>; // empty error: installed

    void check(CheckDone done);
    void downloadAndInstall(const UpdateRecord& update, EventSink onEvent, InstallDone done);

    // Restarts the application on the installed executable; replaceable for tests.
    void restart();
    void setRestartHandler(std::function<void()> handler) { m_restart = std::move(handler); }

private:
    UpdaterSettings m_settings;
    HttpClient* m_http;
    std::function<void()> m_restart;
};

} // namespace pantrel::host
