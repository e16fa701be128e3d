/*
 * Gives QML calendar data by parsing date text, asking the planning functions and returning text,
 * numbers or maps. Date text that does not parse comes back as 0 or an empty string rather than an
 * error. Today comes from one replaceable function shared by the whole process, with the system
 * date as the fallback while none is set.
 */
#include "planning/mealplans/ui/meal_calendar_helper.h"

#include "planning/mealplans/meal_calendar.h"

namespace pantrel::planning {

namespace {
std::function<QDate()>& todaySource()
{
    // Local to the function, so it is built on first use whatever the order of static
    // initialisation.
    static std::function<QDate()> source;
    return source;
}
} // namespace

QDate mealPlanToday()
{
    return todaySource() ? todaySource()() : QDate::currentDate();
}

void setMealPlanToday(std::function<QDate()> today)
{
    todaySource() = std::move(today);
}

QStringList MealCalendarHelper::mealTypes() const
{
    // Qualified, since the bare name would find this method and call itself.
    return planning::mealTypes();
}

QStringList MealCalendarHelper::weekdayNames() const
{
    return shownWeekdayHeadings();
}

QString MealCalendarHelper::today() const
{
    return dateText(mealPlanToday());
}

int MealCalendarHelper::yearOf(const QString& date) const
{
    const auto d = parseDateText(date);
    return d ? d->year() : 0;
}

int MealCalendarHelper::monthOf(const QString& date) const
{
    const auto d = parseDateText(date);
    return d ? d->month() : 0;
}

QVariantList MealCalendarHelper::monthGrid(int year, int month) const
{
    // Read once, so the cells are compared with the same day even if midnight passes meanwhile.
    const QString now = dateText(mealPlanToday());
    QVariantList out;
    for (const GridDay& g : planning::monthGrid(year, month, firstDayOfWeek())) {
        const QString text = dateText(g.date);
        out.append(QVariantMap{{QStringLiteral("date"), text},
                               {QStringLiteral("day"), g.date.day()},
                               {QStringLiteral("inMonth"), g.inMonth},
                               {QStringLiteral("isToday"), text == now}});
    }
    return out;
}

QString MealCalendarHelper::monthTitle(int year, int month) const
{
    return shownMonthTitle(year, month);
}

QString MealCalendarHelper::longDayText(const QString& date) const
{
    const auto d = parseDateText(date);
    return d ? shownLongDayText(*d) : QString();
}

QString MealCalendarHelper::chooserLabel(const QString& value) const
{
    return shownMealType(value);
}

QString MealCalendarHelper::letter(const QString& mealType) const
{
    return shownMealTypeLetter(mealType);
}

} // namespace pantrel::planning
