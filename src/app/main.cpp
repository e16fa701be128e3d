// The desktop application: builds the object graph, then runs the event loop.
#include "app/interface.h"

#include <QApplication>
#include <QQuickWindow>
#include <QSettings>

using namespace pantrel;

namespace {

frame::PreferenceAccess settingsAccess(QSettings& settings)
{
    return {[&settings](const QString& k) { return settings.value(k).toString(); },
            [&settings](const QString& k, const QString& v) {
                settings.setValue(k, v);
                return settings.status() == QSettings::NoError;
            },
            [&settings](const QString& k) { settings.remove(k); }};
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Pantrel"));
    QApplication::setApplicationName(QStringLiteral("app.pantrel.recipes"));
    QApplication::setApplicationDisplayName(QStringLiteral("Pantrel"));
    QApplication::setApplicationVersion(QStringLiteral("0.2.0"));

    QSettings settings;
    app::Interface interface(settingsAccess(settings));
    QQuickWindow* window = interface.load(QStringLiteral("/"));
    if (!window) {
        qCritical("Pantrel: the interface failed to load");
        return 1;
    }
    return application.exec();
}
