/*
 * Stores menus and their items, and keeps in-memory lists of them in step with the store. Both
 * query classes create a query, subscribe to it, then load it; each notification rebuilds the
 * whole list and emits a signal. The write methods do not touch those lists, so a change appears
 * only when the subscription reports it. An item's sortOrder, set when it is added, decides its
 * place in the list and inside its course group.
 */
#include "planning/menus/menu_store.h"

#include "recipes/catalogue/catalogue.h"
#include "recipes/query/live_recipe.h"
#include "store/store.h"

#include <QDateTime>
#include <QDebug>
#include <QHash>
#include <algorithm>

namespace pantrel::planning {

namespace {

// Null and any value that is not text both become nullopt, which keeps an absent value apart from
// an empty string.
std::optional<QString> optionalText(const store::Value& v)
{
    const QString* t = std::get_if<QString>(&v);
    return t ? std::optional<QString>(*t) : std::nullopt;
}

QString text(const store::Value& v)
{
    return optionalText(v).value_or(QString());
}

// Only items of live recipes are listed; the item counts follow the same rule.
QString liveItem()
{
    // In SQL, IS NOT 1 also holds for null, so a row whose flag was never set counts as present;
    // <> 1 would drop it. The surrounding query must name menuItems i.
    return QStringLiteral("i.isDeleted IS NOT 1 AND ") + recipes::isLiveRecipe(u"i.recipeId");
}

} // namespace

const QStringList& menuCourses()
{
    static const QStringList courses{QStringLiteral("Appetizer"), QStringLiteral("Soup"),
                                     QStringLiteral("Salad"),     QStringLiteral("Main"),
                                     QStringLiteral("Side"),      QStringLiteral("Dessert"),
                                     QStringLiteral("Drink"),     QStringLiteral("Other")};
    return courses;
}

std::vector<CourseItems> groupByCourse(std::vector<MenuItem> items)
{
    // sortOrder is compared as text, which matches numeric order only for equal lengths: "9" would
    // sort after "10". Millisecond stamps of the present era all have 13 digits. The stable sort
    // keeps equal items in their incoming order.
    std::stable_sort(items.begin(), items.end(), [](const MenuItem& a, const MenuItem& b) {
        return a.sortOrder < b.sortOrder;
    });
    std::vector<CourseItems> out;
    // Holds positions rather than pointers, because out may reallocate as groups are added.
    QHash<QString, std::size_t> index;
    // The known courses come first, in menu order, and stay in the result even when empty, so no
    // items still give eight groups.
    for (const QString& course : menuCourses()) {
        index.insert(course, out.size());
        out.push_back({course, {}});
    }
    for (MenuItem& item : items) {
        auto it = index.constFind(item.course);
        if (it == index.cend()) {
            // A course outside the list gets its own group after "Other", in order of first
            // appearance, so its items are not lost.
            it = index.insert(item.course, out.size());
            out.push_back({item.course, {}});
        }
        out[*it].items.push_back(std::move(item));
    }
    return out;
}

MenuStore::MenuStore(store::Store& store, QObject* parent) : QObject(parent), m_store(store)
{
    // Menus with the same createdAt fall back to creation_stamp and then to id, which keeps their
    // order fixed between reloads.
    auto query = m_store.createQuery(
        QStringLiteral("SELECT m.id, m.name, m.occasion, "
                       "(SELECT count(*) FROM menuItems i WHERE i.menuId = m.id AND %1) "
                       "FROM menus m WHERE m.isDeleted IS NOT 1 AND m.name IS NOT NULL "
                       "ORDER BY m.createdAt DESC, creation_stamp('menus', m.id) DESC, m.id DESC")
            .arg(liveItem()));
    if (!query) {
        qWarning().noquote() << "[menus] cannot create the menus query:"
                             << query.error().toString();
        return;
    }
    m_menusKey = query.value();
    // Subscribed before loading, so a change that arrives during the load is not missed.
    m_unsubscribe = m_store.subscribeQuery(m_menusKey, [this] { onMenus(); });
    m_store.loadQuery(m_menusKey, [this](const store::QueryRows&) {
        // If the subscription has already delivered rows, the load's answer would only repeat the
        // work and the signal.
        if (!m_loaded) {
            m_loaded = true;
            onMenus();
        }
    });
}

MenuStore::~MenuStore()
{
    // Empty when the query could not be created. Otherwise the subscription must end here, because
    // its callback captures this.
    if (m_unsubscribe)
        m_unsubscribe();
}

void MenuStore::onMenus()
{
    std::vector<MenuSummary> menus;
    for (const store::Row& row : m_store.getQueryRows(m_menusKey).rows) {
        if (row.size() < 4)
            continue;
        const double* count = std::get_if<double>(&row[3]);
        menus.push_back(
            {text(row[0]), text(row[1]), optionalText(row[2]), count ? int(*count) : 0});
    }
    // Flag and list are both set before the signal, so a listener reading them sees the new state.
    m_loaded = true;
    m_menus = std::move(menus);
    emit menusChanged();
}

store::Result<QString> MenuStore::createMenu(const QString& name, const QString& occasion)
{
    // A blank occasion is stored as null, so it reads back as absent and not as an empty string.
    const QString trimmedOccasion = occasion.trimmed();
    const store::Values values{{QStringLiteral("name"), name.trimmed()},
                               {QStringLiteral("occasion"), trimmedOccasion.isEmpty()
                                                                ? store::Value()
                                                                : store::Value(trimmedOccasion)},
                               {QStringLiteral("date"), store::Value()},
                               {QStringLiteral("servings"), store::Value()},
                               {QStringLiteral("notes"), store::Value()}};
    auto result = m_store.insert(QStringLiteral("menus"), values);
    if (!result) {
        // A validation error reaches the caller as it is; any other store error is replaced by a
        // general message.
        if (result.error().type == u"ValidationError")
            return result.error();
        return store::StoreError{QStringLiteral("MenuError"),
                                 QStringLiteral("Failed to create menu")};
    }
    return result.value();
}

void MenuStore::deleteMenu(const QString& id)
{
    // A soft delete: the row stays, and the menus query leaves it out by its flag. The menu's
    // items are not changed.
    auto result = m_store.update(QStringLiteral("menus"),
                                 {{QStringLiteral("id"), id}, {QStringLiteral("isDeleted"), 1.0}});
    if (!result)
        qWarning().noquote() << "[menus] delete refused:" << result.error().toString();
}

store::Result<QString> MenuStore::addMenuItem(const QString& menuId, const QString& recipeId,
                                              const QString& course)
{
    // Two items added within one millisecond still keep the order they were added in.
    const qint64 now = std::max(QDateTime::currentMSecsSinceEpoch(), m_lastSortOrder + 1);
    const store::Values values{{QStringLiteral("menuId"), menuId},
                               {QStringLiteral("recipeId"), recipeId},
                               {QStringLiteral("course"), course},
                               {QStringLiteral("servings"), store::Value()},
                               {QStringLiteral("notes"), store::Value()},
                               {QStringLiteral("sortOrder"), QString::number(now)}};
    auto result = m_store.insert(QStringLiteral("menuItems"), values);
    if (!result) {
        qWarning().noquote() << "[menus] add refused:" << result.error().toString();
        return store::StoreError{QStringLiteral("MenuError"),
                                 QStringLiteral("Failed to add menu item")};
    }
    // Moves on only after a stored insert, so a refused add uses up no number. With the last at
    // 1700000000000 and the clock on that same millisecond, the next item gets 1700000000001.
    m_lastSortOrder = now;
    return result.value();
}

void MenuStore::removeMenuItem(const QString& itemId)
{
    // Flags the item as deleted, as deleteMenu does for a menu. A refusal is only logged, so the
    // caller is not told.
    auto result = m_store.update(QStringLiteral("menuItems"), {{QStringLiteral("id"), itemId},
                                                               {QStringLiteral("isDeleted"), 1.0}});
    if (!result)
        qWarning().noquote() << "[menus] remove refused:" << result.error().toString();
}

MenuItemsQuery::MenuItemsQuery(store::Store& store, const QString& menuId, QObject* parent)
    : QObject(parent), m_store(store), m_menuId(menuId)
{
    // The subquery picks one undeleted image without a set order, and gives null when the recipe
    // has none. The menu id is bound as a parameter rather than placed in the SQL text.
    auto query = m_store.createQuery(
        QStringLiteral(
            "SELECT i.id, i.recipeId, r.title, "
            "(SELECT g.id FROM images g WHERE g.relation = 'recipes' AND g.relationId = r.id "
            "AND g.isDeleted IS NOT 1 LIMIT 1), i.course, i.sortOrder "
            "FROM menuItems i %1 WHERE i.menuId = ? AND i.isDeleted IS NOT 1 "
            "ORDER BY i.sortOrder, i.id")
            .arg(recipes::joinLiveRecipe(u"i.recipeId")),
        {store::Value(menuId)});
    if (!query) {
        qWarning().noquote() << "[menus] cannot create the items query:"
                             << query.error().toString();
        return;
    }
    m_key = query.value();
    m_unsubscribe = m_store.subscribeQuery(m_key, [this] { onRows(); });
    m_store.loadQuery(m_key, [this](const store::QueryRows&) {
        if (!m_loaded)
            onRows();
    });
}

MenuItemsQuery::~MenuItemsQuery()
{
    if (m_unsubscribe)
        m_unsubscribe();
}

void MenuItemsQuery::onRows()
{
    std::vector<MenuItem> items;
    for (const store::Row& row : m_store.getQueryRows(m_key).rows) {
        if (row.size() < 6)
            continue;
        items.push_back({text(row[0]), text(row[1]), text(row[2]), optionalText(row[3]),
                         text(row[4]), text(row[5])});
    }
    // The rows arrive ordered by sortOrder and id; being stable, this sort keeps the id order
    // among equal values.
    std::stable_sort(items.begin(), items.end(), [](const MenuItem& a, const MenuItem& b) {
        return a.sortOrder < b.sortOrder;
    });
    m_loaded = true;
    m_items = std::move(items);
    emit itemsChanged();
}

std::vector<GroceryEntry>
MenuItemsQuery::groceryEntries(const recipes::RecipeCatalogue& catalogue) const
{
    std::vector<GroceryEntry> out;
    for (const MenuItem& item : m_items) {
        // A recipe the catalogue has no summary for is left out. One that is on the menu twice
        // gives two entries, so its lines are counted twice.
        const recipes::RecipeSummary* summary = catalogue.getSummary(item.recipeId);
        if (!summary)
            continue;
        GroceryEntry entry{item.recipeId, summary->title, {}};
        // Blank lines are dropped and the others kept untrimmed. A recipe with only blank lines
        // still gives an entry, with no lines.
        for (const QString& line : summary->ingredients)
            if (!line.trimmed().isEmpty())
                entry.lines.append(line);
        out.push_back(std::move(entry));
    }
    return out;
}

} // namespace pantrel::planning
