/*
 * Runs durationToText over a table of values and compares the display text, or expects an empty
 * optional where the duration comes to no time. Values the function can't read as a duration, such
 * as "P2W" or "30 minutes", must come back unchanged.
 */
#include "recipes/text/duration.h"

#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace pantrel::recipes {
namespace {

TEST(DurationToText, IsoDurationsAndFreeText)
{
    // Fractions round to whole minutes: PT30S gives 1 min, PT20S falls to zero and gives no text,
    // and PT1H0.5M, 60.5 minutes, gives 1h 1m.
    const struct {
        const char* value;
        const char* text; // nullptr: no time
    } cases[] = {
        {"PT15M", "15 min"},
        {"PT1H", "1 hour"},
        {"PT2H", "2 hours"},
        {"PT1H30M", "1h 30m"},
        {"PT90M", "1h 30m"},
        {"P1DT2H", "26 hours"},
        {"P1D", "24 hours"},
        {"PT0.5H", "30 min"},
        {"PT30S", "1 min"},
        {"PT20S", nullptr},
        {"PT0M", nullptr},
        {"PT", nullptr},
        {"P", nullptr},
        {"", nullptr},
        {"pt45m", "45 min"},
        {"P30M", "30 min"},
        {"PT1H0.5M", "1h 1m"},
        {"P0Y0M0DT0H35M0.000S", "P0Y0M0DT0H35M0.000S"},
        {"30 minutes", "30 minutes"},
        {" PT15M", " PT15M"},
        {"P2W", "P2W"},
        // Templates that leave a field empty: the parts with a number are read.
        {"PTH10MS", "10 min"},
        {"PT1HMS", "1 hour"},
        {"PT1H30MS", "1h 30m"},
        {"PTHMS", "PTHMS"},
        {"PTH0M", nullptr},
    };
    for (const auto& c : cases) {
        const auto text = durationToText(QString::fromUtf8(c.value));
        if (c.text) {
            // Must be ASSERT, because the next line dereferences the optional.
            ASSERT_TRUE(text) << c.value;
            EXPECT_EQ(*text, QString::fromUtf8(c.text)) << c.value;
        } else {
            EXPECT_FALSE(text) << c.value;
        }
    }
}

} // namespace
} // namespace pantrel::recipes
