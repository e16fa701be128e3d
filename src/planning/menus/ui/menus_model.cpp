#include "planning/menus/ui/menus_model.h"

#include "frame/core/router.h"
#include "frame/core/services.h"
#include "planning/menus/menu_store.h"
#include "recipes/catalogue/catalogue.h"

#include <QDebug>
#include <QQmlEngine>

namespace pantrel::planning {

MenusModel::MenusModel(QObject* parent) : QObject(parent)
{
}

MenusModel::~MenusModel() = default;

void MenusModel::componentComplete()
{
    if (!services_)
        attach(frame::servicesOf(qmlEngine(this)));
}

void MenusModel::attach(const frame::Services* services)
{
    if (services_ || !services || !services->store)
        return;
    services_ = services;
    store_ = std::make_unique<MenuStore>(*services->store);
    connect(store_.get(), &MenuStore::menusChanged, this, &MenusModel::onMenus);
    onMenus();
}

bool MenusModel::isReady() const
{
    return store_ && store_->isLoaded();
}

QStringList MenusModel::courseNames() const
{
    return menuCourses();
}

void MenusModel::onMenus()
{
    QVariantList menus;
    for (const MenuSummary& m : store_->menus())
        menus.append(QVariantMap{{QStringLiteral("id"), m.id},
                                 {QStringLiteral("name"), m.name},
                                 {QStringLiteral("occasion"), m.occasion.value_or(QString())},
                                 {QStringLiteral("count"), m.itemCount}});
    menus_ = std::move(menus);
    emit menusChanged();
}

void MenusModel::setSelectedId(const QString& id)
{
    if (id == selectedId_)
        return;
    selectedId_ = id;
    items_.reset();
    if (!id.isEmpty() && services_) {
        items_ = std::make_unique<MenuItemsQuery>(*services_->store, id);
        connect(items_.get(), &MenuItemsQuery::itemsChanged, this, &MenusModel::onItems);
    }
    emit selectionChanged();
    onItems();
}

void MenusModel::onItems()
{
    QVariantList courses;
    int count = 0;
    if (items_) {
        count = int(items_->items().size());
        const QStringList& known = menuCourses();
        for (const CourseItems& group : items_->byCourse()) {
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
                                       {QStringLiteral("items"), items}});
        }
    }
    courses_ = std::move(courses);
    itemCount_ = count;
    emit itemsChanged();
}

bool MenusModel::createMenu(const QString& name, const QString& occasion)
{
    if (!store_)
        return false;
    const auto id = store_->createMenu(name.trimmed(), occasion.trimmed());
    if (!id)
        qWarning().noquote() << "[menus]" << id.error().message;
    return id.ok();
}

void MenusModel::deleteMenu(const QString& id)
{
    if (!store_ || id.isEmpty())
        return;
    store_->deleteMenu(id);
    if (id == selectedId_)
        setSelectedId(QString());
}

bool MenusModel::addMenuItem(const QString& recipeId, const QString& course)
{
    if (!store_ || selectedId_.isEmpty() || recipeId.isEmpty())
        return false;
    return store_->addMenuItem(selectedId_, recipeId, course).ok();
}

void MenusModel::removeMenuItem(const QString& itemId)
{
    if (store_ && !itemId.isEmpty())
        store_->removeMenuItem(itemId);
}

QVariantList MenusModel::groceryEntries() const
{
    QVariantList out;
    if (!items_ || !services_ || !services_->catalogue)
        return out;
    for (const GroceryEntry& e : items_->groceryEntries(*services_->catalogue))
        out.append(QVariantMap{{QStringLiteral("recipeId"), e.recipeId},
                               {QStringLiteral("title"), e.title},
                               {QStringLiteral("lines"), e.lines}});
    return out;
}

void MenusModel::openRecipe(const QString& recipeId)
{
    if (services_ && services_->router && !recipeId.isEmpty())
        services_->router->navigate(QStringLiteral("/recipes?recipeId=") + recipeId);
}

} // namespace pantrel::planning
