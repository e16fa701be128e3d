/*
 * Offers the store's grocery lists to QML as rows and passes list-level commands on to
 * GroceryStore. m_ids holds the order the view was last told about, while data() reads the current
 * fields from the store by row. A store arrives once through attach(), from the constructor or
 * from componentComplete(); until then reads answer empty and commands do nothing. Store changes
 * come in through onLists() and shared-space changes through onSpaces(), and both bump m_revision
 * so that bindings on listInfo() are evaluated again. Commands that finish later report through
 * listShared and recipesAdded.
 */
#include "planning/groceries/ui/grocery_lists_model.h"

#include "frame/core/services.h"
#include "households/spaces/space_directory.h"
#include "planning/groceries/lists/grocery_store.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQmlEngine>

namespace pantrel::planning {
namespace {

// The list made when none is left is named in the interface's language (pantrel-cli, which
// installs no translator, keeps the English name).
QString defaultListName()
{
    // "GroceryLists" is the translation context, so a translation must be filed under that exact
    // name to be found.
    return QCoreApplication::translate("GroceryLists", "Groceries");
}

} // namespace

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
    // Without services the pointer is null; attach() ignores it and the model stays empty.
    const frame::Services* services = frame::servicesOf(qmlEngine(this));
    attach(services ? services->groceries : nullptr);
}

void GroceryListsModel::attach(GroceryStore* store)
{
    // Only the first store is taken, so a second call cannot connect the same signals twice.
    if (!store || m_store)
        return;
    m_store = store;
    connect(store, &GroceryStore::listsChanged, this, &GroceryListsModel::onLists);
    connect(store, &GroceryStore::readyChanged, this, &GroceryListsModel::readyChanged);
    m_spaces = new households::SpaceDirectory(store->store(), this);
    connect(m_spaces, &households::SpaceDirectory::changed, this, &GroceryListsModel::onSpaces);
    // The store may have loaded before these connections existed, so its present state is taken
    // over and announced by hand.
    onLists();
    emit readyChanged();
}

bool GroceryListsModel::isReady() const
{
    return m_store && m_store->isReady();
}

void GroceryListsModel::setEnsureList(bool on)
{
    if (on == m_ensureList)
        return;
    m_ensureList = on;
    emit ensureListChanged();
    if (m_ensureList && m_store)
        m_store->ensureGroceryList(defaultListName());
}

QString GroceryListsModel::firstListId() const
{
    return m_ids.isEmpty() ? QString() : m_ids.first();
}

QVariantList GroceryListsModel::spaceChoices() const
{
    return m_spaces ? m_spaces->usableChoices() : QVariantList();
}

void GroceryListsModel::onSpaces()
{
    // Raised before spacesChanged is emitted, because that signal is what makes QML read the
    // revision again.
    ++m_revision;
    if (!m_ids.isEmpty())
        emit dataChanged(index(0), index(int(m_ids.size()) - 1), {SpaceNameRole, InitialsRole});
    emit spacesChanged();
}

// Compares the store's ids with m_ids. The same ids in the same order mean that only fields can
// have changed, so the rows are refreshed in place; any other difference resets the model.
void GroceryListsModel::onLists()
{
    QStringList ids;
    for (const GroceryListInfo& info : m_store->lists())
        ids.append(info.id);
    const bool countChange = ids.size() != m_ids.size();
    if (ids == m_ids) {
        if (!m_ids.isEmpty())
            emit dataChanged(index(0), index(int(m_ids.size()) - 1),
                             {NameRole, SharedRole, SpaceNameRole, InitialsRole});
    } else {
        // Lists are few; a new order is drawn afresh.
        beginResetModel();
        m_ids = ids;
        endResetModel();
    }
    // An empty answer is announced even when the count was 0 before, as for a person who has no
    // lists yet.
    if (countChange || ids.isEmpty())
        emit countChanged();
    ++m_revision;
    emit spacesChanged();
    // This also runs from attach(), possibly before the lists have loaded; ensureGroceryList
    // creates nothing at that point.
    if (m_ensureList && m_ids.isEmpty())
        m_store->ensureGroceryList(defaultListName());
}

int GroceryListsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_ids.size());
}

QVariant GroceryListsModel::data(const QModelIndex& index, int role) const
{
    if (!m_store || !index.isValid() || index.row() >= m_ids.size())
        return {};
    const auto& lists = m_store->lists();
    // The store replaces its lists before this model hears of it, so a row that is valid in m_ids
    // can already be past the end of the store's list.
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
    case SharedRole:
        return info.shared;
    case SpaceNameRole:
    // Both roles need the space that owns the list. A list that is not shared, or whose space the
    // directory does not know, answers with an empty name or no initials.
    case InitialsRole: {
        const households::SpaceEntry* space =
            info.shared && m_spaces ? m_spaces->find(info.ownerId) : nullptr;
        if (role == SpaceNameRole)
            return space ? space->name : QString();
        return space ? space->initials : QStringList();
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> GroceryListsModel::roleNames() const
{
    return {{IdRole, "listId"},     {NameRole, "name"},           {CreatedAtRole, "createdAt"},
            {SharedRole, "shared"}, {SpaceNameRole, "spaceName"}, {InitialsRole, "memberInitials"}};
}

QString GroceryListsModel::listName(const QString& listId) const
{
    if (!m_store)
        return {};
    const auto info = m_store->list(listId);
    return info ? info->name : QString();
}

bool GroceryListsModel::hasList(const QString& listId) const
{
    return m_store && m_store->list(listId).has_value();
}

QVariantMap GroceryListsModel::listInfo(const QString& listId) const
{
    const auto info = m_store ? m_store->list(listId) : std::nullopt;
    const households::SpaceEntry* space =
        info && info->shared && m_spaces ? m_spaces->find(info->ownerId) : nullptr;
    // All three keys are present even for an unknown list, which reads as not shared, with an
    // empty name and no initials.
    return {{QStringLiteral("shared"), info && info->shared},
            {QStringLiteral("spaceName"), space ? space->name : QString()},
            {QStringLiteral("initials"), space ? space->initials : QStringList()}};
}

bool GroceryListsModel::canShareList(const QString& listId) const
{
    const auto info = m_store ? m_store->list(listId) : std::nullopt;
    return info && !info->shared && !spaceChoices().isEmpty();
}

void GroceryListsModel::shareList(const QString& listId, const QString& spaceId)
{
    if (!m_store || spaceId.isEmpty() || !canShareList(listId))
        return;
    // The answer can come after this model is gone, so the callback holds a QPointer and its own
    // copy of listId. The warning needs no model and is logged either way.
    m_store->shareGroceryList(
        listId, spaceId, [self = QPointer<GroceryListsModel>(this), listId](const QString& id) {
            if (id.isEmpty())
                qWarning().noquote() << "[groceries] could not share list";
            if (self)
                emit self->listShared(listId, id);
        });
}

QString GroceryListsModel::createList(const QString& name, const QString& spaceId)
{
    const QString trimmed = name.trimmed();
    if (!m_store || trimmed.isEmpty())
        return {};
    const auto id = m_store->createGroceryList(trimmed, std::nullopt, spaceId);
    if (!id) {
        qWarning().noquote() << "[groceries]" << id.error().message;
        // The empty string is the only sign of failure the caller gets; the reason goes to the
        // log.
        return {};
    }
    return id.value();
}

void GroceryListsModel::renameList(const QString& listId, const QString& name)
{
    const QString trimmed = name.trimmed();
    if (!m_store || trimmed.isEmpty() || trimmed == listName(listId))
        return;
    const auto result = m_store->renameGroceryList(listId, trimmed);
    if (!result)
        qWarning().noquote() << "[groceries]" << result.error().message;
}

void GroceryListsModel::deleteList(const QString& listId)
{
    if (!m_store)
        return;
    const auto result = m_store->deleteGroceryList(listId);
    if (!result)
        qWarning().noquote() << "[groceries]" << result.error().message;
}

void GroceryListsModel::clearPurchased(const QString& listId)
{
    if (m_store)
        m_store->clearCheckedItems(listId);
}

void GroceryListsModel::clearAll(const QString& listId)
{
    if (m_store)
        m_store->clearAllItems(listId);
}

bool GroceryListsModel::addRecipeLines(const QString& listId, const QString& recipeId,
                                       const QString& recipeTitle, const QStringList& lines)
{
    if (!m_store)
        return false;
    const auto ids = m_store->addRecipeLines(listId, recipeId, recipeTitle, lines);
    if (!ids)
        qWarning().noquote() << "[groceries]" << ids.error().message;
    return ids.ok();
}

void GroceryListsModel::addRecipes(const QString& listId, const QStringList& recipeIds)
{
    if (!m_store)
        return;
    m_store->addRecipes(
        listId, recipeIds,
        [self = QPointer<GroceryListsModel>(this), listId](const store::Result<QStringList>& ids) {
            if (!ids)
                qWarning().noquote() << "[groceries]" << ids.error().message;
            // A failure is reported as 0 added rows, so a listener cannot tell it from recipes
            // that had nothing to add.
            if (self)
                emit self->recipesAdded(listId, ids ? int(ids.value().size()) : 0);
        });
}

} // namespace pantrel::planning
