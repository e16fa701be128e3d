/*
 * Presents one grocery list to QML as a flat list model in which section headers and items
 * alternate. A GroceryListView supplies the merged data, buildEntries flattens it and refresh
 * turns the difference from the previous entries into row signals. Data appears once both a store
 * and a list id are set, in either order. The editing methods write to the store and leave the
 * entries alone, which change when the view reports itemsChanged. Fold and expansion state lives
 * in the model, keyed by aisle and item key, and so survives a refresh.
 */
#include "planning/groceries/ui/grocery_list_model.h"

#include "frame/core/services.h"
#include "planning/groceries/aisles/default_aisles.h"
#include "planning/groceries/lists/grocery_store.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QQmlEngine>
#include <iterator>

namespace pantrel::planning {
namespace {

// The default aisles for the translation catalogue, in the table order of default_aisles.cpp.
// The store keeps the English names (they are the keys of learned aisles and section order).
constexpr const char* kAisleLabels[] = {
    QT_TRANSLATE_NOOP("Aisles", "Produce"),
    QT_TRANSLATE_NOOP("Aisles", "Meat"),
    QT_TRANSLATE_NOOP("Aisles", "Seafood"),
    QT_TRANSLATE_NOOP("Aisles", "Dairy"),
    QT_TRANSLATE_NOOP("Aisles", "Beverages"),
    QT_TRANSLATE_NOOP("Aisles", "Deli"),
    QT_TRANSLATE_NOOP("Aisles", "Snacks"),
    QT_TRANSLATE_NOOP("Aisles", "Cereals"),
    QT_TRANSLATE_NOOP("Aisles", "Pasta, Rice and Beans"),
    QT_TRANSLATE_NOOP("Aisles", "Canned Veges"),
    QT_TRANSLATE_NOOP("Aisles", "Canned and Jar Goods"),
    QT_TRANSLATE_NOOP("Aisles", "International Cuisine"),
    QT_TRANSLATE_NOOP("Aisles", "Sauces and Condiments"),
    QT_TRANSLATE_NOOP("Aisles", "Baking Goods"),
    QT_TRANSLATE_NOOP("Aisles", "Oils and Dressings"),
    QT_TRANSLATE_NOOP("Aisles", "Spices and Seasonings"),
    QT_TRANSLATE_NOOP("Aisles", "Bakery"),
    QT_TRANSLATE_NOOP("Aisles", "Breads"),
    QT_TRANSLATE_NOOP("Aisles", "Cleaning Supplies"),
    QT_TRANSLATE_NOOP("Aisles", "Home and Garden"),
    QT_TRANSLATE_NOOP("Aisles", "Pet Products"),
    QT_TRANSLATE_NOOP("Aisles", "Beer, Wine and Spirits"),
    QT_TRANSLATE_NOOP("Aisles", "Health and Beauty"),
    QT_TRANSLATE_NOOP("Aisles", "Baby Products"),
    QT_TRANSLATE_NOOP("Aisles", "Frozen Foods"),
    QT_TRANSLATE_NOOP("Aisles", "Miscellaneous"),
};

// The prefix keeps a header and an item apart when their keys have the same text: "s:Bakery" is
// not "i:Bakery".
QString identity(bool section, const QString& key)
{
    return (section ? QStringLiteral("s:") : QStringLiteral("i:")) + key;
}

} // namespace

QString aisleLabel(const QString& aisle)
{
    // Aisles outside the default table give a negative position and are shown as stored.
    const int position = defaultAislePosition(aisle);
    // A table out of step with the default aisles shows the stored name rather than another.
    if (position < 0 || position >= int(std::size(kAisleLabels)) ||
        aisle != QLatin1StringView(kAisleLabels[position]))
        return aisle;
    // Translated on each call, so the label follows the current language without a cache to clear.
    return QCoreApplication::translate("Aisles", kAisleLabels[position]);
}

// Leaves the model without a store; componentComplete or the other constructor attaches one.
GroceryListModel::GroceryListModel(QObject* parent) : QAbstractListModel(parent)
{
    // The application object receives LanguageChange when a translator comes or goes.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

GroceryListModel::GroceryListModel(GroceryStore* store, QObject* parent) : GroceryListModel(parent)
{
    attach(store);
}

GroceryListModel::~GroceryListModel() = default;

// QML calls this after setting the declared properties, so the list id may be there before the
// store. Attaching then builds the view for that id. Without services the model stays empty.
void GroceryListModel::componentComplete()
{
    const frame::Services* services = frame::servicesOf(qmlEngine(this));
    attach(services ? services->groceries : nullptr);
}

bool GroceryListModel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance()) {
        // Section headers and the chooser show default aisles in the new language.
        for (size_t i = 0; i < m_entries.size(); ++i) {
            // Only the label depends on the language; the stored aisle name and the keys stay the
            // same, so no rows move.
            if (m_entries[i].section)
                emit dataChanged(index(int(i)), index(int(i)), {AisleLabelRole});
        }
        emit aisleChoicesChanged();
    }
    // The event is passed on rather than consumed, so the application still handles it.
    return QAbstractListModel::eventFilter(watched, event);
}

void GroceryListModel::attach(GroceryStore* store)
{
    // The first store given is kept. A model built with a store is therefore unaffected by a later
    // componentComplete, and a null store changes nothing.
    if (!store || m_store)
        return;
    m_store = store;
    rebuildView();
}

void GroceryListModel::setListId(const QString& id)
{
    if (id == m_listId)
        return;
    m_listId = id;
    // Aisle names and item keys recur between lists, so state kept from the old list would fold or
    // expand entries of the new one.
    m_folded.clear();
    m_expanded.clear();
    emit listIdChanged();
    rebuildView();
}

void GroceryListModel::rebuildView()
{
    // Destroying the old view also drops its connections, so it can no longer trigger a refresh.
    // With no store or an empty id no view replaces it, and the refresh below removes the rows.
    m_view.reset();
    if (m_store && !m_listId.isEmpty()) {
        m_view = std::make_unique<GroceryListView>(*m_store, m_listId);
        // Only itemsChanged rebuilds the entries; the other two signals affect just the name and
        // the loading state.
        connect(m_view.get(), &GroceryListView::itemsChanged, this, &GroceryListModel::refresh);
        connect(m_view.get(), &GroceryListView::listChanged, this, &GroceryListModel::stateChanged);
        connect(m_view.get(), &GroceryListView::loadedChanged, this,
                &GroceryListModel::stateChanged);
    }
    // Called directly because anything the view signalled during its construction came before the
    // connections were made.
    refresh();
    emit stateChanged();
}

bool GroceryListModel::isLoaded() const
{
    return m_view && m_view->isLoaded();
}

bool GroceryListModel::isNotFound() const
{
    // Waits for loading to finish, so a list still being read is not reported as missing.
    return m_view && m_view->isLoaded() && !m_view->exists();
}

QString GroceryListModel::name() const
{
    return m_view ? m_view->name() : QString();
}

QStringList GroceryListModel::aisleNames() const
{
    return defaultAisleNames();
}

QVariantList GroceryListModel::aisleChoices() const
{
    QVariantList choices;
    // The text is translated for display, while the value stays the stored name, the form that
    // addItem and moveToAisle hand to the store.
    for (const QString& aisle : defaultAisleNames())
        choices.append(QVariantMap{{QStringLiteral("text"), aisleLabel(aisle)},
                                   {QStringLiteral("value"), aisle}});
    return choices;
}

std::vector<GroceryListModel::Entry> GroceryListModel::buildEntries() const
{
    std::vector<Entry> entries;
    if (!m_view)
        return entries;
    for (const AisleSection& section : m_view->sections()) {
        Entry header;
        header.section = true;
        header.key = section.aisle;
        header.aisle = section.aisle;
        // Both figures count merged items and are set before the fold check, so a folded section
        // still shows them: 5 items with 2 ticked give one entry with 2 and 5.
        header.sectionChecked = section.checkedCount;
        header.sectionTotal = int(section.items.size());
        header.folded = m_folded.contains(section.aisle);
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
                // Rows without a recipe name, such as typed ones, are not listed as recipe
                // sources.
                if (!source.recipeName)
                    continue;
                QVariantMap entry{
                    {QStringLiteral("recipeName"), *source.recipeName},
                    {QStringLiteral("quantity"), source.quantity.value_or(QString())}};
                e.recipeSources.append(entry);
            }
            // Counts rows that have a recipe name, so two rows from the same recipe count as 2.
            e.recipeCount = int(e.recipeSources.size());
            e.expanded = m_expanded.contains(item.normalizedItem);
            entries.push_back(std::move(e));
        }
    }
    return entries;
}

void GroceryListModel::refresh()
{
    std::vector<Entry> next = buildEntries();
    // Entries kept at both ends stay (and signal only when they changed); the middle is
    // replaced. A tick, a rename in place or an added row touches a few entries only.
    const size_t oldSize = m_entries.size();
    // Example: old A B C D and new A X C D give a prefix of 1 and a suffix of 2, so row 1 is
    // removed, a new row 1 is inserted and the other three stay.
    const size_t newSize = next.size();
    size_t prefix = 0;
    while (prefix < oldSize && prefix < newSize &&
           identity(m_entries[prefix].section, m_entries[prefix].key) ==
               identity(next[prefix].section, next[prefix].key))
        ++prefix;
    size_t suffix = 0;
    // The suffix may use only what the prefix left over, so no entry is counted at both ends. With
    // identical lists the prefix takes everything and the suffix is 0.
    while (suffix < oldSize - prefix && suffix < newSize - prefix &&
           identity(m_entries[oldSize - 1 - suffix].section, m_entries[oldSize - 1 - suffix].key) ==
               identity(next[newSize - 1 - suffix].section, next[newSize - 1 - suffix].key))
        ++suffix;

    // Contents are compared before m_entries is altered, while the old positions still hold.
    // Prefix rows have the same index in both lists; tail rows may shift, so their new index is
    // recorded.
    std::vector<int> changed;
    for (size_t i = 0; i < prefix; ++i) {
        if (!(m_entries[i] == next[i]))
            changed.push_back(int(i));
    }
    std::vector<int> changedTail; // rows in the new list
    for (size_t i = 0; i < suffix; ++i) {
        if (!(m_entries[oldSize - 1 - i] == next[newSize - 1 - i]))
            changedTail.push_back(int(newSize - 1 - i));
    }

    const int removeFirst = int(prefix);
    const int removeLast = int(oldSize - suffix) - 1;
    // When the prefix and suffix cover the old list, removeLast is one less than removeFirst and
    // nothing is removed; the insertion below is tested the same way.
    if (removeLast >= removeFirst) {
        // Qt requires the begin call before the data changes and the end call after it, so that
        // views and persistent indexes stay in step. The rows between the two ends go first, then
        // the new ones take their place.
        beginRemoveRows({}, removeFirst, removeLast);
        m_entries.erase(m_entries.begin() + removeFirst, m_entries.begin() + removeLast + 1);
        endRemoveRows();
    }
    const int insertLast = int(newSize - suffix) - 1;
    if (insertLast >= removeFirst) {
        beginInsertRows({}, removeFirst, insertLast);
        // The entries are copied, not moved, out of next.
        m_entries.insert(m_entries.begin() + removeFirst, next.begin() + removeFirst,
                         next.begin() + insertLast + 1);
        endInsertRows();
    }
    // Content updates come after the removal and insertion, when the recorded indexes match the
    // final rows.
    for (int row : changed) {
        m_entries[size_t(row)] = next[size_t(row)];
        emit dataChanged(index(row), index(row));
    }
    for (int row : changedTail) {
        m_entries[size_t(row)] = next[size_t(row)];
        emit dataChanged(index(row), index(row));
    }

    // Progress counts rows and itemCount counts merged items, so either can change without the
    // other. Both are read from the view and therefore include folded sections.
    const GroceryProgress progress = m_view ? m_view->progress() : GroceryProgress{};
    const int itemCount = m_view ? int(m_view->mergedItems().size()) : 0;
    if (progress.checked != m_progress.checked || progress.total != m_progress.total ||
        itemCount != m_itemCount) {
        m_progress = progress;
        m_itemCount = itemCount;
        emit countsChanged();
    }
}

int GroceryListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a row of this flat list, and rows have no children.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant GroceryListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || size_t(index.row()) >= m_entries.size())
        return {};
    const Entry& e = m_entries[size_t(index.row())];
    switch (role) {
    case KindRole:
        return e.section ? QStringLiteral("section") : QStringLiteral("item");
    case KeyRole:
        return e.key;
    case AisleRole:
        // This is the stored name; AisleLabelRole gives the translated one.
        return e.aisle;
    case AisleLabelRole:
        return aisleLabel(e.aisle);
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
    // These names are what QML delegates bind to, so renaming one breaks its bindings.
    return {{KindRole, "kind"},
            {KeyRole, "key"},
            {AisleRole, "aisle"},
            {AisleLabelRole, "aisleLabel"},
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

int GroceryListModel::rowOf(const QString& key) const
{
    for (size_t i = 0; i < m_entries.size(); ++i) {
        // Headers are skipped because their key is an aisle name. Items in a folded section have
        // no entry and give -1.
        if (!m_entries[i].section && m_entries[i].key == key)
            return int(i);
    }
    return -1;
}

const MergedItem* GroceryListModel::item(const QString& key) const
{
    // Asks the view and not m_entries, so an item can be found even while its section is folded.
    return m_view ? m_view->itemForKey(key) : nullptr;
}

QStringList GroceryListModel::sourceIds(const QString& key) const
{
    // Merged items are not stored, so edits must address the rows behind them. An unknown key
    // gives an empty list.
    QStringList ids;
    if (const MergedItem* merged = item(key)) {
        for (const GrocerySource& source : merged->sources)
            ids.append(source.id);
    }
    return ids;
}

bool GroceryListModel::addItem(const QString& text, const QString& aisle)
{
    // Blank text is refused before it reaches the store; true means that the store accepted the
    // item.
    if (!m_store || text.trimmed().isEmpty())
        return false;
    const auto id = m_store->addManualItem(m_listId, text, aisle);
    if (!id)
        qWarning().noquote() << "[groceries]" << id.error().message;
    return id.ok();
}

void GroceryListModel::setChecked(const QString& key, bool checked)
{
    if (!m_store)
        return;
    // The tick goes to all source rows, because a merged item shows as ticked only when each of
    // them is.
    const auto result = m_store->setItemsChecked(sourceIds(key), checked);
    if (!result)
        qWarning().noquote() << "[groceries]" << result.error().message;
}

void GroceryListModel::rename(const QString& key, const QString& text)
{
    const MergedItem* merged = item(key);
    const QString trimmed = text.trimmed();
    // Confirming the shown name unchanged must not write: an item shown as "Egg" may also hold a
    // row "Eggs", whose wording would otherwise be at stake.
    if (!m_store || !merged || trimmed.isEmpty() || trimmed == merged->displayName)
        return;
    const auto result = m_store->renameItems(sourceIds(key), trimmed);
    if (!result)
        qWarning().noquote() << "[groceries]" << result.error().message;
}

void GroceryListModel::moveToAisle(const QString& key, const QString& aisle)
{
    const MergedItem* merged = item(key);
    if (!m_store || !merged || aisle.isEmpty())
        return;
    // The store gets the whole merged item here, where the other edits pass only row ids.
    const auto result = m_store->moveItemsToAisle(*merged, aisle);
    if (!result)
        qWarning().noquote() << "[groceries]" << result.error().message;
}

void GroceryListModel::deleteItem(const QString& key)
{
    if (!m_store)
        return;
    const auto result = m_store->deleteItems(sourceIds(key));
    if (!result)
        qWarning().noquote() << "[groceries]" << result.error().message;
}

void GroceryListModel::toggleFold(const QString& aisle)
{
    // remove returns false when the aisle was not folded, which makes this a toggle. Folding a
    // section of three items removes three rows and keeps its header.
    if (!m_folded.remove(aisle))
        m_folded.insert(aisle);
    refresh();
}

void GroceryListModel::toggleSources(const QString& key)
{
    // Expansion changes a flag on the item's entry and adds no rows.
    if (!m_expanded.remove(key))
        m_expanded.insert(key);
    refresh();
}

} // namespace pantrel::planning
