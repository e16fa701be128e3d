// The three time-text rules side by side: the same texts, read by each screen's rule.
#include "recipes/text/time_rules.h"

#include <gtest/gtest.h>

namespace pantrel::recipes {
namespace {

struct TimeCase {
    const char* text;
    std::optional<int> library; // parseMinutes
    std::optional<int> picker;  // pickerMinutes
    std::optional<int> simple;  // simpleMinutes
};

constexpr std::optional<int> none = std::nullopt;

const TimeCase timeCases[] = {
    {"PT45M", 45, 45, 45},
    {"PT1H30M", 90, 90, 90},
    {"pt2h", 120, 120, 120},
    {"1 hr 15 min", 75, 75, 75},
    {"1 hour 20 minutes", 80, 80, 80}, // hours and minutes are summed
    {"1h 30m", 90, 90, 90},            // the form imported recipes store
    {"90", 90, 90, 90},
    {"about 1 h", 60, 60, 60},
    {"25 minutes", 25, 25, 25},
    {"  45 MIN ", 45, 45, 45},
    {"2 Hrs", 120, 120, 120},
    {"1h30m", 90, 90, 90},
    {"30 mins", 30, 30, 30},
    {"1.5 hours", 90, 90, 90}, // read whole, never as the "5 hours" after the point
    {"30 minutes (except resting)", 30, 30, 30},
    {"2 hours (except resting)", 120, 120, 120},
    {"0 minutes", none, none, none},
    {"0", none, none, none},
    {"", none, none, none},
    {"overnight", none, none, none},
    {"pt", none, none, none},
};

TEST(TimeRules, EachScreenReadsTimeTextsByItsRule)
{
    for (const TimeCase& c : timeCases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(parseMinutes(text), c.library) << "library: " << c.text;
        EXPECT_EQ(pickerMinutes(text), c.picker) << "picker: " << c.text;
        EXPECT_EQ(simpleMinutes(text), c.simple) << "simple: " << c.text;
    }
}

TEST(TimeRules, QuickMealsThreshold)
{
    // One hour is not quick, 25 minutes is, and a recipe without a time stays in the list.
    EXPECT_GT(*parseMinutes(QStringLiteral("1 hour")), 30);
    EXPECT_LE(*parseMinutes(QStringLiteral("25 minutes")), 30);
    EXPECT_FALSE(parseMinutes(QString()));
}

TEST(TimeRules, HugeNumbersStayRepresentable)
{
    EXPECT_EQ(parseMinutes(QStringLiteral("99999999999999999999 min")), 1000000000);
    EXPECT_EQ(simpleMinutes(QStringLiteral("99999999999999 hours")), 1000000000);
}

} // namespace
} // namespace pantrel::recipes
