/*
 * Reads the amount of each row again, adds the amounts of a group and prints the total. rowAmount
 * prepares the input of aggregateQuantities, whose result formatTotalQuantity turns into text. The
 * aggregation tries its cases from the simplest on: a single row, one common unit, counted things
 * partly without a unit, and one common base unit. When none fits, the rows are kept apart and
 * printed as a joined sum. The order matters, since an earlier case keeps the written unit without
 * any conversion.
 */
#include "planning/groceries/merging/quantity_totals.h"

#include "planning/groceries/merging/grocery_rows.h"
#include "recipes/ingredients/ingredient.h"
#include "recipes/ingredients/quantity.h"
#include "recipes/ingredients/unit_words.h"
#include "recipes/ingredients/units.h"

#include <QStringList>

namespace pantrel::planning {
namespace {

using recipes::findUnit;
using recipes::UnitInfo;

// A quantity and its unit as printed, the unit in the rows' language ("3 EL", "2 tbsp");
// silent units ("to-taste") are left out.
QString amountText(double quantity, const std::optional<QString>& unit,
                   recipes::LineLanguage language)
{
    const QString number = recipes::formatQuantity(quantity);
    // Without a unit to show, the number stands alone.
    if (!unit || unit->isEmpty() || recipes::isSilentUnit(*unit))
        return number;
    if (language == recipes::LineLanguage::English)
        return number + u' ' + recipes::pluralizeUnit(*unit, quantity);
    return number + u' ' + recipes::printedUnit(*unit, language, quantity);
}

// The unit the total is shown in: the most frequent unit among the rows (first met on a
// tie). Only units that convert from the shared base unit qualify: "to-taste" (factor 0)
// would give no finite number, and a "pinch" beside teaspoons would turn millilitres into
// pinches.
std::optional<QString> displayUnit(const std::vector<RowAmount>& rows, const QString& baseUnit)
{
    std::vector<std::pair<QString, int>> counts;
    for (const RowAmount& row : rows) {
        if (!row.unit)
            continue;
        const UnitInfo* info = findUnit(*row.unit);
        if (!info || info->factor <= 0 || info->siUnit != baseUnit)
            continue;
        auto it = std::find_if(counts.begin(), counts.end(),
                               [&](const auto& entry) { return entry.first == *row.unit; });
        if (it == counts.end())
            counts.emplace_back(*row.unit, 1);
        else
            ++it->second;
    }
    if (counts.empty())
        return std::nullopt;
    auto best = counts.begin();
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        // Strictly greater, so the first unit met wins a tie.
        if (it->second > best->second)
            best = it;
    }
    return best->first;
}

} // namespace

RowAmount rowAmount(const GroceryRow& row)
{
    return rowAmount(row, recipes::LineLanguage::English);
}

RowAmount rowAmount(const GroceryRow& row, recipes::LineLanguage language)
{
    QString text = row.item;
    bool numeric = false;
    // A missing amount leaves numeric false, which sends the row down the path that reads the item
    // text by itself.
    const double amount = row.amount ? row.amount->trimmed().toDouble(&numeric) : 0.0;
    if (numeric) {
        // The text is rebuilt for the parser: amount "2", unit "tbsp" and item "olive oil" become
        // "2 tbsp olive oil". Formatting the number again turns an exponent form such as "1e3"
        // into "1000".
        text = shortestNumberText(amount);
        if (row.unit && !row.unit->isEmpty())
            text += u' ' + *row.unit;
        text += u' ' + row.item;
    }
    // The stored amount and canonical unit read as English; an item typed with its amount
    // ("2 EL Olivenöl") in its own language.
    const recipes::ParsedIngredient parsed =
        numeric ? recipes::parseIngredient(text) : recipes::parseIngredient(text, language);
    RowAmount result;
    result.language = language;
    result.quantity = parsed.quantity;
    result.unit = parsed.unit;
    // Amounts without a base quantity leave both SI fields unset, which the aggregation tests for.
    if (const auto base = recipes::toBaseQuantity(parsed.quantity, parsed.unit)) {
        result.quantitySI = base->quantitySI;
        result.unitSI = base->unitSI;
    }
    return result;
}

QuantityAggregate aggregateQuantities(const std::vector<RowAmount>& rows)
{
    QuantityAggregate aggregate;
    if (rows.empty())
        return aggregate;
    aggregate.language = rows[0].language;
    // A lone row passes through unchanged, so its unit is never swapped for another.
    if (rows.size() == 1) {
        aggregate.quantity = rows[0].quantity;
        aggregate.unit = rows[0].unit;
        aggregate.quantitySI = rows[0].quantitySI;
        aggregate.unitSI = rows[0].unitSI;
        return aggregate;
    }

    // Stays empty when no row has a quantity, which keeps "no amount" distinct from a sum of 0.
    // Rows without a quantity are skipped.
    const auto sumOfQuantities = [&]() -> std::optional<double> {
        std::optional<double> sum;
        for (const RowAmount& row : rows) {
            if (row.quantity)
                sum = sum.value_or(0.0) + *row.quantity;
        }
        return sum;
    };

    // One shared unit, or none on every row.
    const bool oneUnit = std::all_of(
        rows.begin(), rows.end(), [&](const RowAmount& row) { return row.unit == rows[0].unit; });
    // Two unset units compare equal, so plain numbers are added here as well: 2 and 1 give 3
    // without a unit. The base quantity is derived from the sum, not added up row by row.
    if (oneUnit) {
        aggregate.quantity = sumOfQuantities();
        aggregate.unit = rows[0].unit;
        if (const auto base = recipes::toBaseQuantity(aggregate.quantity, aggregate.unit)) {
            aggregate.quantitySI = base->quantitySI;
            aggregate.unitSI = base->unitSI;
        }
        return aggregate;
    }

    // Counted things written with and without their unit ("2 cloves" and "1").
    std::optional<QString> sharedUnit;
    bool unitsAgree = true;
    bool someWithoutUnit = false;
    // Finds the one unit used by the rows that have any; a second, different unit clears
    // unitsAgree.
    for (const RowAmount& row : rows) {
        if (!row.unit) {
            someWithoutUnit = true;
        } else if (!sharedUnit) {
            sharedUnit = row.unit;
        } else if (*sharedUnit != *row.unit) {
            unitsAgree = false;
        }
    }
    if (someWithoutUnit && unitsAgree && sharedUnit) {
        const UnitInfo* info = findUnit(*sharedUnit);
        if (info && info->siUnit == QLatin1String("count")) {
            // Bare numbers count as the shared unit, so "2 cloves" and "1" make 3 cloves. This
            // holds only for units based on "count"; a bare 1 beside grams must not become 1 gram.
            aggregate.quantity = sumOfQuantities();
            aggregate.unit = sharedUnit;
            aggregate.unitSI = QStringLiteral("count");
            if (aggregate.quantity)
                aggregate.quantitySI = *aggregate.quantity * info->factor;
            return aggregate;
        }
    }

    // One base unit: sum in it and show the most frequent unit.
    std::optional<QString> baseUnit;
    bool basesAgree = true;
    // Rows without a base unit have no say in whether the bases agree.
    for (const RowAmount& row : rows) {
        if (!row.unitSI)
            continue;
        if (!baseUnit)
            baseUnit = row.unitSI;
        else if (*baseUnit != *row.unitSI)
            basesAgree = false;
    }
    if (baseUnit && basesAgree) {
        double total = 0;
        bool added = false;
        for (const RowAmount& row : rows) {
            if (row.quantitySI) {
                total += *row.quantitySI;
                added = true;
            } else if (row.quantity && *baseUnit == QLatin1String("count")) {
                total += *row.quantity;
                added = true;
            }
        }
        aggregate.unit = displayUnit(rows, *baseUnit);
        aggregate.unitSI = baseUnit;
        if (added && aggregate.unit) {
            // displayUnit returns only units that findUnit knows and whose factor is above 0, so
            // neither the dereference nor the division can fail. A total of 45 shown in a unit of
            // factor 15 reads 3.
            aggregate.quantity = total / findUnit(*aggregate.unit)->factor;
            aggregate.quantitySI = total;
        }
        return aggregate;
    }

    // Nothing is summed here; the rows are copied so that each can be printed in its own unit and
    // language.
    aggregate.mixedUnits = true;
    aggregate.rows = rows;
    return aggregate;
}

QString formatTotalQuantity(const QuantityAggregate& aggregate)
{
    // Must come before the quantity test, because a mixed aggregate has no quantity and would
    // print as empty. Rows without a quantity add no part to the sum.
    if (aggregate.mixedUnits) {
        QStringList parts;
        for (const RowAmount& row : aggregate.rows) {
            if (row.quantity)
                parts.append(amountText(*row.quantity, row.unit, row.language));
        }
        return parts.join(QStringLiteral(" + "));
    }
    if (!aggregate.quantity)
        return QString();
    return amountText(*aggregate.quantity, aggregate.unit, aggregate.language);
}

} // namespace pantrel::planning
