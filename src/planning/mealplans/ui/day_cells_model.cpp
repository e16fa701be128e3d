/*
 * Turns days and their meals into rows a calendar view can bind to. setDays lays down the rows;
 * setMeals and setToday then refresh them in place and signal just the rows and roles affected.
 * Meals enter through mealMaps, which sorts a day's meals and adds display text and image ids, so
 * whole maps can be compared to find a change. Today's mark and the chip overflow are not stored
 * per row but worked out on reading.
 */
#include "planning/mealplans/ui/day_cells_model.h"

#include "recipes/catalogue/catalogue.h"

#include <algorithm>

namespace pantrel::planning {

QVariantList mealMaps(const QList<ScheduledMeal>& meals, const recipes::RecipeCatalogue* catalogue)
{
    // The incoming list is ordered by type as text, not by rank. The stable sort keeps the
    // existing order among meals that share a type.
    QList<ScheduledMeal> ordered = meals;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const ScheduledMeal& a, const ScheduledMeal& b) {
                         return mealTypeRank(a.mealType) < mealTypeRank(b.mealType);
                     });
    QVariantList out;
    out.reserve(ordered.size());
    for (const ScheduledMeal& meal : ordered) {
        QString imageId;
        // imageId stays empty without a catalogue, a summary or an image; a later setMeals call
        // can fill it in.
        if (catalogue) {
            if (const auto* s = catalogue->getSummary(meal.recipeId); s && !s->imageIds.isEmpty())
                imageId = s->imageIds.first();
        }
        out.append(QVariantMap{{QStringLiteral("id"), meal.id},
                               {QStringLiteral("recipeId"), meal.recipeId},
                               {QStringLiteral("recipeName"), shownStoreMessage(meal.recipeName)},
                               {QStringLiteral("mealType"), meal.mealType},
                               {QStringLiteral("letter"), shownMealTypeLetter(meal.mealType)},
                               {QStringLiteral("imageId"), imageId}});
    }
    return out;
}

DayCellsModel::DayCellsModel(QObject* parent) : QAbstractListModel(parent)
{
}

int DayCellsModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: rows have no children, so a valid parent counts zero.
    return parent.isValid() ? 0 : int(m_days.size());
}

QVariant DayCellsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_days.size()))
        return {};
    const Day& d = m_days[index.row()];
    switch (role) {
    case DateRole:
        return d.text;
    case DayRole:
        return d.date.day();
    case InMonthRole:
        return d.inMonth;
    case IsTodayRole:
        // Compared on reading, so a new today changes no row, and setToday has just two of them to
        // signal.
        return d.text == m_today;
    case WeekdayRole:
        return shownShortWeekdayName(d.date).toUpper();
    case MealsRole:
        return d.meals;
    case ShownMealsRole:
        return d.meals.mid(0, kShownChips);
    case MoreCountRole:
        // With 7 meals the cell shows 5 chips and a count of 2; with 3 meals the count is 0 rather
        // than -2.
        return std::max(0, int(d.meals.size()) - kShownChips);
    }
    return {};
}

QHash<int, QByteArray> DayCellsModel::roleNames() const
{
    return {{DateRole, "date"},
            {DayRole, "day"},
            {InMonthRole, "inMonth"},
            {IsTodayRole, "isToday"},
            {WeekdayRole, "weekday"},
            {MealsRole, "meals"},
            {ShownMealsRole, "shownMeals"},
            {MoreCountRole, "moreCount"}};
}

void DayCellsModel::setDays(const std::vector<GridDay>& days, const QString& today,
                            const MealsByDate& meals, const recipes::RecipeCatalogue* catalogue)
{
    const auto mealsOf = [&](const GridDay& day) {
        if (!day.inMonth)
            return QVariantList();
        const auto it = meals.constFind(dateText(day.date));
        return it == meals.constEnd() ? QVariantList() : mealMaps(*it, catalogue);
    };
    // Rows are updated in place (only the count's difference is inserted or removed), so a
    // calendar keeps its delegates from one month or week to the next.
    m_today = today;
    const int before = int(m_days.size());
    const int after = int(days.size());
    // Going from 42 rows to 35 removes rows 35 to 41 and rewrites 0 to 34; the other way round,
    // rows 35 to 41 are inserted.
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        m_days.resize(after);
        endRemoveRows();
    }
    for (int row = 0; row < std::min(before, after); ++row)
        m_days[row] =
            Day{days[row].date, dateText(days[row].date), days[row].inMonth, mealsOf(days[row])};
    // No roles are named, so views reread them all, today's mark included.
    if (std::min(before, after) > 0)
        emit dataChanged(index(0), index(std::min(before, after) - 1));
    if (after > before) {
        beginInsertRows({}, before, after - 1);
        for (int row = before; row < after; ++row)
            m_days.push_back(Day{days[row].date, dateText(days[row].date), days[row].inMonth,
                                 mealsOf(days[row])});
        endInsertRows();
    }
    if (after != before)
        emit countChanged();
}

void DayCellsModel::setToday(const QString& today)
{
    if (today == m_today)
        return;
    const QString before = m_today;
    m_today = today;
    // The day losing the mark and the day gaining it; either may be absent from the rows, where
    // rowOf gives -1.
    for (const QString& date : {before, today}) {
        const int row = rowOf(date);
        if (row >= 0)
            emit dataChanged(index(row), index(row), {IsTodayRole});
    }
}

void DayCellsModel::setMeals(const MealsByDate& meals, const recipes::RecipeCatalogue* catalogue)
{
    for (int row = 0; row < int(m_days.size()); ++row) {
        Day& d = m_days[row];
        QVariantList next;
        if (d.inMonth) {
            const auto it = meals.constFind(d.text);
            if (it != meals.constEnd())
                next = mealMaps(*it, catalogue);
        }
        // The maps are compared whole, so an image id that arrives late also counts as a change.
        if (next == d.meals)
            continue;
        d.meals = next;
        emit dataChanged(index(row), index(row), {MealsRole, ShownMealsRole, MoreCountRole});
    }
}

QVariantMap DayCellsModel::get(int row) const
{
    QVariantMap out;
    if (row < 0 || row >= int(m_days.size()))
        return out;
    // Values are keyed by role name, so QML reads them under the names its delegates use.
    const auto names = roleNames();
    for (auto it = names.begin(); it != names.end(); ++it)
        out.insert(QString::fromUtf8(it.value()), data(index(row), it.key()));
    return out;
}

int DayCellsModel::mealCount() const
{
    int n = 0;
    // Counts the full lists, not just the chips shown.
    for (const Day& d : m_days)
        n += int(d.meals.size());
    return n;
}

int DayCellsModel::rowOf(const QString& date) const
{
    for (int row = 0; row < int(m_days.size()); ++row) {
        if (m_days[row].text == date)
            return row;
    }
    return -1;
}

} // namespace pantrel::planning
