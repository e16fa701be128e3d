#pragma once
// The meal-plan page's state: the view, the month shown (and its plan row, created the first
// time the month is shown), the week shown, the selected day with its detail, and the
// page's writes. QML binds to it and forwards clicks.
#include "planning/mealplans/meal_plan_store.h"
#include "planning/mealplans/ui/day_cells_model.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <qqmlregistration.h>

namespace pantrel::frame {
struct Services;
}
namespace pantrel::households {
class SpaceDirectory;
}

namespace pantrel::planning {

class MealPlanController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString view READ view WRITE setView NOTIFY viewChanged)
    Q_PROPERTY(QString today READ today NOTIFY todayChanged)
    Q_PROPERTY(int year READ year NOTIFY monthChanged)
    Q_PROPERTY(int month READ month NOTIFY monthChanged)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY monthChanged)
    Q_PROPERTY(QString monthFirst READ monthFirst NOTIFY monthChanged)
    Q_PROPERTY(QString monthLast READ monthLast NOTIFY monthChanged)
    Q_PROPERTY(QString monthPlanId READ monthPlanId NOTIFY monthPlanIdChanged)
    Q_PROPERTY(QString weekStart READ weekStart NOTIFY weekChanged)
    Q_PROPERTY(QString weekTitle READ weekTitle NOTIFY weekChanged)
    Q_PROPERTY(pantrel::planning::DayCellsModel* monthDays READ monthDays CONSTANT)
    Q_PROPERTY(pantrel::planning::DayCellsModel* weekDays READ weekDays CONSTANT)
    Q_PROPERTY(QString selectedDate READ selectedDate NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedWeekday READ selectedWeekday NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedHeading READ selectedHeading NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedLongText READ selectedLongText NOTIFY selectionChanged)
    // The selected day's meals by type: [{mealType, title ("BREAKFAST"), meals: [...]}].
    Q_PROPERTY(QVariantList selectedSections READ selectedSections NOTIFY selectedMealsChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectedMealsChanged)
    // Whose plan the page shows and writes: a shared space's id, or empty for the person's
    // own ("Mine"). Kept for the rest of the session.
    Q_PROPERTY(QString spaceId READ spaceId WRITE setSpaceId NOTIFY spaceIdChanged)
    // "Mine" then each usable space: [{text, value}]; only "Mine" while no space is held.
    Q_PROPERTY(QVariantList spaceChoices READ spaceChoices NOTIFY spaceChoicesChanged)
public:
    explicit MealPlanController(QObject* parent = nullptr);
    ~MealPlanController() override;

    void classBegin() override {}
    void componentComplete() override;
    // Without QML (tests, benchmarks): the services to use, and `today` fixed.
    void attach(frame::Services* services, const QDate& today = {});

    QString view() const { return m_view; }
    void setView(const QString& view);
    QString today() const { return dateText(m_today); }
    int year() const { return m_year; }
    int month() const { return m_month; }
    QString monthTitle() const { return shownMonthTitle(m_year, m_month); }
    QString monthFirst() const { return dateText(firstOfMonth(m_year, m_month)); }
    QString monthLast() const { return dateText(lastOfMonth(m_year, m_month)); }
    QString monthPlanId() const { return m_monthPlanId; }
    QString weekStart() const { return dateText(m_weekStart); }
    QString weekTitle() const { return shownWeekRangeText(m_weekStart); }
    DayCellsModel* monthDays() { return &m_monthDays; }
    DayCellsModel* weekDays() { return &m_weekDays; }
    QString selectedDate() const { return m_selectedDate; }
    QString selectedWeekday() const;
    QString selectedHeading() const;
    QString selectedLongText() const;
    QVariantList selectedSections() const;
    int selectedCount() const;
    QString spaceId() const { return m_spaceId; }
    void setSpaceId(const QString& spaceId);
    QVariantList spaceChoices() const;

    Q_INVOKABLE void showMonth(int year, int month);
    Q_INVOKABLE void previousMonth();
    Q_INVOKABLE void nextMonth();
    Q_INVOKABLE void previousWeek();
    Q_INVOKABLE void nextWeek();
    // Back to the current month and week.
    Q_INVOKABLE void goToday();
    Q_INVOKABLE void selectDay(const QString& date);
    // Schedules on the selected day under the plan of the month shown (in a space: the
    // space's plan, with the recipe copied there). A refused write changes nothing and shows
    // nothing.
    Q_INVOKABLE void scheduleRecipe(const QString& recipeId, const QString& mealType);
    Q_INVOKABLE void removeMeal(const QString& itemId);
    // Opens the recipe over the library.
    Q_INVOKABLE void openRecipe(const QString& recipeId);

signals:
    void viewChanged();
    void todayChanged();
    void monthChanged();
    void monthPlanIdChanged();
    void weekChanged();
    void selectionChanged();
    void selectedMealsChanged();
    void spaceIdChanged();
    void spaceChoicesChanged();
    // After scheduleRecipe stored its item.
    void mealScheduled(const QString& itemId);

private:
    void start();
    void followMonth();
    void followWeek();
    void refreshToday();
    void onSpaces();

    frame::Services* m_services = nullptr;
    bool m_started = false;
    QString m_view = QStringLiteral("month");
    QDate m_today;
    bool m_fixedToday = false;
    int m_year = 0;
    int m_month = 0;
    QDate m_weekStart;
    QString m_selectedDate;
    QString m_monthPlanId;
    DayCellsModel m_monthDays;
    DayCellsModel m_weekDays;
    // The shown month's meals, and the neighbouring months' kept loaded beside it so that
    // "Previous month" and "Next month" draw their meals at once.
    MealsInRange* monthMeals(int year, int month);
    QHash<QString, MealsInRange*> m_months; // by first day
    QPointer<MealsInRange> m_monthMeals;
    QPointer<MealsInRange> m_weekMeals;
    QPointer<MealsInRange> m_dayMeals;
    QString m_spaceId;
    households::SpaceDirectory* m_spaces = nullptr;
};

} // namespace pantrel::planning
