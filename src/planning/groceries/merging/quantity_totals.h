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
};

struct QuantityAggregate {
    std::optional<double> quantity;
    std::optional<double> quantitySI;
    std::optional<QString> unit;
    std::optional<QString> unitSI;
    bool mixedUnits = false;
    std::vector<RowAmount> rows; // the rows' own amounts, kept when mixedUnits
};

// The row parsed again: "{amount} {unit} {item}" when it has an amount, else the item.
RowAmount rowAmount(const GroceryRow& row);

QuantityAggregate aggregateQuantities(const std::vector<RowAmount>& rows);

// "1⅛ cups", "3", "1 cup + 100 g", or empty.
QString formatTotalQuantity(const QuantityAggregate& aggregate);

} // namespace pantrel::planning
