#pragma once
// Downloading a page through the host's HTTP client and extracting its recipe.
#include "import/extract/extracted_recipe.h"

#include <QString>
#include <functional>
#include <optional>

namespace pantrel::host {
class HttpClient;
struct HttpSettings;
} // namespace pantrel::host

namespace pantrel::import {

// Pages are capped and timed: a server that never answers or sends without end gives
// nothing instead of a waiting dialog or a full memory.
host::HttpSettings pageFetchSettings();

// `done` runs exactly once, later on this thread, with the recipe or nothing (malformed or
// refused address, network error, no recipe on the page). The status code is not looked
// at: an error page that carries a recipe still gives it.
void fetchRecipeFromUrl(host::HttpClient& client, const QString& address,
                        std::function<void(std::optional<ExtractedRecipe>)> done);

} // namespace pantrel::import
