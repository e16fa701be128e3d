#pragma once
// Days of the month grid or of the week, each with its scheduled meals in meal-type order
// (within a type, in query order). A change of the meals signals only the days it touched,
// so the calendar keeps its delegates.
#include "planning/mealplans/meal_calendar.h"
#include "planning/mealplans/meal_plan_store.h"

#include <QAbstractListModel>
#include <QVariantList>
#include <qqmlregistration.h>

namespace pantrel::recipes {
class RecipeCatalogue;
}

namespace pantrel::planning {

class DayCellsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Days come from a MealPlanController")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    // Chips a month cell shows before "+{n} more".
    static constexpr int kShownChips = 5;

    enum Role {
        DateRole = Qt::UserRole + 1,
        DayRole,
        InMonthRole,
        IsTodayRole,
        WeekdayRole, // "SUN"
        MealsRole,   // every meal: {id, recipeId, recipeName, mealType, letter, imageId}
        ShownMealsRole,
        MoreCountRole,
    };

    explicit DayCellsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // New days, with their meals when known. Days outside the month (inMonth false) never
    // show meals.
    void setDays(const std::vector<GridDay>& days, const QString& today,
                 const MealsByDate& meals = {},
                 const recipes::RecipeCatalogue* catalogue = nullptr);
    void setToday(const QString& today);
    // The meals per date; `catalogue` (optional) gives each meal its recipe's first image.
    void setMeals(const MealsByDate& meals, const recipes::RecipeCatalogue* catalogue);

    Q_INVOKABLE QVariantMap get(int row) const;
    int rowOf(const QString& date) const;
    // Meals over all days.
    int mealCount() const;

signals:
    void countChanged();

private:
    struct Day {
        QDate date;
        QString text;
        bool inMonth = false;
        QVariantList meals;
    };
    std::vector<Day> m_days;
    QString m_today;
};

// The meals of one day as maps, ordered by meal type.
QVariantList mealMaps(const QList<ScheduledMeal>& meals, const recipes::RecipeCatalogue* catalogue);

} // namespace pantrel::planning
