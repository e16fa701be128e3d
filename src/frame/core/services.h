#pragma once
// What the feature pages need from the application. app::Interface fills one Services record
// and hangs an EngineServices object carrying it on its QML engine; objects that QML creates
// (page models, editors, image providers) find it through servicesOf(), QML through the
// typed singleton "Services" of Pantrel.Frame. Pointers stay null until a store is attached.
#include "frame/core/feature_registry.h"
#include "frame/core/frame_controller.h"
#include "frame/core/router.h"
#include "frame/core/toast_model.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

namespace pantrel::store {
class Store;
}
namespace pantrel::host {
class HttpClient;
}
namespace pantrel::recipes {
class RecipeCatalogue;
class LibraryController;
class CategoryStore;
} // namespace pantrel::recipes
namespace pantrel::planning {
class GroceryStore;
}

namespace pantrel::frame {

struct PreferenceAccess;

struct PickedImage {
    QString name;
    QByteArray bytes;
};

struct Services {
    store::Store* store = nullptr;
    recipes::RecipeCatalogue* catalogue = nullptr;
    recipes::LibraryController* library = nullptr;
    recipes::CategoryStore* categories = nullptr;
    planning::GroceryStore* groceries = nullptr;
    Router* router = nullptr;
    ToastModel* toasts = nullptr;
    FrameController* frame = nullptr;
    const PreferenceAccess* prefs = nullptr;
    // Opens the image picker; `done` receives the picked file, or nothing when cancelled.
    std::function<void(std::function<void(const std::optional<PickedImage>&)> done)> pickImage;
    // Opens the save dialog (title, suggested file name, name filters such as
    // "Web page (*.html)"); `done` receives the chosen path, or nothing when cancelled.
    std::function<void(const QString&, const QString&, const QStringList&,
                       std::function<void(const std::optional<QString>&)> done)>
        pickSaveFile;
    // Copies plain text to the system clipboard.
    std::function<void(const QString&)> copyText;
    // Opens the host's file dialog for the given endings (".paprikarecipes"); `done` receives
    // the chosen file, or nothing when cancelled.
    std::function<void(const QStringList& endings, const QString& title,
                       std::function<void(const std::optional<PickedImage>&)> done)>
        pickFile;
    // The host's HTTP client (web imports); null without a host.
    host::HttpClient* http = nullptr;
    // The local port the import page's companion channel listens on (tests use 0: any).
    quint16 importChannelPort = 47813;
    // Starts the application again (the store reads its relay settings only at start);
    // null in tests, where the interface reloads instead.
    std::function<void()> restartApplication;
};

// The services of one QML engine, a child of that engine. Its owner keeps `services` and
// `features` alive as long as the engine.
class EngineServices : public QObject {
    Q_OBJECT
    Q_PROPERTY(pantrel::frame::Router* router READ router CONSTANT)
    Q_PROPERTY(pantrel::frame::ToastModel* toasts READ toasts CONSTANT)
    Q_PROPERTY(pantrel::frame::FrameController* frame READ frame CONSTANT)
    Q_PROPERTY(pantrel::frame::FeatureRegistry* features READ features CONSTANT)

public:
    EngineServices(Services& services, FeatureRegistry& features, QObject* engine);

    // The object hung on `engine` (a QQmlEngine); null when it has none.
    static EngineServices* of(const QObject* engine)
    {
        return engine ? engine->findChild<EngineServices*>(QString(), Qt::FindDirectChildrenOnly)
                      : nullptr;
    }

    Services& services() const { return m_services; }
    FeatureRegistry* features() const { return &m_features; }
    Router* router() const { return m_services.router; }
    ToastModel* toasts() const { return m_services.toasts; }
    FrameController* frame() const { return m_services.frame; }

private:
    Services& m_services;
    FeatureRegistry& m_features;
};

// The services of a QML engine (pass qmlEngine(object)); null when it has none.
inline Services* servicesOf(const QObject* engine)
{
    EngineServices* found = EngineServices::of(engine);
    return found ? &found->services() : nullptr;
}

} // namespace pantrel::frame
