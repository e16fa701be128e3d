#pragma once
// Calendar texts and grids for QML in the interface's language (dates as "YYYY-MM-DD"
// text), so no page computes dates with JavaScript's Date, whose conversions can move a day
// across zones.
#include <QDate>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <qqmlregistration.h>

namespace pantrel::planning {

// The date the meal-plan pages call today: the system's local date unless a test fixed the
// source (null restores the system's), so no test depends on the day or month it runs in.
QDate mealPlanToday();
void setMealPlanToday(std::function<QDate()> today);

class MealCalendarHelper : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(MealCalendar)
    QML_SINGLETON
    Q_PROPERTY(QStringList mealTypes READ mealTypes CONSTANT)
    Q_PROPERTY(QStringList weekdayNames READ weekdayNames CONSTANT)
public:
    using QObject::QObject;
    QStringList mealTypes() const;
    // "Sun" .. "Sat" in English, "Mo." .. "So." in German: from the week's first day.
    QStringList weekdayNames() const;

    Q_INVOKABLE QString today() const;
    Q_INVOKABLE int yearOf(const QString& date) const;
    Q_INVOKABLE int monthOf(const QString& date) const;
    // [{date, day, inMonth, isToday}] as the month grid lists them.
    Q_INVOKABLE QVariantList monthGrid(int year, int month) const;
    Q_INVOKABLE QString monthTitle(int year, int month) const;
    // "Sunday, June 1".
    Q_INVOKABLE QString longDayText(const QString& date) const;
    // "Breakfast" for a meal type in the interface's language; other values capitalised.
    Q_INVOKABLE QString chooserLabel(const QString& value) const;
    Q_INVOKABLE QString letter(const QString& mealType) const;
};

} // namespace pantrel::planning
