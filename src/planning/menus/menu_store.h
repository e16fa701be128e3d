#pragma once
// Menus over the store: creating and deleting menus, placing recipes in courses, the live
// list of menus and the live items of one menu gathered by course.
#include "store/query.h"
#include "store/sqlite/result.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace pantrel::store {
class Store;
}
namespace pantrel::recipes {
class RecipeCatalogue;
}

namespace pantrel::planning {

// The eight courses, in display order.
const QStringList& menuCourses();

struct MenuSummary {
    QString id;
    QString name;
    std::optional<QString> occasion;
    int itemCount = 0; // non-deleted items whose recipe is live (recipes/query)
    bool operator==(const MenuSummary&) const = default;
};

struct MenuItem {
    QString id;
    QString recipeId;
    QString title;
    std::optional<QString> imageId; // one of the recipe's images, as the image provider takes it
    QString course;
    QString sortOrder;
    bool operator==(const MenuItem&) const = default;
};

struct CourseItems {
    QString course;
    std::vector<MenuItem> items;
};

// The eight courses first, in course order and always present, then one list per other
// course value in the order first met; items within a course by sortOrder compared as text.
std::vector<CourseItems> groupByCourse(std::vector<MenuItem> items);

struct GroceryEntry {
    QString recipeId;
    QString title;
    QStringList lines;
};

class MenuStore : public QObject {
    Q_OBJECT
public:
    explicit MenuStore(store::Store& store, QObject* parent = nullptr);
    ~MenuStore() override;

    // Fails with the store's validation error for an empty or too long name, and with
    // "Failed to create menu" when the insert is refused otherwise. Blank occasions are null.
    store::Result<QString> createMenu(const QString& name, const QString& occasion = {});
    void deleteMenu(const QString& id);
    // sortOrder is the insertion time in milliseconds, as text; "Failed to add menu item".
    store::Result<QString> addMenuItem(const QString& menuId, const QString& recipeId,
                                       const QString& course);
    void removeMenuItem(const QString& itemId);

    // Newest first.
    const std::vector<MenuSummary>& menus() const { return m_menus; }
    bool isLoaded() const { return m_loaded; }

signals:
    void menusChanged();

private:
    void onMenus();

    store::Store& m_store;
    store::QueryKey m_menusKey;
    std::function<void()> m_unsubscribe;
    std::vector<MenuSummary> m_menus;
    bool m_loaded = false;
    qint64 m_lastSortOrder = 0;
};

// The live items of one menu (menuItemsByCourse).
class MenuItemsQuery : public QObject {
    Q_OBJECT
public:
    MenuItemsQuery(store::Store& store, const QString& menuId, QObject* parent = nullptr);
    ~MenuItemsQuery() override;

    const QString& menuId() const { return m_menuId; }
    bool isLoaded() const { return m_loaded; }
    // Listed items in sortOrder order (every course, known or not).
    const std::vector<MenuItem>& items() const { return m_items; }
    std::vector<CourseItems> byCourse() const { return groupByCourse(m_items); }
    // One entry per item, with the recipe's ingredient lines from the catalogue (lines with
    // text only); items whose recipe the catalogue does not hold are skipped.
    std::vector<GroceryEntry> groceryEntries(const recipes::RecipeCatalogue& catalogue) const;

signals:
    void itemsChanged();

private:
    void onRows();

    store::Store& m_store;
    QString m_menuId;
    store::QueryKey m_key;
    std::function<void()> m_unsubscribe;
    std::vector<MenuItem> m_items;
    bool m_loaded = false;
};

} // namespace pantrel::planning
