#pragma once
// Storing a recipe that came from the web (the URL dialog, the import page): the import
// preferences as they stand now, images downloaded through the host's HTTP client.
#include "import/engine/import_options.h"
#include "import/extract/extracted_recipe.h"

#include <QString>
#include <optional>

namespace pantrel::frame {
struct Services;
}

namespace pantrel::import {

ImportOptions currentImportOptions(const frame::Services& services);

// The new recipe's id, or nothing when the store refused it (logged).
std::optional<QString> storeWebRecipe(const frame::Services& services,
                                      const ExtractedRecipe& recipe,
                                      const std::optional<QString>& sourceUrl);

} // namespace pantrel::import
