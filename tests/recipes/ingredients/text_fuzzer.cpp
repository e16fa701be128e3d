// libFuzzer entry: arbitrary bytes as an ingredient line and as the time, duration, title and
// entity texts. Any crash, hang or sanitizer report is a finding.
#include "recipes/ingredients/ingredient.h"
#include "recipes/ingredients/scaling.h"
#include "recipes/text/duration.h"
#include "recipes/text/entities.h"
#include "recipes/text/recipe_title.h"
#include "recipes/text/time_rules.h"

#include <cstddef>
#include <cstdint>

// Turns one fuzzer input into text and runs it through the ingredient and recipe text functions.
// Most results are discarded, since only crashes, hangs and sanitizer reports matter there. The
// one checked rule is that the parsed original equals the trimmed input, with the default language
// and with each listed one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace pantrel::recipes;
    // The bytes have no terminator, so the size is passed; invalid UTF-8 becomes replacement
    // characters.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const ParsedIngredient parsed = parseIngredient(text);
    // A trap stops the process even where assertions are compiled out.
    if (parsed.original != text.trimmed())
        __builtin_trap();
    for (LineLanguage language : allLineLanguages) {
        if (parseIngredient(text, language).original != text.trimmed())
            __builtin_trap();
        (void)displayIngredientLine(text, 2, 5, MeasurementSystem::Metric, language);
    }
    (void)detectLineLanguage(text, LineLanguage::German);
    (void)recipeLineLanguages(text.split(u'\n'), LineLanguage::English);
    (void)displayIngredientLine(text, 3, 7, MeasurementSystem::Metric);
    (void)displayIngredientLine(text, 2, 1, MeasurementSystem::Imperial);
    (void)parseMinutes(text);
    (void)pickerMinutes(text);
    (void)simpleMinutes(text);
    (void)durationToText(text);
    (void)trimRecipeWord(text);
    (void)decodeEntities(text);
    return 0;
}
