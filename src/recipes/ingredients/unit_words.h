#pragma once
// Unit words as each language writes them: the spellings a line may use for a canonical unit
// ("EL", "Esslöffel", "c. à s.", "cucharadas") and the word printed after a computed amount,
// so a scaled or summed line keeps its own language ("3 EL Olivenöl", not "3 tbsp").
#include "line_language.h"

#include <QString>
#include <QStringView>

namespace pantrel::recipes {

// The unit to print after `quantity` in `language`: English gives pluralizeUnit(unit,
// quantity); the others their own word, singular up to 1 and plural above ("Zehe"/"Zehen",
// "cucharada"/"cucharadas"), abbreviations unchanged ("EL", "g"). Units a language has no
// word for print as English does.
QString printedUnit(const QString& canonicalUnit, LineLanguage language, double quantity);

} // namespace pantrel::recipes
