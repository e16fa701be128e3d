#pragma once
// Pages registered the way the application's features register theirs, for the router and
// frame tests (which link no feature).
#include "frame/core/feature_registry.h"

inline void registerTestPages(pantrel::frame::FeatureRegistry& features)
{
    using pantrel::frame::NavPlace;
    int order = 0;
    for (const char* path :
         {"/recipes", "/groceries", "/mealplans", "/menus", "/magazines", "/settings", "/import"})
        features.addPage({.name = QString::fromLatin1(path + 1),
                          .path = QString::fromLatin1(path),
                          .module = QStringLiteral("Pantrel.Test"),
                          .component = QStringLiteral("Page"),
                          .label = path + 1,
                          .order = order += 10,
                          .places = NavPlace::Sidebar});
    features.addRedirect(QStringLiteral("/sync"), QStringLiteral("/settings"));
}
