#pragma once
// What the feature pages need from the application. app::Interface fills one Services record
// and hands it to its QML engine; objects that QML creates (page models, editors, image
// providers) find it through servicesOf(). Pointers stay null until a store is attached.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace pantrel::store {
class Store;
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
    // Copies plain text to the system clipboard.
    std::function<void(const QString&)> copyText;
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
