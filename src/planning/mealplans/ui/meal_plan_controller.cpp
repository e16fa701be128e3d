/*
 * Keeps the month, week, selected day and plan owner a meal-plan page shows, and feeds two day
 * models from live queries. attach runs start once, which fills the grids even without a store and
 * then wires up the queries. Navigation changes the state and ends in followMonth or followWeek,
 * which rebuild the rows, move the queries and signal. Scheduling and removing go to the store and
 * leave the models alone; the live queries bring the change back. Store answers can arrive late,
 * so those callbacks hold a QPointer to the controller.
 */
#include "planning/mealplans/ui/meal_plan_controller.h"

#include "frame/core/frame_controller.h"
#include "frame/core/router.h"
#include "frame/core/services.h"
#include "households/spaces/space_directory.h"
#include "planning/mealplans/ui/meal_calendar_helper.h"
#include "recipes/catalogue/catalogue.h"
#include "store/store.h"

#include <QDebug>
#include <QQmlEngine>
#include <QSet>

namespace pantrel::planning {

namespace {
// The space last shown, kept on the store for as long as it is open (the session): the page
// is built again on each visit.
constexpr const char* kSessionSpace = "pantrelMealPlanSpace";
} // namespace

MealPlanController::MealPlanController(QObject* parent) : QObject(parent)
{
    m_today = mealPlanToday();
    m_year = m_today.year();
    m_month = m_today.month();
    m_weekStart = planning::weekStart(m_today, firstDayOfWeek());
}

MealPlanController::~MealPlanController() = default;

void MealPlanController::componentComplete()
{
    attach(frame::servicesOf(qmlEngine(this)));
}

void MealPlanController::attach(frame::Services* services, const QDate& today)
{
    // A second call, such as componentComplete after an explicit attach, would create the queries
    // and connections again.
    if (m_started)
        return;
    m_services = services;
    // A valid date pins today: refreshToday then leaves it alone, and the constructor's month and
    // week are replaced.
    if (today.isValid()) {
        m_fixedToday = true;
        m_today = today;
        m_year = today.year();
        m_month = today.month();
        m_weekStart = planning::weekStart(today, firstDayOfWeek());
    }
    start();
}

void MealPlanController::start()
{
    m_started = true;
    m_monthDays.setDays(monthGrid(m_year, m_month, firstDayOfWeek()), dateText(m_today));
    std::vector<GridDay> week;
    // Week days are marked as in the month, because DayCellsModel shows no meals on days that are
    // not.
    for (const QDate& date : planning::weekDays(m_weekStart))
        week.push_back({date, true});
    m_weekDays.setDays(week, dateText(m_today));
    if (!m_services || !m_services->store)
        return;
    store::Store& store = *m_services->store;
    const recipes::RecipeCatalogue* catalogue = m_services->catalogue;
    m_spaces = new households::SpaceDirectory(store, this);
    connect(m_spaces, &households::SpaceDirectory::changed, this, &MealPlanController::onSpaces);
    // Until the spaces have loaded, the remembered space is taken on trust.
    m_spaceId = store.property(kSessionSpace).toString();
    // The day query gets no range here; selectDay sets it.
    m_weekMeals = new MealsInRange(store, this);
    m_dayMeals = new MealsInRange(store, this);
    m_weekMeals->setSpace(m_spaceId);
    m_dayMeals->setSpace(m_spaceId);
    connect(m_weekMeals, &MealsInRange::changed, this,
            [this, catalogue] { m_weekDays.setMeals(m_weekMeals->meals(), catalogue); });
    connect(m_dayMeals, &MealsInRange::changed, this, &MealPlanController::selectedMealsChanged);
    if (catalogue) {
        // First images come from the catalogue, which may fill after the meals.
        connect(catalogue, &recipes::RecipeCatalogue::changed, this, [this, catalogue] {
            if (m_monthMeals)
                m_monthDays.setMeals(m_monthMeals->meals(), catalogue);
            m_weekDays.setMeals(m_weekMeals->meals(), catalogue);
            emit selectedMealsChanged();
        });
    }
    followMonth();
    followWeek();
}

void MealPlanController::refreshToday()
{
    // A page can stay open past midnight, so navigation calls this to move the mark to the new
    // day. The month and week shown stay put.
    if (m_fixedToday)
        return;
    const QDate now = mealPlanToday();
    if (now == m_today)
        return;
    m_today = now;
    m_monthDays.setToday(dateText(m_today));
    m_weekDays.setToday(dateText(m_today));
    emit todayChanged();
}

QVariantList MealPlanController::spaceChoices() const
{
    // The person's own plan comes first, with the empty value setSpaceId expects, and is offered
    // even before the spaces exist.
    QVariantList out{
        QVariantMap{{QStringLiteral("text"), tr("Mine")}, {QStringLiteral("value"), QString()}}};
    if (m_spaces)
        out.append(m_spaces->usableChoices());
    return out;
}

void MealPlanController::onSpaces()
{
    emit spaceChoicesChanged();
    // A space left or removed meanwhile: back to the person's own plan.
    const households::SpaceEntry* shown = m_spaces->find(m_spaceId);
    // An empty id needs no entry. setSpaceId also overwrites the id remembered on the store, so
    // the next visit does not return to the lost space.
    if (!m_spaceId.isEmpty() && (!shown || !shown->isUsable()))
        setSpaceId({});
}

void MealPlanController::setSpaceId(const QString& spaceId)
{
    if (spaceId == m_spaceId)
        return;
    // followMonth reads this to ask for the new owner's plan, and a late answer for the old owner
    // is recognised by comparing with it.
    m_spaceId = spaceId;
    if (m_services && m_services->store)
        m_services->store->setProperty(kSessionSpace, spaceId);
    // The neighbouring months are kept ready too, so they must change owner along with the one
    // shown.
    for (MealsInRange* range : std::as_const(m_months))
        range->setSpace(spaceId);
    if (m_weekMeals)
        m_weekMeals->setSpace(spaceId);
    if (m_dayMeals)
        m_dayMeals->setSpace(spaceId);
    emit spaceIdChanged();
    if (m_started)
        followMonth();
    emit selectedMealsChanged();
}

void MealPlanController::setView(const QString& view)
{
    if (view == m_view || (view != u"month" && view != u"week"))
        return;
    m_view = view;
    emit viewChanged();
}

MealsInRange* MealPlanController::monthMeals(int year, int month)
{
    // The first day's text is the key, such as "2025-06-01" for June 2025. The caller must have
    // checked that there is a store.
    const QString first = dateText(firstOfMonth(year, month));
    if (MealsInRange* found = m_months.value(first))
        return found;
    auto* range = new MealsInRange(*m_services->store, this);
    range->setSpace(m_spaceId);
    range->setRange(first, dateText(lastOfMonth(year, month)));
    connect(range, &MealsInRange::changed, this, [this, range] {
        // Neighbouring months load through the same handler; without this test their meals would
        // replace those of the month shown.
        if (range == m_monthMeals)
            m_monthDays.setMeals(range->meals(), m_services->catalogue);
    });
    m_months.insert(first, range);
    return range;
}

void MealPlanController::followMonth()
{
    if (m_services && m_services->store) {
        const QDate first = firstOfMonth(m_year, m_month);
        m_monthMeals = monthMeals(m_year, m_month);
        // The shown month and its two neighbours stay: June 2025 keeps May, June and July, and
        // moving on to July creates August and drops May.
        QSet<QString> wanted{dateText(first)};
        for (int step : {-1, 1}) {
            const QDate other = first.addMonths(step);
            monthMeals(other.year(), other.month());
            wanted.insert(dateText(other));
        }
        for (auto it = m_months.begin(); it != m_months.end();) {
            if (wanted.contains(it.key())) {
                ++it;
            } else {
                // m_monthMeals already points at a wanted range, so the grid does not use the one
                // dropped. deleteLater waits for the event loop, in case the range is still on the
                // call stack.
                it.value()->deleteLater();
                it = m_months.erase(it);
            }
        }
        // A neighbour's meals may have loaded already and then appear at once; otherwise the
        // range's changed signal brings them.
        m_monthDays.setDays(monthGrid(m_year, m_month, firstDayOfWeek()), dateText(m_today),
                            m_monthMeals->meals(), m_services->catalogue);
    } else {
        m_monthDays.setDays(monthGrid(m_year, m_month, firstDayOfWeek()), dateText(m_today));
    }
    // The old id belongs to another month or owner, so it is emptied until ensureMonthPlan
    // answers.
    if (!m_monthPlanId.isEmpty()) {
        m_monthPlanId.clear();
        emit monthPlanIdChanged();
    }
    emit monthChanged();
    if (!m_services || !m_services->store)
        return;
    // Every month shown gets its plan row.
    const int year = m_year;
    const int month = m_month;
    const QString spaceId = m_spaceId;
    QPointer<MealPlanController> self(this);
    ensureMonthPlan(
        *m_services->store, year, month,
        [self, year, month, spaceId](std::optional<QString> id, const QString& error) {
            if (!self)
                return;
            if (!id) {
                if (self->m_services && self->m_services->frame)
                    emit self->m_services->frame->failureRaised(QStringLiteral("feature"), error);
                return;
            }
            // The answer may come after the person has moved to another month or space; its id is
            // then not the one to show.
            if (self->m_year == year && self->m_month == month && self->m_spaceId == spaceId &&
                self->m_monthPlanId != *id) {
                self->m_monthPlanId = *id;
                emit self->monthPlanIdChanged();
            }
        },
        spaceId);
}

void MealPlanController::followWeek()
{
    std::vector<GridDay> week;
    for (const QDate& date : planning::weekDays(m_weekStart))
        week.push_back({date, true});
    m_weekDays.setDays(week, dateText(m_today));
    if (m_weekMeals) {
        m_weekMeals->setRange(dateText(m_weekStart), dateText(m_weekStart.addDays(6)));
        // setDays has just emptied the rows, and setRange does nothing for an unchanged range, so
        // no signal would put the meals back.
        m_weekDays.setMeals(m_weekMeals->meals(), m_services ? m_services->catalogue : nullptr);
    }
    emit weekChanged();
}

void MealPlanController::showMonth(int year, int month)
{
    // Rejects a month such as 13 and spares a reload of the month already shown.
    if (!QDate(year, month, 1).isValid() || (year == m_year && month == m_month))
        return;
    m_year = year;
    m_month = month;
    refreshToday();
    followMonth();
}

void MealPlanController::previousMonth()
{
    // addMonths carries the year: January 2025 steps back to December 2024.
    const QDate date = firstOfMonth(m_year, m_month).addMonths(-1);
    showMonth(date.year(), date.month());
}

void MealPlanController::nextMonth()
{
    const QDate date = firstOfMonth(m_year, m_month).addMonths(1);
    showMonth(date.year(), date.month());
}

void MealPlanController::previousWeek()
{
    m_weekStart = m_weekStart.addDays(-7);
    refreshToday();
    followWeek();
}

void MealPlanController::nextWeek()
{
    m_weekStart = m_weekStart.addDays(7);
    refreshToday();
    followWeek();
}

void MealPlanController::goToday()
{
    // Today is brought up to date first, since both targets derive from it. The week is compared
    // here because followWeek has no such check, while showMonth has.
    refreshToday();
    const QDate first = planning::weekStart(m_today, firstDayOfWeek());
    if (first != m_weekStart) {
        m_weekStart = first;
        followWeek();
    }
    showMonth(m_today.year(), m_today.month());
}

void MealPlanController::selectDay(const QString& date)
{
    if (!parseDateText(date) || date == m_selectedDate)
        return;
    m_selectedDate = date;
    if (m_dayMeals)
        m_dayMeals->setRange(date, date);
    emit selectionChanged();
    // Announced now as well as when the query answers, so the previous day's meals do not linger
    // while the new ones load.
    emit selectedMealsChanged();
}

QString MealPlanController::selectedWeekday() const
{
    const auto date = parseDateText(m_selectedDate);
    return date ? shownWeekdayName(*date).toUpper() : QString();
}

QString MealPlanController::selectedHeading() const
{
    const auto date = parseDateText(m_selectedDate);
    return date ? shownMonthDayText(*date) : QString();
}

QString MealPlanController::selectedLongText() const
{
    const auto date = parseDateText(m_selectedDate);
    return date ? shownLongDayText(*date) : QString();
}

QVariantList MealPlanController::selectedSections() const
{
    QVariantList sections;
    if (!m_dayMeals || m_selectedDate.isEmpty())
        return sections;
    const QVariantList meals =
        mealMaps(m_dayMeals->mealsOn(m_selectedDate), m_services ? m_services->catalogue : nullptr);
    // Sections follow the order of mealTypes(), and a type without meals gets none: two meals of
    // one type and one of another give two sections.
    for (const QString& type : mealTypes()) {
        QVariantList ofType;
        for (const QVariant& m : meals) {
            if (m.toMap().value(QStringLiteral("mealType")).toString() == type)
                ofType.append(m);
        }
        if (!ofType.isEmpty())
            sections.append(QVariantMap{{QStringLiteral("mealType"), type},
                                        {QStringLiteral("title"), shownMealType(type).toUpper()},
                                        {QStringLiteral("meals"), ofType}});
    }
    return sections;
}

int MealPlanController::selectedCount() const
{
    return m_dayMeals && !m_selectedDate.isEmpty() ? int(m_dayMeals->mealsOn(m_selectedDate).size())
                                                   : 0;
}

void MealPlanController::scheduleRecipe(const QString& recipeId, const QString& mealType)
{
    if (!m_services || !m_services->store || m_selectedDate.isEmpty())
        return;
    // Copied because the selection may change before the plan's id arrives.
    const QString date = m_selectedDate;
    QPointer<MealPlanController> self(this);
    if (!m_spaceId.isEmpty()) {
        // The recipe goes into the space as a copy, then the space's plan of the day's month.
        scheduleMealInSpace(*m_services->store, m_spaceId, recipeId, date, mealType,
                            [self](const QString& itemId, const QString& error) {
                                // A failure is logged even when the page is gone; the signal needs
                                // the controller.
                                if (itemId.isEmpty()) {
                                    qWarning().noquote() << "[mealplans]" << error;
                                    return;
                                }
                                if (self)
                                    emit self->mealScheduled(itemId);
                            });
        return;
    }
    // The plan of the month shown, even when the day lies in a neighbouring month.
    ensureMonthPlan(
        *m_services->store, m_year, m_month,
        [self, recipeId, mealType, date](std::optional<QString> planId, const QString& error) {
            // The item is written through the controller's services, so nothing is scheduled if
            // the page has closed meanwhile.
            if (!self || !self->m_services || !self->m_services->store)
                return;
            if (!planId) {
                qWarning().noquote() << "[mealplans]" << error;
                return;
            }
            // scheduleMeal throws when the store refuses or the date or meal type is bad; caught
            // here, the error does not escape through the callback.
            try {
                const QString id = planning::scheduleMeal(*self->m_services->store, *planId,
                                                          recipeId, date, mealType);
                emit self->mealScheduled(id);
            } catch (const MealPlanError& e) {
                qWarning().noquote() << "[mealplans]" << e.text();
            }
        });
}

void MealPlanController::removeMeal(const QString& itemId)
{
    // Removal needs just the item's id, whatever month or owner is shown.
    if (m_services && m_services->store)
        planning::removeMeal(*m_services->store, itemId);
}

void MealPlanController::openRecipe(const QString& recipeId)
{
    if (m_services && m_services->router && !recipeId.isEmpty())
        m_services->router->navigate(QStringLiteral("/recipes?recipeId=") + recipeId);
}

} // namespace pantrel::planning
