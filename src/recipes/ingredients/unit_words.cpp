/*
 * Picks the printed unit in three steps: the language's own word, the bare canonical unit for
 * measures, then the English plural.
 */
#include "unit_words.h"

#include "language_vocabulary.h"
#include "units.h"

namespace pantrel::recipes {

QString printedUnit(const QString& canonicalUnit, LineLanguage language, double quantity)
{
    if (const detail::LanguageVocabulary* vocabulary = detail::vocabularyOf(language)) {
        const auto it = vocabulary->printed.constFind(canonicalUnit);
        if (it != vocabulary->printed.constEnd())
            return quantity > 1 ? it->plural : it->singular;
        // Counts and unknown units skip this return, so 2 of "clove" still becomes "cloves".
        if (findUnit(canonicalUnit) && findUnit(canonicalUnit)->category != u"count")
            return canonicalUnit; // "g", "ml", "kg": the same everywhere
    }
    return pluralizeUnit(canonicalUnit, quantity);
}

} // namespace pantrel::recipes
