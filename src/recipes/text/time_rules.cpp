#include "time_rules.h"

#include "text_patterns.h"

#include <cmath>

namespace pantrel::recipes {

using detail::compileTextPattern;

namespace {

// Numbers are read whole, decimals included, and never from the middle of another number:
// "1.5 hours" is an hour and a half, not the "5 hours" after the point.
#define PANTREL_NUMBER R"((?<![0-9.])([0-9]+(?:\.[0-9]+)?))"

struct TimePatterns {
    QRegularExpression isoAnywhere = compileTextPattern(
        "pt(?:" PANTREL_NUMBER "h(?:" PANTREL_NUMBER "m)?|" PANTREL_NUMBER "m)", false);
    QRegularExpression isoAtStart = compileTextPattern(
        "^(?:" PANTREL_NUMBER "h(?:" PANTREL_NUMBER "m)?|" PANTREL_NUMBER "m)", false);
    QRegularExpression hours =
        compileTextPattern(PANTREL_NUMBER R"(\s*(?:hours|hour|hrs|hr|h))", false);
    QRegularExpression minutes = compileTextPattern(
        PANTREL_NUMBER R"(\s*(?:minutes|minute|mins|min|m)(?!\s*(?:hours|hour|hrs|hr|h)))", false);
    QRegularExpression digitsOnly = compileTextPattern(R"(^[0-9]+\z)", false);
};

#undef PANTREL_NUMBER

const TimePatterns& patterns()
{
    static const TimePatterns instance;
    return instance;
}

double capturedNumber(const QRegularExpressionMatch& match, int group)
{
    return match.hasCaptured(group) ? match.capturedView(group).toDouble() : 0;
}

// The ISO match's groups: 1 hours with 2 minutes, or 3 minutes alone.
double isoMinutes(const QRegularExpressionMatch& match)
{
    return capturedNumber(match, 1) * 60 + capturedNumber(match, 2) + capturedNumber(match, 3);
}

std::optional<int> positiveMinutes(double minutes)
{
    const double rounded = std::floor(minutes + 0.5);
    if (!(rounded > 0))
        return std::nullopt;
    if (rounded > 1e9) // no recipe takes two thousand years; keep the value representable
        return 1000000000;
    return int(rounded);
}

// "1 hour 20 minutes", "1h30m", "about 1 h"; a bare number counts as minutes.
double wordMinutes(const QString& text)
{
    const TimePatterns& p = patterns();
    double total = 0;
    const QRegularExpressionMatch hours = p.hours.match(text);
    if (hours.hasMatch())
        total += capturedNumber(hours, 1) * 60;
    const QRegularExpressionMatch minutes = p.minutes.match(text);
    if (minutes.hasMatch())
        total += capturedNumber(minutes, 1);
    if (total == 0 && p.digitsOnly.match(text).hasMatch())
        total = text.toDouble();
    return total;
}

} // namespace

std::optional<int> parseMinutes(const QString& input)
{
    const QString text = input.toLower().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const QRegularExpressionMatch iso = patterns().isoAnywhere.match(text);
    if (iso.hasMatch())
        return positiveMinutes(isoMinutes(iso));
    return positiveMinutes(wordMinutes(text));
}

std::optional<int> pickerMinutes(const QString& input)
{
    const QString text = input.toLower().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // Only a "pt" that opens an ISO 8601 time counts as one: "30 minutes (except resting)"
    // holds "pt" inside a word and is read by its words.
    const qsizetype pt = text.indexOf(QLatin1StringView("pt"));
    if (pt >= 0) {
        const QRegularExpressionMatch iso =
            patterns().isoAtStart.match(QStringView(text).mid(pt + 2));
        if (iso.hasMatch())
            return positiveMinutes(isoMinutes(iso));
    }
    return positiveMinutes(wordMinutes(text));
}

std::optional<int> simpleMinutes(const QString& text)
{
    // Imported recipes store their times as "1h 30m" (durationToText) and people write
    // "1 hour 20 minutes": the magazines must sum hours and minutes like the library does, or
    // their time magazines and criteria would ignore most times.
    return parseMinutes(text);
}

} // namespace pantrel::recipes
