#pragma once
// The reader of ingredient lines in German, French, Spanish, Dutch and Italian. One reader
// for all five: the languages differ in their words (language_vocabulary.h), much less in the
// shapes of their lines: "2 EL Olivenöl", "3 c. à s. d'huile d'olive", "Farina 00 300 g",
// "Sel - 1 pincée", "Salvia q.b.", "1,5 gestr. TL Salz", "2 bis 3 Zwiebel(n), gewürfelt".
#include "ingredient.h"
#include "language_vocabulary.h"

namespace pantrel::recipes::detail {

ParsedIngredient readForeignLine(const QString& trimmedLine, const LanguageVocabulary& vocabulary);

} // namespace pantrel::recipes::detail
