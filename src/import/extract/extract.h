#pragma once
// Reading one recipe out of a web page: JSON-LD first, then microdata, then the page's
// own structure. Every failure is "nothing"; callers word it themselves.
#include "import/extract/extracted_recipe.h"

#include <QByteArray>
#include <QJsonObject>
#include <optional>

namespace pantrel::import {

std::optional<ExtractedRecipe> extractRecipeFromHtml(const QString& html);
std::optional<ExtractedRecipe> extractRecipeFromHtml(const QByteArray& utf8);

// The record under the field names the extension message also uses.
QJsonObject toJson(const ExtractedRecipe& recipe);
std::optional<ExtractedRecipe> extractedRecipeFromJson(const QJsonObject& json);

} // namespace pantrel::import
