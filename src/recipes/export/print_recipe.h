#pragma once
// Printing the print document through Qt: the HTML goes into a QTextDocument, which the
// print dialog's printer draws.
#include "recipes/export/recipe_export.h"

class QPrinter;
class QTextDocument;

namespace pantrel::recipes {

// Lays out the recipe's print document in `doc`, with its image data decoded into the
// document's resources (scaled to the text width; Qt ignores the style sheet's max-width).
void layoutPrintDocument(const RecipeForExport& recipe, QTextDocument& doc);

// Prints the recipe's document on `printer` (configured by the print dialog).
void printRecipe(const RecipeForExport& recipe, QPrinter& printer);

} // namespace pantrel::recipes
