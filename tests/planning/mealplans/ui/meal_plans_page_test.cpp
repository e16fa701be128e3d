// The meal-plan page offscreen over a real store: scheduling from the "Schedule on Meal
// Plan" dialog and from the page's recipe picker, the month grid's chips and "+{n} more",
// the month's plan row, and the switch between the person's own plan and a shared space's
// (scheduling there plans a copy of the recipe in the space). "Today" is fixed, so no case depends
// on the day it runs. With PANTREL_SCREENSHOT_DIR set, the month view with meals, the week view,
// the day detail and the picker are saved at 1200 x 800 and 1023 x 800.
#include "frame/core/toast_model.h"
#include "households/spaces/household_spaces.h"
#include "page_fixture.h"
#include "planning/mealplans/meal_calendar.h"
#include "planning/mealplans/meal_plan_store.h"
#include "planning/mealplans/ui/day_cells_model.h"
#include "planning/mealplans/ui/meal_calendar_helper.h"
#include "planning/mealplans/ui/month_grocery_model.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QTranslator>
#include <future>

using namespace pantrel;
using namespace pantrel::planning;
using store::Value;

namespace {

// A shared space made as the application makes one: on the store's worker. Its id, or empty.
QString createSpace(store::Store& store, const QString& name, const QString& member)
{
    auto made = std::make_shared<std::promise<QString>>();
    std::future<QString> id = made->get_future();
    store.runOnWorker([made, name, member](store::StoreWorker& worker) {
        const auto created = households::HouseholdSpaces(worker).create(name, member);
        made->set_value(created ? created.value() : QString());
    });
    if (!QTest::qWaitFor(
            [&] { return id.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
            test::kWaitMs))
        return {};
    return id.get();
}

// A Wednesday in the middle of a month of five grid rows.
const QDate kToday(2026, 3, 18);

class MealPlansPage : public test::PageFixture {
protected:
    void SetUp() override
    {
        setMealPlanToday([] { return kToday; });
        start(QStringLiteral("/mealplans"));
        ASSERT_TRUE(waitUntil([&] { return controller() != nullptr; }));
        ASSERT_TRUE(
            waitUntil([&] { return !controller()->property("monthPlanId").toString().isEmpty(); }));
    }
    void TearDown() override
    {
        PageFixture::TearDown();
        setMealPlanToday({});
    }

    QObject* controller() const
    {
        return window->findChild<QObject*>(QStringLiteral("mealPlanController"));
    }
    DayCellsModel* monthDays() const
    {
        return controller()->property("monthDays").value<DayCellsModel*>();
    }
    QQuickItem* page() const { return window->findChild<QQuickItem*>(QStringLiteral("page")); }

    QString recipe(const QString& title, int hue = -1)
    {
        const auto id = store->insert("recipes", {{"title", Value(title)},
                                                  {"method", Value(QString())},
                                                  {"rating", Value(8.0)},
                                                  {"totalTime", Value(QStringLiteral("PT25M"))}});
        EXPECT_TRUE(id.ok());
        store->insert("ingredients", {{"recipeId", Value(id.value())},
                                      {"item", Value(QStringLiteral("1 onion"))}});
        if (hue >= 0)
            store->insert("images", {{"relation", Value(QStringLiteral("recipes"))},
                                     {"relationId", Value(id.value())},
                                     {"image", Value(test::photoAddress(640, 480, hue))},
                                     {"sortOrder", Value(0.0)}});
        return id.value();
    }

    QString planId() const { return controller()->property("monthPlanId").toString(); }

    // A day of the month shown that is not today (so picking it is a change).
    static QString dayOfShownMonth(int day)
    {
        QDate d(kToday.year(), kToday.month(), day);
        if (d == kToday)
            d = d.addDays(1);
        return dateText(d);
    }

    QStringList chipNames(const QString& date) const
    {
        QStringList out;
        const int row = monthDays()->rowOf(date);
        if (row < 0)
            return out;
        for (const QVariant& m : monthDays()->get(row).value("shownMeals").toList())
            out << m.toMap().value("recipeName").toString();
        return out;
    }

    // The month grid's drawn cell for a date.
    QQuickItem* cell(const QString& date) const
    {
        QList<QQuickItem*> found;
        collect(
            window->contentItem(),
            [&](QQuickItem* it) {
                return it->property("date").toString() == date &&
                       it->property("shownMeals").isValid();
            },
            found);
        return found.value(0);
    }

    // A shown item of that name, else any (popups included).
    QQuickItem* named(const QString& name) const
    {
        QQuickItem* shown = item(name);
        return shown ? shown : items(name).value(0);
    }
};

TEST_F(MealPlansPage, ScheduleFromTheDialogShowsOnTheMonthGrid)
{
    const QString tart = recipe("Lemon Tart");
    QQmlComponent component(&interface->engine());
    component.setData("import QtQuick\nimport Pantrel.MealPlans\n"
                      "Item { property alias dialog: d\n"
                      "  ScheduleMealDialog { id: d; recipeId: '" +
                          tart.toUtf8() + "'; recipeTitle: 'Lemon Tart' } }\n",
                      QUrl(QStringLiteral("qrc:/test/ScheduleHost.qml")));
    std::unique_ptr<QObject> host(component.create());
    ASSERT_NE(host, nullptr) << component.errorString().toStdString();
    auto* hostItem = qobject_cast<QQuickItem*>(host.get());
    hostItem->setParentItem(window->contentItem());
    QObject* dialog = host->property("dialog").value<QObject*>();
    EXPECT_EQ(dialog->property("description").toString(),
              QString::fromUtf8("Add \u201cLemon Tart\u201d to your meal plan"));
    QMetaObject::invokeMethod(dialog, "open");
    ASSERT_TRUE(waitUntil([&] { return dialog->property("opened").toBool(); }));
    EXPECT_EQ(dialog->property("mealType").toString(), "dinner");
    ASSERT_NE(named("mealTypeSelect"), nullptr);
    EXPECT_EQ(named("mealTypeSelect")->property("displayText").toString(), "Dinner");
    QQuickItem* scheduleButton = named("scheduleButton");
    ASSERT_NE(scheduleButton, nullptr);
    EXPECT_TRUE(scheduleButton->isEnabled()) << "today is picked at first";

    // Clicking the picked day again clears it; the button waits for a day.
    const QString today = dateText(kToday);
    click(named("pickDay-" + today));
    EXPECT_FALSE(scheduleButton->isEnabled());
    const QString date = dayOfShownMonth(15);
    click(named("pickDay-" + date));
    EXPECT_TRUE(scheduleButton->isEnabled());
    screenshot(QStringLiteral("schedule-dialog-1200"));
    click(scheduleButton);
    ASSERT_TRUE(waitUntil([&] { return !dialog->property("visible").toBool(); }));
    const auto day = parseDateText(date);
    EXPECT_EQ(interface->toasts().textAt(0),
              QStringLiteral("Scheduled \"Lemon Tart\" for dinner\n") + longDayText(*day));

    ASSERT_TRUE(waitUntil([&] { return chipNames(date) == QStringList{"Lemon Tart"}; }));
    // The chip is drawn in the day's cell.
    QQuickItem* dayCell = cell(date);
    ASSERT_NE(dayCell, nullptr);
    QList<QQuickItem*> chips;
    collect(
        dayCell, [](QQuickItem* it) { return it->property("meal").isValid() && it->isVisible(); },
        chips);
    ASSERT_EQ(chips.size(), 1);
    EXPECT_EQ(chips[0]->property("meal").toMap().value("recipeName").toString(), "Lemon Tart");
    EXPECT_EQ(chips[0]->property("meal").toMap().value("letter").toString(), "D");
}

TEST_F(MealPlansPage, ADayWithSevenMealsShowsFiveChipsAndPlusTwoMore)
{
    const QString date = dayOfShownMonth(10);
    const QStringList types = mealTypes();
    for (int i = 0; i < 7; ++i)
        scheduleMeal(*store, planId(), recipe(QStringLiteral("Dish %1").arg(i + 1)), date,
                     types[(7 - i) % 4]);
    ASSERT_TRUE(waitUntil([&] { return chipNames(date).size() == 5; }));
    const QVariantMap cellData = monthDays()->get(monthDays()->rowOf(date));
    EXPECT_EQ(cellData.value("moreCount").toInt(), 2);
    // Chips follow the meal types' order: breakfasts first, snacks last.
    QStringList letters;
    for (const QVariant& m : cellData.value("shownMeals").toList())
        letters << m.toMap().value("letter").toString();
    EXPECT_EQ(letters, QStringList({"B", "L", "L", "D", "D"}));

    QQuickItem* dayCell = cell(date);
    ASSERT_NE(dayCell, nullptr);
    QList<QQuickItem*> badges;
    collect(
        dayCell, [](QQuickItem* it) { return it->objectName() == "moreBadge"; }, badges);
    ASSERT_EQ(badges.size(), 1);
    EXPECT_TRUE(badges[0]->isVisible());
    QList<QQuickItem*> texts;
    collect(
        badges[0], [](QQuickItem* it) { return it->property("text").toString() == "+2 more"; },
        texts);
    EXPECT_EQ(texts.size(), 1);

    // The badge opens the day detail, which lists all seven meals by type.
    click(badges[0]);
    ASSERT_TRUE(waitUntil([&] { return controller()->property("selectedCount").toInt() == 7; }));
    EXPECT_EQ(controller()->property("selectedDate").toString(), date);
    EXPECT_EQ(controller()->property("selectedSections").toList().size(), 4);
}

TEST_F(MealPlansPage, PickerSchedulesOnTheSelectedDayUnderTheShownMonthsPlan)
{
    const QString soup = recipe("Tomato Soup");
    recipe("Apple Crumble");
    // A day of the next month shown in the grid's last row (when the grid has one), else
    // the first day of the next month.
    const int year = controller()->property("year").toInt();
    const int month = controller()->property("month").toInt();
    const QDate nextFirst = QDate(year, month, 1).addMonths(1);
    const QString date = dateText(nextFirst);
    QMetaObject::invokeMethod(page(), "addMeal", Q_ARG(QString, date));
    QObject* picker = window->findChild<QObject*>(QStringLiteral("recipePicker"));
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(waitUntil([&] { return picker->property("opened").toBool(); }));
    EXPECT_EQ(picker->property("kind").toString(), "breakfast");
    auto* model = qobject_cast<QAbstractItemModel*>(picker->property("model").value<QObject*>());
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(waitUntil([&] { return model->rowCount() == 2; }));
    for (QChar c : QStringLiteral("soup"))
        QTest::keyClick(window, c.toLatin1());
    ASSERT_TRUE(waitUntil([&] { return model->rowCount() == 1; }));
    screenshot(QStringLiteral("picker-1200"));
    QQuickItem* list = named("pickerList");
    ASSERT_NE(list, nullptr);
    QList<QQuickItem*> rows;
    collect(
        list, [](QQuickItem* it) { return it->property("recipeId").isValid() && it->isVisible(); },
        rows);
    ASSERT_FALSE(rows.isEmpty());
    click(rows[0]);
    ASSERT_TRUE(waitUntil([&] { return !picker->property("visible").toBool(); }));

    // Stored with the shown month's plan and the next month's date; the shown grid keeps the
    // neighbouring day empty.
    const QString shownPlan = planId();
    // The picker hands its choice on after it has closed.
    store::QueryRows rowsRead;
    ASSERT_TRUE(waitUntil([&] {
        rowsRead = readRows("SELECT mealPlanId, date, mealType, recipeId FROM mealPlanItems "
                            "WHERE isDeleted IS NOT 1");
        return !rowsRead.rows.isEmpty();
    }));
    ASSERT_EQ(rowsRead.rows.size(), 1);
    EXPECT_EQ(std::get<QString>(rowsRead.rows[0][0]), shownPlan);
    EXPECT_EQ(std::get<QString>(rowsRead.rows[0][1]), date);
    EXPECT_EQ(std::get<QString>(rowsRead.rows[0][2]), "breakfast");
    EXPECT_EQ(std::get<QString>(rowsRead.rows[0][3]), soup);
    EXPECT_TRUE(chipNames(date).isEmpty());

    // The next month shows it, and showing that month gave it a plan of its own.
    QMetaObject::invokeMethod(controller(), "nextMonth");
    ASSERT_TRUE(waitUntil([&] { return chipNames(date) == QStringList{"Tomato Soup"}; }));
    ASSERT_TRUE(waitUntil([&] { return !planId().isEmpty(); }));
    EXPECT_NE(planId(), shownPlan);
}

TEST_F(MealPlansPage, MonthGroceryDialogAddsEveryScheduledRecipeOncePerEntry)
{
    const QString soup = recipe("Tomato Soup"); // one line: "1 onion"
    const QString day = dayOfShownMonth(3);
    scheduleMeal(*store, planId(), soup, day, "lunch");
    scheduleMeal(*store, planId(), soup, dayOfShownMonth(20), "dinner");
    QObject* dialog = window->findChild<QObject*>(QStringLiteral("monthGroceryDialog"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitForCommit());
    QMetaObject::invokeMethod(dialog, "open");
    ASSERT_TRUE(waitUntil([&] {
        return dialog->property("description").toString() ==
               "Add 2 ingredients from 2 scheduled recipes to a grocery list";
    })) << dialog->property("description").toString().toStdString();
    QQuickItem* choice = named("monthGroceryChoice");
    ASSERT_NE(choice, nullptr);
    QObject* lists = choice->property("lists").value<QObject*>();
    ASSERT_NE(lists, nullptr);
    QString listId;
    QMetaObject::invokeMethod(lists, "createList", Q_RETURN_ARG(QString, listId),
                              Q_ARG(QString, QStringLiteral("This month")));
    ASSERT_FALSE(listId.isEmpty());
    QMetaObject::invokeMethod(choice, "listChosen", Q_ARG(QString, listId));
    ASSERT_TRUE(waitUntil([&] { return !dialog->property("visible").toBool(); }));
    const store::QueryRows rows =
        readRows("SELECT item, recipeName FROM groceryItems WHERE groceryListId = ?1 AND "
                 "isDeleted IS NOT 1",
                 {Value(listId)});
    ASSERT_EQ(rows.rows.size(), 2);
    EXPECT_EQ(std::get<QString>(rows.rows[0][1]), "Tomato Soup");
}

// A filled month: every scheduled day shows its chips (five at most), the week view and the
// day detail show the same meals; the pictures are saved when PANTREL_SCREENSHOT_DIR is set.
TEST_F(MealPlansPage, AFilledMonthShowsEveryDaysMealsInEachView)
{
    const QStringList titles{"Shakshuka",         "Caesar Salad",   "Beef Bourguignon",
                             "Banana Bread",      "Overnight Oats", "Thai Green Curry",
                             "Lentil Soup",       "Apple Crumble",  "Mushroom Risotto with Thyme",
                             "Greek Yoghurt Bowl"};
    QStringList ids;
    for (int i = 0; i < titles.size(); ++i)
        ids << recipe(titles[i], i * 36);
    const int year = controller()->property("year").toInt();
    const int month = controller()->property("month").toInt();
    const QDate first(year, month, 1);
    const QStringList types = mealTypes();
    QMap<QString, int> mealsOn;
    int n = 0;
    for (int day = 1; day <= first.daysInMonth(); day += (day % 3 == 0 ? 2 : 1)) {
        const int meals = day == 12 ? 7 : 1 + day % 3;
        const QString date = dateText(QDate(year, month, day));
        mealsOn.insert(date, meals);
        for (int m = 0; m < meals; ++m, ++n)
            scheduleMeal(*store, planId(), ids[n % ids.size()], date, types[(day + m) % 4]);
    }
    const auto everyDayShown = [&] {
        for (auto it = mealsOn.cbegin(); it != mealsOn.cend(); ++it)
            if (chipNames(it.key()).size() != qMin(5, it.value()))
                return false;
        return true;
    };
    ASSERT_TRUE(waitUntil(everyDayShown));
    for (int width : {1200, 1023}) {
        window->resize(width, 800);
        screenshot(QStringLiteral("month-%1").arg(width));
    }
    window->resize(1200, 800);
    controller()->setProperty("view", "week");
    ASSERT_TRUE(waitUntil([&] { return controller()->property("view").toString() == "week"; }));
    screenshot(QStringLiteral("week-1200"));
    window->resize(1023, 800);
    screenshot(QStringLiteral("week-1023"));
    controller()->setProperty("view", "month");
    window->resize(1200, 800);
    const QString twelfth = dateText(QDate(year, month, 12));
    QMetaObject::invokeMethod(page(), "openDay", Q_ARG(QString, twelfth));
    ASSERT_TRUE(waitUntil([&] { return controller()->property("selectedCount").toInt() == 7; }));
    EXPECT_EQ(controller()->property("selectedDate").toString(), twelfth);
    screenshot(QStringLiteral("day-detail-1200"));
}

// The page in German as the application shows it (the built catalogue, QLocale's default):
// weeks start on Monday, month and weekday names are German; what is stored stays English.
class MealPlansPageInGerman : public MealPlansPage {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ASSERT_TRUE(m_catalogue.load(QStringLiteral(PANTREL_GERMAN_CATALOGUE)));
        QCoreApplication::installTranslator(&m_catalogue);
        MealPlansPage::SetUp();
    }
    void TearDown() override
    {
        MealPlansPage::TearDown();
        QCoreApplication::removeTranslator(&m_catalogue);
        QLocale::setDefault(QLocale::system());
    }

private:
    QTranslator m_catalogue;
};

TEST_F(MealPlansPageInGerman, WeeksStartOnMondayWithGermanNames)
{
    // 2026-03-18 is a Wednesday; March 2026 starts on a Sunday.
    EXPECT_EQ(controller()->property("weekStart").toString(), "2026-03-16");
    EXPECT_EQ(controller()->property("weekTitle").toString(),
              QString::fromUtf8("16. M\u00e4rz \u2013 22. M\u00e4rz 2026"));
    EXPECT_EQ(controller()->property("monthTitle").toString(), QString::fromUtf8("M\u00e4rz 2026"));
    EXPECT_EQ(monthDays()->get(0).value("date").toString(), "2026-02-23");
    EXPECT_EQ(monthDays()->get(6).value("date").toString(), "2026-03-01");

    const QString day = dateText(kToday);
    scheduleMeal(*store, planId(), recipe(QStringLiteral("Zwiebelkuchen"), 30), day,
                 QStringLiteral("dinner"));
    ASSERT_TRUE(waitUntil([&] { return chipNames(day).size() == 1; }));
    const QVariantMap meal =
        monthDays()->get(monthDays()->rowOf(day)).value("meals").toList().value(0).toMap();
    EXPECT_EQ(meal.value("mealType").toString(), "dinner"); // the stored key
    EXPECT_EQ(meal.value("letter").toString(), "A");        // Abendessen
    screenshot(QStringLiteral("de-month-1200"));

    controller()->setProperty("view", "week");
    ASSERT_TRUE(waitUntil([&] { return controller()->property("view").toString() == "week"; }));
    screenshot(QStringLiteral("de-week-1200"));
    QMetaObject::invokeMethod(page(), "openDay", Q_ARG(QString, day));
    ASSERT_TRUE(waitUntil([&] { return controller()->property("selectedCount").toInt() == 1; }));
    EXPECT_EQ(controller()->property("selectedLongText").toString(),
              QStringLiteral("Mittwoch, 18. M\u00e4rz"));
    screenshot(QStringLiteral("de-day-detail-1200"));
}

} // namespace

TEST_F(MealPlansPage, TheSpaceSwitchShowsThatPlanAndSchedulesACopyOfTheRecipeThere)
{
    const QString soup = recipe("Pumpkin Soup");
    const QString mine = dayOfShownMonth(10);
    const QString shared = dayOfShownMonth(12);
    QMetaObject::invokeMethod(controller(), "selectDay", Q_ARG(QString, mine));
    QMetaObject::invokeMethod(controller(), "scheduleRecipe", Q_ARG(QString, soup),
                              Q_ARG(QString, QStringLiteral("dinner")));
    ASSERT_TRUE(waitUntil([&] { return chipNames(mine) == QStringList{"Pumpkin Soup"}; }));
    const QString ownPlan = planId();
    // Without a space there is nothing to switch.
    EXPECT_FALSE(waitForItem("planSpaceChooser", 0));

    const QString space = createSpace(*store, QStringLiteral("Home"), QStringLiteral("Sam"));
    ASSERT_FALSE(space.isEmpty());
    ASSERT_TRUE(waitForItem("planSpaceChooser"));
    QQuickItem* chooser = item("planSpaceChooser");
    EXPECT_EQ(chooser->property("displayText").toString(), "Mine");
    chooser->forceActiveFocus();
    key(Qt::Key_Down);
    ASSERT_TRUE(waitUntil([&] { return controller()->property("spaceId").toString() == space; }));
    EXPECT_EQ(chooser->property("displayText").toString(), "Home");

    // The space's plan: its own month row, none of the person's meals.
    ASSERT_TRUE(waitUntil([&] { return !planId().isEmpty() && planId() != ownPlan; }));
    EXPECT_EQ(readColumn("SELECT ownerId FROM mealPlans WHERE id = ?", {Value(planId())}),
              QStringList{space});
    ASSERT_TRUE(waitUntil([&] { return chipNames(mine).isEmpty(); }));

    // Scheduling there plans a copy of the recipe that lives in the space.
    QSignalSpy scheduled(controller(), SIGNAL(mealScheduled(QString)));
    QMetaObject::invokeMethod(controller(), "selectDay", Q_ARG(QString, shared));
    QMetaObject::invokeMethod(controller(), "scheduleRecipe", Q_ARG(QString, soup),
                              Q_ARG(QString, QStringLiteral("dinner")));
    ASSERT_TRUE(waitUntil([&] { return chipNames(shared) == QStringList{"Pumpkin Soup"}; }));
    ASSERT_TRUE(waitUntil([&] { return scheduled.count() == 1; }));
    const QStringList copies = readColumn(
        "SELECT id FROM recipes WHERE ownerId = ? AND title = 'Pumpkin Soup'", {Value(space)});
    ASSERT_EQ(copies.size(), 1);
    EXPECT_NE(copies.front(), soup);
    screenshot(QStringLiteral("mealplan-space"));
    EXPECT_EQ(readColumn("SELECT recipeId FROM mealPlanItems WHERE ownerId = ? AND date = ? "
                         "AND isDeleted IS NOT 1",
                         {Value(space), Value(shared)}),
              copies);

    // The month's grocery dialog reads the space's plan.
    auto* groceries = object<MonthGroceryModel>(QStringLiteral("monthGroceryModel"));
    ASSERT_NE(groceries, nullptr);
    groceries->load(controller()->property("monthFirst").toString(),
                    controller()->property("monthLast").toString());
    ASSERT_TRUE(waitUntil([&] { return !groceries->loading(); }));
    ASSERT_EQ(groceries->entries().size(), 1u);
    EXPECT_EQ(groceries->entries().front().recipeId, copies.front());

    // The choice outlives the page for the session; "Mine" shows the person's meals again.
    router().navigate(QStringLiteral("/groceries"));
    ASSERT_TRUE(waitUntil([&] { return controller() == nullptr; }));
    router().navigate(QStringLiteral("/mealplans"));
    ASSERT_TRUE(waitUntil([&] { return controller() != nullptr; }));
    EXPECT_EQ(controller()->property("spaceId").toString(), space);
    ASSERT_TRUE(waitUntil([&] { return chipNames(shared) == QStringList{"Pumpkin Soup"}; }));
    controller()->setProperty("spaceId", QString());
    ASSERT_TRUE(waitUntil([&] {
        return chipNames(mine) == QStringList{"Pumpkin Soup"} && chipNames(shared).isEmpty();
    }));
}
