#pragma once
// Summing the amounts of a merged item's rows and printing the total ("1⅛ cups").
#include "planning/groceries/merging/grocery_types.h"

#include <vector>

namespace pantrel::planning {

// What one row contributes, read again from its amount, unit and item.
struct RowAmount {
    std::optional<double> quantity;
    std::optional<QString> unit;
    std::optional<double> quantitySI;
    std::optional<QString> unitSI;
    recipes::LineLanguage language = recipes::LineLanguage::English; // the item's language
};

struct QuantityAggregate {
    std::optional<double> quantity;
    std::optional<double> quantitySI;
    std::optional<QString> unit;
    std::optional<QString> unitSI;
    bool mixedUnits = false;
    std::vector<RowAmount> rows; // the rows' own amounts, kept when mixedUnits
    // The language the total's unit is printed in: the rows' shared one, else the first's.
    recipes::LineLanguage language = recipes::LineLanguage::English;
};

// The row parsed again: "{amount} {unit} {item}" when it has an amount (the stored unit is
// canonical), else the item read in its language.
RowAmount rowAmount(const GroceryRow& row);
RowAmount rowAmount(const GroceryRow& row, recipes::LineLanguage language);

QuantityAggregate aggregateQuantities(const std::vector<RowAmount>& rows);

// "1⅛ cups", "3", "1 cup + 100 g", or empty; units in the rows' language ("3 EL").
QString formatTotalQuantity(const QuantityAggregate& aggregate);

} // namespace pantrel::planning
