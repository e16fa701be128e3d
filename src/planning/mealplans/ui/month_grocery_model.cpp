#include "planning/mealplans/ui/month_grocery_model.h"

#include "frame/core/services.h"
#include "planning/lists/grocery_store.h"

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
    if (!services_ || !services_->groceries)
        return false;
    // One run per entry, in entry order: a recipe scheduled twice adds its lines twice.
    bool ok = true;
    for (const ScheduledRecipe& e : entries_) {
        const auto added =
            services_->groceries->addRecipeLines(listId, e.recipeId, e.title, e.lines);
        if (!added) {
            qWarning().noquote() << "[mealplans]" << added.error().message;
            ok = false;
        }
    }
    return ok;
}

} // namespace pantrel::planning
