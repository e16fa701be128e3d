#include "app/interface.h"

#include "app/category_model.h"
#include "frame/ui/icon_provider.h"
#include "recipes/categories/category_store.h"
#include "store/store.h"

#include <QDebug>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Pantrel_UiPlugin)
Q_IMPORT_QML_PLUGIN(Pantrel_FramePlugin)

namespace pantrel::app {

namespace {

constexpr const char* kInterfaceProperty = "pantrelInterface";

// The singletons of "Pantrel.App" belong to the Interface that made the engine, so several
// interfaces (tests) can live one after another in one process. Registered once.
template <class Getter> void registerSingleton(const char* name, Getter getter)
{
    qmlRegisterSingletonType<QObject>(
        "Pantrel.App", 1, 0, name, [getter](QQmlEngine* engine, QJSEngine*) -> QObject* {
            auto* self = reinterpret_cast<Interface*>(
                engine->property(kInterfaceProperty).value<quintptr>());
            QObject* object = getter(*self);
            QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
            return object;
        });
}

void registerSingletons()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    registerSingleton("Router", [](Interface& i) -> QObject* { return &i.router(); });
    registerSingleton("Toasts", [](Interface& i) -> QObject* { return &i.toasts(); });
    registerSingleton("Frame", [](Interface& i) -> QObject* { return &i.frame(); });
    registerSingleton("Categories", [](Interface& i) -> QObject* { return i.categoriesObject(); });
}

} // namespace

Interface::Interface(frame::PreferenceAccess prefs)
    : m_router(std::move(prefs)), m_frame(&m_router, &m_toasts)
{
}

Interface::~Interface() = default;

void Interface::attachStore(store::Store& store)
{
    m_frame.setRestore(
        [&store](const QString& phrase) { return store.restoreFromMnemonic(phrase); });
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
    m_categories = std::make_unique<recipes::CategoryStore>(store);
    m_categoryModel = std::make_unique<CategoryModel>(*m_categories, m_router);
    QObject::connect(&store, &store::Store::reloadRequested, &m_frame,
                     &frame::FrameController::reloadInterface);
    QObject::connect(&store, &store::Store::errorOccurred, &m_frame,
                     [](const store::StoreError& error) {
                         qWarning().noquote() << "[store]" << error.toString();
                     });
}

QQuickWindow* Interface::load(const QString& startAddress, QObject* updater)
{
    if (QQuickStyle::name().isEmpty())
        QQuickStyle::setStyle(QStringLiteral("Basic"));
    registerSingletons();
    m_router.navigate(startAddress);

    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->setProperty(kInterfaceProperty, QVariant::fromValue(quintptr(this)));
    // Qt 6.4 does not search the default resource prefix of QML modules by itself.
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_engine->addImageProvider(QStringLiteral("icon"), new ui::IconProvider);
    if (updater)
        m_engine->setInitialProperties({{QStringLiteral("updater"), QVariant::fromValue(updater)}});
    m_engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Pantrel/Frame/Main.qml")));
    if (m_engine->rootObjects().isEmpty())
        return nullptr;
    return qobject_cast<QQuickWindow*>(m_engine->rootObjects().first());
}

} // namespace pantrel::app
