#include "recipes/cooking/timer_detection.h"

#include <QRegularExpression>
#include <cmath>

namespace pantrel::recipes {
namespace {

// Alternatives in priority order: hours (optionally with minutes), minutes, seconds. A
// range "25 to 30" counts its first number. Unit words must not run into a letter, so
// "2 heaping" or "3 slices" are no timers.
const QRegularExpression& timerExpression()
{
    static const QRegularExpression expression = [] {
        const auto number = [](const char* name) {
            return QStringLiteral("(?<%1>\\d+(?:\\.\\d+)?)").arg(QLatin1String(name));
        };
        const QString range = QStringLiteral("(?:\\s*to\\s*\\d+(?:\\.\\d+)?)?");
        const QString hours = QStringLiteral("(?:hours|hour|hrs|hr|h)(?!\\p{L})");
        const QString minutes = QStringLiteral("(?:minutes|minute|mins|min|m)(?!\\p{L})");
        const QString seconds = QStringLiteral("(?:seconds|second|secs|sec|s)(?!\\p{L})");
        const QString pattern =
            number("hours") + range + QStringLiteral("\\s*") + hours +
            QStringLiteral("(?:\\s*(?:and|,)\\s*") + number("extra") + QStringLiteral("\\s*") +
            minutes + QStringLiteral(")?|") + number("minutes") + range + QStringLiteral("\\s*") +
            minutes + QStringLiteral("|") + number("seconds") + QStringLiteral("\\s*") + seconds;
        QRegularExpression compiled(pattern, QRegularExpression::CaseInsensitiveOption);
        compiled.optimize();
        return compiled;
    }();
    return expression;
}

double numberAt(const QRegularExpressionMatch& match, QStringView group)
{
    const QStringView text = match.capturedView(group);
    return text.isEmpty() ? 0.0 : text.toDouble();
}

} // namespace

QList<StepTimer> detectTimers(const QString& stepText)
{
    QList<StepTimer> timers;
    auto it = timerExpression().globalMatch(stepText);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        double seconds = 0;
        if (match.hasCaptured(u"hours"))
            seconds = numberAt(match, u"hours") * 3600 + numberAt(match, u"extra") * 60;
        else if (match.hasCaptured(u"minutes"))
            seconds = numberAt(match, u"minutes") * 60;
        else
            seconds = numberAt(match, u"seconds");
        const int whole = int(std::lround(std::min(seconds, 1e9)));
        if (whole <= 0)
            continue;
        StepTimer timer;
        timer.text = match.captured(0).trimmed();
        timer.seconds = whole;
        timer.startIndex = match.capturedStart(0);
        timer.endIndex = match.capturedEnd(0);
        timers.append(timer);
    }
    return timers;
}

} // namespace pantrel::recipes
