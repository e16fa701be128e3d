#include "recipes/cooking/timer_detection.h"

#include "recipes/text/text_patterns.h"
#include "recipes/text/time_words.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace pantrel::recipes {
namespace {

// One expression for every language, compiled once. Alternatives in priority order: hours
// (optionally with minutes), minutes, seconds. A range "25 to 30" counts its first number. Unit
// words must not run into a letter, so "2 heaping" or "3 slices" are no timers.
//
// English reads as it always has; the other languages add what English never writes: their
// own words, decimal commas ("1,5 Stunden"), "1 Std. 30 Min." without "and", and "1 h 30"
// (minutes without a unit after "h"). Where the languages disagree English wins: a dash
// range counts its first number only before another language's unit word ("2-3 Minuten"),
// since "10-15 minutes" and "10-15 min" have always given the "15 minutes" after the dash.
const QRegularExpression& timerExpression()
{
    static const QRegularExpression expression = [] {
        const detail::TimeWords& words = detail::timeWords(std::nullopt);
        const QString hoursX = detail::wordAlternation(words.hours);
        const QString minutesX = detail::wordAlternation(words.minutes);
        const QString secondsX = detail::wordAlternation(words.seconds);
        const QString hoursEn = QStringLiteral("hours|hour|hrs|hr|h");
        const QString minutesEn = QStringLiteral("minutes|minute|mins|min|m");
        const QString secondsEn = QStringLiteral("seconds|second|secs|sec|s");
        const QString anyMinutes = QStringLiteral("(?:%1|%2)(?!\\p{L})").arg(minutesX, minutesEn);
        const QString anyUnit = QStringLiteral("(?:%1|%2|%3|%4|%5|%6)(?!\\p{L})")
                                    .arg(hoursX, minutesX, secondsX, hoursEn, minutesEn, secondsEn);

        const auto number = [](const char* name) {
            return QStringLiteral("(?<%1>\\d+(?:\\.\\d+|,\\d{1,2}(?!\\d))?)")
                .arg(QLatin1String(name));
        };
        const QString to = QStringLiteral("\\d+(?:\\.\\d+|,\\d{1,2}(?!\\d))?");
        const QString rangeTo = QStringLiteral("\\s*to\\s*") + to;
        const QString rangeWord =
            QStringLiteral("\\s+(?:%1)\\s+").arg(detail::wordAlternation(words.ranges)) + to;
        const auto rangeDash = [&to](const QString& unitWords) {
            return QStringLiteral("\\s*[-–]\\s*") + to +
                   QStringLiteral("(?=\\s*(?:%1)(?!\\p{L}))").arg(unitWords);
        };
        const QString joinEn = QStringLiteral("(?:\\s*(?:and|,)\\s*|\\s+(?:%1)\\s+)")
                                   .arg(detail::wordAlternation(words.joins));
        const QString joinX = QStringLiteral("\\.?(?:\\s*(?:and|,)\\s*|\\s+(?:%1)\\s+|\\s*)")
                                  .arg(detail::wordAlternation(words.joins));
        // Minutes written bare after the hours ("1 h 30", "1 heure 15"): under 60, and not
        // the amount of something else.
        const auto bareMinutes = [&anyUnit](const char* name) {
            return QStringLiteral("\\s*(?<%1>[0-5]?\\d)(?!\\d|[.,]\\d|\\s*%2)")
                .arg(QLatin1String(name), anyUnit);
        };

        const QStringList alternatives = {
            // English hour words; "h" alone also takes bare minutes.
            number("hoursEn") +
                QStringLiteral("(?:%1|%2)?\\s*(?:%3)(?!\\p{L})").arg(rangeTo, rangeWord, hoursEn) +
                QStringLiteral("(?:") + joinEn + number("minutesAfterEn") + QStringLiteral("\\s*") +
                anyMinutes + QStringLiteral("|(?<=h)") + bareMinutes("bareAfterEn") +
                QStringLiteral(")?"),
            // Other languages' hour words: minutes may follow without a joining word.
            number("hoursX") +
                QStringLiteral("(?:%1|%2|%3)?\\s*(?:%4)(?!\\p{L})")
                    .arg(rangeTo, rangeWord, rangeDash(hoursX), hoursX) +
                QStringLiteral("(?:") + joinX + number("minutesAfterX") + QStringLiteral("\\s*") +
                anyMinutes + QStringLiteral("|\\.?") + bareMinutes("bareAfterX") +
                QStringLiteral(")?"),
            number("minutes") +
                QStringLiteral("(?:%1|%2|%3)?\\s*").arg(rangeTo, rangeWord, rangeDash(minutesX)) +
                anyMinutes,
            // Seconds never had an English range.
            number("seconds") + QStringLiteral("(?:%1|%2)?\\s*(?:%3|%4)(?!\\p{L})")
                                    .arg(rangeWord, rangeDash(secondsX), secondsX, secondsEn),
        };
        return detail::compileTextPattern(alternatives.join(u'|').toUtf8().constData(), true);
    }();
    return expression;
}

// Times written in words ("eine halbe Stunde", "mezz'ora"), apart from the amounts: every
// amount starts with a digit, which lets that expression skip straight to the digits.
const QRegularExpression& phraseExpression()
{
    static const QRegularExpression expression = detail::compileTextPattern(
        detail::phraseAlternation(detail::timeWords(std::nullopt).phrases).toUtf8().constData(),
        true);
    return expression;
}

// The phrases' hour and minute words alone: literal words, found as fast as digits.
const QRegularExpression& phraseHeadExpression()
{
    static const QRegularExpression expression = detail::compileTextPattern(
        detail::wordAlternation(detail::timePhraseHeads()).toUtf8().constData(), true);
    return expression;
}

const std::map<int, QStringList>& phrases()
{
    return detail::timeWords(std::nullopt).phrases;
}

double numberAt(const QRegularExpressionMatch& match, QStringView group)
{
    return detail::decimalNumber(match.capturedView(group)); // "1,5 Stunden"
}

double secondsOf(const QRegularExpressionMatch& match)
{
    if (match.hasCaptured(u"hoursEn"))
        return numberAt(match, u"hoursEn") * 3600 +
               (numberAt(match, u"minutesAfterEn") + numberAt(match, u"bareAfterEn")) * 60;
    if (match.hasCaptured(u"hoursX"))
        return numberAt(match, u"hoursX") * 3600 +
               (numberAt(match, u"minutesAfterX") + numberAt(match, u"bareAfterX")) * 60;
    if (match.hasCaptured(u"minutes"))
        return numberAt(match, u"minutes") * 60;
    if (match.hasCaptured(u"seconds"))
        return numberAt(match, u"seconds");
    for (const auto& entry : phrases())
        if (match.hasCaptured(QStringLiteral("p%1").arg(entry.first)))
            return entry.first * 60.0;
    return 0;
}

} // namespace

QList<StepTimer> detectTimers(const QString& stepText)
{
    QList<StepTimer> timers;
    const auto collect = [&timers, &stepText](const QRegularExpression& expression) {
        auto it = expression.globalMatch(stepText);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            const int whole = int(std::lround(std::min(secondsOf(match), 1e9)));
            if (whole <= 0)
                continue;
            StepTimer timer;
            timer.text = match.captured(0).trimmed();
            timer.seconds = whole;
            timer.startIndex = match.capturedStart(0);
            timer.endIndex = match.capturedEnd(0);
            timers.append(timer);
        }
    };
    collect(timerExpression());
    const qsizetype amounts = timers.size();
    if (phraseHeadExpression().match(stepText).hasMatch())
        collect(phraseExpression());
    if (timers.size() == amounts)
        return timers;
    // Left to right; a phrase never holds a digit, so it cannot overlap an amount's match.
    std::stable_sort(timers.begin(), timers.end(), [](const StepTimer& a, const StepTimer& b) {
        return a.startIndex < b.startIndex;
    });
    return timers;
}

} // namespace pantrel::recipes
