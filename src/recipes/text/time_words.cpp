/*
 * Holds the time words of five languages as tables and turns them into the source of regular
 * expressions. One function per language fills a TimeWords; timeWords() builds these once, with a
 * merged table beside them, and hands out references that stay valid while the program runs.
 * wordAlternation() and phraseAlternation() join the lists into pattern text that the caller
 * compiles. time_rules.cpp matches it case-sensitively against lower-cased text, so entries must
 * be lower case.
 */
#include "time_words.h"

#include <QRegularExpression>
#include <algorithm>

namespace pantrel::recipes::detail {

namespace {

// Article forms ("eine Stunde", "une heure") count as one; "de 10 a 15" and "10 à 15" are
// ranges, Dutch "of" ("10 of 15") is not listed because English reads "of" otherwise.
TimeWords german()
{
    // Values follow the field order of TimeWords: hours, minutes, seconds, ranges, joins, phrases.
    // The first five have the same type, so two swapped lists would still compile.
    return {{"stunden", "stunde", "std"},
            {"minuten"},
            {"sekunden", "sekunde", "sek"},
            {"bis"},
            {"und"},
            {{1, {R"((?:eine|einer)\s+minute)"}},
             {15, {R"((?:eine\s+)?viertel\s*stunde)"}},
             {30, {R"((?:eine\s+|einer\s+|ne\s+)?halben?\s+stunde)"}},
             {45, {R"((?:eine\s+)?dreiviertel\s*stunde)", R"(drei\s+viertel\s*stunden?)"}},
             {60, {R"((?:eine|einer)\s+stunde)"}},
             {90, {R"((?:anderthalb|eineinhalb)\s+stunden?)"}}}};
}

TimeWords french()
{
    // Phrases accept the straight and the curly apostrophe, since texts carry both: "quart
    // d'heure" and "quart d’heure" each give 15.
    return {{"heures", "heure"},
            {"mn"},
            {"secondes", "seconde"},
            {"à", "a", "ou"},
            {"et"},
            {{1, {R"(une\s+minute)"}},
             {15, {R"(un\s+quart\s+d['’]\s*heure)"}},
             {30, {R"((?:une\s+)?demi(?:-|\s+)heure)"}},
             {45, {R"(trois\s+quarts?\s+d['’]\s*heure)"}},
             {60, {R"(une\s+heure)"}},
             {90, {R"(une\s+heure\s+et\s+demie)"}}}};
}

TimeWords spanish()
{
    return {{"horas", "hora", "hs"},
            {"minutos", "minuto"},
            {"segundos", "segundo", "seg"},
            {"a", "o"},
            {"y"},
            {{1, {R"(un\s+minuto)"}},
             {15, {R"((?:un\s+)?cuarto\s+de\s+hora)"}},
             {30, {R"(media\s+hora)"}},
             {45, {R"(tres\s+cuartos\s+de\s+hora)"}},
             {60, {R"(una\s+hora)"}},
             {90, {R"(una\s+hora\s+y\s+media)"}}}};
}

TimeWords dutch()
{
    return {{"uren", "uur", "u"},
            {"minuten", "minuut"},
            {"seconden", "seconde"},
            {"tot", "à"},
            {"en"},
            {{1, {R"(een\s+minuut)"}},
             {15, {R"((?:een\s+)?kwartier)"}},
             {30, {R"((?:een\s+)?half\s*uur)"}},
             {45, {R"(drie\s+kwartier)"}},
             {60, {R"(een\s+uur)"}},
             {90, {R"(anderhalf\s+uur)"}}}};
}

TimeWords italian()
{
    // "mezzora" needs its own pattern because the one before it requires an apostrophe.
    return {{"ore", "ora"},
            {"minuti", "minuto"},
            {"secondi", "secondo"},
            {"a", "o"},
            {"e"},
            {{1, {R"(un\s+minuto)"}},
             {15, {R"(un\s+quarto\s+d['’]\s*ora)"}},
             {30, {R"(mezz['’]\s*ora)", R"(mezzora)", R"(mezza\s+ora)"}},
             {45, {R"(tre\s+quarti\s+d['’]\s*ora)"}},
             {60, {R"(un['’]\s*ora)"}},
             {90, {R"(un['’]\s*ora\s+e\s+mezza?)"}}}};
}

// Languages share words, such as "minuten" in German and Dutch or "a" in French, Spanish and
// Italian; each is kept once, at its first place.
void addMissing(QStringList& into, const QStringList& words)
{
    for (const QString& word : words)
        if (!into.contains(word))
            into.append(word);
}

TimeWords allLanguages()
{
    TimeWords all;
    for (const TimeWords& words : {german(), french(), spanish(), dutch(), italian()}) {
        addMissing(all.hours, words.hours);
        addMissing(all.minutes, words.minutes);
        addMissing(all.seconds, words.seconds);
        addMissing(all.ranges, words.ranges);
        addMissing(all.joins, words.joins);
        // Phrases merge by their minutes: the entries for 30 from all five tables end up in one
        // list, and operator[] starts that list empty.
        for (const auto& [minutes, patterns] : words.phrases)
            addMissing(all.phrases[minutes], patterns);
    }
    return all;
}

} // namespace

const TimeWords& timeWords(std::optional<LineLanguage> language)
{
    // English gets this empty table, so a caller must not build word patterns from it: an empty
    // alternation matches at any position.
    static const TimeWords none;
    static const TimeWords de = german();
    static const TimeWords fr = french();
    static const TimeWords es = spanish();
    static const TimeWords nl = dutch();
    static const TimeWords it = italian();
    static const TimeWords all = allLanguages();
    if (!language)
        return all;
    switch (*language) {
    case LineLanguage::English:
        return none;
    case LineLanguage::German:
        return de;
    case LineLanguage::French:
        return fr;
    case LineLanguage::Spanish:
        return es;
    case LineLanguage::Dutch:
        return nl;
    case LineLanguage::Italian:
        return it;
    }
    return none;
}

// Heads are looked for as parts of words, so "ora" also covers "hora" and "mezzora", and "minu"
// covers "minute" and "minuto". A new phrase that holds none of them needs its head added here.
const QStringList& timePhraseHeads()
{
    // Every phrase above holds one of these hour or minute words.
    static const QStringList heads = {"stunde", "minu", "heure", "ora", "uur", "kwartier"};
    return heads;
}

QString wordAlternation(const QStringList& words)
{
    QStringList sorted = words;
    // An alternation takes the first branch that fits, so a short word placed first could hide a
    // longer one. The stable sort keeps words of equal length in list order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QStringList escaped;
    for (const QString& word : sorted)
        escaped.append(QRegularExpression::escape(word));
    return escaped.join(u'|');
}

QString phraseAlternation(const std::map<int, QStringList>& phrases)
{
    // Longer times first: "une heure et demie" before "une heure".
    QStringList groups;
    for (auto it = phrases.rbegin(); it != phrases.rend(); ++it) {
        const auto& [minutes, patterns] = *it;
        QStringList sorted = patterns;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const QString& a, const QString& b) { return a.size() > b.size(); });
        // Gives "(?<p30>...)" for 30 minutes; wordMinutes() finds the amount again by that name.
        // Map keys are unique, so no group name repeats, which would make the expression invalid.
        // Both places are filled by one arg() call, so a "%" in a pattern is not taken for a
        // placeholder.
        groups.append(
            QStringLiteral("(?<p%1>%2)").arg(QString::number(minutes), sorted.join(u'|')));
    }
    if (groups.isEmpty())
        return {};
    return QStringLiteral("(?<!\\p{L})(?:") + groups.join(u'|') + QStringLiteral(")(?!\\p{L})");
}

double decimalNumber(QStringView text)
{
    if (!text.contains(u','))
        return text.toDouble();
    return text.toString().replace(u',', u'.').toDouble();
}

} // namespace pantrel::recipes::detail
