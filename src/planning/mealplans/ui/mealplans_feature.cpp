/*
 * Describes the meal-plan page to the feature registry: its route, QML component, labels, icon and
 * navigation places.
 */
#include "planning/mealplans/ui/mealplans_feature.h"

#include "frame/core/feature_registry.h"

namespace pantrel::planning {

void registerMealPlansFeature(frame::FeatureRegistry& features)
{
    // QT_TRANSLATE_NOOP only marks the labels for extraction, so they are stored untranslated and
    // need translating, under "Navigation", where they are shown.
    features.addPage({.name = QStringLiteral("mealplans"),
                      .path = QStringLiteral("/mealplans"),
                      .module = QStringLiteral("Pantrel.MealPlans"),
                      .component = QStringLiteral("MealPlansPage"),
                      .label = QT_TRANSLATE_NOOP("Navigation", "Meal Plans"),
                      .shortLabel = QT_TRANSLATE_NOOP("Navigation", "Plans"),
                      .icon = QStringLiteral("calendar"),
                      .order = 30,
                      .places = frame::NavPlace::Sidebar | frame::NavPlace::BottomBar});
}

} // namespace pantrel::planning
