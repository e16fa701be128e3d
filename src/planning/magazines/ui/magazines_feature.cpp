/*
 * Registers the magazines page with its path, module, component and navigation places.
 */
#include "planning/magazines/ui/magazines_feature.h"

#include "frame/core/feature_registry.h"

namespace pantrel::planning {

void registerMagazinesFeature(frame::FeatureRegistry& features)
{
    // The label is only marked for translation here; the text stays English until looked up in the
    // "Navigation" context.
    features.addPage(
        {.name = QStringLiteral("magazines"),
         .path = QStringLiteral("/magazines"),
         .module = QStringLiteral("Pantrel.Magazines"),
         .component = QStringLiteral("MagazinesPage"),
         .label = QT_TRANSLATE_NOOP("Navigation", "Magazines"),
         .icon = QStringLiteral("newspaper"),
         .order = 50,
         .places = frame::NavPlace::Sidebar | frame::NavPlace::More | frame::NavPlace::LightsMore});
}

} // namespace pantrel::planning
