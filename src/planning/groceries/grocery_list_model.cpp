/*
 * Flattens the aisle sections of one grocery list into a single run of rows for QML: a header for
 * each aisle, followed by its items unless the aisle is folded. Rows appear once both a store and
 * a list id are set, in either order; rebuildView then creates a view on the store and follows its
 * signals. Every change of items, folds or expansions ends in refresh, which builds the wanted
 * rows anew and applies only the difference to the current ones. Editing methods pass the request
 * to the store and leave the rows alone until the view reports a change.
 */
#include "planning/groceries/grocery_list_model.h"

#include "frame/core/services.h"
#include "planning/aisles/default_aisles.h"
#include "planning/lists/grocery_store.h"

#include <QDebug>
#include <QQmlEngine>

namespace pantrel::planning {
namespace {

// The prefix keeps an aisle header apart from an item whose key happens to be the same text.
QString identity(bool section, const QString& key)
{
    return (section ? QStringLiteral("s:") : QStringLiteral("i:")) + key;
}

} // namespace

GroceryListModel::GroceryListModel(QObject* parent) : QAbstractListModel(parent)
{
}

GroceryListModel::GroceryListModel(GroceryStore* store, QObject* parent)
    : QAbstractListModel(parent)
{
    attach(store);
}

GroceryListModel::~GroceryListModel() = default;

// For models created in QML the store comes from the engine's services, which is possible only now
// that the object belongs to an engine. If the constructor already supplied a store, attach
// ignores this one.
void GroceryListModel::componentComplete()
{
    const frame::Services* services = frame::servicesOf(qmlEngine(this));
    attach(services ? services->groceries : nullptr);
}

// The first non-null store wins; later calls and null do nothing.
void GroceryListModel::attach(GroceryStore* store)
{
    if (!store || store_)
        return;
    store_ = store;
    rebuildView();
}

void GroceryListModel::setListId(const QString& id)
{
    if (id == listId_)
        return;
    listId_ = id;
    // Fold and expansion marks are kept by aisle name and item key, which can recur in another
    // list, so they must not carry over.
    folded_.clear();
    expanded_.clear();
    // Emitted before the rebuild, so a directly connected handler sees the new id while the rows
    // are still those of the old list.
    emit listIdChanged();
    rebuildView();
}

void GroceryListModel::rebuildView()
{
    // The old view goes first, and its connections with it, so it can no longer trigger refresh.
    view_.reset();
    if (store_ && !listId_.isEmpty()) {
        view_ = std::make_unique<GroceryListView>(*store_, listId_);
        connect(view_.get(), &GroceryListView::itemsChanged, this, &GroceryListModel::refresh);
        connect(view_.get(), &GroceryListView::listChanged, this, &GroceryListModel::stateChanged);
        connect(view_.get(), &GroceryListView::loadedChanged, this,
                &GroceryListModel::stateChanged);
    }
    // Needed without a view too: buildEntries then returns nothing and the rows of the previous
    // list are removed.
    refresh();
    emit stateChanged();
}

bool GroceryListModel::isLoaded() const
{
    return view_ && view_->isLoaded();
}

// Requires the view to have loaded, so a list still on its way is not reported as missing.
bool GroceryListModel::isNotFound() const
{
    return view_ && view_->isLoaded() && !view_->exists();
}

QString GroceryListModel::name() const
{
    return view_ ? view_->name() : QString();
}

QStringList GroceryListModel::aisleNames() const
{
    return defaultAisleNames();
}

// Computes the rows the model should have now, without touching the current ones. Header counts
// come from the section itself, so a folded aisle still shows its totals although its items are
// left out.
std::vector<GroceryListModel::Entry> GroceryListModel::buildEntries() const
{
    std::vector<Entry> entries;
    if (!view_)
        return entries;
    for (const AisleSection& section : view_->sections()) {
        Entry header;
        header.section = true;
        header.key = section.aisle;
        header.aisle = section.aisle;
        header.sectionChecked = section.checkedCount;
        header.sectionTotal = int(section.items.size());
        header.folded = folded_.contains(section.aisle);
        entries.push_back(header);
        if (header.folded)
            continue;
        for (const MergedItem& item : section.items) {
            Entry e;
            e.key = item.normalizedItem;
            e.aisle = item.aisle;
            e.displayName = item.displayName;
            e.totalQuantity = item.totalQuantity;
            e.checked = item.isChecked;
            for (const GrocerySource& source : item.sources) {
                // Sources without a recipe name are skipped, so recipeCount is the number of named
                // sources. Two sources from the same recipe count as two.
                if (!source.recipeName)
                    continue;
                QVariantMap entry{
                    {QStringLiteral("recipeName"), *source.recipeName},
                    {QStringLiteral("quantity"), source.quantity.value_or(QString())}};
                e.recipeSources.append(entry);
            }
            e.recipeCount = int(e.recipeSources.size());
            e.expanded = expanded_.contains(item.normalizedItem);
            entries.push_back(std::move(e));
        }
    }
    return entries;
}

// Turns the current rows into the wanted ones with at most one removal and one insertion, which
// lets the list view keep its delegates and scroll position. With rows header, milk, eggs and a
// new butter between the last two, prefix is 2 and suffix is 1: removeLast is 1, so nothing is
// removed, and insertLast is 2, so row 2 is inserted. The header stays and signals only its
// changed total.
void GroceryListModel::refresh()
{
    std::vector<Entry> next = buildEntries();
    // Entries kept at both ends stay (and signal only when they changed); the middle is
    // replaced. A tick, a rename in place or an added row touches a few entries only.
    const size_t oldSize = entries_.size();
    const size_t newSize = next.size();
    size_t prefix = 0;
    while (prefix < oldSize && prefix < newSize &&
           identity(entries_[prefix].section, entries_[prefix].key) ==
               identity(next[prefix].section, next[prefix].key))
        ++prefix;
    size_t suffix = 0;
    // Limiting the suffix to what the prefix left over keeps a row from being counted at both ends
    // when one list is contained in the other.
    while (suffix < oldSize - prefix && suffix < newSize - prefix &&
           identity(entries_[oldSize - 1 - suffix].section, entries_[oldSize - 1 - suffix].key) ==
               identity(next[newSize - 1 - suffix].section, next[newSize - 1 - suffix].key))
        ++suffix;

    std::vector<int> changed;
    for (size_t i = 0; i < prefix; ++i) {
        if (!(entries_[i] == next[i]))
            changed.push_back(int(i));
    }
    std::vector<int> changedTail; // rows in the new list
    for (size_t i = 0; i < suffix; ++i) {
        // Comparison uses the old positions, but the row noted is the new one, which is valid only
        // after the removal and insertion below.
        if (!(entries_[oldSize - 1 - i] == next[newSize - 1 - i]))
            changedTail.push_back(int(newSize - 1 - i));
    }

    const int removeFirst = int(prefix);
    const int removeLast = int(oldSize - suffix) - 1;
    // Both ends are inclusive, so an empty middle gives removeLast = removeFirst - 1 and the step
    // is skipped. The insertion below works the same way.
    if (removeLast >= removeFirst) {
        beginRemoveRows({}, removeFirst, removeLast);
        entries_.erase(entries_.begin() + removeFirst, entries_.begin() + removeLast + 1);
        endRemoveRows();
    }
    const int insertLast = int(newSize - suffix) - 1;
    if (insertLast >= removeFirst) {
        beginInsertRows({}, removeFirst, insertLast);
        entries_.insert(entries_.begin() + removeFirst, next.begin() + removeFirst,
                        next.begin() + insertLast + 1);
        endInsertRows();
    }
    // By now entries_ is as long as next, so the row numbers of both lists of changes fit it.
    for (int row : changed) {
        entries_[size_t(row)] = next[size_t(row)];
        emit dataChanged(index(row), index(row));
    }
    for (int row : changedTail) {
        entries_[size_t(row)] = next[size_t(row)];
        emit dataChanged(index(row), index(row));
    }

    // Progress and item count come from the view and not from the rows, so folding an aisle does
    // not alter them.
    const GroceryProgress progress = view_ ? view_->progress() : GroceryProgress{};
    const int itemCount = view_ ? int(view_->mergedItems().size()) : 0;
    if (progress.checked != progress_.checked || progress.total != progress_.total ||
        itemCount != itemCount_) {
        progress_ = progress;
        itemCount_ = itemCount;
        emit countsChanged();
    }
}

int GroceryListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(entries_.size());
}

QVariant GroceryListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || size_t(index.row()) >= entries_.size())
        return {};
    const Entry& e = entries_[size_t(index.row())];
    switch (role) {
    case KindRole:
        return e.section ? QStringLiteral("section") : QStringLiteral("item");
    case KeyRole:
        return e.key;
    case AisleRole:
        return e.aisle;
    case DisplayNameRole:
    case Qt::DisplayRole:
        return e.displayName;
    case TotalQuantityRole:
        return e.totalQuantity;
    case CheckedRole:
        return e.checked;
    case RecipeSourcesRole:
        return e.recipeSources;
    case RecipeCountRole:
        return e.recipeCount;
    case SectionCheckedRole:
        return e.sectionChecked;
    case SectionTotalRole:
        return e.sectionTotal;
    case FoldedRole:
        return e.folded;
    case ExpandedRole:
        return e.expanded;
    default:
        return {};
    }
}

QHash<int, QByteArray> GroceryListModel::roleNames() const
{
    return {{KindRole, "kind"},
            {KeyRole, "key"},
            {AisleRole, "aisle"},
            {DisplayNameRole, "displayName"},
            {TotalQuantityRole, "totalQuantity"},
            {CheckedRole, "checked"},
            {RecipeSourcesRole, "recipeSources"},
            {RecipeCountRole, "recipeCount"},
            {SectionCheckedRole, "sectionChecked"},
            {SectionTotalRole, "sectionTotal"},
            {FoldedRole, "folded"},
            {ExpandedRole, "expanded"}};
}

// Finds visible items only: an item in a folded aisle has no row and gives -1. Headers are skipped
// because an aisle name could equal an item key.
int GroceryListModel::rowOf(const QString& key) const
{
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].section && entries_[i].key == key)
            return int(i);
    }
    return -1;
}

// Asks the view rather than the rows, so items in folded aisles are found as well. Null without a
// view.
const MergedItem* GroceryListModel::item(const QString& key) const
{
    return view_ ? view_->itemForKey(key) : nullptr;
}

// One row can merge several stored items, so ticking, renaming and deleting act on all of their
// ids. An unknown key gives an empty list.
QStringList GroceryListModel::sourceIds(const QString& key) const
{
    QStringList ids;
    if (const MergedItem* merged = item(key)) {
        for (const GrocerySource& source : merged->sources)
            ids.append(source.id);
    }
    return ids;
}

// Blank text is refused here, but the store receives the text untrimmed. False covers refused
// input and a store error alike; only the latter is logged.
bool GroceryListModel::addItem(const QString& text, const QString& aisle)
{
    if (!store_ || text.trimmed().isEmpty())
        return false;
    const auto id = store_->addManualItem(listId_, text, aisle);
    if (!id)
        qWarning().noquote() << "[groceries]" << id.error().message;
    return id.ok();
}

void GroceryListModel::setChecked(const QString& key, bool checked)
{
    if (!store_)
        return;
    const auto result = store_->setItemsChecked(sourceIds(key), checked);
    if (!result)
        qWarning().noquote() << "[groceries]" << result.error().message;
}

void GroceryListModel::rename(const QString& key, const QString& text)
{
    const MergedItem* merged = item(key);
    const QString trimmed = text.trimmed();
    // An unchanged name is dropped here, so leaving an edit field without changes causes no write.
    if (!store_ || !merged || trimmed.isEmpty() || trimmed == merged->displayName)
        return;
    const auto result = store_->renameItems(sourceIds(key), trimmed);
    if (!result)
        qWarning().noquote() << "[groceries]" << result.error().message;
}

void GroceryListModel::moveToAisle(const QString& key, const QString& aisle)
{
    const MergedItem* merged = item(key);
    if (!store_ || !merged || aisle.isEmpty())
        return;
    // Unlike the other edits, this passes the merged item itself and not just its source ids.
    const auto result = store_->moveItemsToAisle(*merged, aisle);
    if (!result)
        qWarning().noquote() << "[groceries]" << result.error().message;
}

void GroceryListModel::deleteItem(const QString& key)
{
    if (!store_)
        return;
    const auto result = store_->deleteItems(sourceIds(key));
    if (!result)
        qWarning().noquote() << "[groceries]" << result.error().message;
}

void GroceryListModel::toggleFold(const QString& aisle)
{
    // remove reports whether the aisle was in the set, so one call both tests and unfolds. Folding
    // an aisle with three items keeps its header row, which signals the change, and removes the
    // three rows below it.
    if (!folded_.remove(aisle))
        folded_.insert(aisle);
    refresh();
}

// Changes only the expanded flag of the item's row, so refresh answers with a dataChanged and
// moves no rows.
void GroceryListModel::toggleSources(const QString& key)
{
    if (!expanded_.remove(key))
        expanded_.insert(key);
    refresh();
}

} // namespace pantrel::planning
