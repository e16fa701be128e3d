/*
 * Keeps grocery lists, their rows and learned aisles in step with the store, and builds the merged
 * view of one list. Reads flow one way: a live query loads or changes, follow() calls onLists,
 * onMappings, onRows or onList, and that handler rebuilds its members from the query's rows.
 * Writes go to the store and leave the cached lists and rows alone until the queries report them.
 * m_createdIds, m_ensuredId and m_pendingMappingIds cover that gap, so a fresh id can be used at
 * once. New mappings end in mappingsChanged, on which a GroceryListView with loaded rows merges
 * them again.
 */
#include "planning/groceries/lists/grocery_store.h"

#include "planning/groceries/aisles/item_name_normalizer.h"
#include "planning/groceries/merging/grocery_rows.h"
#include "planning/groceries/merging/merged_view.h"
#include "recipes/query/live_recipe.h"
#include "store/ids.h"
#include "store/store.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

namespace pantrel::planning {
namespace {

using store::Value;

// Counted in QString units (UTF-16), so a character outside the basic plane, such as most emoji,
// uses two of the 1000.
constexpr qsizetype kMaxTextLength = 1000;

store::StoreError failure(const QString& message)
{
    return store::StoreError{QStringLiteral("GroceryError"), message};
}

// Does not trim: a name of three spaces passes here, so a caller that must refuse blank text trims
// first, as addManualItem and renameItems do. 1000 units pass and 1001 do not.
bool acceptableName(const QString& text)
{
    return !text.isEmpty() && text.size() <= kMaxTextLength;
}

// A null or a number both give nullopt, while an empty string stays an empty string. Columns where
// "not set" differs from "empty" are read through this one.
std::optional<QString> optionalText(const Value& v)
{
    if (const QString* t = std::get_if<QString>(&v))
        return *t;
    return std::nullopt;
}

// Folds null into an empty string, for columns where the difference does not matter.
QString text(const Value& v)
{
    return optionalText(v).value_or(QString());
}

// The write side of optionalText: nullopt becomes a default Value, which the inserts below use for
// null.
Value nullable(const std::optional<QString>& text)
{
    return text ? Value(*text) : Value();
}

// IS NOT 1 keeps rows whose isDeleted is null, as "<> 1" would not; the inserts in this class do
// not write that column. The two extra sort keys settle equal createdAt values, so the order does
// not jump between loads. onLists reads the columns by position.
const QString kListsSql =
    QStringLiteral("SELECT id, name, createdAt, ownerId FROM groceryLists WHERE isDeleted IS NOT 1 "
                   "AND name IS NOT NULL "
                   "ORDER BY createdAt DESC, creation_stamp('groceryLists', id) DESC, id DESC");

// For a key learned twice (two devices before they met) the newest row applies: rows come
// oldest first and AisleMappings keeps the last one per key.
const QString kMappingsSql =
    QStringLiteral("SELECT id, normalizedName, displayName, aisle FROM ingredientMappings "
                   "WHERE isDeleted IS NOT 1 AND normalizedName IS NOT NULL AND aisle IS NOT NULL "
                   "ORDER BY createdAt, creation_stamp('ingredientMappings', id), id");

// onRows reads these ten columns by position, so a change to their order or number has to be made
// there as well.
const QString kRowsSql = QStringLiteral(
    "SELECT id, item, normalizedItem, quantity, unit, amount, aisle, isChecked, recipeId, "
    "recipeName FROM groceryItems WHERE groceryListId = ? AND isDeleted IS NOT 1 "
    "AND item IS NOT NULL");

// Has no test on the name, unlike kListsSql: a live list with a null name still counts as existing
// in its view and shows an empty name.
const QString kListSql =
    QStringLiteral("SELECT id, name FROM groceryLists WHERE id = ? AND isDeleted IS NOT 1");

// The ids come in as one JSON array, so a single bound parameter serves any number of recipes. The
// inner SELECT sorts the ingredients before json_group_array collects them, which puts the lines
// in recipe order. A recipe without ingredients yields "[]" rather than null.
const QString kRecipesSql =
    QStringLiteral(
        "SELECT r.id, r.title, (SELECT json_group_array(item) FROM (SELECT item FROM ingredients "
        "  WHERE recipeId = r.id AND item IS NOT NULL AND isDeleted IS NOT 1 "
        "  ORDER BY createdAt, creation_stamp('ingredients', id), id)) AS lines "
        "FROM recipes r WHERE r.id IN (SELECT value FROM json_each(?)) AND %1")
        .arg(recipes::liveRecipeCondition());

// Subscribes to a query and calls `changed` on its first load (also when it is empty) and on
// every change after it.
// The owner guards the first load's answer, which can come after the owner is gone.
std::function<void()> follow(QObject* owner, store::Store& store, const store::QueryKey& key,
                             bool& loaded, std::function<void()> changed)
{
    // This callback holds a reference to the owner's flag and carries no guard, so the owner has
    // to call the returned function before it is destroyed. Both destructors below do so.
    auto unsubscribe = store.subscribeQuery(key, [&loaded, changed] {
        loaded = true;
        changed();
    });
    store.loadQuery(key,
                    [guard = QPointer<QObject>(owner), &loaded, changed](const store::QueryRows&) {
                        // The guard is tested first because `loaded` is a member of the owner and
                        // must not be read once the owner is gone. If the subscription has already
                        // reported, the first load has nothing to add and `changed` is not run
                        // twice.
                        if (!guard || loaded)
                            return;
                        loaded = true;
                        changed();
                    });
    return unsubscribe;
}

} // namespace

// m_mappings gets this object as its IngredientMappingWriter, which is how learned aisles reach
// insertMapping and updateMapping. The lists and the mappings load independently, so either can
// arrive first.
GroceryStore::GroceryStore(store::Store& store, QObject* parent)
    : QObject(parent), m_store(store), m_mappings(this)
{
    auto lists = m_store.createQuery(kListsSql);
    auto mappings = m_store.createQuery(kMappingsSql);
    // Without both queries nothing is subscribed: both loaded flags stay false, isReady() stays
    // false, and the destructor finds empty functions to skip.
    if (!lists || !mappings) {
        qWarning() << "[groceries] cannot create their queries";
        return;
    }
    m_listsKey = lists.value();
    m_mappingsKey = mappings.value();
    m_unsubscribeLists = follow(this, m_store, m_listsKey, m_listsLoaded, [this] { onLists(); });
    m_unsubscribeMappings =
        follow(this, m_store, m_mappingsKey, m_mappingsLoaded, [this] { onMappings(); });
}

GroceryStore::~GroceryStore()
{
    if (m_unsubscribeLists)
        m_unsubscribeLists();
    if (m_unsubscribeMappings)
        m_unsubscribeMappings();
}

void GroceryStore::onLists()
{
    const bool wasReady = isReady();
    QList<GroceryListInfo> lists;
    // The cached lists are rebuilt whole from the query on each report, so a renamed, deleted or
    // reordered list needs no handling of its own.
    const store::QueryRows& rows = m_store.getQueryRows(m_listsKey);
    lists.reserve(rows.rows.size());
    for (const store::Row& row : rows.rows) {
        if (row.size() < 4)
            continue;
        GroceryListInfo info{text(row[0]), text(row[1]), text(row[2]), text(row[3])};
        // With own id A, a list owned by A is not shared, one owned by space S is, and one with no
        // ownerId is not.
        info.shared = !info.ownerId.isEmpty() && info.ownerId != m_store.ownerId();
        // Once the query shows the list, m_lists vouches for it. Keeping the id here would leave
        // isKnownList accepting the list after it is deleted elsewhere.
        m_createdIds.remove(info.id);
        // From here m_lists itself holds ensureGroceryList back, and clearing the id lets it
        // insert again if this list is later deleted.
        if (info.id == m_ensuredId)
            m_ensuredId.clear();
        lists.append(std::move(info));
    }
    m_lists = std::move(lists);
    emit listsChanged();
    if (!wasReady && isReady())
        emit readyChanged();
}

void GroceryStore::onMappings()
{
    const bool wasReady = isReady();
    QList<IngredientMapping> rows;
    for (const store::Row& row : m_store.getQueryRows(m_mappingsKey).rows) {
        if (row.size() < 4)
            continue;
        rows.append({text(row[0]), text(row[1]), text(row[2]), text(row[3])});
        m_pendingMappingIds.remove(rows.last().normalizedName);
    }
    // Replaced before the signal, because a GroceryListView recomputes inside mappingsChanged and
    // looks its aisles up in m_mappings.
    m_mappings.replaceAll(rows);
    emit mappingsChanged();
    if (!wasReady && isReady())
        emit readyChanged();
}

std::optional<GroceryListInfo> GroceryStore::list(const QString& id) const
{
    for (const GroceryListInfo& info : m_lists) {
        if (info.id == id)
            return info;
    }
    return std::nullopt;
}

bool GroceryStore::isKnownList(const QString& listId) const
{
    if (!store::isValidId(listId))
        return false;
    // Before the lists have loaded, a well-formed id is taken on trust.
    return !m_listsLoaded || m_createdIds.contains(listId) || list(listId).has_value();
}

// Turns isKnownList into a Result, so that the methods adding items can pass the error straight on
// to their caller.
store::Result<QString> GroceryStore::checkList(const QString& listId) const
{
    if (!isKnownList(listId))
        return failure(kInvalidListId);
    return listId;
}

store::Result<QString> GroceryStore::createGroceryList(const QString& name,
                                                       const std::optional<QString>& notes,
                                                       const QString& spaceId)
{
    if (!acceptableName(name))
        return failure(kInvalidListName);
    const store::Values values{{QStringLiteral("name"), name},
                               {QStringLiteral("notes"), nullable(notes)}};
    std::optional<QByteArray> space;
    // The assignment inside the condition is intended: a space id that does not parse refuses the
    // call, rather than creating the list outside the space it was meant for.
    if (!spaceId.isEmpty() && !(space = store::idToBytes(spaceId)))
        return failure(kCreateListFailed);
    auto id = space ? m_store.insertInto(*space, QStringLiteral("groceryLists"), values)
                    : m_store.insert(QStringLiteral("groceryLists"), values);
    if (!id)
        return failure(kCreateListFailed);
    // Makes the id acceptable to checkList at once, so a caller can create a list and add items to
    // it before the lists query reports it.
    m_createdIds.insert(id.value());
    return id.value();
}

// Works from m_lists, so a list created here but not yet shown there cannot be shared: `done` then
// gets an empty id. The rest runs when the rows have loaded, on copies of the list info and space
// id, since m_lists may have been rebuilt by then. If this object is gone by that time, `done` is
// not called.
void GroceryStore::shareGroceryList(const QString& listId, const QString& spaceId,
                                    std::function<void(const QString&)> done)
{
    const auto info = list(listId);
    const auto space = store::idToBytes(spaceId);
    auto key = m_store.createQuery(
        QStringLiteral("SELECT item, normalizedItem, quantity, unit, amount, aisle, isChecked, "
                       "recipeId, recipeName, id FROM groceryItems WHERE groceryListId = ? "
                       "AND isDeleted IS NOT 1 AND item IS NOT NULL "
                       "ORDER BY createdAt, creation_stamp('groceryItems', id), id"),
        {Value(listId)});
    if (!info || !space || !key) {
        if (done)
            done({});
        return;
    }
    m_store.loadQuery(key.value(), [this, guard = QPointer<QObject>(this), done, info = *info,
                                    space = *space, k = key.value()](const store::QueryRows& rows) {
        if (!guard)
            return;
        m_store.releaseQuery(k);
        // These names must match the first nine selected columns in order, because columns[i]
        // names row[i]. The row's id is selected tenth, outside this list, so it is not copied and
        // the new row gets an id of its own.
        static const QStringList columns{
            QStringLiteral("item"),      QStringLiteral("normalizedItem"),
            QStringLiteral("quantity"),  QStringLiteral("unit"),
            QStringLiteral("amount"),    QStringLiteral("aisle"),
            QStringLiteral("isChecked"), QStringLiteral("recipeId"),
            QStringLiteral("recipeName")};
        auto created = m_store.insertInto(space, QStringLiteral("groceryLists"),
                                          {{QStringLiteral("name"), info.name}});
        if (!created) {
            if (done)
                done({});
            return;
        }
        for (const store::Row& row : rows.rows) {
            store::Values values{{QStringLiteral("groceryListId"), created.value()}};
            // Null columns are left out of the insert. A row typed by hand, for instance, passes
            // on its item, its isChecked and, when it has one, its aisle.
            for (qsizetype i = 0; i < columns.size() && size_t(i) < row.size(); ++i)
                if (!store::isNull(row[size_t(i)]))
                    values.emplace_back(columns[i], row[size_t(i)]);
            m_store.insertInto(space, QStringLiteral("groceryItems"), values);
            m_store.update(QStringLiteral("groceryItems"),
                           {{QStringLiteral("id"), row.at(9)}, {QStringLiteral("isDeleted"), 1.0}});
        }
        deleteGroceryList(info.id);
        // This list was inserted directly and not through createGroceryList, so its id has to be
        // recorded here for checkList to accept it right away.
        m_createdIds.insert(created.value());
        if (done)
            done(created.value());
    });
}

store::Result<QString> GroceryStore::renameGroceryList(const QString& listId, const QString& name)
{
    if (!acceptableName(name))
        return failure(kInvalidListName);
    // Only the form of the id is checked, not whether the list is known; deleteGroceryList does
    // the same.
    if (!store::isValidId(listId))
        return failure(kInvalidListId);
    auto id = m_store.update(QStringLiteral("groceryLists"),
                             {{QStringLiteral("id"), listId}, {QStringLiteral("name"), name}});
    if (!id)
        return failure(kRenameListFailed);
    return listId;
}

store::Result<QString> GroceryStore::deleteGroceryList(const QString& listId)
{
    if (!store::isValidId(listId))
        return failure(kInvalidListId);
    auto id = m_store.update(QStringLiteral("groceryLists"),
                             {{QStringLiteral("id"), listId}, {QStringLiteral("isDeleted"), 1.0}});
    if (!id)
        return failure(kDeleteListFailed);
    // A list deleted before the query ever showed it would otherwise stay known to isKnownList, as
    // onLists would have no row by which to drop it.
    m_createdIds.remove(listId);
    return listId;
}

// Inserts only when the lists have loaded, are empty, and no earlier insert is still waiting to
// appear. Before loading, an empty m_lists says nothing about what is stored, so acting on it
// could add an unwanted list. A failed insert is logged and also gives nullopt.
std::optional<QString> GroceryStore::ensureGroceryList(const QString& name)
{
    if (!m_listsLoaded || !m_lists.isEmpty() || !m_ensuredId.isEmpty())
        return std::nullopt;
    // A list created here but not shown yet also counts: the lists are about to have one.
    if (!m_createdIds.isEmpty())
        return std::nullopt;
    auto id = createGroceryList(name);
    if (!id) {
        qWarning().noquote() << "[groceries]" << id.error().message;
        return std::nullopt;
    }
    m_ensuredId = id.value();
    return id.value();
}

store::Result<QString> GroceryStore::addManualItem(const QString& listId, const QString& text,
                                                   const QString& aisle)
{
    const QString trimmed = text.trimmed();
    if (!acceptableName(trimmed))
        return failure(kInvalidItem);
    if (auto check = checkList(listId); !check)
        return check.error();
    // An empty aisle is allowed here and leaves the choice to the lookup, while moveItemsToAisle
    // refuses one.
    if (aisle.size() > kMaxTextLength)
        return failure(kInvalidAisle);
    const auto row = groceryRowFromTypedText(trimmed, aisle, aisleLookup());
    if (!row)
        return failure(kInvalidItem);
    // Of the parsed row only the item and the aisle are stored; the quantity, recipe and
    // normalizedItem columns are written as null.
    auto id = m_store.insert(QStringLiteral("groceryItems"),
                             {{QStringLiteral("groceryListId"), listId},
                              {QStringLiteral("item"), row->item},
                              {QStringLiteral("normalizedItem"), Value()},
                              {QStringLiteral("quantity"), Value()},
                              {QStringLiteral("unit"), Value()},
                              {QStringLiteral("amount"), Value()},
                              {QStringLiteral("aisle"), nullable(row->aisle)},
                              {QStringLiteral("isChecked"), 0.0},
                              {QStringLiteral("recipeId"), Value()},
                              {QStringLiteral("recipeName"), Value()}});
    if (!id)
        return failure(kAddItemFailed);
    return id.value();
}

store::Result<QStringList> GroceryStore::addRecipeLines(const QString& listId,
                                                        const QString& recipeId,
                                                        const QString& recipeTitle,
                                                        const QStringList& lines)
{
    if (auto check = checkList(listId); !check)
        return check.error();
    // Rows are built first so that a refused one leaves nothing half written.
    std::vector<store::Values> inserts;
    inserts.reserve(size_t(lines.size()));
    const AisleLookup lookup = aisleLookup();
    // Languages are worked out for all the lines together, and the loop relies on one result per
    // line at the same index.
    const std::vector<recipes::LineLanguage> languages = recipes::recipeLineLanguages(lines);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const auto row =
            groceryRowFromRecipeLine(line, languages[size_t(i)], recipeId, recipeTitle, lookup);
        // A skipped line leaves no gap in the result: three lines with one skipped return two ids,
        // so ids cannot be matched to lines by index.
        if (!row)
            continue;
        inserts.push_back({{QStringLiteral("groceryListId"), listId},
                           {QStringLiteral("item"), row->item},
                           {QStringLiteral("normalizedItem"), nullable(row->normalizedItem)},
                           {QStringLiteral("quantity"), nullable(row->quantity)},
                           {QStringLiteral("unit"), nullable(row->unit)},
                           {QStringLiteral("amount"), nullable(row->amount)},
                           {QStringLiteral("aisle"), nullable(row->aisle)},
                           {QStringLiteral("isChecked"), 0.0},
                           {QStringLiteral("recipeId"), nullable(row->recipeId)},
                           {QStringLiteral("recipeName"), nullable(row->recipeName)}});
    }
    QStringList ids;
    for (const store::Values& values : inserts) {
        auto id = m_store.insert(QStringLiteral("groceryItems"), values);
        if (!id) {
            // The store drops the whole batch of this turn: nothing of it is written.
            return failure(kAddItemFailed);
        }
        ids.append(id.value());
    }
    return ids;
}

// Loads all the recipes in one query, then puts them back in the caller's order. `done` is called
// without a test for an empty function, so it must be set.
void GroceryStore::loadRecipeLines(const QStringList& recipeIds,
                                   std::function<void(const QList<RecipeLines>&)> done)
{
    const QString idsJson = QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(recipeIds)).toJson(QJsonDocument::Compact));
    auto key = m_store.createQuery(kRecipesSql, {Value(idsJson)});
    if (!key) {
        done({});
        return;
    }
    m_store.loadQuery(key.value(), [this, guard = QPointer<QObject>(this), recipeIds, done,
                                    k = key.value()](const store::QueryRows& rows) {
        if (!guard)
            return;
        QHash<QString, RecipeLines> byId;
        for (const store::Row& row : rows.rows) {
            if (row.size() < 3)
                continue;
            RecipeLines recipe{text(row[0]), text(row[1]), {}};
            // Text that is not valid JSON parses to an empty array, which leaves the recipe with
            // its title and no lines.
            const QJsonArray lines = QJsonDocument::fromJson(text(row[2]).toUtf8()).array();
            for (const QJsonValue& line : lines)
                recipe.lines.append(line.toString());
            byId.insert(recipe.recipeId, recipe);
        }
        QList<RecipeLines> ordered;
        // The query has no order of its own, so the caller's list drives the result. Ids A, X, B
        // with X not live give A, B; an id listed twice gives its recipe twice.
        for (const QString& id : recipeIds) {
            const auto it = byId.constFind(id);
            if (it != byId.cend())
                ordered.append(*it);
        }
        // `ordered` holds copies, so nothing from the query is needed past this point.
        m_store.releaseQuery(k);
        done(ordered);
    });
}

void GroceryStore::addRecipes(const QString& listId, const QStringList& recipeIds,
                              std::function<void(const store::Result<QStringList>&)> done)
{
    // Checked before loading, so a bad list id costs no query. addRecipeLines checks again when
    // the recipes arrive, as the list may have gone by then.
    if (auto check = checkList(listId); !check) {
        if (done)
            done(check.error());
        return;
    }
    // Capturing the bare `this` relies on loadRecipeLines, which drops the answer when this object
    // is gone.
    loadRecipeLines(recipeIds, [this, listId, done](const QList<RecipeLines>& recipes) {
        QStringList ids;
        for (const RecipeLines& recipe : recipes) {
            auto added = addRecipeLines(listId, recipe.recipeId, recipe.title, recipe.lines);
            if (!added) {
                if (done)
                    done(added.error());
                return;
            }
            ids += added.value();
        }
        if (done)
            done(ids);
    });
}

// Malformed ids are skipped and not counted: two good ids and one bad one return 2, and an empty
// list returns 0 as a success. The first refused update ends the call with a failure, so a
// returned count means that the store accepted each well-formed id.
store::Result<int> GroceryStore::updateRows(const QStringList& rowIds, const store::Values& values)
{
    int count = 0;
    for (const QString& id : rowIds) {
        if (!store::isValidId(id))
            continue;
        store::Values write{{QStringLiteral("id"), id}};
        write.insert(write.end(), values.begin(), values.end());
        if (!m_store.update(QStringLiteral("groceryItems"), write))
            return failure(kUpdateItemsFailed);
        ++count;
    }
    return count;
}

store::Result<int> GroceryStore::setItemsChecked(const QStringList& rowIds, bool checked)
{
    return updateRows(rowIds, {{QStringLiteral("isChecked"), checked ? 1.0 : 0.0}});
}

store::Result<int> GroceryStore::renameItems(const QStringList& rowIds, const QString& text)
{
    const QString trimmed = text.trimmed();
    if (!acceptableName(trimmed))
        return failure(kInvalidItem);
    return updateRows(rowIds, {{QStringLiteral("item"), trimmed}});
}

store::Result<int> GroceryStore::moveItemsToAisle(const MergedItem& item, const QString& aisle)
{
    if (!acceptableName(aisle))
        return failure(kInvalidAisle);
    // A merged item can stand for several stored rows, and the aisle is a column of each, so all
    // of them are written.
    QStringList ids;
    for (const GrocerySource& source : item.sources)
        ids.append(source.id);
    auto moved = updateRows(ids, {{QStringLiteral("aisle"), aisle}});
    // The aisle is learned only once the rows were accepted, so a refused move does not change
    // where later items go.
    if (moved)
        learnAisle(item.displayName, aisle);
    return moved;
}

store::Result<int> GroceryStore::deleteItems(const QStringList& rowIds)
{
    return updateRows(rowIds, {{QStringLiteral("isDeleted"), 1.0}});
}

// Both clear methods end here: the ids are loaded once and passed to deleteItems. Rows added after
// that load are not touched. A count of 0 means that there was nothing to delete, the list id was
// bad, or the store refused.
void GroceryStore::clearRows(const QString& listId, bool checkedOnly, std::function<void(int)> done)
{
    // "isChecked = 1" leaves out null, which agrees with onRows, where a null isChecked counts as
    // not ticked.
    const QString sql = checkedOnly
                            ? QStringLiteral("SELECT id FROM groceryItems WHERE groceryListId = ? "
                                             "AND isDeleted IS NOT 1 AND isChecked = 1")
                            : QStringLiteral("SELECT id FROM groceryItems WHERE groceryListId = ? "
                                             "AND isDeleted IS NOT 1");
    auto key = m_store.createQuery(sql, {Value(listId)});
    if (!key || !store::isValidId(listId)) {
        if (done)
            done(0);
        return;
    }
    m_store.loadQuery(key.value(), [this, guard = QPointer<QObject>(this), done,
                                    k = key.value()](const store::QueryRows& rows) {
        if (!guard)
            return;
        QStringList ids;
        for (const store::Row& row : rows.rows) {
            if (!row.empty())
                ids.append(text(row[0]));
        }
        m_store.releaseQuery(k);
        const auto deleted = deleteItems(ids);
        if (done)
            done(deleted ? deleted.value() : 0);
    });
}

void GroceryStore::clearCheckedItems(const QString& listId, std::function<void(int)> done)
{
    clearRows(listId, true, std::move(done));
}

void GroceryStore::clearAllItems(const QString& listId, std::function<void(int)> done)
{
    clearRows(listId, false, std::move(done));
}

void GroceryStore::insertMapping(const IngredientMapping& row)
{
    auto id = m_store.insert(QStringLiteral("ingredientMappings"),
                             {{QStringLiteral("normalizedName"), row.normalizedName},
                              {QStringLiteral("displayName"), row.displayName},
                              {QStringLiteral("aisle"), row.aisle}});
    // Nothing is recorded for a failed insert, so a later updateMapping without an id tries the
    // insert again.
    if (!id) {
        qWarning().noquote() << "Failed to create ingredient mapping:" << id.error().message;
        return;
    }
    // Learning the same key again before the store answers updates this row.
    m_pendingMappingIds.insert(row.normalizedName, id.value());
}

void GroceryStore::updateMapping(const IngredientMapping& row)
{
    // Say "milk" is learned twice in quick succession. The first insert stores its id under
    // "milk"; the second call arrives with an empty row.id, finds that id and updates the same row
    // instead of adding another. With no id from either source, the row is inserted.
    const QString id = row.id.isEmpty() ? m_pendingMappingIds.value(row.normalizedName) : row.id;
    if (id.isEmpty()) {
        insertMapping(row);
        return;
    }
    auto updated = m_store.update(QStringLiteral("ingredientMappings"),
                                  {{QStringLiteral("id"), id},
                                   {QStringLiteral("displayName"), row.displayName},
                                   {QStringLiteral("aisle"), row.aisle}});
    if (!updated)
        qWarning().noquote() << "Failed to update ingredient mapping:" << updated.error().message;
}

// ---- GroceryListView ----

GroceryListView::GroceryListView(GroceryStore& groceries, const QString& listId, QObject* parent)
    : QObject(parent), m_groceries(groceries), m_listId(listId)
{
    store::Store& store = m_groceries.store();
    auto rows = store.createQuery(kRowsSql, {Value(listId)});
    auto list = store.createQuery(kListSql, {Value(listId)});
    if (!rows || !list) {
        qWarning() << "[groceries] cannot create the list's queries";
        return;
    }
    m_rowsKey = rows.value();
    m_listKey = list.value();
    m_unsubscribeRows = follow(this, store, m_rowsKey, m_rowsLoaded, [this] { onRows(); });
    m_unsubscribeList = follow(this, store, m_listKey, m_listLoaded, [this] { onList(); });
    // Before the rows have loaded there is nothing to merge, and onRows will use whatever mappings
    // are current then. Passing `this` as the context ends the connection together with the view.
    connect(&m_groceries, &GroceryStore::mappingsChanged, this, [this] {
        if (m_rowsLoaded)
            recompute();
    });
}

GroceryListView::~GroceryListView()
{
    if (m_unsubscribeRows)
        m_unsubscribeRows();
    if (m_unsubscribeList)
        m_unsubscribeList();
}

// The pointer leads into m_merged, which recompute() replaces, so it must not be kept past the
// next itemsChanged. If several items had the same key, the first would be returned.
const MergedItem* GroceryListView::itemForKey(const QString& key) const
{
    for (const MergedItem& item : m_merged) {
        if (item.normalizedItem == key)
            return &item;
    }
    return nullptr;
}

void GroceryListView::onRows()
{
    const bool wasLoaded = isLoaded();
    QList<GroceryRow> rows;
    const store::QueryRows& result = m_groceries.store().getQueryRows(m_rowsKey);
    rows.reserve(result.rows.size());
    for (const store::Row& r : result.rows) {
        if (r.size() < 10)
            continue;
        GroceryRow row;
        row.id = text(r[0]);
        row.item = text(r[1]);
        // The optional columns keep null apart from an empty string, so the merge can tell a value
        // that was not set from a blank one.
        row.normalizedItem = optionalText(r[2]);
        row.quantity = optionalText(r[3]);
        row.unit = optionalText(r[4]);
        row.amount = optionalText(r[5]);
        row.aisle = optionalText(r[6]);
        // Numbers arrive as doubles, matching the 1.0 and 0.0 that setItemsChecked writes. A null
        // or any other type counts as not ticked.
        const double* checked = std::get_if<double>(&r[7]);
        row.isChecked = checked && *checked == 1;
        row.recipeId = optionalText(r[8]);
        row.recipeName = optionalText(r[9]);
        rows.append(std::move(row));
    }
    m_rows = std::move(rows);
    recompute();
    if (!wasLoaded && isLoaded())
        emit loadedChanged();
}

void GroceryListView::onList()
{
    const bool wasLoaded = isLoaded();
    const store::QueryRows& result = m_groceries.store().getQueryRows(m_listKey);
    // The query filters out deleted lists, so no row means deleted or unknown, and the name then
    // falls back to empty.
    const bool exists = !result.rows.isEmpty();
    const QString name =
        exists && result.rows.first().size() >= 2 ? text(result.rows.first()[1]) : QString();
    // Compared with the old values before they are overwritten, so a report that changes neither
    // stays silent. A first load that finds no list is such a case: exists stays false and the
    // name stays empty.
    const bool changed = exists != m_exists || name != m_name;
    m_exists = exists;
    m_name = name;
    if (changed)
        emit listChanged();
    if (!wasLoaded && isLoaded())
        emit loadedChanged();
}

// The order matters: the sections and the progress are both derived from m_merged, so the merge
// comes first. itemsChanged follows last, so that a listener reads three results that belong
// together.
void GroceryListView::recompute()
{
    ++m_recomputes;
    m_merged = planning::mergedItems(m_rows, m_groceries.aisleLookup());
    m_sections = aisleSections(m_merged);
    m_progress = groceryProgress(m_merged);
    emit itemsChanged();
}

} // namespace pantrel::planning
