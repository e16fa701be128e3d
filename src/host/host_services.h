#pragma once
// The host's native services, created together from the configuration in the order the
// host registers them: HTTP client, deep links, process control (the updater's restart),
// dialogs, file system, updater. main() makes one and hands the pieces to QML.
#include "host/config/host_config.h"

#include <QObject>
#include <QStringList>

namespace pantrel::host {

class DeepLinkService;
class DialogService;
class FileScope;
class HttpClient;
class OpenEventFilter;
class Preferences;
class UpdateController;
class Updater;

class HostServices : public QObject {
    Q_OBJECT
public:
    explicit HostServices(const HostConfig& config, QObject* parent = nullptr);

    // Single instance: true when this process goes on; false when it handed its links
    // (from `arguments`, the launch command line) to the running instance and should exit.
    bool claimInstance(const QStringList& arguments);

    const HostConfig& config() const { return m_config; }
    HttpClient* http() const { return m_http; }
    DeepLinkService* deepLinks() const { return m_deepLinks; }
    DialogService* dialogs() const { return m_dialogs; }
    FileScope* files() const { return m_files; }
    Updater* updater() const { return m_updater; }
    UpdateController* updateBanner() const { return m_updateBanner; }
    Preferences* preferences() const { return m_preferences; }

private:
    HostConfig m_config;
    HttpClient* m_http;
    DeepLinkService* m_deepLinks;
    OpenEventFilter* m_openEvents;
    FileScope* m_files;
    DialogService* m_dialogs;
    Updater* m_updater;
    UpdateController* m_updateBanner;
    Preferences* m_preferences;
};

} // namespace pantrel::host
