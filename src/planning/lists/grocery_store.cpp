/*
 * Keeps the grocery lists and the learned aisles in memory and does all writing of lists, items
 * and mappings. Writes go to store::Store and do not touch the cached lists or rows; live queries
 * bring the new state back through onLists(), onMappings() and GroceryListView::onRows(), which
 * rebuild the caches and emit signals. createdIds_, ensuredId_ and pendingMappingIds_ cover the
 * time between a write and the query that shows it. GroceryListView follows one list and
 * recomputes its merged items, sections and progress when its rows or the mappings change.
 * Deleting sets isDeleted, which the queries filter out.
 */
#include "planning/lists/grocery_store.h"

#include "planning/aisles/item_name_normalizer.h"
#include "planning/grocery/grocery_rows.h"
#include "planning/grocery/merged_view.h"
#include "store/ids.h"
#include "store/store.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

namespace pantrel::planning {
namespace {

using store::Value;

// Counted in UTF-16 code units, as QString::size() does, and applied to list names, item texts and
// aisles alike.
constexpr qsizetype kMaxTextLength = 1000;

// Every refusal here carries the same error name, so callers can tell them apart only by the
// message.
store::StoreError failure(const QString& message)
{
    return store::StoreError{QStringLiteral("GroceryError"), message};
}

// Accepts 1 to 1000 code units. It does not trim, so a text of spaces passes; addManualItem and
// renameItems trim before they ask.
bool acceptableName(const QString& text)
{
    return !text.isEmpty() && text.size() <= kMaxTextLength;
}

// Anything that is not text, such as NULL or a number, becomes nullopt, which keeps a missing
// value apart from an empty string.
std::optional<QString> optionalText(const Value& v)
{
    if (const QString* t = std::get_if<QString>(&v))
        return *t;
    return std::nullopt;
}

QString text(const Value& v)
{
    return optionalText(v).value_or(QString());
}

// The reverse of optionalText: nullopt is written as NULL, while an empty string stays an empty
// string.
Value nullable(const std::optional<QString>& text)
{
    return text ? Value(*text) : Value();
}

// Newest first. Lists with the same createdAt are ordered by creation stamp and then by id, so the
// order is the same on each run. IS NOT 1 also keeps rows whose isDeleted is NULL, which a plain
// <> 1 would drop.
const QString kListsSql = QStringLiteral(
    "SELECT id, name, createdAt FROM groceryLists WHERE isDeleted IS NOT 1 AND name IS NOT NULL "
    "ORDER BY createdAt DESC, creation_stamp('groceryLists', id) DESC, id DESC");

// For a key learned twice (two devices before they met) the newest row applies: rows come
// oldest first and AisleMappings keeps the last one per key.
const QString kMappingsSql =
    QStringLiteral("SELECT id, normalizedName, displayName, aisle FROM ingredientMappings "
                   "WHERE isDeleted IS NOT 1 AND normalizedName IS NOT NULL AND aisle IS NOT NULL "
                   "ORDER BY createdAt, creation_stamp('ingredientMappings', id), id");

// onRows() reads these ten columns by position, so a change of their order or number must be made
// there too.
const QString kRowsSql = QStringLiteral(
    "SELECT id, item, normalizedItem, quantity, unit, amount, aisle, isChecked, recipeId, "
    "recipeName FROM groceryItems WHERE groceryListId = ? AND isDeleted IS NOT 1 "
    "AND item IS NOT NULL");

// Unlike kListsSql this does not ask for a name, so a list whose name is NULL still counts as
// existing and shows an empty name.
const QString kListSql =
    QStringLiteral("SELECT id, name FROM groceryLists WHERE id = ? AND isDeleted IS NOT 1");

// The ids come as one JSON array, so a single parameter serves any number of recipes. The inner
// SELECT sorts the ingredients before json_group_array packs them into one text column; a recipe
// without ingredients gives an empty array and still has its row.
const QString kRecipesSql = QStringLiteral(
    "SELECT r.id, r.title, (SELECT json_group_array(item) FROM (SELECT item FROM ingredients "
    "  WHERE recipeId = r.id AND item IS NOT NULL AND isDeleted IS NOT 1 "
    "  ORDER BY createdAt, creation_stamp('ingredients', id), id)) AS lines "
    "FROM recipes r WHERE r.id IN (SELECT value FROM json_each(?)) AND r.isDeleted IS NOT 1");

// Subscribes to a query and calls `changed` on its first load (also when it is empty) and on
// every change after it.
// The owner guards the first load's answer, which can come after the owner is gone.
std::function<void()> follow(QObject* owner, store::Store& store, const store::QueryKey& key,
                             bool& loaded, std::function<void()> changed)
{
    // This callback holds a reference to the owner's flag and has no guard, so the owner must call
    // the returned function before it is destroyed. Both classes here do so in their destructors.
    auto unsubscribe = store.subscribeQuery(key, [&loaded, changed] {
        loaded = true;
        changed();
    });
    store.loadQuery(key,
                    [guard = QPointer<QObject>(owner), &loaded, changed](const store::QueryRows&) {
                        // The guard is tested first because `loaded` refers to a member of the
                        // owner and must not be read once the owner is gone. If the subscription
                        // has already reported, the flag is set and `changed` is not run a second
                        // time for the same load.
                        if (!guard || loaded)
                            return;
                        loaded = true;
                        changed();
                    });
    // The caller has to keep this function: nothing else here ends the subscription.
    return unsubscribe;
}

} // namespace

GroceryStore::GroceryStore(store::Store& store, QObject* parent)
    : QObject(parent), store_(store), mappings_(this)
{
    auto lists = store_.createQuery(kListsSql);
    auto mappings = store_.createQuery(kMappingsSql);
    // Either query failing leaves the store without subscriptions, so its lists and mappings stay
    // empty. Writing does not depend on these two keys.
    if (!lists || !mappings) {
        qWarning() << "[groceries] cannot create their queries";
        return;
    }
    listsKey_ = lists.value();
    mappingsKey_ = mappings.value();
    unsubscribeLists_ = follow(this, store_, listsKey_, listsLoaded_, [this] { onLists(); });
    unsubscribeMappings_ =
        follow(this, store_, mappingsKey_, mappingsLoaded_, [this] { onMappings(); });
}

GroceryStore::~GroceryStore()
{
    // The function is empty when the constructor returned early, and calling an empty
    // std::function throws.
    if (unsubscribeLists_)
        unsubscribeLists_();
    if (unsubscribeMappings_)
        unsubscribeMappings_();
}

// Rebuilds the whole list cache from the query's current rows and keeps their order.
void GroceryStore::onLists()
{
    const bool wasReady = isReady();
    QList<GroceryListInfo> lists;
    const store::QueryRows& rows = store_.getQueryRows(listsKey_);
    lists.reserve(rows.rows.size());
    for (const store::Row& row : rows.rows) {
        if (row.size() < 3)
            continue;
        GroceryListInfo info{text(row[0]), text(row[1]), text(row[2])};
        // From here on lists_ itself proves that the list is known, so the note made at its
        // creation can go.
        createdIds_.remove(info.id);
        if (info.id == ensuredId_)
            ensuredId_.clear();
        lists.append(std::move(info));
    }
    // Replaced before the signal, because listeners read the lists while they handle it.
    lists_ = std::move(lists);
    emit listsChanged();
    if (!wasReady && isReady())
        emit readyChanged();
}

void GroceryStore::onMappings()
{
    const bool wasReady = isReady();
    QList<IngredientMapping> rows;
    for (const store::Row& row : store_.getQueryRows(mappingsKey_).rows) {
        if (row.size() < 4)
            continue;
        rows.append({text(row[0]), text(row[1]), text(row[2]), text(row[3])});
        // The row now arrives with its own id, so the id remembered by insertMapping is no longer
        // needed.
        pendingMappingIds_.remove(rows.last().normalizedName);
    }
    mappings_.replaceAll(rows);
    emit mappingsChanged();
    if (!wasReady && isReady())
        emit readyChanged();
}

std::optional<GroceryListInfo> GroceryStore::list(const QString& id) const
{
    for (const GroceryListInfo& info : lists_) {
        if (info.id == id)
            return info;
    }
    return std::nullopt;
}

// A list is known when the query shows it or when it was created here and the query has yet to
// show it. A malformed id is refused even before the lists have loaded.
bool GroceryStore::isKnownList(const QString& listId) const
{
    if (!store::isValidId(listId))
        return false;
    // Before the lists have loaded, a well-formed id is taken on trust.
    return !listsLoaded_ || createdIds_.contains(listId) || list(listId).has_value();
}

// On success it hands back the id it was given; the callers here only test for the error.
store::Result<QString> GroceryStore::checkList(const QString& listId) const
{
    if (!isKnownList(listId))
        return failure(kInvalidListId);
    return listId;
}

store::Result<QString> GroceryStore::createGroceryList(const QString& name,
                                                       const std::optional<QString>& notes)
{
    if (!acceptableName(name))
        return failure(kInvalidListName);
    auto id =
        store_.insert(QStringLiteral("groceryLists"),
                      {{QStringLiteral("name"), name}, {QStringLiteral("notes"), nullable(notes)}});
    if (!id)
        return failure(kCreateListFailed);
    // The lists query shows the new row only later. Without this note, items added right after
    // creation would be refused as belonging to an unknown list.
    createdIds_.insert(id.value());
    return id.value();
}

store::Result<QString> GroceryStore::renameGroceryList(const QString& listId, const QString& name)
{
    if (!acceptableName(name))
        return failure(kInvalidListName);
    if (!store::isValidId(listId))
        return failure(kInvalidListId);
    // Only the id and the name are sent. The cached name changes when the lists query reports the
    // new row.
    auto id = store_.update(QStringLiteral("groceryLists"),
                            {{QStringLiteral("id"), listId}, {QStringLiteral("name"), name}});
    if (!id)
        return failure(kRenameListFailed);
    return listId;
}

store::Result<QString> GroceryStore::deleteGroceryList(const QString& listId)
{
    if (!store::isValidId(listId))
        return failure(kInvalidListId);
    // The row stays in the table with isDeleted set. The flag is a double, like the other numbers
    // written here.
    auto id = store_.update(QStringLiteral("groceryLists"),
                            {{QStringLiteral("id"), listId}, {QStringLiteral("isDeleted"), 1.0}});
    if (!id)
        return failure(kDeleteListFailed);
    // A list deleted before the query ever showed it would otherwise go on counting as known.
    createdIds_.remove(listId);
    return listId;
}

// Creates the default list only when the lists have loaded, there are none, and none is on its
// way. Two calls in a row create one list: the first sets ensuredId_, and the second returns
// nullopt, as does any call that creates nothing.
std::optional<QString> GroceryStore::ensureGroceryList()
{
    if (!listsLoaded_ || !lists_.isEmpty() || !ensuredId_.isEmpty())
        return std::nullopt;
    // A list created here but not shown yet also counts: the lists are about to have one.
    if (!createdIds_.isEmpty())
        return std::nullopt;
    auto id = createGroceryList(kDefaultListName);
    if (!id) {
        qWarning().noquote() << "[groceries]" << id.error().message;
        return std::nullopt;
    }
    ensuredId_ = id.value();
    return id.value();
}

// Checks the text, the list and the aisle before anything is written, and returns the new row's
// id. An empty aisle is allowed here and is passed on to groceryRowFromTypedText together with the
// learned aisles.
store::Result<QString> GroceryStore::addManualItem(const QString& listId, const QString& text,
                                                   const QString& aisle)
{
    const QString trimmed = text.trimmed();
    if (!acceptableName(trimmed))
        return failure(kInvalidItem);
    if (auto check = checkList(listId); !check)
        return check.error();
    if (aisle.size() > kMaxTextLength)
        return failure(kInvalidAisle);
    const auto row = groceryRowFromTypedText(trimmed, aisle, aisleLookup());
    if (!row)
        return failure(kInvalidItem);
    // A typed item is stored with its text and aisle only. The parsed fields and the recipe fields
    // are written as NULL, which onRows() reads back as absent.
    auto id = store_.insert(QStringLiteral("groceryItems"),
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

// Turns each line into a row and returns the new ids in the order of the lines. A line that yields
// no row is skipped without an error, so three lines of which one is unusable return two ids.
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
    // Fetched once, so all lines of the recipe are sorted into aisles by the same mappings.
    const AisleLookup lookup = aisleLookup();
    for (const QString& line : lines) {
        const auto row = groceryRowFromRecipeLine(line, recipeId, recipeTitle, lookup);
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
        auto id = store_.insert(QStringLiteral("groceryItems"), values);
        if (!id) {
            // The store drops the whole batch of this turn: nothing of it is written.
            return failure(kAddItemFailed);
        }
        ids.append(id.value());
    }
    return ids;
}

// Reads the recipes in one query and calls `done` with them in the order of recipeIds. `done` gets
// an empty list when the query cannot be created and is not called at all when this store is
// destroyed before the answer.
void GroceryStore::loadRecipeLines(const QStringList& recipeIds,
                                   std::function<void(const QList<RecipeLines>&)> done)
{
    const QString idsJson = QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(recipeIds)).toJson(QJsonDocument::Compact));
    auto key = store_.createQuery(kRecipesSql, {Value(idsJson)});
    if (!key) {
        done({});
        return;
    }
    store_.loadQuery(key.value(), [this, guard = QPointer<QObject>(this), recipeIds, done,
                                   k = key.value()](const store::QueryRows& rows) {
        if (!guard)
            return;
        // The query returns its rows in no stated order, so they are indexed by id first and then
        // picked in the order asked for.
        QHash<QString, RecipeLines> byId;
        for (const store::Row& row : rows.rows) {
            if (row.size() < 3)
                continue;
            RecipeLines recipe{text(row[0]), text(row[1]), {}};
            const QJsonArray lines = QJsonDocument::fromJson(text(row[2]).toUtf8()).array();
            for (const QJsonValue& line : lines)
                recipe.lines.append(line.toString());
            byId.insert(recipe.recipeId, recipe);
        }
        QList<RecipeLines> ordered;
        // Ids without a row are left out and repeated ids are repeated: asking for A, B, A when B
        // is deleted gives A, A.
        for (const QString& id : recipeIds) {
            const auto it = byId.constFind(id);
            if (it != byId.cend())
                ordered.append(*it);
        }
        // The recipes in `ordered` are copies, so nothing reads the query's rows after it is
        // released.
        store_.releaseQuery(k);
        done(ordered);
    });
}

void GroceryStore::addRecipes(const QString& listId, const QStringList& recipeIds,
                              std::function<void(const store::Result<QStringList>&)> done)
{
    // Checked before the recipes are read, so a refused list costs no query. addRecipeLines checks
    // again, since the list may have been deleted by the time the recipes arrive.
    if (auto check = checkList(listId); !check) {
        if (done)
            done(check.error());
        return;
    }
    // Using `this` needs no guard of its own here: loadRecipeLines drops the answer when the store
    // is gone.
    loadRecipeLines(recipeIds, [this, listId, done](const QList<RecipeLines>& recipes) {
        QStringList ids;
        for (const RecipeLines& recipe : recipes) {
            auto added = addRecipeLines(listId, recipe.recipeId, recipe.title, recipe.lines);
            // The first refused recipe ends the run with its error; the ids gathered until then
            // are not reported.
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

// Writes the same values to each row and returns how many writes were accepted. Malformed ids are
// skipped and not counted, so two valid ids and a malformed one return 2. The first write that
// fails ends the loop with an error instead of a count.
store::Result<int> GroceryStore::updateRows(const QStringList& rowIds, const store::Values& values)
{
    int count = 0;
    for (const QString& id : rowIds) {
        if (!store::isValidId(id))
            continue;
        // The id leads each write and names the row; the shared values are appended after it.
        store::Values write{{QStringLiteral("id"), id}};
        write.insert(write.end(), values.begin(), values.end());
        if (!store_.update(QStringLiteral("groceryItems"), write))
            return failure(kUpdateItemsFailed);
        ++count;
    }
    return count;
}

store::Result<int> GroceryStore::setItemsChecked(const QStringList& rowIds, bool checked)
{
    // Written as a double because onRows() accepts only a double equal to 1 as checked.
    return updateRows(rowIds, {{QStringLiteral("isChecked"), checked ? 1.0 : 0.0}});
}

// All rows given get the same trimmed text. Only `item` is written, so the stored normalizedItem,
// quantity, unit and amount keep what they were.
store::Result<int> GroceryStore::renameItems(const QStringList& rowIds, const QString& text)
{
    const QString trimmed = text.trimmed();
    if (!acceptableName(trimmed))
        return failure(kInvalidItem);
    return updateRows(rowIds, {{QStringLiteral("item"), trimmed}});
}

// Takes the whole merged item because both halves are needed: its sources name the rows to move,
// and its display name is what the aisle is learned for. An empty aisle is refused, unlike in
// addManualItem, where it is allowed.
store::Result<int> GroceryStore::moveItemsToAisle(const MergedItem& item, const QString& aisle)
{
    if (!acceptableName(aisle))
        return failure(kInvalidAisle);
    QStringList ids;
    for (const GrocerySource& source : item.sources)
        ids.append(source.id);
    auto moved = updateRows(ids, {{QStringLiteral("aisle"), aisle}});
    // The aisle is learned only once the rows were accepted, so a failed move does not change
    // where later items go.
    if (moved)
        mappings_.learnAisle(item.displayName, aisle);
    return moved;
}

store::Result<int> GroceryStore::deleteItems(const QStringList& rowIds)
{
    return updateRows(rowIds, {{QStringLiteral("isDeleted"), 1.0}});
}

// Finds the ids with a query of its own, so it works for a list that no view has open, and then
// deletes exactly the rows that the query returned. `done` receives the number deleted, or 0 on
// failure.
void GroceryStore::clearRows(const QString& listId, bool checkedOnly, std::function<void(int)> done)
{
    const QString sql = checkedOnly
                            ? QStringLiteral("SELECT id FROM groceryItems WHERE groceryListId = ? "
                                             "AND isDeleted IS NOT 1 AND isChecked = 1")
                            : QStringLiteral("SELECT id FROM groceryItems WHERE groceryListId = ? "
                                             "AND isDeleted IS NOT 1");
    auto key = store_.createQuery(sql, {Value(listId)});
    if (!key || !store::isValidId(listId)) {
        if (done)
            done(0);
        return;
    }
    store_.loadQuery(key.value(), [this, guard = QPointer<QObject>(this), done,
                                   k = key.value()](const store::QueryRows& rows) {
        // If the store is destroyed first, nothing is deleted and `done` is not called.
        if (!guard)
            return;
        QStringList ids;
        for (const store::Row& row : rows.rows) {
            if (!row.empty())
                ids.append(text(row[0]));
        }
        // The ids were copied out above, so the query can be released before the rows are deleted.
        store_.releaseQuery(k);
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
    auto id = store_.insert(QStringLiteral("ingredientMappings"),
                            {{QStringLiteral("normalizedName"), row.normalizedName},
                             {QStringLiteral("displayName"), row.displayName},
                             {QStringLiteral("aisle"), row.aisle}});
    if (!id) {
        qWarning().noquote() << "Failed to create ingredient mapping:" << id.error().message;
        return;
    }
    // Learning the same key again before the store answers updates this row.
    pendingMappingIds_.insert(row.normalizedName, id.value());
}

// Chooses between update and insert. A row without an id may still have one in pendingMappingIds_:
// if "milk" was inserted a moment ago and is learned again, its pending id is found and that row
// is updated, so no second row is made. With neither id, it becomes an insert.
void GroceryStore::updateMapping(const IngredientMapping& row)
{
    const QString id = row.id.isEmpty() ? pendingMappingIds_.value(row.normalizedName) : row.id;
    if (id.isEmpty()) {
        insertMapping(row);
        return;
    }
    // normalizedName is left out because it is the key under which the row was found; only the
    // shown name and the aisle change.
    auto updated = store_.update(QStringLiteral("ingredientMappings"),
                                 {{QStringLiteral("id"), id},
                                  {QStringLiteral("displayName"), row.displayName},
                                  {QStringLiteral("aisle"), row.aisle}});
    if (!updated)
        qWarning().noquote() << "Failed to update ingredient mapping:" << updated.error().message;
}

// ---- GroceryListView ----

GroceryListView::GroceryListView(GroceryStore& groceries, const QString& listId, QObject* parent)
    : QObject(parent), groceries_(groceries), listId_(listId)
{
    store::Store& store = groceries_.store();
    auto rows = store.createQuery(kRowsSql, {Value(listId)});
    auto list = store.createQuery(kListSql, {Value(listId)});
    // Without both queries the view subscribes to nothing and stays empty.
    if (!rows || !list) {
        qWarning() << "[groceries] cannot create the list's queries";
        return;
    }
    rowsKey_ = rows.value();
    listKey_ = list.value();
    unsubscribeRows_ = follow(this, store, rowsKey_, rowsLoaded_, [this] { onRows(); });
    unsubscribeList_ = follow(this, store, listKey_, listLoaded_, [this] { onList(); });
    // The merge uses the learned aisles, so a new mapping can move items even though their rows
    // did not change. Before the rows have loaded there is nothing to merge, and onRows() will
    // recompute when they arrive.
    connect(&groceries_, &GroceryStore::mappingsChanged, this, [this] {
        if (rowsLoaded_)
            recompute();
    });
}

// Ends both subscriptions, whose callbacks write to members of this view. The groceries object is
// held by reference and has to outlive the view.
GroceryListView::~GroceryListView()
{
    if (unsubscribeRows_)
        unsubscribeRows_();
    if (unsubscribeList_)
        unsubscribeList_();
}

// Returns a pointer into merged_, which is valid only until the next recompute() replaces that
// list; copy what is needed before a change can come in. An unknown key gives nullptr.
const MergedItem* GroceryListView::itemForKey(const QString& key) const
{
    for (const MergedItem& item : merged_) {
        if (item.normalizedItem == key)
            return &item;
    }
    return nullptr;
}

void GroceryListView::onRows()
{
    const bool wasLoaded = isLoaded();
    QList<GroceryRow> rows;
    const store::QueryRows& result = groceries_.store().getQueryRows(rowsKey_);
    rows.reserve(result.rows.size());
    for (const store::Row& r : result.rows) {
        if (r.size() < 10)
            continue;
        GroceryRow row;
        row.id = text(r[0]);
        row.item = text(r[1]);
        row.normalizedItem = optionalText(r[2]);
        row.quantity = optionalText(r[3]);
        row.unit = optionalText(r[4]);
        row.amount = optionalText(r[5]);
        row.aisle = optionalText(r[6]);
        const double* checked = std::get_if<double>(&r[7]);
        // NULL, text or any number other than 1 counts as not checked. The pointer is tested first
        // because get_if returns null when the value is not a double.
        row.isChecked = checked && *checked == 1;
        row.recipeId = optionalText(r[8]);
        row.recipeName = optionalText(r[9]);
        rows.append(std::move(row));
    }
    rows_ = std::move(rows);
    recompute();
    if (!wasLoaded && isLoaded())
        emit loadedChanged();
}

// Takes the list's existence and name from a query of at most one row. A deleted list returns no
// row, which clears the name.
void GroceryListView::onList()
{
    const bool wasLoaded = isLoaded();
    const store::QueryRows& result = groceries_.store().getQueryRows(listKey_);
    const bool exists = !result.rows.isEmpty();
    const QString name =
        exists && result.rows.first().size() >= 2 ? text(result.rows.first()[1]) : QString();
    // Compared before the members are overwritten, so listChanged is emitted only when the name or
    // the existence really differs.
    const bool changed = exists != exists_ || name != name_;
    exists_ = exists;
    name_ = name;
    if (changed)
        emit listChanged();
    if (!wasLoaded && isLoaded())
        emit loadedChanged();
}

// Derives everything the view shows from rows_ and the current mappings. The merge must come
// first, since the sections and the progress are computed from it, and the signal comes last so
// that listeners find all three in agreement.
void GroceryListView::recompute()
{
    ++recomputes_;
    merged_ = planning::mergedItems(rows_, groceries_.aisleLookup());
    sections_ = aisleSections(merged_);
    progress_ = groceryProgress(merged_);
    emit itemsChanged();
}

} // namespace pantrel::planning
