#pragma once
// Writes on one recipe and its ingredient, tag and image rows. Writes go to the store at
// once and join the batch of the current event-loop turn; deletion is always soft.
#include "store/schema.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

namespace pantrel::store {
class Store;
}

namespace pantrel::recipes {

// A refused recipe write, carrying the text shown to the user.
struct RecipeError : std::runtime_error {
    explicit RecipeError(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// A row "New Recipe" with an empty method and rating 0; throws "Failed to create recipe".
QString createRecipe(store::Store& store);
// Updates the given columns; false when the store refused the change (stored value stays).
bool updateRecipe(store::Store& store, const QString& recipeId, const store::Values& columns);
// Soft-deletes the recipe at once, then its meal-plan, menu and magazine entries once they
// are loaded; `done` (optional) runs after those writes.
void deleteRecipe(store::Store& store, const QString& recipeId, std::function<void()> done = {});
// Makes the stored lines equal to `lines`: unchanged lines keep their rows, changed ones
// move to the end. Runs once the stored rows are loaded; `done` (optional) after the writes.
void saveIngredientLines(store::Store& store, const QString& recipeId, const QStringList& lines,
                         std::function<void()> done = {});
// Throws "Invalid recipe tag data" or "Failed to create recipe tag".
QString addRecipeTag(store::Store& store, const QString& recipeId, const QString& tag);
void removeRecipeTag(store::Store& store, const QString& tagId);
// Throws "Invalid image data" or "Failed to create image".
QString addImage(store::Store& store, const QString& relation, const QString& relationId,
                 const QString& image, double sortOrder = 0);
bool updateImage(store::Store& store, const QString& imageId, const store::Values& columns);
void removeImage(store::Store& store, const QString& imageId);

// True when a text fits a short-text column: 1 to 1000 UTF-16 code units.
inline bool isShortText(const QString& text)
{
    return !text.isEmpty() && text.size() <= 1000;
}

} // namespace pantrel::recipes
