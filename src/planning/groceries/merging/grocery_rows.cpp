/*
 * Turns recipe lines and hand-typed text into the grocery rows that are stored. Recipe lines are
 * split by the ingredient parser, then keyed and given an aisle in the language they were read in.
 * Typed text is kept whole and parsed just to find an aisle when none was chosen. Both paths
 * return nothing for blank or overlong names, and both take the aisle from the caller's lookup, or
 * from the built-in detection when the lookup is empty.
 */
#include "planning/groceries/merging/grocery_rows.h"

#include "planning/groceries/aisles/aisle_detection.h"
#include "planning/groceries/aisles/item_name_normalizer.h"
#include "recipes/ingredients/ingredient.h"

#include <charconv>
#include <cmath>

namespace pantrel::planning {
namespace {

constexpr qsizetype kMaxItemLength = 1000;

QString lookupWith(const AisleLookup& lookup, const QString& name, recipes::LineLanguage language)
{
    return lookup ? lookup(name, language) : detectAisle(name, language);
}

} // namespace

QString shortestNumberText(double value)
{
    // Infinity and NaN have no decimal digits, so they bypass the fixed notation below.
    if (!std::isfinite(value))
        return QString::number(value);
    if (value == 0)
        return QStringLiteral("0"); // also for -0
    // Fixed notation spells out every zero: the smallest doubles need about 326 characters and the
    // largest 309 digits, so 400 holds any finite value.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

std::optional<GroceryRow> groceryRowFromRecipeLine(const QString& line, const QString& recipeId,
                                                   const QString& recipeName,
                                                   const AisleLookup& lookup)
{
    return groceryRowFromRecipeLine(line, recipes::detectLineLanguage(line), recipeId, recipeName,
                                    lookup);
}

std::optional<GroceryRow> groceryRowFromRecipeLine(const QString& line,
                                                   recipes::LineLanguage language,
                                                   const QString& recipeId,
                                                   const QString& recipeName,
                                                   const AisleLookup& lookup)
{
    const recipes::ParsedIngredient parsed = recipes::parseIngredient(line, language);
    // A line in which the parser finds no name is kept whole as the item.
    const QString item = parsed.name.isEmpty() ? line : parsed.name;
    // A blank line would make a nameless row that no one can read or rename.
    if (item.trimmed().isEmpty() || item.size() > kMaxItemLength)
        return std::nullopt;

    GroceryRow row;
    row.item = item;
    row.normalizedItem = normalizeItemName(item, parsed.language);
    // With 0.5 and "cup", amount becomes "0.5" and quantity "0.5 cup"; without a parsed quantity
    // both stay unset, though the unit is still stored.
    if (parsed.quantity) {
        const QString amount = shortestNumberText(*parsed.quantity);
        row.amount = amount;
        row.quantity = parsed.unit ? amount + u' ' + *parsed.unit : amount;
    }
    row.unit = parsed.unit;
    row.aisle = lookupWith(lookup, item, parsed.language);
    row.isChecked = false;
    row.recipeId = recipeId;
    row.recipeName = recipeName;
    return row;
}

std::optional<GroceryRow> groceryRowFromTypedText(const QString& text, const QString& chosenAisle,
                                                  const AisleLookup& lookup)
{
    const QString item = text.trimmed();
    if (item.isEmpty() || item.size() > kMaxItemLength)
        return std::nullopt;
    GroceryRow row;
    row.item = item;
    if (!chosenAisle.isEmpty()) {
        row.aisle = chosenAisle;
    } else {
        // The parse serves the aisle alone. An amount in the text stays in the item, where
        // rowAmount reads it later.
        const recipes::ParsedIngredient parsed = recipes::parseIngredientAnyLanguage(item);
        row.aisle = lookupWith(lookup, parsed.name.isEmpty() ? item : parsed.name, parsed.language);
    }
    return row;
}

} // namespace pantrel::planning
