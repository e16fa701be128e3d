#pragma once
// What the feature pages need from the application. app::Interface fills one Services record
// and hands it to its QML engine; objects that QML creates (page models, editors, image
// providers) find it through servicesOf(). Pointers stay null until a store is attached.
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

class Router;
class ToastModel;
class FrameController;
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

inline constexpr const char* kServicesProperty = "pantrelServices";

// The services of a QML engine (pass qmlEngine(object)); null when it has none.
inline Services* servicesOf(const QObject* engine)
{
    if (!engine)
        return nullptr;
    return reinterpret_cast<Services*>(engine->property(kServicesProperty).value<quintptr>());
}

} // namespace pantrel::frame
