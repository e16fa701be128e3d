#include "duration.h"

#include "text_patterns.h"

#include <cmath>

namespace pantrel::recipes {

std::optional<QString> durationToText(const QString& value)
{
    if (value.isEmpty())
        return std::nullopt;
    // Days, then an optional "T" (so "P30M" reads as minutes), hours, minutes and seconds.
    // Years, months and weeks are not read: such values stay as they are.
    static const QRegularExpression iso = detail::compileTextPattern(
        R"(^P(?:([0-9]+)D)?T?(?:([0-9]+(?:\.[0-9]+)?)H)?(?:([0-9]+(?:\.[0-9]+)?)M)?(?:([0-9]+(?:\.[0-9]+)?)S)?\z)",
        true);
    // Sites that fill a template with empty fields write "PTH10MS" or "PT1HMS": the parts
    // that carry a number are read; a value with no number at all stays as written.
    static const QRegularExpression broken = detail::compileTextPattern(
        R"(^P(?:([0-9]*)D)?T?(?:([0-9]*(?:\.[0-9]+)?)H)?(?:([0-9]*(?:\.[0-9]+)?)M)?(?:([0-9]*(?:\.[0-9]+)?)S)?\z)",
        true);
    QRegularExpressionMatch match = iso.match(value);
    if (!match.hasMatch()) {
        match = broken.match(value);
        bool anyNumber = false;
        for (int group = 1; group <= 4; ++group)
            anyNumber = anyNumber || !match.capturedView(group).isEmpty();
        if (!match.hasMatch() || !anyNumber)
            return value;
    }
    const auto number = [&match](int group) {
        return match.hasCaptured(group) ? match.capturedView(group).toDouble() : 0.0;
    };
    const double total =
        std::floor(number(2) * 60 + number(1) * 24 * 60 + number(3) + number(4) / 60 + 0.5);
    if (!(total > 0))
        return std::nullopt;
    const double hours = std::floor(total / 60);
    const double minutes = total - hours * 60;
    const QString h = QString::number(hours, 'f', 0);
    const QString m = QString::number(minutes, 'f', 0);
    if (hours > 0 && minutes > 0)
        return h + QStringLiteral("h ") + m + u'm';
    if (hours > 0)
        return h + (hours == 1 ? QStringLiteral(" hour") : QStringLiteral(" hours"));
    return m + QStringLiteral(" min");
}

} // namespace pantrel::recipes
