// Menu operations against a real store, and the grouping of items by course.
#include "planning/menus/menu_store.h"
#include "store/credentials.h"
#include "store/store.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace pantrel;
using namespace pantrel::planning;

namespace {

// Checks how menu items are grouped by course and how menus and their items travel through a real
// store in a temporary folder. The grouping test works on hand-made items and compares a flattened
// text of the result. The fixture starts the store, waits until it is ready and then builds the
// menu store on it. Writes go through the menu store or straight into the tables, and the lists
// catch up later, so the tests poll for the expected size before they read an element.
MenuItem item(const char* id, const char* course, const char* sortOrder)
{
    return {QString::fromUtf8(id), QStringLiteral("r"),       QStringLiteral("t"),
            std::nullopt,          QString::fromUtf8(course), QString::fromUtf8(sortOrder)};
}

// Course -> item ids, for the courses that hold items.
QStringList shape(const std::vector<CourseItems>& groups)
{
    // Flattens the groups to lines such as "Main:m1,m2,late", so one comparison covers both the
    // order of the courses and the order of the items within each.
    QStringList out;
    for (const CourseItems& g : groups) {
        // The fixed courses are present even when they hold nothing; without this skip each would
        // add a line with no ids.
        if (g.items.empty())
            continue;
        QStringList ids;
        for (const MenuItem& i : g.items)
            ids.append(i.id);
        out.append(g.course + u':' + ids.join(u','));
    }
    return out;
}

TEST(MenuCourses, EightCoursesAlwaysPresentOthersAfter)
{
    // With no items at all the result still has the eight fixed courses, in the order of
    // menuCourses().
    const auto empty = groupByCourse({});
    ASSERT_EQ(empty.size(), 8u);
    QStringList names;
    for (const CourseItems& g : empty)
        names.append(g.course);
    EXPECT_EQ(names, menuCourses());

    // The items are given out of order on purpose. Main receives m2, m1 and late and must come
    // back as m1, m2, late; Brunch is not one of the fixed courses, so it makes a ninth group
    // after them.
    const auto groups = groupByCourse(
        {item("m2", "Main", "1700000000002"), item("brunch", "Brunch", "1700000000004"),
         item("s1", "Soup", "1700000000003"), item("m1", "Main", "1700000000001"),
         item("late", "Main", "999")});
    ASSERT_EQ(groups.size(), 9u);
    EXPECT_EQ(groups.back().course, u"Brunch");
    // sortOrder is compared as text: "999" sorts after "1700000000002".
    EXPECT_EQ(shape(groups),
              (QStringList{QStringLiteral("Soup:s1"), QStringLiteral("Main:m1,m2,late"),
                           QStringLiteral("Brunch:brunch")}));
}

// Gives each test its own folder, store and loaded menu store.
class MenuStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        store::StoreConfig config;
        config.databaseFolder = dir.path();
        store = std::make_unique<store::Store>(config,
                                               std::make_unique<store::MemoryCredentialStore>());
        store->start();
        // qWaitFor runs the event loop while it polls, for up to 10 seconds. A fatal failure in
        // SetUp keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitFor([&] { return store->isReady(); }, 10000));
        menus = std::make_unique<MenuStore>(*store);
        ASSERT_TRUE(QTest::qWaitFor([&] { return menus->isLoaded(); }, 10000));
    }

    // Inserts a recipe straight into the table and gives its id, which the menu items refer to.
    QString recipe(const QString& title)
    {
        return store->insert("recipes", {{"title", title}, {"method", QString()}, {"rating", 0.0}})
            .value();
    }

    // Gives null when the id is not listed. The pointer leads into the menu store's list, so look
    // the menu up again after each wait instead of keeping it.
    const MenuSummary* menu(const QString& id) const
    {
        for (const MenuSummary& m : menus->menus())
            if (m.id == id)
                return &m;
        return nullptr;
    }

    // Members are destroyed in reverse order: the menu store goes before the store it was built
    // on, and the folder goes last.
    QTemporaryDir dir;
    std::unique_ptr<store::Store> store;
    std::unique_ptr<MenuStore> menus;
};

TEST_F(MenuStoreTest, CreateListNewestFirstAndDelete)
{
    // Outer spaces are trimmed from the name, so this is listed as "Dinner".
    const auto first = menus->createMenu(QStringLiteral("  Dinner  "), QStringLiteral("   "));
    ASSERT_TRUE(first.ok());
    // Written in the same batch, perhaps in the same millisecond: the insert order decides.
    const auto second = menus->createMenu(QStringLiteral("Party"), QStringLiteral(" BBQ "));
    ASSERT_TRUE(second.ok());
    ASSERT_TRUE(QTest::qWaitFor([&] { return menus->menus().size() == 2; }, 10000));
    // The newest menu comes first, so the second one made is at index 0.
    EXPECT_EQ(menus->menus()[0].id, second.value());
    EXPECT_EQ(menus->menus()[0].occasion, QStringLiteral("BBQ"));
    EXPECT_EQ(menus->menus()[1].name, u"Dinner");
    EXPECT_EQ(menus->menus()[1].occasion, std::nullopt); // blank occasion stored as null

    menus->deleteMenu(first.value());
    ASSERT_TRUE(QTest::qWaitFor([&] { return menus->menus().size() == 1; }, 10000));
    EXPECT_EQ(menus->menus()[0].id, second.value());
}

TEST_F(MenuStoreTest, RefusedNamesGiveTheStoreValidationError)
{
    // Three refused names: a null one, one of spaces alone and one of 1001 characters.
    for (const QString& name : {QString(), QStringLiteral("   "), QString(1001, u'x')}) {
        const auto result = menus->createMenu(name);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().type, u"ValidationError");
        store->flush(); // the refused write drops its batch; the next one gets its own
    }
}

TEST_F(MenuStoreTest, ItemsByCourseFollowTheStore)
{
    // The same recipe will stand in two courses of one menu, so what happens to it later must
    // touch both items.
    const QString a = recipe(QStringLiteral("Roast"));
    const QString b = recipe(QStringLiteral("Steak"));
    const QString c = recipe(QStringLiteral("Broth"));
    const QString m = menus->createMenu(QStringLiteral("Sunday")).value();
    ASSERT_TRUE(menus->addMenuItem(m, a, QStringLiteral("Main")).ok());
    ASSERT_TRUE(menus->addMenuItem(m, b, QStringLiteral("Main")).ok());
    ASSERT_TRUE(menus->addMenuItem(m, c, QStringLiteral("Soup")).ok());
    // An unknown course can only arrive from another device; written directly here.
    ASSERT_TRUE(store->insert("menuItems", {{"menuId", m},
                                            {"recipeId", a},
                                            {"course", QStringLiteral("Brunch")},
                                            {"sortOrder", QStringLiteral("1")}}));

    MenuItemsQuery items(*store, m);
    ASSERT_TRUE(QTest::qWaitFor([&] { return items.items().size() == 4; }, 10000));
    // Soup was added after both Main items yet comes first, because the groups follow the course
    // order; within Main the order of adding holds.
    const auto groups = items.byCourse();
    QStringList titles;
    for (const CourseItems& g : groups)
        for (const MenuItem& i : g.items)
            titles.append(g.course + u'/' + i.title);
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Soup/Broth"), QStringLiteral("Main/Roast"),
                                   QStringLiteral("Main/Steak"), QStringLiteral("Brunch/Roast")}));
    // The count comes from the menu store, not from the query above, so it needs its own wait. The
    // null test covers the menu not being listed yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu(m) && menu(m)->itemCount == 4; }, 10000));

    // Deleting a recipe removes it from the menu and from its count.
    ASSERT_TRUE(store->update("recipes", {{"id", a}, {"isDeleted", 1.0}}));
    // Recipe a was in Main and in Brunch, so two of the four items go and Steak and Broth remain.
    ASSERT_TRUE(QTest::qWaitFor([&] { return items.items().size() == 2; }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu(m)->itemCount == 2; }, 10000));

    // Removing an item.
    EXPECT_EQ(items.items()[0].title, u"Steak"); // sortOrder: the order of adding
    // Takes the id of the menu item, not that of the recipe.
    menus->removeMenuItem(items.items()[0].id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return items.items().size() == 1; }, 10000));
    EXPECT_EQ(items.items()[0].title, u"Broth");
}

TEST_F(MenuStoreTest, SortOrderIsMillisecondTextAndIncreases)
{
    const QString r = recipe(QStringLiteral("Tea"));
    const QString m = menus->createMenu(QStringLiteral("Tea party")).value();
    // Five quick adds may share a millisecond, yet each must get a greater sortOrder than the one
    // before. The same recipe may be added repeatedly.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(menus->addMenuItem(m, r, QStringLiteral("Drink")).ok());
    MenuItemsQuery items(*store, m);
    ASSERT_TRUE(QTest::qWaitFor([&] { return items.items().size() == 5; }, 10000));
    for (std::size_t i = 0; i < items.items().size(); ++i) {
        // sortOrder is compared as text, which agrees with the order of the numbers as long as the
        // lengths are equal; hence the check for 13 digits.
        EXPECT_EQ(items.items()[i].sortOrder.size(), 13);
        // The index is unsigned, so i - 1 would wrap round for the first item.
        if (i > 0) {
            EXPECT_LT(items.items()[i - 1].sortOrder, items.items()[i].sortOrder);
        }
    }
}

} // namespace
