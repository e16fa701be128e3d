/*
 * Adds the settings page to the feature registry and redirects the sync path to it.
 */
#include "settings/ui/settings_feature.h"

#include "frame/core/feature_registry.h"

namespace pantrel::settings {

void registerSettingsFeature(frame::FeatureRegistry& features)
{
    // The label is only marked for translation, so the registry receives the English word and its
    // display needs the "Navigation" context.
    features.addPage({.name = QStringLiteral("settings"),
                      .path = QStringLiteral("/settings"),
                      .module = QStringLiteral("Pantrel.Settings"),
                      .component = QStringLiteral("SettingsPage"),
                      .label = QT_TRANSLATE_NOOP("Navigation", "Settings"),
                      .icon = QStringLiteral("settings"),
                      .order = 60,
                      .places = frame::NavPlace::Sidebar | frame::NavPlace::More});
    features.addRedirect(QStringLiteral("/sync"), QStringLiteral("/settings"));
}

} // namespace pantrel::settings
