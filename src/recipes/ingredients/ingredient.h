#pragma once
// Ingredient lines are stored as free text; every feature that needs an amount, a unit or a
// name derives it here, on demand. Parsing never fails: at worst the whole line is the name.
#include "line_language.h"
#include "quantity.h"
#include "units.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace pantrel::recipes {

struct ParsedIngredient {
    std::optional<double> quantity;      // in the line's own unit; a range gives its upper end
    std::optional<double> quantitySI;    // quantity x the unit's factor
    std::optional<QString> unit;         // canonical unit (a key of unitTable())
    std::optional<QString> unitSI;       // "ml", "g" or "count"
    std::optional<QString> unitCategory; // "volume", "weight", "count", "special", "length"
    QString name;                        // first letter upper-cased; headings as typed
    std::optional<QString> description;  // the text after the first comma of the name part
    QString original;                    // the trimmed input line
    QStringList alternatives;            // substitutes split off with " / " or " or "; empty: none
    std::optional<QString> notes;        // parenthesised and underscored remarks, "; "-joined
    LineLanguage language = LineLanguage::English; // the language the line was read in
};

// The line read as English: the reference reading, whatever the interface language.
ParsedIngredient parseIngredient(const QString& line);
// The line read in `language` (English gives the reading above).
ParsedIngredient parseIngredient(const QString& line, LineLanguage language);
// A line on its own, as a grocery list reads it: in detectLineLanguage(line)'s language.
ParsedIngredient parseIngredientAnyLanguage(const QString& line);

// Section headings such as "For the sauce:" or "Marinade" (the line already trimmed).
bool isHeadingLine(const QString& trimmedLine);

// "Salt, to taste", "Oil for frying", "Pepper as needed": lines without an amount.
bool isToTasteLine(const QString& trimmedLine);

} // namespace pantrel::recipes
