#pragma once
// The row values written when items are added to a list.
#include "planning/groceries/merging/grocery_types.h"

namespace pantrel::planning {

// Numbers as stored in rows: the shortest decimal text that reads back as the same double,
// integers without a point ("2", "0.5", "0.3333333333333333").
QString shortestNumberText(double value);

// The row for one recipe line (list id, ids and check state are the caller's). The line is
// read on its own, as a list reads it (recipes::parseIngredientAnyLanguage), and keyed and
// placed in its language. Empty when the item name is empty or longer than 1000 characters
// (the line is skipped).
std::optional<GroceryRow> groceryRowFromRecipeLine(const QString& line, const QString& recipeId,
                                                   const QString& recipeName,
                                                   const AisleLookup& lookup);
// The same for a line whose language is known: a recipe's lines are read in the languages
// recipes::recipeLineLanguages decides over all of them.
std::optional<GroceryRow> groceryRowFromRecipeLine(const QString& line,
                                                   recipes::LineLanguage language,
                                                   const QString& recipeId,
                                                   const QString& recipeName,
                                                   const AisleLookup& lookup);

// The row for text typed by hand, with the aisle chosen in the add row (empty: detect
// from the parsed name). Empty for blank text or text longer than 1000 characters.
std::optional<GroceryRow> groceryRowFromTypedText(const QString& text, const QString& chosenAisle,
                                                  const AisleLookup& lookup);

} // namespace pantrel::planning
