#pragma once
// The three extraction strategies, tried in this order by extractRecipeFromHtml.
#include "import/extract/extracted_recipe.h"
#include "import/html/html_document.h"

#include <optional>
#include <stdexcept>

namespace pantrel::import::detail {

// A JSON-LD recipe whose name is no text (an object without a value, true): the page gives
// nothing.
struct ShapeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Nothing when the page has no JSON-LD recipe node; throws ShapeError on a name that is no
// text.
std::optional<ExtractedRecipe> fromJsonLd(const html::Document& doc);
std::optional<ExtractedRecipe> fromMicrodata(const html::Document& doc);
std::optional<ExtractedRecipe> fromPageStructure(const html::Document& doc);

} // namespace pantrel::import::detail
