#pragma once
// Reading one recipe out of a web page: JSON-LD first, then microdata, then the page's
// own structure. Every failure is "nothing"; callers word it themselves.
#include "import/extract/extracted_recipe.h"

#include <QByteArray>
#include <QJsonObject>
#include <optional>

namespace pantrel::import {

// Text that is already decoded.
std::optional<ExtractedRecipe> extractRecipeFromHtml(const QString& html);
// A page's bytes as they arrived; their encoding is decided here, once (byte order mark,
// `transportCharset` from the HTTP answer's Content-Type, a meta charset, else UTF-8 when
// valid and windows-1252 otherwise).
std::optional<ExtractedRecipe> extractRecipeFromHtml(const QByteArray& page);
std::optional<ExtractedRecipe> extractRecipeFromHtml(const QByteArray& page,
                                                     const QByteArray& transportCharset);

// The record under the field names the extension message also uses.
QJsonObject toJson(const ExtractedRecipe& recipe);
std::optional<ExtractedRecipe> extractedRecipeFromJson(const QJsonObject& json);

} // namespace pantrel::import
