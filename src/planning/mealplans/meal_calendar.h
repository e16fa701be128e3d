#pragma once
// Calendar rules of the meal plan: dates are local calendar days written as "YYYY-MM-DD"
// (text order is date order). What is stored and what pantrel-cli prints is English with
// weeks from Sunday whatever the locale; what the pages show follows the interface's
// language (the display functions at the end). A QDate has no time of day and no zone, so
// a date never moves with the hour at which it is computed; only `localDate` turns an
// instant into one.
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace pantrel::planning {

// "2025-06-01". An invalid date gives an empty text.
QString dateText(const QDate& date);
// The date of a "YYYY-MM-DD" text (exactly that form), or nothing.
std::optional<QDate> parseDateText(const QString& text);

// The calendar day of an instant in the given zone offset (seconds east of UTC).
QDate localDate(const QDateTime& instant, int offsetSeconds);
// The calendar day of an instant in the system's local zone.
QDate localDate(const QDateTime& instant);
// Today's local date as text.
QString todayText();

struct GridDay {
    QDate date;
    bool inMonth = false;
    bool operator==(const GridDay&) const = default;
};

// The month grid: the last w days of the previous month (w: the 1st's column counted from
// `firstDay`), every day of the month, then days of the next month until the count is a
// multiple of 7. 28 to 42 days.
std::vector<GridDay> monthGrid(int year, int month, Qt::DayOfWeek firstDay = Qt::Sunday);
// 0 for Sunday .. 6 for Saturday.
int weekdayFromSunday(const QDate& date);
// 0 for `firstDay` .. 6 for the day before it.
int weekdayColumn(const QDate& date, Qt::DayOfWeek firstDay);
// The `firstDay` (Sunday unless given) on or before `date`.
QDate weekStart(const QDate& date, Qt::DayOfWeek firstDay = Qt::Sunday);
// The 7 days from `first`.
std::vector<QDate> weekDays(const QDate& first);
QDate firstOfMonth(int year, int month);
QDate lastOfMonth(int year, int month);

// English names: "June", "Jun", "Sunday", "Sun".
QString monthName(int month);
QString shortMonthName(int month);
QString weekdayName(const QDate& date);
QString shortWeekdayName(const QDate& date);
// "June 2025": a plan's name and the month view's heading.
QString monthTitle(int year, int month);
// "Sunday, June 1".
QString longDayText(const QDate& date);
// "June 1".
QString monthDayText(const QDate& date);
// "Jun 1 – Jun 7, 2025" for the week starting on `sunday`.
QString weekRangeText(const QDate& sunday);

// The meal types in display order: "breakfast", "lunch", "dinner", "snack".
const QStringList& mealTypes();
bool isMealType(const QString& type);
// Position in display order; -1 for an unknown type.
int mealTypeRank(const QString& type);
// "B", "L", "D", "S" (upper-cased first letter).
QString mealTypeLetter(const QString& type);
// "Breakfast": the first letter in upper case, as choosers show a value.
QString chooserLabel(const QString& value);

// ---- What the pages show, in the interface's language (QLocale's default) ----
// German, French, Spanish, Dutch and Italian weeks start on Monday and use the language's
// names and word order ("Montag, 2. Juni"); English, and any language without a catalogue,
// keeps the English names above and weeks from Sunday.
bool localisedCalendar(const QLocale& locale = QLocale());
Qt::DayOfWeek firstDayOfWeek(const QLocale& locale = QLocale());
// "Juni 2025" (the stored plan name stays monthTitle()).
QString shownMonthTitle(int year, int month, const QLocale& locale = QLocale());
// "Sonntag, 1. Juni".
QString shownLongDayText(const QDate& date, const QLocale& locale = QLocale());
// "1. Juni".
QString shownMonthDayText(const QDate& date, const QLocale& locale = QLocale());
// "Sonntag"; "So." for the short form.
QString shownWeekdayName(const QDate& date, const QLocale& locale = QLocale());
QString shownShortWeekdayName(const QDate& date, const QLocale& locale = QLocale());
// The column headings from firstDayOfWeek(): "Mo." .. "So.".
QStringList shownWeekdayHeadings(const QLocale& locale = QLocale());
// "2. Juni – 8. Juni 2025" for the week starting on `first`.
QString shownWeekRangeText(const QDate& first, const QLocale& locale = QLocale());
// A meal type in the interface's language: "Frühstück"; `lower` gives the running-text
// form ("breakfast" in English, where the stored key is that word).
QString shownMealType(const QString& type, bool lower = false);
// The meal chip's letter: the first of shownMealType().
QString shownMealTypeLetter(const QString& type);

} // namespace pantrel::planning
