/*
 * Keeps the stored magazines and their items in memory from two live queries, and works out
 * contents against the catalogue's recipes. A query's answer replaces m_magazines or m_items
 * whole, then markLoaded() tells listeners. Creating and deleting only write to the store; the
 * lists follow once the queries report the change. Smart contents come straight from the criteria
 * or through m_cache, which automaticMagazines() must have filled with recipes first.
 */
#include "planning/magazines/magazine_store.h"

#include "recipes/catalogue/catalogue.h"
#include "recipes/query/live_recipe.h"
#include "store/store.h"

#include <QDebug>
#include <QSet>

namespace pantrel::planning {

namespace {

// A value of another type, NULL included, gives nothing instead of throwing as std::get would.
std::optional<QString> optionalText(const store::Value& v)
{
    const QString* t = std::get_if<QString>(&v);
    return t ? std::optional<QString>(*t) : std::nullopt;
}

} // namespace

MagazineStore::MagazineStore(store::Store& store, const recipes::RecipeCatalogue& catalogue,
                             QObject* parent)
    : QObject(parent), m_store(store), m_catalogue(catalogue)
{
    // IS NOT 1 also keeps rows whose isDeleted is NULL, which <> 1 would drop. Rows with equal
    // createdAt fall back to the creation stamp and then the id, so their order stays fixed.
    auto magazines = m_store.createQuery(
        QStringLiteral("SELECT id, name, description, isSmart, smartCriteria FROM collections "
                       "WHERE isDeleted IS NOT 1 AND name IS NOT NULL "
                       "ORDER BY createdAt DESC, creation_stamp('collections', id) DESC, id DESC"));
    auto items = m_store.createQuery(
        QStringLiteral("SELECT i.collectionId, i.recipeId FROM collectionItems i "
                       "WHERE i.isDeleted IS NOT 1 AND %1")
            .arg(recipes::isLiveRecipe(u"i.recipeId")));
    // Without both queries neither loaded flag is ever set, so isLoaded() stays false.
    if (!magazines || !items) {
        qWarning() << "[magazines] cannot create their queries";
        return;
    }
    m_magazinesKey = magazines.value();
    m_itemsKey = items.value();
    m_unsubscribeMagazines = m_store.subscribeQuery(m_magazinesKey, [this] { onMagazines(); });
    m_unsubscribeItems = m_store.subscribeQuery(m_itemsKey, [this] { onItems(); });
    // Listeners hear of changes only; the first answer (perhaps no rows) comes here.
    m_store.loadQuery(m_magazinesKey, [this](const store::QueryRows&) {
        // The listener may have run before this callback; the flag then saves doing the same work
        // again.
        if (!m_magazinesLoaded)
            onMagazines();
    });
    m_store.loadQuery(m_itemsKey, [this](const store::QueryRows&) {
        if (!m_itemsLoaded)
            onItems();
    });
}

MagazineStore::~MagazineStore()
{
    // The listeners capture this, so they must end before the members go. Both functions are empty
    // when the constructor returned early.
    if (m_unsubscribeMagazines)
        m_unsubscribeMagazines();
    if (m_unsubscribeItems)
        m_unsubscribeItems();
}

// Emits loaded() once, on the call that completes the pair: if magazines answer first, that call
// emits only magazinesChanged(), and the items' first answer emits both.
void MagazineStore::markLoaded(bool& flag)
{
    const bool was = isLoaded();
    flag = true;
    emit magazinesChanged();
    if (!was && isLoaded())
        emit loaded();
}

void MagazineStore::onMagazines()
{
    std::vector<StoredMagazine> magazines;
    for (const store::Row& row : m_store.getQueryRows(m_magazinesKey).rows) {
        if (row.size() < 5)
            continue;
        StoredMagazine m;
        m.id = optionalText(row[0]).value_or(QString());
        m.name = optionalText(row[1]).value_or(QString());
        m.description = optionalText(row[2]);
        const double* smart = std::get_if<double>(&row[3]);
        // Only a non-zero number makes a magazine smart; NULL or text leaves it manual, with
        // default criteria.
        m.isSmart = smart && *smart != 0;
        if (m.isSmart)
            m.criteria = criteriaFromJson(optionalText(row[4]).value_or(QString()));
        magazines.push_back(std::move(m));
    }
    m_magazines = std::move(magazines);
    markLoaded(m_magazinesLoaded);
}

void MagazineStore::onItems()
{
    // Built afresh, so items that left the query's answer vanish from the map too.
    QHash<QString, QStringList> items;
    for (const store::Row& row : m_store.getQueryRows(m_itemsKey).rows) {
        if (row.size() < 2)
            continue;
        const auto magazine = optionalText(row[0]);
        const auto recipe = optionalText(row[1]);
        if (magazine && recipe)
            items[*magazine].append(*recipe);
    }
    m_items = std::move(items);
    markLoaded(m_itemsLoaded);
}

QStringList MagazineStore::smartMagazineRecipes(const SmartCriteria& criteria) const
{
    return smartMagazineRecipeIds(m_catalogue.allSummaries(), criteria);
}

QStringList MagazineStore::manualMagazineRecipes(const QString& magazineId) const
{
    return manualMagazineRecipes(magazineId, m_catalogue.allSummaries());
}

QStringList
MagazineStore::manualMagazineRecipes(const QString& magazineId,
                                     const std::vector<recipes::RecipeSummary>& recipes) const
{
    // Looping over the recipes gives catalogue order and drops repeats: items a, a, b over a
    // catalogue b, a give b, a, while manualItemCount() gives 3.
    const QStringList items = m_items.value(magazineId);
    const QSet<QString> wanted(items.cbegin(), items.cend());
    QStringList ids;
    if (wanted.isEmpty())
        return ids;
    for (const recipes::RecipeSummary& r : recipes)
        if (wanted.contains(r.id))
            ids.append(r.id);
    return ids;
}

int MagazineStore::manualItemCount(const QString& magazineId) const
{
    return int(m_items.value(magazineId).size());
}

std::optional<QString> MagazineStore::createSmartMagazine(const QString& name,
                                                          const SmartCriteria& criteria,
                                                          QString* reason)
{
    auto refuse = [reason](const QString& why) -> std::optional<QString> {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    if (name.isEmpty())
        return refuse(QStringLiteral("The magazine needs a name."));
    // size() counts UTF-16 units, so a character outside the basic plane, such as most emoji,
    // counts as two.
    if (name.size() > 1000)
        return refuse(QStringLiteral("The magazine's name is longer than 1000 characters."));
    // isSmart is written as a double because onMagazines() reads it back as one.
    const store::Values values{{QStringLiteral("name"), name},
                               {QStringLiteral("description"), store::Value()},
                               {QStringLiteral("coverImageId"), store::Value()},
                               {QStringLiteral("isSmart"), 1.0},
                               {QStringLiteral("smartCriteria"), criteriaToJson(criteria)}};
    auto result = m_store.insert(QStringLiteral("collections"), values);
    if (!result) {
        qWarning().noquote() << "[magazines] create refused:" << result.error().toString();
        return refuse(result.error().message);
    }
    return result.value();
}

void MagazineStore::deleteMagazine(const QString& id)
{
    // The row stays and is only marked; the magazines query then leaves it out.
    auto result = m_store.update(QStringLiteral("collections"),
                                 {{QStringLiteral("id"), id}, {QStringLiteral("isDeleted"), 1.0}});
    if (!result)
        qWarning().noquote() << "[magazines] delete refused:" << result.error().toString();
}

std::vector<AutomaticMagazine> MagazineStore::automaticMagazines()
{
    return automaticMagazines(m_catalogue.allSummaries());
}

std::vector<AutomaticMagazine>
MagazineStore::automaticMagazines(const std::vector<recipes::RecipeSummary>& recipes)
{
    return m_cache.compute(recipes);
}

QStringList MagazineStore::cachedSmartMagazineRecipes(const StoredMagazine& magazine)
{
    // The id is the cache key, so two magazines with equal criteria still have separate entries.
    return m_cache.smartRecipeIds(magazine.id, magazine.criteria);
}

} // namespace pantrel::planning
