#pragma once
// schema.org nutrition as one short text in a fixed order with readable labels: "Calories:
// 320 kcal, Fat: 12 g, Carbohydrates: 40 g, Protein: 9 g".
#include <QString>
#include <functional>
#include <optional>

namespace pantrel::import {

// The text of a NutritionInformation's properties, in this order: servingSize, calories,
// fatContent, saturatedFatContent, transFatContent, unsaturatedFatContent,
// cholesterolContent, sodiumContent, carbohydrateContent, fiberContent, sugarContent,
// proteinContent. `valueOf` gives a property's text as the page wrote it, or nothing. Each
// value is cleaned, made one line, and loses a label it repeats ("Calories 415" is "415");
// empty values are left out. Nothing when no value is left.
std::optional<QString>
nutritionText(const std::function<std::optional<QString>(const char* property)>& valueOf);

// A page that writes its nutrition as plain text: that text cleaned and made one line;
// nothing when empty.
std::optional<QString> nutritionNote(const QString& text);

} // namespace pantrel::import
