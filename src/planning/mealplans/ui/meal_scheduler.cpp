#include "planning/mealplans/ui/meal_scheduler.h"

#include "frame/core/services.h"
#include "frame/core/toast_model.h"
#include "planning/mealplans/meal_calendar.h"
#include "planning/mealplans/meal_plan_store.h"

#include <QDebug>
#include <QPointer>
#include <QQmlEngine>

namespace pantrel::planning {

QString scheduledToastText(const QString& title, const QString& mealType, const QString& date)
{
    const auto day = parseDateText(date);
    return QStringLiteral("Scheduled \"%1\" for %2\n%3")
        .arg(title, mealType, day ? longDayText(*day) : date);
}

void MealScheduler::componentComplete()
{
    if (!services_)
        services_ = frame::servicesOf(qmlEngine(this));
}

void MealScheduler::schedule(const QString& recipeId, const QString& title, const QString& date,
                             const QString& mealType)
{
    const auto day = parseDateText(date);
    if (busy_ || !services_ || !services_->store || !day) {
        emit failed(kAddItemFailed);
        return;
    }
    busy_ = true;
    emit busyChanged();
    QPointer<MealScheduler> self(this);
    ensureMonthPlan(
        *services_->store, day->year(), day->month(),
        [self, recipeId, title, date, mealType](std::optional<QString> planId, QString error) {
            if (!self)
                return;
            self->busy_ = false;
            emit self->busyChanged();
            if (!self->services_ || !self->services_->store)
                return;
            try {
                if (!planId)
                    throw MealPlanError(error);
                const QString id =
                    scheduleMeal(*self->services_->store, *planId, recipeId, date, mealType);
                if (self->services_->toasts)
                    self->services_->toasts->success(scheduledToastText(title, mealType, date));
                emit self->scheduled(id);
            } catch (const MealPlanError& e) {
                qWarning().noquote() << "[mealplans]" << e.text();
                emit self->failed(e.text());
            }
        });
}

} // namespace pantrel::planning
