/*
 * Turns nutrition data into one line of text. nutritionText walks a fixed table, asks the caller
 * for each property, cleans the answer and joins what remains as "label: value" pairs.
 * nutritionNote applies the same cleaning to free text, for callers whose lookup found no
 * properties.
 */
#include "import/extract/nutrition.h"

#include "import/extract/clean_text.h"

#include <QStringList>
#include <iterator>

namespace pantrel::import {

namespace {

struct Fact {
    const char* property;
    const char* label;
};

// The order of the rows is the order of the output.
constexpr Fact kFacts[] = {
    {"servingSize", "Serving size"},
    {"calories", "Calories"},
    {"fatContent", "Fat"},
    {"saturatedFatContent", "Saturated fat"},
    {"transFatContent", "Trans fat"},
    {"unsaturatedFatContent", "Unsaturated fat"},
    {"cholesterolContent", "Cholesterol"},
    {"sodiumContent", "Sodium"},
    {"carbohydrateContent", "Carbohydrates"},
    {"fiberContent", "Fiber"},
    {"sugarContent", "Sugar"},
    {"proteinContent", "Protein"},
};

// "Calories 415" and "Calories: 415" say "415" under the label "Calories".
QString withoutLabel(const QString& value, const QString& label)
{
    if (value.size() <= label.size() || !value.startsWith(label, Qt::CaseInsensitive))
        return value;
    // The label must end at a colon or space, so "Fat" is not cut from "Fatty acids 3 g".
    const QChar next = value[label.size()];
    if (next != u':' && !next.isSpace())
        return value;
    // For "Calories: 415" start moves from 8 past the colon and the space to 10, leaving "415".
    qsizetype start = label.size();
    while (start < value.size() && (value[start] == u':' || value[start].isSpace()))
        ++start;
    return start < value.size() ? value.mid(start) : value;
}

} // namespace

std::optional<QString>
nutritionText(const std::function<std::optional<QString>(const char* property)>& valueOf)
{
    QStringList parts;
    for (const Fact& fact : kFacts) {
        const auto raw = valueOf(fact.property);
        if (!raw)
            continue;
        const QString label = QLatin1String(fact.label);
        // Cleaning comes first because the label is matched at the very start of the value.
        const QString value = withoutLabel(singleLineText(cleanText(*raw)), label);
        if (!value.isEmpty())
            parts << label + QLatin1String(": ") + value;
    }
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(QLatin1String(", "));
}

std::optional<QString> nutritionNote(const QString& text)
{
    const QString note = singleLineText(cleanText(text));
    return note.isEmpty() ? std::nullopt : std::optional<QString>(note);
}

} // namespace pantrel::import
