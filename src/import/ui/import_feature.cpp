#include "import/ui/import_feature.h"

#include "frame/core/feature_registry.h"

namespace pantrel::import {

void registerImportFeature(frame::FeatureRegistry& features)
{
    features.addPage({.name = QStringLiteral("import"),
                      .path = QStringLiteral("/import"),
                      .module = QStringLiteral("Pantrel.Import"),
                      .component = QStringLiteral("ImportPage"),
                      .label = QT_TRANSLATE_NOOP("Navigation", "Import"),
                      .order = 70,
                      .places = {}});
    features.addOverlay(QStringLiteral("Pantrel.Import"), QStringLiteral("ImportDialogs"));
}

} // namespace pantrel::import
