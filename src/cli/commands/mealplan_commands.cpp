// pantrel-cli commands of the meal plan: schedule a recipe on a day, and print a month's grid
// with its meals as the month view shows them. Both open the profile's store and, like the
// page, make sure the month has its plan row.
#include "cli/command.h"
#include "planning/mealplans/meal_calendar.h"
#include "planning/mealplans/meal_plan_store.h"
#include "store/credentials.h"
#include "store/store.h"

#include <QEventLoop>
#include <QRegularExpression>
#include <QTimer>
#include <nlohmann/json.hpp>

namespace pantrel::cli {
namespace {

using Json = nlohmann::ordered_json;
using namespace pantrel::planning;

// Milliseconds allowed for the start of the store only; the later waits in these commands go
// through waitUntil.
constexpr int kTimeoutMs = 60000;

void print(const Json& json)
{
    // The compact form of dump() has no line breaks, which keeps one JSON object to a line.
    printLine(QByteArray::fromStdString(json.dump()));
}

// The profile's store, started; null (after printing why) when it did not start.
std::unique_ptr<store::Store> openStore(const CommandContext& context)
{
    store::StoreConfig config;
    config.databaseFolder = context.profileDir;
    auto s = std::make_unique<store::Store>(config, profileCredentials(context));
    s->start();
    QEventLoop loop;
    // Three things can end the loop: readiness, an error or the time-out. None of them is
    // remembered, because the state of the store is asked afterwards.
    QObject::connect(s.get(), &store::Store::readyChanged, &loop, &QEventLoop::quit);
    QObject::connect(s.get(), &store::Store::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(kTimeoutMs, &loop, &QEventLoop::quit);
    // The store may have become ready during start(), before the signal was connected. Entering
    // the loop then would wait for a signal that has already passed.
    if (!s->isReady())
        loop.exec();
    if (!s->isReady()) {
        // After a time-out there may be no error to show, hence the fallback text.
        printError(s->lastError() ? s->lastError()->toString()
                                  : QStringLiteral("The store did not start."));
        return nullptr;
    }
    return s;
}

// Sends the pending writes and waits until they are committed; false when they failed.
bool commit(store::Store& s)
{
    bool applied = false;
    bool failed = false;
    // Both signals are connected before flush(), so an answer given during that call is noticed
    // too.
    QObject::connect(&s, &store::Store::errorOccurred, &s, [&](const store::StoreError& e) {
        printError(e.toString());
        failed = true;
    });
    QObject::connect(&s, &store::Store::batchApplied, &s, [&] { applied = true; });
    s.flush();
    // Waits for whichever report comes first. A time-out gives false, and so does a failure even
    // if a batch was applied as well.
    return waitUntil([&] { return applied || failed; }) && !failed;
}

// The month's plan id, created when missing (`created` tells), or nothing after printing
// the failure.
std::optional<QString> monthPlan(store::Store& s, int year, int month, bool& created,
                                 const QString& space = {})
{
    // Reset first, so that the caller does not read an old value after one of the early returns.
    created = false;
    std::optional<QString> id;
    // A separate flag is needed because "no plan found" is a valid answer: an empty id alone could
    // not tell it from an answer still to come.
    bool done = false;
    findMonthPlan(
        s, year, month,
        [&](std::optional<QString> found) {
            id = found;
            done = true;
        },
        space);
    if (!waitUntil([&] { return done; })) {
        printError(QStringLiteral("Timed out reading the meal plan."));
        return std::nullopt;
    }
    if (id)
        return id;
    try {
        // The new row still has to be committed by the caller: planMonth does so when `created` is
        // set, and planAdd commits it together with the meal. If this throws, the id stays empty
        // and the caller gets nothing.
        id = createMonthPlan(s, year, month, space);
        created = true;
    } catch (const MealPlanError& e) {
        printError(e.text());
    }
    return id;
}

bool recipeIsLive(store::Store& s, const QString& recipeId)
{
    // IS NOT 1 also keeps rows whose isDeleted is NULL. With <> the comparison would yield NULL
    // for them and they would count as missing.
    const auto key =
        s.createQuery(QStringLiteral("SELECT id FROM recipes WHERE id = ?1 AND isDeleted IS NOT 1"),
                      {store::Value(recipeId)});
    if (!key)
        return false;
    // Empty until the rows arrive, so "not answered yet" differs from "answered, no such recipe".
    std::optional<bool> live;
    s.loadQuery(key.value(), [&](const store::QueryRows& rows) { live = !rows.rows.isEmpty(); });
    waitUntil([&] { return live.has_value(); });
    // No answer in time counts as not live, so planAdd refuses the recipe and writes nothing.
    return live.value_or(false);
}

// Takes "--space SPACE_ID" out of the arguments; false when it has no value.
bool takeSpace(QStringList& args, QString& space)
{
    // The flag may stand anywhere. For DATE RECIPE_ID MEALTYPE --space S it is found at index 3,
    // and removing two entries leaves the three the caller counts. Only the first flag is taken; a
    // second one stays in the list and fails that count.
    const qsizetype flag = args.indexOf(QStringLiteral("--space"));
    if (flag < 0)
        return true;
    // An empty value is refused because the callers read an empty space as "no space given".
    if (flag + 1 >= args.size() || args[flag + 1].isEmpty())
        return false;
    space = args[flag + 1];
    args.remove(flag, 2);
    return true;
}

// Takes its arguments by value, since takeSpace removes entries from them. Everything that can be
// checked without the store is checked before it is opened.
int planAdd(QStringList args, const CommandContext& context)
{
    QString space;
    if (!takeSpace(args, space) || args.size() != 3) {
        printError(QStringLiteral("usage: plan add DATE RECIPE_ID MEALTYPE [--space SPACE_ID]"));
        return 2;
    }
    const QString& date = args[0];
    const QString& recipeId = args[1];
    const QString& mealType = args[2];
    // The parsed day serves as the check and supplies year and month for the plan; the meal itself
    // is scheduled with the text as typed.
    const auto day = parseDateText(date);
    if (!day) {
        printError(QStringLiteral("DATE must be a calendar date written YYYY-MM-DD"));
        return 2;
    }
    if (!isMealType(mealType)) {
        printError(QStringLiteral("MEALTYPE must be one of: %1").arg(mealTypes().join(u", ")));
        return 2;
    }
    auto s = openStore(context);
    if (!s)
        return 1;
    if (!recipeIsLive(*s, recipeId)) {
        printError(QStringLiteral("No recipe with id %1").arg(recipeId));
        return 1;
    }
    // With a space the meal goes through scheduleMealInSpace, which answers by callback. Without
    // one, the code further down finds the month's plan, adds the meal and commits.
    if (!space.isEmpty()) {
        if (!holdsSpace(*s, space)) {
            printError(QStringLiteral("No such space on this device: ") + space);
            return 1;
        }
        std::optional<QString> id;
        QString failure;
        bool failed = false;
        QObject::connect(s.get(), &store::Store::errorOccurred, s.get(),
                         [&](const store::StoreError& e) {
                             printError(e.toString());
                             failed = true;
                         });
        scheduleMealInSpace(*s, space, recipeId, date, mealType,
                            [&](const QString& itemId, const QString& error) {
                                id = itemId;
                                failure = error;
                            });
        // Three outcomes count as failure: no answer in time, a store error, or an answer with an
        // empty id. The last may bring its own text, which is preferred to the general one.
        if (!waitUntil([&] { return id.has_value() || failed; }) || !id || id->isEmpty()) {
            printError(failure.isEmpty() ? kAddMealItemFailed : failure);
            return 1;
        }
        // The copy and the meal were written over several turns, some perhaps committed
        // already: a read answered after them means they all are.
        s->flush();
        // The query needs no table and its rows are ignored; only the moment of its answer
        // matters.
        std::optional<bool> read;
        if (const auto key = s->createQuery(QStringLiteral("SELECT 1")))
            s->loadQuery(key.value(), [&](const store::QueryRows&) { read = true; });
        if (!waitUntil([&] { return read.has_value() || failed; }) || failed) {
            printError(kAddMealItemFailed);
            return 1;
        }
        print(Json{{"id", id->toStdString()}});
        return 0;
    }
    // `created` is not looked at here, because commit() below sends a new plan row, if there is
    // one, along with the meal.
    bool created = false;
    const auto plan = monthPlan(*s, day->year(), day->month(), created);
    if (!plan)
        return 1;
    QString id;
    try {
        id = scheduleMeal(*s, *plan, recipeId, date, mealType);
    } catch (const MealPlanError& e) {
        printError(e.text());
        return 1;
    }
    // The id is known before the write is committed, so it is printed only after this has
    // succeeded.
    if (!commit(*s)) {
        printError(kAddMealItemFailed);
        return 1;
    }
    print(Json{{"id", id.toStdString()}});
    return 0;
}

int planMonth(QStringList args, const CommandContext& context)
{
    // Checks the shape only. 2024-13 matches it and is turned down below, where QDate finds no
    // first day of month 13.
    static const QRegularExpression form(QStringLiteral("^(\\d{4})-(\\d{2})$"));
    QString space;
    // Must run before the arguments are counted, as it takes the flag and its value out of the
    // list. The result is kept so that all wrong forms share one usage message.
    const bool spaceOk = takeSpace(args, space);
    // A default match has no match, so a wrong number of arguments ends in the same branch as a
    // wrong month.
    const auto match = args.size() == 1 ? form.match(args[0]) : QRegularExpressionMatch();
    if (!spaceOk || !match.hasMatch() ||
        !QDate(match.captured(1).toInt(), match.captured(2).toInt(), 1).isValid()) {
        printError(QStringLiteral("usage: plan month YYYY-MM [--space SPACE_ID]"));
        return 2;
    }
    const int year = match.captured(1).toInt();
    const int month = match.captured(2).toInt();
    auto s = openStore(context);
    if (!s)
        return 1;
    if (!space.isEmpty() && !holdsSpace(*s, space)) {
        printError(QStringLiteral("No such space on this device: ") + space);
        return 1;
    }
    // Showing a month gives it its plan row, as on the page.
    bool created = false;
    // commit() waits for a batch to be reported, so it is called only when a new plan row is there
    // to be sent.
    if (!monthPlan(*s, year, month, created, space) || (created && !commit(*s)))
        return 1;
    MealsInRange meals(*s);
    meals.setSpace(space);
    meals.setRange(dateText(firstOfMonth(year, month)), dateText(lastOfMonth(year, month)));
    if (!waitUntil([&] { return meals.isLoaded(); })) {
        printError(QStringLiteral("Timed out reading the meal plan."));
        return 1;
    }
    for (const GridDay& day : monthGrid(year, month)) {
        const QString date = dateText(day.date);
        // The grid also holds days of the neighbouring months. Meals were asked for this month
        // only, so those cells are printed with an empty list and inMonth false.
        QList<ScheduledMeal> ofDay = day.inMonth ? meals.mealsOn(date) : QList<ScheduledMeal>();
        // The stable sort keeps the order of mealsOn within a meal type: ranks 2, 0, 2 become 0,
        // 2, 2 with the two meals of rank 2 in their former order.
        std::stable_sort(ofDay.begin(), ofDay.end(), [](const auto& a, const auto& b) {
            return mealTypeRank(a.mealType) < mealTypeRank(b.mealType);
        });
        Json list = Json::array();
        for (const ScheduledMeal& m : ofDay)
            list.push_back(Json{{"recipeName", m.recipeName.toStdString()},
                                {"mealType", m.mealType.toStdString()}});
        print(Json{{"date", date.toStdString()}, {"inMonth", day.inMonth}, {"meals", list}});
    }
    return 0;
}

int planCommand(const CommandContext& context)
{
    // value(0) gives an empty string when there are no arguments, and mid(1) an empty list, so a
    // bare "plan" falls through to the usage text.
    const QString sub = context.args.value(0);
    const QStringList rest = context.args.mid(1);
    if (sub == u"add")
        return planAdd(rest, context);
    if (sub == u"month")
        return planMonth(rest, context);
    printError(QStringLiteral("usage: plan add DATE RECIPE_ID MEALTYPE [--space SPACE_ID] | "
                              "plan month YYYY-MM [--space SPACE_ID]"));
    return 2;
}

// One registration serves both subcommands, since planCommand tells them apart; the help text
// therefore has two lines.
const CommandRegistration planRegistration(
    QStringLiteral("plan"),
    QStringLiteral(
        "plan add DATE RECIPE_ID MEALTYPE [--space SPACE_ID]   scheduleMeal; prints "
        "{\"id\"}\n"
        "  plan month YYYY-MM [--space SPACE_ID]   the month grid: one {\"date\",\"inMonth\","
        "\"meals\":[{\"recipeName\",\"mealType\"}]} per cell, in grid order"),
    planCommand);

} // namespace
} // namespace pantrel::cli
