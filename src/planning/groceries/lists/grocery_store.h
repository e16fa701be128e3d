#pragma once
// Grocery lists on the store: the lists, their rows and the learned aisle mappings, with the
// operations that write them. The store never merges items: every added line is one row,
// and GroceryListView merges a list's rows for display whenever they (or the learned
// mappings) change. Everything runs on the GUI thread beside the store's interface half.
#include "planning/groceries/aisles/aisle_mappings.h"
#include "planning/groceries/merging/grocery_types.h"
#include "store/query.h"
#include "store/schema.h"
#include "store/sqlite/result.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <functional>
#include <optional>

namespace pantrel::store {
class Store;
}

namespace pantrel::planning {

// Failure texts of the operations (StoreError::message; type "GroceryError").
inline const QString kInvalidListName = QStringLiteral("Invalid grocery list name");
inline const QString kCreateListFailed = QStringLiteral("Failed to create grocery list");
inline const QString kRenameListFailed = QStringLiteral("Failed to rename grocery list");
inline const QString kDeleteListFailed = QStringLiteral("Failed to delete grocery list");
inline const QString kInvalidItem = QStringLiteral("Invalid grocery item");
inline const QString kInvalidListId = QStringLiteral("Invalid grocery list ID");
inline const QString kAddItemFailed = QStringLiteral("Failed to add grocery item");
inline const QString kUpdateItemsFailed = QStringLiteral("Failed to update grocery items");
inline const QString kInvalidAisle = QStringLiteral("Invalid aisle");
inline const QString kListNotFoundPrefix = QStringLiteral("Grocery list not found: ");
inline const QString kDefaultListName = QStringLiteral("Groceries");

struct GroceryListInfo {
    QString id;
    QString name;
    QString createdAt;
    QString ownerId; // the person's own id, or the shared space that holds the list
    bool shared = false;
};

// One recipe to add: its id, title and ingredient lines in their order.
struct RecipeLines {
    QString recipeId;
    QString title;
    QStringList lines;
};

class GroceryStore : public QObject, private IngredientMappingWriter {
    Q_OBJECT
public:
    explicit GroceryStore(store::Store& store, QObject* parent = nullptr);
    ~GroceryStore() override;

    store::Store& store() { return m_store; }
    // Both the lists and the learned mappings have loaded once.
    bool isReady() const { return m_listsLoaded && m_mappingsLoaded; }
    // Non-deleted lists, newest first.
    const QList<GroceryListInfo>& lists() const { return m_lists; }
    std::optional<GroceryListInfo> list(const QString& id) const;

    // ---- lists ----
    // The name as given (callers trim); notes are written as given (null by every screen).
    // With a space id, the list is created in that shared space.
    store::Result<QString> createGroceryList(const QString& name,
                                             const std::optional<QString>& notes = std::nullopt,
                                             const QString& spaceId = {});
    // Moves a list with its rows into a shared space: a copy there (new ids), the original
    // deleted. `done` gets the new list's id, or an empty id when it could not.
    void shareGroceryList(const QString& listId, const QString& spaceId,
                          std::function<void(const QString&)> done = {});
    store::Result<QString> renameGroceryList(const QString& listId, const QString& name);
    // Sets the list's isDeleted; its rows stay as they are.
    store::Result<QString> deleteGroceryList(const QString& listId);
    // When the lists have loaded and none is left, inserts a list named `name` (once until it
    // shows up in the lists). Returns the new list's id when it inserted one.
    std::optional<QString> ensureGroceryList(const QString& name = kDefaultListName);

    // ---- items ----
    // One row for text typed by hand; `aisle` empty: the lookup of the parsed name.
    store::Result<QString> addManualItem(const QString& listId, const QString& text,
                                         const QString& aisle = {});
    // One row per line, in order; lines whose name is empty or too long are skipped.
    store::Result<QStringList> addRecipeLines(const QString& listId, const QString& recipeId,
                                              const QString& recipeTitle, const QStringList& lines);
    // Loads the recipes' titles and non-deleted lines from the store, then adds each recipe's
    // lines in the order of `recipeIds` (recipes that are not live are skipped). `done`
    // receives the new row ids, or the failure.
    void addRecipes(const QString& listId, const QStringList& recipeIds,
                    std::function<void(const store::Result<QStringList>&)> done = {});
    // Loads one recipe's title and lines (nullopt when it is not a live recipe).
    void loadRecipeLines(const QStringList& recipeIds,
                         std::function<void(const QList<RecipeLines>&)> done);

    store::Result<int> setItemsChecked(const QStringList& rowIds, bool checked);
    // Sets `item` on each row (text trimmed; blank or too long refused).
    store::Result<int> renameItems(const QStringList& rowIds, const QString& text);
    // Sets `aisle` on every source row, then learns the aisle for the item's displayName.
    store::Result<int> moveItemsToAisle(const MergedItem& item, const QString& aisle);
    store::Result<int> deleteItems(const QStringList& rowIds);
    // Load the list's (ticked / all) rows once, then delete each; `done` gets the count.
    void clearCheckedItems(const QString& listId, std::function<void(int)> done = {});
    void clearAllItems(const QString& listId, std::function<void(int)> done = {});

    // ---- learned aisles ----
    // The name's language decided on its own, as a list decides a line.
    QString lookupAisle(const QString& name) const
    {
        return m_mappings.lookupAisle(name, recipes::detectLineLanguage(name));
    }
    void learnAisle(const QString& name, const QString& aisle)
    {
        m_mappings.learnAisle(name, aisle, recipes::detectLineLanguage(name));
    }
    const AisleMappings& mappings() const { return m_mappings; }
    AisleLookup aisleLookup() const
    {
        return [this](const QString& name, recipes::LineLanguage language) {
            return m_mappings.lookupAisle(name, language);
        };
    }

    // Whether the id names a list that exists or that this object created and the lists
    // have not shown yet.
    bool isKnownList(const QString& listId) const;

signals:
    void readyChanged();
    void listsChanged();
    void mappingsChanged();

private:
    void insertMapping(const IngredientMapping& row) override;
    void updateMapping(const IngredientMapping& row) override;
    void onLists();
    void onMappings();
    store::Result<int> updateRows(const QStringList& rowIds, const store::Values& values);
    void clearRows(const QString& listId, bool checkedOnly, std::function<void(int)> done);
    store::Result<QString> checkList(const QString& listId) const;

    store::Store& m_store;
    AisleMappings m_mappings;
    store::QueryKey m_listsKey;
    store::QueryKey m_mappingsKey;
    std::function<void()> m_unsubscribeLists;
    std::function<void()> m_unsubscribeMappings;
    bool m_listsLoaded = false;
    bool m_mappingsLoaded = false;
    QList<GroceryListInfo> m_lists;
    QSet<QString> m_createdIds;                  // created here, not yet seen in the lists
    QString m_ensuredId;                         // "Groceries" inserted, not yet seen
    QHash<QString, QString> m_pendingMappingIds; // key -> id of a mapping inserted, not yet seen
};

// One list's rows, merged for display. Recomputed only when the list's rows or the learned
// mappings change.
class GroceryListView : public QObject {
    Q_OBJECT
public:
    GroceryListView(GroceryStore& groceries, const QString& listId, QObject* parent = nullptr);
    ~GroceryListView() override;

    const QString& listId() const { return m_listId; }
    // The rows and the list's own row have loaded once.
    bool isLoaded() const { return m_rowsLoaded && m_listLoaded; }
    // The list row is live (false once loaded and deleted or unknown).
    bool exists() const { return m_exists; }
    const QString& name() const { return m_name; }
    const QList<GroceryRow>& rows() const { return m_rows; }
    const QList<MergedItem>& mergedItems() const { return m_merged; }
    const QList<AisleSection>& sections() const { return m_sections; }
    GroceryProgress progress() const { return m_progress; }
    // How often the merged view was computed (benchmarks and tests).
    int recomputeCount() const { return m_recomputes; }
    // The merged item whose normalizedItem is `key`, or nullptr.
    const MergedItem* itemForKey(const QString& key) const;

signals:
    void loadedChanged();
    void listChanged(); // name or existence
    void itemsChanged();

private:
    void onRows();
    void onList();
    void recompute();

    GroceryStore& m_groceries;
    QString m_listId;
    store::QueryKey m_rowsKey;
    store::QueryKey m_listKey;
    std::function<void()> m_unsubscribeRows;
    std::function<void()> m_unsubscribeList;
    bool m_rowsLoaded = false;
    bool m_listLoaded = false;
    bool m_exists = false;
    QString m_name;
    QList<GroceryRow> m_rows;
    QList<MergedItem> m_merged;
    QList<AisleSection> m_sections;
    GroceryProgress m_progress;
    int m_recomputes = 0;
};

} // namespace pantrel::planning
