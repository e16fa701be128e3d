/*
 * Creates the native services in one constructor and owns them as their QObject parent. Services
 * that build on another receive its pointer: the open-event filter gets the deep links, the
 * dialogs get the file scope, and the updater gets the HTTP client. claimInstance() picks the
 * links of the configured scheme from the command line and leaves the single-instance decision to
 * the deep-link service.
 */
#include "host_services.h"

#include "host/deeplink/deep_link_service.h"
#include "host/deeplink/open_event_filter.h"
#include "host/dialogs/dialog_service.h"
#include "host/files/file_scope.h"
#include "host/net/http_client.h"
#include "host/prefs/preferences.h"
#include "host/updater/update_controller.h"
#include "host/updater/updater.h"

namespace pantrel::host {

HostServices::HostServices(const HostConfig& config, QObject* parent)
    : QObject(parent), m_config(config)
{
    // The order matters: each pointer must be set before a later constructor takes it.
    m_http = new HttpClient({}, this);
    m_deepLinks = new DeepLinkService(DeepLinkService::defaultServerName(config.identifier), this);
    m_openEvents = new OpenEventFilter(m_deepLinks, this);
    m_files = new FileScope(FileScope::applicationFolders(config.identifier), this);
    m_dialogs = new DialogService(m_files, config.productName, this);
    m_updater = new Updater(UpdaterSettings::fromHostConfig(config), m_http, this);
    m_updateBanner = new UpdateController(m_updater, this);
    m_preferences = new Preferences(Preferences::defaultFilePath(config.identifier), this);
}

bool HostServices::claimInstance(const QStringList& arguments)
{
    return m_deepLinks->claimOrForward(
        DeepLinkService::linkArguments(arguments, m_config.deepLinkScheme));
}

} // namespace pantrel::host
