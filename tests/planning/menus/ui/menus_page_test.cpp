// The Menus page offscreen over a real store: creating a menu through its dialog, selecting it,
// its course sections (also under a German catalogue of the test's own, built by lrelease),
// removing the shown menu. With PANTREL_SCREENSHOT_DIR set, the page is saved at 1200 x 800
// and 1023 x 800.
#include "page_fixture.h"

#include <QTranslator>

using namespace pantrel;

namespace {

// Drives the Menus page through the window, the store and the model that the shared page fixture
// provides. The first test takes one menu from creation to deletion by clicks and keys, checking
// the dialogs on the way. The second builds its menu through the model and switches the language
// while the page is shown. Both read the course headings from the live page, so they see what the
// interface displays and not what is stored. Steps wait for a condition or for an item to settle,
// because the page follows the store with a delay.
class MenusPage : public test::PageFixture {
protected:
    void SetUp() override
    {
        // The model belongs to the loaded page, so it can be looked up only after the start.
        start(QStringLiteral("/menus"));
        model = object(QStringLiteral("menusModel"));
        ASSERT_NE(model, nullptr);
    }

    // The first item of that name, shown or not.
    QQuickItem* find(const QString& name) const { return items(name).value(0); }

    // Writes the recipe straight to the store and gives its id, which the model's addMenuItem
    // takes.
    QString recipe(const QString& title)
    {
        return store
            ->insert(QStringLiteral("recipes"), {{QStringLiteral("title"), title},
                                                 {QStringLiteral("method"), QString()},
                                                 {QStringLiteral("rating"), 0.0}})
            .value();
    }

    // Asks the model for its grocery entries and adds up the lengths of their "lines" lists. With
    // two lines on the roast and none on the other recipes the sum is 2. A call that fails leaves
    // the list empty and gives 0, so a wait on this count simply goes on.
    int groceryLineCount()
    {
        QVariantList entries;
        QMetaObject::invokeMethod(model, "groceryEntries", Q_RETURN_ARG(QVariantList, entries));
        int lines = 0;
        for (const QVariant& entry : entries)
            lines += int(entry.toMap().value(QStringLiteral("lines")).toList().size());
        return lines;
    }

    // The texts of the course headings shown, in their order.
    QStringList headings()
    {
        // Built anew on each call, so it can be polled while headings come, go or change their
        // text.
        QStringList texts;
        for (QQuickItem* h : items(QStringLiteral("courseHeading")))
            texts.append(h->property("text").toString());
        return texts;
    }

    QObject* model = nullptr;
};

TEST_F(MenusPage, CreateSelectListByCourseAndDelete)
{
    // The item is there from the start and merely hidden or shown, so its visibility is what the
    // test waits for.
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("noMenus"))->isVisible(); }));
    EXPECT_TRUE(find(QStringLiteral("noSelection"))->isVisible());
    screenshot(QStringLiteral("menus-empty-1200"));

    click(find(QStringLiteral("newMenuButton")));
    QQuickItem* create = find(QStringLiteral("createMenuButton"));
    ASSERT_TRUE(waitUntil([&] { return create->isVisible(); }));
    // The name field is still empty, which keeps the button disabled.
    EXPECT_FALSE(create->isEnabled());
    QObject* dialog = window->findChild<QObject*>(QStringLiteral("createMenuDialog"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntil([&] { return dialog->property("opened").toBool(); }));
    // The dialog lays its fields out after opening.
    ASSERT_TRUE(waitSettled(find(QStringLiteral("menuNameField"))));
    // The click gives the field the focus; the typed keys go there.
    click(find(QStringLiteral("menuNameField")));
    type(QStringLiteral("Sunday Lunch"));
    ASSERT_TRUE(create->isEnabled());
    click(create);
    QQuickItem* card = nullptr;
    // The card is made when the new menu arrives from the store, so the search is repeated until
    // it finds one.
    ASSERT_TRUE(waitUntil([&] {
        card = find(QStringLiteral("menuCard"));
        return card != nullptr;
    }));
    EXPECT_FALSE(find(QStringLiteral("occasionBadge"))->isVisible()); // blank occasion
    EXPECT_EQ(model->property("selectedId").toString(), QString());   // not selected by itself

    click(card);
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("menuDetails"))->isVisible(); }));
    EXPECT_TRUE(find(QStringLiteral("emptyMenu"))->isVisible());
    // There is nothing to shop for while the menu has no recipes.
    EXPECT_FALSE(find(QStringLiteral("toGroceryButton"))->isEnabled());

    const QString roast = recipe(QStringLiteral("Roast Chicken"));
    const QString pie = recipe(QStringLiteral("Apple Pie"));
    const QString soup = recipe(QStringLiteral("Leek Soup"));
    // The order of adding differs from the expected order of the headings, so the check below
    // proves that the courses are sorted.
    for (const auto& [id, course] :
         {std::pair{roast, QStringLiteral("Main")}, std::pair{pie, QStringLiteral("Dessert")},
          std::pair{soup, QStringLiteral("Soup")}}) {
        // Starts as false, so a call that does not reach the model fails the assertion as well.
        bool ok = false;
        QMetaObject::invokeMethod(model, "addMenuItem", Q_RETURN_ARG(bool, ok), Q_ARG(QString, id),
                                  Q_ARG(QString, course));
        ASSERT_TRUE(ok);
    }
    // Items arrive one after another; the order is compared once all three headings are there.
    ASSERT_TRUE(waitUntil([&] { return headings().size() == 3; }));
    EXPECT_EQ(headings(), (QStringList{QStringLiteral("Soup"), QStringLiteral("Main"),
                                       QStringLiteral("Dessert")}));
    EXPECT_EQ(find(QStringLiteral("menuItemCount"))->property("text").toString(), u"3 recipes");
    EXPECT_TRUE(find(QStringLiteral("toGroceryButton"))->isEnabled());

    // "To Grocery": the lines of every item, counted over the menu.
    for (const QString& line : {QStringLiteral("1 chicken"), QStringLiteral("2 lemons")})
        ASSERT_TRUE(
            store->insert(QStringLiteral("ingredients"),
                          {{QStringLiteral("recipeId"), roast}, {QStringLiteral("item"), line}}));
    // The dialog must not be opened before the model knows both lines, or its description could
    // give a smaller number.
    ASSERT_TRUE(waitUntil([&] { return groceryLineCount() == 2; }));
    click(find(QStringLiteral("toGroceryButton")));
    QObject* grocery = window->findChild<QObject*>(QStringLiteral("menuGroceryDialog"));
    ASSERT_NE(grocery, nullptr);
    ASSERT_TRUE(waitUntil([&] { return grocery->property("opened").toBool(); }));
    // Three recipes are counted although just the roast has ingredients.
    EXPECT_EQ(grocery->property("description").toString(),
              u"Add 2 ingredients from 3 recipes to a grocery list");
    QMetaObject::invokeMethod(grocery, "close");
    // The dialog must be out of the way before the page's next button is clicked.
    ASSERT_TRUE(waitUntil([&] { return !grocery->property("visible").toBool(); }));

    // "Add Recipe": the recipe picker with the menu's title and the courses.
    click(find(QStringLiteral("addMenuRecipeButton")));
    QObject* picker = window->findChild<QObject*>(QStringLiteral("menuRecipePicker"));
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(waitUntil([&] { return picker->property("opened").toBool(); }));
    EXPECT_EQ(picker->property("title").toString(), u"Add Recipe to Menu");
    // The course the picker offers before anything has been chosen.
    EXPECT_EQ(picker->property("kind").toString(), u"Appetizer");
    QMetaObject::invokeMethod(picker, "close");
    ASSERT_TRUE(waitUntil([&] { return !picker->property("visible").toBool(); }));
    screenshot(QStringLiteral("menus-details-1200"));
    window->resize(1023, 800);
    // The resize moves the layout. Waiting for this button serves both the picture and the click
    // that follows, which needs its final position.
    ASSERT_TRUE(waitSettled(find(QStringLiteral("deleteMenuButton"))));
    screenshot(QStringLiteral("menus-details-1023"));

    // Removes the selected menu: the details give way to the placeholder, and the list becomes
    // empty once the store has followed.
    click(find(QStringLiteral("deleteMenuButton")));
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("noSelection"))->isVisible(); }));
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("noMenus"))->isVisible(); }));
}

// Courses are stored in English and shown in the interface's language, also when the language
// changes while the menu is shown; a course without a translation is shown as stored.
TEST_F(MenusPage, CourseHeadingsFollowTheInterfaceLanguage)
{
    // The dialog is covered by the test above, so the menu is made through the model here, with a
    // null occasion.
    bool ok = false;
    QMetaObject::invokeMethod(model, "createMenu", Q_RETURN_ARG(bool, ok),
                              Q_ARG(QString, QStringLiteral("Supper")), Q_ARG(QString, QString()));
    ASSERT_TRUE(ok);
    QString menuId;
    // createMenu reports just success or failure, so the id is read from the model's list as soon
    // as the menu appears there.
    ASSERT_TRUE(waitUntil([&] {
        const QVariantList menus = model->property("menus").toList();
        menuId = menus.isEmpty() ? QString() : menus.first().toMap().value("id").toString();
        return !menuId.isEmpty();
    }));
    // A new menu is not selected by itself, and headings are shown for the selected one. This
    // stands in for the click on its card.
    model->setProperty("selectedId", menuId);
    for (const auto& [title, course] :
         {std::pair{QStringLiteral("Leek Soup"), QStringLiteral("Soup")},
          std::pair{QStringLiteral("Roast"), QStringLiteral("Main")},
          std::pair{QStringLiteral("Tart"), QStringLiteral("Dessert")}}) {
        // The recipe is inserted while the arguments are built, so its id exists by the time the
        // model is called.
        QMetaObject::invokeMethod(model, "addMenuItem", Q_RETURN_ARG(bool, ok),
                                  Q_ARG(QString, recipe(title)), Q_ARG(QString, course));
        ASSERT_TRUE(ok);
    }
    ASSERT_TRUE(waitUntil([&] { return headings().size() == 3; }));

    QTranslator german;
    // The path of the compiled catalogue comes from the build as a macro.
    ASSERT_TRUE(german.load(QStringLiteral(PANTREL_TEST_CATALOGUE)));
    // Installed while the headings are on show: Qt announces the language change to the running
    // application, and the page has to react without being loaded again.
    ASSERT_TRUE(QCoreApplication::installTranslator(&german));
    // Dessert reads the same in both languages, so the switch shows in the first two headings.
    const QStringList inGerman{QStringLiteral("Suppe"), QStringLiteral("Hauptgericht"),
                               QStringLiteral("Dessert")};
    // The result is kept instead of asserted at once, because a failed assertion would return
    // before the translator is removed.
    const bool translated = waitUntil([&] { return headings() == inGerman; });
    QCoreApplication::removeTranslator(&german);
    EXPECT_TRUE(translated) << headings().join(u',').toStdString();
    // Taking the translator away must bring the stored English names back, which shows that the
    // headings follow a change in both directions.
    ASSERT_TRUE(waitUntil([&] {
        return headings() == QStringList{QStringLiteral("Soup"), QStringLiteral("Main"),
                                         QStringLiteral("Dessert")};
    }));
}

} // namespace
