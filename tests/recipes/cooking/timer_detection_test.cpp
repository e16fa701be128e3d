#include "recipes/cooking/timer_detection.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace pantrel::recipes;

namespace {

struct TimerCase {
    const char* step;
    std::vector<std::pair<std::string, int>> timers; // text, seconds
};

class DetectTimers : public testing::TestWithParam<TimerCase> {};

TEST_P(DetectTimers, FindsTimers)
{
    const QString step = QString::fromUtf8(GetParam().step);
    std::vector<std::pair<std::string, int>> found;
    for (const StepTimer& timer : detectTimers(step)) {
        found.emplace_back(timer.text.toStdString(), timer.seconds);
        EXPECT_EQ(step.mid(timer.startIndex, timer.endIndex - timer.startIndex), timer.text);
    }
    EXPECT_EQ(found, GetParam().timers) << GetParam().step;
}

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

TEST(DetectTimers, RandomTextNeverCrashes)
{
    const QString alphabet = QStringLiteral("0123456789 .,tohursminecs-½é\n");
    QRandomGenerator random(7);
    for (int round = 0; round < 5000; ++round) {
        QString text;
        const int length = random.bounded(60);
        for (int i = 0; i < length; ++i)
            text += alphabet.at(random.bounded(alphabet.size()));
        for (const StepTimer& timer : detectTimers(text)) {
            ASSERT_GT(timer.seconds, 0);
            ASSERT_LE(timer.endIndex, text.size());
        }
    }
}

} // namespace
