// bench_mealplan_month [RUNS]: the meal-plan page offscreen over a fresh profile with two
// months of 120 scheduled meals each (40 recipes). Reports, in milliseconds:
//   open    from navigating to "/mealplans" to the first frame showing all 120 meals;
//   switch  from "Next month"/"Previous month" to the first frame showing the other month's
//           120 meals (median, min, max over RUNS switches, default 20);
//   empty   the same switch between two months without meals (the baseline of this run).
#include "app/interface.h"
#include "planning/mealplans/meal_calendar.h"
#include "planning/mealplans/meal_plan_store.h"
#include "planning/mealplans/ui/day_cells_model.h"
#include "recipes/catalogue/catalogue.h"
#include "store/credentials.h"
#include "store/store.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace pantrel;
using namespace pantrel::planning;

namespace {

// Polls `done` between passes of the event loop, so work queued on this thread goes on while main
// waits. The condition is tested first, so one that already holds returns true without handling an
// event. A condition that is never true turns the call into a pause that keeps events running, as
// main uses it with 300 ms.
bool waitUntil(const std::function<bool()>& done, int ms = 60000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Counts what the model holds, not what has been painted, which is why timeToFrame still waits for
// a frame after this number is right.
int mealsShown(DayCellsModel* days)
{
    int n = 0;
    for (int row = 0; row < days->rowCount(); ++row)
        n += int(days->get(row).value(QStringLiteral("meals")).toList().size());
    return n;
}

// Runs `action`, then waits for the first frame swapped once `ready` holds; milliseconds.
double timeToFrame(QQuickWindow* window, const std::function<void()>& action,
                   const std::function<bool()>& ready)
{
    // Frames swapped while `armed` is false still show the old state and are ignored; `framed`
    // keeps the first one that counts and ends the wait.
    bool framed = false;
    bool armed = false;
    // Stays negative if the wait times out, which is how main recognises that the page never
    // showed its meals.
    double ms = -1;
    QElapsedTimer timer;
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (armed && !framed) {
            framed = true;
            ms = timer.nsecsElapsed() / 1e6;
        }
    });
    // Started before the action, so work the action does synchronously is part of the result.
    timer.start();
    action();
    waitUntil([&] {
        if (!armed && ready()) {
            armed = true;
            window->contentItem()->update();
        }
        return framed;
    });
    // The lambda refers to locals of this call, so the connection must end before they go out of
    // scope, after a timeout as well.
    QObject::disconnect(connection);
    return ms;
}

struct Stats {
    double median, min, max;
};

// Needs at least one value, and sorts its own copy. With an even count the median is the upper of
// the two middle values: for 20 runs it is v[10], the eleventh smallest.
Stats stats(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.front(), v.back()};
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before QGuiApplication is constructed, since that picks the platform plugin. A
    // value set by the caller wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Text that is not a number becomes 0 and is raised to 2, so both directions of the switch run
    // at least once.
    const int runs = argc > 1 ? std::max(2, atoi(argv[1])) : 20;

    QTemporaryDir dir;
    store::StoreConfig config;
    config.databaseFolder = dir.path();
    store::Store store(config, std::make_unique<store::MemoryCredentialStore>());
    QMap<QString, QString> prefs;
    app::Interface interface({[&](const QString& k) { return prefs.value(k); },
                              [&](const QString& k, const QString& v) {
                                  prefs.insert(k, v);
                                  return true;
                              },
                              [&](const QString& k) { prefs.remove(k); }});
    interface.attachStore(store);
    store.start();
    QQuickWindow* window = interface.load(QStringLiteral("/settings"));
    if (!window || !waitUntil([&] { return store.isReady(); })) {
        std::fprintf(stderr, "the interface did not start\n");
        return 1;
    }
    window->resize(1200, 800);

    // 40 recipes; 120 meals in this month and in the next, spread over every day.
    QStringList recipes;
    for (int i = 0; i < 40; ++i)
        recipes << store
                       .insert(QStringLiteral("recipes"),
                               {{QStringLiteral("title"),
                                 QStringLiteral("Recipe number %1 with a longer title").arg(i)},
                                {QStringLiteral("method"), QString()},
                                {QStringLiteral("rating"), 5.0}})
                       .value();
    const QDate today = QDate::currentDate();
    for (int offset : {0, 1}) {
        // Counting from day 1 keeps addMonths from shortening the date, and December rolls over
        // into January of the next year.
        const QDate first = QDate(today.year(), today.month(), 1).addMonths(offset);
        std::optional<QString> plan;
        ensureMonthPlan(store, first.year(), first.month(),
                        [&](std::optional<QString> id, const QString&) { plan = id; });
        waitUntil([&] { return plan.has_value(); });
        // Since 7 and 40 share no factor, the 120 meals use each recipe three times. In a month of
        // 31 days, days 1 to 27 get four meals and the last four days get three.
        for (int i = 0; i < 120; ++i)
            scheduleMeal(store, *plan, recipes[(i * 7) % recipes.size()],
                         dateText(first.addDays(i % first.daysInMonth())), mealTypes()[i % 4]);
    }
    store.flush();
    waitUntil([&] { return interface.catalogue()->hasFullLoad(); });
    waitUntil([] { return false; }, 300);

    DayCellsModel* days = nullptr;
    QObject* controller = nullptr;
    const double open = timeToFrame(
        window, [&] { interface.router().navigate(QStringLiteral("/mealplans")); },
        [&] {
            // Both pointers are looked up on each poll until found, since the page may not exist
            // yet. Once `open` has succeeded they are set, and the loops below use them unchecked.
            if (!controller)
                controller = window->findChild<QObject*>(QStringLiteral("mealPlanController"));
            if (controller && !days)
                days = controller->property("monthDays").value<DayCellsModel*>();
            return days && mealsShown(days) == 120;
        });
    if (open < 0) {
        std::fprintf(stderr, "the month view never showed 120 meals\n");
        return 1;
    }

    std::vector<double> switches;
    for (int i = 0; i < runs; ++i) {
        const char* method = i % 2 == 0 ? "nextMonth" : "previousMonth";
        const int wantedMonth = QDate(today.year(), today.month(), 1).addMonths(i % 2 == 0).month();
        switches.push_back(timeToFrame(
            window, [&] { QMetaObject::invokeMethod(controller, method); },
            [&] {
                // Both months hold 120 meals, so the count alone would already be true for the
                // month being left; the month number tells them apart.
                return controller->property("month").toInt() == wantedMonth &&
                       mealsShown(days) == 120;
            }));
    }

    // Moves to January 2040, where nothing was scheduled, and lets that change settle so it is not
    // counted in the first empty switch.
    QMetaObject::invokeMethod(controller, "showMonth", Q_ARG(int, 2040), Q_ARG(int, 1));
    waitUntil([] { return false; }, 300);
    std::vector<double> empty;
    for (int i = 0; i < runs; ++i) {
        const char* method = i % 2 == 0 ? "nextMonth" : "previousMonth";
        const int wantedMonth = i % 2 == 0 ? 2 : 1;
        empty.push_back(timeToFrame(
            window, [&] { QMetaObject::invokeMethod(controller, method); },
            [&] { return controller->property("month").toInt() == wantedMonth; }));
    }

    const Stats s = stats(switches);
    const Stats e = stats(empty);
    std::printf("open    %.1f ms (navigation to the first frame with 120 meals)\n", open);
    std::printf("switch  median %.1f ms  min %.1f  max %.1f  (%d runs, 120 meals)\n", s.median,
                s.min, s.max, runs);
    std::printf("empty   median %.1f ms  min %.1f  max %.1f  (baseline: months without meals)\n",
                e.median, e.min, e.max);
    // The share the meals add: 30 ms against 10 ms prints 3.00, while 1.00 would mean they cost
    // nothing extra.
    std::printf("ratio   %.2f (switch / empty)\n", s.median / e.median);
    interface.detachStore();
    return 0;
}
