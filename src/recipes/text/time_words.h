#pragma once
// The words German, French, Spanish, Dutch and Italian write times with, shared by the time
// rules and the step timers. English is not listed: both read English with their own
// long-standing patterns, and words English uses too ("minutes", "min", "h", "sec") are left
// out here so that English keeps its reading.
#include "recipes/ingredients/line_language.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <map>
#include <optional>

namespace pantrel::recipes::detail {

struct TimeWords {
    QStringList hours;   // "stunden", "std", "heures", "uur"
    QStringList minutes; // "minuten", "minuti", "mn"
    QStringList seconds; // "sekunden", "secondes"
    QStringList ranges;  // between a range's amounts: "bis", "à", "tot" (never English "of")
    QStringList joins;   // between hours and minutes: "und", "et", "y", "e", "en"
    // Times written without digits, by their minutes, as patterns with "\s" between words (never
    // inside a bracket, where it cannot stand for the set of spaces):
    // 30 "eine\s+halbe\s+stunde", 15 "un\s+quart\s+d['’]\s*heure".
    std::map<int, QStringList> phrases;
};

// One language's words, or the five languages' words together when `language` is nullopt.
// English has none.
const TimeWords& timeWords(std::optional<LineLanguage> language);

// Words every phrase of every language holds ("stunde", "heure", "ora"): a text without
// any of them holds no phrase.
const QStringList& timePhraseHeads();

// A number with a decimal point or comma ("1.5", "1,5 Stunden"); 0 for empty text.
double decimalNumber(QStringView text);

// Words as a pattern alternation, escaped, longest first (so "stunden" wins over "stunde").
QString wordAlternation(const QStringList& words);

// The phrases as one named group per amount of minutes ("p30", "p15"), each standing alone
// (no letter either side). Empty when there are none.
QString phraseAlternation(const std::map<int, QStringList>& phrases);

} // namespace pantrel::recipes::detail
