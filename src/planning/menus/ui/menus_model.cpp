/*
 * Turns the store's live queries into plain variant lists for QML. Attaching creates a MenuStore
 * whose signal rebuilds the menu list; selecting a menu creates a MenuItemsQuery whose signal
 * rebuilds the courses and the item count. The actions write to the store and leave these lists
 * alone, except that deleting the selected menu also clears the selection. Until services with a
 * store are attached, the actions do nothing and report false or an empty list.
 */
#include "planning/menus/ui/menus_model.h"

#include "frame/core/router.h"
#include "frame/core/services.h"
#include "planning/menus/menu_store.h"
#include "recipes/catalogue/catalogue.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QQmlEngine>

namespace pantrel::planning {
namespace {

// The courses for the translation catalogue; menu items keep the English names.
constexpr const char* kCourseLabels[] = {
    QT_TRANSLATE_NOOP("Courses", "Appetizer"), QT_TRANSLATE_NOOP("Courses", "Soup"),
    QT_TRANSLATE_NOOP("Courses", "Salad"),     QT_TRANSLATE_NOOP("Courses", "Main"),
    QT_TRANSLATE_NOOP("Courses", "Side"),      QT_TRANSLATE_NOOP("Courses", "Dessert"),
    QT_TRANSLATE_NOOP("Courses", "Drink"),     QT_TRANSLATE_NOOP("Courses", "Other"),
};

} // namespace

// Matches the stored English name exactly, case included; any other value comes back unchanged, so
// "Brunch" is shown as "Brunch".
QString courseLabel(const QString& course)
{
    for (const char* known : kCourseLabels) {
        if (course == QLatin1StringView(known))
            return QCoreApplication::translate("Courses", known);
    }
    return course;
}

MenusModel::MenusModel(QObject* parent) : QObject(parent)
{
    // The application object receives LanguageChange when a translator comes or goes.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

MenusModel::~MenusModel() = default;

void MenusModel::componentComplete()
{
    // A model already attached from code keeps its services; otherwise they come from the QML
    // engine.
    if (!m_services)
        attach(frame::servicesOf(qmlEngine(this)));
}

void MenusModel::attach(const frame::Services* services)
{
    // Attaches once only: later calls return here, so m_services and m_store are set together. The
    // services are borrowed and must outlive the model.
    if (m_services || !services || !services->store)
        return;
    m_services = services;
    m_store = std::make_unique<MenuStore>(*services->store);
    connect(m_store.get(), &MenuStore::menusChanged, this, &MenusModel::onMenus);
    // Picks up what the store already holds, as a signal sent before the connection would be
    // missed.
    onMenus();
}

bool MenusModel::eventFilter(QObject* watched, QEvent* event)
{
    // A filter on the application object sees events for other objects too; checking the receiver
    // keeps one language switch from rebuilding the courses for each of them.
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance())
        onItems(); // the course headings in the new language
    return QObject::eventFilter(watched, event);
}

bool MenusModel::isReady() const
{
    return m_store && m_store->isLoaded();
}

QStringList MenusModel::courseNames() const
{
    // The English names as stored: addMenuItem takes these, while courseLabel gives the text to
    // show.
    return menuCourses();
}

void MenusModel::onMenus()
{
    QVariantList menus;
    for (const MenuSummary& m : m_store->menus())
        menus.append(QVariantMap{{QStringLiteral("id"), m.id},
                                 {QStringLiteral("name"), m.name},
                                 {QStringLiteral("occasion"), m.occasion.value_or(QString())},
                                 {QStringLiteral("count"), m.itemCount}});
    m_menus = std::move(menus);
    // Also notifies `ready`, which shares this signal.
    emit menusChanged();
}

void MenusModel::setSelectedId(const QString& id)
{
    if (id == m_selectedId)
        return;
    m_selectedId = id;
    // The former menu's query goes first, so it can't deliver items for the new selection.
    m_items.reset();
    if (!id.isEmpty() && m_services) {
        m_items = std::make_unique<MenuItemsQuery>(*m_services->store, id);
        connect(m_items.get(), &MenuItemsQuery::itemsChanged, this, &MenusModel::onItems);
    }
    // Handlers of this signal still read the former courses; onItems then replaces them at once,
    // without waiting for the new query to report.
    emit selectionChanged();
    onItems();
}

void MenusModel::onItems()
{
    QVariantList courses;
    int count = 0;
    if (m_items) {
        // Counted before filtering: two "Main" items and one "Brunch" give a count of 3 but a
        // single course with two items.
        count = int(m_items->items().size());
        const QStringList& known = menuCourses();
        for (const CourseItems& group : m_items->byCourse()) {
            if (group.items.empty() || !known.contains(group.course))
                continue;
            QVariantList items;
            for (const MenuItem& item : group.items)
                items.append(
                    QVariantMap{{QStringLiteral("id"), item.id},
                                {QStringLiteral("recipeId"), item.recipeId},
                                {QStringLiteral("title"), item.title},
                                {QStringLiteral("imageId"), item.imageId.value_or(QString())}});
            courses.append(QVariantMap{{QStringLiteral("course"), group.course},
                                       {QStringLiteral("label"), courseLabel(group.course)},
                                       {QStringLiteral("items"), items}});
        }
    }
    m_courses = std::move(courses);
    m_itemCount = count;
    emit itemsChanged();
}

bool MenusModel::createMenu(const QString& name, const QString& occasion)
{
    if (!m_store)
        return false;
    // A name of spaces alone is trimmed to empty, which the store refuses with its validation
    // error.
    const auto id = m_store->createMenu(name.trimmed(), occasion.trimmed());
    if (!id)
        qWarning().noquote() << "[menus]" << id.error().message;
    return id.ok();
}

void MenusModel::deleteMenu(const QString& id)
{
    if (!m_store || id.isEmpty())
        return;
    m_store->deleteMenu(id);
    if (id == m_selectedId)
        setSelectedId(QString());
}

bool MenusModel::addMenuItem(const QString& recipeId, const QString& course)
{
    if (!m_store || m_selectedId.isEmpty() || recipeId.isEmpty())
        return false;
    return m_store->addMenuItem(m_selectedId, recipeId, course).ok();
}

void MenusModel::removeMenuItem(const QString& itemId)
{
    if (m_store && !itemId.isEmpty())
        m_store->removeMenuItem(itemId);
}

QVariantList MenusModel::groceryEntries() const
{
    QVariantList out;
    if (!m_items || !m_services || !m_services->catalogue)
        return out;
    // Items whose recipe the catalogue lacks are left out, so the list can be shorter than
    // itemCount.
    for (const GroceryEntry& e : m_items->groceryEntries(*m_services->catalogue))
        out.append(QVariantMap{{QStringLiteral("recipeId"), e.recipeId},
                               {QStringLiteral("title"), e.title},
                               {QStringLiteral("lines"), e.lines}});
    return out;
}

void MenusModel::openRecipe(const QString& recipeId)
{
    if (m_services && m_services->router && !recipeId.isEmpty())
        m_services->router->navigate(QStringLiteral("/recipes?recipeId=") + recipeId);
}

} // namespace pantrel::planning
