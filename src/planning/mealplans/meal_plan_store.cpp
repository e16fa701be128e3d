/*
 * Reads and writes month plans and scheduled meals through the store. A lookup creates a query,
 * loads it, releases it in the callback and hands the result to `done`; direct inserts return an
 * id or throw MealPlanError, which the callback functions turn into an error text. Scheduling in a
 * space chains these steps: copy the recipe, find or create the month's plan, then insert the
 * meal. Every query is limited to one owner, chosen by planOwner(), and skips rows marked deleted.
 * Callbacks hold QPointers, because the store can be gone when an answer comes.
 */
#include "planning/mealplans/meal_plan_store.h"

#include "planning/mealplans/meal_calendar.h"
#include "recipes/operations/recipe_copy.h"
#include "recipes/query/live_recipe.h"
#include "store/ids.h"
#include "store/store.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

namespace pantrel::planning {

QString shownStoreMessage(const QString& text)
{
    // The message constants are both what is compared and the keys of the translation, so a text
    // reworded elsewhere no longer matches and is returned as it came.
    for (const QString* message :
         {&kCreateMealPlanFailed, &kAddMealItemFailed, &kUnknownMealRecipe}) {
        if (text == *message)
            return QCoreApplication::translate("MealPlanStore", message->toUtf8().constData());
    }
    return text;
}

using store::Value;

namespace {

QString textAt(const store::Row& row, int column)
{
    // A column out of range and a value that is not text, NULL included, both give an empty text,
    // which is what the callers test for.
    if (column < 0 || column >= int(row.size()))
        return {};
    const QString* t = std::get_if<QString>(&row[column]);
    return t ? *t : QString();
}

// Plans created on this device that a find may not show yet, and finds in flight, per
// store (a child object, so it goes with the store and is emptied when its data is replaced).
class MonthPlanGuard : public QObject {
public:
    using Done = std::function<void(std::optional<QString>, QString)>;
    explicit MonthPlanGuard(store::Store& store) : QObject(&store)
    {
        setObjectName(QStringLiteral("pantrelMonthPlanGuard"));
        // Ids from the replaced data would otherwise pass for existing plans in ensureMonthPlan().
        // `waiting` is kept, since those callers still expect an answer.
        connect(&store, &store::Store::reloadRequested, this, [this] { created.clear(); });
    }
    // For a plan in a space the key is the first day, "|" and the space id; for the store's own
    // owner it is the day alone.
    QHash<QString, QString> created;           // first day -> plan id
    QHash<QString, std::vector<Done>> waiting; // first day -> callers of one find
};

MonthPlanGuard& guardOf(store::Store& store)
{
    // The class has no Q_OBJECT, so the type does not narrow the search: the object name alone
    // picks out the guard and must stay the one its constructor sets.
    auto* guard = store.findChild<MonthPlanGuard*>(QStringLiteral("pantrelMonthPlanGuard"),
                                                   Qt::FindDirectChildrenOnly);
    if (!guard)
        guard = new MonthPlanGuard(store);
    return *guard;
}

} // namespace

QString planOwner(const store::Store& store, const QString& spaceId)
{
    return spaceId.isEmpty() ? store.ownerId() : spaceId;
}

void findMonthPlan(store::Store& store, int year, int month,
                   std::function<void(std::optional<QString>)> done, const QString& spaceId)
{
    const QString first = dateText(firstOfMonth(year, month));
    if (first.isEmpty()) {
        done(std::nullopt);
        return;
    }
    // When a month has several plans, the oldest wins and the id settles a tie, so the same rows
    // lead to the same plan each time. IS NOT 1 also accepts rows where isDeleted is NULL, which
    // <> 1 would drop.
    const auto key = store.createQuery(
        QStringLiteral("SELECT id FROM mealPlans WHERE isDeleted IS NOT 1 AND startDate = ?1 "
                       "AND ownerId = ?2 ORDER BY createdAt, id LIMIT 1"),
        {Value(first), Value(planOwner(store, spaceId))});
    // A refused query is answered at once, before this function returns, and looks to the caller
    // like a month without a plan.
    if (!key) {
        qWarning().noquote() << "[mealplans] query refused:" << key.error().toString();
        done(std::nullopt);
        return;
    }
    QPointer<store::Store> guarded(&store);
    store.loadQuery(key.value(), [guarded, k = key.value(),
                                  done = std::move(done)](const store::QueryRows& rows) {
        // The query serves one answer, so it is released here. `done` runs even when the store is
        // gone, so it has to check for that itself.
        if (guarded)
            guarded->releaseQuery(k);
        if (rows.rows.isEmpty()) {
            done(std::nullopt);
            return;
        }
        done(textAt(rows.rows.first(), 0));
    });
}

QString createMonthPlan(store::Store& store, int year, int month, const QString& spaceId)
{
    const QDate first = firstOfMonth(year, month);
    if (!first.isValid())
        throw MealPlanError(kCreateMealPlanFailed);
    const store::Values values{
        {QStringLiteral("name"), Value(monthTitle(year, month))},
        {QStringLiteral("startDate"), Value(dateText(first))},
        {QStringLiteral("endDate"), Value(dateText(lastOfMonth(year, month)))},
        {QStringLiteral("notes"), Value()}};
    std::optional<QByteArray> space;
    // Assigns and tests in one step. An id that does not convert must stop here: with `space` left
    // empty the insert below would put the plan under the store's own owner.
    if (!spaceId.isEmpty() && !(space = store::idToBytes(spaceId)))
        throw MealPlanError(kCreateMealPlanFailed);
    const auto id = space ? store.insertInto(*space, QStringLiteral("mealPlans"), values)
                          : store.insert(QStringLiteral("mealPlans"), values);
    if (!id) {
        qWarning().noquote() << "[mealplans]" << id.error().toString();
        throw MealPlanError(kCreateMealPlanFailed);
    }
    return id.value();
}

void ensureMonthPlan(store::Store& store, int year, int month,
                     std::function<void(std::optional<QString>, QString)> done,
                     const QString& spaceId)
{
    const QString day = dateText(firstOfMonth(year, month));
    if (day.isEmpty()) {
        done(std::nullopt, kCreateMealPlanFailed);
        return;
    }
    // One month's plans of different owners are different plans.
    const QString first = spaceId.isEmpty() ? day : day + u'|' + spaceId;
    MonthPlanGuard& guard = guardOf(store);
    auto& waiting = guard.waiting[first];
    waiting.push_back(std::move(done));
    // Two quick calls for June would both find nothing and each create a plan. Only the first
    // caller starts a find; later ones join the list and get the same answer.
    if (waiting.size() > 1)
        return; // a find for this month is already on its way
    QPointer<MonthPlanGuard> alive(&guard);
    QPointer<store::Store> storeAlive(&store);
    findMonthPlan(
        store, year, month,
        [alive, storeAlive, first, year, month, spaceId](std::optional<QString> found) {
            // The guard is a child of the store, so the waiting list goes with it and nobody is
            // called.
            if (!alive || !storeAlive)
                return;
            QString id = found.value_or(QString());
            QString error;
            // A plan the query finds comes first. If there is none, the id remembered from an
            // earlier creation is used, so a find that does not show that plan yet leads to no
            // second one.
            if (id.isEmpty())
                id = alive->created.value(first);
            if (id.isEmpty()) {
                // This runs in the store's callback, where an exception could not reach whoever
                // called ensureMonthPlan(); it becomes the error text instead.
                try {
                    id = createMonthPlan(*storeAlive, year, month, spaceId);
                    alive->created.insert(first, id);
                } catch (const MealPlanError& e) {
                    error = e.text();
                }
            }
            // The list is taken out before anyone is called, so a caller that asks for the same
            // month again starts a new find and does not grow the list being walked.
            const auto callers = alive->waiting.take(first);
            for (const auto& caller : callers)
                caller(id.isEmpty() ? std::nullopt : std::optional<QString>(id), error);
        },
        spaceId);
}

QString scheduleMeal(store::Store& store, const QString& planId, const QString& recipeId,
                     const QString& date, const QString& mealType)
{
    // A stored date must keep the form that text comparisons order correctly.
    if (!parseDateText(date) || !isMealType(mealType))
        throw MealPlanError(kAddMealItemFailed);
    // The default Value() stores NULL for servings and notes.
    const auto id = store.insert(QStringLiteral("mealPlanItems"),
                                 {{QStringLiteral("mealPlanId"), Value(planId)},
                                  {QStringLiteral("recipeId"), Value(recipeId)},
                                  {QStringLiteral("date"), Value(date)},
                                  {QStringLiteral("mealType"), Value(mealType)},
                                  {QStringLiteral("servings"), Value()},
                                  {QStringLiteral("notes"), Value()}});
    if (!id) {
        qWarning().noquote() << "[mealplans]" << id.error().toString();
        throw MealPlanError(kAddMealItemFailed);
    }
    return id.value();
}

void scheduleMealInSpace(store::Store& store, const QString& spaceId, const QString& recipeId,
                         const QString& date, const QString& mealType,
                         std::function<void(const QString&, const QString&)> done)
{
    const auto day = parseDateText(date);
    const auto space = store::idToBytes(spaceId);
    // All three inputs are checked before the copy starts, so a bad date or meal type leaves no
    // copied recipe in the space.
    if (!day || !space || !isMealType(mealType)) {
        done({}, kAddMealItemFailed);
        return;
    }
    QPointer<store::Store> alive(&store);
    // The meal refers to the copy and not to `recipeId`, so the copy must exist before anything is
    // scheduled.
    recipes::copyRecipe(store, recipeId, *space, true,
                        [alive, spaceId, date, mealType, year = day->year(), month = day->month(),
                         done](const QString& copyId) {
                            if (!alive)
                                return;
                            if (copyId.isEmpty()) {
                                done({}, kAddMealItemFailed);
                                return;
                            }
                            // The plan follows from the meal's date: 2025-06-14 goes into the
                            // space's plan for June 2025.
                            ensureMonthPlan(
                                *alive, year, month,
                                [alive, copyId, date, mealType, done](std::optional<QString> planId,
                                                                      const QString& error) {
                                    // `error` is empty when a plan was found but the store has
                                    // gone since; the general message stands in, so that `done`
                                    // can still tell this from success.
                                    if (!alive || !planId) {
                                        done({}, error.isEmpty() ? kCreateMealPlanFailed : error);
                                        return;
                                    }
                                    try {
                                        done(scheduleMeal(*alive, *planId, copyId, date, mealType),
                                             {});
                                    } catch (const MealPlanError& e) {
                                        done({}, e.text());
                                    }
                                },
                                spaceId);
                        });
}

void removeMeal(store::Store& store, const QString& itemId)
{
    // The row stays and is only marked: the queries here leave it out through isDeleted IS NOT 1.
    // A refusal is logged and not reported to the caller.
    const auto result =
        store.update(QStringLiteral("mealPlanItems"), {{QStringLiteral("id"), Value(itemId)},
                                                       {QStringLiteral("isDeleted"), Value(1.0)}});
    if (!result)
        qWarning().noquote() << "[mealplans] remove refused:" << result.error().toString();
}

QString mealsInRangeSql()
{
    // %1 takes the join text, while ?1 to ?3 are bound values: first day, last day (both included)
    // and owner. mealsFromRows() reads the columns by position, so the two change together. Meal
    // types sort alphabetically here, dinner before lunch; the display order is that of
    // mealTypeRank().
    return QStringLiteral(
               "SELECT i.id, i.recipeId, r.title, i.date, i.mealType FROM mealPlanItems i %1 "
               "WHERE i.isDeleted IS NOT 1 AND i.date >= ?1 AND i.date <= ?2 AND i.ownerId = ?3 "
               "ORDER BY i.date, i.mealType, i.createdAt, i.id")
        .arg(recipes::joinScheduledRecipe(u"i.recipeId"));
}

MealsByDate mealsFromRows(const store::QueryRows& rows)
{
    MealsByDate meals;
    for (const store::Row& row : rows.rows) {
        ScheduledMeal meal;
        meal.id = textAt(row, 0);
        meal.recipeId = textAt(row, 1);
        meal.recipeName = textAt(row, 2);
        // An empty title also stands for a NULL one. The placeholder is the English source text,
        // which shownStoreMessage() can translate.
        if (meal.recipeName.isEmpty())
            meal.recipeName = kUnknownMealRecipe;
        meal.date = textAt(row, 3);
        meal.mealType = textAt(row, 4);
        // Only the four meal types are shown; another value can arrive by sync.
        if (!isMealType(meal.mealType))
            continue;
        // Appending keeps the query's order within each day.
        meals[meal.date].append(meal);
    }
    return meals;
}

MealsInRange::MealsInRange(store::Store& store, QObject* parent) : QObject(parent), m_store(store)
{
}

MealsInRange::~MealsInRange()
{
    // The subscription's callback captures `this`, so it ends before the members go.
    if (m_unsubscribe)
        m_unsubscribe();
    // Nobody else reads it: the store need not run it after every change.
    if (m_storeAlive && !m_key.isEmpty())
        m_storeAlive->releaseQuery(m_key);
}

void MealsInRange::setSpace(const QString& spaceId)
{
    if (spaceId == m_space)
        return;
    m_space = spaceId;
    // Before the first setRange() there is nothing to query and the space is only remembered.
    // Afterwards clearing m_first makes setRange() see a new range and query again for the new
    // owner; the copies are needed because it takes its arguments by reference.
    if (!m_first.isEmpty()) {
        const QString first = m_first, last = m_last;
        m_first.clear();
        setRange(first, last);
    }
}

void MealsInRange::setRange(const QString& first, const QString& last)
{
    // m_unsubscribe is empty after a refused query, so asking for the same range again then makes
    // a new attempt.
    if (first == m_first && last == m_last && m_unsubscribe)
        return;
    m_first = first;
    m_last = last;
    if (m_unsubscribe) {
        m_unsubscribe();
        m_unsubscribe = {};
        m_store.releaseQuery(m_key);
    }
    // The old range's meals are dropped at once, so they are not shown under the new dates while
    // its rows load.
    m_loaded = false;
    const bool hadMeals = !m_meals.isEmpty();
    m_meals.clear();
    const auto key = m_store.createQuery(
        mealsInRangeSql(), {Value(first), Value(last), Value(planOwner(m_store, m_space))});
    if (!key) {
        qWarning().noquote() << "[mealplans] query refused:" << key.error().toString();
        return;
    }
    m_key = key.value();
    // Subscribing comes before loading, so a change that arrives in between is not missed.
    m_unsubscribe = m_store.subscribeQuery(m_key, [this] { refresh(); });
    // Rows another reader already holds are not announced to a new listener: ask for them.
    QPointer<MealsInRange> self(this);
    m_store.loadQuery(m_key, [self, k = m_key](const store::QueryRows&) {
        // An answer for an earlier range can arrive after setRange() has moved on; its key no
        // longer matches and it is ignored.
        if (self && self->m_key == k)
            self->refresh();
    });
    // Sent last, when the new key and subscription are in place, so a listener that calls back
    // finds a settled state. Without earlier meals nothing visible has changed yet.
    if (hadMeals)
        emit changed();
}

void MealsInRange::refresh()
{
    m_meals = mealsFromRows(m_store.getQueryRows(m_key));
    // Set for an empty result too, which tells a range without meals from one not read yet.
    m_loaded = true;
    emit changed();
}

void scheduledRecipesInRange(store::Store& store, const QString& first, const QString& last,
                             std::function<void(std::vector<ScheduledRecipe>)> done,
                             const QString& spaceId)
{
    // One row per scheduled meal, so a recipe planned twice appears twice. The inner SELECT sorts
    // the ingredients before json_group_array() collects them; creation_stamp() orders those with
    // the same createdAt, and the id comes last.
    const auto key = store.createQuery(
        QStringLiteral(
            "SELECT i.recipeId, r.title, (SELECT json_group_array(item) FROM (SELECT g.item "
            "  FROM ingredients g WHERE g.recipeId = i.recipeId AND g.isDeleted IS NOT 1 "
            "  AND g.item IS NOT NULL AND g.item <> '' "
            "  ORDER BY g.createdAt, creation_stamp('ingredients', g.id), g.id)) AS lines "
            "FROM mealPlanItems i %1 WHERE i.isDeleted IS NOT 1 AND i.date >= ?1 "
            "AND i.date <= ?2 AND i.ownerId = ?3 ORDER BY i.date, i.mealType, i.createdAt, i.id")
            .arg(recipes::joinScheduledRecipe(u"i.recipeId")),
        {Value(first), Value(last), Value(planOwner(store, spaceId))});
    if (!key) {
        qWarning().noquote() << "[mealplans] query refused:" << key.error().toString();
        // A refused query gives an empty list, the same as a range without meals.
        done({});
        return;
    }
    QPointer<store::Store> guarded(&store);
    store.loadQuery(key.value(), [guarded, k = key.value(),
                                  done = std::move(done)](const store::QueryRows& rows) {
        if (guarded)
            guarded->releaseQuery(k);
        std::vector<ScheduledRecipe> entries;
        entries.reserve(rows.rows.size());
        for (const store::Row& row : rows.rows) {
            ScheduledRecipe entry;
            entry.recipeId = textAt(row, 0);
            entry.title = textAt(row, 1);
            if (entry.title.isEmpty())
                entry.title = kUnknownMealRecipe;
            // Text that is not a JSON array, an empty one included, gives an empty array here, so
            // the recipe is kept without lines.
            const QJsonArray lines = QJsonDocument::fromJson(textAt(row, 2).toUtf8()).array();
            for (const QJsonValue& line : lines) {
                // json_group_array() writes a numeric value as a number; only text becomes a line.
                if (line.isString() && !line.toString().isEmpty())
                    entry.lines.append(line.toString());
            }
            entries.push_back(std::move(entry));
        }
        done(std::move(entries));
    });
}

} // namespace pantrel::planning
