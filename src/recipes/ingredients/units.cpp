/*
 * Holds the unit vocabulary as a table of canonical units with their factors, plus hashes for
 * lookup, accepted spellings and plurals. Text from a line goes through normalizeUnit() or
 * unitAlias() to a canonical unit; findUnit() and toBaseQuantity() accept just that form, and
 * pluralizeUnit() turns it into a printed word. The tables are built on first use and stay
 * unchanged afterwards, which keeps the pointers from findUnit() valid. A new unit needs a table
 * row and, as far as they apply, entries in buildAliases() and buildPlurals().
 */
#include "units.h"

#include <QHash>

namespace pantrel::recipes {

namespace {

std::vector<UnitInfo> buildUnitTable()
{
    // Volumes are US measures in millilitres and weights are in grams, so amounts in different
    // units can be added: 3 tsp are 3 x 4.929 = 14.787 ml, exactly 1 tbsp, and 16 oz are 453.592
    // g, exactly 1 lb.
    std::vector<UnitInfo> table = {
        {QStringLiteral("tsp"), 4.929, QStringLiteral("ml"), QStringLiteral("volume")},
        {QStringLiteral("tbsp"), 14.787, QStringLiteral("ml"), QStringLiteral("volume")},
        {QStringLiteral("cup"), 236.588, QStringLiteral("ml"), QStringLiteral("volume")},
        {QStringLiteral("fl oz"), 29.574, QStringLiteral("ml"), QStringLiteral("volume")},
        {QStringLiteral("pint"), 473.176, QStringLiteral("ml"), QStringLiteral("volume")},
        {QStringLiteral("quart"), 946.353, QStringLiteral("ml"), QStringLiteral("volume")},
        {QStringLiteral("gallon"), 3785.41, QStringLiteral("ml"), QStringLiteral("volume")},
        {QStringLiteral("ml"), 1, QStringLiteral("ml"), QStringLiteral("volume")},
        {QStringLiteral("L"), 1000, QStringLiteral("ml"), QStringLiteral("volume")},
        {QStringLiteral("oz"), 28.3495, QStringLiteral("g"), QStringLiteral("weight")},
        {QStringLiteral("lb"), 453.592, QStringLiteral("g"), QStringLiteral("weight")},
        {QStringLiteral("g"), 1, QStringLiteral("g"), QStringLiteral("weight")},
        {QStringLiteral("kg"), 1000, QStringLiteral("g"), QStringLiteral("weight")},
    };
    for (const char* unit :
         {"piece", "slice", "clove", "head",  "bulb",   "bunch",  "sprig",  "stalk",
          "rib",   "leaf",  "knob",  "wedge", "strip",  "fillet", "breast", "thigh",
          "leg",   "round", "can",   "jar",   "bottle", "pkg",    "box",    "bag",
          "stick", "bar",   "cube",  "sheet", "ear",    "rack",   "tin",    "handful"})
        table.push_back(
            {QString::fromLatin1(unit), 1, QStringLiteral("count"), QStringLiteral("count")});
    // These count as one base unit each, like the pieces above, but their category keeps them
    // apart from countable items.
    for (const char* unit : {"pinch", "dash", "drop"})
        table.push_back(
            {QString::fromLatin1(unit), 1, QStringLiteral("count"), QStringLiteral("special")});
    // Factor 0 makes whatever amount stands before these units 0 in toBaseQuantity(), so they add
    // nothing to a sum.
    for (const char* unit : {"to-taste", "as-needed"})
        table.push_back(
            {QString::fromLatin1(unit), 0, QStringLiteral("count"), QStringLiteral("special")});
    // Lengths share the base unit "count": a stick of cinnamon and "5 cm" of ginger are both
    // counted pieces on a grocery list; the factor only relates inches to centimetres.
    table.push_back({QStringLiteral("cm"), 1, QStringLiteral("count"), QStringLiteral("length")});
    table.push_back(
        {QStringLiteral("inch"), 2.54, QStringLiteral("count"), QStringLiteral("length")});
    // "in" has its own row for callers that look it up directly; the alias table maps the spelling
    // "in" to "inch", so normalized lines carry "inch".
    table.push_back(
        {QStringLiteral("in"), 2.54, QStringLiteral("count"), QStringLiteral("length")});
    // Written in the other languages' lines only: decilitres and centilitres, tubs (of
    // cream, yoghurt) and glasses as measures.
    table.push_back({QStringLiteral("dl"), 100, QStringLiteral("ml"), QStringLiteral("volume")});
    // "dl", "cl", "tub" and "glass" have no entry in buildAliases(); normalizeUnit() hands these
    // exact spellings back as they are, and findUnit() then knows them.
    table.push_back({QStringLiteral("cl"), 10, QStringLiteral("ml"), QStringLiteral("volume")});
    for (const char* unit : {"tub", "glass"})
        table.push_back(
            {QString::fromLatin1(unit), 1, QStringLiteral("count"), QStringLiteral("count")});
    return table;
}

// Maps each canonical unit to its table entry. The pointers refer to elements of the static
// vector, so that vector must never grow or be rebuilt once the index exists.
QHash<QString, const UnitInfo*> buildUnitIndex()
{
    QHash<QString, const UnitInfo*> index;
    for (const UnitInfo& info : unitTable())
        index.insert(info.unit, &info);
    return index;
}

// Maps spellings to canonical units. Keys are case-sensitive because "t" and "T" mean different
// spoons, so capitalised variants such as "Cup" need entries of their own for unitAlias().
QHash<QString, QString> buildAliases()
{
    QHash<QString, QString> aliases;
    const auto add = [&aliases](const char* unit, std::initializer_list<const char*> spellings) {
        for (const char* spelling : spellings)
            aliases.insert(QString::fromUtf8(spelling), QString::fromLatin1(unit));
    };
    // Spellings with a final point, such as "tsp.", serve unitAlias(), which strips nothing;
    // normalizeUnit() removes the point before it looks.
    add("tsp", {"teaspoon", "teaspoons", "tsp", "tsps", "t", "ts", "tsp."});
    add("tbsp",
        {"tablespoon", "tablespoons", "tbsp", "tbsps", "tb", "tbs", "tbl", "T", "Tbsp", "tbsp."});
    add("cup", {"cup", "cups", "c", "C", "Cup"});
    add("fl oz", {"fluid ounce", "fluid ounces", "fl oz", "fl. oz", "fl. oz."});
    add("pint", {"pint", "pints", "pt"});
    add("quart", {"quart", "quarts", "qt"});
    add("gallon", {"gallon", "gallons", "gal"});
    add("ml", {"milliliter", "milliliters", "millilitre", "millilitres", "ml", "mL"});
    add("L", {"liter", "liters", "litre", "litres", "L"});
    add("oz", {"ounce", "ounces", "oz", "oz."});
    add("lb", {"pound", "pounds", "lb", "lbs", "lb.", "lbs.", "#"});
    add("g", {"gram", "grams", "g", "gm", "gr"});
    add("kg", {"kilogram", "kilograms", "kg", "Kg", "kilo", "kilos"});
    add("piece", {"piece", "pieces", "pc", "pcs"});
    add("pkg", {"package", "packages", "pkg", "pack", "packs"});
    add("box", {"box", "boxes"});
    add("bunch", {"bunch", "bunches"});
    add("leaf", {"leaf", "leaves"});
    add("pinch", {"pinch", "pinches"});
    add("dash", {"dash", "dashes"});
    add("cm", {"cm", "centimeter", "centimeters"});
    add("inch", {"inch", "inches", "in", "\""});
    // Units whose plural is just an added "s" get both forms here; irregular ones such as "leaves"
    // and "boxes" are listed above.
    for (const char* unit : {"slice",  "clove",  "head", "sprig", "stalk",   "rib",   "drop",
                             "ear",    "rack",   "bulb", "knob",  "wedge",   "strip", "fillet",
                             "breast", "thigh",  "leg",  "round", "handful", "can",   "tin",
                             "jar",    "bottle", "bag",  "stick", "bar",     "cube",  "sheet"}) {
        const QString canonical = QString::fromLatin1(unit);
        aliases.insert(canonical, canonical);
        aliases.insert(canonical + u's', canonical);
    }
    return aliases;
}

const QHash<QString, QString>& unitAliases()
{
    static const QHash<QString, QString> aliases = buildAliases();
    return aliases;
}

// Holds only units that change after an amount above 1. Abbreviations such as "tbsp", "oz" and
// "kg" are left out, and pluralizeUnit() then prints them as they are.
QHash<QString, QString> buildPlurals()
{
    QHash<QString, QString> plurals;
    for (const char* unit :
         {"clove",   "slice", "piece",  "head",   "bulb",  "sprig", "stalk", "rib",  "knob",
          "wedge",   "strip", "fillet", "breast", "thigh", "leg",   "round", "can",  "jar",
          "bottle",  "bag",   "stick",  "bar",    "cube",  "sheet", "ear",   "rack", "tin",
          "handful", "drop",  "cup",    "pint",   "quart", "gallon"}) {
        const QString singular = QString::fromLatin1(unit);
        plurals.insert(singular, singular + u's');
    }
    plurals.insert(QStringLiteral("bunch"), QStringLiteral("bunches"));
    plurals.insert(QStringLiteral("leaf"), QStringLiteral("leaves"));
    plurals.insert(QStringLiteral("box"), QStringLiteral("boxes"));
    plurals.insert(QStringLiteral("pinch"), QStringLiteral("pinches"));
    plurals.insert(QStringLiteral("dash"), QStringLiteral("dashes"));
    plurals.insert(QStringLiteral("inch"), QStringLiteral("inches"));
    return plurals;
}

const QHash<QString, QString>& unitPlurals()
{
    static const QHash<QString, QString> plurals = buildPlurals();
    return plurals;
}

} // namespace

const std::vector<UnitInfo>& unitTable()
{
    static const std::vector<UnitInfo> table = buildUnitTable();
    return table;
}

// The hash is keyed by QString, hence the copy of the view. Aliases are not resolved here: "cup"
// is found, "cups" gives nullptr.
const UnitInfo* findUnit(QStringView canonical)
{
    static const QHash<QString, const UnitInfo*> index = buildUnitIndex();
    const auto it = index.constFind(canonical.toString());
    return it == index.constEnd() ? nullptr : it.value();
}

std::optional<QString> unitAlias(QStringView spelling)
{
    const auto& aliases = unitAliases();
    const auto it = aliases.constFind(spelling.toString());
    if (it == aliases.constEnd())
        return std::nullopt;
    return it.value();
}

// Never fails: an unknown spelling comes back without its trailing points, and text made only of
// points comes back empty. Callers that must know whether the unit exists have to ask findUnit().
QString normalizeUnit(const QString& spelling)
{
    qsizetype end = spelling.size();
    while (end > 0 && spelling.at(end - 1) == u'.')
        --end;
    const QString stripped = spelling.left(end);
    // Lower case goes first so that "Cups." is stripped to "Cups", looked up as "cups" and becomes
    // "cup". Surrounding spaces are ignored in this lookup only.
    if (auto unit = unitAlias(stripped.toLower().trimmed()))
        return *unit;
    // Needed for aliases that exist only with a capital: "L" fails above as "l" and is found here.
    if (auto unit = unitAlias(stripped))
        return *unit;
    return stripped;
}

// Expects a canonical unit, so normalize first: 2 "cup" gives 2 x 236.588 = 473.176 ml, while 2
// "cups" gives nullopt. The category is passed along because "count" as base unit also covers
// lengths: 2 "inch" gives 5.08 with category "length".
std::optional<BaseQuantity> toBaseQuantity(std::optional<double> quantity,
                                           const std::optional<QString>& unit)
{
    if (!quantity || !unit)
        return std::nullopt;
    const UnitInfo* info = findUnit(*unit);
    if (!info)
        return std::nullopt;
    return BaseQuantity{*quantity * info->factor, info->siUnit, info->category};
}

QString pluralizeUnit(const QString& unit, double quantity)
{
    // Fractions and zero stay singular: 0.5 gives "cup", 1.5 gives "cups".
    if (quantity <= 1)
        return unit;
    return unitPlurals().value(unit, unit);
}

bool isSilentUnit(QStringView unit)
{
    return unit == u"to-taste" || unit == u"as-needed";
}

} // namespace pantrel::recipes
