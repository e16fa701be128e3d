#include "households/ui/households_feature.h"

#include "frame/core/feature_registry.h"

namespace pantrel::households {

void registerHouseholdsFeature(frame::FeatureRegistry& features)
{
    // The redirect keeps the fragment, where the invite travels.
    features.addRedirect(QStringLiteral("/join"), QStringLiteral("/settings"));
}

} // namespace pantrel::households
