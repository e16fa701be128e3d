/*
 * Passes one registry through the feature modules in turn, so that a single call makes their pages
 * known to the frame. The plugin macro refers to a statically linked QML module by its plugin
 * class, which keeps the linker from dropping it.
 */
#include "app/features.h"

#include "frame/core/feature_registry.h"
#include "households/ui/households_feature.h"
#include "import/ui/import_feature.h"
#include "planning/groceries/ui/groceries_feature.h"
#include "planning/magazines/ui/magazines_feature.h"
#include "planning/mealplans/ui/mealplans_feature.h"
#include "planning/menus/ui/menus_feature.h"
#include "recipes/library/ui/library_feature.h"
#include "settings/ui/settings_feature.h"

#include <QtQml/qqmlextensionplugin.h>

// The Household section is part of the settings page; its module registers with it.
Q_IMPORT_QML_PLUGIN(Pantrel_HouseholdsPlugin)

namespace pantrel::app {

// Interface calls this in its constructor, so the pages are registered before load() navigates or
// creates an engine.
void registerFeatures(frame::FeatureRegistry& features)
{
    recipes::registerLibraryFeature(features);
    planning::registerGroceriesFeature(features);
    planning::registerMealPlansFeature(features);
    planning::registerMenusFeature(features);
    planning::registerMagazinesFeature(features);
    settings::registerSettingsFeature(features);
    households::registerHouseholdsFeature(features);
    import::registerImportFeature(features);
}

} // namespace pantrel::app
