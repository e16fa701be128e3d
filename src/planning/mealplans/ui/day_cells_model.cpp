#include "planning/mealplans/ui/day_cells_model.h"

#include "recipes/catalogue/catalogue.h"

#include <algorithm>

namespace pantrel::planning {

QVariantList mealMaps(const QList<ScheduledMeal>& meals, const recipes::RecipeCatalogue* catalogue)
{
    QList<ScheduledMeal> ordered = meals;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const ScheduledMeal& a, const ScheduledMeal& b) {
                         return mealTypeRank(a.mealType) < mealTypeRank(b.mealType);
                     });
    QVariantList out;
    out.reserve(ordered.size());
    for (const ScheduledMeal& meal : ordered) {
        QString imageId;
        if (catalogue) {
            if (const auto* s = catalogue->getSummary(meal.recipeId); s && !s->imageIds.isEmpty())
                imageId = s->imageIds.first();
        }
        out.append(QVariantMap{{QStringLiteral("id"), meal.id},
                               {QStringLiteral("recipeId"), meal.recipeId},
                               {QStringLiteral("recipeName"), meal.recipeName},
                               {QStringLiteral("mealType"), meal.mealType},
                               {QStringLiteral("letter"), mealTypeLetter(meal.mealType)},
                               {QStringLiteral("imageId"), imageId}});
    }
    return out;
}

DayCellsModel::DayCellsModel(QObject* parent) : QAbstractListModel(parent)
{
}

int DayCellsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(days_.size());
}

QVariant DayCellsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(days_.size()))
        return {};
    const Day& d = days_[index.row()];
    switch (role) {
    case DateRole:
        return d.text;
    case DayRole:
        return d.date.day();
    case InMonthRole:
        return d.inMonth;
    case IsTodayRole:
        return d.text == today_;
    case WeekdayRole:
        return shortWeekdayName(d.date).toUpper();
    case MealsRole:
        return d.meals;
    case ShownMealsRole:
        return d.meals.mid(0, kShownChips);
    case MoreCountRole:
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

void DayCellsModel::setDays(const std::vector<GridDay>& days, const QString& today)
{
    const bool countChanges = days.size() != days_.size();
    beginResetModel();
    days_.clear();
    days_.reserve(days.size());
    for (const GridDay& g : days)
        days_.push_back(Day{g.date, dateText(g.date), g.inMonth, {}});
    today_ = today;
    endResetModel();
    if (countChanges)
        emit countChanged();
}

void DayCellsModel::setToday(const QString& today)
{
    if (today == today_)
        return;
    const QString before = today_;
    today_ = today;
    for (const QString& date : {before, today}) {
        const int row = rowOf(date);
        if (row >= 0)
            emit dataChanged(index(row), index(row), {IsTodayRole});
    }
}

void DayCellsModel::setMeals(const MealsByDate& meals, const recipes::RecipeCatalogue* catalogue)
{
    for (int row = 0; row < int(days_.size()); ++row) {
        Day& d = days_[row];
        QVariantList next;
        if (d.inMonth) {
            const auto it = meals.constFind(d.text);
            if (it != meals.constEnd())
                next = mealMaps(*it, catalogue);
        }
        if (next == d.meals)
            continue;
        d.meals = next;
        emit dataChanged(index(row), index(row), {MealsRole, ShownMealsRole, MoreCountRole});
    }
}

QVariantMap DayCellsModel::get(int row) const
{
    QVariantMap out;
    if (row < 0 || row >= int(days_.size()))
        return out;
    const auto names = roleNames();
    for (auto it = names.begin(); it != names.end(); ++it)
        out.insert(QString::fromUtf8(it.value()), data(index(row), it.key()));
    return out;
}

int DayCellsModel::rowOf(const QString& date) const
{
    for (int row = 0; row < int(days_.size()); ++row) {
        if (days_[row].text == date)
            return row;
    }
    return -1;
}

} // namespace pantrel::planning
