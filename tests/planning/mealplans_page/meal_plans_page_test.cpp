// The meal-plan page offscreen over a real store: scheduling from the "Schedule on Meal
// Plan" dialog and from the page's recipe picker, the month grid's chips and "+{n} more",
// and the month's plan row. With PANTREL_SCREENSHOT_DIR set, the month view with meals, the
// week view, the day detail and the picker are saved at 1200 x 800 and 1023 x 800.
#include "app/interface.h"
#include "frame/core/toast_model.h"
#include "planning/mealplans/meal_calendar.h"
#include "planning/mealplans/meal_plan_store.h"
#include "planning/mealplans/ui/day_cells_model.h"
#include "store/credentials.h"
#include "store/store.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace pantrel;
using namespace pantrel::planning;
using store::Value;

namespace {

// Draws a picture in memory and returns it as a data address, so recipes get photos without files
// or network. The hue must lie in 0 to 359; the second colour is 40 further on and wraps, so 324
// gives 364 % 360 = 4.
QString photoAddress(int hue)
{
    QImage image(640, 480, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 640, 480);
    gradient.setColorAt(0, QColor::fromHsv(hue, 150, 230));
    gradient.setColorAt(1, QColor::fromHsv((hue + 40) % 360, 200, 120));
    painter.fillRect(image.rect(), gradient);
    // Painting has to be finished before the image is encoded below.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return QStringLiteral("data:image/jpeg;base64,") + QString::fromLatin1(bytes.toBase64());
}

// Walks the tree depth first and appends each match to out, which is not cleared first. The root
// itself is not tested, children of a match are searched too, and hidden items count, so callers
// who want drawn items must check isVisible() in the match.
void collect(QQuickItem* root, const std::function<bool(QQuickItem*)>& match,
             QList<QQuickItem*>& out)
{
    for (QQuickItem* child : root->childItems()) {
        if (match(child))
            out.append(child);
        collect(child, match, out);
    }
}

// Runs the whole interface on the meal-plan page over a store in a temporary folder, new for each
// test. Tests write through the store or the page, then wait until the controller's properties or
// the models show the change, since it doesn't arrive at once.
class MealPlansPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        store::StoreConfig config;
        config.databaseFolder = dir.path();
        store = std::make_unique<store::Store>(config,
                                               std::make_unique<store::MemoryCredentialStore>());
        interface.attachStore(*store);
        store->start();
        window = interface.load(QStringLiteral("/mealplans"), nullptr);
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can use the
        // window, the controller and the plan id without checking them again.
        ASSERT_NE(window, nullptr);
        window->resize(1200, 800);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ASSERT_TRUE(QTest::qWaitFor([&] { return store->isReady(); }, 10000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return controller() != nullptr; }, 5000));
        // The tests schedule meals under planId(), so set-up ends only once the month shown has
        // its plan row.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !controller()->property("monthPlanId").toString().isEmpty(); }, 10000));
    }

    // Looked up afresh on each call, and null until the page has been created; SetUp waits for it
    // because monthDays() and planId() use the result unchecked.
    QObject* controller() const
    {
        return window->findChild<QObject*>(QStringLiteral("mealPlanController"));
    }
    DayCellsModel* monthDays() const
    {
        return controller()->property("monthDays").value<DayCellsModel*>();
    }
    QQuickItem* page() const { return window->findChild<QQuickItem*>(QStringLiteral("page")); }

    // Stores a recipe with one ingredient line and returns its id. A picture is added only for a
    // hue of 0 or more; its row points back to the recipe by table name and id.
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
                                     {"image", Value(photoAddress(hue))},
                                     {"sortOrder", Value(0.0)}});
        return id.value();
    }

    QString planId() const { return controller()->property("monthPlanId").toString(); }

    // A day of the month shown that is not today (so picking it is a change).
    QString dayOfShownMonth(int day) const
    {
        const QDate today = QDate::currentDate();
        QDate d(today.year(), today.month(), day);
        // On the 15th, day 15 becomes the 16th. The tests pass 10 and 15, so the day after is
        // still in the same month; the last day of a month would not be.
        if (d == today)
            d = d.addDays(1);
        return dateText(d);
    }

    // Reads the names from the grid's model, not from drawn items. The list is empty both for a
    // date outside the grid and for a day without meals, so an empty result doesn't tell the two
    // apart.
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
        // Other items may have a date too; asking for shownMeals as well picks the grid's cell. A
        // property an item lacks reads as an invalid QVariant. Without a match the result is null.
        collect(
            window->contentItem(),
            [&](QQuickItem* it) {
                return it->property("date").toString() == date &&
                       it->property("shownMeals").isValid();
            },
            found);
        return found.value(0);
    }

    // Clicks the middle of the item through the window, so the event takes the same way as a real
    // click and lands on whatever lies on top there. A null target fails the test but ends only
    // this helper, not the caller.
    void click(QQuickItem* target)
    {
        ASSERT_NE(target, nullptr);
        const QPointF p = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, p.toPoint());
        // Lets the click's events and bindings run before the caller looks at the outcome.
        QTest::qWait(30);
    }

    // Finds an item by object name, preferring a visible one, since a hidden item can carry the
    // same name. Falls back to the first hidden match, then to null. If the content item has a
    // parent, that tree is searched as well; an item found twice does no harm, as one is returned.
    QQuickItem* named(const QString& name) const
    {
        QList<QQuickItem*> found;
        collect(
            window->contentItem(), [&](QQuickItem* it) { return it->objectName() == name; }, found);
        if (QQuickItem* overlay = window->contentItem()->parentItem())
            collect(
                overlay, [&](QQuickItem* it) { return it->objectName() == name; }, found);
        for (QQuickItem* it : found)
            if (it->isVisible())
                return it;
        return found.value(0);
    }

    // Does nothing, and doesn't wait, unless PANTREL_SCREENSHOT_DIR is set, so tests may call it
    // anywhere.
    void save(const QString& name)
    {
        const QString out = qEnvironmentVariable("PANTREL_SCREENSHOT_DIR");
        if (out.isEmpty())
            return;
        // Gives running animations time to settle before the window is grabbed.
        QTest::qWait(700);
        QDir().mkpath(out);
        window->grabWindow().save(out + u'/' + name + QStringLiteral(".png"));
    }

    // Members are destroyed in reverse order, so the order here matters: the interface goes before
    // the store attached to it and the preferences its callbacks use, and the store goes before
    // the folder holding its database.
    QTemporaryDir dir;
    // Stands in for saved settings, so a test neither reads nor changes those of the machine; an
    // unknown key reads as an empty string.
    QMap<QString, QString> prefs;
    std::unique_ptr<store::Store> store;
    app::Interface interface {
        {
            [this](const QString& k) { return prefs.value(k); },
                [this](const QString& k, const QString& v) {
                    prefs.insert(k, v);
                    return true;
                },
                [this](const QString& k) { prefs.remove(k); }
        }
    };
    // Set by SetUp from interface.load().
    QQuickWindow* window = nullptr;
};

TEST_F(MealPlansPage, ScheduleFromTheDialogShowsOnTheMonthGrid)
{
    const QString tart = recipe("Lemon Tart");
    QQmlComponent component(&interface.engine());
    // The dialog is created on its own from a small piece of QML. The alias makes it reachable
    // from C++, where QML ids can't be seen. The recipe id is pasted between single quotes, so it
    // must not contain one.
    component.setData("import QtQuick\nimport Pantrel.MealPlans\n"
                      "Item { property alias dialog: d\n"
                      "  ScheduleMealDialog { id: d; recipeId: '" +
                          tart.toUtf8() + "'; recipeTitle: 'Lemon Tart' } }\n",
                      QUrl(QStringLiteral("qrc:/test/ScheduleHost.qml")));
    std::unique_ptr<QObject> host(component.create());
    ASSERT_NE(host, nullptr) << component.errorString().toStdString();
    auto* hostItem = qobject_cast<QQuickItem*>(host.get());
    // A popup needs a window to open in, and the host has none until it is placed in the scene.
    hostItem->setParentItem(window->contentItem());
    QObject* dialog = host->property("dialog").value<QObject*>();
    EXPECT_EQ(dialog->property("description").toString(),
              QString::fromUtf8("Add \u201cLemon Tart\u201d to your meal plan"));
    QMetaObject::invokeMethod(dialog, "open");
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->property("opened").toBool(); }, 3000));
    EXPECT_EQ(dialog->property("mealType").toString(), "dinner");
    ASSERT_NE(named("mealTypeSelect"), nullptr);
    EXPECT_EQ(named("mealTypeSelect")->property("displayText").toString(), "Dinner");
    QQuickItem* scheduleButton = named("scheduleButton");
    ASSERT_NE(scheduleButton, nullptr);
    EXPECT_TRUE(scheduleButton->isEnabled()) << "today is picked at first";

    // Clicking the picked day again clears it; the button waits for a day.
    const QString today = todayText();
    // The dialog opens with today picked, so this click takes the choice away.
    click(named("pickDay-" + today));
    EXPECT_FALSE(scheduleButton->isEnabled());
    const QString date = dayOfShownMonth(15);
    click(named("pickDay-" + date));
    EXPECT_TRUE(scheduleButton->isEnabled());
    save("schedule-dialog-1200");
    click(scheduleButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->property("visible").toBool(); }, 5000));
    const auto day = parseDateText(date);
    // The toast's two texts are joined by a line break. The day comes from longDayText, so the
    // expectation fits whatever day the test runs.
    EXPECT_EQ(interface.toasts().textAt(0),
              QStringLiteral("Scheduled \"Lemon Tart\" for dinner\n") + longDayText(*day));

    // The dialog closes before the grid has caught up with the store, hence the wait.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return chipNames(date) == QStringList{"Lemon Tart"}; }, 5000));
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

// For i from 0 to 6, (7 - i) % 4 gives 3, 2, 1, 0, 3, 2, 1: one breakfast and two each of lunch,
// dinner and snack, stored out of order. Sorted they read B L L D D S S, so five chips are shown
// and the two snacks are left for "+2 more".
TEST_F(MealPlansPage, ADayWithSevenMealsShowsFiveChipsAndPlusTwoMore)
{
    const QString date = dayOfShownMonth(10);
    const QStringList types = mealTypes();
    for (int i = 0; i < 7; ++i)
        scheduleMeal(*store, planId(), recipe(QStringLiteral("Dish %1").arg(i + 1)), date,
                     types[(7 - i) % 4]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return chipNames(date).size() == 5; }, 5000));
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
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return controller()->property("selectedCount").toInt() == 7; }, 5000));
    EXPECT_EQ(controller()->property("selectedDate").toString(), date);
    // Every meal type has at least one meal here, so all four sections appear.
    EXPECT_EQ(controller()->property("selectedSections").toList().size(), 4);
}

// Picks a recipe for a date outside the month shown, to pin down that the row takes the shown
// month's plan but keeps its own date.
TEST_F(MealPlansPage, PickerSchedulesOnTheSelectedDayUnderTheShownMonthsPlan)
{
    const QString soup = recipe("Tomato Soup");
    recipe("Apple Crumble");
    // A day of the next month shown in the grid's last row (when the grid has one), else
    // the first day of the next month.
    const int year = controller()->property("year").toInt();
    const int month = controller()->property("month").toInt();
    // Starting from the first keeps the date valid in every month, and December moves on to
    // January of the next year.
    const QDate nextFirst = QDate(year, month, 1).addMonths(1);
    const QString date = dateText(nextFirst);
    QMetaObject::invokeMethod(page(), "addMeal", Q_ARG(QString, date));
    QObject* picker = window->findChild<QObject*>(QStringLiteral("recipePicker"));
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return picker->property("opened").toBool(); }, 3000));
    EXPECT_EQ(picker->property("kind").toString(), "breakfast");
    auto* model = qobject_cast<QAbstractItemModel*>(picker->property("model").value<QObject*>());
    ASSERT_NE(model, nullptr);
    // Both recipes must be listed before typing; otherwise a count of one could come from a
    // half-filled list instead of the search.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount() == 2; }, 5000));
    // The keys go to the window, not to a named item, so this also checks that the search field
    // has the focus when the picker opens.
    for (QChar c : QStringLiteral("soup"))
        QTest::keyClick(window, c.toLatin1());
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount() == 1; }, 3000));
    save("picker-1200");
    QQuickItem* list = named("pickerList");
    ASSERT_NE(list, nullptr);
    QList<QQuickItem*> rows;
    collect(
        list, [](QQuickItem* it) { return it->property("recipeId").isValid() && it->isVisible(); },
        rows);
    ASSERT_FALSE(rows.isEmpty());
    click(rows[0]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !picker->property("visible").toBool(); }, 3000));

    // Stored with the shown month's plan and the next month's date; the shown grid keeps the
    // neighbouring day empty.
    const QString shownPlan = planId();
    std::optional<store::QueryRows> rowsRead;
    // The query below is read once, without a retry, so the picked meal has to be written before
    // it.
    store->flush();
    QTest::qWait(100);
    const auto key = store
                         ->createQuery("SELECT mealPlanId, date, mealType, recipeId FROM "
                                       "mealPlanItems WHERE isDeleted IS NOT 1")
                         .value();
    // The rows arrive later through the callback. The optional tells "not answered yet" from
    // "answered with no rows", which an empty row list could not.
    store->loadQuery(key, [&](const store::QueryRows& r) { rowsRead = r; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowsRead.has_value(); }, 5000));
    ASSERT_EQ(rowsRead->rows.size(), 1);
    EXPECT_EQ(std::get<QString>(rowsRead->rows[0][0]), shownPlan);
    EXPECT_EQ(std::get<QString>(rowsRead->rows[0][1]), date);
    EXPECT_EQ(std::get<QString>(rowsRead->rows[0][2]), "breakfast");
    EXPECT_EQ(std::get<QString>(rowsRead->rows[0][3]), soup);
    EXPECT_TRUE(chipNames(date).isEmpty());

    // The next month shows it, and showing that month gave it a plan of its own.
    QMetaObject::invokeMethod(controller(), "nextMonth");
    // The row still belongs to the earlier month's plan, so this shows that the grid finds meals
    // by date and not by plan id.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return chipNames(date) == QStringList{"Tomato Soup"}; }, 5000));
    // An empty id would differ from shownPlan as well, so the comparison means something only once
    // the new plan exists.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !planId().isEmpty(); }, 5000));
    EXPECT_NE(planId(), shownPlan);
}

// Fills a month and saves pictures for a person to look at; it is skipped when no folder is given
// for them.
TEST_F(MealPlansPage, Screenshots)
{
    if (qEnvironmentVariableIsEmpty("PANTREL_SCREENSHOT_DIR"))
        GTEST_SKIP() << "PANTREL_SCREENSHOT_DIR not set";
    const QStringList titles{"Shakshuka",         "Caesar Salad",   "Beef Bourguignon",
                             "Banana Bread",      "Overnight Oats", "Thai Green Curry",
                             "Lentil Soup",       "Apple Crumble",  "Mushroom Risotto with Thyme",
                             "Greek Yoghurt Bowl"};
    QStringList ids;
    // Ten titles give the hues 0, 36 and so on up to 324, so the photos differ clearly and stay
    // within the range photoAddress needs.
    for (int i = 0; i < titles.size(); ++i)
        ids << recipe(titles[i], i * 36);
    const int year = controller()->property("year").toInt();
    const int month = controller()->property("month").toInt();
    const QDate first(year, month, 1);
    const QStringList types = mealTypes();
    int n = 0;
    // After a day divisible by 3 the next one is left out: 1, 2, 3, 5, 6, 8, 9, 11, 12, 14. The
    // month thus has empty days between the filled ones.
    for (int day = 1; day <= first.daysInMonth(); day += (day % 3 == 0 ? 2 : 1)) {
        // Days get one to three meals: day 1 two, day 2 three, day 3 one. The 12th gets seven,
        // more than a cell shows, so the pictures include the "more" badge.
        const int meals = day == 12 ? 7 : 1 + day % 3;
        // n runs on across days, so neighbouring days show different recipes, starting over after
        // the tenth.
        for (int m = 0; m < meals; ++m, ++n)
            scheduleMeal(*store, planId(), ids[n % ids.size()], dateText(QDate(year, month, day)),
                         types[(day + m) % 4]);
    }
    QTest::qWait(800);
    for (int width : {1200, 1023}) {
        window->resize(width, 800);
        QTest::qWait(200);
        save(QStringLiteral("month-%1").arg(width));
    }
    // The loop ends at the narrow width, so the wide one is set again before the week view is
    // saved.
    window->resize(1200, 800);
    controller()->setProperty("view", "week");
    QTest::qWait(200);
    save("week-1200");
    window->resize(1023, 800);
    save("week-1023");
    controller()->setProperty("view", "month");
    window->resize(1200, 800);
    // The 12th is opened because its seven meals fill the day detail best.
    QMetaObject::invokeMethod(page(), "openDay", Q_ARG(QString, dateText(QDate(year, month, 12))));
    save("day-detail-1200");
}

} // namespace
