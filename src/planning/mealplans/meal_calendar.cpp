#include "planning/mealplans/meal_calendar.h"

#include <QRegularExpression>
#include <array>

namespace pantrel::planning {

namespace {

constexpr std::array<const char*, 12> kMonths{"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
constexpr std::array<const char*, 7> kWeekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                               "Thursday", "Friday", "Saturday"};

} // namespace

QString dateText(const QDate& date)
{
    if (!date.isValid())
        return {};
    return QStringLiteral("%1-%2-%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

std::optional<QDate> parseDateText(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const auto match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QDate localDate(const QDateTime& instant, int offsetSeconds)
{
    return instant.toOffsetFromUtc(offsetSeconds).date();
}

QDate localDate(const QDateTime& instant)
{
    return instant.toLocalTime().date();
}

QString todayText()
{
    return dateText(QDate::currentDate());
}

int weekdayFromSunday(const QDate& date)
{
    return date.dayOfWeek() % 7; // Qt: Monday 1 .. Sunday 7
}

QDate weekStart(const QDate& date)
{
    return date.addDays(-weekdayFromSunday(date));
}

std::vector<QDate> weekDays(const QDate& sunday)
{
    std::vector<QDate> days;
    days.reserve(7);
    for (int i = 0; i < 7; ++i)
        days.push_back(sunday.addDays(i));
    return days;
}

QDate firstOfMonth(int year, int month)
{
    return QDate(year, month, 1);
}

QDate lastOfMonth(int year, int month)
{
    const QDate first(year, month, 1);
    return first.isValid() ? QDate(year, month, first.daysInMonth()) : QDate();
}

std::vector<GridDay> monthGrid(int year, int month)
{
    const QDate first = firstOfMonth(year, month);
    if (!first.isValid())
        return {};
    const int lead = weekdayFromSunday(first);
    const int days = first.daysInMonth();
    int total = lead + days;
    total += (7 - total % 7) % 7;
    std::vector<GridDay> grid;
    grid.reserve(total);
    for (int i = 0; i < total; ++i) {
        const QDate d = first.addDays(i - lead);
        grid.push_back({d, i >= lead && i < lead + days});
    }
    return grid;
}

QString monthName(int month)
{
    return month >= 1 && month <= 12 ? QString::fromLatin1(kMonths[month - 1]) : QString();
}

QString shortMonthName(int month)
{
    return monthName(month).left(3);
}

QString weekdayName(const QDate& date)
{
    return date.isValid() ? QString::fromLatin1(kWeekdays[weekdayFromSunday(date)]) : QString();
}

QString shortWeekdayName(const QDate& date)
{
    return weekdayName(date).left(3);
}

QString monthTitle(int year, int month)
{
    return monthName(month) + QLatin1Char(' ') +
           QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
}

QString longDayText(const QDate& date)
{
    if (!date.isValid())
        return {};
    return weekdayName(date) + QStringLiteral(", ") + monthDayText(date);
}

QString monthDayText(const QDate& date)
{
    if (!date.isValid())
        return {};
    return monthName(date.month()) + QLatin1Char(' ') + QString::number(date.day());
}

QString weekRangeText(const QDate& sunday)
{
    if (!sunday.isValid())
        return {};
    const QDate last = sunday.addDays(6);
    return QStringLiteral("%1 %2 \u2013 %3 %4, %5")
        .arg(shortMonthName(sunday.month()))
        .arg(sunday.day())
        .arg(shortMonthName(last.month()))
        .arg(last.day())
        .arg(last.year(), 4, 10, QLatin1Char('0'));
}

const QStringList& mealTypes()
{
    static const QStringList types{QStringLiteral("breakfast"), QStringLiteral("lunch"),
                                   QStringLiteral("dinner"), QStringLiteral("snack")};
    return types;
}

bool isMealType(const QString& type)
{
    return mealTypes().contains(type);
}

int mealTypeRank(const QString& type)
{
    return int(mealTypes().indexOf(type));
}

QString mealTypeLetter(const QString& type)
{
    return type.left(1).toUpper();
}

QString chooserLabel(const QString& value)
{
    if (value.isEmpty())
        return value;
    return value.left(1).toUpper() + value.mid(1);
}

} // namespace pantrel::planning
