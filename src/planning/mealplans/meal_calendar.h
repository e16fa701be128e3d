#pragma once
// Calendar rules of the meal plan: dates are local calendar days written as "YYYY-MM-DD"
// (text order is date order), month grids start on Sunday, and every name is English
// whatever the system's locale. A QDate has no time of day and no zone, so a date never
// moves with the hour at which it is computed; only `localDate` turns an instant into one.
#include <QDate>
#include <QDateTime>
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

// The month grid: the last w days of the previous month (w: weekday of the 1st, 0 for
// Sunday), every day of the month, then days of the next month until the count is a
// multiple of 7. 28 to 42 days.
std::vector<GridDay> monthGrid(int year, int month);
// 0 for Sunday .. 6 for Saturday.
int weekdayFromSunday(const QDate& date);
// The Sunday on or before `date`.
QDate weekStart(const QDate& date);
// The 7 days from `sunday`.
std::vector<QDate> weekDays(const QDate& sunday);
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

} // namespace pantrel::planning
