// The Groceries page offscreen over a real store in a temporary folder, driven with the
// mouse and keys: adding by hand with and without an aisle, ticking, moving an item to
// another aisle and seeing a later item follow, a list deleted elsewhere, the dialog that
// adds a recipe's lines, and the page under a German catalogue (the test's own, built by
// lrelease), and shared lists: a list in a shared space with its mark and members' initials,
// "Share List..." moving a list with its items into a space, and a new list made there.
// With PANTREL_SCREENSHOT_DIR set, a list with three aisles is saved at
// 1200 x 800 and 1023 x 800.
#include "households/engine/member_keys.h"
#include "households/spaces/household_spaces.h"
#include "page_fixture.h"
#include "planning/groceries/lists/grocery_store.h"
#include "planning/groceries/ui/grocery_list_model.h"
#include "planning/groceries/ui/grocery_lists_model.h"

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QTranslator>
#include <future>

using namespace pantrel;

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

// The test's German catalogue, installed for as long as it lives (as the application
// installs the catalogue of the chosen language).
struct German {
    QTranslator translator;
    bool installed = false;
    German()
    {
        installed = translator.load(QStringLiteral(PANTREL_TEST_CATALOGUE)) &&
                    QCoreApplication::installTranslator(&translator);
    }
    ~German()
    {
        if (installed)
            QCoreApplication::removeTranslator(&translator);
    }
};

class GroceriesPage : public test::PageFixture {
protected:
    void SetUp() override
    {
        start(QStringLiteral("/groceries"));
        ASSERT_TRUE(waitFor([&] { return page() != nullptr; }));
        // The first visit creates "Groceries" and selects it.
        ASSERT_TRUE(waitFor([&] { return items()->isLoaded() && !items()->isNotFound(); }));
        EXPECT_EQ(items()->name(), QStringLiteral("Groceries"));
    }

    QQuickItem* page() const
    {
        return findItem(window->contentItem(), [](QQuickItem* it) {
            return it->objectName() == QLatin1String("page") &&
                   it->property("name").toString() == QLatin1String("Groceries");
        });
    }
    planning::GroceryListModel* items() const
    {
        return page()->findChild<planning::GroceryListModel*>(QStringLiteral("groceryListModel"));
    }
    planning::GroceryListsModel* lists() const
    {
        return page()->findChild<planning::GroceryListsModel*>(QStringLiteral("groceryListsModel"));
    }
    QQuickItem* item(const QString& name) const { return item(name, window->contentItem()); }
    QQuickItem* item(const QString& name, QQuickItem* within) const
    {
        if (!within)
            return nullptr;
        return findItem(
            within, [&](QQuickItem* it) { return it->objectName() == name && it->isVisible(); });
    }
    // Popups live in the window's overlay, an item of the content item's tree.
    QQuickItem* overlayItem(const QString& name) const
    {
        return findItem(
            window->contentItem()->parentItem() ? window->contentItem()->parentItem()
                                                : window->contentItem(),
            [&](QQuickItem* it) { return it->objectName() == name && it->isVisible(); });
    }
    void click(QQuickItem* it)
    {
        ASSERT_NE(it, nullptr);
        // Views lay out their delegates on a later frame: wait until the item stays put.
        QPointer<QQuickItem> guard(it);
        ASSERT_TRUE(waitSettled(it));
        ASSERT_FALSE(guard.isNull());
        const QPoint p = it->mapToScene(QPointF(it->width() / 2, it->height() / 2)).toPoint();
        QTest::mouseMove(window, p);
        QTest::mouseClick(window, Qt::LeftButton, {}, p);
    }
    void hover(QQuickItem* it)
    {
        ASSERT_TRUE(waitSettled(it));
        QTest::mouseMove(window,
                         it->mapToScene(QPointF(it->width() / 2, it->height() / 2)).toPoint());
    }
    void addByHand(const QString& text)
    {
        click(item(QStringLiteral("addItemField")));
        type(text);
        QTest::keyClick(window, Qt::Key_Return);
    }
    // Picks an aisle in the add row's chooser with the keyboard, as a user can.
    void chooseAddAisle(const QString& aisle)
    {
        QQuickItem* chooser = item(QStringLiteral("addAisleChooser"));
        ASSERT_NE(chooser, nullptr);
        const int target = items()->aisleNames().indexOf(aisle);
        ASSERT_GE(target, 0);
        chooser->forceActiveFocus();
        int current = chooser->property("currentIndex").toInt();
        while (current < target) {
            QTest::keyClick(window, Qt::Key_Down);
            current = chooser->property("currentIndex").toInt();
        }
        while (current > target) {
            QTest::keyClick(window, Qt::Key_Up);
            current = chooser->property("currentIndex").toInt();
        }
        EXPECT_EQ(page()->property("chosenAisle").toString(), aisle);
    }
    // The entry of a merged item (by key) as the model gives it to its row.
    QVariant entry(const QString& key, const char* role) const
    {
        const int row = items()->rowOf(key);
        if (row < 0)
            return {};
        const QHash<int, QByteArray> roles = items()->roleNames();
        return items()->data(items()->index(row), roles.key(role));
    }
    // The row of a merged item once its view has laid it out (the view's delegate for the
    // model row of the item).
    QQuickItem* row(const QString& key) const
    {
        QQuickItem* view = item(QStringLiteral("groceryItemsView"));
        QQuickItem* found = nullptr;
        const bool laidOut = waitUntil([&] {
            const int index = items()->rowOf(key);
            if (!view || index < 0)
                return false;
            QQuickItem* loader = nullptr;
            QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, loader),
                                      Q_ARG(int, index));
            found = loader ? loader->property("item").value<QQuickItem*>() : nullptr;
            return found && found->objectName() == QStringLiteral("itemRow_") + key;
        });
        return laidOut ? found : nullptr;
    }
    bool waitFor(const std::function<bool()>& done) { return waitUntil(done); }
};

TEST_F(GroceriesPage, AddByHandTickAndMoveAnItemSoALaterOneFollows)
{
    // Without an aisle the item gets the detected one.
    addByHand(QStringLiteral("Cilantro"));
    ASSERT_TRUE(waitFor([&] { return items()->rowOf("cilantro") >= 0; }));
    EXPECT_EQ(entry("cilantro", "aisle").toString(), QStringLiteral("Produce"));
    EXPECT_EQ(item(QStringLiteral("addItemField"))->property("text").toString(), QString());
    addByHand(QStringLiteral("Sourdough bread"));
    ASSERT_TRUE(waitFor([&] { return items()->rowOf("bread sourdough") >= 0; }));
    EXPECT_EQ(item(QStringLiteral("checkedLine"))->property("text").toString(),
              QStringLiteral("0 of 2 items checked"));

    // Ticking the merged item ticks its rows; the row and the count line redraw.
    // (Space on the focused box: a pointer click lands on the row's check box as well, but a
    // loaded machine may still be moving the rows when the click arrives.)
    QQuickItem* box = item(QStringLiteral("itemCheckbox"), row("bread sourdough"));
    ASSERT_NE(box, nullptr);
    box->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(waitFor([&] { return entry("bread sourdough", "checked").toBool(); }));
    EXPECT_TRUE(
        item(QStringLiteral("itemCheckbox"), row("bread sourdough"))->property("checked").toBool());
    EXPECT_EQ(item(QStringLiteral("checkedLine"))->property("text").toString(),
              QStringLiteral("1 of 2 items checked"));

    // "Change aisle" on the cilantro row, then the aisle in the chooser.
    hover(row("cilantro"));
    click(item(QStringLiteral("changeAisleButton"), row("cilantro")));
    // The chooser opens on the item's aisle with the keyboard in it: down to the aisle, Enter.
    QQuickItem* picker = nullptr;
    ASSERT_TRUE(waitFor([&] {
        picker = overlayItem(QStringLiteral("aislePickerList"));
        return picker && picker->hasActiveFocus();
    }));
    const int target = items()->aisleNames().indexOf("Spices and Seasonings");
    EXPECT_EQ(picker->property("currentIndex").toInt(), items()->aisleNames().indexOf("Produce"));
    while (picker->property("currentIndex").toInt() < target)
        QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(
        waitFor([&] { return entry("cilantro", "aisle").toString() == "Spices and Seasonings"; }));

    // A new list (from its dialog); a later cilantro on it lands in the learned aisle.
    click(item(QStringLiteral("newListButton")));
    QQuickItem* nameField = nullptr;
    ASSERT_TRUE(waitFor([&] {
        nameField = overlayItem(QStringLiteral("createListField"));
        return nameField && nameField->hasActiveFocus();
    }));
    type(QStringLiteral("Market"));
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return lists()->rowCount() == 2; }));
    EXPECT_EQ(items()->name(), QStringLiteral("Groceries")); // not selected by itself
    click(item(QStringLiteral("listRow_Market")));
    ASSERT_TRUE(waitFor([&] { return items()->name() == "Market" && items()->isLoaded(); }));
    addByHand(QStringLiteral("Cilantro, chopped"));
    ASSERT_TRUE(waitFor([&] { return items()->rowOf("cilantro") >= 0; }));
    EXPECT_EQ(entry("cilantro", "aisle").toString(), QStringLiteral("Spices and Seasonings"));

    // With an aisle chosen in the add row the item takes it, and the choice stays.
    chooseAddAisle(QStringLiteral("Home and Garden"));
    addByHand(QStringLiteral("Candles"));
    ASSERT_TRUE(waitFor([&] { return items()->rowOf("candl") >= 0; }));
    EXPECT_EQ(entry("candl", "aisle").toString(), QStringLiteral("Home and Garden"));
    addByHand(QStringLiteral("Milk"));
    ASSERT_TRUE(waitFor([&] { return items()->rowOf("milk") >= 0; }));
    EXPECT_EQ(entry("milk", "aisle").toString(), QStringLiteral("Home and Garden"));
}

TEST_F(GroceriesPage, RenameInPlaceAndRecipesLine)
{
    const QString listId = items()->listId();
    ASSERT_TRUE(
        lists()->addRecipeLines(listId, store::newRowId(), "Pancakes", {"1 cup milk", "2 eggs"}));
    ASSERT_TRUE(lists()->addRecipeLines(listId, store::newRowId(), "Custard", {"2 cups milk"}));
    ASSERT_TRUE(waitFor([&] { return items()->rowOf("milk") >= 0; }));
    EXPECT_EQ(entry("milk", "totalQuantity").toString(), QStringLiteral("3 cups"));
    EXPECT_EQ(entry("milk", "recipeCount").toInt(), 2);
    QQuickItem* milkRow = row("milk");
    ASSERT_NE(milkRow, nullptr);
    QQuickItem* from = nullptr;
    ASSERT_TRUE(waitFor([&] { return (from = item(QStringLiteral("fromRecipes"), milkRow)); }));
    EXPECT_EQ(from->property("text").toString(), QStringLiteral("From 2 recipes"));
    click(from);
    ASSERT_TRUE(waitFor([&] { return entry("milk", "expanded").toBool(); }));

    // Escape restores the name; Enter saves the trimmed text on every source row.
    click(item(QStringLiteral("itemName"), row("milk")));
    QQuickItem* field = item(QStringLiteral("itemNameField"), row("milk"));
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->hasActiveFocus());
    type(QStringLiteral("Soy milk"));
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitForCommit()); // a write Escape made, if any, has come back
    EXPECT_EQ(entry("milk", "displayName").toString(), QStringLiteral("Milk"));
    click(item(QStringLiteral("itemName"), row("milk")));
    type(QStringLiteral("  Oat milk "));
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return items()->rowOf("milk oat") >= 0; }));
    EXPECT_EQ(entry("milk oat", "displayName").toString(), QStringLiteral("Oat milk"));
    EXPECT_EQ(entry("milk oat", "totalQuantity").toString(), QStringLiteral("3 cups"));
}

TEST_F(GroceriesPage, AListDeletedElsewhereShowsTheErrorPanelAndTryAgainRecovers)
{
    const QString shown = items()->listId();
    const QString other = lists()->createList(QStringLiteral("Spare"));
    ASSERT_FALSE(other.isEmpty());
    ASSERT_TRUE(waitFor([&] { return lists()->rowCount() == 2; }));
    // Written as another device's change would arrive.
    ASSERT_TRUE(store
                    ->update(QStringLiteral("groceryLists"),
                             {{QStringLiteral("id"), shown}, {QStringLiteral("isDeleted"), 1.0}})
                    .ok());
    QQuickItem* boundary = item(QStringLiteral("pageBoundary"));
    ASSERT_NE(boundary, nullptr);
    ASSERT_TRUE(waitFor([&] { return boundary->property("failed").toBool(); }));
    QQuickItem* tryAgain = findItem(boundary, [](QQuickItem* it) {
        return it->property("text").toString() == QLatin1String("Try Again") && it->isVisible();
    });
    click(tryAgain);
    ASSERT_TRUE(waitFor([&] { return page() && items() && items()->isLoaded(); }));
    EXPECT_EQ(items()->listId(), other);
    EXPECT_FALSE(boundary->property("failed").toBool());
}

TEST_F(GroceriesPage, DeletingTheOnlyListFromItsMenuMakesAFreshGroceries)
{
    const QString first = items()->listId();
    QQuickItem* listRow = item(QStringLiteral("listRow_Groceries"));
    ASSERT_NE(listRow, nullptr);
    hover(listRow);
    click(item(QStringLiteral("listOptionsButton"), listRow));
    QQuickItem* deleteEntry = nullptr;
    ASSERT_TRUE(waitFor([&] {
        deleteEntry = findItem(window->contentItem(), [](QQuickItem* it) {
            return it->property("text").toString() == QLatin1String("Delete list") &&
                   it->isVisible();
        });
        return deleteEntry != nullptr;
    }));
    click(deleteEntry);
    ASSERT_TRUE(waitFor([&] {
        return items()->listId() != first && !items()->listId().isEmpty() && items()->isLoaded();
    }));
    EXPECT_EQ(items()->name(), QStringLiteral("Groceries"));
    EXPECT_FALSE(item(QStringLiteral("pageBoundary"))->property("failed").toBool());
}

// The aisle chooser and the dialogs' selects often get their value before their model.
TEST_F(GroceriesPage, ShareListMovesAListWithItsItemsIntoASpaceAndMarksIt)
{
    addByHand(QStringLiteral("Milk"));
    addByHand(QStringLiteral("Honey"));
    ASSERT_TRUE(
        waitFor([&] { return items()->rowOf("milk") >= 0 && items()->rowOf("honey") >= 0; }));
    items()->setChecked(QStringLiteral("milk"), true);
    ASSERT_TRUE(waitFor([&] { return entry("milk", "checked").toBool(); }));
    const QString own = items()->listId();
    // Nothing to share into yet: the menu leaves the entry out.
    EXPECT_FALSE(lists()->canShareList(own));

    const QString space =
        createSpace(*store, QStringLiteral("Home"), QStringLiteral("Alice Baker"));
    ASSERT_FALSE(space.isEmpty());
    ASSERT_TRUE(waitFor([&] { return lists()->spaceChoices().size() == 1; }));
    EXPECT_TRUE(lists()->canShareList(own));

    // "Share List..." from the list's menu; the dialog opens on the only space.
    QQuickItem* listRow = item(QStringLiteral("listRow_Groceries"));
    ASSERT_NE(listRow, nullptr);
    hover(listRow);
    click(item(QStringLiteral("listOptionsButton"), listRow));
    ASSERT_TRUE(
        waitFor([&] { return overlayItem(QStringLiteral("shareListMenuItem")) != nullptr; }));
    click(overlayItem(QStringLiteral("shareListMenuItem")));
    ASSERT_TRUE(waitFor([&] { return overlayItem(QStringLiteral("shareListButton")) != nullptr; }));
    click(overlayItem(QStringLiteral("shareListButton")));

    // The page follows the list to its new id in the space, ticks kept.
    ASSERT_TRUE(waitFor([&] {
        return items()->listId() != own && items()->isLoaded() && items()->rowOf("milk") >= 0 &&
               items()->rowOf("honey") >= 0;
    }));
    const QString shared = items()->listId();
    EXPECT_FALSE(item(QStringLiteral("pageBoundary"))->property("failed").toBool());
    EXPECT_TRUE(entry("milk", "checked").toBool());
    EXPECT_FALSE(entry("honey", "checked").toBool());
    EXPECT_EQ(readColumn("SELECT ownerId FROM groceryLists WHERE id = ?", {store::Value(shared)}),
              QStringList{space});
    EXPECT_EQ(readColumn("SELECT isDeleted FROM groceryLists WHERE id = ?", {store::Value(own)}),
              QStringList{"1"});
    EXPECT_EQ(
        readColumn(
            "SELECT item || ':' || coalesce(isChecked, 0) FROM groceryItems WHERE ownerId = ? "
            "AND groceryListId = ? AND isDeleted IS NOT 1 ORDER BY item",
            {store::Value(space), store::Value(shared)}),
        (QStringList{"Honey:0", "Milk:1"}));

    // The list row and the header carry the mark with the members' initials.
    const QStringList initials{households::memberInitials(QStringLiteral("Alice Baker"))};
    ASSERT_EQ(lists()->rowCount(), 1);
    const QHash<int, QByteArray> roles = lists()->roleNames();
    EXPECT_TRUE(lists()->data(lists()->index(0), roles.key("shared")).toBool());
    EXPECT_EQ(lists()->data(lists()->index(0), roles.key("spaceName")).toString(), "Home");
    EXPECT_EQ(lists()->data(lists()->index(0), roles.key("memberInitials")).toStringList(),
              initials);
    EXPECT_TRUE(waitForItem("listSharedMark"));
    EXPECT_TRUE(waitForItem("headerSharedMark"));
    screenshot(QStringLiteral("groceries-shared-list"));
    EXPECT_FALSE(lists()->canShareList(shared));

    // Everyday work on the shared list writes into the space.
    addByHand(QStringLiteral("Butter"));
    ASSERT_TRUE(waitFor([&] { return items()->rowOf("butter") >= 0; }));
    items()->setChecked(QStringLiteral("honey"), true);
    ASSERT_TRUE(waitFor([&] { return entry("honey", "checked").toBool(); }));
    lists()->renameList(shared, QStringLiteral("Home groceries"));
    ASSERT_TRUE(waitFor([&] { return items()->name() == QStringLiteral("Home groceries"); }));
    lists()->clearPurchased(shared);
    ASSERT_TRUE(waitFor([&] { return items()->rowOf("milk") < 0 && items()->rowOf("honey") < 0; }));
    EXPECT_EQ(readColumn("SELECT item FROM groceryItems WHERE ownerId = ? AND isDeleted IS NOT 1",
                         {store::Value(space)}),
              QStringList{"Butter"});

    // "New List" made in the space, chosen with the keyboard.
    click(item(QStringLiteral("newListButton")));
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* field = overlayItem(QStringLiteral("createListField"));
        return field && field->hasActiveFocus();
    }));
    type(QStringLiteral("Party"));
    QQuickItem* chooser = overlayItem(QStringLiteral("createListSpaceChooser"));
    ASSERT_NE(chooser, nullptr);
    chooser->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_Down);
    ASSERT_TRUE(waitFor([&] { return chooser->property("currentIndex").toInt() == 1; }));
    click(overlayItem(QStringLiteral("createListButton")));
    ASSERT_TRUE(waitFor([&] { return lists()->rowCount() == 2; }));
    EXPECT_EQ(readColumn("SELECT ownerId FROM groceryLists WHERE name = 'Party'"),
              QStringList{space});
}

TEST_F(GroceriesPage, ASelectShowsItsValueWhenTheModelArrivesLater)
{
    QQmlComponent component(&interface->engine());
    component.setData("import QtQuick\nimport Pantrel.Ui\nAppSelect { value: \"b\" }\n",
                      QUrl(QStringLiteral("qrc:/test/SelectHost.qml")));
    std::unique_ptr<QObject> select(component.create());
    ASSERT_NE(select, nullptr) << component.errorString().toStdString();
    const QVariantList model{QVariantMap{{"text", "Apples"}, {"value", "a"}},
                             QVariantMap{{"text", "Bread"}, {"value", "b"}}};
    select->setProperty("model", model);
    EXPECT_EQ(select->property("currentIndex").toInt(), 1);
    EXPECT_EQ(select->property("displayText").toString(), QStringLiteral("Bread"));
    select->setProperty("value", QStringLiteral("a"));
    EXPECT_EQ(select->property("displayText").toString(), QStringLiteral("Apples"));
    select->setProperty("value", QStringLiteral("unknown"));
    EXPECT_EQ(select->property("currentIndex").toInt(), 0);
}

TEST_F(GroceriesPage, TheRecipeDialogAddsTheLinesToAChosenOrNewList)
{
    QQmlComponent component(&interface->engine());
    component.setData("import QtQuick\nimport Pantrel.Groceries\nAddToGroceryListDialog {}\n",
                      QUrl(QStringLiteral("qrc:/test/DialogHost.qml")));
    std::unique_ptr<QObject> dialog(component.create());
    ASSERT_NE(dialog, nullptr) << component.errorString().toStdString();
    dialog->setParent(window->contentItem());
    dialog->setProperty("parent", QVariant::fromValue<QObject*>(window->contentItem()));
    const QString recipe = store::newRowId();
    const QStringList lemonTart{"2 lemons", "1 cup sugar", "3 eggs"};
    QMetaObject::invokeMethod(dialog.get(), "openFor", Q_ARG(QVariant, recipe),
                              Q_ARG(QVariant, QStringLiteral("Lemon Tart")),
                              Q_ARG(QVariant, QVariant(lemonTart)));
    ASSERT_TRUE(waitFor([&] { return dialog->property("visible").toBool(); }));
    EXPECT_EQ(dialog->property("description").toString(),
              QStringLiteral("Add 3 ingredients from \"Lemon Tart\" to a grocery list"));

    // A new list: the button is off while the name is blank.
    QQuickItem* add = overlayItem(QStringLiteral("newGroceryListAdd"));
    ASSERT_NE(add, nullptr);
    EXPECT_FALSE(add->isEnabled());
    click(overlayItem(QStringLiteral("newGroceryListName")));
    type(QStringLiteral("Baking"));
    EXPECT_TRUE(add->isEnabled());
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return !dialog->property("visible").toBool(); }));
    ASSERT_TRUE(waitFor([&] { return lists()->rowCount() == 2; }));
    const QString baking = lists()->firstListId();
    EXPECT_EQ(lists()->listName(baking), QStringLiteral("Baking"));
    click(item(QStringLiteral("listRow_Baking")));
    ASSERT_TRUE(waitFor([&] { return items()->itemCount() == 3; }));

    // An existing list by its button.
    QMetaObject::invokeMethod(dialog.get(), "openFor", Q_ARG(QVariant, recipe),
                              Q_ARG(QVariant, QStringLiteral("Lemon Tart")),
                              Q_ARG(QVariant, QVariant(lemonTart)));
    QQuickItem* bakingButton = nullptr;
    ASSERT_TRUE(waitFor([&] {
        bakingButton = overlayItem(QStringLiteral("groceryListChoice_Baking"));
        return bakingButton != nullptr;
    }));
    click(bakingButton);
    ASSERT_TRUE(waitFor([&] { return items()->totalCount() == 6; }));
    EXPECT_EQ(entry("lemon", "totalQuantity").toString(), QStringLiteral("4"));
}

// Default aisles are stored in English and shown in the interface's language, also when the
// language changes while the list is shown; an aisle the user typed is shown as typed.
TEST_F(GroceriesPage, DefaultAislesAreShownInTheInterfaceLanguage)
{
    ASSERT_TRUE(items()->addItem(QStringLiteral("Cilantro"), QString()));
    ASSERT_TRUE(items()->addItem(QStringLiteral("Apples"), QStringLiteral("Farmers Market")));
    ASSERT_TRUE(waitFor([&] { return items()->itemCount() == 2; }));
    auto headerLabel = [&](const QString& aisle) {
        QQuickItem* header = item(QStringLiteral("aisleHeader_") + aisle);
        return header ? header->property("label").toString() : QString();
    };
    ASSERT_TRUE(waitFor([&] { return headerLabel(QStringLiteral("Produce")) == u"Produce"; }));

    {
        German german;
        ASSERT_TRUE(german.installed);
        ASSERT_TRUE(
            waitFor([&] { return headerLabel(QStringLiteral("Produce")) == u"Obst und Gemüse"; }));
        EXPECT_EQ(entry("cilantro", "aisle").toString(), QStringLiteral("Produce"));
        EXPECT_EQ(headerLabel(QStringLiteral("Farmers Market")), u"Farmers Market");
        const QVariantMap first = items()->aisleChoices().value(0).toMap();
        EXPECT_EQ(first.value(QStringLiteral("text")).toString(), u"Obst und Gemüse");
        EXPECT_EQ(first.value(QStringLiteral("value")).toString(), u"Produce");

        // Moving to an aisle chosen by its German name stores the English one.
        items()->moveToAisle(QStringLiteral("cilantro"), QStringLiteral("Spices and Seasonings"));
        ASSERT_TRUE(waitFor(
            [&] { return headerLabel(QStringLiteral("Spices and Seasonings")) == u"Gewürze"; }));
        EXPECT_EQ(entry("cilantro", "aisle").toString(), QStringLiteral("Spices and Seasonings"));
    }
    ASSERT_TRUE(waitFor([&] {
        return headerLabel(QStringLiteral("Spices and Seasonings")) == u"Spices and Seasonings";
    }));
}

TEST_F(GroceriesPage, ScreenshotsOfAListWithThreeAisles)
{
    const QString listId = items()->listId();
    ASSERT_TRUE(lists()->addRecipeLines(listId, store::newRowId(), "Lemon Tart",
                                        {"2 lemons", "1 cup sugar", "3 eggs", "1 cup flour"}));
    ASSERT_TRUE(
        lists()->addRecipeLines(listId, store::newRowId(), "Pancakes",
                                {"1 1/2 cups milk", "2 eggs", "2 tbsp sugar", "1 cup flour"}));
    ASSERT_TRUE(items()->addItem(QStringLiteral("Bananas"), QString()));
    ASSERT_TRUE(items()->addItem(QStringLiteral("Baby spinach"), QString()));
    ASSERT_TRUE(waitFor([&] { return items()->itemCount() == 7; }));
    items()->setChecked(QStringLiteral("egg"), true);
    items()->setChecked(QStringLiteral("banana"), true);
    items()->toggleSources(QStringLiteral("flour"));
    ASSERT_TRUE(waitFor([&] { return items()->checkedCount() == 3; }));
    int sections = 0;
    for (int i = 0; i < items()->rowCount(); ++i)
        sections += items()->data(items()->index(i), planning::GroceryListModel::KindRole) ==
                    QStringLiteral("section");
    EXPECT_EQ(sections, 3);
    lists()->createList(QStringLiteral("Weekend"));
    ASSERT_TRUE(waitFor([&] { return lists()->rowCount() == 2; }));
    screenshot(QStringLiteral("groceries-1200"));
    window->resize(1023, 800);
    screenshot(QStringLiteral("groceries-1023"));
}

// The page opened under the German catalogue: the first list gets the German name (the
// store keeps what it was given) and the counts read in German.
class GroceriesPageInGerman : public test::PageFixture {
protected:
    German german;
};

TEST_F(GroceriesPageInGerman, TheFirstListIsNamedInTheInterfaceLanguage)
{
    ASSERT_TRUE(german.installed);
    start(QStringLiteral("/groceries"));
    planning::GroceryListModel* items = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem* page = findItem(window->contentItem(), [](QQuickItem* it) {
            return it->objectName() == QLatin1String("page");
        });
        items =
            page ? page->findChild<planning::GroceryListModel*>(QStringLiteral("groceryListModel"))
                 : nullptr;
        return items && items->isLoaded() && !items->isNotFound();
    }));
    EXPECT_EQ(items->name(), u"Einkaufsliste");
    EXPECT_EQ(readColumn(QStringLiteral("SELECT name FROM groceryLists WHERE isDeleted IS NOT 1")),
              QStringList{QStringLiteral("Einkaufsliste")});

    ASSERT_TRUE(items->addItem(QStringLiteral("Milk"), QString()));
    QQuickItem* checked = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        checked = findItem(window->contentItem(), [](QQuickItem* it) {
            return it->objectName() == QLatin1String("checkedLine");
        });
        return checked && checked->property("text").toString() == u"0 von 1 Artikel abgehakt";
    }));
}

} // namespace
