/*
 * Puts one recipe on one day of the meal plan. The date's month selects the plan through
 * ensureMonthPlan, and its callback stores the item under the plan id it receives. m_busy covers
 * that wait and turns away a second request.
 */
#include "planning/mealplans/ui/meal_scheduler.h"

#include "frame/core/services.h"
#include "frame/core/toast_model.h"
#include "planning/mealplans/meal_calendar.h"
#include "planning/mealplans/meal_plan_store.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QQmlEngine>

namespace pantrel::planning {

QString scheduledToastText(const QString& title, const QString& mealType, const QString& date)
{
    const auto day = parseDateText(date);
    // The three-argument arg() fills the places in one pass, so a title containing "%2" stays as
    // typed. A date that does not parse is shown as given.
    return QCoreApplication::translate("MealScheduler", "Scheduled \"%1\" for %2\n%3")
        .arg(title, shownMealType(mealType, true), day ? shownLongDayText(*day) : date);
}

void MealScheduler::componentComplete()
{
    if (!m_services)
        m_services = frame::servicesOf(qmlEngine(this));
}

void MealScheduler::schedule(const QString& recipeId, const QString& title, const QString& date,
                             const QString& mealType)
{
    const auto day = parseDateText(date);
    if (m_busy || !m_services || !m_services->store || !day) {
        emit failed(shownStoreMessage(kAddMealItemFailed));
        return;
    }
    m_busy = true;
    emit busyChanged();
    QPointer<MealScheduler> self(this);
    ensureMonthPlan(
        *m_services->store, day->year(), day->month(),
        [self, recipeId, title, date, mealType](std::optional<QString> planId, QString error) {
            // The QPointer turns null if this object was destroyed while the plan was being
            // fetched.
            if (!self)
                return;
            // Cleared before the write, so a handler of scheduled or failed can call schedule()
            // again.
            self->m_busy = false;
            emit self->busyChanged();
            if (!self->m_services || !self->m_services->store)
                return;
            try {
                // A missing plan takes the same catch path as a refused scheduleMeal.
                if (!planId)
                    throw MealPlanError(error);
                const QString id =
                    scheduleMeal(*self->m_services->store, *planId, recipeId, date, mealType);
                if (self->m_services->toasts)
                    self->m_services->toasts->success(scheduledToastText(title, mealType, date));
                emit self->scheduled(id);
            } catch (const MealPlanError& e) {
                qWarning().noquote() << "[mealplans]" << e.text();
                emit self->failed(shownStoreMessage(e.text()));
            }
        });
}

} // namespace pantrel::planning
