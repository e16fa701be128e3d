#pragma once
// The unit vocabulary of ingredient lines: canonical units with their base-unit factors,
// the accepted spellings, and the plural forms printed after an amount above one.
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace pantrel::recipes {

struct UnitInfo {
    QString unit;     // canonical spelling, e.g. "tsp", "cup", "clove", "to-taste"
    double factor;    // base units in one unit (0 for "to-taste" and "as-needed")
    QString siUnit;   // "ml", "g" or "count"
    QString category; // "volume", "weight", "count", "special" or "length"
};

// Every canonical unit, in table order (tsp, tbsp, cup, ..., cm, inch, in).
const std::vector<UnitInfo>& unitTable();
// The entry of a canonical unit, or nullptr when the text is not one (case-sensitive).
const UnitInfo* findUnit(QStringView canonical);

// The canonical unit of an accepted spelling, compared exactly as written ("t" is tsp,
// "T" is tbsp); nullopt for spellings the alias table does not hold.
std::optional<QString> unitAlias(QStringView spelling);

// A unit spelling reduced to its canonical unit: trailing points removed, then the alias of
// the lower-cased text, else of the text as spelled, else the text itself.
QString normalizeUnit(const QString& spelling);

struct BaseQuantity {
    double quantitySI; // quantity x factor
    QString unitSI;    // "ml", "g" or "count"
    QString category;
};
// The amount in its unit's base unit; nullopt when either part is missing or the unit is not
// in the unit table (such amounts cannot be summed).
std::optional<BaseQuantity> toBaseQuantity(std::optional<double> quantity,
                                           const std::optional<QString>& unit);

// The unit to print after an amount: the plural form when the amount is above 1 and the unit
// has one ("cup" -> "cups"), otherwise the unit unchanged ("tbsp", "g").
QString pluralizeUnit(const QString& unit, double quantity);

// True for "to-taste" and "as-needed": never printed before an ingredient name.
bool isSilentUnit(QStringView unit);

} // namespace pantrel::recipes
