/*
 * Checks how a recipe step is cut into pieces for display, how an ingredient chip is worded, and
 * how running timers count down. The layout tests pass hand-written character ranges for timers
 * and mentions, so no detection code takes part. The chip tests change one field of the same
 * mention between checks, so the order of the lines matters. The countdown test calls the tick
 * itself, so no real time passes.
 */
#include "recipes/cooking/cooking_timers.h"
#include "recipes/cooking/step_layout.h"

#include <gtest/gtest.h>

using namespace pantrel::recipes;

namespace {

IngredientMention mention(qsizetype start, qsizetype end, const QString& text)
{
    IngredientMention m;
    m.text = text;
    m.startIndex = start;
    m.endIndex = end;
    return m;
}

TEST(StepLayout, TimerWinsAtTheSameStartAndOverlapsAreDropped)
{
    const QString step = QStringLiteral("Bake 10 minutes, then rest the dough.");
    // Ranges are half-open: "Bake " fills 0 to 4, so the phrase of ten characters covers 5 up to,
    // but not including, 15. The first mention starts at 5 as well and must lose.
    const QList<StepTimer> timers = {{QStringLiteral("10 minutes"), 600, 5, 15}};
    const QList<IngredientMention> mentions = {mention(5, 7, QStringLiteral("10")),
                                               mention(31, 36, QStringLiteral("dough"))};
    const QList<StepSegment> segments = layoutStep(step, timers, mentions);
    ASSERT_EQ(segments.size(), 5);
    EXPECT_EQ(segments[0].text, QStringLiteral("Bake "));
    EXPECT_EQ(segments[1].kind, StepSegment::Kind::Timer);
    EXPECT_EQ(segments[1].text, QStringLiteral("10 minutes"));
    EXPECT_EQ(segments[2].text, QStringLiteral(", then rest the "));
    EXPECT_EQ(segments[3].kind, StepSegment::Kind::Mention);
    // The index points into the list passed in, not into the mentions that survived, so dropping
    // the first one leaves "dough" at 1.
    EXPECT_EQ(segments[3].index, 1);
    EXPECT_EQ(segments[4].text, QStringLiteral("."));
}

TEST(StepLayout, ChipTextCarriesScaledAmountsOnlyWhenTheStepStatesNone)
{
    IngredientMention m = mention(0, 5, QStringLiteral("sugar"));
    m.quantity = 0.5;
    m.unit = QStringLiteral("cup");
    // 0.5 cup times 1.5 is 0.75, printed as a fraction sign.
    EXPECT_EQ(mentionChipText(m, true, 1.5), QStringLiteral("¾ cup sugar"));
    EXPECT_EQ(mentionChipText(m, false, 1.5), QStringLiteral("sugar"));
    m.hasQuantityInStep = true;
    EXPECT_EQ(mentionChipText(m, true, 1.5), QStringLiteral("sugar"));
    m.hasQuantityInStep = false;
    m.unit = QStringLiteral("to-taste");
    // "to-taste" is never printed as a unit, yet the scaled amount stays: 0.5 times 2 gives 1.
    EXPECT_EQ(mentionChipText(m, true, 2), QStringLiteral("1 sugar"));
    m.quantity.reset();
    EXPECT_EQ(mentionChipText(m, true, 2), QStringLiteral("sugar"));
}

TEST(StepLayout, ChipTextPrintsTheUnitInTheLinesLanguage)
{
    IngredientMention m;
    m.text = QStringLiteral("Olivenöl");
    m.quantity = 2;
    m.unit = QStringLiteral("tbsp");
    m.language = LineLanguage::German;
    EXPECT_EQ(mentionChipText(m, true, 1.5), QStringLiteral("3 EL Olivenöl"));
    m.text = QStringLiteral("aglio");
    m.quantity = 1;
    m.unit = QStringLiteral("clove");
    m.language = LineLanguage::Italian;
    EXPECT_EQ(mentionChipText(m, true, 2), QStringLiteral("2 spicchi aglio"));
}

TEST(CookingTimers, DisplayAndCountdown)
{
    EXPECT_EQ(formatTimerRemaining(0), QStringLiteral("00:00"));
    EXPECT_EQ(formatTimerRemaining(65), QStringLiteral("01:05"));
    EXPECT_EQ(formatTimerRemaining(3599), QStringLiteral("59:59"));
    // 4509 is 3600 + 15 * 60 + 9; the hours appear only from 3600 seconds on and are not padded.
    EXPECT_EQ(formatTimerRemaining(4509), QStringLiteral("1:15:09"));
    EXPECT_EQ(formatTimerRemaining(36000), QStringLiteral("10:00:00"));

    CookingTimers timers;
    const QString id = timers.start(QStringLiteral("2 s"), 2);
    EXPECT_TRUE(timers.tick().isEmpty());
    timers.togglePause(id);
    EXPECT_TRUE(timers.tick().isEmpty());
    // Only the first tick counted, taking 2 to 1; the one made during the pause left the timer
    // alone.
    EXPECT_EQ(timers.timers()[0].remainingSeconds, 1);
    timers.togglePause(id);
    // A tick returns the ids that reach zero on that very tick. The finished timer stays listed
    // until it is dismissed, but later ticks do not report it again.
    EXPECT_EQ(timers.tick(), QStringList{id});
    EXPECT_TRUE(timers.timers()[0].isFinished);
    EXPECT_TRUE(timers.tick().isEmpty());
    timers.dismiss(id);
    EXPECT_TRUE(timers.timers().isEmpty());
}

} // namespace
