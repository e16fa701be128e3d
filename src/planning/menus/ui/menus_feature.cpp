/*
 * Adds the menus page to the feature registry, tying the path "/menus" to its QML component and
 * its places in the navigation.
 */
#include "planning/menus/ui/menus_feature.h"

#include "frame/core/feature_registry.h"

namespace pantrel::planning {

void registerMenusFeature(frame::FeatureRegistry& features)
{
    // QT_TRANSLATE_NOOP only marks the label for extraction; it is stored in English.
    features.addPage(
        {.name = QStringLiteral("menus"),
         .path = QStringLiteral("/menus"),
         .module = QStringLiteral("Pantrel.Menus"),
         .component = QStringLiteral("MenusPage"),
         .label = QT_TRANSLATE_NOOP("Navigation", "Menus"),
         .icon = QStringLiteral("utensils-crossed"),
         .order = 40,
         .places = frame::NavPlace::Sidebar | frame::NavPlace::More | frame::NavPlace::LightsMore});
}

} // namespace pantrel::planning
