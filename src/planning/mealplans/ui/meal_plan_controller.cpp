#include "planning/mealplans/ui/meal_plan_controller.h"

#include "frame/core/frame_controller.h"
#include "frame/core/router.h"
#include "frame/core/services.h"
#include "recipes/catalogue/catalogue.h"
#include "store/store.h"

#include <QDebug>
#include <QQmlEngine>

namespace pantrel::planning {

MealPlanController::MealPlanController(QObject* parent) : QObject(parent)
{
    today_ = QDate::currentDate();
    year_ = today_.year();
    month_ = today_.month();
    weekStart_ = planning::weekStart(today_);
}

MealPlanController::~MealPlanController() = default;

void MealPlanController::componentComplete()
{
    attach(frame::servicesOf(qmlEngine(this)));
}

void MealPlanController::attach(frame::Services* services, const QDate& today)
{
    if (started_)
        return;
    services_ = services;
    if (today.isValid()) {
        fixedToday_ = true;
        today_ = today;
        year_ = today.year();
        month_ = today.month();
        weekStart_ = planning::weekStart(today);
    }
    start();
}

void MealPlanController::start()
{
    started_ = true;
    monthDays_.setDays(monthGrid(year_, month_), dateText(today_));
    std::vector<GridDay> week;
    for (const QDate& d : planning::weekDays(weekStart_))
        week.push_back({d, true});
    weekDays_.setDays(week, dateText(today_));
    if (!services_ || !services_->store)
        return;
    store::Store& store = *services_->store;
    const recipes::RecipeCatalogue* catalogue = services_->catalogue;
    monthMeals_ = new MealsInRange(store, this);
    weekMeals_ = new MealsInRange(store, this);
    dayMeals_ = new MealsInRange(store, this);
    connect(monthMeals_, &MealsInRange::changed, this,
            [this, catalogue] { monthDays_.setMeals(monthMeals_->meals(), catalogue); });
    connect(weekMeals_, &MealsInRange::changed, this,
            [this, catalogue] { weekDays_.setMeals(weekMeals_->meals(), catalogue); });
    connect(dayMeals_, &MealsInRange::changed, this, &MealPlanController::selectedMealsChanged);
    if (catalogue) {
        // First images come from the catalogue, which may fill after the meals.
        connect(catalogue, &recipes::RecipeCatalogue::changed, this, [this, catalogue] {
            monthDays_.setMeals(monthMeals_->meals(), catalogue);
            weekDays_.setMeals(weekMeals_->meals(), catalogue);
            emit selectedMealsChanged();
        });
    }
    followMonth();
    followWeek();
}

void MealPlanController::refreshToday()
{
    if (fixedToday_)
        return;
    const QDate now = QDate::currentDate();
    if (now == today_)
        return;
    today_ = now;
    monthDays_.setToday(dateText(today_));
    weekDays_.setToday(dateText(today_));
    emit todayChanged();
}

void MealPlanController::setView(const QString& view)
{
    if (view == view_ || (view != u"month" && view != u"week"))
        return;
    view_ = view;
    emit viewChanged();
}

void MealPlanController::followMonth()
{
    monthDays_.setDays(monthGrid(year_, month_), dateText(today_));
    if (monthMeals_) {
        monthMeals_->setRange(monthFirst(), monthLast());
        monthDays_.setMeals(monthMeals_->meals(), services_ ? services_->catalogue : nullptr);
    }
    if (!monthPlanId_.isEmpty()) {
        monthPlanId_.clear();
        emit monthPlanIdChanged();
    }
    emit monthChanged();
    if (!services_ || !services_->store)
        return;
    // Every month shown gets its plan row.
    const int year = year_;
    const int month = month_;
    QPointer<MealPlanController> self(this);
    ensureMonthPlan(
        *services_->store, year, month,
        [self, year, month](std::optional<QString> id, const QString& error) {
            if (!self)
                return;
            if (!id) {
                if (self->services_ && self->services_->frame)
                    emit self->services_->frame->failureRaised(QStringLiteral("feature"), error);
                return;
            }
            if (self->year_ == year && self->month_ == month && self->monthPlanId_ != *id) {
                self->monthPlanId_ = *id;
                emit self->monthPlanIdChanged();
            }
        });
}

void MealPlanController::followWeek()
{
    std::vector<GridDay> week;
    for (const QDate& d : planning::weekDays(weekStart_))
        week.push_back({d, true});
    weekDays_.setDays(week, dateText(today_));
    if (weekMeals_) {
        weekMeals_->setRange(dateText(weekStart_), dateText(weekStart_.addDays(6)));
        weekDays_.setMeals(weekMeals_->meals(), services_ ? services_->catalogue : nullptr);
    }
    emit weekChanged();
}

void MealPlanController::showMonth(int year, int month)
{
    if (!QDate(year, month, 1).isValid() || (year == year_ && month == month_))
        return;
    year_ = year;
    month_ = month;
    refreshToday();
    followMonth();
}

void MealPlanController::previousMonth()
{
    const QDate d = firstOfMonth(year_, month_).addMonths(-1);
    showMonth(d.year(), d.month());
}

void MealPlanController::nextMonth()
{
    const QDate d = firstOfMonth(year_, month_).addMonths(1);
    showMonth(d.year(), d.month());
}

void MealPlanController::previousWeek()
{
    weekStart_ = weekStart_.addDays(-7);
    refreshToday();
    followWeek();
}

void MealPlanController::nextWeek()
{
    weekStart_ = weekStart_.addDays(7);
    refreshToday();
    followWeek();
}

void MealPlanController::goToday()
{
    refreshToday();
    const QDate sunday = planning::weekStart(today_);
    if (sunday != weekStart_) {
        weekStart_ = sunday;
        followWeek();
    }
    showMonth(today_.year(), today_.month());
}

void MealPlanController::selectDay(const QString& date)
{
    if (!parseDateText(date) || date == selectedDate_)
        return;
    selectedDate_ = date;
    if (dayMeals_)
        dayMeals_->setRange(date, date);
    emit selectionChanged();
    emit selectedMealsChanged();
}

QString MealPlanController::selectedWeekday() const
{
    const auto d = parseDateText(selectedDate_);
    return d ? weekdayName(*d).toUpper() : QString();
}

QString MealPlanController::selectedHeading() const
{
    const auto d = parseDateText(selectedDate_);
    return d ? monthDayText(*d) : QString();
}

QString MealPlanController::selectedLongText() const
{
    const auto d = parseDateText(selectedDate_);
    return d ? longDayText(*d) : QString();
}

QVariantList MealPlanController::selectedSections() const
{
    QVariantList sections;
    if (!dayMeals_ || selectedDate_.isEmpty())
        return sections;
    const QVariantList meals =
        mealMaps(dayMeals_->mealsOn(selectedDate_), services_ ? services_->catalogue : nullptr);
    for (const QString& type : mealTypes()) {
        QVariantList ofType;
        for (const QVariant& m : meals) {
            if (m.toMap().value(QStringLiteral("mealType")).toString() == type)
                ofType.append(m);
        }
        if (!ofType.isEmpty())
            sections.append(QVariantMap{{QStringLiteral("mealType"), type},
                                        {QStringLiteral("title"), type.toUpper()},
                                        {QStringLiteral("meals"), ofType}});
    }
    return sections;
}

int MealPlanController::selectedCount() const
{
    return dayMeals_ && !selectedDate_.isEmpty() ? int(dayMeals_->mealsOn(selectedDate_).size())
                                                 : 0;
}

void MealPlanController::scheduleRecipe(const QString& recipeId, const QString& mealType)
{
    if (!services_ || !services_->store || selectedDate_.isEmpty())
        return;
    // The plan of the month shown, even when the day lies in a neighbouring month.
    const QString date = selectedDate_;
    QPointer<MealPlanController> self(this);
    ensureMonthPlan(
        *services_->store, year_, month_,
        [self, recipeId, mealType, date](std::optional<QString> planId, const QString& error) {
            if (!self || !self->services_ || !self->services_->store)
                return;
            if (!planId) {
                qWarning().noquote() << "[mealplans]" << error;
                return;
            }
            try {
                const QString id = planning::scheduleMeal(*self->services_->store, *planId,
                                                          recipeId, date, mealType);
                emit self->mealScheduled(id);
            } catch (const MealPlanError& e) {
                qWarning().noquote() << "[mealplans]" << e.text();
            }
        });
}

void MealPlanController::removeMeal(const QString& itemId)
{
    if (services_ && services_->store)
        planning::removeMeal(*services_->store, itemId);
}

void MealPlanController::openRecipe(const QString& recipeId)
{
    if (services_ && services_->router && !recipeId.isEmpty())
        services_->router->navigate(QStringLiteral("/recipes?recipeId=") + recipeId);
}

} // namespace pantrel::planning
