#include "planning/magazines/magazine_store.h"

#include "recipes/catalogue/catalogue.h"
#include "store/store.h"

#include <QDebug>
#include <QSet>

namespace pantrel::planning {

namespace {

std::optional<QString> optionalText(const store::Value& v)
{
    const QString* t = std::get_if<QString>(&v);
    return t ? std::optional<QString>(*t) : std::nullopt;
}

} // namespace

MagazineStore::MagazineStore(store::Store& store, const recipes::RecipeCatalogue& catalogue,
                             QObject* parent)
    : QObject(parent), store_(store), catalogue_(catalogue)
{
    auto magazines = store_.createQuery(
        QStringLiteral("SELECT id, name, description, isSmart, smartCriteria FROM collections "
                       "WHERE isDeleted IS NOT 1 AND name IS NOT NULL "
                       "ORDER BY createdAt DESC, creation_stamp('collections', id) DESC, id DESC"));
    auto items = store_.createQuery(
        QStringLiteral("SELECT i.collectionId, i.recipeId FROM collectionItems i "
                       "WHERE i.isDeleted IS NOT 1 AND EXISTS (SELECT 1 FROM recipes r "
                       "WHERE r.id = i.recipeId AND r.isDeleted IS NOT 1)"));
    if (!magazines || !items) {
        qWarning() << "[magazines] cannot create their queries";
        return;
    }
    magazinesKey_ = magazines.value();
    itemsKey_ = items.value();
    unsubscribeMagazines_ = store_.subscribeQuery(magazinesKey_, [this] { onMagazines(); });
    unsubscribeItems_ = store_.subscribeQuery(itemsKey_, [this] { onItems(); });
    // Listeners hear of changes only; the first answer (perhaps no rows) comes here.
    store_.loadQuery(magazinesKey_, [this](const store::QueryRows&) {
        if (!magazinesLoaded_)
            onMagazines();
    });
    store_.loadQuery(itemsKey_, [this](const store::QueryRows&) {
        if (!itemsLoaded_)
            onItems();
    });
}

MagazineStore::~MagazineStore()
{
    if (unsubscribeMagazines_)
        unsubscribeMagazines_();
    if (unsubscribeItems_)
        unsubscribeItems_();
}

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
    for (const store::Row& row : store_.getQueryRows(magazinesKey_).rows) {
        if (row.size() < 5)
            continue;
        StoredMagazine m;
        m.id = optionalText(row[0]).value_or(QString());
        m.name = optionalText(row[1]).value_or(QString());
        m.description = optionalText(row[2]);
        const double* smart = std::get_if<double>(&row[3]);
        m.isSmart = smart && *smart != 0;
        if (m.isSmart)
            m.criteria = criteriaFromJson(optionalText(row[4]).value_or(QString()));
        magazines.push_back(std::move(m));
    }
    magazines_ = std::move(magazines);
    markLoaded(magazinesLoaded_);
}

void MagazineStore::onItems()
{
    QHash<QString, QStringList> items;
    for (const store::Row& row : store_.getQueryRows(itemsKey_).rows) {
        if (row.size() < 2)
            continue;
        const auto magazine = optionalText(row[0]);
        const auto recipe = optionalText(row[1]);
        if (magazine && recipe)
            items[*magazine].append(*recipe);
    }
    items_ = std::move(items);
    markLoaded(itemsLoaded_);
}

QStringList MagazineStore::smartMagazineRecipes(const SmartCriteria& criteria) const
{
    return smartMagazineRecipeIds(catalogue_.allSummaries(), criteria);
}

QStringList MagazineStore::manualMagazineRecipes(const QString& magazineId) const
{
    return manualMagazineRecipes(magazineId, catalogue_.allSummaries());
}

QStringList
MagazineStore::manualMagazineRecipes(const QString& magazineId,
                                     const std::vector<recipes::RecipeSummary>& recipes) const
{
    const QStringList items = items_.value(magazineId);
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
    return int(items_.value(magazineId).size());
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
    if (name.size() > 1000)
        return refuse(QStringLiteral("The magazine's name is longer than 1000 characters."));
    const store::Values values{{QStringLiteral("name"), name},
                               {QStringLiteral("description"), store::Value()},
                               {QStringLiteral("coverImageId"), store::Value()},
                               {QStringLiteral("isSmart"), 1.0},
                               {QStringLiteral("smartCriteria"), criteriaToJson(criteria)}};
    auto result = store_.insert(QStringLiteral("collections"), values);
    if (!result) {
        qWarning().noquote() << "[magazines] create refused:" << result.error().toString();
        return refuse(result.error().message);
    }
    return result.value();
}

void MagazineStore::deleteMagazine(const QString& id)
{
    auto result = store_.update(QStringLiteral("collections"),
                                {{QStringLiteral("id"), id}, {QStringLiteral("isDeleted"), 1.0}});
    if (!result)
        qWarning().noquote() << "[magazines] delete refused:" << result.error().toString();
}

std::vector<AutomaticMagazine> MagazineStore::automaticMagazines()
{
    return automaticMagazines(catalogue_.allSummaries());
}

std::vector<AutomaticMagazine>
MagazineStore::automaticMagazines(const std::vector<recipes::RecipeSummary>& recipes)
{
    return cache_.compute(recipes);
}

QStringList MagazineStore::cachedSmartMagazineRecipes(const StoredMagazine& magazine)
{
    return cache_.smartRecipeIds(magazine.id, magazine.criteria);
}

} // namespace pantrel::planning
