/*
 * Cuts a step's text into consecutive segments, with timers and ingredient mentions as chips, and
 * words the text of a mention chip. Both kinds of chip go into one list sorted by start, and a
 * single pass fills the gaps between them with plain text. A chip's index leads back to the timer
 * or mention it came from, which is how a caller gets at its details.
 */
#include "recipes/cooking/step_layout.h"

#include "recipes/ingredients/quantity.h"
#include "recipes/ingredients/unit_words.h"
#include "recipes/ingredients/units.h"

#include <algorithm>
#include <vector>

namespace pantrel::recipes {

QList<StepSegment> layoutStep(const QString& stepText, const QList<StepTimer>& timers,
                              const QList<IngredientMention>& mentions)
{
    std::vector<StepSegment> chips;
    for (int i = 0; i < timers.size(); ++i)
        chips.push_back(
            {StepSegment::Kind::Timer, QString(), i, timers[i].startIndex, timers[i].endIndex});
    for (int i = 0; i < mentions.size(); ++i)
        chips.push_back({StepSegment::Kind::Mention, QString(), i, mentions[i].startIndex,
                         mentions[i].endIndex});
    std::stable_sort(chips.begin(), chips.end(), [](const StepSegment& a, const StepSegment& b) {
        if (a.startIndex != b.startIndex)
            return a.startIndex < b.startIndex;
        return a.kind == StepSegment::Kind::Timer && b.kind != StepSegment::Kind::Timer;
    });

    // The cursor is the end of the last placed segment. "Bake 10 min" with a timer at 5 to 11
    // gives the text "Bake ", then the chip, and no trailing text since the cursor is at the end.
    QList<StepSegment> segments;
    qsizetype cursor = 0;
    for (StepSegment chip : chips) {
        // Positions out of the text cannot be drawn; an overlap with a placed chip is dropped.
        if (chip.startIndex < cursor || chip.endIndex > stepText.size() ||
            chip.endIndex <= chip.startIndex)
            continue;
        if (chip.startIndex > cursor)
            segments.append({StepSegment::Kind::Text,
                             stepText.mid(cursor, chip.startIndex - cursor), -1, cursor,
                             chip.startIndex});
        chip.text = stepText.mid(chip.startIndex, chip.endIndex - chip.startIndex);
        segments.append(chip);
        cursor = chip.endIndex;
    }
    if (cursor < stepText.size())
        segments.append(
            {StepSegment::Kind::Text, stepText.mid(cursor), -1, cursor, stepText.size()});
    return segments;
}

QString mentionChipText(const IngredientMention& mention, bool inlineUnits, double servingsRatio)
{
    if (!inlineUnits || mention.hasQuantityInStep || !mention.quantity)
        return mention.text;
    // The amount is scaled before it is formatted: 2 at a ratio of 1.5 is written as 3. A missing
    // or silent unit leaves just amount and text; a unit in another language is printed for the
    // scaled amount, so its form can follow the number.
    QStringList parts{formatQuantity(*mention.quantity * servingsRatio)};
    if (mention.unit && !mention.unit->isEmpty() && !isSilentUnit(*mention.unit))
        parts.append(
            mention.language == LineLanguage::English
                ? *mention.unit
                : printedUnit(*mention.unit, mention.language, *mention.quantity * servingsRatio));
    parts.append(mention.text);
    return parts.join(u' ');
}

} // namespace pantrel::recipes
