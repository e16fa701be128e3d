/*
 * Registers the library page with its route, QML component and navigation entry.
 */
#include "recipes/library/ui/library_feature.h"

#include "frame/core/feature_registry.h"

namespace pantrel::recipes {

void registerLibraryFeature(frame::FeatureRegistry& features)
{
    // QT_TRANSLATE_NOOP only marks the label for translation and leaves the text as it is, so it
    // must be translated in the "Navigation" context when shown.
    features.addPage({.name = QStringLiteral("library"),
                      .path = QStringLiteral("/recipes"),
                      .module = QStringLiteral("Pantrel.Library"),
                      .component = QStringLiteral("LibraryPage"),
                      .label = QT_TRANSLATE_NOOP("Navigation", "Recipes"),
                      .icon = QStringLiteral("book-open"),
                      .order = 10,
                      .places = frame::NavPlace::Sidebar | frame::NavPlace::BottomBar});
}

} // namespace pantrel::recipes
