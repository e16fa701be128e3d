/*
 * Builds the objects the interface runs on and offers five of them to QML as singletons. The
 * constructor registers the pages and fills the services that need no database, attachStore() adds
 * those built on the store, and load() creates the engine that uses them. A singleton lookup goes
 * from the engine to its EngineOwner child and from there to the Interface, so the types are
 * registered per process while the objects belong to one Interface. attachStore() has to come
 * before load(), because an engine keeps the singleton object it was first given.
 */
#include "app/interface.h"

#include "app/category_model.h"
#include "app/features.h"
#include "frame/ui/icon_provider.h"
#include "planning/groceries/lists/grocery_store.h"
#include "recipes/catalogue/catalogue.h"
#include "recipes/catalogue/catalogue_feed.h"
#include "recipes/catalogue/library_controller.h"
#include "recipes/categories/category_store.h"
#include "recipes/library/ui/recipe_image_provider.h"
#include "store/restart_on_reload.h"
#include "store/store.h"

#include <QDebug>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

// The modules are linked statically: each macro refers to a plugin class, and without that
// reference the linker may drop the module, so that importing it in QML fails.
Q_IMPORT_QML_PLUGIN(Pantrel_UiPlugin)
Q_IMPORT_QML_PLUGIN(Pantrel_FramePlugin)
Q_IMPORT_QML_PLUGIN(Pantrel_LibraryPlugin)
Q_IMPORT_QML_PLUGIN(Pantrel_RecipeViewPlugin)
Q_IMPORT_QML_PLUGIN(Pantrel_ImportPlugin)
Q_IMPORT_QML_PLUGIN(Pantrel_CookingPlugin)
Q_IMPORT_QML_PLUGIN(Pantrel_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Pantrel_MenusPlugin)
Q_IMPORT_QML_PLUGIN(Pantrel_MagazinesPlugin)
Q_IMPORT_QML_PLUGIN(Pantrel_GroceriesPlugin)
Q_IMPORT_QML_PLUGIN(Pantrel_MealPlansPlugin)

namespace pantrel::app {

namespace {

// Ties an engine to the Interface that made it: the singletons of "Pantrel.App" belong to
// that Interface, so several interfaces (tests) can live one after another in one process.
class EngineOwner : public QObject {
    Q_OBJECT

public:
    // The engine is the QObject parent, so the owner is found among its children and deleted
    // together with it.
    EngineOwner(Interface& interface, QObject* engine) : QObject(engine), m_interface(interface) {}
    static Interface* of(const QObject* engine)
    {
        // Direct children are enough, since the constructor parents the owner to the engine
        // itself. The result is null for an engine that load() did not set up.
        const auto* owner = engine->findChild<EngineOwner*>(QString(), Qt::FindDirectChildrenOnly);
        return owner ? &owner->m_interface : nullptr;
    }

private:
    // The reference stays valid because ~Interface() resets the engine, and this object with it,
    // before the Interface is gone.
    Interface& m_interface;
};

// Registered once.
template <class Getter> void registerSingleton(const char* name, Getter getter)
{
    // The factory runs when an engine first needs the singleton. It captures the getter and no
    // Interface, so one registration also serves engines made by a later Interface.
    qmlRegisterSingletonType<QObject>(
        "Pantrel.App", 1, 0, name, [getter](QQmlEngine* engine, QJSEngine*) -> QObject* {
            Interface* self = EngineOwner::of(engine);
            if (!self)
                return nullptr;
            QObject* object = getter(*self);
            // An engine takes ownership of what a singleton factory returns unless told otherwise.
            // These objects are members of the Interface or held by its unique_ptrs, so without
            // this line they would be deleted twice.
            QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
            return object;
        });
}

void registerSingletons()
{
    // Type registration is process-wide, so the flag is static: a second Interface skips the
    // registration and still gets its own objects through EngineOwner.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    registerSingleton("Router", [](Interface& i) -> QObject* { return &i.router(); });
    registerSingleton("Toasts", [](Interface& i) -> QObject* { return &i.toasts(); });
    registerSingleton("Frame", [](Interface& i) -> QObject* { return &i.frame(); });
    registerSingleton("Categories", [](Interface& i) -> QObject* { return i.categoriesObject(); });
    registerSingleton("Library", [](Interface& i) -> QObject* { return i.libraryObject(); });
}

} // namespace

// Members are initialised in the order of their declaration: the router reads prefs before
// m_prefs, declared later, moves from it. The router refers to a registry that is still empty here
// and is filled in the body.
Interface::Interface(frame::PreferenceAccess prefs)
    : m_router(m_features, prefs), m_frame(&m_router, &m_toasts), m_prefs(std::move(prefs))
{
    registerFeatures(m_features);
    // These are plain pointers to members, valid as long as this Interface exists.
    m_services.router = &m_router;
    m_services.toasts = &m_toasts;
    m_services.frame = &m_frame;
    m_services.prefs = &m_prefs;
}

Interface::~Interface()
{
    // The engine's objects use the services below; they go first.
    m_engine.reset();
}

QObject* Interface::libraryObject()
{
    // With the empty object a property read in QML gives undefined, where a null singleton would
    // raise an error.
    return m_library ? static_cast<QObject*>(m_library.get()) : &m_noLibrary;
}

void Interface::setImagePicker(decltype(frame::Services::pickImage) picker)
{
    m_services.pickImage = std::move(picker);
}

void Interface::setClipboard(decltype(frame::Services::copyText) copy)
{
    m_services.copyText = std::move(copy);
}

void Interface::setSaveFilePicker(decltype(frame::Services::pickSaveFile) picker)
{
    m_services.pickSaveFile = std::move(picker);
}

void Interface::setFilePicker(decltype(frame::Services::pickFile) picker)
{
    m_services.pickFile = std::move(picker);
}

void Interface::setRestart(decltype(frame::Services::restartApplication) restart)
{
    m_services.restartApplication = std::move(restart);
}

void Interface::detachStore()
{
    // The pointer is set by load() and the provider is owned by the engine, so this has work to do
    // only after load() and must run before the engine goes.
    if (m_imageProvider)
        m_imageProvider->close();
}

void Interface::attachStore(store::Store& store, const QString& databaseFolder)
{
    // A sync link's restore starts the process again once done, as the settings page's does.
    m_frame.setRestore([this, &store](const QString& phrase) {
        // A refused phrase returns here, before a restart is arranged, and the process keeps
        // running.
        if (!store.restoreFromMnemonic(phrase))
            return false;
        // The restart hook is read when a restore succeeds, not when this callback is set, so
        // setRestart() may be called after attachStore().
        store::restartOnNextReload(store, m_services.restartApplication);
        return true;
    });
    // Gives the id of the new row, or nullopt after logging the store's error.
    m_frame.setCreateRecipe([&store]() -> std::optional<QString> {
        const store::Values values{{QStringLiteral("title"), QStringLiteral("New Recipe")},
                                   {QStringLiteral("method"), QString()},
                                   {QStringLiteral("rating"), 0.0}};
        const auto id = store.insert(QStringLiteral("recipes"), values);
        if (!id) {
            qWarning().noquote() << "[store]" << id.error().toString();
            return std::nullopt;
        }
        return id.value();
    });
    // The category store comes first: the category model is built on it, and so is the library's
    // filter below.
    m_categories = std::make_unique<recipes::CategoryStore>(store);
    m_categoryModel = std::make_unique<CategoryModel>(*m_categories, m_router);

    m_catalogue = std::make_unique<recipes::RecipeCatalogue>();
    // Set before the feed is connected to the catalogue, so it already applies to whatever the
    // feed loads first.
    m_catalogue->setBackgroundIndexing(true);
    m_feed = std::make_unique<recipes::CatalogueFeed>(store, *m_catalogue, nullptr,
                                                      recipes::kKeyedRefreshLimit, databaseFolder);
    m_library = std::make_unique<recipes::LibraryController>(*m_catalogue);
    // The library narrows by the address's "category" and the recipes linked to it.
    auto followCategory = [this] {
        // No category in the address gives an empty string, which clears both the list of ids and
        // the category.
        const QString category = m_router.queryValue(QStringLiteral("category"));
        // The ids are set before the category, so they already match it when setCategory() runs.
        m_library->setCategoryRecipeIds(
            category.isEmpty() ? QStringList()
                               : m_categories->recipesInCategory(std::optional<QString>(category)));
        m_library->setCategory(category);
    };
    // The library is the context object of both connections, so they end with it and the lambda
    // cannot run on a deleted controller.
    QObject::connect(&m_router, &frame::Router::locationChanged, m_library.get(), followCategory);
    QObject::connect(m_categories.get(), &recipes::CategoryStore::linksChanged, m_library.get(),
                     followCategory);
    // The signals report later changes only; this call takes over the category the address has
    // now.
    followCategory();

    m_services.store = &store;
    m_services.catalogue = m_catalogue.get();
    m_services.library = m_library.get();
    m_services.categories = m_categories.get();
    m_groceries = std::make_unique<planning::GroceryStore>(store);
    m_services.groceries = m_groceries.get();
    QObject::connect(&store, &store::Store::reloadRequested, &m_frame,
                     &frame::FrameController::reloadInterface);
    QObject::connect(&store, &store::Store::errorOccurred, &m_frame,
                     [](const store::StoreError& error) {
                         qWarning().noquote() << "[store]" << error.toString();
                     });
}

QQuickWindow* Interface::load(const QString& startAddress, QObject* updater)
{
    // Qt Quick Controls takes its style before the first controls are loaded. A style that was
    // already chosen is kept.
    if (QQuickStyle::name().isEmpty())
        QQuickStyle::setStyle(QStringLiteral("Basic"));
    registerSingletons();
    // The router gets its address before the engine exists, so the first bindings already see the
    // start page.
    m_router.navigate(startAddress);

    m_engine = std::make_unique<QQmlApplicationEngine>();
    // Has to exist before load(): the singleton factories look for it as soon as the QML asks for
    // one of them.
    new EngineOwner(*this, m_engine.get());
    new frame::EngineServices(m_services, m_features, m_engine.get());
    // Qt 6.4 does not search the default resource prefix of QML modules by itself.
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_engine->addImageProvider(QStringLiteral("icon"), new ui::IconProvider);
    // The engine takes ownership of its image providers; the raw pointer is kept so that
    // detachStore() can close this one.
    m_imageProvider = new recipes::RecipeImageProvider(&m_services);
    m_engine->addImageProvider(QStringLiteral("recipe-image"), m_imageProvider);
    if (updater)
        m_engine->setInitialProperties({{QStringLiteral("updater"), QVariant::fromValue(updater)}});
    m_engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Pantrel/Frame/Main.qml")));
    // No root object means that the QML did not load. A root object that is not a window also ends
    // as null, through the cast below.
    if (m_engine->rootObjects().isEmpty())
        return nullptr;
    return qobject_cast<QQuickWindow*>(m_engine->rootObjects().first());
}

} // namespace pantrel::app

#include "interface.moc"
