#pragma once
// Reading a stored time text ("1 hour 20 minutes", "PT45M", "90") as minutes. Three screens
// read times, each with its own long-standing rule; they differ on purpose in small ways.
//
// Each rule reads English, German, French, Spanish, Dutch and Italian words ("1 Std. 30 Min.",
// "1 heure 15", "1 ora e 20 minuti", "eine halbe Stunde"), or one language's words and the
// abbreviations every language writes ("h", "min", "m") when given a language. English alone
// reads exactly as it always has; all languages together read English the same except that
// a decimal comma is a decimal ("1,5 h") and "1h30" is an hour and a half.
#include "recipes/ingredients/line_language.h"

#include <QString>
#include <optional>

namespace pantrel::recipes {

// The library's cook-time filter and sort: ISO 8601 "PT#H#M" when present, else the first
// hour amount and the first minute amount added, else a bare number. nullopt for no time or 0.
std::optional<int> parseMinutes(const QString& text);
std::optional<int> parseMinutes(const QString& text, LineLanguage language);

// The meal-plan picker's "Quick Meals" filter: like parseMinutes, except that any text
// containing "pt" is read in the ISO form only. nullopt for no time or 0.
std::optional<int> pickerMinutes(const QString& text);
std::optional<int> pickerMinutes(const QString& text, LineLanguage language);

// The magazines' rule. It once took only the first number followed by "min", "hour" or "hr",
// which read "1 hour 20 minutes" as 60 and could not read "1h 30m" at all; it now reads times
// as parseMinutes does (hours and minutes summed, ISO forms, bare numbers). nullopt for no
// time or 0.
std::optional<int> simpleMinutes(const QString& text);
std::optional<int> simpleMinutes(const QString& text, LineLanguage language);

} // namespace pantrel::recipes
