/*
 * Reads the recipes scheduled in a date range and copies their ingredient lines to a grocery list.
 * load() empties the entries, asks the store, and fills them in a callback; the counts, titles and
 * addToList() all work from those entries, so they mean something only once loading has ended.
 */
#include "planning/mealplans/ui/month_grocery_model.h"

#include "frame/core/services.h"
#include "planning/groceries/lists/grocery_store.h"

#include <QDebug>
#include <QPointer>
#include <QQmlEngine>

namespace pantrel::planning {

void MonthGroceryModel::componentComplete()
{
    if (!m_services)
        m_services = frame::servicesOf(qmlEngine(this));
}

int MonthGroceryModel::ingredientCount() const
{
    int n = 0;
    for (const ScheduledRecipe& e : m_entries)
        n += int(e.lines.size());
    return n;
}

QStringList MonthGroceryModel::titles() const
{
    QStringList out;
    for (const ScheduledRecipe& e : m_entries)
        out.append(e.title);
    return out;
}

void MonthGroceryModel::load(const QString& first, const QString& last)
{
    // Cleared before reading, so the previous range is not shown or added while the new one loads.
    m_entries.clear();
    m_loading = true;
    emit entriesChanged();
    if (!m_services || !m_services->store) {
        m_loading = false;
        emit entriesChanged();
        return;
    }
    // Numbers the requests so that a late answer is dropped: with loads 1 and 2 pending, answer 1
    // finds m_request at 2 and returns.
    const quint64 request = ++m_request;
    QPointer<MonthGroceryModel> self(this);
    scheduledRecipesInRange(
        *m_services->store, first, last,
        [self, request](std::vector<ScheduledRecipe> entries) {
            if (!self || self->m_request != request)
                return;
            self->m_entries = std::move(entries);
            self->m_loading = false;
            emit self->entriesChanged();
        },
        m_spaceId);
}

bool MonthGroceryModel::addToList(const QString& listId)
{
    if (!m_services || !m_services->groceries)
        return false;
    // One run per entry, in entry order: a recipe scheduled twice adds its lines twice.
    bool ok = true;
    for (const ScheduledRecipe& e : m_entries) {
        const auto added =
            m_services->groceries->addRecipeLines(listId, e.recipeId, e.title, e.lines);
        if (!added) {
            qWarning().noquote() << "[mealplans]" << added.error().message;
            // A refusal does not stop the loop, so false can mean that some entries were added.
            ok = false;
        }
    }
    return ok;
}

} // namespace pantrel::planning
