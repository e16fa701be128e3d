#include "recipes/catalogue/catalogue_feed.h"

#include "store/store.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>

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

// One list per recipe from a child table, in the order its rows were written: by createdAt,
// then (rows of one batch share the millisecond) by the insert's timestamp in the history.
QString orderedListSql(const QString& name, const QString& table, const QString& parent,
                       const QString& item, const QString& where, const QString& order)
{
    return QStringLiteral(
               "%1 AS (SELECT parent, items FROM (SELECT x.%3 AS parent, "
               "  json_group_array(x.%4) OVER w AS items, row_number() OVER w AS n "
               "  FROM %2 x LEFT JOIN stamps s ON s.tbl = '%2' AND s.rowId = x.id "
               "  WHERE %5 AND x.isDeleted IS NOT 1 WINDOW w AS (PARTITION BY x.%3 "
               "  ORDER BY %6x.createdAt, s.stamp, x.id "
               "  ROWS BETWEEN UNBOUNDED PRECEDING AND UNBOUNDED FOLLOWING)) WHERE n = 1)")
        .arg(name, table, parent, item, where, order);
}

// The insert timestamps of the rows of `tables` (a quoted SQL list), from one walk of the
// history index, joined to data rows by id text.
QString stampsSql(const QString& tables)
{
    return QStringLiteral("stamps AS MATERIALIZED (SELECT \"table\" AS tbl, "
                          "  CAST(row_id_text(id) AS TEXT) AS rowId, min(timestamp) AS stamp "
                          "  FROM store_history WHERE ownerId = store_owner() "
                          "  AND \"table\" IN (%1) AND \"column\" = 'createdAt' "
                          "  GROUP BY \"table\", id)")
        .arg(tables);
}

QString imageListsSql()
{
    return orderedListSql(QStringLiteral("imageLists"), QStringLiteral("images"),
                          QStringLiteral("relationId"), QStringLiteral("id"),
                          QStringLiteral("x.relation = 'recipes' AND typeof(x.image) <> 'null'"),
                          QStringLiteral("x.sortOrder, "));
}

// How long the full query waits after the preloaded cards are shown.
constexpr int kPicturesFirstMs = 150;

const QString kLiveRecipe = QStringLiteral("r.isDeleted IS NOT 1 AND r.title IS NOT NULL");

} // namespace

QString liveRecipesSql()
{
    // Each child table is read once and grouped per recipe (the tables carry no index on
    // their recipe column, so a subquery per recipe would scan them once per recipe). The
    // window orders each list; its first row per recipe carries the whole list. Only the ids
    // of images are read, and typeof() keeps SQLite from loading their data. No ORDER BY:
    // the catalogue sorts titles itself, and sorting these wide rows costs more than the
    // rest of the query.
    return QStringLiteral(
               "WITH %1, %2, %3, %4 "
               "SELECT r.id, r.title, r.rating, r.prepTime, r.cookTime, r.totalTime, r.createdAt, "
               "r.method, r.url, coalesce(l.items, '[]') AS ingredients, "
               "coalesce(t.items, '[]') AS tags, coalesce(i.items, '[]') AS images "
               "FROM recipes r LEFT JOIN lines l ON l.parent = r.id "
               "LEFT JOIN tagLists t ON t.parent = r.id "
               "LEFT JOIN imageLists i ON i.parent = r.id WHERE %5")
        .arg(stampsSql(QStringLiteral("'ingredients', 'recipeTags', 'images'")),
             orderedListSql(QStringLiteral("lines"), QStringLiteral("ingredients"),
                            QStringLiteral("recipeId"), QStringLiteral("item"),
                            QStringLiteral("x.item IS NOT NULL"), QString()),
             orderedListSql(QStringLiteral("tagLists"), QStringLiteral("recipeTags"),
                            QStringLiteral("recipeId"), QStringLiteral("tag"),
                            QStringLiteral("x.tag IS NOT NULL"), QString()),
             imageListsSql(), kLiveRecipe);
}

QString libraryCardsSql()
{
    // The same live recipes and image lists, without the columns only search needs: the
    // lines, tags and methods are most of what the full query reads and sorts.
    return QStringLiteral(
               "WITH %1, %2 "
               "SELECT r.id, r.title, r.rating, r.prepTime, r.cookTime, r.totalTime, r.createdAt, "
               "NULL AS method, NULL AS url, '[]' AS ingredients, '[]' AS tags, "
               "coalesce(i.items, '[]') AS images "
               "FROM recipes r LEFT JOIN imageLists i ON i.parent = r.id WHERE %3")
        .arg(stampsSql(QStringLiteral("'images'")), imageListsSql(), kLiveRecipe);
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
    parser_.setMaxThreadCount(1);
    auto cards = store_.createQuery(libraryCardsSql());
    auto recipes = store_.createQuery(liveRecipesSql());
    auto deleted = store_.createQuery(deletedRecipesSql());
    if (!cards || !recipes || !deleted) {
        qWarning() << "[catalogue] cannot create its queries";
        return;
    }
    recipesKey_ = recipes.value();
    deletedKey_ = deleted.value();
    // The cards go first. The full query follows once they are shown (see parse), so that
    // the store's worker reads the first screen's pictures before the full query keeps it
    // busy for a second or more.
    const store::QueryKey cardsKey = cards.value();
    store_.loadQuery(cardsKey, [this, guard = QPointer<CatalogueFeed>(this),
                                cardsKey](const store::QueryRows& rows) {
        if (!guard)
            return;
        store_.releaseQuery(cardsKey);
        if (rows.rows.isEmpty())
            subscribe();
        else
            parse(rows, false);
    });
}

void CatalogueFeed::subscribe()
{
    if (unsubscribeRecipes_)
        return;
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
    parse(store_.getQueryRows(recipesKey_), true);
}

void CatalogueFeed::parse(const store::QueryRows& rows, bool full)
{
    // Turning ten thousand rows into the catalogue's form (their lists are JSON, and titles
    // need collation keys) is left to a worker thread; only the newest result is applied,
    // so an older one never undoes a newer one.
    const quint64 sequence = ++requested_;
    auto copy = std::make_shared<store::QueryRows>(rows);
    parser_.start([this, copy, sequence, full] {
        auto load = std::make_shared<CatalogueLoad>(prepareCatalogueLoad(entriesFromRows(*copy)));
        QMetaObject::invokeMethod(
            this,
            [this, load, sequence, full] {
                if (sequence != requested_)
                    return;
                if (!full) {
                    catalogue_.preloadRecipes(std::move(*load));
                    // Time for the cards just made to ask for their pictures.
                    QTimer::singleShot(kPicturesFirstMs, this, &CatalogueFeed::subscribe);
                    return;
                }
                catalogue_.setLiveRecipes(std::move(*load));
                if (!loaded_) {
                    loaded_ = true;
                    emit loaded();
                }
            },
            Qt::QueuedConnection);
    });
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
