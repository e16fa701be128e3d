#pragma once
// The meal-plan page's state: the view, the month shown (and its plan row, created the first
// time the month is shown), the week shown, the selected day with its detail, and the
// page's writes. QML binds to it and forwards clicks.
#include "planning/mealplans/meal_plan_store.h"
#include "planning/mealplans/ui/day_cells_model.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <qqmlregistration.h>

namespace pantrel::frame {
struct Services;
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
public:
    explicit MealPlanController(QObject* parent = nullptr);
    ~MealPlanController() override;

    void classBegin() override {}
    void componentComplete() override;
    // Without QML (tests, benchmarks): the services to use, and `today` fixed.
    void attach(frame::Services* services, const QDate& today = {});

    QString view() const { return view_; }
    void setView(const QString& view);
    QString today() const { return dateText(today_); }
    int year() const { return year_; }
    int month() const { return month_; }
    QString monthTitle() const { return planning::monthTitle(year_, month_); }
    QString monthFirst() const { return dateText(firstOfMonth(year_, month_)); }
    QString monthLast() const { return dateText(lastOfMonth(year_, month_)); }
    QString monthPlanId() const { return monthPlanId_; }
    QString weekStart() const { return dateText(weekStart_); }
    QString weekTitle() const { return weekRangeText(weekStart_); }
    DayCellsModel* monthDays() { return &monthDays_; }
    DayCellsModel* weekDays() { return &weekDays_; }
    QString selectedDate() const { return selectedDate_; }
    QString selectedWeekday() const;
    QString selectedHeading() const;
    QString selectedLongText() const;
    QVariantList selectedSections() const;
    int selectedCount() const;

    Q_INVOKABLE void showMonth(int year, int month);
    Q_INVOKABLE void previousMonth();
    Q_INVOKABLE void nextMonth();
    Q_INVOKABLE void previousWeek();
    Q_INVOKABLE void nextWeek();
    // Back to the current month and week.
    Q_INVOKABLE void goToday();
    Q_INVOKABLE void selectDay(const QString& date);
    // Schedules on the selected day under the plan of the month shown. A refused write
    // changes nothing and shows nothing.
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
    // After scheduleRecipe stored its item.
    void mealScheduled(const QString& itemId);

private:
    void start();
    void followMonth();
    void followWeek();
    void refreshToday();

    frame::Services* services_ = nullptr;
    bool started_ = false;
    QString view_ = QStringLiteral("month");
    QDate today_;
    bool fixedToday_ = false;
    int year_ = 0;
    int month_ = 0;
    QDate weekStart_;
    QString selectedDate_;
    QString monthPlanId_;
    DayCellsModel monthDays_;
    DayCellsModel weekDays_;
    QPointer<MealsInRange> monthMeals_;
    QPointer<MealsInRange> weekMeals_;
    QPointer<MealsInRange> dayMeals_;
};

} // namespace pantrel::planning
