#pragma once
#include <QString>

namespace pantrel::recipes {

// Imported titles without the word "recipe" around them: "Recipe: Pancakes" and
// "Easy Pancake Recipe" become "Pancakes" and "Easy Pancake"; a title that would be left empty
// stays as it was (trimmed).
QString trimRecipeWord(const QString& title);

} // namespace pantrel::recipes
