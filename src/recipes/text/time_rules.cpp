#include "time_rules.h"

#include "text_patterns.h"
#include "time_words.h"

#include <cmath>

namespace pantrel::recipes {

using detail::compileTextPattern;

namespace {

// Numbers are read whole, decimals included, and never from the middle of another number:
// "1.5 hours" is an hour and a half, not the "5 hours" after the point.
#define PANTREL_NUMBER R"((?<![0-9.])([0-9]+(?:\.[0-9]+)?))"

// ISO 8601 times and bare numbers read the same in every language.
struct IsoPatterns {
    QRegularExpression isoAnywhere = compileTextPattern(
        "pt(?:" PANTREL_NUMBER "h(?:" PANTREL_NUMBER "m)?|" PANTREL_NUMBER "m)", false);
    QRegularExpression isoAtStart = compileTextPattern(
        "^(?:" PANTREL_NUMBER "h(?:" PANTREL_NUMBER "m)?|" PANTREL_NUMBER "m)", false);
    QRegularExpression digitsOnly = compileTextPattern(R"(^[0-9]+\z)", false);
};

const IsoPatterns& isoPatterns()
{
    static const IsoPatterns instance;
    return instance;
}

// The hour and minute words of one reading. Group 1 of `hours` is the hours, group 2 minutes
// written bare after them ("1 heure 15"); group 1 of `minutes` the minutes; `phrases` names
// its groups "p<minutes>".
struct WordPatterns {
    QRegularExpression hours;
    QRegularExpression minutes;
    QRegularExpression phrases;
    std::vector<int> phraseMinutes;
};

// English as it has always been read: the words need not end there ("2 hrs.", "10min").
WordPatterns englishPatterns()
{
    WordPatterns p;
    p.hours = compileTextPattern(PANTREL_NUMBER R"(\s*(?:hours|hour|hrs|hr|h))", false);
    p.minutes = compileTextPattern(
        PANTREL_NUMBER R"(\s*(?:minutes|minute|mins|min|m)(?!\s*(?:hours|hour|hrs|hr|h)))", false);
    return p;
}

#undef PANTREL_NUMBER

// Another language's words (or all five) on top of English's: English's words begin with
// the abbreviations "h" and "m" every language writes, and each language's minute words begin
// with "m" too, so they are read as English reads them. Their hour words must end where they
// end ("2 Stunden", never the "2 u" of "2 uova"); decimal commas count ("1,5 Stunden"), and
// minutes may follow the hours without a unit ("1 h 30", "1 heure 15").
WordPatterns foreignPatterns(const detail::TimeWords& words)
{
    const QString number =
        QStringLiteral(R"((?<![0-9.])(?<![0-9],)([0-9]+(?:\.[0-9]+|,[0-9]{1,2}(?![0-9]))?))");
    const QString anyUnit = detail::wordAlternation(words.hours + words.minutes + words.seconds);
    const QString hours =
        QStringLiteral(
            R"(%1\s*(?:(?:%2|h)(?!\p{L})(?:\.?\s*([0-5]?[0-9])(?![0-9]|[.,][0-9]|\s*(?:[hms]|%3)))?|hours|hour|hrs|hr|h))")
            .arg(number, detail::wordAlternation(words.hours), anyUnit);
    const QString minutes =
        number +
        QStringLiteral(R"(\s*(?:minutes|minute|mins|min|m)(?!\s*(?:hours|hour|hrs|hr|h)))");
    WordPatterns p;
    p.hours = compileTextPattern(hours.toUtf8().constData(), false);
    p.minutes = compileTextPattern(minutes.toUtf8().constData(), false);
    p.phrases =
        compileTextPattern(detail::phraseAlternation(words.phrases).toUtf8().constData(), false);
    for (const auto& entry : words.phrases)
        p.phraseMinutes.push_back(entry.first);
    return p;
}

// Compiled once per reading, when first asked for; nullopt reads every language.
const WordPatterns& wordPatterns(std::optional<LineLanguage> language)
{
    const auto foreign = [](std::optional<LineLanguage> l) {
        return foreignPatterns(detail::timeWords(l));
    };
    if (!language) {
        static const WordPatterns all = foreign(std::nullopt);
        return all;
    }
    switch (*language) {
    case LineLanguage::English:
        break;
    case LineLanguage::German: {
        static const WordPatterns de = foreign(LineLanguage::German);
        return de;
    }
    case LineLanguage::French: {
        static const WordPatterns fr = foreign(LineLanguage::French);
        return fr;
    }
    case LineLanguage::Spanish: {
        static const WordPatterns es = foreign(LineLanguage::Spanish);
        return es;
    }
    case LineLanguage::Dutch: {
        static const WordPatterns nl = foreign(LineLanguage::Dutch);
        return nl;
    }
    case LineLanguage::Italian: {
        static const WordPatterns it = foreign(LineLanguage::Italian);
        return it;
    }
    }
    static const WordPatterns en = englishPatterns();
    return en;
}

double capturedNumber(const QRegularExpressionMatch& match, int group)
{
    if (!match.hasCaptured(group))
        return 0;
    return detail::decimalNumber(match.capturedView(group));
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

// "1 hour 20 minutes", "1h30m", "about 1 h", "eine halbe Stunde"; a bare number counts as
// minutes.
double wordMinutes(const QString& text, const WordPatterns& p)
{
    double total = 0;
    const QRegularExpressionMatch hours = p.hours.match(text);
    if (hours.hasMatch())
        total += capturedNumber(hours, 1) * 60 + capturedNumber(hours, 2);
    const QRegularExpressionMatch minutes = p.minutes.match(text);
    if (minutes.hasMatch())
        total += capturedNumber(minutes, 1);
    if (total != 0)
        return total;
    if (isoPatterns().digitsOnly.match(text).hasMatch())
        return text.toDouble();
    if (p.phraseMinutes.empty())
        return 0;
    const QRegularExpressionMatch phrase = p.phrases.match(text);
    if (phrase.hasMatch())
        for (const int value : p.phraseMinutes)
            if (phrase.hasCaptured(QStringLiteral("p%1").arg(value)))
                return value;
    return 0;
}

std::optional<int> readMinutes(const QString& input, std::optional<LineLanguage> language)
{
    const QString text = input.toLower().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const QRegularExpressionMatch iso = isoPatterns().isoAnywhere.match(text);
    if (iso.hasMatch())
        return positiveMinutes(isoMinutes(iso));
    return positiveMinutes(wordMinutes(text, wordPatterns(language)));
}

std::optional<int> readPickerMinutes(const QString& input, std::optional<LineLanguage> language)
{
    const QString text = input.toLower().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // Only a "pt" that opens an ISO 8601 time counts as one: "30 minutes (except resting)"
    // holds "pt" inside a word and is read by its words.
    const qsizetype pt = text.indexOf(QLatin1StringView("pt"));
    if (pt >= 0) {
        const QRegularExpressionMatch iso =
            isoPatterns().isoAtStart.match(QStringView(text).mid(pt + 2));
        if (iso.hasMatch())
            return positiveMinutes(isoMinutes(iso));
    }
    return positiveMinutes(wordMinutes(text, wordPatterns(language)));
}

} // namespace

std::optional<int> parseMinutes(const QString& text)
{
    return readMinutes(text, std::nullopt);
}

std::optional<int> parseMinutes(const QString& text, LineLanguage language)
{
    return readMinutes(text, language);
}

std::optional<int> pickerMinutes(const QString& text)
{
    return readPickerMinutes(text, std::nullopt);
}

std::optional<int> pickerMinutes(const QString& text, LineLanguage language)
{
    return readPickerMinutes(text, language);
}

// Imported recipes store their times as "1h 30m" (durationToText) and people write
// "1 hour 20 minutes": the magazines must sum hours and minutes like the library does, or
// their time magazines and criteria would ignore most times.
std::optional<int> simpleMinutes(const QString& text)
{
    return parseMinutes(text);
}

std::optional<int> simpleMinutes(const QString& text, LineLanguage language)
{
    return parseMinutes(text, language);
}

} // namespace pantrel::recipes
