#pragma once
// The object graph of the interface: built once in main() (and in the window tests),
// handed to QML as singletons of the module "Pantrel.App".
#include "frame/core/feature_registry.h"
#include "frame/core/frame_controller.h"
#include "frame/core/router.h"
#include "frame/core/services.h"
#include "frame/core/toast_model.h"

#include <QAbstractListModel>
#include <QObject>
#include <memory>

class QQmlApplicationEngine;
class QQuickWindow;

namespace pantrel::store {
class Store;
}
namespace pantrel::recipes {
class CategoryStore;
class CatalogueFeed;
class RecipeImageProvider;
class LibraryController;
class RecipeCatalogue;
} // namespace pantrel::recipes

namespace pantrel::planning {
class GroceryStore;
}

namespace pantrel::app {

class Interface {
public:
    explicit Interface(frame::PreferenceAccess prefs);
    ~Interface();

    const frame::FeatureRegistry& features() const { return m_features; }
    frame::Router& router() { return m_router; }
    frame::ToastModel& toasts() { return m_toasts; }
    frame::FrameController& frame() { return m_frame; }
    QAbstractListModel* categories() { return m_categoryModel.get(); } // null before attachStore
    // What QML's "Categories" is: the model, or an empty object without a store.
    QObject* categoriesObject()
    {
        return m_categoryModel ? m_categoryModel.get() : &m_noCategories;
    }
    // What QML's "Library" is: the library page's state, or an empty object without a store.
    QObject* libraryObject();

    // Connects the one store: restores from sync links, the sidebar's "Add Recipe",
    // interface reloads after restore or reset, store errors on the console; builds the
    // recipe catalogue and the library's state over it. With the store's databaseFolder the
    // catalogue keeps its snapshot there (a quick start for large libraries).
    void attachStore(store::Store& store, const QString& databaseFolder = {});
    // Stops work that reads the store on other threads (image loading) and waits for it;
    // called before the attached store is destroyed.
    void detachStore();

    // Host hooks the pages use (the native image picker, the clipboard).
    void setImagePicker(decltype(frame::Services::pickImage) picker);
    void setClipboard(decltype(frame::Services::copyText) copy);
    void setSaveFilePicker(decltype(frame::Services::pickSaveFile) picker);
    void setFilePicker(decltype(frame::Services::pickFile) picker);
    void setHttpClient(host::HttpClient* http) { m_services.http = http; }
    void setImportChannelPort(quint16 port) { m_services.importChannelPort = port; }
    void setRestart(decltype(frame::Services::restartApplication) restart);

    const frame::Services& services() const { return m_services; }
    recipes::RecipeCatalogue* catalogue() { return m_catalogue.get(); }
    recipes::LibraryController* library() { return m_library.get(); }

    // Loads the window at `startAddress` ("/" comes back to the remembered page).
    // Returns the window, or null when the interface failed to load.
    QQuickWindow* load(const QString& startAddress, QObject* updater = nullptr);
    QQmlApplicationEngine& engine() { return *m_engine; }

private:
    recipes::RecipeImageProvider* m_imageProvider = nullptr; // owned by the engine
    frame::FeatureRegistry m_features;
    frame::Router m_router;
    frame::ToastModel m_toasts;
    frame::FrameController m_frame;
    frame::PreferenceAccess m_prefs;
    QObject m_noCategories;
    QObject m_noLibrary;
    std::unique_ptr<recipes::CategoryStore> m_categories;
    std::unique_ptr<QAbstractListModel> m_categoryModel;
    std::unique_ptr<recipes::RecipeCatalogue> m_catalogue;
    std::unique_ptr<recipes::CatalogueFeed> m_feed;
    std::unique_ptr<recipes::LibraryController> m_library;
    std::unique_ptr<planning::GroceryStore> m_groceries;
    frame::Services m_services;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};

} // namespace pantrel::app
