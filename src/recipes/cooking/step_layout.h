#pragma once
// How one step is drawn: plain text, timer chips and ingredient chips, in text order.
#include "recipes/cooking/cooking_types.h"

namespace pantrel::recipes {

struct StepSegment {
    enum class Kind { Text, Timer, Mention };
    Kind kind = Kind::Text;
    QString text;   // the step text the segment covers
    int index = -1; // into the timers or mentions given to layoutStep
    qsizetype startIndex = 0;
    qsizetype endIndex = 0;
};

// Timers and mentions ordered by start (a timer before a mention at the same start); one
// that overlaps an already placed chip is dropped; the text between stays plain.
QList<StepSegment> layoutStep(const QString& stepText, const QList<StepTimer>& timers,
                              const QList<IngredientMention>& mentions);

// The chip text of a mention: with inline units on, no amount stated before it in the step
// and an amount on its line, "{amount x ratio} {unit} {text}"; otherwise the mention text.
QString mentionChipText(const IngredientMention& mention, bool inlineUnits, double servingsRatio);

} // namespace pantrel::recipes
