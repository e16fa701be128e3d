#include "app/features.h"

#include "frame/core/feature_registry.h"
#include "import/ui/import_feature.h"
#include "planning/groceries/ui/groceries_feature.h"
#include "planning/magazines/ui/magazines_feature.h"
#include "planning/mealplans/ui/mealplans_feature.h"
#include "planning/menus/ui/menus_feature.h"
#include "recipes/library/ui/library_feature.h"
#include "settings/ui/settings_feature.h"

namespace pantrel::app {

void registerFeatures(frame::FeatureRegistry& features)
{
    recipes::registerLibraryFeature(features);
    planning::registerGroceriesFeature(features);
    planning::registerMealPlansFeature(features);
    planning::registerMenusFeature(features);
    planning::registerMagazinesFeature(features);
    settings::registerSettingsFeature(features);
    import::registerImportFeature(features);
}

} // namespace pantrel::app
