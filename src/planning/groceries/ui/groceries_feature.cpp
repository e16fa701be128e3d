/*
 * Registers the groceries page with the application's feature registry, giving its route, QML
 * component and navigation entry.
 */
#include "planning/groceries/ui/groceries_feature.h"

#include "frame/core/feature_registry.h"

namespace pantrel::planning {

void registerGroceriesFeature(frame::FeatureRegistry& features)
{
    // QT_TRANSLATE_NOOP only marks the label for translation; the text passed on is still the
    // English source.
    features.addPage({.name = QStringLiteral("groceries"),
                      .path = QStringLiteral("/groceries"),
                      .module = QStringLiteral("Pantrel.Groceries"),
                      .component = QStringLiteral("GroceriesPage"),
                      .label = QT_TRANSLATE_NOOP("Navigation", "Groceries"),
                      .icon = QStringLiteral("shopping-cart"),
                      .order = 20,
                      .places = frame::NavPlace::Sidebar | frame::NavPlace::BottomBar});
}

} // namespace pantrel::planning
