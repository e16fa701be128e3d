/*
 * Checks and carries out the writes on recipes, ingredient lines, tags and images. Creating
 * functions return the new row's id and throw RecipeError on refusal, updates report refusal as
 * false, and removals mark the row as deleted and only log a refusal. Deleting a recipe and saving
 * its lines need stored rows first, so they finish in a query callback after the call has
 * returned. That callback holds the store by reference, so the store must still exist when the
 * rows arrive.
 */
#include "recipes/operations/recipe_operations.h"

#include "store/ids.h"
#include "store/store.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSet>

namespace pantrel::recipes {

using store::Value;
using store::Values;

namespace {

Value text(const QString& s)
{
    return Value(s);
}

// The row stays in its table with isDeleted set to 1, and the queries that look for live rows
// leave it out.
bool softDelete(store::Store& store, const QString& table, const QString& id)
{
    const auto result = store.update(
        table, {{QStringLiteral("id"), text(id)}, {QStringLiteral("isDeleted"), Value(1.0)}});
    if (!result)
        qWarning().noquote() << "[recipes] delete refused:" << result.error().toString();
    return result.ok();
}

// Loads a one-column id query once and hands over the ids.
void loadIds(store::Store& store, const QString& sql, const std::vector<Value>& params,
             std::function<void(const store::QueryRows&)> done)
{
    // A refused query still calls done, with no rows, so a caller waiting for the end of the
    // operation is not left hanging.
    const auto key = store.createQuery(sql, params);
    if (!key) {
        qWarning().noquote() << "[recipes] query refused:" << key.error().toString();
        done({});
        return;
    }
    store.loadQuery(key.value(), std::move(done));
}

} // namespace

QString createRecipe(store::Store& store)
{
    // The title is set from the start because a recipe without one does not count as live and
    // would be left out of the queries built on that condition.
    const auto id = store.insert(QStringLiteral("recipes"),
                                 {{QStringLiteral("title"), text(QStringLiteral("New Recipe"))},
                                  {QStringLiteral("method"), text(QString(""))},
                                  {QStringLiteral("rating"), Value(0.0)}});
    if (!id)
        throw RecipeError(
            QCoreApplication::translate("RecipeOperations", "Failed to create recipe"));
    return id.value();
}

bool updateRecipe(store::Store& store, const QString& recipeId, const Values& columns)
{
    // The id goes in with the changed columns and tells the store which row to update.
    Values values{{QStringLiteral("id"), text(recipeId)}};
    values.insert(values.end(), columns.begin(), columns.end());
    return store.update(QStringLiteral("recipes"), values).ok();
}

void deleteRecipe(store::Store& store, const QString& recipeId, std::function<void()> done)
{
    // The recipe is marked first, without waiting for the query. Its ingredient, tag and image
    // rows are not touched by this function.
    softDelete(store, QStringLiteral("recipes"), recipeId);
    // The first result column names the table of each row, so one callback can delete from all
    // three. IS NOT 1 also accepts NULL, which a plain inequality would drop, so rows whose
    // isDeleted was never set are found.
    loadIds(store,
            QStringLiteral("SELECT 'mealPlanItems' AS tbl, id FROM mealPlanItems WHERE recipeId = "
                           "?1 AND isDeleted IS NOT 1 "
                           "UNION ALL SELECT 'menuItems', id FROM menuItems WHERE recipeId = ?1 "
                           "AND isDeleted IS NOT 1 "
                           "UNION ALL SELECT 'collectionItems', id FROM collectionItems WHERE "
                           "recipeId = ?1 AND isDeleted IS NOT 1"),
            {text(recipeId)}, [&store, done = std::move(done)](const store::QueryRows& rows) {
                for (const store::Row& row : rows.rows)
                    softDelete(store, std::get<QString>(row[0]), std::get<QString>(row[1]));
                if (done)
                    done();
            });
}

// Compares the wanted lines with the stored ones by exact text and writes only the differences.
// With "2 eggs" and "salt" stored, saving "3 eggs" and "salt" deletes the first row, inserts a new
// one and leaves "salt" alone.
void saveIngredientLines(store::Store& store, const QString& recipeId, const QStringList& lines,
                         std::function<void()> done)
{
    QStringList wanted;
    QSet<QString> seen;
    for (const QString& line : lines) {
        // Trimming serves only to find blanks and repeats; the line is kept as typed. From "salt",
        // " salt " and "" only the first "salt" remains.
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || seen.contains(trimmed))
            continue;
        seen.insert(trimmed);
        wanted << line;
    }
    loadIds(
        store,
        QStringLiteral("SELECT id, item FROM ingredients WHERE recipeId = ?1 AND item IS NOT NULL "
                       "AND isDeleted IS NOT 1"),
        {text(recipeId)},
        [&store, recipeId, wanted, done = std::move(done)](const store::QueryRows& rows) {
            // Collects the texts that already have a row, so that the loop below does not insert
            // them again.
            QSet<QString> stored;
            for (const store::Row& row : rows.rows) {
                const QString item = std::get<QString>(row[1]);
                if (wanted.contains(item))
                    stored.insert(item);
                else
                    softDelete(store, QStringLiteral("ingredients"), std::get<QString>(row[0]));
            }
            for (const QString& line : wanted) {
                // Lines longer than 1000 UTF-16 code units are not inserted.
                if (isShortText(line) && !stored.contains(line))
                    store.insert(QStringLiteral("ingredients"),
                                 {{QStringLiteral("recipeId"), text(recipeId)},
                                  {QStringLiteral("item"), text(line)}});
            }
            if (done)
                done();
        });
}

QString addRecipeTag(store::Store& store, const QString& recipeId, const QString& tag)
{
    // Both values are checked before the insert, so bad input throws without writing anything. A
    // tag the recipe already has is not looked for here.
    if (!store::isValidId(recipeId) || !isShortText(tag))
        throw RecipeError(
            QCoreApplication::translate("RecipeOperations", "Invalid recipe tag data"));
    const auto id =
        store.insert(QStringLiteral("recipeTags"), {{QStringLiteral("recipeId"), text(recipeId)},
                                                    {QStringLiteral("tag"), text(tag)}});
    if (!id)
        throw RecipeError(
            QCoreApplication::translate("RecipeOperations", "Failed to create recipe tag"));
    return id.value();
}

// Takes the id of the tag's row, as returned by addRecipeTag, not the tag's text.
void removeRecipeTag(store::Store& store, const QString& tagId)
{
    softDelete(store, QStringLiteral("recipeTags"), tagId);
}

QString addImage(store::Store& store, const QString& relation, const QString& relationId,
                 const QString& image, double sortOrder)
{
    // The relation names the table the image belongs to, such as "recipes", and relationId is the
    // row's id there.
    if (!isShortText(relation) || !store::isValidId(relationId) || image.isEmpty())
        throw RecipeError(QCoreApplication::translate("RecipeOperations", "Invalid image data"));
    const Values values{{QStringLiteral("relation"), text(relation)},
                        {QStringLiteral("relationId"), text(relationId)},
                        {QStringLiteral("image"), text(image)},
                        {QStringLiteral("sortOrder"), Value(sortOrder)}};
    // A write over the store's size limit would be refused and take the rest of this
    // turn's batch with it; it is refused here instead.
    if (store::messagePackSize(values) > store::kMaxMutationBytes)
        throw RecipeError(QCoreApplication::translate("RecipeOperations", "Invalid image data"));
    const auto id = store.insert(QStringLiteral("images"), values);
    if (!id)
        throw RecipeError(
            QCoreApplication::translate("RecipeOperations", "Failed to create image"));
    return id.value();
}

// The recompression pass uses this to replace the image data alone, and counts a false result as a
// failed image.
bool updateImage(store::Store& store, const QString& imageId, const Values& columns)
{
    Values values{{QStringLiteral("id"), text(imageId)}};
    values.insert(values.end(), columns.begin(), columns.end());
    return store.update(QStringLiteral("images"), values).ok();
}

void removeImage(store::Store& store, const QString& imageId)
{
    softDelete(store, QStringLiteral("images"), imageId);
}

} // namespace pantrel::recipes
