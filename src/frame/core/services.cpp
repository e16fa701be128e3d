/*
 * Ties the services to an engine: as its child, this object dies with it.
 */
#include "frame/core/services.h"

namespace pantrel::frame {

EngineServices::EngineServices(Services& services, FeatureRegistry& features, QObject* engine)
    : QObject(engine), m_services(services), m_features(features)
{
}

} // namespace pantrel::frame
