// The Menus page offscreen over a real store: creating a menu through its dialog, selecting it,
// its course sections, removing the shown menu. With PANTREL_SCREENSHOT_DIR set, the page is
// saved at 1200 x 800 and 1023 x 800.
#include "app/interface.h"
#include "store/credentials.h"
#include "store/store.h"

#include <QMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace pantrel;

namespace {

// Drives the Menus page as a user would, with mouse and key events on a real window, over a store
// in a temporary folder. Items are found by object name through a walk of the visual tree, while
// the dialogs and the model are looked up as plain objects. The fixture attaches and starts the
// store, loads the page and finds its model before the test begins. The single test then follows
// one menu from creation to deletion, and each step relies on the state left by the step before.
// Since the page follows the store with a delay, most checks poll first.
void collectItems(QQuickItem* root, const QString& name, QList<QQuickItem*>& out)
{
    // Depth first, a parent before its own children, so the result follows the tree order. Hidden
    // items are collected too; callers must test visibility themselves.
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name)
            out.append(child);
        collectItems(child, name, out);
    }
}

// Holds the store, the interface and the window of one test. The interface is declared after the
// preferences and the store, so it is destroyed before both of them.
class MenusPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        store::StoreConfig config;
        config.databaseFolder = dir.path();
        store = std::make_unique<store::Store>(config,
                                               std::make_unique<store::MemoryCredentialStore>());
        interface.attachStore(*store);
        store->start();
        window = interface.load(QStringLiteral("/menus"), nullptr);
        ASSERT_NE(window, nullptr);
        window->resize(1200, 800);
        // Mouse clicks and window grabs need a window that is on show, so this comes before any of
        // them.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ASSERT_TRUE(QTest::qWaitFor([&] { return store->isReady(); }, 10000));
        // findChild follows object ownership, while find() follows the visual tree; the model may
        // be reachable through just one of them, so both are tried.
        model = window->findChild<QObject*>(QStringLiteral("menusModel"));
        if (!model)
            model = find(QStringLiteral("menusModel"));
        ASSERT_NE(model, nullptr);
    }

    // Searches afresh on each call, because the page creates items such as cards and headings
    // while the test runs.
    QList<QQuickItem*> items(const QString& name) const
    {
        QList<QQuickItem*> out;
        collectItems(window->contentItem(), name, out);
        return out;
    }
    // Gives the first match in tree order, or null when there is none.
    QQuickItem* find(const QString& name) const
    {
        const auto all = items(name);
        return all.isEmpty() ? nullptr : all.first();
    }
    // Clicks the middle of the item, converted from its own coordinates to those of the window. A
    // null target fails the test but returns from this helper alone; the test body goes on.
    void click(QQuickItem* target)
    {
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(
            window, Qt::LeftButton, {},
            target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }
    // Keys go to whatever has the focus, so click the field first. Each character is sent as
    // Latin-1, which limits the text to that range.
    void type(const QString& text)
    {
        for (QChar c : text)
            QTest::keyClick(window, c.toLatin1());
    }
    QString recipe(const QString& title)
    {
        return store
            ->insert(QStringLiteral("recipes"), {{QStringLiteral("title"), title},
                                                 {QStringLiteral("method"), QString()},
                                                 {QStringLiteral("rating"), 0.0}})
            .value();
    }
    // Does nothing unless the variable names a folder. The pause lets the page finish drawing
    // before it is grabbed.
    void shot(const QString& name)
    {
        const QString out = qEnvironmentVariable("PANTREL_SCREENSHOT_DIR");
        if (out.isEmpty())
            return;
        QTest::qWait(300);
        window->grabWindow().save(out + u'/' + name + QStringLiteral(".png"));
    }

    QTemporaryDir dir;
    // Preferences live in this map for the length of one test; the three functions handed to the
    // interface read, write and remove its entries.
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
    QQuickWindow* window = nullptr;
    QObject* model = nullptr;
};

TEST_F(MenusPage, CreateSelectListByCourseAndDelete)
{
    // The placeholder exists whether shown or not, so the test waits for its visibility and not
    // for its existence.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return find(QStringLiteral("noMenus"))->isVisible(); }, 5000));
    EXPECT_TRUE(find(QStringLiteral("noSelection"))->isVisible());
    shot(QStringLiteral("menus-empty-1200"));

    click(find(QStringLiteral("newMenuButton")));
    QQuickItem* create = find(QStringLiteral("createMenuButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return create->isVisible(); }, 3000));
    // No name has been typed yet, so the menu cannot be created.
    EXPECT_FALSE(create->isEnabled());
    QObject* dialog = window->findChild<QObject*>(QStringLiteral("createMenuDialog"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->property("opened").toBool(); }, 3000));
    QTest::qWait(200); // the dialog lays its fields out after opening
    click(find(QStringLiteral("menuNameField")));
    type(QStringLiteral("Sunday Lunch"));
    ASSERT_TRUE(create->isEnabled());
    click(create);
    // The card appears once the new menu has come back through the store. The lambda keeps the
    // item it found for the click below.
    QQuickItem* card = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            card = find(QStringLiteral("menuCard"));
            return card != nullptr;
        },
        5000));
    EXPECT_FALSE(find(QStringLiteral("occasionBadge"))->isVisible()); // blank occasion
    EXPECT_EQ(model->property("selectedId").toString(), QString());   // not selected by itself

    click(card);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return find(QStringLiteral("menuDetails"))->isVisible(); }, 3000));
    // A menu without recipes shows its placeholder and has nothing to send to a grocery list.
    EXPECT_TRUE(find(QStringLiteral("emptyMenu"))->isVisible());
    EXPECT_FALSE(find(QStringLiteral("toGroceryButton"))->isEnabled());

    const QString roast = recipe(QStringLiteral("Roast Chicken"));
    const QString pie = recipe(QStringLiteral("Apple Pie"));
    const QString soup = recipe(QStringLiteral("Leek Soup"));
    // Added as Main, Dessert, Soup, while the headings are expected as Soup, Main, Dessert; the
    // order of adding alone could not give that result.
    for (const auto& [id, course] :
         {std::pair{roast, QStringLiteral("Main")}, std::pair{pie, QStringLiteral("Dessert")},
          std::pair{soup, QStringLiteral("Soup")}}) {
        bool ok = false;
        // The method is called by name. If the call does not go through, ok keeps its false value
        // and the next line fails.
        QMetaObject::invokeMethod(model, "addMenuItem", Q_RETURN_ARG(bool, ok), Q_ARG(QString, id),
                                  Q_ARG(QString, course));
        ASSERT_TRUE(ok);
    }
    QStringList headings;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The lambda runs many times; without clearing, the headings of earlier polls would
            // add up.
            headings.clear();
            for (QQuickItem* h : items(QStringLiteral("courseHeading")))
                headings.append(h->property("text").toString());
            return headings.size() == 3;
        },
        5000));
    EXPECT_EQ(headings, (QStringList{QStringLiteral("Soup"), QStringLiteral("Main"),
                                     QStringLiteral("Dessert")}));
    EXPECT_EQ(find(QStringLiteral("menuItemCount"))->property("text").toString(), u"3 recipes");
    EXPECT_TRUE(find(QStringLiteral("toGroceryButton"))->isEnabled());

    // "To Grocery": the lines of every item, counted over the menu.
    for (const QString& line : {QStringLiteral("1 chicken"), QStringLiteral("2 lemons")})
        ASSERT_TRUE(
            store->insert(QStringLiteral("ingredients"),
                          {{QStringLiteral("recipeId"), roast}, {QStringLiteral("item"), line}}));
    QTest::qWait(300); // the catalogue takes in the lines
    click(find(QStringLiteral("toGroceryButton")));
    QObject* grocery = window->findChild<QObject*>(QStringLiteral("menuGroceryDialog"));
    ASSERT_NE(grocery, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grocery->property("opened").toBool(); }, 3000));
    // Both lines belong to the roast, but all three recipes of the menu are counted.
    EXPECT_EQ(grocery->property("description").toString(),
              u"Add 2 ingredients from 3 recipes to a grocery list");
    QMetaObject::invokeMethod(grocery, "close");
    // The next click is aimed at the page, so the dialog has to be gone first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !grocery->property("visible").toBool(); }, 3000));
    QTest::qWait(200);

    // "Add Recipe": the recipe picker with the menu's title and the courses.
    click(find(QStringLiteral("addMenuRecipeButton")));
    QObject* picker = window->findChild<QObject*>(QStringLiteral("menuRecipePicker"));
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return picker->property("opened").toBool(); }, 3000));
    EXPECT_EQ(picker->property("title").toString(), u"Add Recipe to Menu");
    // Nothing has been chosen yet, so this is the course the picker starts with.
    EXPECT_EQ(picker->property("kind").toString(), u"Appetizer");
    QMetaObject::invokeMethod(picker, "close");
    QTest::qWait(300);
    shot(QStringLiteral("menus-details-1200"));
    // The wide picture is taken before the resize; the short wait lets the layout follow the new
    // width.
    window->resize(1023, 800);
    QTest::qWait(100);
    shot(QStringLiteral("menus-details-1023"));

    // Deleting the shown menu must clear the selection as well as empty the list. The two are
    // awaited separately, since the list follows the store.
    click(find(QStringLiteral("deleteMenuButton")));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return find(QStringLiteral("noSelection"))->isVisible(); }, 3000));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return find(QStringLiteral("noMenus"))->isVisible(); }, 5000));
}

} // namespace
