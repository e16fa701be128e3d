#pragma once
// Built-in aisle detection: a table of ingredient names, then keyword rules. Names written in
// German, French, Spanish, Dutch or Italian first meet that language's food table.
#include "recipes/ingredients/line_language.h"

#include <QString>

namespace pantrel::planning {

// Returns one of the default aisle names; never fails ("Miscellaneous" as the fallback).
QString detectAisle(const QString& name);

// The aisle of a name written in `language`: the language's food table first (a phrase, a
// word, or for German and Dutch the last part of a compound: "Olivenöl" ends in "Öl"), then
// the English detection above. English gives detectAisle(name), except that a name it leaves
// in "Miscellaneous" is looked up in the other languages' food tables ("Olivenöl").
QString detectAisle(const QString& name, recipes::LineLanguage language);

// Sizes of the built-in tables (the detection depends on their full order).
int builtInAisleNameCount();
int keywordRuleCount();

} // namespace pantrel::planning
