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

// Stored times in the other languages (and the two continental forms English never wrote:
// a decimal comma and "1h30"), read by every screen.
const TimeCase otherLanguageCases[] = {
    {"1 Std. 30 Min.", 90, 90, 90},  {"45 Minuten", 45, 45, 45},
    {"1,5 Stunden", 90, 90, 90},     {"eine halbe Stunde", 30, 30, 30},
    {"1 heure 15", 75, 75, 75},      {"1h30", 90, 90, 90},
    {"une demi-heure", 30, 30, 30},  {"2 horas", 120, 120, 120},
    {"media hora", 30, 30, 30},      {"1 ora e 20 minuti", 80, 80, 80},
    {"mezz'ora", 30, 30, 30},        {"1 uur", 60, 60, 60},
    {"1 u 30", 90, 90, 90},          {"een half uur", 30, 30, 30},
    {"2 uova", none, none, none},    // Dutch "u" (hours) is no prefix
    {"1,000 min", none, none, none}, // a thousands separator is no decimal comma
};

TEST(TimeRules, EachScreenReadsOtherLanguages)
{
    for (const TimeCase& c : otherLanguageCases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(parseMinutes(text), c.library) << "library: " << c.text;
        EXPECT_EQ(pickerMinutes(text), c.picker) << "picker: " << c.text;
        EXPECT_EQ(simpleMinutes(text), c.simple) << "simple: " << c.text;
    }
}

TEST(TimeRules, EnglishAloneReadsAsAlways)
{
    for (const TimeCase& c : timeCases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(parseMinutes(text, LineLanguage::English), c.library) << c.text;
        EXPECT_EQ(pickerMinutes(text, LineLanguage::English), c.picker) << c.text;
        EXPECT_EQ(simpleMinutes(text, LineLanguage::English), c.simple) << c.text;
    }
    EXPECT_EQ(parseMinutes(QStringLiteral("1h30"), LineLanguage::English), 60);
}

TEST(TimeRules, OneLanguageReadsItsWordsAndTheAbbreviations)
{
    struct Case {
        const char* text;
        LineLanguage language;
        std::optional<int> minutes;
    };
    const Case cases[] = {
        {"1 Std. 30 Min.", LineLanguage::German, 90},
        {"1 Std. 30 Min.", LineLanguage::French, 30}, // "Std." is no French word
        {"1 ora", LineLanguage::Italian, 60},
        {"1 ora", LineLanguage::German, none},
        {"media hora", LineLanguage::Spanish, 30},
        {"media hora", LineLanguage::Italian, none},
        {"1 heure 15", LineLanguage::French, 75},
        {"1 uur", LineLanguage::Dutch, 60},
        {"1h 30m", LineLanguage::Dutch, 90}, // the form imported recipes store
        {"PT45M", LineLanguage::Spanish, 45},
        {"90", LineLanguage::Italian, 90},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const std::string language = lineLanguageCode(c.language).toStdString();
        EXPECT_EQ(parseMinutes(text, c.language), c.minutes) << language << ": " << c.text;
        EXPECT_EQ(pickerMinutes(text, c.language), c.minutes) << language << ": " << c.text;
        EXPECT_EQ(simpleMinutes(text, c.language), c.minutes) << language << ": " << c.text;
    }
}

} // namespace
} // namespace pantrel::recipes
