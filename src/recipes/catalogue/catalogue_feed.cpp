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
    // Each child table is read once and grouped per recipe (the tables carry no index on
    // their recipe column, so a subquery per recipe would scan them once per recipe). The
    // window orders each list; its first row per recipe carries the whole list. Only the
    // ids of images are read, and typeof() keeps SQLite from loading their data.
    return QStringLiteral(
        "WITH lines AS (SELECT recipeId, items FROM (SELECT recipeId, "
        "  json_group_array(item) OVER w AS items, row_number() OVER w AS n FROM ingredients "
        "  WHERE item IS NOT NULL AND isDeleted IS NOT 1 WINDOW w AS (PARTITION BY recipeId "
        "  ORDER BY createdAt, creation_stamp('ingredients', id), id "
        "  ROWS BETWEEN UNBOUNDED PRECEDING AND UNBOUNDED FOLLOWING)) "
        "  WHERE n = 1), "
        "tagLists AS (SELECT recipeId, items FROM (SELECT recipeId, "
        "  json_group_array(tag) OVER w AS items, row_number() OVER w AS n FROM recipeTags "
        "  WHERE tag IS NOT NULL AND isDeleted IS NOT 1 WINDOW w AS (PARTITION BY recipeId "
        "  ORDER BY createdAt, creation_stamp('recipeTags', id), id "
        "  ROWS BETWEEN UNBOUNDED PRECEDING AND UNBOUNDED FOLLOWING)) "
        "  WHERE n = 1), "
        "imageLists AS (SELECT relationId, items FROM (SELECT relationId, "
        "  json_group_array(id) OVER w AS items, row_number() OVER w AS n FROM images "
        "  WHERE relation = 'recipes' AND typeof(image) <> 'null' AND isDeleted IS NOT 1 "
        "  WINDOW w AS (PARTITION BY relationId ORDER BY sortOrder, createdAt, "
        "  creation_stamp('images', id), id "
        "  ROWS BETWEEN UNBOUNDED PRECEDING AND UNBOUNDED FOLLOWING)) WHERE n = 1) "
        "SELECT r.id, r.title, r.rating, r.prepTime, r.cookTime, r.totalTime, r.createdAt, "
        "r.method, r.url, coalesce(l.items, '[]') AS ingredients, "
        "coalesce(t.items, '[]') AS tags, coalesce(i.items, '[]') AS images "
        "FROM recipes r LEFT JOIN lines l ON l.recipeId = r.id "
        "LEFT JOIN tagLists t ON t.recipeId = r.id "
        "LEFT JOIN imageLists i ON i.relationId = r.id "
        "WHERE r.isDeleted IS NOT 1 AND r.title IS NOT NULL "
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
