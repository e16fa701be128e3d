// The main window offscreen: size limits, the layout switch at 1024 px, navigation, every
// page the features registered.
// With PANTREL_SCREENSHOT_DIR set, each layout is also saved as a PNG to look at.
#include "app/interface.h"
#include "host/net/http_client.h"
#include "host/updater/update_controller.h"
#include "host/updater/updater.h"
#include "http_test_server.h"
#include "recipes/catalogue/library_controller.h"
#include "store/credentials.h"
#include "store/store.h"

#include <QDir>
#include <QMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace pantrel;

namespace {

// The interface under test with its preferences kept in a map, so a test starts without remembered
// settings. The preference callbacks capture `this`, so the object must stay where it was built.
// `prefs` is declared before `interface` and therefore outlives it, which lets the interface still
// read or write preferences while it is being destroyed.
struct Window {
    QMap<QString, QString> prefs;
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

    // Attaches and starts the store before loading, so the pages are built with it present.
    // Starting does not wait for readiness: tests that write rows wait for isReady() themselves. A
    // failed load leaves `window` null, which is why the tests assert it before anything else.
    explicit Window(const QString& start = QStringLiteral("/"), QObject* updater = nullptr,
                    store::Store* store = nullptr)
    {
        if (store) {
            interface.attachStore(*store);
            store->start();
        }
        window = interface.load(start, updater);
        if (window) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        }
    }

    // Finds an item by its objectName anywhere below the window in the QObject tree, or gives
    // null. Things that are not QQuickItems are not found this way; those tests call
    // findChild<QObject*> directly.
    QQuickItem* item(const char* name) const
    {
        return window ? window->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
    }

    // The window system answers a resize later: the content follows once it has.
    void resize(int width, int height)
    {
        window->resize(width, height);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return window->contentItem()->size() == QSizeF(width, height); }));
    }

    // Items of a QML type (its class name starts with the type's name) under `root`.
    static void collect(QQuickItem* root, const char* type, QList<QQuickItem*>& out)
    {
        // QML gives its types class names such as NavEntry_QMLTYPE_12, where the number can
        // change, so only the start is compared. A type whose name merely begins with `type`
        // matches too. The walk follows the visual children, takes a parent before its children
        // and appends to `out`, so the result keeps the order of the item tree. `root` must not be
        // null.
        if (QByteArray(root->metaObject()->className()).startsWith(type))
            out << root;
        for (QQuickItem* child : root->childItems())
            collect(child, type, out);
    }

    void maybeSave(const QString& name)
    {
        // Without the variable this returns at once, without waiting for the page, so a test must
        // not rely on this call to let the interface settle.
        const QString dir = qEnvironmentVariable("PANTREL_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        // The splash goes once the page is there; the grab draws the scene as it is.
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->property("ready").toBool(); }));
        QDir().mkpath(dir);
        window->grabWindow().save(dir + u'/' + name + QStringLiteral(".png"));
    }
};

TEST(MainWindow, OpensAtItsSizeWithItsLimits)
{
    // No start path is given, so "/" is loaded with empty preferences, and the router is expected
    // to end on /recipes.
    Window w;
    ASSERT_NE(w.window, nullptr);
    EXPECT_EQ(w.window->objectName(), QStringLiteral("main"));
    EXPECT_EQ(w.window->title(), QStringLiteral("Pantrel"));
    EXPECT_EQ(w.window->size(), QSize(1200, 800));
    EXPECT_EQ(w.window->minimumSize(), QSize(800, 600));
    EXPECT_EQ(w.interface.router().path(), QStringLiteral("/recipes"));
    QQuickItem* page = w.item("page");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->property("name").toString(), QStringLiteral("Recipes"));
    EXPECT_GT(page->width(), 0);
}

TEST(MainWindow, LayoutSwitchesBetween1023And1024)
{
    Window w;
    ASSERT_NE(w.window, nullptr);
    // Both bars are fetched once at the opening width and used after each resize: they exist in
    // either layout and only their visibility changes.
    QQuickItem* sidebar = w.item("sidebar");
    QQuickItem* bottomBar = w.item("bottomBar");
    ASSERT_NE(sidebar, nullptr);
    ASSERT_NE(bottomBar, nullptr);

    // The two widths sit on either side of the switch: 1024 still belongs to the sidebar, 1023 is
    // the first width with the bottom bar.
    w.resize(1024, 800);
    EXPECT_TRUE(sidebar->isVisible());
    EXPECT_FALSE(bottomBar->isVisible());

    w.resize(1023, 800);
    EXPECT_FALSE(sidebar->isVisible());
    EXPECT_TRUE(bottomBar->isVisible());
    EXPECT_DOUBLE_EQ(bottomBar->height(), 64);
}

TEST(MainWindow, Screenshots)
{
    Window w(QStringLiteral("/recipes"));
    ASSERT_NE(w.window, nullptr);
    // The routes are checked even when no pictures are saved. Each one appears at a wide and a
    // narrow width, so the path must also survive the change of layout.
    for (const auto& [width, route] :
         {std::pair{1200, "/recipes"}, std::pair{1023, "/recipes"}, std::pair{1200, "/settings"},
          std::pair{1023, "/settings"}}) {
        w.interface.router().navigate(QString::fromLatin1(route));
        w.resize(width, 800);
        // The slash becomes a dash to keep the route in one file name: 1200 and "/recipes" give
        // "frame-1200-recipes".
        w.maybeSave(QStringLiteral("frame-%1%2")
                        .arg(width)
                        .arg(QString::fromLatin1(route).replace(u'/', u'-')));
        EXPECT_EQ(w.interface.router().path(), QString::fromLatin1(route));
    }
}

TEST(MainWindow, MoreSheetToastsAndErrorPanel)
{
    Window w(QStringLiteral("/settings"));
    ASSERT_NE(w.window, nullptr);
    w.resize(1023, 800);
    QQuickItem* bottomBar = w.item("bottomBar");
    ASSERT_NE(bottomBar, nullptr);
    // invokeMethod can emit a signal by its name, so this stands in for a tap on "More" without
    // depending on where the button is drawn.
    QMetaObject::invokeMethod(bottomBar, "moreRequested");
    w.interface.toasts().success(QStringLiteral("Syncing data..."));
    w.interface.toasts().error(
        QStringLiteral("Invalid mnemonic phrase. Please check and try again."));
    // Fetched as a QObject because item() would find it only if it were a QQuickItem.
    QObject* sheet = w.window->findChild<QObject*>(QStringLiteral("moreSheet"));
    ASSERT_NE(sheet, nullptr);
    // The position is read only after `opened` is true, since a sheet still sliding in would not
    // have reached its resting place. With the window 800 high, a sheet of height 300 would have
    // to sit at y = 500.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->property("opened").toBool(); }, 2000));
    // The sheet rests on the bottom edge.
    EXPECT_DOUBLE_EQ(sheet->property("y").toDouble() + sheet->property("height").toDouble(), 800);
    w.maybeSave(QStringLiteral("more-sheet-1023"));

    QQuickItem* boundary = w.item("pageBoundary");
    ASSERT_NE(boundary, nullptr);
    // Makes the boundary fail by hand, so the error panel can be tested without a broken page.
    QMetaObject::invokeMethod(boundary, "fail", Q_ARG(QString, QStringLiteral("test failure")));
    EXPECT_TRUE(boundary->property("failed").toBool());
    w.resize(1200, 800);
    w.maybeSave(QStringLiteral("error-panel-1200"));
    // "Go Home" draws the interface afresh on the library, not the remembered page.
    QMetaObject::invokeMethod(boundary, "goHome");
    EXPECT_EQ(w.interface.router().path(), QStringLiteral("/recipes"));
}

TEST(MainWindow, AddRecipeInsertsARowAndOpensIt)
{
    // The order of these locals matters: they are destroyed in reverse, so the window and its
    // interface go before the store they use, and the database folder is removed last. The other
    // tests with a store follow the same order.
    QTemporaryDir dir;
    store::StoreConfig config;
    config.databaseFolder = dir.path();
    store::Store store(config, std::make_unique<store::MemoryCredentialStore>());
    // Starts with an unrelated query value, so the test can show that opening the new recipe adds
    // recipeId and keeps x=1.
    Window w(QStringLiteral("/menus?x=1"), nullptr, &store);
    ASSERT_NE(w.window, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return store.isReady(); }, 10000));

    QQuickItem* button = w.item("addRecipeButton");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return button->isVisible(); }, 2000));
    w.maybeSave(QStringLiteral("sidebar-add-recipe-1200"));
    QMetaObject::invokeMethod(button, "clicked");
    // Read straight after the click without waiting, so the row's id must be in the address by the
    // time the signal's handlers return.
    const QString id = w.interface.router().queryValue(QStringLiteral("recipeId"));
    ASSERT_EQ(id.size(), 22);
    EXPECT_EQ(w.interface.router().queryValue(QStringLiteral("x")), QStringLiteral("1"));

    // The turn's batch goes to the worker before the read, which the worker answers after it.
    store.flush();
    auto query = store.createQuery(QStringLiteral("select title, rating from recipes where id = ?"),
                                   {store::Value(id)});
    ASSERT_TRUE(query.ok());
    bool loaded = false;
    // The rows arrive later through the callback, and `loaded` records that it ran to its end. A
    // failed ASSERT inside the lambda leaves only the lambda, so `loaded` then stays false and the
    // wait below fails as well.
    store.loadQuery(query.value(), [&](const store::QueryRows& rows) {
        ASSERT_EQ(rows.rows.size(), 1u);
        EXPECT_EQ(std::get<QString>(rows.rows[0][0]), QStringLiteral("New Recipe"));
        loaded = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return loaded; }, 5000));
}

TEST(MainWindow, CategoryTreeTogglesTheFilter)
{
    QTemporaryDir dir;
    store::StoreConfig config;
    config.databaseFolder = dir.path();
    store::Store store(config, std::make_unique<store::MemoryCredentialStore>());
    Window w(QStringLiteral("/recipes"), nullptr, &store);
    ASSERT_NE(w.window, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return store.isReady(); }, 10000));
    // Rows the sync would bring: a parent, its child and an orphan.
    const auto parent = store.insert(QStringLiteral("categories"),
                                     {{QStringLiteral("name"), QStringLiteral("Baking")}});
    ASSERT_TRUE(parent.ok());
    ASSERT_TRUE(store
                    .insert(QStringLiteral("categories"),
                            {{QStringLiteral("name"), QStringLiteral("Bread")},
                             {QStringLiteral("parentId"), parent.value()}})
                    .ok());
    // Its parentId names no existing row. The model is still expected to count three rows, so a
    // category whose parent has not arrived must not disappear.
    ASSERT_TRUE(store
                    .insert(QStringLiteral("categories"),
                            {{QStringLiteral("name"), QStringLiteral("Soups")},
                             {QStringLiteral("parentId"), QStringLiteral("missing")}})
                    .ok());
    QAbstractItemModel* model = w.interface.categories();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount() == 3; }, 5000));
    // The roles are addressed by their offset from Qt::UserRole, so renumbering the model's roles
    // breaks these lines. The parent is expected first although the rows come from separate
    // inserts.
    EXPECT_EQ(model->index(0, 0).data(Qt::UserRole + 2).toString(), QStringLiteral("Baking"));
    EXPECT_EQ(model->index(1, 0).data(Qt::UserRole + 3).toInt(), 1);
    w.maybeSave(QStringLiteral("sidebar-categories-1200"));

    // The model is held as a QAbstractItemModel, which has no choose(), so it is called by name.
    // Choosing the same category twice must set the filter and then clear it, leaving the query
    // empty rather than with a blank category.
    QMetaObject::invokeMethod(model, "choose", Q_ARG(QString, parent.value()));
    EXPECT_EQ(w.interface.router().queryValue(QStringLiteral("category")), parent.value());
    QMetaObject::invokeMethod(model, "choose", Q_ARG(QString, parent.value()));
    EXPECT_EQ(w.interface.router().query(), QString());
}

TEST(MainWindow, CategoryInTheAddressNarrowsTheLibraryOnlyWhenItHasRecipes)
{
    QTemporaryDir dir;
    store::StoreConfig config;
    config.databaseFolder = dir.path();
    store::Store store(config, std::make_unique<store::MemoryCredentialStore>());
    Window w(QStringLiteral("/recipes"), nullptr, &store);
    ASSERT_NE(w.window, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return store.isReady(); }, 10000));
    // Inserts a recipe and returns its id. EXPECT is used because ASSERT returns without a value
    // and so does not compile in a lambda that returns one.
    auto recipe = [&](const QString& title) {
        const auto id =
            store.insert(QStringLiteral("recipes"), {{QStringLiteral("title"), title},
                                                     {QStringLiteral("method"), QString()},
                                                     {QStringLiteral("rating"), 0.0}});
        EXPECT_TRUE(id.ok()) << id.error().toString().toStdString();
        return id.value();
    };
    const QString soup = recipe(QStringLiteral("Soup"));
    recipe(QStringLiteral("Bread"));
    const auto linked = store.insert(QStringLiteral("categories"),
                                     {{QStringLiteral("name"), QStringLiteral("Winter")}});
    // This category gets no recipeCategories row, which makes it the one that must not narrow the
    // library.
    const auto empty = store.insert(QStringLiteral("categories"),
                                    {{QStringLiteral("name"), QStringLiteral("Summer")}});
    ASSERT_TRUE(linked.ok() && empty.ok());
    ASSERT_TRUE(store
                    .insert(QStringLiteral("recipeCategories"),
                            {{QStringLiteral("recipeId"), soup},
                             {QStringLiteral("categoryId"), linked.value()}})
                    .ok());
    auto* library = w.interface.library();
    // Both recipes must be listed before a filter is set; otherwise a count of 1 could come from a
    // library still loading.
    ASSERT_TRUE(QTest::qWaitFor([&] { return library->count() == 2; }, 5000));

    w.interface.router().setQueryValue(QStringLiteral("category"), linked.value());
    ASSERT_TRUE(QTest::qWaitFor([&] { return library->count() == 1; }, 5000));
    EXPECT_EQ(library->shownIds(), QStringList{soup});

    // The soup filter left the count at 1, so 2 here shows that the empty category lists the whole
    // library instead of nothing. There is no wait: the count must be right as soon as the address
    // changes.
    w.interface.router().setQueryValue(QStringLiteral("category"), empty.value());
    EXPECT_EQ(library->count(), 2);
    w.interface.router().setQueryValue(QStringLiteral("category"), QString());
    EXPECT_EQ(library->count(), 2);
}

// The navigation lists what the features registered, and each of their pages opens.
TEST(MainWindow, EveryRegisteredPageIsListedAndOpens)
{
    QTemporaryDir dir;
    store::StoreConfig config;
    config.databaseFolder = dir.path();
    store::Store store(config, std::make_unique<store::MemoryCredentialStore>());
    Window w(QStringLiteral("/recipes"), nullptr, &store);
    ASSERT_NE(w.window, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return store.isReady(); }, 10000));

    QList<QQuickItem*> entries;
    // Gathers the entries in the order of the item tree, so the comparison below checks their
    // sequence as well as their labels.
    Window::collect(w.item("sidebar"), "NavEntry", entries);
    QStringList labels;
    for (QQuickItem* entry : entries)
        labels << entry->property("label").toString();
    EXPECT_EQ(labels, (QStringList{"Recipes", "Groceries", "Meal Plans", "Menus", "Magazines",
                                   "Settings"}));
    QStringList bottom;
    for (QQuickItem* row : w.item("bottomBar")->childItems())
        for (QQuickItem* entry : row->childItems())
            if (const QVariant data = entry->property("modelData"); data.isValid())
                bottom << data.toMap().value(QStringLiteral("label")).toString();
    EXPECT_EQ(bottom, (QStringList{"Recipes", "Groceries", "Plans", "More"}));
    // Kept for the loop below, where its `active` property is compared on each page.
    QQuickItem* more = nullptr;
    for (QQuickItem* row : w.item("bottomBar")->childItems())
        for (QQuickItem* entry : row->childItems())
            if (entry->property("modelData").toMap().value(QStringLiteral("label")) == "More")
                more = entry;
    ASSERT_NE(more, nullptr);

    // Seven pages are registered while the sidebar lists six entries, so a registered page need
    // not have an entry there. A feature that adds a page has to raise this count.
    ASSERT_EQ(w.interface.features().pages().size(), 7);
    for (const frame::PageRegistration& page : w.interface.features().pages()) {
        SCOPED_TRACE(page.path.toStdString());
        w.interface.router().navigate(page.path);
        const QByteArray type = page.component.toLatin1();
        // Navigation can replace the page item, so it is looked up again at every poll instead of
        // being held. The class name is compared as in collect(); without that, the previous page,
        // still visible, could pass for the new one.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                QQuickItem* shown = w.item("page");
                return shown && shown->isVisible() && shown->width() > 0 &&
                       QByteArray(shown->metaObject()->className()).startsWith(type);
            },
            5000));
        EXPECT_EQ(w.interface.router().path(), page.path);
        // "More" lights up on the menus and magazines, which only its sheet lists.
        const bool lightsMore = page.path == "/menus" || page.path == "/magazines";
        EXPECT_EQ(more->property("active").toBool(), lightsMore);
    }
}

// A feature's overlay (the import dialogs) is drawn over every page and opens from any.
TEST(MainWindow, RegisteredOverlaysOpenOverEveryPage)
{
    // No store is attached, so the dialog has to exist and open without one.
    Window w(QStringLiteral("/settings"));
    ASSERT_NE(w.window, nullptr);
    auto* dialog = w.window->findChild<QObject*>(QStringLiteral("urlImportDialog"));
    // The dialog is already there, closed, once the window has loaded; opening it changes its
    // state and does not create it.
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->property("opened").toBool());
    w.interface.frame().openImportDialog(QStringLiteral("url"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->property("opened").toBool(); }, 2000));
}

TEST(UpdateBanner, ShowsAnAvailableUpdateFromTheFeed)
{
    // Declared first so that the server outlives the client, updater, controller and window that
    // depend on it.
    test::HttpTestServer feed;
    ASSERT_TRUE(feed.listen());
    feed.route("/latest.json",
               test::HttpTestResponse::text(R"({"version":"0.3.0","notes":"Faster search",
                   "url":"http://127.0.0.1/p.tar.gz","signature":"c2ln"})",
                                            "application/json"));
    host::HttpClient http;
    host::UpdaterSettings settings;
    settings.feedUrl = feed.url(QStringLiteral("/latest.json")).toString();
    // Lower than the feed's 0.3.0, which is what makes the update count as available; with equal
    // versions the wait below would have nothing to find.
    settings.currentVersion = QStringLiteral("0.2.0");
    host::Updater updater(settings, &http);
    host::UpdateController controller(&updater);
    controller.setIntervals(10, 3'600'000);

    // The window is loaded before the controller starts, so the banner can first be seen hidden
    // and its appearance tied to the check.
    Window w(QStringLiteral("/recipes"), &controller);
    ASSERT_NE(w.window, nullptr);
    QQuickItem* banner = w.item("updateBanner");
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->isVisible());

    controller.start();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return controller.state() == QLatin1String("available"); }, 5000));
    // Checked without a further wait: the banner must follow the controller's state at once.
    // Hiding after dismiss() is given up to two seconds instead.
    EXPECT_TRUE(banner->isVisible());
    QQuickItem* message = w.item("updateMessage");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->property("text").toString(), QStringLiteral("Version 0.3.0 is available"));
    w.maybeSave(QStringLiteral("update-banner-1200"));

    controller.dismiss();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !banner->isVisible(); }, 2000));
}

} // namespace
