#pragma once
// Showing a recipe's lines for another number of servings, and in another measurement system.
#include "line_language.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace pantrel::recipes {

// The line for `to` servings of a recipe written for `from`: "{amount} {unit} {name}
// ({description})". Lines without an amount (headings, to-taste lines), a zero amount, and
// equal or non-positive servings come back unchanged.
QString scaleIngredientLine(const QString& line, double from, double to);
// The same for a line read in `language`: its unit prints in that language ("3 EL Olivenöl").
QString scaleIngredientLine(const QString& line, double from, double to, LineLanguage language);

// The first run of ASCII digits of a servings text ("Serves 8" -> 8, "4-6" -> 4).
std::optional<int> parseServings(const QString& servingsText);

// The "pantrel-measurement-system" preference.
enum class MeasurementSystem { Original, Metric, Imperial };
// "metric" and "imperial"; anything else (absent included) is Original.
MeasurementSystem measurementSystemFromPreference(const QString& value);
QString measurementSystemName(MeasurementSystem system);

// The line rewritten in the chosen system, in the same form as a scaled line. Metric turns
// cups, fluid ounces, pints, quarts and gallons into ml (L from 1000 ml), ounces and pounds
// into g (kg from 1000 g) and inches into cm; imperial turns ml and L into cups (from 60 ml)
// or tbsp/tsp, g and kg into oz (lb from 454 g) and cm into inches. Teaspoons, tablespoons,
// counts, lines without an amount and Original come back unchanged.
QString convertIngredientLine(const QString& line, MeasurementSystem system);
QString convertIngredientLine(const QString& line, MeasurementSystem system, LineLanguage language);

// Scaling then conversion in one step, as the recipe view shows a line.
QString displayIngredientLine(const QString& line, double from, double to,
                              MeasurementSystem system);
QString displayIngredientLine(const QString& line, double from, double to, MeasurementSystem system,
                              LineLanguage language);
// Each of a recipe's lines as displayIngredientLine shows it, in the languages
// recipeLineLanguages decides for them.
QStringList displayRecipeLines(const QStringList& lines, double from, double to,
                               MeasurementSystem system);

} // namespace pantrel::recipes
