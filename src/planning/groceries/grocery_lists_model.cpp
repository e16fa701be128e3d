/*
 * Presents the store's grocery lists as rows and forwards list-level edits from QML to the store.
 * The model itself holds only the ids in their order; data reads names and dates from the store by
 * the same position. After attach, each listsChanged from the store runs onLists, which compares
 * ids to choose between a light update and a reset. Edits therefore do not touch the rows
 * directly.
 */
#include "planning/groceries/grocery_lists_model.h"

#include "frame/core/services.h"
#include "planning/lists/grocery_store.h"

#include <QDebug>
#include <QQmlEngine>

namespace pantrel::planning {

GroceryListsModel::GroceryListsModel(QObject* parent) : QAbstractListModel(parent)
{
}

GroceryListsModel::GroceryListsModel(GroceryStore* store, QObject* parent)
    : QAbstractListModel(parent)
{
    attach(store);
}

void GroceryListsModel::componentComplete()
{
    const frame::Services* services = frame::servicesOf(qmlEngine(this));
    attach(services ? services->groceries : nullptr);
}

// Accepts one store for the model's lifetime; a second attach would connect the signals twice. The
// direct call to onLists picks up lists the store already had before the connection was made.
void GroceryListsModel::attach(GroceryStore* store)
{
    if (!store || store_)
        return;
    store_ = store;
    connect(store, &GroceryStore::listsChanged, this, &GroceryListsModel::onLists);
    connect(store, &GroceryStore::readyChanged, this, &GroceryListsModel::readyChanged);
    onLists();
    emit readyChanged();
}

bool GroceryListsModel::isReady() const
{
    return store_ && store_->isReady();
}

void GroceryListsModel::setEnsureList(bool on)
{
    if (on == ensureList_)
        return;
    ensureList_ = on;
    emit ensureListChanged();
    // If no store is attached yet, only the flag is kept, and the onLists call in attach acts on
    // it later.
    if (ensureList_ && store_)
        store_->ensureGroceryList();
}

QString GroceryListsModel::firstListId() const
{
    return ids_.isEmpty() ? QString() : ids_.first();
}

void GroceryListsModel::onLists()
{
    QStringList ids;
    for (const GroceryListInfo& info : store_->lists())
        ids.append(info.id);
    // Has to be worked out before ids_ is overwritten below.
    const bool countChange = ids.size() != ids_.size();
    if (ids == ids_) {
        // With the same ids in the same order only the contents can differ, so the rows stay and
        // their names are announced again. The check for empty avoids an index of -1.
        if (!ids_.isEmpty())
            emit dataChanged(index(0), index(int(ids_.size()) - 1), {NameRole});
    } else {
        // Lists are few; a new order is drawn afresh.
        beginResetModel();
        ids_ = ids;
        endResetModel();
    }
    // An empty result is announced even if the count was already 0, so the first answer of a store
    // without lists still reaches listeners.
    if (countChange || ids.isEmpty())
        emit countChanged();
    // Comes last, when ids_ and the rows already agree, so that a listsChanged raised during the
    // call would find the model consistent.
    if (ensureList_ && ids_.isEmpty())
        store_->ensureGroceryList();
}

int GroceryListsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(ids_.size());
}

QVariant GroceryListsModel::data(const QModelIndex& index, int role) const
{
    if (!store_ || !index.isValid() || index.row() >= ids_.size())
        return {};
    const auto& lists = store_->lists();
    // ids_ follows the store only when onLists runs, so the store may briefly hold fewer lists
    // than there are rows; the second bound covers that gap.
    if (index.row() >= lists.size())
        return {};
    const GroceryListInfo& info = lists[index.row()];
    switch (role) {
    case IdRole:
        return info.id;
    case NameRole:
    case Qt::DisplayRole:
        return info.name;
    case CreatedAtRole:
        return info.createdAt;
    default:
        return {};
    }
}

QHash<int, QByteArray> GroceryListsModel::roleNames() const
{
    return {{IdRole, "listId"}, {NameRole, "name"}, {CreatedAtRole, "createdAt"}};
}

QString GroceryListsModel::listName(const QString& listId) const
{
    if (!store_)
        return {};
    const auto info = store_->list(listId);
    return info ? info->name : QString();
}

bool GroceryListsModel::hasList(const QString& listId) const
{
    return store_ && store_->list(listId).has_value();
}

// Returns the new list's id, or an empty string for a blank name, a missing store or a store
// error.
QString GroceryListsModel::createList(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (!store_ || trimmed.isEmpty())
        return {};
    const auto id = store_->createGroceryList(trimmed);
    if (!id) {
        qWarning().noquote() << "[groceries]" << id.error().message;
        return {};
    }
    return id.value();
}

void GroceryListsModel::renameList(const QString& listId, const QString& name)
{
    const QString trimmed = name.trimmed();
    // Skips a name equal to the present one. For an unknown id listName is empty, so the request
    // goes on to the store.
    if (!store_ || trimmed.isEmpty() || trimmed == listName(listId))
        return;
    const auto result = store_->renameGroceryList(listId, trimmed);
    if (!result)
        qWarning().noquote() << "[groceries]" << result.error().message;
}

void GroceryListsModel::deleteList(const QString& listId)
{
    if (!store_)
        return;
    const auto result = store_->deleteGroceryList(listId);
    if (!result)
        qWarning().noquote() << "[groceries]" << result.error().message;
}

void GroceryListsModel::clearPurchased(const QString& listId)
{
    if (store_)
        store_->clearCheckedItems(listId);
}

void GroceryListsModel::clearAll(const QString& listId)
{
    if (store_)
        store_->clearAllItems(listId);
}

bool GroceryListsModel::addRecipeLines(const QString& listId, const QString& recipeId,
                                       const QString& recipeTitle, const QStringList& lines)
{
    if (!store_)
        return false;
    const auto ids = store_->addRecipeLines(listId, recipeId, recipeTitle, lines);
    if (!ids)
        qWarning().noquote() << "[groceries]" << ids.error().message;
    return ids.ok();
}

void GroceryListsModel::addRecipes(const QString& listId, const QStringList& recipeIds)
{
    if (!store_)
        return;
    store_->addRecipes(
        listId, recipeIds,
        [self = QPointer<GroceryListsModel>(this), listId](const store::Result<QStringList>& ids) {
            if (!ids)
                qWarning().noquote() << "[groceries]" << ids.error().message;
            if (self)
                emit self->recipesAdded(listId, ids ? int(ids.value().size()) : 0);
        });
}

} // namespace pantrel::planning
