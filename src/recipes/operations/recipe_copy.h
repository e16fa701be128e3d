#pragma once
// A recipe copied whole (its row, lines, tags and photos) into another owner the device
// holds: a shared space, when a meal is planned there, or the person's own library ("Save to
// my recipes"). The copy has new ids; the original is left as it is.
#include <QByteArray>
#include <QString>
#include <functional>

namespace pantrel::store {
class Store;
}

namespace pantrel::recipes {

// Copies the live recipe into `ownerId` (16 id bytes of a space; empty: the person's own).
// When `reuseByTitle`, a live recipe of that owner with the same title is taken instead of a
// new copy. `done` gets the copy's id, or an empty id when the recipe is not there.
void copyRecipe(store::Store& store, const QString& recipeId, const QByteArray& ownerId,
                bool reuseByTitle, std::function<void(const QString&)> done);

} // namespace pantrel::recipes
