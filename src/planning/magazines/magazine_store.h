#pragma once
// Magazines over the store and the recipe catalogue: the live list of stored magazines and
// of manual magazines' items, their contents, creating smart magazines, deleting, and the
// automatic magazines.
#include "planning/magazines/magazine_rules.h"
#include "store/query.h"

#include <QHash>
#include <QObject>
#include <functional>
#include <optional>

namespace pantrel::store {
class Store;
}
namespace pantrel::recipes {
class RecipeCatalogue;
}

namespace pantrel::planning {

struct StoredMagazine {
    QString id;
    QString name;
    std::optional<QString> description;
    bool isSmart = false;
    SmartCriteria criteria; // smart magazines only
    bool operator==(const StoredMagazine&) const = default;
};

class MagazineStore : public QObject {
    Q_OBJECT
public:
    MagazineStore(store::Store& store, const recipes::RecipeCatalogue& catalogue,
                  QObject* parent = nullptr);
    ~MagazineStore() override;

    // Both live queries (magazines, manual items) have answered once.
    bool isLoaded() const { return m_magazinesLoaded && m_itemsLoaded; }

    // Non-deleted magazines, newest first.
    const std::vector<StoredMagazine>& storedMagazines() const { return m_magazines; }

    // Contents from the catalogue's recipes (allSummaries, catalogue order). The overloads
    // taking `recipes` let one refresh read the catalogue once for every magazine.
    QStringList smartMagazineRecipes(const SmartCriteria& criteria) const;
    QStringList manualMagazineRecipes(const QString& magazineId) const;
    QStringList manualMagazineRecipes(const QString& magazineId,
                                      const std::vector<recipes::RecipeSummary>& recipes) const;
    // The manual magazine's items whose recipe is live (recipes/query).
    int manualItemCount(const QString& magazineId) const;

    // Inserts a smart magazine; nothing (and the reason, when asked) for a name that is empty
    // or longer than 1000 characters or a refused insert.
    std::optional<QString> createSmartMagazine(const QString& name, const SmartCriteria& criteria,
                                               QString* reason = nullptr);
    void deleteMagazine(const QString& id);

    // Recomputes from the catalogue (unchanged recipes cost little: see AutomaticMagazineCache).
    std::vector<AutomaticMagazine> automaticMagazines();
    std::vector<AutomaticMagazine>
    automaticMagazines(const std::vector<recipes::RecipeSummary>& recipes);
    // A stored smart magazine's contents over the recipes of the last automaticMagazines():
    // worked out again only when the catalogue or the magazine's criteria changed.
    QStringList cachedSmartMagazineRecipes(const StoredMagazine& magazine);

signals:
    // The stored magazines or the manual magazines' items changed.
    void magazinesChanged();
    // Both queries answered for the first time.
    void loaded();

private:
    void onMagazines();
    void onItems();
    void markLoaded(bool& flag);

    store::Store& m_store;
    const recipes::RecipeCatalogue& m_catalogue;
    store::QueryKey m_magazinesKey;
    store::QueryKey m_itemsKey;
    std::function<void()> m_unsubscribeMagazines;
    std::function<void()> m_unsubscribeItems;
    std::vector<StoredMagazine> m_magazines;
    QHash<QString, QStringList> m_items; // magazine id -> recipe ids (live recipes only)
    bool m_magazinesLoaded = false;
    bool m_itemsLoaded = false;
    AutomaticMagazineCache m_cache;
};

} // namespace pantrel::planning
