#pragma once
// Turning an imported record into recipes, ingredients, recipeTags and images rows.
#include "formats/paprika/archive_recipe.h"
#include "import/engine/import_options.h"
#include "import/extract/extracted_recipe.h"
#include "store/schema.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace pantrel::store {
class Store;
}

namespace pantrel::import {

// Downloads one image for the web image task: the body on a 2xx answer, nothing otherwise.
// `done` runs exactly once, later.
using ImageDownloader = std::function<void(const QString& address,
                                           std::function<void(std::optional<QByteArray>)> done)>;

// An archive recipe made ready for the store: the checked title, the recipe row with its
// method markup, the lines and tags that fit, and the photo already compressed. Making it
// is the slow part of an insertion (Markdown, decoding and encoding a photo) and needs no
// store, so it may run on any thread; writing it is quick.
struct PreparedArchiveRecipe {
    QString title;           // trimmed when the option asks for it
    QString failure;         // the log line when the recipe fails before any write
    store::Values values;    // the recipes row
    QStringList ingredients; // only lines and tags a row can hold
    QStringList categories;
    enum class Photo { None, Ready, Failed } photo = Photo::None;
    QString image; // the compressed data address, small enough for one write
};

// Thread-safe; never throws.
PreparedArchiveRecipe prepareArchiveRecipe(const ArchiveRecipe& recipe,
                                           const ImportOptions& options);

// Writes a prepared recipe on the store's thread. The new recipe's id, or nothing when the
// recipe failed (the reason is logged). The recipe's rows form one batch of their own, the
// image another, so a refused write never takes other recipes' rows with it. Never throws.
std::optional<QString> writeArchiveRecipe(store::Store& store, const PreparedArchiveRecipe& recipe);

// prepareArchiveRecipe and writeArchiveRecipe in one go, on the store's thread.
std::optional<QString> insertArchiveRecipe(store::Store& store, const ArchiveRecipe& recipe,
                                           const ImportOptions& options);

// Thrown by insertExtractedRecipe with the text "Failed to create recipe".
struct InsertError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Writes the recipe and returns its id; its images follow in the background, one at a
// time, and never fail the recipe. `imagesDone` (optional) runs when the last is handled.
QString insertExtractedRecipe(store::Store& store, const ExtractedRecipe& recipe,
                              const std::optional<QString>& sourceUrl, const ImportOptions& options,
                              ImageDownloader download, std::function<void()> imagesDone = {});

} // namespace pantrel::import
