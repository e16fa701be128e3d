/*
 * Hands QML the objects already attached to its engine instead of creating new ones. Both
 * factories go through EngineServices::of() and return null when the engine carries no services,
 * so the attachment must come first.
 */
#include "frame/qml/frame_singletons.h"

#include <QJSEngine>
#include <QQmlEngine>

namespace pantrel::frame {

namespace {

// The engine must not delete what its owner keeps.
template <class T> T* kept(T* object)
{
    if (object)
        QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}

} // namespace

EngineServices* ServicesSingleton::create(QQmlEngine* engine, QJSEngine*)
{
    return kept(EngineServices::of(engine));
}

FeatureRegistry* FeaturesSingleton::create(QQmlEngine* engine, QJSEngine*)
{
    EngineServices* services = EngineServices::of(engine);
    return kept(services ? services->features() : nullptr);
}

} // namespace pantrel::frame
