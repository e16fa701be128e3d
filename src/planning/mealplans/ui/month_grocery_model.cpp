#include "planning/mealplans/ui/month_grocery_model.h"

#include "frame/core/services.h"

#include <QDebug>
#include <QPointer>
#include <QQmlEngine>

namespace pantrel::planning {

void MonthGroceryModel::componentComplete()
{
    if (!services_)
        services_ = frame::servicesOf(qmlEngine(this));
}

int MonthGroceryModel::ingredientCount() const
{
    int n = 0;
    for (const ScheduledRecipe& e : entries_)
        n += int(e.lines.size());
    return n;
}

QStringList MonthGroceryModel::titles() const
{
    QStringList out;
    for (const ScheduledRecipe& e : entries_)
        out.append(e.title);
    return out;
}

void MonthGroceryModel::load(const QString& first, const QString& last)
{
    entries_.clear();
    loading_ = true;
    emit entriesChanged();
    if (!services_ || !services_->store) {
        loading_ = false;
        emit entriesChanged();
        return;
    }
    const quint64 request = ++request_;
    QPointer<MonthGroceryModel> self(this);
    scheduledRecipesInRange(*services_->store, first, last,
                            [self, request](std::vector<ScheduledRecipe> entries) {
                                if (!self || self->request_ != request)
                                    return;
                                self->entries_ = std::move(entries);
                                self->loading_ = false;
                                emit self->entriesChanged();
                            });
}

bool MonthGroceryModel::addToList(const QString& listId)
{
    Q_UNUSED(listId)
    return false;
}

} // namespace pantrel::planning
