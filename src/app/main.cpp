// The desktop application: builds the host's services and the interface, connects them,
// then runs the event loop.
#include "app/interface.h"
#include "app/interface_language.h"
#include "app/start_check.h"
#include "host/config/host_config.h"
#include "host/deeplink/deep_link_service.h"
#include "host/dialogs/dialog_service.h"
#include "host/host_services.h"
#include "host/prefs/preferences.h"
#include "host/process/restart.h"
#include "host/updater/update_controller.h"
#include "households/spaces/household_sync.h"
#include "settings/engine/interface_language.h"
#include "store/credentials.h"
#include "store/store.h"
#include "store/sync/sync_extension.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QStandardPaths>
#include <cstdio>

using namespace pantrel;

namespace {

// The three functions hold a reference to prefs, so they may be called only while it lives. A key
// without a value reads as an empty string.
frame::PreferenceAccess preferenceAccess(host::Preferences& prefs)
{
    return {[&prefs](const QString& k) { return prefs.text(k).value_or(QString()); },
            [&prefs](const QString& k, const QString& v) { return prefs.set(k, v); },
            [&prefs](const QString& k) { prefs.remove(k); }};
}

// Package tools and man pages ask every program for its help and version; the desktop itself
// only ever passes links. Answered before any window or instance check. -1: start normally.
int answerInformationOption(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--help" || arg == "-h") {
            std::fputs("Usage: pantrel [pantrel://LINK]...\n"
                       "Pantrel keeps, plans and cooks your recipes: a library with search, "
                       "import from web pages\nand Paprika exports, grocery lists, meal plans "
                       "and a cooking mode, synchronised\nend-to-end encrypted between your "
                       "devices.\n\n"
                       "Arguments:\n"
                       "  pantrel://import?url=ADDRESS   import the recipe at ADDRESS\n"
                       "  pantrel://recipe               open the library\n"
                       "A link given while Pantrel is running is handed to the running window.\n\n"
                       "Options:\n"
                       "  -h, --help     show this help and exit\n"
                       "  --version      show the version and exit\n",
                       stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("pantrel %s\n", qPrintable(host::buildHostConfig().version));
            return 0;
        }
    }
    return -1;
}

} // namespace

// Locals are destroyed in reverse order, so the declarations below also set the order of shutdown:
// image loading is stopped, then the store goes, then the interface, the language, the host
// services and last the application. Moving one of them changes what the others can still use
// while they close.
int main(int argc, char** argv)
{
    // Zero ends the program as a success; -1 falls through to the normal start.
    if (const int status = answerInformationOption(argc, argv); status >= 0)
        return status;
    // Installed ahead of QApplication, so warnings from its construction are recorded too.
    if (qEnvironmentVariableIsSet("PANTREL_START_CHECK"))
        app::StartCheck::captureWarnings();
    QApplication application(argc, argv);
    const host::HostConfig config = host::loadHostConfig();
    // The identifier alone names the data folders (~/.local/share/app.pantrel.recipes).
    QApplication::setApplicationName(config.identifier);
    QApplication::setApplicationDisplayName(config.productName);
    QApplication::setApplicationVersion(config.version);

    // Comes before the store and the window, so a second process leaves without opening the
    // database the first one is using.
    host::HostServices services(config);
    if (!services.claimInstance(QApplication::arguments()))
        return 0; // the running instance received our links

    // Before the interface and the store's threads: QLocale's default is set once.
    app::InterfaceLanguage language;
    // The translators have to be in place before the QML loads, since texts are looked up as its
    // bindings are evaluated.
    language.install(settings::interfaceLanguageChoice(
        services.preferences()->text(settings::kInterfaceLanguageKey)));

    app::Interface interface(preferenceAccess(*services.preferences()));
    // The dialogs belong to services, which is declared before the interface and so outlives this
    // callback.
    interface.frame().setConfirm(
        [&services](const QString& text, std::function<void(bool)> answer) {
            services.dialogs()->confirm(text, std::move(answer));
        });

    // The one local store; its worker owns the database and the owner's keys.
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Qt builds this path from the application name set above and does not create it, so the
    // folder is made before the store and the credentials file need it.
    QDir().mkpath(dataFolder);
    store::StoreConfig storeConfig;
    storeConfig.databaseFolder = dataFolder;
    storeConfig.relayUrlPreference =
        services.preferences()->text(QStringLiteral("pantrel-relay-url")).value_or(QString());
    storeConfig.defaultRelayUrl = store::sync::defaultRelayUrl();
    storeConfig.makeExtension = households::makeHouseholdSyncExtension;
    store::Store store(storeConfig,
                       store::makeKeychainCredentialStore(
                           config.identifier, dataFolder + QStringLiteral("/credentials.json")));
    // Attached before store.start() and interface.load(): the signal handlers are then connected
    // when the worker begins, and QML finds the real library and categories instead of the empty
    // objects.
    interface.attachStore(store, dataFolder);
    // Runs before the store is destroyed (declared after it).
    const auto detach = qScopeGuard([&interface] { interface.detachStore(); });
    // The inner lambda holds its own copy of done, because the dialog may answer after this
    // function has returned. An empty answer is passed on as nullopt, so the page hears back in
    // either case.
    interface.setImagePicker([&services](auto done) {
        services.dialogs()->pickImage([done](const std::optional<host::PickedFile>& file) {
            if (file)
                done(frame::PickedImage{file->name, file->bytes});
            else
                done(std::nullopt);
        });
    });
    interface.setSaveFilePicker([&services](const QString& title, const QString& name,
                                            const QStringList& filters, auto done) {
        services.dialogs()->pickSaveFile(title, name, filters, std::move(done));
    });
    // The answer uses PickedImage for files of any kind; it carries just a name and the bytes.
    interface.setFilePicker(
        [&services](const QStringList& endings, const QString& title, auto done) {
            services.dialogs()->pickFile(endings, title,
                                         [done](const std::optional<host::PickedFile>& file) {
                                             if (file)
                                                 done(frame::PickedImage{file->name, file->bytes});
                                             else
                                                 done(std::nullopt);
                                         });
        });
    interface.setHttpClient(services.http());
    interface.setClipboard(
        [](const QString& text) { QGuiApplication::clipboard()->setText(text); });
    interface.setRestart([] { host::restartApplication(QCoreApplication::applicationFilePath()); });
    // Started after the hooks are set, so a reload request or an error from the first moments
    // already finds its receiver and the restart function.
    store.start();

    QQuickWindow* window = interface.load(QStringLiteral("/"), services.updateBanner());
    if (!window) {
        // Returning from here still runs the scope guard and the destructors, so the started store
        // is closed in the usual order.
        qCritical("Pantrel: the interface failed to load");
        return 1;
    }

    // Connected first for links that arrive later; the call after it handles those present from
    // the start. Both follow load(), so the window is there to show them.
    QObject::connect(services.deepLinks(), &host::DeepLinkService::urlsOpened, &interface.frame(),
                     &frame::FrameController::openDeepLinks);
    interface.frame().openDeepLinks(services.deepLinks()->currentUrls());
    services.updateBanner()->start();
    // Null unless the environment asks for the check. The application is its parent and deletes
    // it. begin() performs the first step at once and leaves the rest to timers inside exec(),
    // whose result is then the status the check exits with.
    if (app::StartCheck* check = app::StartCheck::fromEnvironment(interface, &application))
        check->begin(window);
    return application.exec();
}
