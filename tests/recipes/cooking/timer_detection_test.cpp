/*
 * Checks that durations written in a recipe step are found with their wording, their length in
 * seconds and their place in the text. The cases form two tables, one for English and one for
 * other languages and for the spots where languages conflict. Both run through the same test body.
 * A last test feeds in random text and checks only the limits a result must keep.
 */
#include "recipes/cooking/timer_detection.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace pantrel::recipes;

namespace {

struct TimerCase {
    const char* step;
    // Listed in the order they occur in the step; an empty list means that nothing may be found.
    std::vector<std::pair<std::string, int>> timers; // text, seconds
};

class DetectTimers : public testing::TestWithParam<TimerCase> {};

TEST_P(DetectTimers, FindsTimers)
{
    // Positions are checked against the QString, not the UTF-8 bytes, because letters such as "ü"
    // or "à" take two bytes but one QChar and would shift each later index.
    const QString step = QString::fromUtf8(GetParam().step);
    std::vector<std::pair<std::string, int>> found;
    for (const StepTimer& timer : detectTimers(step)) {
        found.emplace_back(timer.text.toStdString(), timer.seconds);
        // The end index is exclusive, so end minus start is the length of the phrase. This ties
        // the label to the text the range covers.
        EXPECT_EQ(step.mid(timer.startIndex, timer.endIndex - timer.startIndex), timer.text);
    }
    // Prints the step on failure, since the generated test names carry only a number.
    EXPECT_EQ(found, GetParam().timers) << GetParam().step;
}

// A range counts from its lower end, so "25 to 30 minutes" is 25 * 60 = 1500. Hours and minutes
// make one timer when "and" or a comma joins them: 3600 + 900 = 4500 for "1 hour and 15 minutes".
// Without a joiner they stay two, 3600 and 900. A length of zero gives no timer.
INSTANTIATE_TEST_SUITE_P(
    Steps, DetectTimers,
    testing::Values(TimerCase{"Simmer for 25 to 30 minutes.", {{"25 to 30 minutes", 1500}}},
                    TimerCase{"Roast 1 hour and 15 minutes", {{"1 hour and 15 minutes", 4500}}},
                    TimerCase{"Roast 1 hour, 30 mins", {{"1 hour, 30 mins", 5400}}},
                    TimerCase{"Rest 2 HRS then bake 1.5 h", {{"2 HRS", 7200}, {"1.5 h", 5400}}},
                    TimerCase{"Whisk 30 sec, boil 10min, stir 45 s.",
                              {{"30 sec", 30}, {"10min", 600}, {"45 s", 45}}},
                    TimerCase{"Cook 1 hour 15 minutes", {{"1 hour", 3600}, {"15 minutes", 900}}},
                    // A unit letter running into a word is no timer.
                    TimerCase{"Add 2 heaping spoons and 3 slices", {}},
                    TimerCase{"Pour 5 mL of water, 2 handfuls", {}},
                    TimerCase{"Wait 0 minutes", {}}, TimerCase{"No times here", {}},
                    TimerCase{"Chill 2 to 3 hours", {{"2 to 3 hours", 7200}}}));

// Steps in German, French, Spanish, Dutch and Italian; the label stays the phrase as written.
INSTANTIATE_TEST_SUITE_P(
    OtherLanguages, DetectTimers,
    testing::Values(
        TimerCase{"Den Teig 10 Minuten ruhen lassen.", {{"10 Minuten", 600}}},
        TimerCase{"1 Std. 30 Min. im Ofen garen", {{"1 Std. 30 Min", 5400}}},
        TimerCase{"1 Stunde und 15 Minuten schmoren", {{"1 Stunde und 15 Minuten", 4500}}},
        TimerCase{"2-3 Minuten goldbraun braten, dann 10 bis 15 Minuten köcheln",
                  {{"2-3 Minuten", 120}, {"10 bis 15 Minuten", 600}}},
        TimerCase{"1,5 Stunden schmoren, 30 Sekunden rühren",
                  {{"1,5 Stunden", 5400}, {"30 Sekunden", 30}}},
        TimerCase{"Etwa eine halbe Stunde ziehen lassen", {{"eine halbe Stunde", 1800}}},
        TimerCase{"Cuire 1 h 30 à 180 °C, puis 10 à 15 minutes à couvert",
                  {{"1 h 30", 5400}, {"10 à 15 minutes", 600}}},
        TimerCase{"Laisser reposer 1 heure 30 minutes, fouetter 30 secondes",
                  {{"1 heure 30 minutes", 5400}, {"30 secondes", 30}}},
        TimerCase{"Réserver une demi-heure au frais", {{"une demi-heure", 1800}}},
        TimerCase{"Hornear 1 hora y 30 minutos, luego 10 a 15 minutos",
                  {{"1 hora y 30 minutos", 5400}, {"10 a 15 minutos", 600}}},
        TimerCase{"Batir 20 segundos y dejar reposar media hora",
                  {{"20 segundos", 20}, {"media hora", 1800}}},
        TimerCase{"Cuocere 1 ora e 20 minuti, poi 10 o 15 minuti",
                  {{"1 ora e 20 minuti", 4800}, {"10 o 15 minuti", 600}}},
        TimerCase{"Mescolare 10 secondi, riposare mezz'ora",
                  {{"10 secondi", 10}, {"mezz'ora", 1800}}},
        TimerCase{"1 uur en 15 minuten bakken, daarna 10 tot 15 minuten",
                  {{"1 uur en 15 minuten", 4500}, {"10 tot 15 minuten", 600}}},
        TimerCase{"30 seconden kloppen en een half uur laten rusten",
                  {{"30 seconden", 30}, {"een half uur", 1800}}},
        TimerCase{"1h30 au four", {{"1h30", 5400}}},
        // Where the languages disagree English wins: a dash before a word English uses too
        // ("minutes", "min") gives the time after the dash, as it always has; Dutch "of"
        // ("or") is no range; "1 h 30 min" stays two times like "1 hour 15 minutes".
        TimerCase{"Bake 10-15 minutes", {{"15 minutes", 900}}},
        TimerCase{"10-15 Min. backen", {{"15 Min", 900}}},
        TimerCase{"10 of 15 minuten", {{"15 minuten", 900}}},
        TimerCase{"Cook 1 h 30 min", {{"1 h", 3600}, {"30 min", 1800}}},
        // Unit words of other languages end where they end: Dutch "u" (hours) is no prefix.
        TimerCase{"Sbattere 2 uova e 3 ore dopo", {{"3 ore", 10800}}}));

TEST(DetectTimers, RandomTextNeverCrashes)
{
    // Digits, separators and the letters of "hours", "minutes" and "sec" make near misses and real
    // matches likely; "½" and "é" add characters outside ASCII.
    const QString alphabet = QStringLiteral("0123456789 .,tohursminecs-½é\n");
    QRandomGenerator random(7);
    for (int round = 0; round < 5000; ++round) {
        QString text;
        // Gives 0 to 59 characters, so the empty text is covered as well.
        const int length = random.bounded(60);
        for (int i = 0; i < length; ++i)
            text += alphabet.at(random.bounded(alphabet.size()));
        for (const StepTimer& timer : detectTimers(text)) {
            // Must hold for zero amounts, which give no timer, and for long runs of digits, where
            // a total that wrapped to a negative number would show here.
            ASSERT_GT(timer.seconds, 0);
            // The end is exclusive, so it may equal the size when a phrase closes the text.
            ASSERT_LE(timer.endIndex, text.size());
        }
    }
}

} // namespace
