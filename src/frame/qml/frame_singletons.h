#pragma once
// The frame's services as typed QML singletons of Pantrel.Frame: each engine gets the objects
// app::Interface hung on it (several engines may live one after another in one process).
#include "frame/core/services.h"

#include <QtQml/qqml.h>

class QQmlEngine;
class QJSEngine;

namespace pantrel::frame {

struct ServicesSingleton {
    Q_GADGET
    QML_FOREIGN(pantrel::frame::EngineServices)
    QML_NAMED_ELEMENT(Services)
    QML_SINGLETON

public:
    static EngineServices* create(QQmlEngine* engine, QJSEngine*);
};

// The pages and navigation entries the features registered.
struct FeaturesSingleton {
    Q_GADGET
    QML_FOREIGN(pantrel::frame::FeatureRegistry)
    QML_NAMED_ELEMENT(Features)
    QML_SINGLETON

public:
    static FeatureRegistry* create(QQmlEngine* engine, QJSEngine*);
};

// Known to QML as the types of the services' properties.
struct RouterType {
    Q_GADGET
    QML_FOREIGN(pantrel::frame::Router)
    QML_ANONYMOUS
};
struct ToastModelType {
    Q_GADGET
    QML_FOREIGN(pantrel::frame::ToastModel)
    QML_ANONYMOUS
};
struct FrameControllerType {
    Q_GADGET
    QML_FOREIGN(pantrel::frame::FrameController)
    QML_ANONYMOUS
};

} // namespace pantrel::frame
