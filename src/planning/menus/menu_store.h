#pragma once
// Menus over the store: creating and deleting menus, placing recipes in courses, the live
// list of menus and the live items of one menu gathered by course.
#include "store/query.h"
#include "store/result.h"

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
    int itemCount = 0; // non-deleted items whose recipe is not deleted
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
    const std::vector<MenuSummary>& menus() const { return menus_; }
    bool isLoaded() const { return loaded_; }

signals:
    void menusChanged();

private:
    void onMenus();

    store::Store& store_;
    store::QueryKey menusKey_;
    std::function<void()> unsubscribe_;
    std::vector<MenuSummary> menus_;
    bool loaded_ = false;
    qint64 lastSortOrder_ = 0;
};

// The live items of one menu (menuItemsByCourse).
class MenuItemsQuery : public QObject {
    Q_OBJECT
public:
    MenuItemsQuery(store::Store& store, const QString& menuId, QObject* parent = nullptr);
    ~MenuItemsQuery() override;

    const QString& menuId() const { return menuId_; }
    bool isLoaded() const { return loaded_; }
    // Listed items in sortOrder order (every course, known or not).
    const std::vector<MenuItem>& items() const { return items_; }
    std::vector<CourseItems> byCourse() const { return groupByCourse(items_); }
    // One entry per item, with the recipe's ingredient lines from the catalogue (lines with
    // text only); items whose recipe the catalogue does not hold are skipped.
    std::vector<GroceryEntry> groceryEntries(const recipes::RecipeCatalogue& catalogue) const;

signals:
    void itemsChanged();

private:
    void onRows();

    store::Store& store_;
    QString menuId_;
    store::QueryKey key_;
    std::function<void()> unsubscribe_;
    std::vector<MenuItem> items_;
    bool loaded_ = false;
};

} // namespace pantrel::planning
