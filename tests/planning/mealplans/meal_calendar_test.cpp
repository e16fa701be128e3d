// Calendar rules of the meal plan: month grids, weeks, English names for what is stored,
// the interface language's for what pages show, and dates that never move with the time of
// day or the zone.
#include "../../recipes/catalogue/qt_print.h"
#include "planning/mealplans/meal_calendar.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace pantrel::planning;

namespace {

struct GridCase {
    const char* name;
    int year;
    int month;
    const char* firstCell; // the grid's first date
    const char* lastCell;  // the grid's last date
    int cells;
};

void PrintTo(const GridCase& c, std::ostream* os)
{
    *os << c.name;
}

class MonthGridTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(MonthGridTest, LeadsWithPreviousMonthAndFillsWholeWeeks)
{
    const GridCase& c = GetParam();
    const auto grid = monthGrid(c.year, c.month);
    ASSERT_EQ(int(grid.size()), c.cells);
    EXPECT_EQ(dateText(grid.front().date), QString::fromLatin1(c.firstCell));
    EXPECT_EQ(dateText(grid.back().date), QString::fromLatin1(c.lastCell));
    // Every row starts on Sunday; days follow each other; inMonth exactly for the month.
    const QDate first(c.year, c.month, 1);
    int inMonth = 0;
    for (size_t i = 0; i < grid.size(); ++i) {
        if (i % 7 == 0) {
            EXPECT_EQ(weekdayFromSunday(grid[i].date), 0) << i;
        }
        if (i > 0) {
            EXPECT_EQ(grid[i - 1].date.addDays(1), grid[i].date);
        }
        const bool same = grid[i].date.year() == c.year && grid[i].date.month() == c.month;
        EXPECT_EQ(grid[i].inMonth, same) << dateText(grid[i].date).toStdString();
        inMonth += same;
    }
    EXPECT_EQ(inMonth, first.daysInMonth());
}

INSTANTIATE_TEST_SUITE_P(
    Months, MonthGridTest,
    ::testing::Values(
        // One month starting on each weekday.
        GridCase{"StartsSunday_June2025", 2025, 6, "2025-06-01", "2025-07-05", 35},
        GridCase{"StartsMonday_September2025", 2025, 9, "2025-08-31", "2025-10-04", 35},
        GridCase{"StartsTuesday_July2025", 2025, 7, "2025-06-29", "2025-08-02", 35},
        GridCase{"StartsWednesday_October2025", 2025, 10, "2025-09-28", "2025-11-01", 35},
        GridCase{"StartsThursday_May2025", 2025, 5, "2025-04-27", "2025-05-31", 35},
        GridCase{"StartsFriday_August2025", 2025, 8, "2025-07-27", "2025-09-06", 42},
        GridCase{"StartsSaturday_November2025", 2025, 11, "2025-10-26", "2025-12-06", 42},
        // Four rows with no leading or trailing days: a 28-day February from Sunday.
        GridCase{"FourRows_February2026", 2026, 2, "2026-02-01", "2026-02-28", 28},
        // Leap February: 29 days from Thursday (2024) and from Tuesday (2028).
        GridCase{"LeapFebruary2024", 2024, 2, "2024-01-28", "2024-03-02", 35},
        GridCase{"LeapFebruary2028", 2028, 2, "2028-01-30", "2028-03-04", 35},
        GridCase{"CenturyNonLeap_February2100", 2100, 2, "2100-01-31", "2100-03-06", 35},
        // December runs into January of the next year; January leads with December.
        GridCase{"December2025", 2025, 12, "2025-11-30", "2026-01-03", 35},
        GridCase{"January2026", 2026, 1, "2025-12-28", "2026-01-31", 35},
        GridCase{"December2023_SixRows", 2023, 12, "2023-11-26", "2024-01-06", 42}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(MealCalendar, WeekStartsOnSundayAcrossMonthsAndYears)
{
    struct Case {
        QDate day;
        const char* sunday;
        const char* title;
    } cases[] = {
        {QDate(2025, 6, 1), "2025-06-01", "Jun 1 \u2013 Jun 7, 2025"},
        {QDate(2025, 6, 7), "2025-06-01", "Jun 1 \u2013 Jun 7, 2025"},
        {QDate(2025, 7, 2), "2025-06-29", "Jun 29 \u2013 Jul 5, 2025"},
        {QDate(2026, 1, 1), "2025-12-28", "Dec 28 \u2013 Jan 3, 2026"},
        {QDate(2024, 3, 1), "2024-02-25", "Feb 25 \u2013 Mar 2, 2024"},
    };
    for (const Case& c : cases) {
        const QDate sunday = weekStart(c.day);
        EXPECT_EQ(dateText(sunday), QString::fromLatin1(c.sunday)) << dateText(c.day).toStdString();
        EXPECT_EQ(weekRangeText(sunday), QString::fromUtf8(c.title));
        const auto days = weekDays(sunday);
        ASSERT_EQ(days.size(), 7u);
        EXPECT_EQ(days.back(), sunday.addDays(6));
    }
    // Previous and next week move by seven days across the year's end.
    EXPECT_EQ(dateText(weekStart(QDate(2025, 12, 31)).addDays(7)), "2026-01-04");
}

TEST(MealCalendar, NamesAreEnglishWhateverTheLocale)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(monthTitle(2025, 6), "June 2025");
    EXPECT_EQ(longDayText(QDate(2025, 6, 1)), "Sunday, June 1");
    EXPECT_EQ(monthDayText(QDate(2025, 12, 25)), "December 25");
    EXPECT_EQ(shortWeekdayName(QDate(2025, 6, 4)), "Wed");
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(chooserLabel("breakfast"), "Breakfast");
    EXPECT_EQ(mealTypeLetter("snack"), "S");
    EXPECT_EQ(mealTypes(), QStringList({"breakfast", "lunch", "dinner", "snack"}));
    EXPECT_FALSE(isMealType("brunch"));
    EXPECT_FALSE(isMealType("Dinner"));
}

TEST(MealCalendar, DateTextIsPaddedAndParsedStrictly)
{
    EXPECT_EQ(dateText(QDate(2025, 6, 1)), "2025-06-01");
    EXPECT_EQ(dateText(QDate(987, 1, 9)), "0987-01-09");
    EXPECT_EQ(parseDateText("2024-02-29"), QDate(2024, 2, 29));
    for (const char* bad :
         {"2025-02-29", "2025-6-1", "2025-06-01T00:00", " 2025-06-01", "", "20250601"})
        EXPECT_FALSE(parseDateText(QString::fromLatin1(bad))) << bad;
}

// The day of an instant is the wall-clock day of its zone: a meal planned at 23:59 or at
// 00:01 local time lands on that local day, never on the UTC day.
TEST(MealCalendar, LocalDateNearMidnightInSeveralOffsets)
{
    struct Case {
        const char* utc;
        int offsetHours;
        const char* expected;
    } cases[] = {
        {"2025-06-01T23:59:00Z", 0, "2025-06-01"},  {"2025-06-02T00:01:00Z", 0, "2025-06-02"},
        {"2025-06-01T22:30:00Z", 2, "2025-06-02"},  {"2025-06-01T21:59:00Z", 2, "2025-06-01"},
        {"2025-06-02T03:30:00Z", -5, "2025-06-01"}, {"2025-06-02T05:00:00Z", -5, "2025-06-02"},
        {"2025-06-01T11:00:00Z", 14, "2025-06-02"}, {"2025-06-02T10:59:00Z", -11, "2025-06-01"},
        {"2025-12-31T23:30:00Z", 1, "2026-01-01"},  {"2026-01-01T00:30:00Z", -1, "2025-12-31"},
        {"2024-02-28T20:00:00Z", 5, "2024-02-29"},
    };
    for (const Case& c : cases) {
        const QDateTime instant = QDateTime::fromString(QString::fromLatin1(c.utc), Qt::ISODate);
        ASSERT_TRUE(instant.isValid()) << c.utc;
        EXPECT_EQ(dateText(localDate(instant, c.offsetHours * 3600)),
                  QString::fromLatin1(c.expected))
            << c.utc << " at UTC" << c.offsetHours;
    }
    // The same local day at midnight and at noon gives one date text, in every offset.
    for (int offset : {-12, -5, 0, 1, 5, 9, 14}) {
        const QTimeZone zone(offset * 3600);
        const QDateTime midnight(QDate(2025, 6, 1), QTime(0, 0), zone);
        const QDateTime noon(QDate(2025, 6, 1), QTime(12, 0), zone);
        const QDateTime late(QDate(2025, 6, 1), QTime(23, 59, 59), zone);
        for (const QDateTime& t : {midnight, noon, late})
            EXPECT_EQ(dateText(localDate(t, offset * 3600)), "2025-06-01") << offset;
    }
}

} // namespace

// What the pages show follows the interface's language; stored names above stay English.
TEST(MealCalendar, ShownWeeksStartOnMondayInTheFiveLanguagesAndSundayInEnglish)
{
    struct Case {
        QLocale::Language language;
        Qt::DayOfWeek first;
    };
    for (const Case& c : {Case{QLocale::German, Qt::Monday}, Case{QLocale::French, Qt::Monday},
                          Case{QLocale::Spanish, Qt::Monday}, Case{QLocale::Dutch, Qt::Monday},
                          Case{QLocale::Italian, Qt::Monday}, Case{QLocale::English, Qt::Sunday},
                          Case{QLocale::C, Qt::Sunday}, Case{QLocale::Polish, Qt::Sunday}}) {
        const QLocale locale(c.language);
        EXPECT_EQ(firstDayOfWeek(locale), c.first) << locale.name().toStdString();
    }

    // June 2025 starts on a Sunday: from Monday it leads with six days of May.
    const auto grid = monthGrid(2025, 6, Qt::Monday);
    ASSERT_EQ(grid.size(), 42u);
    EXPECT_EQ(dateText(grid.front().date), "2025-05-26");
    EXPECT_EQ(dateText(grid.back().date), "2025-07-06");
    for (size_t i = 0; i < grid.size(); i += 7)
        EXPECT_EQ(grid[i].date.dayOfWeek(), Qt::Monday) << i;
    EXPECT_EQ(dateText(weekStart(QDate(2025, 6, 1), Qt::Monday)), "2025-05-26");
    EXPECT_EQ(dateText(weekStart(QDate(2025, 6, 2), Qt::Monday)), "2025-06-02");
    EXPECT_EQ(dateText(weekStart(QDate(2026, 1, 1), Qt::Monday)), "2025-12-29");
}

TEST(MealCalendar, ShownNamesFollowTheInterfaceLanguage)
{
    struct Case {
        QLocale::Language language;
        const char* title;     // June 2025
        const char* longDay;   // 2025-06-01
        const char* monthDay;  // 2025-12-25
        const char* headings;  // from the week's first day
        const char* weekRange; // the week of 2025-09-29
    };
    const Case cases[] = {
        {QLocale::English, "June 2025", "Sunday, June 1", "December 25",
         "Sun Mon Tue Wed Thu Fri Sat", "Sep 28 \u2013 Oct 4, 2025"},
        {QLocale::German, "Juni 2025", "Sonntag, 1. Juni", "25. Dezember", "Mo Di Mi Do Fr Sa So",
         "29. Sept. \u2013 5. Okt. 2025"},
        {QLocale::French, "Juin 2025", "Dimanche 1 juin", "25 décembre",
         "Lun. Mar. Mer. Jeu. Ven. Sam. Dim.", "29 sept. \u2013 5 oct. 2025"},
        {QLocale::Spanish, "Junio 2025", "Domingo, 1 de junio", "25 de diciembre",
         "Lun Mar Mié Jue Vie Sáb Dom", "29 sept \u2013 5 oct 2025"},
        {QLocale::Dutch, "Juni 2025", "Zondag 1 juni", "25 december", "Ma Di Wo Do Vr Za Zo",
         "29 sep. \u2013 5 okt. 2025"},
        {QLocale::Italian, "Giugno 2025", "Domenica 1 giugno", "25 dicembre",
         "Lun Mar Mer Gio Ven Sab Dom", "29 set \u2013 5 ott 2025"},
    };
    for (const Case& c : cases) {
        const QLocale locale(c.language);
        SCOPED_TRACE(locale.name().toStdString());
        const QDate weekOf = weekStart(QDate(2025, 10, 1), firstDayOfWeek(locale));
        EXPECT_EQ(shownMonthTitle(2025, 6, locale), QString::fromUtf8(c.title));
        EXPECT_EQ(shownLongDayText(QDate(2025, 6, 1), locale), QString::fromUtf8(c.longDay));
        EXPECT_EQ(shownMonthDayText(QDate(2025, 12, 25), locale), QString::fromUtf8(c.monthDay));
        EXPECT_EQ(shownWeekdayHeadings(locale).join(QLatin1Char(' ')),
                  QString::fromUtf8(c.headings));
        EXPECT_EQ(shownWeekRangeText(weekOf, locale), QString::fromUtf8(c.weekRange));
    }
    // Meal types have no catalogue here: the English labels, and the stored key in running text.
    EXPECT_EQ(shownMealType("breakfast"), "Breakfast");
    EXPECT_EQ(shownMealType("breakfast", true), "breakfast");
    EXPECT_EQ(shownMealTypeLetter("dinner"), "D");
    EXPECT_EQ(shownMealType("Soup"), "Soup");
}
