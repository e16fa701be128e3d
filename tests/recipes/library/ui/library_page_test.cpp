// The library page offscreen over a real store in a temporary folder: search, quick filters,
// the grid following deletions without a reset, the recipe image provider, opening a recipe.
// With PANTREL_SCREENSHOT_DIR set, the grid, the list and both empty states are saved as PNGs
// at 1200 x 800 and 1023 x 800.
#include "page_fixture.h"
#include "recipes/library/ui/recipe_image_provider.h"
#include "recipes/library/ui/thumbnail_cache.h"

#include <QAbstractItemModel>
#include <QImage>
#include <QQmlApplicationEngine>

using namespace pantrel;

namespace {

// Items by object name through the visual tree: view delegates have no QObject parent.
void collectItems(QQuickItem* root, const QString& name, QList<QQuickItem*>& out)
{
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name)
            out.append(child);
        collectItems(child, name, out);
    }
}

struct Recipe {
    QString title;
    QString totalTime = {}; // empty: none
    int rating = 0;
    QStringList tags = {};
    bool photo = false;
};

class LibraryPage : public test::PageFixture {
protected:
    void SetUp() override
    {
        start(QStringLiteral("/recipes"));
        model = window->findChild<QAbstractItemModel*>(QStringLiteral("libraryRecipeModel"));
        ASSERT_NE(model, nullptr);
    }

    QString add(const Recipe& r)
    {
        store::Values values{{QStringLiteral("title"), r.title},
                             {QStringLiteral("method"), QStringLiteral("<p>Cook it.</p>")},
                             {QStringLiteral("rating"), double(r.rating)}};
        if (!r.totalTime.isEmpty())
            values.push_back({QStringLiteral("totalTime"), r.totalTime});
        const auto id = store->insert(QStringLiteral("recipes"), values);
        EXPECT_TRUE(id.ok());
        for (const QString& tag : r.tags)
            EXPECT_TRUE(store
                            ->insert(QStringLiteral("recipeTags"),
                                     {{QStringLiteral("recipeId"), id.value()},
                                      {QStringLiteral("tag"), tag}})
                            .ok());
        if (r.photo)
            addImage(id.value(),
                     test::jpegAddress(test::photoJpeg(800, 600, int(qHash(r.title) % 360))));
        return id.value();
    }

    QString addImage(const QString& recipeId, const QString& address)
    {
        const auto id = store->insert(QStringLiteral("images"),
                                      {{QStringLiteral("relation"), QStringLiteral("recipes")},
                                       {QStringLiteral("relationId"), recipeId},
                                       {QStringLiteral("image"), address},
                                       {QStringLiteral("sortOrder"), 0.0}});
        EXPECT_TRUE(id.ok());
        return id.value();
    }

    // The recipe cards of the grid's rows, in row order (pooled delegates are not rows).
    QList<QQuickItem*> cards() const
    {
        QList<QQuickItem*> out;
        QQuickItem* grid = item(QStringLiteral("recipeGrid"));
        if (!grid || !grid->isVisible())
            return out;
        for (int i = 0, n = grid->property("count").toInt(); i < n; ++i) {
            QQuickItem* cell = nullptr;
            QMetaObject::invokeMethod(grid, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, cell),
                                      Q_ARG(int, i));
            QList<QQuickItem*> found;
            if (cell)
                collectItems(cell, QStringLiteral("recipeCard"), found);
            if (!found.isEmpty() && found.first()->property("loaded").toBool())
                out.append(found.first());
        }
        return out;
    }

    QStringList cardTitles() const
    {
        QStringList titles;
        for (QQuickItem* card : cards())
            titles.append(card->property("title").toString());
        return titles;
    }

    QQuickItem* card(const QString& title) const
    {
        for (QQuickItem* c : cards())
            if (c->property("title").toString() == title)
                return c;
        return nullptr;
    }

    bool waitForTitles(const QStringList& titles)
    {
        const bool ok = waitUntil([&] { return cardTitles() == titles; });
        if (!ok)
            ADD_FAILURE() << "cards: " << cardTitles().join(u", ").toStdString() << " of "
                          << items(QStringLiteral("recipeCard")).size() << " rows "
                          << model->rowCount() << " grid "
                          << item(QStringLiteral("recipeGrid"))->width() << "x"
                          << item(QStringLiteral("recipeGrid"))->height() << " visible "
                          << item(QStringLiteral("recipeGrid"))->isVisible() << " count "
                          << item(QStringLiteral("recipeGrid"))->property("count").toInt()
                          << " page " << item(QStringLiteral("page"))->width() << " visible "
                          << item(QStringLiteral("page"))->isVisible();
        return ok;
    }

    // Names every item by object name, shown or not, as QObject children of the window.
    QQuickItem* item(const QString& name) const { return window->findChild<QQuickItem*>(name); }
    QQuickItem* item(const char* name) const { return item(QString::fromLatin1(name)); }

    QAbstractItemModel* model = nullptr;
};

TEST_F(LibraryPage, TypingASearchShowsTheMatchAfterTheQuietPeriod)
{
    add({QStringLiteral("Crème Brûlée")});
    add({QStringLiteral("Beef Stew")});
    add({QStringLiteral("Lemon Tart")});
    ASSERT_TRUE(waitForTitles({"Beef Stew", "Crème Brûlée", "Lemon Tart"}));

    QQuickItem* field = item(QStringLiteral("searchField"));
    ASSERT_NE(field, nullptr);
    click(field);
    EXPECT_TRUE(field->hasActiveFocus());
    type(QStringLiteral("creme"));
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("creme"));
    ASSERT_TRUE(waitForTitles({"Crème Brûlée"}));
    EXPECT_EQ(item(QStringLiteral("recipeCount"))->property("text").toString(),
              QStringLiteral("1 recipe"));
    // While the field has focus and a query, titles containing it are suggested; Escape
    // hides them, and choosing one puts it into the field.
    QQuickItem* suggestions = item(QStringLiteral("suggestions"));
    ASSERT_NE(suggestions, nullptr);
    EXPECT_FALSE(suggestions->isVisible()); // no title contains "creme" as written
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(window, Qt::Key_Backspace);
    type(QStringLiteral("tar"));
    EXPECT_TRUE(suggestions->isVisible());
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(suggestions->isVisible());
    type(QStringLiteral("t"));
    ASSERT_TRUE(suggestions->isVisible());
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("Lemon Tart"));
    ASSERT_TRUE(waitForTitles({"Lemon Tart"}));

    // The clear button empties the query and shows every recipe again.
    click(item(QStringLiteral("searchClearButton")));
    EXPECT_EQ(field->property("text").toString(), QString());
    ASSERT_TRUE(waitForTitles({"Beef Stew", "Crème Brûlée", "Lemon Tart"}));
}

TEST_F(LibraryPage, QuickMealsHidesTheHourLongRecipeAndKeepsTimelessOnes)
{
    add({QStringLiteral("Hour Roast"), QStringLiteral("1 hour")});
    add({QStringLiteral("Quick Salad"), QStringLiteral("25 minutes")});
    add({QStringLiteral("Timeless Toast")});
    ASSERT_TRUE(waitForTitles({"Hour Roast", "Quick Salad", "Timeless Toast"}));

    QQuickItem* toggle = item(QStringLiteral("quickMealsToggle"));
    ASSERT_NE(toggle, nullptr);
    click(toggle);
    EXPECT_TRUE(toggle->property("checked").toBool());
    ASSERT_TRUE(waitForTitles({"Quick Salad", "Timeless Toast"}));
    EXPECT_EQ(item(QStringLiteral("recipeCount"))->property("text").toString(),
              QStringLiteral("2 recipes"));

    click(toggle);
    ASSERT_TRUE(waitForTitles({"Hour Roast", "Quick Salad", "Timeless Toast"}));
}

TEST_F(LibraryPage, DeletedRecipeLeavesTheGridRowByRow)
{
    const QString keep = add({QStringLiteral("Apple Pie"), {}, 6});
    const QString gone = add({QStringLiteral("Banana Bread")});
    add({QStringLiteral("Cherry Clafoutis")});
    ASSERT_TRUE(waitForTitles({"Apple Pie", "Banana Bread", "Cherry Clafoutis"}));
    QQuickItem* survivor = card(QStringLiteral("Cherry Clafoutis"));
    ASSERT_NE(survivor, nullptr);

    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    ASSERT_TRUE(store
                    ->update(QStringLiteral("recipes"),
                             {{QStringLiteral("id"), gone}, {QStringLiteral("isDeleted"), 1.0}})
                    .ok());
    ASSERT_TRUE(waitForTitles({"Apple Pie", "Cherry Clafoutis"}));
    EXPECT_EQ(resets.count(), 0);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.first().at(1).toInt(), 1);
    EXPECT_EQ(removed.first().at(2).toInt(), 1);
    // The delegate of a recipe that stayed is the same item, not a rebuilt one.
    EXPECT_EQ(card(QStringLiteral("Cherry Clafoutis")), survivor);

    // A rating set on the card's control reaches the store and comes back as a row change.
    QQuickItem* apple = card(QStringLiteral("Apple Pie"));
    ASSERT_NE(apple, nullptr);
    QObject* rating = apple->findChild<QObject*>(QStringLiteral("cardRating"));
    ASSERT_NE(rating, nullptr);
    QMetaObject::invokeMethod(rating, "committed", Q_ARG(int, 9));
    ASSERT_TRUE(waitUntil([&] { return apple->property("rating").toInt() == 9; }));
    EXPECT_EQ(resets.count(), 0);
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(router().queryValue(QStringLiteral("recipeId")), QString());
    (void)keep;
}

TEST_F(LibraryPage, ImageProviderScalesAStoredJpeg)
{
    const QString recipe = add({QStringLiteral("Photo Pie")});
    const QString imageId = addImage(recipe, test::jpegAddress(test::photoJpeg(1600, 1200, 20)));
    // The card names the image once the catalogue has it (the row is stored by then).
    QQuickItem* c = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (c = card(QStringLiteral("Photo Pie"))); }));
    ASSERT_TRUE(waitUntil([&] { return c->property("imageId").toString() == imageId; }));
    auto* engine = qobject_cast<QQmlApplicationEngine*>(qmlEngine(item("page")));
    ASSERT_NE(engine, nullptr);
    auto* provider =
        static_cast<recipes::RecipeImageProvider*>(engine->imageProvider("recipe-image"));
    ASSERT_NE(provider, nullptr);

    auto request = [&](const QString& id, QSize size, QString* error = nullptr) {
        std::unique_ptr<QQuickImageResponse> response(provider->requestImageResponse(id, size));
        bool finished = false;
        QObject::connect(response.get(), &QQuickImageResponse::finished, [&] { finished = true; });
        EXPECT_TRUE(waitUntil([&] { return finished; }));
        if (error)
            *error = response->errorString();
        std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
        return factory ? factory->image() : QImage();
    };
    // Scaled to cover the requested square, keeping the proportions; then served again from
    // the cache.
    const QImage thumbnail = request(imageId, QSize(240, 240));
    EXPECT_EQ(thumbnail.size(), QSize(320, 240));
    EXPECT_GT(provider->cache().bytes(), 0);
    EXPECT_EQ(request(imageId, QSize(240, 240)).size(), QSize(320, 240));
    // A single side follows the other; no size keeps the stored size; never enlarged.
    EXPECT_EQ(request(imageId, QSize(0, 300)).size(), QSize(400, 300));
    EXPECT_EQ(request(imageId, QSize()).size(), QSize(1600, 1200));
    EXPECT_EQ(request(imageId, QSize(4000, 4000)).size(), QSize(1600, 1200));
    // A missing row and an address that is no image answer with an error, not an image.
    QString error;
    EXPECT_TRUE(request(QStringLiteral("missing"), QSize(100, 100), &error).isNull());
    EXPECT_FALSE(error.isEmpty());
    const QString broken = addImage(recipe, QStringLiteral("data:image/jpeg;base64,AAAA"));
    ASSERT_TRUE(waitForCommit()); // the provider reads what is committed
    EXPECT_TRUE(request(broken, QSize(100, 100), &error).isNull());
    EXPECT_TRUE(error.startsWith(QStringLiteral("Unreadable image")));

    // The card draws it.
    QQuickItem* image = nullptr;
    for (QQuickItem* i : c->findChildren<QQuickItem*>())
        if (QString::fromLatin1(i->metaObject()->className()).startsWith(u"QQuickImage") &&
            i->property("source").toString().startsWith(u"image://recipe-image/"))
            image = i;
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(waitUntil([&] { return image->property("status").toInt() == 1; }));
}

TEST_F(LibraryPage, ClickingACardOpensTheRecipe)
{
    const QString id = add({QStringLiteral("Open Me")});
    ASSERT_TRUE(waitForTitles({"Open Me"}));
    click(card(QStringLiteral("Open Me")));
    EXPECT_EQ(router().queryValue(QStringLiteral("recipeId")), id);
    QQuickItem* loader = item(QStringLiteral("recipePanelLoader"));
    ASSERT_NE(loader, nullptr);
    EXPECT_TRUE(loader->property("active").toBool());
    EXPECT_DOUBLE_EQ(loader->width(), item(QStringLiteral("page"))->width());
}

// The states worth a picture, each checked on the way: the empty library, the grid, the list,
// no match with the advanced filters, suggestions and the tag picker.
TEST_F(LibraryPage, Screenshots)
{
    // Each width's layout comes to rest (the header moves with it) before a picture or a click.
    auto atWidth = [&](int width, const QString& name) {
        window->resize(width, 800);
        EXPECT_TRUE(waitSettled(item(QStringLiteral("searchField"))));
        screenshot(name.arg(width));
    };
    for (int width : {1200, 1023}) {
        atWidth(width, QStringLiteral("library-empty-%1"));
    }
    const QStringList tags{"dinner", "vegetarian", "quick", "italian", "baking"};
    const QStringList names{
        "Roasted Garlic Chicken", "Lemon Tart",
        "Mushroom Risotto",       "Spicy Lentil Soup with Coconut Milk and Fresh Coriander",
        "Crème Brûlée",           "Beef Stew",
        "Chickpea Curry",         "Apple Pie",
        "Tomato Basil Pasta",     "Grilled Salmon"};
    for (int i = 0; i < names.size(); ++i)
        add({names[i], i % 3 == 0 ? QStringLiteral("45 minutes") : QString(), (i * 3) % 11,
             tags.mid(i % 3, 1 + i % 4), i % 4 != 3});
    ASSERT_TRUE(waitUntil([&] { return model->rowCount() == names.size(); }));
    for (int width : {1200, 1023}) {
        atWidth(width, QStringLiteral("library-grid-%1"));
    }
    click(item(QStringLiteral("listViewButton")));
    for (int width : {1200, 1023}) {
        atWidth(width, QStringLiteral("library-list-%1"));
    }
    click(item(QStringLiteral("gridViewButton")));
    click(item(QStringLiteral("advancedToggle")));
    QQuickItem* field = item(QStringLiteral("searchField"));
    click(field);
    type(QStringLiteral("ybxw"));
    ASSERT_TRUE(waitUntil([&] { return model->rowCount() == 0; }));
    EXPECT_EQ(item(QStringLiteral("emptyTitle"))->property("text").toString(),
              QStringLiteral("No matching recipes"));
    for (int width : {1200, 1023}) {
        atWidth(width, QStringLiteral("library-no-match-%1"));
    }
    click(item(QStringLiteral("clearFiltersButton")));
    ASSERT_TRUE(waitUntil([&] { return model->rowCount() == names.size(); }));
    type(QStringLiteral("ri"));
    for (int width : {1200, 1023}) {
        atWidth(width, QStringLiteral("library-suggestions-advanced-%1"));
    }
    click(item(QStringLiteral("tagsButton")));
    screenshot(QStringLiteral("library-tag-picker-1023"));
}

} // namespace
