#include "store/row_owner.h"

#include "store/ids.h"
#include "store/sqlite/database.h"
#include "store/store_sql.h"

#include <QHash>
#include <optional>

namespace pantrel::store {

namespace {

struct ParentLink {
    const char* column;
    const char* table; // nullptr: the table named by the row's "relation" value
};

std::optional<ParentLink> parentLinkOf(const QString& table)
{
    static const QHash<QString, ParentLink> links{
        {QStringLiteral("groceryItems"), {"groceryListId", "groceryLists"}},
        {QStringLiteral("mealPlanItems"), {"mealPlanId", "mealPlans"}},
        {QStringLiteral("menuItems"), {"menuId", "menus"}},
        {QStringLiteral("ingredients"), {"recipeId", "recipes"}},
        {QStringLiteral("recipeTags"), {"recipeId", "recipes"}},
        {QStringLiteral("recipeCategories"), {"recipeId", "recipes"}},
        {QStringLiteral("images"), {"relationId", nullptr}},
    };
    const auto it = links.constFind(table);
    if (it == links.cend())
        return std::nullopt;
    return *it;
}

const Value* valueOf(const Change& change, QLatin1String column)
{
    for (const auto& [name, value] : change.values)
        if (name == column)
            return &value;
    return nullptr;
}

// The space holding the row, or an empty id.
QByteArray holderOf(Database& db, const QList<QByteArray>& spaces, const QString& table,
                    const QString& id)
{
    if (table.isEmpty() || id.isEmpty())
        return {};
    Statement& st = db.cached(
        QStringLiteral("SELECT 1 FROM %1 WHERE ownerId = ?1 AND id = ?2").arg(quotedName(table)));
    for (const QByteArray& space : spaces) {
        st.bind(1, idFromBytes(space)).bind(2, id);
        const bool held = st.step();
        st.reset();
        if (held)
            return space;
    }
    return {};
}

bool tableExists(Database& db, const QString& table)
{
    Statement& st =
        db.cached(QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1"));
    st.bind(1, table);
    const bool found = st.step();
    st.reset();
    return found;
}

} // namespace

void routeChanges(Database& db, const QList<QByteArray>& spaceOwners, std::vector<Change>& changes)
{
    if (spaceOwners.isEmpty())
        return;
    // Rows inserted earlier in the same batch are not in the tables yet: remember them.
    QHash<QString, QByteArray> batchOwners;
    for (Change& change : changes) {
        if (!change.ownerId.isEmpty()) {
            batchOwners.insert(change.id, change.ownerId);
            continue;
        }
        QByteArray owner = batchOwners.value(change.id);
        if (owner.isEmpty() && !change.isInsert)
            owner = holderOf(db, spaceOwners, change.table, change.id);
        if (owner.isEmpty()) {
            if (const auto link = parentLinkOf(change.table)) {
                const Value* parent = valueOf(change, QLatin1String(link->column));
                const QString* parentId = parent ? std::get_if<QString>(parent) : nullptr;
                QString parentTable = link->table ? QString::fromLatin1(link->table) : QString();
                if (!link->table) {
                    const Value* relation = valueOf(change, QLatin1String("relation"));
                    const QString* name = relation ? std::get_if<QString>(relation) : nullptr;
                    if (name && tableExists(db, *name))
                        parentTable = *name;
                }
                if (parentId) {
                    owner = batchOwners.value(*parentId);
                    if (owner.isEmpty())
                        owner = holderOf(db, spaceOwners, parentTable, *parentId);
                }
            }
        }
        change.ownerId = owner;
        if (!owner.isEmpty())
            batchOwners.insert(change.id, owner);
    }
}

} // namespace pantrel::store
