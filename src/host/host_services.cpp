#include "host_services.h"

#include "deeplink/deep_link_service.h"
#include "deeplink/open_event_filter.h"
#include "dialogs/dialog_service.h"
#include "files/file_scope.h"
#include "net/http_client.h"
#include "prefs/preferences.h"
#include "updater/update_controller.h"
#include "updater/updater.h"

namespace pantrel::host {

HostServices::HostServices(const HostConfig& config, QObject* parent)
    : QObject(parent), m_config(config)
{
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
