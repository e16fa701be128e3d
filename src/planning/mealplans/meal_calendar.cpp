/*
 * Turns QDate values into the texts, weekday columns and grids of the meal plan, in two layers.
 * The first writes English names and zero-padded years without asking a locale; the second, the
 * functions named shown..., looks the language up in kDayPatterns and falls back to the first when
 * there is no entry or the date is invalid. Weeks and month grids both rest on weekdayColumn(), so
 * the first day of the week is decided by the argument passed down, not by each function. The
 * shared tables are built once and then only read.
 */
#include "planning/mealplans/meal_calendar.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <array>

namespace pantrel::planning {

namespace {

// Literals instead of QLocale names, because monthTitle() also gives a plan its stored name. The
// index is month - 1.
constexpr std::array<const char*, 12> kMonths{"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
// Sunday first to match weekdayFromSunday(); QDate's own numbering starts with Monday.
constexpr std::array<const char*, 7> kWeekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                               "Thursday", "Friday", "Saturday"};

} // namespace

QString dateText(const QDate& date)
{
    if (!date.isValid())
        return {};
    // The padding is what makes text order date order: "2025-6-1" would sort after "2025-10-01",
    // "2025-06-01" sorts before it.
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
    // The pattern checks only the shape, so "2025-02-30" and month 13 get this far and are turned
    // away here.
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QDate localDate(const QDateTime& instant, int offsetSeconds)
{
    // The shift comes before the day is taken: 23:30 UTC on June 1 with an offset of 7200 is 01:30
    // on June 2, so the result is June 2.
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
    // An invalid date has dayOfWeek() 0 and gives 0 as well, the number of Sunday, which is why
    // weekdayName() checks validity first.
    return date.dayOfWeek() % 7; // Qt: Monday 1 .. Sunday 7
}

int weekdayColumn(const QDate& date, Qt::DayOfWeek firstDay)
{
    // Adding 7 keeps the left side of % from going negative: a Monday in a week from Sunday is (1
    // - 7 + 7) % 7 = 1, a Sunday in a week from Monday is (7 - 1 + 7) % 7 = 6.
    return (date.dayOfWeek() - int(firstDay) + 7) % 7;
}

QDate weekStart(const QDate& date, Qt::DayOfWeek firstDay)
{
    // Wednesday 2025-06-04 is in column 3 of a week from Sunday, so it goes back three days to
    // 2025-06-01.
    return date.addDays(-weekdayColumn(date, firstDay));
}

std::vector<QDate> weekDays(const QDate& first)
{
    std::vector<QDate> days;
    days.reserve(7);
    for (int i = 0; i < 7; ++i)
        days.push_back(first.addDays(i));
    return days;
}

QDate firstOfMonth(int year, int month)
{
    return QDate(year, month, 1);
}

QDate lastOfMonth(int year, int month)
{
    const QDate first(year, month, 1);
    // The length comes from the date, so leap years are right: February 2024 ends on the 29th. A
    // month outside 1 to 12 gives an invalid date.
    return first.isValid() ? QDate(year, month, first.daysInMonth()) : QDate();
}

std::vector<GridDay> monthGrid(int year, int month, Qt::DayOfWeek firstDay)
{
    const QDate first = firstOfMonth(year, month);
    if (!first.isValid())
        return {};
    const int lead = weekdayColumn(first, firstDay);
    const int days = first.daysInMonth();
    int total = lead + days;
    // The outer % 7 adds nothing when the last week is already full. June 2025 from Sunday: 0 + 30
    // = 30, plus 5 is 35 cells; from Monday: 6 + 30 = 36, plus 6 is 42.
    total += (7 - total % 7) % 7;
    std::vector<GridDay> grid;
    grid.reserve(total);
    for (int i = 0; i < total; ++i) {
        // For the leading cells i - lead is negative, which reaches back into the previous month;
        // past the last day it runs on into the next.
        const QDate d = first.addDays(i - lead);
        grid.push_back({d, i >= lead && i < lead + days});
    }
    return grid;
}

QString monthName(int month)
{
    // The range test guards the array index; month 0 or 13 gives an empty text.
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
    // Only the last day's year is written, so a week across New Year reads "Dec 28 – Jan 3, 2026".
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
    // The position in this list is what mealTypeRank() returns, so moving an entry changes the
    // ranks.
    static const QStringList types{QStringLiteral("breakfast"), QStringLiteral("lunch"),
                                   QStringLiteral("dinner"), QStringLiteral("snack")};
    return types;
}

bool isMealType(const QString& type)
{
    // The comparison is exact: "Breakfast" is not a meal type, "breakfast" is.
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

namespace {

// Day and month patterns of the languages that read "day month" ("d" day, "MMMM" month).
struct DayPatterns {
    QLocale::Language language;
    const char* longDay;  // weekday, day and month
    const char* monthDay; // day and month
    const char* shortDay; // day and short month, the ends of a week's range
};
// A row here does more than set patterns: localisedCalendar() tests for it, so it also switches
// the language to weeks from Monday and to its own names. The quotes around 'de' keep its "d" from
// being read as the day.
constexpr std::array<DayPatterns, 5> kDayPatterns{{
    {QLocale::German, "dddd, d. MMMM", "d. MMMM", "d. MMM"},
    {QLocale::French, "dddd d MMMM", "d MMMM", "d MMM"},
    {QLocale::Spanish, "dddd, d 'de' MMMM", "d 'de' MMMM", "d MMM"},
    {QLocale::Dutch, "dddd d MMMM", "d MMMM", "d MMM"},
    {QLocale::Italian, "dddd d MMMM", "d MMMM", "d MMM"},
}};

const DayPatterns* patternsOf(const QLocale& locale)
{
    // Only the language is compared, so every country's German shares one row.
    for (const DayPatterns& p : kDayPatterns) {
        if (p.language == locale.language())
            return &p;
    }
    return nullptr;
}

// Headings start with a capital in every language ("juin" heads a page as "Juin").
QString capitalised(const QString& text)
{
    return text.left(1).toUpper() + text.mid(1);
}

QString yearText(int year)
{
    return QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
}

// The meal types as the pages name them; translated in the context "MealCalendar".
constexpr std::array<std::array<const char*, 3>, 4> kMealTypeNames{{
    {"breakfast", QT_TRANSLATE_NOOP("MealCalendar", "Breakfast"),
     QT_TRANSLATE_NOOP("MealCalendar", "breakfast")},
    {"lunch", QT_TRANSLATE_NOOP("MealCalendar", "Lunch"),
     QT_TRANSLATE_NOOP("MealCalendar", "lunch")},
    {"dinner", QT_TRANSLATE_NOOP("MealCalendar", "Dinner"),
     QT_TRANSLATE_NOOP("MealCalendar", "dinner")},
    {"snack", QT_TRANSLATE_NOOP("MealCalendar", "Snack"),
     QT_TRANSLATE_NOOP("MealCalendar", "snack")},
}};

} // namespace

bool localisedCalendar(const QLocale& locale)
{
    return patternsOf(locale) != nullptr;
}

Qt::DayOfWeek firstDayOfWeek(const QLocale& locale)
{
    return localisedCalendar(locale) ? Qt::Monday : Qt::Sunday;
}

QString shownMonthTitle(int year, int month, const QLocale& locale)
{
    // A month out of range takes the English path too, so standaloneMonthName() is asked only for
    // 1 to 12.
    if (!localisedCalendar(locale) || month < 1 || month > 12)
        return monthTitle(year, month);
    return capitalised(locale.standaloneMonthName(month)) + QLatin1Char(' ') + yearText(year);
}

QString shownLongDayText(const QDate& date, const QLocale& locale)
{
    const DayPatterns* p = patternsOf(locale);
    if (!p || !date.isValid())
        return longDayText(date);
    return capitalised(locale.toString(date, QString::fromLatin1(p->longDay)));
}

QString shownMonthDayText(const QDate& date, const QLocale& locale)
{
    const DayPatterns* p = patternsOf(locale);
    if (!p || !date.isValid())
        return monthDayText(date);
    // No capital is needed: each monthDay pattern starts with the day's number.
    return locale.toString(date, QString::fromLatin1(p->monthDay));
}

QString shownWeekdayName(const QDate& date, const QLocale& locale)
{
    if (!localisedCalendar(locale) || !date.isValid())
        return weekdayName(date);
    return capitalised(locale.standaloneDayName(date.dayOfWeek(), QLocale::LongFormat));
}

QString shownShortWeekdayName(const QDate& date, const QLocale& locale)
{
    if (!localisedCalendar(locale) || !date.isValid())
        return shortWeekdayName(date);
    return capitalised(locale.standaloneDayName(date.dayOfWeek(), QLocale::ShortFormat));
}

QStringList shownWeekdayHeadings(const QLocale& locale)
{
    // Any week: 2025-06-01 is a Sunday.
    const QDate first = weekStart(QDate(2025, 6, 1), firstDayOfWeek(locale));
    // In a week from Monday that Sunday is column 6, so `first` is 2025-05-26 and the headings run
    // from Monday to Sunday.
    QStringList names;
    for (const QDate& day : weekDays(first))
        names << shownShortWeekdayName(day, locale);
    return names;
}

QString shownWeekRangeText(const QDate& first, const QLocale& locale)
{
    const DayPatterns* p = patternsOf(locale);
    if (!p || !first.isValid())
        return weekRangeText(first);
    const QDate last = first.addDays(6);
    const QString pattern = QString::fromLatin1(p->shortDay);
    return QStringLiteral("%1 \u2013 %2 %3")
        .arg(locale.toString(first, pattern), locale.toString(last, pattern),
             yearText(last.year()));
}

QString shownMealType(const QString& type, bool lower)
{
    // The running-text form is a translation of its own, because lowering the case would be wrong
    // for German nouns. A type outside the table is shown untranslated.
    for (const auto& names : kMealTypeNames) {
        if (type == QLatin1String(names[0]))
            return QCoreApplication::translate("MealCalendar", lower ? names[2] : names[1]);
    }
    return lower ? type : chooserLabel(type);
}

QString shownMealTypeLetter(const QString& type)
{
    return shownMealType(type).left(1).toUpper();
}

} // namespace pantrel::planning
