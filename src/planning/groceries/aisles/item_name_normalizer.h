#pragma once
// Turns an ingredient name into the key that learned aisles and grocery grouping use:
// lower case, no parenthesised remarks or preparation words, singular words, sorted.
#include "recipes/ingredients/line_language.h"

#include <QString>
#include <QStringList>

namespace pantrel::planning {

// Returns the key of the name read as English; empty when nothing survives (only stop
// words, signs or parenthesised text).
QString normalizeItemName(const QString& name);

// The key of a name written in `language` (English gives the key above). Other languages
// keep their letters with accents folded ("Möhren" and "Mohren" agree), drop their own
// linking, preparation and stop words and reduce plurals, so "Zwiebel(n)", "Zwiebeln" and
// "Zwiebel, gewürfelt" share one key. Keys only have to agree with each other.
QString normalizeItemName(const QString& name, recipes::LineLanguage language);

// The words of that key in their written order (not sorted): aisle detection reads the
// head word from where the language puts it. English gives the English key's words.
QStringList itemNameWords(const QString& name, recipes::LineLanguage language);

// Lower case with accents and ligatures folded ("Œufs" gives "oeufs", "Soße" "sosse").
QString foldedLowerCase(const QString& text);

} // namespace pantrel::planning
