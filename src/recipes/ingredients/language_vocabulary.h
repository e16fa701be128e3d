#pragma once
// The words of ingredient lines in German, French, Spanish, Dutch and Italian: unit spellings,
// the words that link a unit to its food ("de", "di", "van"), amount-less phrases ("q.b.",
// "nach Geschmack"), number and range words, unit modifiers ("gestr.", "raso"), and the
// everyday words that tell the languages apart. English has its own reader and is not here.
#include "line_language.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace pantrel::recipes::detail {

struct UnitSpelling {
    QString text; // lower case, as written ("c. à s.", "el", "cucchiaini"); a final "." optional
    QString unit; // canonical unit
};

struct PrintedUnit {
    QString singular;
    QString plural;
};

struct LanguageVocabulary {
    LineLanguage language;
    std::vector<UnitSpelling> units; // longest first, so "c. à s." wins over "c"
    QHash<QChar, std::vector<UnitSpelling>> unitsByFirstLetter; // the same, by first letter
    QHash<QString, PrintedUnit> printed; // canonical unit -> the words printed after amounts
    QStringList linkingWords;            // "de", "du", "des", "van de"; longest first
    QStringList elidedLinks;             // "d'", "l'": glued to the next word
    QStringList phrases;                 // amount-less phrases, lower case, longest first
    QHash<QString, double> numberWords;  // "eine" 1, "halbe" 0.5, "mezzo" 0.5
    QStringList rangeWords;              // "bis", "à", "o", "tot"
    QStringList modifiers;               // "gestr.", "gehäuft", "raso": unit modifiers
    QStringList sizes;                   // "kleine", "grande": a size before a unit only
    QHash<QString, int> lexicon;         // lower-case words typical of the language, weighted
};

// "g", "kg", "ml", "L", "cl", "dl": units every language writes alike.
bool isMetricUnit(const QString& unit);

// The vocabulary of a language other than English (nullptr for English).
const LanguageVocabulary* vocabularyOf(LineLanguage language);

} // namespace pantrel::recipes::detail
