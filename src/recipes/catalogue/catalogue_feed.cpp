#include "recipes/catalogue/catalogue_feed.h"

#include "store/store.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>

namespace pantrel::recipes {
namespace {

const QString* textOf(const store::Value& v)
{
    return std::get_if<QString>(&v);
}

std::optional<QString> optionalText(const store::Value& v)
{
    const QString* t = textOf(v);
    return t ? std::optional<QString>(*t) : std::nullopt;
}

QStringList jsonTexts(const store::Value& v)
{
    QStringList out;
    const QString* t = textOf(v);
    if (!t)
        return out;
    const QJsonArray array = QJsonDocument::fromJson(t->toUtf8()).array();
    for (const QJsonValue& item : array) {
        if (item.isString())
            out.append(item.toString());
    }
    return out;
}

} // namespace

QString liveRecipesSql()
{
    // Only the ids of images are read: their data stays in the store until drawn.
    return QStringLiteral(
        "SELECT r.id, r.title, r.rating, r.prepTime, r.cookTime, r.totalTime, r.createdAt, "
        "r.method, r.url, "
        "(SELECT json_group_array(item) FROM (SELECT item FROM ingredients "
        "  WHERE recipeId = r.id AND item IS NOT NULL AND isDeleted IS NOT 1 "
        "  ORDER BY createdAt, id)) AS ingredients, "
        "(SELECT json_group_array(tag) FROM (SELECT tag FROM recipeTags "
        "  WHERE recipeId = r.id AND tag IS NOT NULL AND isDeleted IS NOT 1 "
        "  ORDER BY createdAt, id)) AS tags, "
        "(SELECT json_group_array(id) FROM (SELECT id FROM images "
        "  WHERE relation = 'recipes' AND relationId = r.id AND image IS NOT NULL "
        "  AND isDeleted IS NOT 1 ORDER BY sortOrder, createdAt)) AS images "
        "FROM recipes r WHERE r.isDeleted IS NOT 1 AND r.title IS NOT NULL "
        "ORDER BY r.title");
}

QString deletedRecipesSql()
{
    return QStringLiteral("SELECT id FROM recipes WHERE isDeleted = 1");
}

std::vector<CatalogueEntry> entriesFromRows(const store::QueryRows& rows)
{
    const QStringList names{"id",        "title",  "rating", "prepTime",    "cookTime", "totalTime",
                            "createdAt", "method", "url",    "ingredients", "tags",     "images"};
    std::vector<int> col;
    for (const QString& n : names)
        col.push_back(rows.columnIndex(n));
    if (std::find(col.begin(), col.end(), -1) != col.end())
        return {};
    std::vector<CatalogueEntry> out;
    out.reserve(rows.rows.size());
    for (const store::Row& row : rows.rows) {
        CatalogueEntry e;
        RecipeSummary& s = e.summary;
        s.id = textOf(row[col[0]]) ? *textOf(row[col[0]]) : QString();
        s.title = textOf(row[col[1]]) ? *textOf(row[col[1]]) : QString();
        if (const double* rating = std::get_if<double>(&row[col[2]]))
            s.rating = int(*rating);
        s.prepTime = optionalText(row[col[3]]);
        s.cookTime = optionalText(row[col[4]]);
        s.totalTime = optionalText(row[col[5]]);
        s.createdAt = optionalText(row[col[6]]).value_or(QString());
        s.method = optionalText(row[col[7]]).value_or(QString());
        e.url = optionalText(row[col[8]]).value_or(QString());
        s.ingredients = jsonTexts(row[col[9]]);
        s.tags = jsonTexts(row[col[10]]);
        s.imageIds = jsonTexts(row[col[11]]);
        if (!s.id.isEmpty())
            out.push_back(std::move(e));
    }
    return out;
}

CatalogueFeed::CatalogueFeed(store::Store& store, RecipeCatalogue& catalogue, QObject* parent)
    : QObject(parent), store_(store), catalogue_(catalogue)
{
    auto recipes = store_.createQuery(liveRecipesSql());
    auto deleted = store_.createQuery(deletedRecipesSql());
    if (!recipes || !deleted) {
        qWarning() << "[catalogue] cannot create its queries";
        return;
    }
    recipesKey_ = recipes.value();
    deletedKey_ = deleted.value();
    unsubscribeRecipes_ = store_.subscribeQuery(recipesKey_, [this] { onRecipes(); });
    unsubscribeDeleted_ = store_.subscribeQuery(deletedKey_, [this] { onDeleted(); });
}

CatalogueFeed::~CatalogueFeed()
{
    if (unsubscribeRecipes_)
        unsubscribeRecipes_();
    if (unsubscribeDeleted_)
        unsubscribeDeleted_();
}

void CatalogueFeed::onRecipes()
{
    catalogue_.setLiveRecipes(entriesFromRows(store_.getQueryRows(recipesKey_)));
    if (!loaded_) {
        loaded_ = true;
        emit loaded();
    }
}

void CatalogueFeed::onDeleted()
{
    QStringList ids;
    for (const store::Row& row : store_.getQueryRows(deletedKey_).rows) {
        if (!row.empty())
            if (const QString* id = textOf(row[0]))
                ids.append(*id);
    }
    catalogue_.removeRecipes(ids);
}

} // namespace pantrel::recipes
