/*
 * Rewrites ingredient lines for another number of servings, another measurement system, or both. A
 * line is parsed, its quantity multiplied by to / from, converted if its unit has a counterpart in
 * the chosen system, rounded to a kitchen-friendly amount and put together again by composeLine.
 * Lines that need no change, or have no usable quantity, come back exactly as written instead of
 * being recomposed. displayRecipeLines settles the languages of all lines together before it
 * handles them one by one; the overloads without a language read the line as English.
 */
#include "scaling.h"

#include "ingredient.h"
#include "unit_words.h"

#include <cmath>

namespace pantrel::recipes {

namespace {

// "{amount} {unit} {name} ({description})": the form of every recomputed line.
// A line read in another language prints its unit in that language, singular or plural for
// the amount; English lines print the canonical unit as they always have.
QString composeLine(const QString& amount, double value, const std::optional<QString>& unit,
                    const ParsedIngredient& parsed)
{
    // The amount arrives as finished text, so the number is passed beside it to choose the
    // singular or plural unit. Absent parts are left out of the list, which keeps the join from
    // producing double spaces.
    QStringList parts{amount};
    if (unit && !isSilentUnit(*unit))
        parts.append(parsed.language == LineLanguage::English
                         ? *unit
                         : printedUnit(*unit, parsed.language, value));
    if (!parsed.name.isEmpty())
        parts.append(parsed.name);
    if (parsed.description)
        parts.append(u'(' + *parsed.description + u')');
    return parts.join(u' ');
}

// Zero or negative servings switch scaling off, which also keeps the callers' to / from away from
// a division by zero. Equal counts switch it off too, so the line is not recomposed for nothing.
bool scalingApplies(double from, double to)
{
    return from > 0 && to > 0 && from != to;
}

// ---- measurement-system conversion ---------------------------------------------------------

struct Amount {
    double value;
    QString unit;
    bool metric; // metric amounts print as decimals, imperial ones with fraction glyphs
};

double roundTo(double value, double step)
{
    // Halves go upward: 112.5 with step 5 is 22.5 steps, taken as 23, giving 115.
    return std::floor(value / step + 0.5) * step;
}

double roundSignificant(double value, int digits)
{
    // The logarithm below needs a positive value.
    if (value <= 0)
        return value;
    // The power of ten that moves the wanted digits in front of the point: 0.0347 with two digits
    // gives 1000, so 34.7 becomes 35 and the result is 0.035.
    const double magnitude = std::pow(10.0, digits - 1 - int(std::floor(std::log10(value))));
    return std::floor(value * magnitude + 0.5) / magnitude;
}

// Grams and millilitres as a cook writes them: whole below 100, the nearest 5 from 100, and
// in the larger unit with three significant figures from 1000.
Amount metricAmount(double value, const QString& small, const QString& large)
{
    double rounded = value >= 100 ? roundTo(value, 5)
                     : value >= 1 ? roundTo(value, 1)
                                  : roundSignificant(value, 2);
    // The rounded value picks the unit, but the large amount is computed from the unrounded one,
    // so that two roundings do not add up: 2344 g is tested as 2345 and printed from 2.344 as 2.34
    // kg.
    if (rounded >= 1000)
        return {roundSignificant(value / 1000, 3), large, true};
    return {rounded, small, true};
}

Amount centimetres(double value)
{
    const double rounded = value >= 100  ? roundTo(value, 5)
                           : value >= 10 ? roundTo(value, 1)
                                         : roundTo(value, 0.5);
    // Half-centimetre steps would turn 0.2 into 0, so a result of zero falls back to two
    // significant figures.
    return {rounded > 0 ? rounded : roundSignificant(value, 2), QStringLiteral("cm"), true};
}

// Imperial amounts land on the fractions measuring cups and spoons carry (eighths and thirds)
// below 10, whole numbers from 10 and the nearest 5 from 100.
Amount imperialAmount(double value, const QString& unit)
{
    if (value >= 100)
        return {roundTo(value, 5), unit, false};
    if (value >= 10)
        return {roundTo(value, 1), unit, false};
    const double whole = std::floor(value);
    const double fraction = value - whole;
    double best = 0;
    // The nearest candidate wins, and on a tie the smaller one, because the comparison is strict.
    // The 1.0 at the end lets a fraction carry into the next whole number: 1.97 becomes 2.
    for (double candidate :
         {0.0, 0.125, 0.25, 1.0 / 3, 0.375, 0.5, 0.625, 2.0 / 3, 0.75, 0.875, 1.0}) {
        if (std::abs(fraction - candidate) < std::abs(fraction - best))
            best = candidate;
    }
    const double rounded = whole + best;
    // An amount too small for the first eighth would vanish as 0; it keeps two significant figures
    // instead.
    return {rounded > 0 ? rounded : roundSignificant(value, 2), unit, false};
}

// Returns nullopt when the unit is unknown or has no conversion in this system; the caller then
// keeps the line's own unit.
std::optional<Amount> convertAmount(double quantity, const QString& unit, MeasurementSystem system)
{
    const UnitInfo* info = findUnit(unit);
    if (!info || system == MeasurementSystem::Original)
        return std::nullopt;
    // The factor brings the quantity to millilitres, grams or centimetres, so the thresholds below
    // hold whichever unit the line used.
    const double base = quantity * info->factor;
    if (system == MeasurementSystem::Metric) {
        if (unit == u"cup" || unit == u"fl oz" || unit == u"pint" || unit == u"quart" ||
            unit == u"gallon")
            return metricAmount(base, QStringLiteral("ml"), QStringLiteral("L"));
        if (unit == u"oz" || unit == u"lb")
            return metricAmount(base, QStringLiteral("g"), QStringLiteral("kg"));
        if (unit == u"inch" || unit == u"in")
            return centimetres(base);
        // Spoon measures end up here and stay as they are, as do units that are already metric.
        return std::nullopt;
    }
    if (unit == u"ml" || unit == u"L") {
        // The size of the amount picks the unit: 30 ml lies between 14 and 60 and becomes
        // tablespoons. The findUnit results here and in the weight branch are dereferenced
        // directly, so cup, tbsp, tsp, lb and oz must stay known to findUnit.
        if (base >= 60)
            return imperialAmount(base / findUnit(u"cup")->factor, QStringLiteral("cup"));
        if (base >= 14)
            return imperialAmount(base / findUnit(u"tbsp")->factor, QStringLiteral("tbsp"));
        return imperialAmount(base / findUnit(u"tsp")->factor, QStringLiteral("tsp"));
    }
    if (unit == u"g" || unit == u"kg") {
        if (base >= 454)
            return imperialAmount(base / findUnit(u"lb")->factor, QStringLiteral("lb"));
        return imperialAmount(base / findUnit(u"oz")->factor, QStringLiteral("oz"));
    }
    // 5 cm is 1.97 inches, which imperialAmount rounds to 2.
    if (unit == u"cm")
        return imperialAmount(quantity / 2.54, QStringLiteral("inch"));
    return std::nullopt;
}

QString decimalText(double value)
{
    // Three fixed decimals hide floating-point noise and guarantee a point, so stripping zeros
    // turns "250.000" into "250" and not "25".
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

} // namespace

QString scaleIngredientLine(const QString& line, double from, double to)
{
    return scaleIngredientLine(line, from, to, LineLanguage::English);
}

QString scaleIngredientLine(const QString& line, double from, double to, LineLanguage language)
{
    if (!scalingApplies(from, to))
        return line;
    const ParsedIngredient parsed = parseIngredient(line, language);
    // Without an amount, or with zero, there is nothing to multiply.
    if (!parsed.quantity || *parsed.quantity == 0)
        return line;
    const double value = *parsed.quantity * (to / from);
    return composeLine(formatQuantity(value), value, parsed.unit, parsed);
}

std::optional<int> parseServings(const QString& text)
{
    // Takes the first run of ASCII digits and ignores the rest: "4-6 servings" gives 4. Text
    // without digits, or a number too large for int, gives nullopt.
    qsizetype start = 0;
    while (start < text.size() && !(text.at(start) >= u'0' && text.at(start) <= u'9'))
        ++start;
    qsizetype end = start;
    while (end < text.size() && text.at(end) >= u'0' && text.at(end) <= u'9')
        ++end;
    if (end == start)
        return std::nullopt;
    bool ok = false;
    const int value = QStringView(text).mid(start, end - start).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

MeasurementSystem measurementSystemFromPreference(const QString& value)
{
    if (value == u"metric")
        return MeasurementSystem::Metric;
    if (value == u"imperial")
        return MeasurementSystem::Imperial;
    // Empty or unknown values mean no conversion, which also makes "original" read back correctly.
    return MeasurementSystem::Original;
}

QString measurementSystemName(MeasurementSystem system)
{
    switch (system) {
    case MeasurementSystem::Metric:
        return QStringLiteral("metric");
    case MeasurementSystem::Imperial:
        return QStringLiteral("imperial");
    case MeasurementSystem::Original:
        break;
    }
    return QStringLiteral("original");
}

QString convertIngredientLine(const QString& line, MeasurementSystem system)
{
    // Equal serving counts turn scaling off, leaving only the unit conversion.
    return displayIngredientLine(line, 1, 1, system);
}

QString convertIngredientLine(const QString& line, MeasurementSystem system, LineLanguage language)
{
    return displayIngredientLine(line, 1, 1, system, language);
}

QString displayIngredientLine(const QString& line, double from, double to, MeasurementSystem system)
{
    return displayIngredientLine(line, from, to, system, LineLanguage::English);
}

QStringList displayRecipeLines(const QStringList& lines, double from, double to,
                               MeasurementSystem system)
{
    // One language per line, in the same order, so the index below fits both lists.
    const std::vector<LineLanguage> languages = recipeLineLanguages(lines);
    QStringList shown;
    shown.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        shown.append(
            displayIngredientLine(lines.at(i), from, to, system, languages[std::size_t(i)]));
    return shown;
}

QString displayIngredientLine(const QString& line, double from, double to, MeasurementSystem system,
                              LineLanguage language)
{
    const bool scaling = scalingApplies(from, to);
    if (!scaling && system == MeasurementSystem::Original)
        return line;
    const ParsedIngredient parsed = parseIngredient(line, language);
    if (!parsed.quantity || *parsed.quantity == 0)
        return line;
    // Scaling comes before conversion so that the unit suits the final amount: 500 g halved is 250
    // g, which converts to ounces, while 500 g itself would become pounds.
    const double quantity = *parsed.quantity * (scaling ? to / from : 1);
    if (parsed.unit) {
        if (auto converted = convertAmount(quantity, *parsed.unit, system)) {
            const QString amount = converted->metric ? decimalText(converted->value)
                                                     : formatQuantity(converted->value);
            return composeLine(amount, converted->value, converted->unit, parsed);
        }
    }
    // The unit had no conversion and the amount is unchanged, so the text stays as written.
    if (!scaling)
        return line;
    return composeLine(formatQuantity(quantity), quantity, parsed.unit, parsed);
}

} // namespace pantrel::recipes
