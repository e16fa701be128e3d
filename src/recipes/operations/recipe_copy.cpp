/*
 * Copies a recipe and its child rows to another owner. One query gathers everything into a single
 * row, with the children packed as JSON arrays, and its callback unpacks that row and inserts the
 * copy: first the recipe, whose new id the children need, then lines, tags and photos. The row is
 * read by position, so the column list, the SQL and the callback must agree on the layout.
 */
#include "recipes/operations/recipe_copy.h"

#include "recipes/query/live_recipe.h"
#include "store/ids.h"
#include "store/store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace pantrel::recipes {

namespace {

using store::Value;

// The SELECT and the copying loop share this order, and the positions of the JSON columns follow
// from the list's size, so a column added here is copied without other changes.
const QStringList kRecipeColumns{
    QStringLiteral("title"),    QStringLiteral("description"), QStringLiteral("method"),
    QStringLiteral("rating"),   QStringLiteral("url"),         QStringLiteral("prepTime"),
    QStringLiteral("cookTime"), QStringLiteral("totalTime"),   QStringLiteral("servings"),
    QStringLiteral("notes"),    QStringLiteral("nutrition")};

// One row: the recipe's columns, then its lines, tags and photos as JSON arrays, then the id
// of a live recipe of the target owner with the same title (when one is asked for).
QString copySql()
{
    // With n recipe columns, the results sit at 0 to n-1, then lines at n, tags at n+1, photos at
    // n+2 and the matching title's id at n+3; with the present 11 columns that last one is 14.
    // Child rows must share the recipe's owner. The typeof test keeps blobs away from json_object,
    // which raises an error on them. Among several recipes with the same title the earliest
    // created is chosen.
    return QStringLiteral(
               "SELECT %1, "
               "(SELECT json_group_array(item) FROM (SELECT item FROM ingredients WHERE "
               "  recipeId = r.id AND ownerId = r.ownerId AND isDeleted IS NOT 1 AND item IS NOT "
               "  NULL ORDER BY createdAt, creation_stamp('ingredients', id), id)), "
               "(SELECT json_group_array(tag) FROM (SELECT tag FROM recipeTags WHERE "
               "  recipeId = r.id AND ownerId = r.ownerId AND isDeleted IS NOT 1 AND tag IS NOT "
               "  NULL ORDER BY createdAt, id)), "
               "(SELECT json_group_array(json_object('image', image, 'sortOrder', sortOrder)) "
               "  FROM (SELECT image, sortOrder FROM images WHERE relation = 'recipes' AND "
               "  relationId = r.id AND ownerId = r.ownerId AND isDeleted IS NOT 1 AND "
               "  typeof(image) = 'text' ORDER BY sortOrder, createdAt, id)), "
               "(SELECT o.id FROM recipes o WHERE ?2 AND o.ownerId = ?3 AND o.title = r.title "
               "  AND %3 ORDER BY o.createdAt, o.id LIMIT 1) "
               "FROM recipes r WHERE r.id = ?1 AND %2 LIMIT 1")
        .arg(QStringLiteral("r.") + kRecipeColumns.join(QStringLiteral(", r.")),
             liveRecipeCondition(), liveRecipeCondition(u"o"));
}

// A value that is not text, or text that does not parse as a JSON array, gives an empty list.
// Elements that are not strings are skipped.
QStringList texts(const Value& json)
{
    QStringList out;
    const auto* text = std::get_if<QString>(&json);
    if (!text)
        return out;
    for (const QJsonValue& v : QJsonDocument::fromJson(text->toUtf8()).array())
        if (v.isString())
            out << v.toString();
    return out;
}

} // namespace

void copyRecipe(store::Store& store, const QString& recipeId, const QByteArray& ownerId,
                bool reuseByTitle, std::function<void(const QString&)> done)
{
    // The title lookup compares owner ids as text, while the inserts below take the raw bytes, so
    // both forms are needed.
    const QString owner = ownerId.isEmpty() ? store.ownerId() : store::idFromBytes(ownerId);
    // A 0 for the second parameter makes the title subquery find nothing, which leaves its column
    // NULL.
    auto key = store.createQuery(copySql(),
                                 {Value(recipeId), Value(reuseByTitle ? 1.0 : 0.0), Value(owner)});
    if (!key) {
        done({});
        return;
    }
    QPointer<store::Store> alive(&store);
    store.loadQuery(key.value(), [alive, ownerId, done,
                                  k = key.value()](const store::QueryRows& rows) {
        // The load may finish after the store is gone. In that case done is not called at all.
        if (!alive)
            return;
        store::Store& s = *alive;
        s.releaseQuery(k);
        if (rows.rows.isEmpty()) {
            done({});
            return;
        }
        const store::Row& row = rows.rows.first();
        const qsizetype n = kRecipeColumns.size();
        // A NULL here fails the text test, so the copy goes ahead; otherwise the existing recipe's
        // id is returned and nothing is written.
        if (const auto* existing = std::get_if<QString>(&row.at(size_t(n + 3)));
            existing && !existing->isEmpty()) {
            done(*existing);
            return;
        }
        // An empty owner id selects the person's own library, matching the owner chosen for the
        // title lookup.
        auto insert = [&](const QString& table, const store::Values& values) {
            return ownerId.isEmpty() ? s.insert(table, values)
                                     : s.insertInto(ownerId, table, values);
        };
        store::Values columns;
        // Columns that are NULL in the source are left out of the insert, not written as NULL.
        for (qsizetype i = 0; i < n; ++i)
            if (!store::isNull(row.at(size_t(i))))
                columns.emplace_back(kRecipeColumns[i], row.at(size_t(i)));
        const auto copy = insert(QStringLiteral("recipes"), columns);
        if (!copy) {
            done({});
            return;
        }
        // Lines go in one by one in the order the query sorted them.
        for (const QString& line : texts(row.at(size_t(n))))
            insert(QStringLiteral("ingredients"),
                   {{QStringLiteral("recipeId"), copy.value()}, {QStringLiteral("item"), line}});
        for (const QString& tag : texts(row.at(size_t(n + 1))))
            insert(QStringLiteral("recipeTags"),
                   {{QStringLiteral("recipeId"), copy.value()}, {QStringLiteral("tag"), tag}});
        if (const auto* photos = std::get_if<QString>(&row.at(size_t(n + 2)))) {
            for (const QJsonValue& v : QJsonDocument::fromJson(photos->toUtf8()).array()) {
                const QJsonObject photo = v.toObject();
                store::Values values{{QStringLiteral("relation"), QStringLiteral("recipes")},
                                     {QStringLiteral("relationId"), copy.value()},
                                     {QStringLiteral("image"), photo.value("image").toString()}};
                // A missing order arrives as JSON null, which is not a number, so the copied photo
                // has no sortOrder either.
                if (photo.value("sortOrder").isDouble())
                    values.emplace_back(QStringLiteral("sortOrder"),
                                        photo.value("sortOrder").toDouble());
                insert(QStringLiteral("images"), values);
            }
        }
        done(copy.value());
    });
}

} // namespace pantrel::recipes
