#pragma once
// Store operations of the meal plan: one `mealPlans` row per calendar month (found by its
// first day) and one `mealPlanItems` row per scheduled recipe. Reads join items with their
// live recipes (recipes/query), so a meal whose recipe was deleted, or has no title yet, is
// never returned.
#include "store/query.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace pantrel::store {
class Store;
}

namespace pantrel::planning {

// A refused meal-plan write, carrying the text of the failure.
struct MealPlanError : std::runtime_error {
    explicit MealPlanError(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// English, as stored and printed by pantrel-cli; pages show them through
// QCoreApplication::translate("MealPlanStore", ...).
inline const QString kCreateMealPlanFailed =
    QStringLiteral(QT_TRANSLATE_NOOP("MealPlanStore", "Failed to create meal plan"));
inline const QString kAddMealItemFailed =
    QStringLiteral(QT_TRANSLATE_NOOP("MealPlanStore", "Failed to add meal plan item"));
inline const QString kUnknownMealRecipe =
    QStringLiteral(QT_TRANSLATE_NOOP("MealPlanStore", "Unknown Recipe"));
// One of the messages above in the interface's language; any other text unchanged.
QString shownStoreMessage(const QString& text);

// A scheduled meal as displays show it.
struct ScheduledMeal {
    QString id;
    QString recipeId;
    QString recipeName; // the recipe's title; "Unknown Recipe" guards a row without one
    QString mealType;
    QString date;
    bool operator==(const ScheduledMeal&) const = default;
};
// Meals per date, each date's list ordered by meal type as text, then by insertion.
using MealsByDate = QMap<QString, QList<ScheduledMeal>>;

// One scheduled item with what a grocery list needs of its recipe.
struct ScheduledRecipe {
    QString recipeId;
    QString title;
    QStringList lines; // the recipe's ingredient lines in the order they were written
};

// Every plan belongs to one owner: the person's own (an empty `spaceId` below) or a shared
// space the device holds (its id), whose members all see and change it.

// The first live plan of the month, or nothing (asynchronous: the store is read).
void findMonthPlan(store::Store& store, int year, int month,
                   std::function<void(std::optional<QString>)> done, const QString& spaceId = {});
// Inserts the month's plan ("June 2025", first and last day); throws kCreateMealPlanFailed.
QString createMonthPlan(store::Store& store, int year, int month, const QString& spaceId = {});
// findMonthPlan, and createMonthPlan when it finds nothing. Requests for one month that
// overlap share one find, and a plan created here is reused until the store shows it, so
// a month gets one row per device. `done` gets the id, or the failure's text.
void ensureMonthPlan(store::Store& store, int year, int month,
                     std::function<void(std::optional<QString> planId, QString error)> done,
                     const QString& spaceId = {});
// Inserts an item; throws kAddMealItemFailed when the store refuses it, and also for a date
// that is not "YYYY-MM-DD" or a meal type that is none of the four.
QString scheduleMeal(store::Store& store, const QString& planId, const QString& recipeId,
                     const QString& date, const QString& mealType);
// Plans a meal in a shared space: the recipe travels into the space as a copy (one per title
// there), so every member can open, cook and shop for it, and the meal names the copy.
// `done` gets the item's id, or an empty id and the failure's text.
void scheduleMealInSpace(store::Store& store, const QString& spaceId, const QString& recipeId,
                         const QString& date, const QString& mealType,
                         std::function<void(const QString& itemId, const QString& error)> done);
// Soft-deletes the item.
void removeMeal(store::Store& store, const QString& itemId);

// The live query behind mealsInRange (parameters: first and last date, the plan's owner id).
QString mealsInRangeSql();
// The query's rows as meals per date; items of an unknown meal type are left out.
MealsByDate mealsFromRows(const store::QueryRows& rows);

// The live scheduled meals with first <= date <= last. `changed` follows every change.
class MealsInRange : public QObject {
    Q_OBJECT
public:
    explicit MealsInRange(store::Store& store, QObject* parent = nullptr);
    ~MealsInRange() override;

    // Switches to another range (no-op when unchanged); the meals stay empty until loaded.
    void setRange(const QString& first, const QString& last);
    // Whose plan: a shared space's id, or empty for the person's own.
    void setSpace(const QString& spaceId);
    const QString& space() const { return m_space; }
    const QString& first() const { return m_first; }
    const QString& last() const { return m_last; }
    bool isLoaded() const { return m_loaded; }
    const MealsByDate& meals() const { return m_meals; }
    QList<ScheduledMeal> mealsOn(const QString& date) const { return m_meals.value(date); }

signals:
    void changed();

private:
    void refresh();
    store::Store& m_store;
    QPointer<store::Store> m_storeAlive;
    QString m_first;
    QString m_last;
    QString m_space;
    store::QueryKey m_key;
    std::function<void()> m_unsubscribe;
    MealsByDate m_meals;
    bool m_loaded = false;
};

// Every live item with first <= date <= last whose recipe is live, in date order (then meal
// type as text, then insertion), with its recipe's lines (asynchronous, read once).
void scheduledRecipesInRange(store::Store& store, const QString& first, const QString& last,
                             std::function<void(std::vector<ScheduledRecipe>)> done,
                             const QString& spaceId = {});
// The owner id text a plan query reads: the space's, or the person's own.
QString planOwner(const store::Store& store, const QString& spaceId);

} // namespace pantrel::planning
